/*
 * Searches the candidate list for a code that contains the text asked for, marks it, and then
 * corrects the mark for the kind of return and the answers given. Run first rewrites the wanted
 * text where a 1040A has its own schedule. MarkMatches then lets PassesOver reject a match, or
 * goes on to its variant, companions and copies. These steps share at_, the candidate in hand, and
 * reach many related forms by their distance from it, so a change in the order of the master list
 * can mark the wrong form.
 */
#include "printsel/auto_select.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "calc/foreign_income.h"
#include "calc/form2210.h"
#include "printsel/copy_counts.h"
#include "printsel/form_choices.h"
#include "shared/answers.h"
#include "shared/field_store.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using Renaming = std::pair<std::string_view, std::string_view>;
constexpr Renaming kForm1040ASchedules[] = {{"B", "1040Q1"}, {"2441", "1040Q2"}, {"R", "1040Q3"}};

// A form is found by any code that contains the text asked for, so the first match may be another
// form. The rules put that right, and rely on the order of the master list to do so.
class Selection {
 public:
  // wanted_ refers to PrintSetText itself, so a rewritten name stays in the block after the run.
  Selection(Context& ctx, CandidateList& candidates)
      : ctx_(ctx), block_(ctx.block), wanted_(block_.PrintSetText), candidates_(candidates) {}

  void Run() {
    for (const auto& [schedule, short_form] : kForm1040ASchedules) {
      if (block_.ReturnFormType == kReturn1040A && wanted_ == schedule) wanted_ = short_form;
    }
    if (wanted_.empty()) return;
    // at_ is still 0 here, so MarkNext searches from the first candidate.
    if (wanted_ == "IRAL") MarkNext(block_.ReturnFormType == kReturn1040NR ? "WSA5B" : "WSA5A");
    MarkMatches();
    if (block_.MenuCode == kPrintFromInput && found_) MarkContaining("SUPPLE");
  }

 private:
  void MarkMatches() {
    for (at_ = 1; at_ <= candidates_.upper(); ++at_) {
      if (!Contains(candidates_(at_).Code, wanted_)) continue;
      const std::string code = CodeOf(at_);
      Mark(candidates_(at_));
      // A last match with one of these two codes does not bring in the SUPPLE forms in Run.
      found_ = !IsOneOf(code, {"1040ES", "8453"});
      if (PassesOver(code)) continue;
      ChooseVariant(code);
      MarkCompanions(code);
      MarkWantedCopies(code);
      // Numbered codes let the search go on, so "2106" reaches both "2106 #1" and "2106 #2". A
      // code without # ends it.
      if (!Contains(code, "#")) return;
    }
  }

  // Whether the search goes on as if this candidate had not matched.
  bool PassesOver(std::string_view code) {
    const int type = block_.ReturnFormType;
    if (code == "1040" && type > kReturn1040) {
      Unmark();
      // The search goes on from the next candidate with the new text, so the replacing form must
      // stand after 1040 in the list.
      wanted_ = type == kReturn1040A ? "1040Q" : type == kReturn1040NR ? "1040NR" : "1040Z";
    } else if (code == "2210F" && wanted_ == "F") {
      // 2210F merely contains the letter F, so the search goes on for another code.
      Unmark();
    } else if (code == "8814A") {
      MoveMark(1);
    } else {
      // 8283A keeps its mark while the search goes on, so that asking for 8283 can reach 8283B as
      // well.
      return code == "8283A";
    }
    return true;
  }

  void ChooseVariant(std::string_view code) {
    if (code == "2106 #1" || code == "2106 #2") {
      // Kind 1 moves the mark to the row two further on, and kinds 0 and 2 clear the 2106Z row
      // below. Another kind leaves both rows marked as they were matched.
      if (Kind2106(code) == 1) MoveMark(2);
    } else if (code == "2106Z #1" || code == "2106Z #2") {
      if (Kind2106(code) == 0 || Kind2106(code) == 2) Unmark();
    } else if ((code == "2555" && block_.Amounts(form2555::kShortFormAllowed) == 1) ||
               (code == "2210" && IsY(block_.A(form2210::kFilesForm2210F))) ||
               (code == "BUHA" && wanted_ == "B")) {
      MoveMark(1);
    } else if ((code == "BUHA" && wanted_ == "H") || (code == "1040NR" && wanted_ == "R")) {
      Unmark();
      // The wanted letter also occurs inside the code just matched, so the whole list is searched
      // for a code equal to it.
      MarkEvery([&](std::string_view other) { return other == wanted_; });
    } else if (code == "EA") {
      ChooseScheduleEPages();
    }
  }

  Amount Kind2106(std::string_view code) const {
    return block_.Amounts(code.ends_with('1') ? kFirst2106Kind : kSecond2106Kind);
  }

  // The summary page is followed by the property pages and then by page 2.
  void ChooseScheduleEPages() {
    if (block_.FormIdx == form::kK1) MoveMark(2);
    if (block_.FormIdx != form::kScheduleE) return;
    // The summary is dropped when the properties, with one more column for K-1 royalties, fit in
    // the columns of one page.
    if (Properties() + HasK1Royalties(block_) <= kScheduleEColumns) Unmark();
    MarkAt(at_ + 1);
  }

  std::int64_t Properties() {
    if (!HasFormFile(ctx_, form::kScheduleE)) return 0;
    const FormTableEntry& entry = block_.FormTable(form::kScheduleE);
    if (entry.RecordLength == 0) FieldStore::Federal(ctx_).LoadFormLayout();
    return ctx_.disk.Open(entry.DataFile, FileMode::kInput, entry.RecordLength).RecordCount();
  }

  void MarkCompanions(std::string_view code) {
    if (code == "8582") MarkNext("8582 WKS");
    if (code == "6251") MarkNext("AMT PAS");
    if (code == "8824A" || code == "4797A") MarkAt(at_ + 1);
    if (code == "EIC") MarkContaining("WSB4A");
    if (code == "3800") MarkContaining("5884");
  }

  void MarkWantedCopies(std::string_view code) {
    if (code == "TDF") {
      MarkCopies(CopyMap(at_), std::max(1, ToInt16(block_.Amounts(kForeignAccountCopies))));
      return;
    }
    // For Schedule E the copies belong to the property pages, which stand one row after the
    // summary.
    const int owner = code == "EA" && block_.FormIdx == form::kScheduleE ? at_ + 1 : at_;
    if (block_.PrintWordA != 0 && candidates_.Has(owner)) {
      MarkCopy(CopyMap(owner), block_.PrintWordA);
    }
  }

  std::string CodeOf(int n) const { return TrimText(candidates_(n).Code); }
  std::string& CopyMap(int n) { return block_.PrintMenuText(candidates_(n).CopySlot); }

  void Unmark() { Mark(candidates_(at_), false); }
  void MarkAt(int n) {
    if (candidates_.Has(n)) Mark(candidates_(n));
  }
  // If the target is off the list, the mark is cleared and nothing takes its place.
  void MoveMark(int distance) {
    Unmark();
    MarkAt(at_ + distance);
  }
  void MarkNext(std::string_view code) {
    for (int n = at_ + 1; n <= candidates_.upper(); ++n) {
      if (Upper(CodeOf(n)) == code) return MarkAt(n);
    }
  }
  void MarkEvery(const std::function<bool(std::string_view code)>& matches) {
    for (int n = 1; n <= candidates_.upper(); ++n) {
      if (matches(CodeOf(n))) MarkAt(n);
    }
  }
  void MarkContaining(std::string_view part) {
    MarkEvery([&](std::string_view code) { return Contains(code, part); });
  }

  Context& ctx_;
  Block& block_;
  std::string& wanted_;
  CandidateList& candidates_;
  int at_ = 0;
  bool found_ = false;
};

}  // namespace

void AutoSelect(Context& ctx, CandidateList& candidates) { Selection(ctx, candidates).Run(); }

}  // namespace tax95
