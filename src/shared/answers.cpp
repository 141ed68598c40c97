/*
 * Counts the fields in a stepped range whose first character is not a space, or returns 0 when the
 * question's answer does not start with "Y".
 */
#include "shared/answers.h"

#include "shared/steps.h"

namespace tax95 {

int CountFilled(const FieldArray& fields, int first, int last, int step) {
  int count = 0;
  for (const int element : Steps(first, last, step)) count += Present(fields(element)) ? 1 : 0;
  return count;
}

int CountFilledIfY(std::string_view answer, const FieldArray& fields, int first, int last,
                   int step) {
  return IsY(answer) ? CountFilled(fields, first, last, step) : 0;
}

}  // namespace tax95
