/*
 * Draws framed boxes over whatever an editor has on the screen, and waits for a key before giving
 * control back. The question and the notice share one routine that sizes the frame from the lines
 * it is given. The help box instead starts from a fixed area and a fixed table of keys, and is
 * stretched for further keys. Each box first makes a SavedScreen that lasts until its function
 * returns.
 */
#include "manager/editor_boxes.h"

#include <string>
#include <vector>

#include "platform/window.h"

namespace tax95 {
namespace {

constexpr int kQuestionTop = 11;
constexpr int kQuestionLeft = 15;
// Text starts one column right of the frame, in column 16, so the answer must be the 48th
// character of the last line: 16 + 47 = 63.
constexpr int kAnswerColumn = 63;
constexpr int kNoticeTop = 9;
constexpr int kNoticeLeft = 18;

// Further keys make the help box grow at both ends.
constexpr Area kHelpBox{.top = 5, .left = 3, .bottom = 22, .right = 79};
constexpr int kHelpTitleColumn = 35;
constexpr int kHelpSplitColumn = 35;
constexpr int kHelpExitColumn = 33;

struct HelpRow {
  std::string_view left, right;
};
// clang-format off
constexpr HelpRow kHelpRows[] = {
    {"         Left Section",                "             Right Section"},
    {"",                                     ""},
    {"  \x18\x19         : Scroll through",  "  F3            : Delete highlighted line"},
    {"               selections",            "  F4            : Recover deleted line"},
    {"  PgUp, PgDn : Scroll by page",        "  F5,Shift-Tab,"},
    {"  Home       : Go to top",             "    Left Arrow  : Previous field"},
    {"  End        : Go to bottom",          "  F6,Tab,"},
    {"  Return     : Choose current",        "    Right Arrow : Next field"},
    {"                selection",            "  F7            : Previous section"},
    {"",                                     "  F8            : Next section"},
    {"",                                     "  F10           : Process criteria"},
};
// clang-format on

// Gives the row of the last line.
int DrawBox(Context& ctx, int top, int left, BoxLines lines) {
  const int attr = ctx.block.ReverseAttr;
  // Two lines with the top at 11 give a bottom of 16: text on rows 13 and 14, blank rows at 12 and
  // 15.
  const int bottom = top + static_cast<int>(lines.size()) + 3;
  // The width comes from the first line alone, so there must be one, and a longer line after it
  // would run over the frame.
  ctx.console.DrawFrame({top, left, bottom, left + Length(*lines.begin()) + 1}, FrameStyle::kDouble,
                        attr, attr);
  int row = top + 1;
  for (const std::string_view line : lines) ctx.console.PrintAt(line, ++row, left + 1, attr);
  return row;
}

// The junction is printed over the divider where the two sections meet, so the divider has to be
// drawn first.
void DrawHelpDivider(Console& console, Area box, int row, std::string_view junction, int attr) {
  DrawDivider(console, box, row, FrameStyle::kDouble, attr);
  console.PrintAt(junction, row, kHelpSplitColumn, attr);
}

}  // namespace

// Keys are made upper case before they are compared, so the answers must be capitals. There must
// be at least one, as Enter takes the first.
std::optional<char> AskLetter(Context& ctx, BoxLines lines, std::string_view answers) {
  Console& console = ctx.console;
  const SavedScreen saved(console);
  const int row = DrawBox(ctx, kQuestionTop, kQuestionLeft, lines);
  console.SetCursor({row, kAnswerColumn, true});
  while (true) {
    const Key key = UpperKey(console.ReadKey());
    if (key == Key::kEsc) return std::nullopt;
    if (key == Key::kEnter) return answers.front();
    if (IsExtended(key)) continue;
    const char letter = KeyChar(key);
    // A wrong letter is shown too, and stays until the next key replaces it.
    console.PrintAt({&letter, 1}, row, kAnswerColumn, ctx.block.ReverseAttr);
    if (IsOneOf(letter, answers)) return letter;
  }
}

void ShowNotice(Context& ctx, BoxLines lines) {
  const SavedScreen saved(ctx.console);
  DrawBox(ctx, kNoticeTop, kNoticeLeft, lines);
  ctx.console.ReadKey();
}

void ShowEntryHelp(Context& ctx, BoxLines further_keys) {
  std::vector<HelpRow> rows(std::begin(kHelpRows), std::end(kHelpRows));
  for (const std::string_view key : further_keys) rows.push_back({"", key});
  rows.emplace_back();
  const int added = static_cast<int>(further_keys.size());
  Area box = kHelpBox;
  box.top -= added / 2;
  // The odd row goes to the bottom: five further keys move the top up by 2 and the bottom down by
  // 3. Without any, the 12 rows fill rows 8 to 19 between the dividers on 7 and 20.
  box.bottom += added - added / 2;

  Console& console = ctx.console;
  const int attr = ctx.block.ReverseAttr;
  const SavedScreen saved(console);
  console.DrawFrame(box, FrameStyle::kDouble, attr, attr);
  int row = box.top;
  console.PrintAt("Entry Help", ++row, kHelpTitleColumn, attr);
  DrawHelpDivider(console, box, ++row, "\xC2", attr);
  for (const auto& [left, right] : rows) {
    console.PrintAt(left, ++row, box.left + 1, attr);
    console.PrintAt('\xB3' + std::string(right), row, kHelpSplitColumn, attr);
  }
  DrawHelpDivider(console, box, ++row, "\xC1", attr);
  console.PrintAt("Esc: Exit Help", ++row, kHelpExitColumn, attr);
  WaitForEsc(console);
}

}  // namespace tax95
