/*
 * Draws the numbered screens of the program table and supplies the title, colours and edit style
 * that go with them. ShowProgramScreen draws the library screen first, then the title and the
 * bright row, because both go on top of it.
 */
#include "manager/program_screen.h"

#include "platform/window.h"
#include "shared/answers.h"
#include "shared/screens.h"

namespace tax95 {
namespace {

constexpr int kSilentSetup = 28;
constexpr int kBrightWhite = 15;

constexpr int kTitleRow = 2;
constexpr int kTitleMiddle = 41;
constexpr int kScreenWithOwnTitle = 6;
constexpr Area kOwnTitle{.top = kTitleRow, .left = 20, .bottom = kTitleRow, .right = 64};
constexpr int kBrightRow = 23;
constexpr Area kKeyHelp{.top = 5, .left = 13, .bottom = 20, .right = 65};

bool HasBrightRow(int entry) { return entry == 9 || entry == 49; }

}  // namespace

ScreenStatus ShowProgramScreen(Context& ctx, const ScreenLibrary& screens, int entry) {
  ProgramTableEntry& screen = ctx.block.ProgramTable(entry);
  const std::string name = TrimText(screen.ScreenName);
  // The trimmed name is stored back, so later readers of the table get it without blanks.
  screen.ScreenName = name;
  // The cursor and title are set whatever the status is; it is for the caller to act on it.
  const ScreenStatus status = screens.ShowLibScreen(0, 0, name);
  if (screen.FirstField == 0) {
    ctx.console.HideCursor();
  } else {
    ctx.console.ShowCursor();
  }
  ShowScreenTitle(ctx, entry);
  if (HasBrightRow(entry)) ctx.console.Paint(kBrightRow, 1, kScreenColumns, BrightAttr(ctx.block));
  return status;
}

void ShowScreenTitle(Context& ctx, int entry) {
  Block& block = ctx.block;
  block.ScreenTitle = IsY(block.SetupFields(kFirmAsTitleSetup))
                          ? TrimRight(block.SetupFields(setup::kFirm))
                          : block.TitleCopy;
  // Clears the title drawn by the screen itself, since a shorter one printed over it would leave
  // its ends showing.
  if (entry == kScreenWithOwnTitle) ctx.console.ClearArea(kOwnTitle, block.NormalAttr);
  // Centres on column 41: a title of 20 characters starts at column 31.
  ctx.console.PrintAt(block.ScreenTitle, kTitleRow, kTitleMiddle - Length(block.ScreenTitle) / 2,
                      block.NormalAttr);
}

void SwitchToReverse(Block& block, ScreenLibrary& screens) {
  SetMainColour(screens, block, block.ReverseAttr);
}

void SwitchToNormal(Block& block, ScreenLibrary& screens) {
  SetMainColour(screens, block, block.NormalAttr);
}

int BrightAttr(const Block& block) { return TextAttr(kBrightWhite, block.NormBg); }

EditStyle UtilityEditStyle(const Block& block) {
  EditStyle style = SetupEditStyle(block);
  // Anything but "Y", a blank included, leaves the tone on.
  style.beep_on_refusal = TrimText(block.SetupFields(kSilentSetup)) != "Y";
  return style;
}

void ShowUtilityKeys(Context& ctx, const ScreenLibrary& screens) {
  const SavedScreen saved(ctx.console);
  ctx.console.HideCursor();
  screens.ShowLibScreen(kKeyHelp.top, kKeyHelp.left, "DISPHELP");
  // Painted after the screen is drawn, so that the reverse attribute replaces the screen's own
  // colours.
  ctx.console.PaintArea(kKeyHelp, ctx.block.ReverseAttr);
  WaitForEsc(ctx.console);
}

}  // namespace tax95
