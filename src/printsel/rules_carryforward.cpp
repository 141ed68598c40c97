// FEDREQI: the pages of the carryforward worksheet, counted by laying it out line by line.
#include <set>

#include "printsel/required_rule.h"
#include "shared/carryforward_file.h"
#include "shared/form_records.h"

namespace tax95::rules {
namespace {

constexpr int kLinesOnPage = 52;
constexpr int kPageHeading = 5;
constexpr int kSectionHeading = 3;
constexpr int kRecordHeading = 4;
constexpr int kItemHeading = 2;

// Two carryovers that are listed together: amount numbers, or elements of C.
struct Pair {
  int first, second;
};
constexpr Pair kOpeningPairs[] = {{761, 760}, {3528, 3527}};
constexpr Pair kCapitalLosses{290, 457};
constexpr Pair kScheduleCFields{1349, 1350};
constexpr Pair kScheduleEFields{1353, 1354};
constexpr Pair kClosingPairs[] = {{3553, 3554}, {3582, 3583}, {1105, 901}};

// Only a K-1 has the sixth loss, its passive interest.
int LossLines(const CarryforwardItem& item) {
  const bool is_k1 = item.form == IntText(form::kK1);
  const auto losses = std::span(item.amounts).first(kCarryforwardAmounts - (is_k1 ? 0 : 1));
  return static_cast<int>(
      std::ranges::count_if(losses, [](auto& loss) { return TrimText(loss) != "0"; }));
}

class Layout {
 public:
  explicit Layout(const Query& q) : q_(q) {}

  int Pages() const { return full_pages_ + (lines_ > kPageHeading); }

  // The two opening pairs share a section, each under a line of its own.
  void AddOpening() {
    int lines = 0;
    for (const Pair pair : kOpeningPairs) {
      if (IsListed(pair)) lines += 1 + LinesOf(pair);
    }
    if (lines > 0) lines_ += kSectionHeading + lines;
  }

  void AddSection(Pair amounts) {
    if (IsListed(amounts)) lines_ += kSectionHeading + LinesOf(amounts);
  }

  // A record that finds the page full only turns it.
  void AddRecords(int form, Pair fields) {
    for ([[maybe_unused]] const int record : FormRecords(q_.ctx, form)) {
      if (form == form::kScheduleC) repeats_section_heading_ = true;
      if (TurnFullPage()) continue;
      const std::string& first = q_.ret.C(fields.first);
      const std::string& second = q_.ret.C(fields.second);
      if (RealOf(first) > 0 || RealOf(second) > 0) {
        lines_ += kRecordHeading + Present(first) + Present(second);
      }
    }
  }

  // Each form's first item has a line for the form's name, unless it stands under a heading.
  void AddPassiveLosses(char file_letter) {
    const std::string path = CarryforwardPath(q_.ret.ClientBasePath, file_letter, q_.ret.TaxYear);
    if (!q_.ctx.disk.FileExists(path)) return;
    repeats_section_heading_ = true;
    lines_ += kSectionHeading;
    bool under_heading = true;
    std::set<std::string> forms_seen;
    for (CarryforwardReader file(q_.ctx.disk, path); !file.AtEnd();) {
      if (TurnFullPage()) under_heading = true;
      const CarryforwardItem item = file.Next();
      if (!IsOneOf(item.form, {"1", "2", "3", "4", "5"})) continue;
      const bool names_form = forms_seen.insert(item.form).second && !under_heading;
      lines_ += kItemHeading + names_form + LossLines(item);
      under_heading = false;
    }
  }

 private:
  bool IsListed(Pair amounts) const { return q_.AnyDollars({amounts.first, amounts.second}); }
  int LinesOf(Pair amounts) const {
    return (q_.Line(amounts.first) != 0) + (q_.Line(amounts.second) != 0);
  }

  bool TurnFullPage() {
    if (lines_ < kLinesOnPage) return false;
    ++full_pages_;
    lines_ = kPageHeading + (repeats_section_heading_ ? kSectionHeading : 0);
    return true;
  }

  const Query& q_;
  int full_pages_ = 0;
  int lines_ = kPageHeading;
  bool repeats_section_heading_ = false;
};

}  // namespace

int CarryforwardPages(const Query& q) {
  Layout layout(q);
  layout.AddOpening();
  layout.AddSection(kCapitalLosses);
  layout.AddRecords(form::kScheduleC, kScheduleCFields);
  layout.AddRecords(form::kScheduleE, kScheduleEFields);
  for (const Pair pair : kClosingPairs) layout.AddSection(pair);
  layout.AddPassiveLosses(kRegularCarryforward);
  layout.AddPassiveLosses(kAmtCarryforward);
  return ToInt16(Amount(layout.Pages()));
}

}  // namespace tax95::rules
