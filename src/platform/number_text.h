// Numbers from text and text from numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace tax95 {

// The value of a text: leading blanks are skipped, and the number (sign, digits, point, exponent)
// ends at the first character that cannot belong to it. No number gives 0.
double RealOf(std::string_view text);
Amount AmountOf(std::string_view text);
int IntOf(std::string_view text);  // rounded, halves to even

// The whole-number value of a text: a sign and digits, with any blanks among them skipped, so
// "12.75" gives 12 and "1 234" gives 1234.
int WholeOf(std::string_view text);

// The shortest text, with no blank in front and no zero before the point: "1234", "-20.5", ".75".
std::string IntText(std::int64_t value);
std::string AmountText(Amount value);
std::string RealText(double value);  // up to 15 significant digits
std::string RealText(float value);   // up to 7

// A number text with the blank that stands in for a plus sign: " 12", "-12".
std::string WithSignBlank(std::string_view number);

// Lays a number out by a picture such as "#,###,###.", "z####.##" or "###.##%". The text is
// right-aligned in the picture's length and never cut; halves round away from zero. A closing "."
// takes a place and prints nothing, a leading "z" prints zero as blanks, and any other character
// prints as itself.
std::string FormatPicture(std::string_view picture, Amount value);
std::string FormatPicture(std::string_view picture, double value);

}  // namespace tax95
