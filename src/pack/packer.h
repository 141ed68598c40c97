// Packs the plain-text screens and help texts of install/ into the files that the programs read.
#pragma once

#include <string>
#include <vector>

#include "pack/source.h"

namespace tax95 {

std::string PackScreenLibrary(const std::vector<PackSource>& screens);
std::string PackHelpFile(const std::vector<PackSource>& sources);

}  // namespace tax95
