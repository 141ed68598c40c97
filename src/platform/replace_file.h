// Replacing a file of the host whole, for the disk and for the launcher's own files.
#pragma once

#include <string>
#include <string_view>

namespace tax95 {

// Writes `bytes` beside the host file `path` and renames them over it, so that a failure leaves
// the old file whole. Gives the host's error, or 0.
int ReplaceHostFile(const std::string& path, std::string_view bytes);

}  // namespace tax95
