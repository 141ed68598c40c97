/*
 * Edits the column layout of one report: fields chosen from the list on the left fill the column
 * lines on the right. ReportEditMain reads the record, asks for the print format if there is none,
 * loads the fields and runs ReportEditor, which changes the layout in place. The layout is then
 * written after Esc as well as after F10; the key only decides whether the manager or the report
 * program comes next. Digits and Backspace drive a search by code, and other keys end that search
 * before they act.
 */
#include "manager/report_editor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "manager/editor_boxes.h"
#include "manager/editor_frame.h"
#include "manager/field_list.h"
#include "manager/list_window.h"
#include "manager/program_screen.h"
#include "manager/report_layout.h"
#include "manager/report_preview.h"
#include "manager/slots.h"
#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr EditorSetup kSetup{
    .screen = 87, .file_stem = "pmrept", .record_length = ReportLayoutRecord::kLength};
constexpr char kReportProgram[] = "HOSKARN7";
constexpr int kProduceReportCode = 432;

constexpr int kTitleColumn = 9;
constexpr Area kWindow{.top = 9, .left = 2, .bottom = 22, .right = 40};
constexpr Area kShortWindow{.top = 9, .left = 2, .bottom = 14, .right = 40};
constexpr Area kColumnLines{.top = 9, .left = 43, .bottom = 20, .right = 80};
constexpr int kNameWidth = 26;
constexpr int kListedWidthPlaces = 5;
constexpr int kWidthPlaces = 4;
constexpr std::string_view kTotalPicture = "####";  // a number is never cut, a sign included
constexpr int kTotalRow = 22;
constexpr int kRemainingRow = 23;
constexpr int kTotalsColumn = 76;

// The digits typed so far show in a gap of the list's bottom frame.
constexpr int kSearchRow = 23;
constexpr int kSearchGapColumn = 17;
// The gap takes columns 17 to 24, and the four places of the code fill 19 to 22 inside it.
constexpr int kSearchColumn = 19;
constexpr std::string_view kSearchGap = "\xB5      \xC6";
constexpr int kCodeLength = 4;

constexpr int kRefusalSeconds = 5;

std::string FieldLine(std::string_view code, std::string_view name, const std::string& width) {
  return std::string(code) + "  " + FitTo(name, kNameWidth) + width;
}

class ReportEditor {
 public:
  ReportEditor(Context& ctx, ReportLayoutRecord& layout, FieldList fields)
      : ctx_(ctx),
        layout_(layout),
        fields_(std::move(fields)),
        window_(First(layout.kind) == kShortListKind ? kShortWindow : kWindow) {}

  // True after F10, false after Esc.
  bool Run() {
    FillWindow();
    while (true) {
      Draw();
      const Key key = ctx_.console.ReadKey();
      // These keys skip EndSearch, so that a code can build up over several keystrokes.
      if (IsDigit(KeyChar(key)) || key == Key::kBackspace) {
        Search(key);
        continue;
      }
      EndSearch();
      if (key == Key::kEsc) return false;
      // If MayProcess refuses, the editor stays open with the layout as it was.
      if (key == Key::kF10 && MayProcess()) return true;
      Follow(key);
    }
  }

 private:
  ReportColumn& Current() { return layout_.columns.at(line_); }
  // Negative when the columns are too wide: a total of 86 on a page of 80 gives -6.
  int RemainingWidth() const { return layout_.PageWidth() - layout_.TotalWidth(); }

  void FillWindow() {
    std::vector<std::string> lines;
    for (const ClientField& field : fields_) {
      lines.push_back(FieldLine(field.code, field.name, PadLeft(field.width, kListedWidthPlaces)));
    }
    window_.Fill(std::move(lines));
    // Fill has already selected the first entry, and PlaceOn changes nothing if it is given a
    // number outside the list.
    window_.PlaceOn(FindField(fields_, Current().code));
  }

  // Runs before each key is read, so the methods that change the layout or the line need not
  // redraw it.
  void Draw() const {
    window_.Draw(ctx_);
    for (int line = 0; line < kReportColumnCount; ++line) DrawColumnLine(line);
    DrawTotal(layout_.TotalWidth(), kTotalRow);
    DrawTotal(RemainingWidth(), kRemainingRow);
  }

  void DrawColumnLine(int line) const {
    const ReportColumn& column = layout_.columns.at(line);
    const std::string text =
        column.IsEmpty() ? Repeat('_', kCodeLength)
                         : FieldLine(column.code, column.text, PadLeft(column.width, kWidthPlaces));
    ctx_.console.PrintAt(FitTo(' ' + text, kColumnLines.width()), kColumnLines.top + line,
                         kColumnLines.left,
                         line == line_ ? ctx_.block.ReverseAttr : ctx_.block.NormalAttr);
  }

  void DrawTotal(int total, int row) const {
    ctx_.console.PrintAt(FormatPicture(kTotalPicture, Amount(total)), row, kTotalsColumn,
                         BrightAttr(ctx_.block));
  }

  // Keys that move between the column lines are tested first; the list window gets only what is
  // left over.
  void Follow(Key key) {
    if (key == Key::kEnter) return Choose();
    if (IsForwardKey(key)) return GoTo(NextLine());
    if (IsBackKey(key)) return GoTo(PreviousLine());
    if (key == Key::kF3 || key == AltKey('D')) return DeleteLine();
    if (key == Key::kF4) return RecoverLine();
    if (key == AltKey('I')) return InsertSlot(layout_.columns, line_);
    if (key == AltKey('V')) return Preview();
    if (key == Key::kF1) {
      return ShowEntryHelp(ctx_,
                           {"  Alt-I         : Insert line", "  Alt-D         : Delete line"});
    }
    window_.Follow(key);
  }

  void GoTo(int line) {
    // Moving to another line gives up the deleted column. A move that ends on the same line keeps
    // it.
    if (line != line_) deleted_ = {};
    line_ = line;
  }

  // From a blank line it returns to the top, so going forward never passes over an unused line.
  // From the last line it wraps to 0.
  int NextLine() { return IsBlank(Current().code) ? 0 : (line_ + 1) % kReportColumnCount; }

  // From the top it goes round to the line after the last one in use.
  int PreviousLine() const {
    if (line_ > 0) return line_ - 1;
    int line = kReportColumnCount - 1;
    if (!IsBlank(layout_.columns.at(line).code)) return line;
    while (line > 0 && IsBlank(layout_.columns.at(line - 1).code)) --line;
    return line;
  }

  void Choose() {
    if (window_.selected() == 0) return;
    // Window entries count from 1 and fields_ from 0. The two stay in step because FillWindow adds
    // exactly one line for each field.
    const ClientField& field = fields_[window_.selected() - 1];
    Current().code = TrimText(field.code);
    Current().text = TrimText(field.name);
    Current().width = TrimText(field.width);
    // The code must be filled in before this, because NextLine goes back to the top from a line
    // without one.
    GoTo(NextLine());
  }

  void DeleteLine() {
    // Only the latest deletion is held; a second one on the same line replaces the first.
    deleted_ = Current();
    RemoveSlot(layout_.columns, line_);
  }

  void RecoverLine() {
    if (deleted_.IsEmpty()) return;
    InsertSlot(layout_.columns, line_);
    // The slot is opened first, so the recovered column does not overwrite the one on this line.
    // Emptying deleted_ means that it can be put back only once.
    Current() = std::exchange(deleted_, {});
  }

  void Search(Key key) {
    if (key != Key::kBackspace) {
      typed_code_ += KeyChar(key);
    } else if (!typed_code_.empty()) {
      typed_code_.pop_back();
    }
    // Takes the first field whose code begins with the typed digits: "12" selects the first code
    // that starts with 12. When Backspace has removed the last digit, the empty text matches the
    // first field of the list.
    const auto found = std::ranges::find_if(fields_, [&](const ClientField& field) {
      return field.code.str().starts_with(typed_code_);
    });
    if (found == fields_.end()) {
      // Without a match all the digits are dropped and the selection stays where it was.
      SoundIt(ctx_.console, Sound::kLow);
      typed_code_.clear();
    } else {
      window_.PlaceOn(static_cast<int>(found - fields_.begin()) + 1);
    }
    ctx_.console.PrintAt(kSearchGap, kSearchRow, kSearchGapColumn, ctx_.block.NormalAttr);
    ctx_.console.PrintAt(PadRight(typed_code_, kCodeLength, '_'), kSearchRow, kSearchColumn,
                         BrightAttr(ctx_.block));
    // Four digits are left only after a match, so the selected field is entered as if by Enter.
    // The digits were printed before this and stay in view until another key is handled.
    if (Length(typed_code_) == kCodeLength) {
      typed_code_.clear();
      Choose();
    }
  }

  void EndSearch() {
    typed_code_.clear();
    // Draws the bottom frame again across the whole width of the gap.
    ctx_.console.PrintAt(Repeat('\xCD', Length(kSearchGap)), kSearchRow, kSearchGapColumn,
                         ctx_.block.NormalAttr);
  }

  void Refuse(std::string_view message) {
    SoundIt(ctx_.console);
    FlashMsg(ctx_, message);
    Wait4Key(ctx_.console, kRefusalSeconds);
    FixLine(ctx_);
  }

  bool MayProcess() {
    // Columns that fill the page exactly are accepted.
    if (RemainingWidth() >= 0) return true;
    Refuse(" Number of columns available has been exceeded ");
    return false;
  }

  void Preview() {
    // Condensed reports are refused with a message. A layout with no width, or one too wide for
    // the page, is passed over in silence.
    if (layout_.PageWidth() == kCondensedPageWidth) {
      Refuse(" Alt-V is not available for condensed print reports ");
    } else if (layout_.TotalWidth() > 0 && RemainingWidth() >= 0) {
      PreviewReport(ctx_, layout_, fields_);
    }
  }

  Context& ctx_;
  ReportLayoutRecord& layout_;
  const FieldList fields_;
  ListWindow window_;
  int line_ = 0;          // from 0
  ReportColumn deleted_;  // can be recovered until the cursor moves
  std::string typed_code_;
};

// False when the preparer leaves the question with Esc.
bool AskPrintFormat(Context& ctx, EditorFrame& frame, ReportLayoutRecord& layout) {
  const std::optional<char> answer =
      AskLetter(ctx,
                {"  Should this report be printed in (R)egular      ",
                 "  80-column format or (C)ondensed 132-column      ",
                 "  format? (R/C)................................R  "},
                "RC");
  if (!answer) return false;
  layout.format = std::string{*answer};
  // Saved at once, so the answer is kept even if the field list cannot be loaded afterwards.
  frame.WriteRecord(layout.Bytes());
  return true;
}

}  // namespace

std::string ReportEditMain(Context& ctx) {
  EditorFrame frame(ctx, kSetup);
  ReportLayoutRecord layout = ReportLayoutRecord::FromBytes(frame.ReadRecord());
  ctx.console.PrintAt(TrimRight(layout.title), kRecordNameRow, kTitleColumn, BrightAttr(ctx.block));
  // A format already in the record skips the question. Leaving it with Esc returns to the manager
  // with nothing written.
  if (IsBlank(layout.format) && !AskPrintFormat(ctx, frame, layout)) return kManagerProgram;
  std::optional<FieldList> fields = LoadFieldList(ctx, First(layout.kind), FieldUse::kReport);
  if (!fields) return kManagerProgram;

  const bool process = ReportEditor(ctx, layout, std::move(*fields)).Run();
  frame.WriteRecord(layout.Bytes());
  if (!process) return kManagerProgram;
  // Set only after F10; the ways back to the manager leave the menu code unchanged here.
  ctx.block.MenuCode = kProduceReportCode;
  return kReportProgram;
}

}  // namespace tax95
