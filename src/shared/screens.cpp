/*
 * Links the colour and editing settings of the block to the screen library and the editor. The
 * preparer's colour choice is kept as two numbers in TextLines, from which one attribute is worked
 * out and put in the setup fields. The library holds its own copy of the colour table, so a change
 * to the block's main colour is sent to it again. Showing a screen opens the library if none is
 * open yet.
 */
#include "shared/screens.h"

#include "platform/number_text.h"
#include "platform/text.h"
#include "platform/window.h"

namespace tax95 {
namespace {

constexpr int kMainColour = 1;
constexpr int kBackgroundLine = 1;
constexpr int kForegroundLine = 2;
constexpr int kColourSetupField = 20;
constexpr int kInsertModeSetup = 27;
constexpr int kBeepSetup = 28;
constexpr int kForegroundCount = 16;
constexpr int kBackgroundCount = 8;

struct Colours {
  int foreground;
  int background;
};

int NumberInLine(const Block& block, int line) {
  return block.TextLines.Has(line) ? WholeOf(block.TextLines(line)) : 0;
}

// Two zeros, which is also what missing lines give, count as no choice and bring in the normal
// colours. A single zero is kept: foreground 0 on background 7 stands.
Colours ChosenColours(const Block& block) {
  const Colours chosen{NumberInLine(block, kForegroundLine), NumberInLine(block, kBackgroundLine)};
  if (chosen.foreground == 0 && chosen.background == 0) return {block.NormFg, block.NormBg};
  return chosen;
}

// The mask wraps at both ends, which works only while `count` is a power of two: from 0 down gives
// 15 of 16, and from 7 up gives 0 of 8.
int Stepped(int colour, int step, int count) { return (colour + step) & (count - 1); }

Colours AskColours(Console& console, Colours initial, int window_attr) {
  TextWindow window(console, 10, 40, FrameStyle::kDouble, window_attr);
  console.HideCursor();
  window.Print("Screen Colors", 1, 12);
  window.Print("Up/Down     Text color", 5, 5);
  window.Print("Left/Right  Background color", 6, 5);
  window.Print("Enter: Accept    Esc: Cancel", 8, 5);
  Colours colours = initial;
  // Each pass repaints the sample in the current colours, so a step shows at once. Keys without a
  // meaning here just repaint it.
  while (true) {
    window.Print("        Sample text         ", 3, 5,
                 TextAttr(colours.foreground, colours.background));
    const Key key = console.ReadKey();
    if (key == Key::kEsc) return initial;
    if (key == Key::kEnter) return colours;
    if (key == Key::kUp || key == Key::kDown) {
      colours.foreground = Stepped(colours.foreground, key == Key::kUp ? 1 : -1, kForegroundCount);
    } else if (key == Key::kRight || key == Key::kLeft) {
      colours.background =
          Stepped(colours.background, key == Key::kRight ? 1 : -1, kBackgroundCount);
    }
  }
}

}  // namespace

// Colours that the block does not have become grey on black, so the library gets a full table of
// 20.
ScreenColours ProgramColours(const Block& block) {
  ScreenColours colours;
  for (int number = 1; number <= kScreenColourCount; ++number) {
    const int attr = block.ColourArg.Has(number) ? block.ColourArg(number) : kGreyOnBlack;
    colours[number - 1] = static_cast<std::uint8_t>(attr);
  }
  return colours;
}

void OpenScrn(ScreenLibrary& screens, const Block& block) {
  screens.SetScreenColors(ProgramColours(block));
  screens.OpenScreenLib(block.ScreenFile);
  screens.ScreenKitFunc8();
}

// The whole table goes to the library again; screens already drawn keep their colours until they
// are shown anew.
void SetMainColour(ScreenLibrary& screens, Block& block, int attr) {
  block.ColourArg.GrowTo(kMainColour);
  block.ColourArg(kMainColour) = attr;
  screens.SetScreenColors(ProgramColours(block));
}

ScreenStatus ShowScreen(ScreenLibrary& screens, const Block& block, std::string_view name) {
  const ScreenStatus status = screens.ShowLibScreen(0, 0, name);
  // Only a closed library leads to a second try. OpenScrn drops the status of opening, so when
  // that fails, the second call reports kNoLibrary.
  if (status != ScreenStatus::kNoLibrary) return status;
  OpenScrn(screens, block);
  return screens.ShowLibScreen(0, 0, name);
}

// Only a capital "Y" turns an option on; a blank or any other text leaves it off.
EditStyle SetupEditStyle(const Block& block) {
  return {.edit_attr = block.ReverseAttr,
          .normal_attr = block.NormalAttr,
          .insert_mode = TrimRight(block.SetupFields(kInsertModeSetup)) == "Y",
          .beep_on_refusal = TrimRight(block.SetupFields(kBeepSetup)) == "Y"};
}

void ColourChange(Context& ctx) {
  Block& block = ctx.block;
  const Colours colours = AskColours(ctx.console, ChosenColours(block), block.ReverseAttr);
  // Both lines must exist before they are set. They are written after Esc too, with the colours
  // that were in force at the start, so normal colours then become an explicit choice.
  block.TextLines.GrowTo(kForegroundLine);
  block.TextLines(kBackgroundLine) = IntText(colours.background);
  block.TextLines(kForegroundLine) = IntText(colours.foreground);
}

// Stores the attribute as text in the setup field and also returns it as a number.
int CalcClr(Block& block) {
  const Colours colours = ChosenColours(block);
  const int attr = TextAttr(colours.foreground, colours.background);
  block.SetupFields.Set(kColourSetupField, IntText(attr));
  return attr;
}

void ResetScreenWork(Block& block) {
  for (auto* list : {&block.ScreenWorkA, &block.ScreenWorkB, &block.ScreenWorkC}) {
    list->Dimension(0, 1);
  }
}

// First 5 and count 3 clear elements 5, 6 and 7. A count of 0 or less clears nothing.
void BlankFill(FieldArray& texts, int first, int count) {
  for (int index = first; index < first + count; ++index) texts.Clear(index);
}

}  // namespace tax95
