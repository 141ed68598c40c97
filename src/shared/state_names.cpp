/*
 * Turns two-letter state codes into names by searching a fixed table from top to bottom.
 * PostalStateName knows just the codes of the table and answers others with empty text. StateName
 * first maps the further New Jersey and Ohio codes, then puts a message in place of an empty
 * result. The names are views of string literals, so they stay valid for the whole run.
 */
#include "shared/state_names.h"

#include <utility>

namespace tax95 {
namespace {

constexpr std::pair<std::string_view, std::string_view> kStates[] = {
    {"AK", "Alaska"},         {"AL", "Alabama"},
    {"AR", "Arkansas"},       {"AZ", "Arizona"},
    {"CA", "California"},     {"CO", "Colorado"},
    {"CT", "Connecticut"},    {"DC", "District of Columbia"},
    {"DE", "Delaware"},       {"FL", "Florida"},
    {"GA", "Georgia"},        {"GU", "Guam"},
    {"HI", "Hawaii"},         {"IA", "Iowa"},
    {"ID", "Idaho"},          {"IL", "Illinois"},
    {"IN", "Indiana"},        {"KS", "Kansas"},
    {"KY", "Kentucky"},       {"LA", "Louisiana"},
    {"MA", "Massachusetts"},  {"MD", "Maryland"},
    {"ME", "Maine"},          {"MI", "Michigan"},
    {"MN", "Minnesota"},      {"MO", "Missouri"},
    {"MS", "Mississippi"},    {"MT", "Montana"},
    {"NC", "North Carolina"}, {"ND", "North Dakota"},
    {"NE", "Nebraska"},       {"NH", "New Hampshire"},
    {"NJ", "New Jersey"},     {"NM", "New Mexico"},
    {"NV", "Nevada"},         {"NY", "New York"},
    {"OH", "Ohio"},           {"OK", "Oklahoma"},
    {"OR", "Oregon"},         {"PA", "Pennsylvania"},
    {"PR", "Puerto Rico"},    {"RI", "Rhode Island"},
    {"SC", "South Carolina"}, {"SD", "South Dakota"},
    {"TN", "Tennessee"},      {"TX", "Texas"},
    {"UT", "Utah"},           {"VA", "Virginia"},
    {"VI", "Virgin Islands"}, {"VT", "Vermont"},
    {"WA", "Washington"},     {"WI", "Wisconsin"},
    {"WV", "West Virginia"},  {"WY", "Wyoming"},
};

}  // namespace

std::string_view PostalStateName(std::string_view code) {
  for (const auto& [postal_code, name] : kStates) {
    if (postal_code == code) return name;
  }
  return {};
}

std::string_view StateName(std::string_view code) {
  // These codes must be replaced before the search, since the table lacks them: "N2" becomes "NJ"
  // and gives "New Jersey", while PostalStateName("N2") gives empty text.
  if (code == "NX" || code == "N2" || code == "N3") code = "NJ";
  if (code == "O2") code = "OH";
  const std::string_view name = PostalStateName(code);
  // The result can be printed as it is but is no test of a code, as it is not empty for an unknown
  // one.
  return name.empty() ? "State not found" : name;
}

}  // namespace tax95
