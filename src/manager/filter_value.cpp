/*
 * Reads the value that a filter condition compares with, either typed into a field or picked from
 * a list of status labels. EditFilterValue takes its prompt and input rules from PromptFor and
 * loops until the editor reports no error and a filled-in date passes DateOK. PickStatusLabel runs
 * its list in reversed colours and gives back the old text unless Enter ended it. Both return the
 * text together with the key that ended the entry, so the caller can act on that key.
 */
#include "manager/filter_value.h"

#include <vector>

#include "manager/filter.h"
#include "manager/program_screen.h"
#include "platform/field_editor.h"
#include "platform/menu.h"
#include "shared/dates.h"
#include "shared/error_window.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kPromptColumn = 4;
constexpr int kPromptWidth = 32;
constexpr int kBeepHertz = 800;
constexpr int kBeepMilliseconds = 250;

constexpr int kLegendRow = 14;
constexpr int kLegendColumn = 15;
constexpr std::string_view kReturnLetterLegend[] = {
    "I = Individual", "C = Corporation", "S = S-Corporation", "P = Partnership",
    "F = Fiduciary",  "N = Non-Profit",  "B = Benefit Plan",
};

constexpr Area kStatusBox{.top = 6, .left = 10, .bottom = 22, .right = 29};
constexpr std::string_view kStatusLabels[] = {
    "YE Planning",      "Data Transferred", "Organizer Sent", "Organizer Rec'd", "On 1st Extension",
    "On 2nd Extension", "Interview Done",   "In Process",     "Info Pending",    "In Review",
    "Clearing Notes",   "Final Review",     "Completed",      "Being Assembled", "Delivered",
};

struct ValuePrompt {
  std::string_view text;
  InputField input;
};

// The default text is as wide as the whole section, so its field goes on the line below the
// prompt. The other types fit beside their prompts on `row` itself.
ValuePrompt PromptFor(int field_type, int row) {
  switch (field_type) {
    case kAmountType:
      return {"Amount:", {row, 12, 12, FieldKind::kAmount, "############"}};
    case kDateType:
      return {"Date:", {row, 10, 6, FieldKind::kDate, "N"}};
    case kReturnLetterType:
      return {"Type:", {row, 10, 1, FieldKind::kText, "U", "ICSPFNB"}};
    default:
      return {"Description:", {row + 1, kPromptColumn, kPromptWidth, FieldKind::kText}};
  }
}

void ShowReturnLetters(Context& ctx) {
  int row = kLegendRow;
  for (const std::string_view line : kReturnLetterLegend) {
    ctx.console.PrintAt(line, row++, kLegendColumn, BrightAttr(ctx.block));
  }
}

void ReportBadDate(Context& ctx) {
  ctx.console.Tone(kBeepHertz, kBeepMilliseconds);
  ErrDisp(ctx.console,
          {"DATE ERROR", "", "The date entered is invalid",
           "Please re-enter using a \"MMDDYY\" format"},
          ctx.block.ReverseAttr);
}

}  // namespace

EnteredValue EditFilterValue(Context& ctx, int field_type, int row, std::string_view value) {
  const ValuePrompt prompt = PromptFor(field_type, row);
  ctx.console.PrintAt(prompt.text, row, kPromptColumn, ctx.block.NormalAttr);
  if (field_type == kReturnLetterType) ShowReturnLetters(ctx);
  // Each retry starts again from the `value` passed in, not from the text that was refused.
  while (true) {
    const EditResult edit =
        EditField(ctx.console, prompt.input, UtilityEditStyle(ctx.block), TrimText(value));
    ctx.console.HideCursor();
    // A blank date skips the check and comes back as empty text.
    const bool is_date = field_type == kDateType && !IsBlank(edit.text);
    if (is_date && !DateOK(edit.text)) {
      ReportBadDate(ctx);
    } else if (edit.error) {
      SoundIt(ctx.console);
    } else {
      // A date is kept as the six digits it was checked as; a shorter text reads as another date.
      return {is_date ? PaddedDate(edit.text) : TrimText(edit.text), edit.key};
    }
  }
}

// Clears two rows because a description is entered one row below its prompt. The columns run from
// 4 to 4 + 32 - 1 = 35.
void ClearValuePrompt(Context& ctx, int row) {
  ctx.console.ClearArea({row, kPromptColumn, row + 1, kPromptColumn + kPromptWidth - 1},
                        ctx.block.NormalAttr);
}

EnteredValue PickStatusLabel(Context& ctx, ScreenLibrary& screens, std::string_view value) {
  Block& block = ctx.block;
  const SavedScreen saved(ctx.console);
  SwitchToReverse(block, screens);
  ctx.console.DrawFrame(kStatusBox, FrameStyle::kDouble, block.ReverseAttr);
  ctx.console.HideCursor();
  block.MgrValue = std::ssize(kStatusLabels);

  std::vector<std::string> entries;
  int start = 1;
  for (const std::string_view label : kStatusLabels) {
    // The leading blank is for display only; comparisons and the returned text use the plain
    // label.
    entries.push_back(' ' + std::string(label));
    // The size after the push is the label's position counted from 1, so "Organizer Sent" gives 3.
    // A value that matches no label leaves the start on entry 1.
    if (label == TrimText(value)) start = static_cast<int>(entries.size());
  }
  PickList list(ctx.console, {kStatusBox.Inside(), block.NormalAttr, block.ReverseAttr}, entries,
                start);
  const Key key = list.Run();
  // Undoes SwitchToReverse before either return, or later library screens would keep the reversed
  // main colour.
  SwitchToNormal(block, screens);
  block.MgrTable.Erase();

  if (key == Key::kEnter) return {std::string(kStatusLabels[list.choice() - 1]), key};
  // A character that ends the list counts as the extended key of the same number.
  return {TrimText(value), IsPrintable(key) ? ExtendedKey(KeyCode(key)) : key};
}

}  // namespace tax95
