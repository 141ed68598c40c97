// The two-year comparison file: one block of key figures, a value to a line, for each earlier year.
// The transfer adds a block each year, and the worksheet loader prints from the last.
#pragma once

#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/block.h"

namespace tax95 {

inline constexpr std::string_view kComparisonExtension = "PRO";

// An individual's block, by its line numbers after the heading.
constexpr int kComparisonStatusLine = 1;
constexpr int kComparisonLastLine = 79;

// The block that describes a return of this type for `year` ("94").
std::string ComparisonBlock(char type, std::string_view year, const FormArrays& fields,
                            const AmountArray& amounts);

// Lines 1 to 79 of an individual's block for the year before `tax_year`, as they stand. A short
// block has only its first lines, and without the file or the heading there are none: ask
// Has(line).
Array<std::string> ReadPriorComparison(Disk& disk, std::string_view client_base_path,
                                       std::string_view tax_year);

}  // namespace tax95
