#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace tax95 {

// The values are the letters that field tables and layout files use.
enum class FieldKind : char {
  kText = 'A',    // Any printable character.
  kDigits = 'N',  // Digits only.
  kAmount = '$',  // Digits, one decimal point and a leading minus sign.
  kDate = 'D',    // Digits only; whether they are a date is for the caller to judge.
};

// The kind that a layout's text names by its first letter. Unknown kinds are text.
FieldKind FieldKindOf(std::string_view letter);

struct InputField {
  int row = 1;
  int column = 1;
  int width = 1;
  FieldKind kind = FieldKind::kText;
  std::string picture;  // "U" turns letters to upper case. A number picture changes nothing.
  std::string allowed;  // When not empty, the only characters that may be typed.
  std::string lowest;   // Bounds of the number entered, where not empty. Blank counts as 0.
  std::string highest;
};

struct EditStyle {
  int edit_attr = kBlackOnGrey;
  int normal_attr = kGreyOnBlack;
  bool insert_mode = false;      // The first setup option: start inserting, not overtyping.
  bool beep_on_refusal = false;  // The second: sound a tone for a character that is refused.
  char fill = '_';
};

struct EditResult {
  std::string text;  // Without trailing blanks.
  Key key;           // The key that ended the edit.
  bool changed;
  bool error;  // The number is out of bounds, or an amount has no digit.
};

// Edits one field in place. A character typed first replaces the whole text. Left, Right, Home,
// End, Backspace, Del and Ins work as usual, F3 empties the field and F4 brings its text back.
// Every other key that is not a character ends the edit, and so does Left at the first position; a
// full field does not. Esc keeps the edits, but drops a faulty entry, so it never gives an error.
// The field is left on the screen in the normal attribute, as fill characters when it is blank.
EditResult EditField(Console& console, const InputField& field, const EditStyle& style,
                     std::string_view text);

}  // namespace tax95
