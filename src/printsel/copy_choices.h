// The lines from which the preparer picks the copies of a repeatable form.
#pragma once

#include <string>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// One line for each copy, marked as the copy map says and labelled with the business, property,
// child or event that it prints.
std::vector<std::string> CopyChoices(Context& ctx, const PrintListEntry& entry);

// Whether the entry is a section of Form 4684 with fewer than two events to choose from.
bool IsLoneCasualty(const Block& block, const PrintListEntry& entry);

}  // namespace tax95
