/*
 * Fits text into fixed columns and puts separators into digits by position. AmtLine formats the
 * amount first and leaves PadRight the columns that remain, so a long description is cut before
 * the figure is.
 */
#include "shared/formatting.h"

#include "platform/number_text.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr int kPhoneDigits = 10;
constexpr int kShortZipDigits = 5;

}  // namespace

std::string PadLeft(std::string_view text, int width, char fill) {
  const std::string value = IsBlank(text) ? "" : TrimText(text);
  return Repeat(fill, width - Length(value)) + Right(value, width);
}

std::string PadRight(std::string_view text, int width, char fill) {
  if (width <= 0 && !IsBlank(text)) return std::string(text);
  const std::string value = TrimRight(text);
  return Left(value, width) + Repeat(fill, width - Length(value));
}

std::string InDash(std::string_view text, char kind) {
  const std::string as_typed = TrimRight(text);
  const std::string t = TrimLeft(as_typed);
  // A text that already has separators is returned as typed, so applying this twice does not
  // double them.
  if (!IsDigit(First(t)) || t.find_first_of("-/()") != std::string::npos) return as_typed;
  switch (First(Upper({&kind, 1}))) {
    case 'D':
      return Mid(t, 1, 2) + "/" + Mid(t, 3, 2) + "/" + Mid(t, 5, 2);
    case 'E':
      // "123456789" becomes "12-3456789".
      return Mid(t, 1, 2) + "-" + Mid(t, 3);
    case 'P':
      if (Length(t) > kPhoneDigits) return as_typed;
      // "5551234567" becomes "(555)123-4567"; more than ten characters do not fit the pattern and
      // stay as typed.
      return "(" + Mid(t, 1, 3) + ")" + Mid(t, 4, 3) + "-" + Mid(t, 7, 4);
    case 'S':
      return Mid(t, 1, 3) + "-" + Mid(t, 4, 2) + "-" + Mid(t, 6, 4);
    case 'Z':
      // "123456789" becomes "12345-6789", while five digits get no dash.
      return Length(t) > kShortZipDigits ? Mid(t, 1, 5) + "-" + Mid(t, 6, 4) : t;
    default:
      return as_typed;
  }
}

// "007" becomes "7", and a text of zeros alone becomes empty.
std::string StripZer(std::string_view text) {
  while (text.starts_with('0')) text.remove_prefix(1);
  return std::string(text);
}

std::string Asciiz(std::string_view text) {
  std::string ended(text);
  // A zero byte anywhere in the text already ends it, so no second one is added.
  if (!IsOneOf('\0', text)) ended += '\0';
  return ended;
}

std::string AmtLine(std::string_view description, std::string_view amount_text, int width) {
  return AmtLine(description, AmountOf(amount_text), width);
}

std::string AmtLine(std::string_view description, Amount amount, int width) {
  const std::string figure = TrimText(FormatPicture("z#,.", amount));
  const int room = width - Length(figure);
  if (room <= 0) return TrimText(description) + Left(figure, width);
  // With a width of 30 and a figure of 5 characters, the description is cut or filled to 25.
  return PadRight(TrimText(description), room) + figure;
}

}  // namespace tax95
