// Shows each kind of window in turn on the real terminal, then prints what they answered.
// console_demo [FOLDER]: with a folder as drive C:, it ends on topic FED00026 of its TAX.HLP.

#include <iostream>

#include "platform/code_page.h"
#include "platform/disk.h"
#include "platform/field_editor.h"
#include "platform/menu.h"
#include "platform/terminal_console.h"
#include "shared/error_window.h"
#include "shared/help_window.h"
#include "shared/message_box.h"

namespace tax95 {
namespace {

constexpr int kNormal = TextAttr(15, 1);

// Enter ends the input and is not listed, so Enter alone gives an empty text.
std::string KeyCodes(Console& console) {
  console.PrintAt("Press keys, then Enter", 3, 3, kNormal);
  std::string codes;
  for (Key key = console.ReadKey(); key != Key::kEnter; key = console.ReadKey()) {
    codes += ' ' + std::to_string(KeyCode(key));
  }
  return codes;
}

// The answers are gathered and returned, not printed, because the windows still own the screen.
// The message box and the error window add nothing to them.
std::string Demonstrate(Console& console, const char* root) {
  console.DrawFrame(kWholeScreen, FrameStyle::kDouble, kNormal, kNormal);
  std::string answers = "keys" + KeyCodes(console);
  console.PrintAt("Name:", 5, 3, kNormal);
  // "Name:" fills columns 3 to 7, so column 9 leaves one blank before the field.
  const InputField name{.row = 5, .column = 9, .width = 12};
  answers += "\nfield " + ToUtf8(EditField(console, name, {.normal_attr = kNormal}, "").text);
  console.PrintAt("1. Printer", 7, 3, kNormal);
  console.PrintAt("2. File", 9, 3, kNormal);
  // RunMenu gets places and no texts, so the two lines above must be drawn first, where this
  // layout expects them: from row 7, two rows apart.
  const MenuLayout menu{.count = 2, .row = 7, .column = 2, .width = 14, .normal_attr = kNormal};
  answers += "\nmenu " + std::to_string(RunMenu(console, menu, 1).choice);
  PickList list(console, {.area = {11, 3, 12, 12}, .normal_attr = kNormal}, {"ONE", "TWO", "SIX"});
  list.Run();
  answers += "\nlist " + std::to_string(list.choice());
  ErrMsg(console, {"Message box", "", "Press any key"}, BoxKeys::kAny, kBlackOnGrey);
  int error_attr = kBlackOnGrey;
  ErrDisp(console, RunTimeError(kFileNotFound), {}, "DEMO", error_attr);
  if (root != nullptr) {
    Disk disk(root);
    // Form code FED00 and topic 26, padded to three digits, make up FED00026.
    HelpWind(console, disk, {.file = "TAX.HLP", .form_code = "FED00", .topic = 26, .field_row = 5});
  }
  return answers;
}

}  // namespace
}  // namespace tax95

// The try covers the whole body, so a terminal that can't be opened also ends in a message and
// status 1.
int main(int /*argc*/, char** argv) try {
  // Without a folder argv[1] is the null that ends the list, which Demonstrate checks for. The
  // console is a temporary that ends with this statement, before the answers are printed.
  const std::string answers = tax95::Demonstrate(*tax95::OpenTerminalConsole(), argv[1]);
  std::cout << answers << '\n';
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
