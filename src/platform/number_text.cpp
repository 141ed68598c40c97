/*
 * Turns numbers into text by way of decimal digits, and text into numbers by taking pieces off the
 * front of a view. Both kinds of number become digits through ToDecimal and MakeDecimal, and
 * ShortestText or LayOut then writes them, the latter after RoundHalfAway. In the other direction
 * RealOf respells the number for std::from_chars, and AmountOf and IntOf convert its result.
 * WholeOf reads its digits by itself and also serves ToDecimal for the exponent.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace tax95 {
namespace {

constexpr int kAmountDecimals = 4;
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A number as the decimal digits before and after its point, neither with idle zeros.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  bool IsZero() const { return whole.empty() && fraction.empty(); }
};

// `point` of the digits stand before the decimal point; it may lie outside them.
Decimal MakeDecimal(bool negative, std::string digits, int point) {
  // Zeros on either side bring the point inside the digits: "5" with point -3 becomes "0005" with
  // point 0, which is .0005, and "5" with point 3 becomes "500".
  digits = Repeat('0', -point) + digits + Repeat('0', point - Length(digits));
  point = std::max(point, 0);
  Decimal number{negative, digits.substr(0, point), digits.substr(point)};
  // For digits that are all zeros the search gives npos and everything goes; below, npos + 1 is 0,
  // which empties the fraction too.
  number.whole.erase(0, number.whole.find_first_not_of('0'));
  number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
  // Zero has no sign, so a small negative number that rounds to nothing prints without a minus.
  if (number.IsZero()) number.negative = false;
  return number;
}

Decimal ToDecimal(Amount value) {
  // The minus is cut from the text, not by negating the number, which could overflow for the
  // lowest integer.
  const std::string digits = std::to_string(value.units()).substr(value < 0 ? 1 : 0);
  return MakeDecimal(value < 0, digits, Length(digits) - kAmountDecimals);
}

Decimal ToDecimal(double value, int significant) {
  // Infinity and NaN have no exponent in their text, so the parsing below would find no "e".
  if (!std::isfinite(value)) Fail(kOverflow, "real number");
  char buffer[32];
  char* const end = std::to_chars(buffer, std::end(buffer), std::fabs(value),
                                  std::chars_format::scientific, significant - 1)
                        .ptr;
  const std::string text(buffer, end);  // d.ddde+xx
  const std::size_t e = text.find('e');
  // 12.5 comes as "1.25" with trailing zeros and "e+01": the digits are 125 and the point stands
  // after 1 + 1 of them.
  return MakeDecimal(value < 0, text[0] + text.substr(2, e - 2), WholeOf(text.substr(e + 1)) + 1);
}

Decimal RoundHalfAway(const Decimal& number, int decimals) {
  if (Length(number.fraction) <= decimals) return number;
  // The zero in front gives a carry somewhere to go: 9.96 to one decimal starts as "099", the last
  // digit that is not 9 goes up, the rest become 0, and "100" with one decimal is 10.
  std::string digits = "0" + number.whole + number.fraction.substr(0, decimals);
  if (number.fraction[decimals] >= '5') {
    const std::size_t last = digits.find_last_not_of('9');
    ++digits[last];
    std::fill(digits.begin() + last + 1, digits.end(), '0');
  }
  return MakeDecimal(number.negative, digits, Length(digits) - decimals);
}

std::string ShortestText(const Decimal& number) {
  if (number.IsZero()) return "0";
  return (number.negative ? "-" : "") + number.whole + (number.fraction.empty() ? "" : ".") +
         number.fraction;
}

std::string Grouped(std::string digits) {
  // Working from the right keeps the places still to come unmoved by earlier commas. Three digits
  // or fewer get none.
  for (int at = Length(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

std::string LayOut(std::string_view picture, const Decimal& value) {
  const bool zero_as_blanks = picture.starts_with('z');
  const std::string_view shown = picture.substr(zero_as_blanks ? 1 : 0);
  // The picture splits into a text in front, the places from the first "#" or ".", and a text
  // behind. Without any places the number follows the whole text.
  const std::size_t start = std::min(shown.find_first_of("#."), shown.size());
  const std::size_t end = std::min(shown.find_first_not_of("#,.", start), shown.size());
  const std::string_view places = shown.substr(start, end - start);
  const std::size_t point = std::min(places.find('.'), places.size());
  const int decimals = static_cast<int>(std::count(places.begin() + point, places.end(), '#'));

  const Decimal number = RoundHalfAway(value, decimals);
  // The test comes after rounding, so 0.004 under "z####.##" is blank as well.
  if (zero_as_blanks && number.IsZero()) return Spaces(Length(picture));

  std::string text = number.whole.empty() ? "0" : number.whole;
  if (Contains(places, ",")) text = Grouped(text);
  if (decimals > 0) text += "." + number.fraction + Repeat('0', decimals - Length(number.fraction));
  if (number.negative) text = "-" + text;
  // The "z" lends its width to the number: 12.5 under "z####.##" is "12.50" after three blanks. A
  // text wider than the room gets no blanks and makes the result longer than the picture.
  const int room = Length(places) + (zero_as_blanks ? 1 : 0);
  return std::string(shown.substr(0, start)) + Spaces(room - Length(text)) + text +
         std::string(shown.substr(end));
}

// Each of these takes what it names from the front of the text.
void SkipBlanks(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

bool TakeOneOf(std::string_view& text, std::string_view set) {
  if (text.empty() || !IsOneOf(text.front(), set)) return false;
  text.remove_prefix(1);
  return true;
}

// Takes a plus sign as well, but gives true only for a minus.
bool TakeSignIsMinus(std::string_view& text) {
  const bool minus = text.starts_with('-');
  TakeOneOf(text, "+-");
  return minus;
}

std::string TakeDigits(std::string_view& text) {
  std::string digits(text.substr(0, text.find_first_not_of("0123456789")));
  text.remove_prefix(digits.size());
  return digits;
}

}  // namespace

double RealOf(std::string_view text) {
  std::string_view rest = text;
  SkipBlanks(rest);
  const bool negative = TakeSignIsMinus(rest);
  // The leading zero makes a text without digits parse as 0 and ".5" as "0.5".
  std::string number = "0" + TakeDigits(rest);
  if (TakeOneOf(rest, ".")) number += "." + TakeDigits(rest);
  bool shrinks = false;
  if (TakeOneOf(rest, "EeDd")) {
    shrinks = TakeSignIsMinus(rest);
    // The zero keeps an exponent without digits valid: "12E" becomes "012e0". The letter D is
    // respelled as "e", which from_chars needs.
    number += (shrinks ? "e-0" : "e0") + TakeDigits(rest);
  }
  double value = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out of range, from_chars leaves `value` at 0. After a negative exponent, as in "1E-999", that
  // 0 is the result; otherwise it is an overflow.
  if (parsed.ec != std::errc() && !shrinks) Fail(kOverflow, text);
  // Leaves "-0" as plain 0, not as negative zero.
  return negative && value != 0 ? -value : value;
}

Amount AmountOf(std::string_view text) { return Amount::FromReal(RealOf(text)); }

int IntOf(std::string_view text) { return ToInt32(RealOf(text)); }

int WholeOf(std::string_view text) {
  SkipBlanks(text);
  const bool negative = TakeSignIsMinus(text);
  double value = 0;
  // Adding up in a double lets a long row of digits pass the range of int without wrapping;
  // ToInt32 gets the total.
  for (const char character : text.substr(0, text.find_first_not_of("0123456789 "))) {
    if (character != ' ') value = value * 10 + (character - '0');
  }
  return ToInt32(negative ? -value : value);
}

std::string IntText(std::int64_t value) { return std::to_string(value); }
std::string AmountText(Amount value) { return ShortestText(ToDecimal(value)); }
std::string RealText(double value) { return ShortestText(ToDecimal(value, kDoubleDigits)); }
// Seven digits hide what widening to double brings to light: 0.1f is about 0.1000000015 there and
// prints as ".1".
std::string RealText(float value) { return ShortestText(ToDecimal(value, kFloatDigits)); }

std::string WithSignBlank(std::string_view number) {
  return (number.starts_with('-') ? "" : " ") + std::string(number);
}

std::string FormatPicture(std::string_view picture, Amount value) {
  return LayOut(picture, ToDecimal(value));
}

std::string FormatPicture(std::string_view picture, double value) {
  return LayOut(picture, ToDecimal(value, kDoubleDigits));
}

}  // namespace tax95
