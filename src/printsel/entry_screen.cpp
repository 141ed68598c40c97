/*
 * Runs a form-like screen whose fields come from a layout file. The constructor reads the
 * positions and editing rules, the owner then fills in values and accept functions through
 * field(), and PrintValues shows them before Edit takes the keys. Edit moves from field to field,
 * while EditUntilAccepted holds the preparer in one field until its text passes.
 */
#include "printsel/entry_screen.h"

#include "platform/text_file.h"
#include "platform/window.h"
#include "shared/help_window.h"
#include "shared/screens.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kLayoutHeaderLines = 2;
constexpr int kHelpTopic = 26;

constexpr Area kKeyHelpBox{.top = 7, .left = 13, .bottom = 20, .right = 65};
constexpr std::string_view kKeyHelpLines[] = {
    "  Help",
    "",
    "  F1 ............:  This Help Screen",
    "  F2 ............:  Not Used",
    "  F3 ............:  Delete Field",
    "  F4 ............:  Restore Field",
    "  F5 ............:  Previous Field",
    "  F6 ............:  Next Field",
    "  F10 ...........:  Begin Download",
    "  Alt - H .......:  Context Help",
    "",
    "                                   ESC: Exit Help",
};

void ShowKeyHelp(Console& console, int attr) {
  const SavedScreen saved(console);
  console.HideCursor();
  console.DrawFrame(kKeyHelpBox, FrameStyle::kDouble, attr, attr);
  // The row is raised before each line is printed, so the twelve lines take rows 8 to 19, inside a
  // frame from 7 to 20. An empty line becomes a divider; a thirteenth line would overwrite the
  // bottom edge.
  int row = kKeyHelpBox.top;
  for (const std::string_view line : kKeyHelpLines) {
    console.PrintAt(line, ++row, kKeyHelpBox.left + 1, attr);
    if (line.empty()) DrawDivider(console, kKeyHelpBox, row, FrameStyle::kDouble, attr);
  }
  WaitForEsc(console);
}

// The reader moves on with each call, so these statements must keep the order of the items in the
// layout file.
InputField ReadField(TextReader& layout) {
  InputField field;
  field.row = layout.IntItem();
  field.column = layout.IntItem();
  field.width = layout.IntItem();
  field.kind = FieldKindOf(layout.Item());
  field.picture = layout.Item();
  field.allowed = layout.Item();
  return field;
}

int StepOf(Key key) {
  if (key == Key::kEnter || key == Key::kTab || key == Key::kF6 || key == Key::kDown) return 1;
  return key == Key::kShiftTab || key == Key::kF5 || key == Key::kUp ? -1 : 0;
}

}  // namespace

EntryScreen::EntryScreen(Context& ctx, std::string_view layout_file) : ctx_(ctx) {
  ResetScreenWork(ctx.block);
  TextReader layout(ctx.disk, layout_file);
  layout.SkipLines(kLayoutHeaderLines);
  // The layout gives the number of fields ahead of the fields themselves. Element 0 exists but is
  // not used, since fields count from 1.
  fields_.Dimension(0, layout.IntItem());
  for (int n = 1; n <= count(); ++n) fields_(n).input = ReadField(layout);
}

void EntryScreen::PrintValues() const {
  for (int n = 1; n <= count(); ++n) {
    const EntryField& field = fields_(n);
    ctx_.console.PrintAt(field.value, field.input.row, field.input.column, ctx_.block.NormalAttr);
  }
}

// The number must lie between 1 and count(), and the screen must have at least one field, because
// the step below divides by count().
bool EntryScreen::Edit(int number) {
  while (true) {
    const Key key = EditUntilAccepted(fields_(number));
    if (key == Key::kEsc || key == Key::kF10) return key == Key::kF10;
    if (key == Key::kF1) ShowKeyHelp(ctx_.console, ctx_.block.ReverseAttr);
    if (key == AltKey('H')) ShowFieldHelp(fields_(number));
    // Wraps at both ends. With 5 fields, a step back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and a
    // step on from 5 gives 1. Help and other keys step by 0 and reopen the same field.
    number = (number - 1 + StepOf(key) + count()) % count() + 1;
  }
}

Key EntryScreen::EditUntilAccepted(EntryField& field) {
  const Block& block = ctx_.block;
  const InputField& input = field.input;
  while (true) {
    Highlight(field, block.ReverseAttr);
    const EditResult edit = EditField(ctx_.console, input, SetupEditStyle(block), field.value);
    Highlight(field, block.NormalAttr);
    // Without an accept function the typed text is the value. The key is handed on only after this
    // check, so even Esc and F10 do not leave a field whose text is refused.
    const std::optional<std::string> value = field.accept ? field.accept(edit.text) : edit.text;
    if (edit.error || !value) {
      SoundIt(ctx_.console);
      continue;
    }
    field.value = *value;
    // The accept function may turn the text into another one. It is fitted to the field's width so
    // that it covers all that was typed.
    if (*value != edit.text) {
      ctx_.console.PrintAt(FitTo(*value, input.width), input.row, input.column, block.NormalAttr);
    }
    return edit.key;
  }
}

void EntryScreen::Highlight(const EntryField& field, int attr) const {
  if (field.highlight) ctx_.console.PaintArea(*field.highlight, attr);
}

void EntryScreen::ShowFieldHelp(const EntryField& field) const {
  HelpWind(ctx_.console, ctx_.disk,
           {.file = ctx_.block.HelpFileName,
            .form_code = "FED00",
            .topic = kHelpTopic,
            .field_row = field.input.row,
            .attr = ctx_.block.ReverseAttr});
}

}  // namespace tax95
