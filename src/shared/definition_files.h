// PRIOR03: the installation's definition files, one set for each return type (SystemPrefix).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// The values of SystemPrefix, and the last letter of a client's file name.
namespace return_type {
constexpr char kIndividual = 'I';
constexpr char kCorporation = 'C';
constexpr char kSCorporation = 'S';
constexpr char kPartnership = 'P';
constexpr char kFiduciary = 'F';
constexpr char kExempt = 'N';
constexpr char kBenefitPlan = 'B';
}  // namespace return_type

// Last year as file names and headings give it: "94" for "95".
std::string PriorYearText(std::string_view tax_year);

// The upper bounds of A to H.
using ArrayMaxima = std::array<int, kArrayLetters.size()>;

// This year's maxima. Sets ArrayMaxCount.
ArrayMaxima ReadArrayMaxima(Block& block, Disk& disk);

// Blank arrays with the bounds 0 to these.
void DimensionArrays(FormArrays& arrays, const ArrayMaxima& maxima);

void MakeArrayPad(Block& block);

// Fills FormTable, FormCount, FormSelect and, for individuals, PriorGrid. Gives the extension of
// each input form's data file, that of entry 1 first. A return type that is not installed changes
// nothing and has no forms.
std::vector<std::string> LoadDefinitionFiles(Block& block, Disk& disk);

// Points every input form at its data file. `base` ends in a point.
void SetDataFilePaths(Block& block, std::string_view base,
                      const std::vector<std::string>& extensions);

}  // namespace tax95
