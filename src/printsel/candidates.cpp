/*
 * Goes through the form master and builds the list of forms that can be printed. LoadFormMaster
 * asks Needed and IsLeftOut about each row, then settles its copies, starts its copy map and adds
 * an entry. Needed works in layers: the allow list, the choice stored for the form, the rules of
 * FormRequired, the ticked input forms, and last the answers on the form's own screen. A positive
 * result is itself the number of copies, while another result that is not kNotNeeded leaves the
 * counting to CountCopies.
 */
#include "printsel/candidates.h"

#include <algorithm>

#include "calc/form2210.h"
#include "platform/console.h"
#include "platform/restore.h"
#include "platform/text_file.h"
#include "printsel/copy_counts.h"
#include "printsel/form_choices.h"
#include "printsel/print_screens.h"
#include "printsel/required_forms.h"
#include "shared/answers.h"
#include "shared/form_selection.h"
#include "shared/passive_lines.h"
#include "shared/return_lines.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kGroupFormsWidth = 20;
constexpr int kPracticePagePrinter = 4;

// The name under which an input-form group lists a form.
struct Alias {
  std::string_view code, listed_as;
  bool form_1040a_only = false;
};
// The left name is the code in the master list and the right one the name in the group text, so
// ticking a group that lists "2210" also feeds 2210F. The first three hold for Form 1040A alone.
constexpr Alias kAliases[] = {
    {"1040Q1", "B", true}, {"1040Q2", "2441", true}, {"1040Q3", "R", true}, {"1116 #1", "1116"},
    {"2106 #1", "2106"},   {"2120 #1", "2120"},      {"2210F", "2210"},     {"3903F", "3903"},
    {"4684A", "4684"},     {"4684B", "4684"},        {"4797A", "4797"},     {"4797B", "4797"},
    {"4972 #1", "4972"},   {"5329 #1", "5329"},      {"8283A", "8283"},     {"8283B", "8283"},
    {"8814B #1", "8814"},  {"8606 #1", "8606"},      {"8606 #2", "8606"},   {"8582 WKS", "8582"},
    {"SE #11", "SE"},      {"SE #12", "SE"},         {"4137 #1", "4137"},
};

// A worksheet comes in a variant for each kind of return.
bool SuitsReturn(std::string_view code, int type) {
  // A code that is in none of these lists suits all returns. On a 1040A, for example, WSB1B passes
  // and WSB1A does not.
  if (code == "SSW") return type == kReturn1040;
  if (IsOneOf(code, {"SCHDW", "WSA1A", "WSA2A", "WSA3A", "WSA4A", "WSA5A"})) {
    return type != kReturn1040NR;
  }
  if (IsOneOf(code, {"WSA1B", "WSA2B", "WSA3B", "WSA4B", "WSA5B", "WSB7B"})) {
    return type == kReturn1040NR;
  }
  if (IsOneOf(code, {"WSB1A", "WSB2A", "WSB4A", "WSA6A"})) return type == kReturn1040;
  if (IsOneOf(code, {"WSA7A", "WSB1B", "WSA6B"})) return type == kReturn1040A;
  if (IsOneOf(code, {"WSA7B", "WSB1C"})) return type == kReturn1040EZ;
  if (IsOneOf(code, {"WSB2B", "WSB4B"})) return type != kReturn1040;
  return true;
}

bool IsGroupTicked(const Block& block, int group) {
  for (int n = 1; n <= block.FormSelect.upper(); ++n) {
    if (block.FormSelect(n).SelectNumber == group && IsTicked(block.FormSelect(n))) return true;
  }
  return false;
}

bool TickedGroupLists(const Block& block, std::string_view code, bool alone) {
  for (int group = 1; group <= block.PrintAuxTableA.upper(); ++group) {
    const std::string forms = Left(block.PrintAuxTableA(group), kGroupFormsWidth);
    // For C and E the group must list nothing else, because a search inside the text would also
    // find the E in "SE".
    const bool listed = alone ? TrimRight(forms) == code : Contains(forms, code);
    if (listed && IsGroupTicked(block, group)) return true;
  }
  return false;
}

bool IsFedByTickedGroup(const Block& block, std::string_view code) {
  if (TickedGroupLists(block, code, IsOneOf(code, {"C", "E"}))) return true;
  return std::ranges::any_of(kAliases, [&](const Alias& alias) {
    return alias.code == code && (!alias.form_1040a_only || block.ReturnFormType == kReturn1040A) &&
           TickedGroupLists(block, alias.listed_as, false);
  });
}

int NeededByChoice(Context& ctx, std::string_view code, char choice) {
  const Block& block = ctx.block;
  const bool attended = !PrintsAllUnattended(block);
  // The order matters: suppression comes before the rules, and a forced form skips FormRequired
  // but must still suit the return. In an unattended run neither forcing nor ticking counts, so
  // FormRequired alone decides about a form that is not suppressed.
  if (choice == kSuppressed) return kNotNeeded;
  if (choice == kForced && attended) return AsFlag(SuitsReturn(code, block.ReturnFormType));
  const int needed = FormRequired(ctx, Upper(code));
  if (needed != kNotNeeded) return needed;
  return AsFlag(choice == kIfTicked && attended && IsFedByTickedGroup(block, code));
}

// What the form's own input screen says has the last word.
int Overridden(const Block& block, std::string_view code, int needed) {
  const auto by_choice = [&](int cell) {
    const char choice = First(block.A(cell));
    // A form that is not needed can be forced in, and a needed one keeps its copy count unless it
    // is suppressed.
    if (needed == kNotNeeded) return AsFlag(choice == kForced);
    return choice == kSuppressed ? kNotNeeded : needed;
  };
  if (code == "2210" || code == "2210F") {
    // A Y answer selects 2210F and another answer 2210, so this step lets through at most one of
    // the two.
    const bool right_form = IsY(block.A(form2210::kFilesForm2210F)) == (code == "2210F");
    return right_form ? by_choice(form2210::kPenaltyChoice) : kNotNeeded;
  }
  if (code == "3903" || code == "3903F") {
    // Unlike the choice for 2210, this answer can rule a form out but cannot force one in.
    return IsY(block.A(answer::kIsForeignMove)) == (code == "3903F") ? needed : kNotNeeded;
  }
  if (code == "8582") return by_choice(passive::kForm8582Choice);
  if (needed != kNotNeeded) return needed;
  return AsFlag((code == "8606 #1" && IsY(block.A(kTaxpayerWants8606))) ||
                (code == "8606 #2" && IsY(block.A(kSpouseWants8606))));
}

int Needed(Context& ctx, const FormMasterRow& row) {
  const Block& block = ctx.block;
  // When a form is asked for by name, rows are kept whether needed or not, so that AutoSelect has
  // them to search.
  if (OffersEveryForm(block) || !block.PrintSetText.empty()) return kNeeded;
  if (!FormAvailable(ctx, TrimRight(row.Code), TrimRight(row.Name), false)) return kNotNeeded;
  const std::string code = TrimText(row.Code);
  return Overridden(block, code, NeededByChoice(ctx, code, First(block.AuxTableA(row.SelectIdx))));
}

// Form 1040A has its own Schedules 1, 2 and 3, and an unattended run prints no working papers.
bool IsLeftOut(const Block& block, const FormMasterRow& row) {
  // This holds even when B is asked for by name, since AutoSelect then looks for 1040Q1 instead.
  if (block.ReturnFormType == kReturn1040A && IsOneOf(TrimText(row.Code), {"B", "2441", "R"})) {
    return true;
  }
  if (!PrintsAllUnattended(block)) return false;
  for (const char* word : {"4562", "WKT", "Worksheet", "Carryforward"}) {
    if (Contains(row.Name, word)) return true;
  }
  return row.PrinterNo == kPracticePagePrinter;
}

PrintListEntry EntryFor(const FormMasterRow& row) {
  PrintListEntry entry{.Code = row.Code,
                       .CopySlot = row.CopySlot,
                       .Copies = row.Copies,
                       .CopyLabel = row.CopyLabel,
                       .PrintParam = row.PrintParam};
  entry.MenuLine = "   " + row.Name.str() + " : " + row.Description.str();
  return entry;
}

bool IsWithheld(Context& ctx, std::string_view code) {
  const std::string path = ctx.block.SystemPrefix + "00Allow.dat";
  if (!ctx.disk.FileExists(path)) return false;
  for (TextReader list(ctx.disk, path); !list.AtEnd();) {
    // The whole line has to equal the code, so Needed trims trailing blanks from the code first.
    // With no list file nothing is withheld.
    if (list.Line() == code) return true;
  }
  return false;
}

void ShowUnavailable(Console& console, std::string_view name, int attr) {
  constexpr Area kBox{.top = 10, .left = 10, .bottom = 17, .right = 70};
  const SavedScreen saved(console);
  SoundIt(console);
  console.ClearArea(kBox, attr);
  console.DrawFrame(kBox, FrameStyle::kSingle, attr);
  const std::string title = "FORM : " + std::string(name);
  console.PrintAt(title, 12, CentredColumn(title), attr);
  console.PrintAt("This form is unavailable in the current release.", 14, 16, attr);
  console.PrintAt("Press Any Key", 16, 34, attr);
  Wait4Key(console, 4);
}

}  // namespace

CandidateList LoadFormMaster(Context& ctx) {
  Block& block = ctx.block;
  // CountCopies can set FormIdx to the input form that it counts, and this puts the caller's value
  // back at the end.
  const Restore keep_form(block.FormIdx);
  ReadFormMaster(ctx);
  block.PrintMenuText.Dimension(0, slot::kLast);
  CandidateList candidates(0, 0);
  for (int n = 1; n <= block.FormMaster.upper(); ++n) {
    FormMasterRow& row = block.FormMaster(n);
    const int needed = Needed(ctx, row);
    if (needed == kNotNeeded || IsLeftOut(block, row)) continue;
    // A row with no copy slot and no positive count from Needed keeps the Copies of the master
    // list.
    if (needed > 0 || row.CopySlot != 0) {
      // row refers to the master list, so the count is kept there too. It has to be set before
      // EntryFor copies it.
      row.Copies = needed > 0 ? needed : CountCopies(ctx, row);
      block.PrintMenuText(row.CopySlot) = EmptyCopyMap(row.Copies);
    }
    candidates.GrowTo(candidates.upper() + 1);
    candidates(candidates.upper()) = EntryFor(row);
  }
  return candidates;
}

bool FormAvailable(Context& ctx, std::string_view code, std::string_view name, bool show_message) {
  if (!IsWithheld(ctx, code)) return true;
  if (show_message) ShowUnavailable(ctx.console, name, ctx.block.ReverseAttr);
  return false;
}

}  // namespace tax95
