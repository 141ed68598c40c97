/*
 * Reads a sample file through a Disk rooted at TAX95_SAMPLE_DIR.
 */
#include "support/sample.h"

#include "platform/disk.h"

namespace tax95 {

std::string SampleFile(const std::string& path) {
  return Disk(TAX95_SAMPLE_DIR).ReadFile("C:\\" + path);
}

}  // namespace tax95
