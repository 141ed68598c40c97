// VULMERAF: the client's depreciation data file (".DP3"), one record of Form 4562 entries for each
// activity, and the installation's field dictionary that lays the record out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/activity.h"
#include "shared/context.h"

namespace tax95 {

// The record length that the prior-year transfer writes. Readers go by DeprRecLen.
constexpr int kDeprDataRecordLength = 1228;

// The records of DeprDataFile in order; none without the file. Each begins with its ActivityKey.
std::vector<std::string> ReadDeprRecords(Context& ctx);

// The activities that have depreciation, in file order: one for each copy of Form 4562.
std::vector<ActivityKey> DepreciatingActivities(Context& ctx);

struct DeprFieldGroup {
  FixedText<8> name;
  int first = 0, last = 0;
};

// An entry's other numbers and its texts serve the depreciation input program alone.
struct DeprField {
  int print_row = 0;  // in DeprPrintRows
  int width = 0;
};

struct DeprDictionary {
  int record_length = 0;
  Array<DeprFieldGroup> groups;  // from 1, with an empty one at each end
  TextsOf<11> titles;            // from 1
  Array<DeprField> fields;       // from 0, the activity key

  // The texts of fields 0 to `last`. They lie back to back, beginning with the field before the
  // first group. Fields that do not fit the record length are run-time error 50.
  Array<std::string> Split(std::string_view record, int last) const;
};

// Reads IDINP95.DAT (by return type and year), and sets DeprRecLen and DefCountA from it.
DeprDictionary LoadDeprDictionary(Context& ctx);

}  // namespace tax95
