/*
 * Settles where the forms will go: the screen, a printer or the client's print file.
 * ChooseDestination resets the flags and, unless the run is automatic, hands over to a menu loop
 * that ends with a ready destination or with Esc. A printer or file choice first passes its own
 * dialog and then the font check, and a refusal in either leads back to the first menu. PrintWordF
 * is set at the very end of that path, so a file choice given up on the way leaves it at 0.
 */
#include "printsel/destination.h"

#include <cstdlib>

#include "platform/menu.h"
#include "printsel/print_list.h"
#include "printsel/printer_settings.h"
#include "printsel/soft_fonts.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

// The items of the two menus, and the answers that are none of them.
constexpr int kToPrinter = 1;
constexpr int kToScreen = 2;
constexpr int kToFile = 3;
constexpr int kAppend = 2;
constexpr int kNoChoice = 0;
constexpr int kEscaped = -1;

constexpr int kFontSetup = 13;  // "D": download the fonts before printing
constexpr int kSoftFontPrinter = 1;
constexpr int kLastFontPrinter = 8;
constexpr int kLastPort = 3;

// Paging keys and the items' function keys leave the menu without a choice. Keys are told apart
// by the size of their codes alone, so some letters do the same.
bool LeavesMenu(Key key, int items) {
  // Function and paging keys have negative codes. Taking the absolute value puts them in one range
  // with the characters, which is why the key constants are negated in the comparisons below.
  const int code = std::abs(KeyCode(key));
  for (const Key paging : {Key::kF9, Key::kF10, Key::kPgUp, Key::kPgDn}) {
    if (code == -KeyCode(paging)) return true;
  }
  // The range is half open: with 3 items it holds '1' to '3', and likewise the three codes from F1
  // on.
  const auto names_item = [&](int first) { return code >= first && code < first + items; };
  return names_item(-KeyCode(Key::kF1)) || names_item('1');
}

// Each pass starts from the choice that the last one returned, so a key that settles nothing does
// not reset the menu to its first item.
int MenuPick(Console& console, const MenuLayout& layout) {
  for (int choice = 1;;) {
    const MenuResult result = RunMenu(console, layout, choice);
    choice = result.choice;
    if (result.key == Key::kEsc) return kEscaped;
    // A digit equal to the returned choice counts as Enter. This test must precede LeavesMenu,
    // which would take the same digit as leaving without a choice.
    if (result.key == Key::kEnter || KeyChar(result.key) == '0' + choice) return choice;
    if (LeavesMenu(result.key, layout.count)) return kNoChoice;
  }
}

class DestinationMenus {
 public:
  DestinationMenus(Context& ctx, PrintScreens& screens)
      : ctx_(ctx), block_(ctx.block), console_(ctx.console), screens_(screens) {}

  bool Run() {
    while (true) {
      screens_.ShowForClient("PRINT3");
      const int choice = MenuPick(console_, {.count = 3,
                                             .row = 12,
                                             .column = 23,
                                             .width = 34,
                                             .normal_attr = block_.NormalAttr,
                                             .highlight_attr = block_.ReverseAttr});
      if (choice == kEscaped) return false;
      if (choice == kToScreen) {
        block_.PrintWordC = kSet;
        return true;
      }
      // kNoChoice matches neither side, so the menu is shown again. The font check waits until the
      // printer or file is accepted, so that no download starts for a choice that is then dropped.
      const bool ready =
          (choice == kToPrinter && ReadyPrinter()) || (choice == kToFile && ReadyFile());
      if (ready && CheckFonts()) {
        Announce(choice);
        return true;
      }
    }
  }

 private:
  bool ReadyPrinter() {
    SoundIt(console_);
    screens_.ShowForClient("PRINT4");
    // This line of the screen is about fonts that are in the printer already.
    if (block_.PrintWordB == 0) console_.PrintAt(Spaces(46), 17, 16, block_.NormalAttr);
    // Alt-D and Alt-C do their work and wait for another key. Esc goes back to the destination
    // menu, and any other key means that the printer is ready.
    while (true) {
      const Key key = console_.ReadKey();
      if (key != AltKey('D') && key != AltKey('C')) return key != Key::kEsc;
      const SavedScreen saved(console_);
      if (key == AltKey('D')) {
        DownloadFonts(/*again=*/true);
      } else {
        PrinterSettings(ctx_, screens_);
      }
      SoundIt(console_);
    }
  }

  bool ReadyFile() {
    if (!ctx_.disk.FileExists(block_.ClientBasePath + ".prt")) return true;
    SoundIt(console_);
    const SavedScreen saved(console_);
    const int attr = block_.ReverseAttr;
    console_.DrawFrame({.top = 15, .left = 26, .bottom = 22, .right = 53}, FrameStyle::kDouble,
                       attr, attr);
    console_.PrintAt("    FILE ALREADY EXISTS", 16, 27, attr);
    console_.PrintAt("  1. Overwrite old forms", 18, 27, attr);
    console_.PrintAt("  2. Append new forms", 20, 27, attr);
    // The box is drawn in reverse, so the two attributes trade places to make the chosen item
    // stand out.
    const int choice = MenuPick(console_, {.count = 2,
                                           .row = 18,
                                           .column = 27,
                                           .width = 26,
                                           .normal_attr = attr,
                                           .highlight_attr = block_.NormalAttr});
    if (choice == kEscaped || choice == kNoChoice) return false;
    // Overwriting also clears an append that an earlier run asked for.
    Control(block_).FileAppend = choice == kAppend ? "A" : "";
    return true;
  }

  bool CheckFonts() {
    // A download is due only when the setup field starts with D and PrintWordB is 0. kDeclined,
    // also the answer when no printer takes soft fonts, lets the run go on; kEscaped alone sends
    // the preparer back to the menu.
    if (First(block_.SetupFields(kFontSetup)) != 'D' || block_.PrintWordB != 0) return true;
    return DownloadFonts(/*again=*/false) != FontOutcome::kEscaped;
  }

  // Only the first printer that takes soft fonts is served.
  FontOutcome DownloadFonts(bool again) {
    PrintControlRecord& control = Control(block_);
    for (int printer = 1; printer <= kLastFontPrinter; ++printer) {
      if (control.PrinterType(printer) != kSoftFontPrinter) continue;
      return SoftFontDownload(ctx_, screens_, control.PrinterPort(printer), again);
    }
    return FontOutcome::kDeclined;
  }

  void Announce(int choice) {
    screens_.ShowForClient("PRINT5");
    console_.PrintAt(Left(block_.NameLine, 34), 13, 29, block_.NormalAttr);
    console_.Refresh();
    if (choice != kToFile) return;
    block_.PrintWordF = kSet;
    ClosePrinterChannels(ctx_);
  }

  Context& ctx_;
  Block& block_;
  Console& console_;
  PrintScreens& screens_;
};

}  // namespace

bool ChooseDestination(Context& ctx, PrintScreens& screens) {
  ctx.block.PrintWordF = 0;
  // An automatic run gets its PrintWordC here and never sees a menu; any other run enters the
  // menus with both flags clear.
  ctx.block.PrintWordC = AsFlag(IsAutomatic(ctx.block));
  return IsAutomatic(ctx.block) || DestinationMenus(ctx, screens).Run();
}

void ClosePrinterChannels(Context& ctx) {
  PrintControlRecord& control = Control(ctx.block);
  for (int port = 1; port <= kLastPort; ++port) {
    ctx.disk.Close(control.LptChannel(port));
    control.LptOpen(port) = 0;
  }
}

}  // namespace tax95
