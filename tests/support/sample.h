#pragma once

#include <string>

namespace tax95 {

// The contents of a file of the sample installation, by its DOS path under install/.
std::string SampleFile(const std::string& path);

}  // namespace tax95
