// DEPR.TBL: the ACRS percentages of real property.
#pragma once

#include "platform/arrays.h"
#include "platform/disk.h"

namespace tax95 {

// In the order of the file. 18-year property placed in service from 16 March to 22 June 1984 has a
// table of its own, without the mid-month convention.
enum class AcrsClass { k15Year, kEarly18Year, k18Year, k19Year };

class AcrsTable {
 public:
  AcrsTable() = default;  // as without the file
  explicit AcrsTable(Disk& disk);

  // `months` were counted in the first recovery year: 12 for January, 1 for December. A year past
  // the end of the class has 0. Without the file this is run-time error 53.
  float Percent(AcrsClass property, int recovery_year, int months) const;

 private:
  Array<Array<float>> by_months_;
};

}  // namespace tax95
