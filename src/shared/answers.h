// PRTMISC3, PRTMISC0: the tests for "empty" and "yes". They look at a field's first character only;
// IsBlank (platform/text.h) is the one that looks at the whole text.
#pragma once

#include <string_view>

#include "platform/arrays.h"
#include "platform/text.h"

namespace tax95 {

// Something was typed in the field.
constexpr bool Present(std::string_view field) { return First(field) != ' '; }

// Something other than a zero was typed.
constexpr bool NotBlank(std::string_view field) { return !IsOneOf(First(field), " 0"); }

constexpr bool IsY(std::string_view answer) { return First(answer) == 'Y'; }
constexpr bool IsN(std::string_view answer) { return First(answer) == 'N'; }

// "Y", or the "1" that some screens store for yes.
constexpr bool IsYes(std::string_view answer) { return IsOneOf(First(answer), "Y1"); }

// How many of the elements first, first + step, ... last are present.
int CountFilled(const FieldArray& fields, int first, int last, int step = 1);

// The same for continuation entries, which count only when their question is answered "Y".
int CountFilledIfY(std::string_view answer, const FieldArray& fields, int first, int last,
                   int step = 1);

}  // namespace tax95
