/*
 * Decides whether a gain item is short or long term, by its code first and its dates second, and
 * recognizes Schedule D items and empty ones.
 */
#include "calc/gain_term.h"

#include "platform/number_text.h"
#include "shared/dates.h"

namespace tax95 {
namespace {

constexpr int kLongestShortTermDays = 365;

bool IsVarious(std::string_view date) { return First(date) == 'V'; }

}  // namespace

Term TermByDates(std::string_view acquired, std::string_view sold) {
  // Exactly 365 days is still short; 366 is long.
  return DaysBetween(acquired, sold) > kLongestShortTermDays ? Term::kLong : Term::kShort;
}

Term GainItemTerm(const ItemRecord& item) {
  const char code = First(item[gain_item::kTerm]);
  if (code == 'L') return Term::kLong;
  const std::string acquired = item[gain_item::kAcquired];
  const std::string sold = item[gain_item::kSold];
  // Various dates have to be caught here, because no days can be counted from them.
  if (code == 'S' || IsVarious(acquired) || IsVarious(sold)) return Term::kShort;
  return TermByDates(acquired, sold);
}

bool IsScheduleDItem(const ItemRecord& item) {
  return IsOneOf(TrimRight(item[gain_item::kTerm]), {"L", "S", ""});
}

bool IsEmptyGainItem(const ItemRecord& item) {
  return IsBlank(item[gain_item::kDescription]) && RealOf(item[gain_item::kSalesPrice]) == 0 &&
         RealOf(item[gain_item::kCost]) == 0;
}

}  // namespace tax95
