// FULLNAMS, BIGNAME, CSZ, CSZLIMIT, STATEOK: name and address lines.
#pragma once

#include <string>
#include <string_view>

#include "shared/block.h"
#include "shared/return_lines.h"

namespace tax95 {

struct PersonName {
  std::string first, initial, last, suffix;
};

PersonName NameOf(const FormArrays& fields, const PersonCells& person);

// "John Q. & Mary A. Smith". The spouse appears on a joint return only.
std::string FullNams(const PersonName& taxpayer, const PersonName& spouse, int filing_status);

// Fills NameLine, and NameLines with the line that leaves a deceased spouse out.
void BigName(Block& block);

// "Springfield, IL  62704-1234".
std::string Csz(std::string_view city, std::string_view state, std::string_view zip);

// The same in at most `limit` characters (0 for no limit): first the ZIP extension goes, then the
// end of the city.
std::string CszLimit(std::string_view city, std::string_view state, std::string_view zip,
                     int limit);

// Whether the text begins with a state code or with two blanks.
bool StateOK(std::string_view code);

}  // namespace tax95
