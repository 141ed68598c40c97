/*
 * Draws the boxes and runs the short questions and warnings that the transfer's screens share, and
 * gives the edit styles for their fields. The functions keep no state and leave the cursor hidden
 * after a question or warning.
 */
#include "prior/dialogs.h"

#include "shared/status_line.h"

namespace tax95 {

void DrawBox(Console& console, Area frame, FrameStyle style, int attr,
             std::initializer_list<std::string_view> lines) {
  console.ClearArea(frame, attr);
  console.DrawFrame(frame, style, attr);
  int row = frame.top;
  // The first text goes one row below the top border. Nothing checks the count, so the caller must
  // make the frame tall enough.
  for (const std::string_view line : lines) console.PrintAt(line, ++row, frame.left + 1, attr);
}

void PrintOnBorder(Console& console, std::string_view text, Area frame, int row, int attr) {
  console.PrintAt(text, row, frame.left + (frame.width() - Length(text)) / 2, attr);
}

bool AskYesNo(Console& console, int row, int column) {
  console.SetCursor({row, column, true});
  Key key = UpperKey(console.ReadFreshKey());
  while (key != Key::kEsc && !IsOneOf(KeyChar(key), "YN")) key = UpperKey(console.ReadKey());
  console.HideCursor();
  return key == CharKey('Y');
}

void Complain(Context& ctx, std::string_view message, int seconds) {
  SoundIt(ctx.console);
  ctx.console.HideCursor();
  ShowLine(ctx, message);
  Wait4Key(ctx.console, seconds);
  FixLine(ctx);
}

EditStyle FieldOnScreen(const Block& block) {
  return {.edit_attr = block.ReverseAttr,
          .normal_attr = block.NormalAttr,
          .insert_mode = true,
          .beep_on_refusal = true};
}

EditStyle FieldInBox(const Block& block) {
  EditStyle style = FieldOnScreen(block);
  // A box in the reverse colours would hide a field drawn in them, so the two attributes change
  // places.
  std::swap(style.edit_attr, style.normal_attr);
  return style;
}

}  // namespace tax95
