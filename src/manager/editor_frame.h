// What both editors begin with: their screen, and the one record that MANAGER asks them to edit.
#pragma once

#include <string>
#include <string_view>

#include "platform/keys.h"
#include "shared/context.h"
#include "shared/screen_library.h"

namespace tax95 {

inline constexpr char kManagerProgram[] = "MANAGER";
constexpr int kRecordNameRow = 5;

struct EditorSetup {
  int screen;                  // the entry of ProgramTable
  std::string_view file_stem;  // the file's name before the year
  int record_length;
};

class EditorFrame {
 public:
  // Shows the editor's screen.
  EditorFrame(Context& ctx, const EditorSetup& setup);

  ScreenLibrary& screens() { return screens_; }

  // A record that is not there is blanks.
  std::string ReadRecord() { return file_.ReadRecord(number_); }
  void WriteRecord(std::string_view bytes) { file_.WriteRecord(number_, bytes); }

 private:
  int number_;
  ScreenLibrary screens_;
  File file_;
};

// The keys that move in the right section.
constexpr bool IsBackKey(Key key) {
  return key == Key::kF5 || key == Key::kShiftTab || key == Key::kLeft;
}
constexpr bool IsForwardKey(Key key) {
  return key == Key::kF6 || key == Key::kTab || key == Key::kRight;
}

}  // namespace tax95
