/*
 * Runs the diagnostics for one of two kinds of caller, told apart by the menu code in the block.
 * An input editor gets the check and the list at once and then its own screen back; other callers
 * get a menu that repeats until Esc. Both ways go through the same check, viewer and printing. The
 * row being checked is kept in the Diagnostics object, where the error texts find it. DiagsMain
 * hands back a program name, the editor's or that of the main input.
 */
#include "diagnostics/diagnostics.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "diagnostics/check.h"
#include "diagnostics/report.h"
#include "diagnostics/report_printing.h"
#include "diagnostics/report_viewer.h"
#include "platform/menu.h"
#include "platform/number_text.h"
#include "platform/restore.h"
#include "shared/error_window.h"
#include "shared/names.h"
#include "shared/return_lines.h"
#include "shared/screens.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kDiagScreen = 37;  // in ProgramTable
constexpr int kViewChoice = 1;
constexpr int kCaptionColumn = 70;
constexpr std::string_view kListLegend =
    "\x18\x19 PgUp PgDn            F3:Search             Alt-P:Print               Esc:Exit";
constexpr const char* kMainInput = "INPUT";

// The input programs that ask for the list at once, and get their screen back afterwards.
struct Editor {
  int menu_code;
  // A pointer to member lets the table be constant while the array itself is taken from the block
  // at run time.
  Array<int> Block::*saved_screen;
  const char* program;
};
// A further editor needs just a row here, since the search, the restored screen and the returned
// name all use this table.
constexpr Editor kEditors[] = {{8, &Block::DiagAuxTableA, "PAVRONE"},
                               {138, &Block::DiagAuxTableB, "VULMERA"}};

// The words of a saved screen.
constexpr int kSavedCursorRow = 4, kSavedCursorColumn = 5, kFirstSavedCell = 20;

// Null for other menu codes, which Run answers with the menu and DiagsMain with the main input.
const Editor* CallingEditor(const Block& block) {
  const Editor* editor = std::ranges::find(kEditors, block.MenuCode, &Editor::menu_code);
  return editor == std::end(kEditors) ? nullptr : editor;
}

// An editor that saved no screen draws its own again.
void RestoreEditorScreen(Console& console, const Array<int>& saved) {
  if (!saved.Has(kFirstSavedCell)) return;
  ScreenImage image;
  for (int index = kFirstSavedCell; Cell & cell : image) {
    // A word holds the character in its low byte and the attribute in the next: 8001, or 0x1F41,
    // gives the character 'A' with attribute 0x1F.
    const int word = saved(index++);
    cell = {static_cast<char>(word), static_cast<std::uint8_t>(word >> 8)};
  }
  console.RestoreScreen(image);
  console.SetCursor({saved(kSavedCursorRow), saved(kSavedCursorColumn), true});
}

// The row at which the check stands, so that a faulty rule file can be put right.
ErrorRows DescribeRow(const DiagnosticDefinition& row) {
  const auto number = [](int value) { return WithSignBlank(IntText(value)); };
  std::string operands;
  // Positions are shown from 1: a first operand with letter D and number 12 reads "S1$=D(12)".
  for (int position = 0; const FieldCell& field : row.fields) {
    operands +=
        "S" + IntText(++position) + "$=" + field.letter + "(" + IntText(field.number) + ")  ";
  }
  return {"DiagCode =" + number(row.rule), TrimRight(operands),
          "Ctr =" + number(row.count) + "     N1 =" + number(row.n1) + "  N2 =" + number(row.n2)};
}

class Diagnostics {
 public:
  explicit Diagnostics(Context& ctx)
      : ctx_(ctx), block_(ctx.block), console_(ctx.console), screens_(ctx.disk, ctx.console) {}

  void Run() {
    // Loaded here and not in the constructor, which runs outside the trap, so that a faulty file
    // also reaches the error window.
    forms_ = LoadRepeatableForms(ctx_.disk);
    BigName(block_);
    OpenScrn(screens_, block_);
    const Editor* editor = CallingEditor(block_);
    if (editor == nullptr) return DiagMenu();
    Check();
    ShowDiagScreen();
    ShowDiagList();
    // Comes last, because the diagnostics screen and the list have been drawn over the editor's.
    RestoreEditorScreen(console_, block_.*editor->saved_screen);
  }

  ErrorRows Describe(const RunTimeError& error) const {
    // With no current row, as before the check or after a complete one, the texts start out blank.
    // The error number takes the last row in either case.
    ErrorRows rows = current_row_ ? DescribeRow(*current_row_) : ErrorRows{};
    rows.back() = "Error number was [" + IntText(error.number()) + "]";
    // A row of four long operands is wider than the window.
    for (std::string& row : rows) row = Left(row, kErrorRowWidth);
    return rows;
  }

 private:
  void Check() { CheckReturn(ctx_, forms_, current_row_); }
  void Print(std::string_view text, int row, int column = 1) {
    console_.PrintAt(text, row, column, block_.NormalAttr);
  }

  void ShowDiagScreen() {
    const ProgramTableEntry& screen = block_.ProgramTable(kDiagScreen);
    screens_.ShowLibScreen(0, 0, TrimText(screen.ScreenName));
    screen.FirstField == 0 ? console_.HideCursor() : console_.ShowCursor();
    if (block_.SystemPrefix == "I") {
      Print("Name: " + TrimRight(block_.D(kTaxpayer.last_name)), 3);
    } else if (block_.SystemPrefix == "F") {
      Print("Name: " + TrimRight(block_.H(kEntityName)), 2);
    } else {
      Print("Company: " + TrimRight(block_.H(kEntityName)), 3);
    }
  }

  void DiagMenu() {
    while (true) {
      // Drawn again on each pass, since the list and the printing use the same screen.
      ShowDiagScreen();
      const std::optional<int> choice = ChooseFromMenu();
      if (!choice) return;
      if (choice == kViewChoice) {
        Check();
        ShowDiagList();
      } else {
        PrintFromMenu();
      }
    }
  }

  // Nothing after Esc. A character and the extended key of that scan code count alike.
  std::optional<int> ChooseFromMenu() {
    const MenuLayout layout{.count = 2,
                            .row = 13,
                            .column = 27,
                            .width = 27,
                            .row_step = 2,
                            .normal_attr = block_.NormalAttr,
                            .highlight_attr = block_.ReverseAttr};
    // A reference into the table, so the highlight is still on the last choice when the menu comes
    // back.
    int& choice = block_.ProgramTable(kDiagScreen).MenuChoice;
    while (true) {
      const MenuResult result = RunMenu(console_, layout, choice);
      choice = result.choice;
      // The labels have to be positive to match an absolute value, hence the minus before the
      // function keys, whose codes are negative.
      switch (std::abs(KeyCode(result.key))) {
        case KeyCode(Key::kEsc):
          return std::nullopt;
        case -KeyCode(Key::kF1):
          // F1 and F2 set the choice themselves, whereas Enter and the digits return the one that
          // RunMenu reported. Other keys go round again.
          return choice = 1;
        case -KeyCode(Key::kF2):
          return choice = 2;
        case KeyCode(Key::kEnter):
        case '1':
        case '2':
          return choice;
      }
    }
  }

  void PrintFromMenu() {
    // Leaves when no number of copies is given or once the copies are printed; if PrintChecklist
    // gives false, the question is put again. Repeating the check costs little, as it returns at
    // once while a report file exists.
    while (const std::optional<int> copies = AskCopies(ctx_)) {
      Check();
      if (PrintChecklist(ctx_)) return PrintDiagCopies(ctx_, *copies);
    }
  }

  void ShowDiagList() {
    // Puts the five colour settings back however the list is left, by Esc or by an error.
    const Restore<int> keep_colours[] = {Restore(block_.NormFg), Restore(block_.NormBg),
                                         Restore(block_.FlashFg), Restore(block_.FlashBg),
                                         Restore(block_.ReverseAttr)};
    while (true) {
      // Part of the loop because PrintFromList clears and redraws the screen. The report is read
      // again on each pass too, and keys other than Esc and Alt-P merely repeat it.
      Print(FitTo("Name: " + block_.D(kTaxpayer.last_name), kScreenColumns), 2);
      Print("Diagnostics", 2, kCaptionColumn);
      Print(kListLegend, kScreenRows);
      const Key key = ViewFile(ctx_, ReadDiagReport(ctx_));
      if (key == Key::kEsc) return;
      if (key == AltKey('P')) PrintFromList();
    }
  }

  void PrintFromList() {
    Print(Repeat('\xC4', kScreenColumns), 3);
    console_.ClearArea({.top = 4, .bottom = kStatusRow - 1}, block_.NormalAttr);
    ShowDiagScreen();
    Print(Repeat('\xCD', kScreenColumns), kStatusRow);
    Print("Diagnostics", 3, kCaptionColumn);
    // One copy, without asking, and no new check: both callers of the list have run it beforehand.
    if (PrintChecklist(ctx_)) PrintDiagCopies(ctx_, 1);
  }

  Context& ctx_;
  Block& block_;
  Console& console_;
  ScreenLibrary screens_;
  std::vector<RepeatableForm> forms_;
  std::optional<DiagnosticDefinition> current_row_;
};

}  // namespace

std::string DiagsMain(Context& ctx) {
  ctx.block.ProgramName = "MORVEL";
  // Built outside the trapped call, so that the object and its current row still exist when the
  // error texts are asked for.
  Diagnostics program(ctx);
  const TrapRules rules{
      .texts = [&](const RunTimeError& error) { return program.Describe(error); }};
  if (RunTrapped(
          ctx, [&] { program.Run(); }, rules)) {
    // After an error the files are closed and the main input follows, even if an editor called:
    // its saved screen may not have been put back.
    ctx.disk.CloseAll();
    return kMainInput;
  }
  const Editor* editor = CallingEditor(ctx.block);
  return editor == nullptr ? kMainInput : editor->program;
}

}  // namespace tax95
