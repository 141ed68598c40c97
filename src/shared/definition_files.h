// PRIOR03: the installation's definition files, one set for each return type (SystemPrefix).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

class TextReader;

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

// An item that says how many things follow; a negative one counts as 0.
int ReadCount(TextReader& reader);

// Last year as file names and headings give it: "94" for "95".
std::string PriorYearText(std::string_view tax_year);

// The upper bounds of A to H.
using ArrayMaxima = std::array<int, kArrayLetters.size()>;

// This year's maxima. Sets ArrayMaxCount.
ArrayMaxima ReadArrayMaxima(Block& block, Disk& disk);

// One item for each array. Those beyond the eighth are dropped.
ArrayMaxima ReadMaxima(TextReader& reader, int array_count);

// Blank arrays with the bounds 0 to these.
void DimensionArrays(FormArrays& arrays, const ArrayMaxima& maxima);

void MakeArrayPad(Block& block);

// The pieces of a data-file list, federal or state: the heading with the number of forms, then one
// entry for each. `set` is "00" or the state's code, as in the names of the layout files.
// ReadFormEntry gives the extension of the form's data file.
int ReadFormCount(TextReader& reader);
std::string ReadFormEntry(TextReader& reader, const Block& block, std::string_view set,
                          FormTableEntry& entry);
void ReadLayoutSize(Disk& disk, FormTableEntry& entry);

// Fills FormTable, FormCount, FormSelect and, for individuals, PriorGrid. Gives the extension of
// each input form's data file, that of entry 1 first. A return type that is not installed changes
// nothing and has no forms.
std::vector<std::string> LoadDefinitionFiles(Block& block, Disk& disk);

// Points every input form at its data file. `base` ends in a point.
void SetDataFilePaths(Block& block, std::string_view base,
                      const std::vector<std::string>& extensions);

}  // namespace tax95
