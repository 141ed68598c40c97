/*
 * Shows help texts in framed windows on the console. HelpWind builds a key from form code and
 * topic, reads the whole text through a reader that lives for that one call, and hands it to
 * HelpPager, which fixes its window size once and then alternates between drawing and reading a
 * key until Esc. An unknown key goes through the same pager with a substitute text, while other
 * failures return their status before anything is drawn. ListHelp paints a fixed table and reads
 * no file.
 */
#include "shared/help_window.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/text.h"
#include "platform/window.h"

namespace tax95 {
namespace {

constexpr int kPageLines = 8;
constexpr int kFrameRows = 6;  // Two borders, two dividers, the title and the footer.
constexpr int kMargin = 2;
constexpr int kNoHelpWidth = 42;
constexpr std::string_view kDone = "Esc: Done";

// Below the field if there is room, else above it, else in the middle.
Area PlaceWindow(int text_width, int text_rows, int field_row) {
  // An eight-line text makes a window 14 rows high. With the field on row 5 it takes rows 6 to 19,
  // provided the screen has that many. With the field on row 20 and too little room below, it
  // starts at 20 - 14 = 6 and ends just above the field.
  const int height = text_rows + kFrameRows;
  const int width = text_width + 2 * kMargin;
  int top = (kScreenRows - height) / 2 + 1;
  if (field_row + height <= kScreenRows) {
    top = field_row + 1;
  } else if (field_row > height) {
    top = field_row - height;
  }
  const int left = (kScreenColumns - width) / 2 + 1;
  return {top, left, top + height - 1, left + width - 1};
}

int TextWidth(const HelpText& text) {
  int width = std::max(1, Length(TrimRight(text.title)));
  for (const std::string& line : text.body) width = std::max(width, Length(TrimRight(line)));
  return width;
}

class HelpPager {
 public:
  // Members are initialised in the order of their declaration, so text_ must stay ahead of rows_
  // and pages_, which count its lines, and rows_ ahead of pages_ and frame_. Twenty lines give 8
  // rows and (20 + 7) / 8 = 3 pages; an empty body gives 1 row and 0 pages.
  HelpPager(Console& console, const HelpRequest& request, HelpText text, int width)
      : console_(console),
        text_(std::move(text)),
        attr_(request.attr),
        width_(width),
        rows_(std::clamp(LineCount(), 1, kPageLines)),
        pages_((LineCount() + rows_ - 1) / rows_),
        frame_(PlaceWindow(width, rows_, request.field_row)) {}

  void Run() {
    const SavedScreen saved(console_);
    console_.HideCursor();
    while (true) {
      Draw();
      const Key key = console_.ReadKey();
      if (key == Key::kEsc) return;
      // Move needs at least one page: with pages_ at 0 its upper bound would be FirstLineOf(0) =
      // -7, below the lower bound of 1, which std::clamp does not allow.
      if (IsPaged()) Move(key);
    }
  }

 private:
  static int FirstLineOf(int page) { return (page - 1) * kPageLines + 1; }
  int LineCount() const { return static_cast<int>(text_.body.size()); }
  int Page() const { return (first_line_ - 1) / kPageLines + 1; }
  bool IsPaged() const { return pages_ > 1; }

  void Move(Key key) {
    if (key == Key::kPgDn) first_line_ = FirstLineOf(Page() + 1);
    if (key == Key::kPgUp) first_line_ = FirstLineOf(Page() - 1);
    if (key == Key::kDown) ++first_line_;
    if (key == Key::kUp) --first_line_;
    first_line_ = std::clamp(first_line_, 1, FirstLineOf(pages_));
  }

  std::string_view Legend() const {
    if (first_line_ == 1) return "PgDn      \x19 ";
    // Because Move stops at the top of the last page, being on that page means that there is
    // nothing further down to offer.
    return Page() == pages_ ? "PgUp       \x18" : "PgUp/PgDn \x19\x18";
  }

  // width_ is that of the widest line without its trailing blanks, so the cut drops padding that
  // would otherwise run over the frame.
  void PrintLine(std::string_view line, int row) {
    console_.PrintAt(line.substr(0, width_), row, frame_.left + kMargin, attr_);
  }

  void Draw() {
    const int title_row = frame_.top + 1;
    const int footer_row = frame_.bottom - 1;
    console_.ClearArea(frame_, attr_);
    console_.DrawFrame(frame_, FrameStyle::kSingle, attr_);
    DrawDivider(console_, frame_, title_row + 1, FrameStyle::kSingle, attr_);
    DrawDivider(console_, frame_, footer_row - 1, FrameStyle::kSingle, attr_);
    PrintLine(text_.title, title_row);
    // The second test ends a short last page early; its remaining rows stay blank from ClearArea.
    for (int i = 0; i < rows_ && first_line_ + i <= LineCount(); ++i) {
      PrintLine(text_.body[first_line_ + i - 1], title_row + 2 + i);
    }
    console_.PrintAt(kDone, footer_row, frame_.right - 1 - Length(kDone), attr_);
    if (!IsPaged()) return;
    const std::string page =
        "Page " + std::to_string(Page()) + " of " + std::to_string(pages_) + ' ';
    console_.PrintAt(page, title_row, frame_.right - Length(page), attr_);
    console_.PrintAt(Legend(), footer_row, frame_.left + kMargin, attr_);
  }

  Console& console_;
  HelpText text_;
  int attr_;
  int width_;
  int rows_;
  int pages_;
  Area frame_;
  int first_line_ = 1;
};

constexpr Area kListHelpBox{.top = 4, .left = 17, .bottom = 22, .right = 63};
// The lines land on rows 5 to 20 of a box whose inside ends at row 21. The second one must stay
// empty, since ListHelp draws the divider on its row.
constexpr std::string_view kListHelpLines[] = {
    "                 Entry Help",
    "",
    "",
    "  Alt-D     : Delete Item",
    "  Alt-I     : Insert Item",
    "  Alt-P     : Display Form",
    "  Alt-S     : Tax Summary",
    "  Alt-F3    : Delete Data on Entire Screen",
    "  Alt-H or ?: Context Sensitive Help",
    "  F1        : This Help Screen",
    "  F2        : Calculator",
    "  F3        : Delete Current Entry",
    "  F4        : Recover Deleted Text",
    "  F5/F6     : Previous/Next Field",
    "  F7/F8     : Previous/Next Section",
    "  F9/F10    : Previous/Next Screen",
};

}  // namespace

std::string HelpKey(std::string_view form_code, int topic) {
  std::string key(form_code);
  // A code longer than five characters is cut, so the key always has eight.
  key.resize(5, 'X');
  // Adding 1000 and dropping the first digit keeps the leading zeros: topic 1234 gives 1234 % 1000
  // = 234, then "1234", then "234", and topic -7 gives "007".
  return key + std::to_string(1000 + std::abs(topic % 1000)).substr(1);
}

HelpStatus HelpWind(Console& console, Disk& disk, const HelpRequest& request) {
  HelpReader reader(disk);
  const HelpText text =
      ReadHelpText(reader, request.file, HelpKey(request.form_code, request.topic));
  if (text.status == HelpStatus::kComplete) {
    HelpPager(console, request, text, TextWidth(text)).Run();
  } else if (text.status == HelpStatus::kNoSuchKey) {
    const HelpText none{.body = {"Help not available for this field.", ""},
                        .title = "Help Display"};
    HelpPager(console, request, none, kNoHelpWidth).Run();
  } else {
    return text.status;
  }
  return HelpStatus::kComplete;
}

void ListHelp(Console& console, int attr) {
  const SavedScreen saved(console);
  console.HideCursor();
  console.DrawFrame(kListHelpBox, FrameStyle::kDouble, attr, attr);
  int row = kListHelpBox.top;
  for (const std::string_view line : kListHelpLines) {
    console.PrintAt(line, ++row, kListHelpBox.left + 1, attr);
  }
  DrawDivider(console, kListHelpBox, kListHelpBox.top + 2, FrameStyle::kDouble, attr);
  WaitForEsc(console);
}

}  // namespace tax95
