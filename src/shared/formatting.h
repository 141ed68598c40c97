// PADSTR, INDASH, STRIPZER, ASCIIZ: columns, and separators in numbers and dates.
#pragma once

#include <string>
#include <string_view>

#include "platform/amount.h"

namespace tax95 {

// The trimmed text right-aligned; a longer one keeps its last characters.
std::string PadLeft(std::string_view text, int width, char fill = ' ');

// The right-trimmed text left-aligned; a longer one keeps its first characters. A width of 0 or
// less leaves a text as it is.
std::string PadRight(std::string_view text, int width, char fill = ' ');

// Puts separators into a text of digits, by kind: 'D' date, 'E' employer identification number,
// 'P' phone, 'S' social security number, 'Z' ZIP code. Any other text comes back right-trimmed.
std::string InDash(std::string_view text, char kind);

std::string StripZer(std::string_view text);
std::string Asciiz(std::string_view text);

// The trimmed description with the amount, in whole dollars, ending in column `width`. An amount
// of zero is left out.
std::string AmtLine(std::string_view description, std::string_view amount_text, int width);
std::string AmtLine(std::string_view description, Amount amount, int width);

}  // namespace tax95
