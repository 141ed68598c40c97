// The two installed files that say what a check of the return consists of.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "shared/field_cells.h"

namespace tax95 {

// An input form or an item list whose rows are tested once for each instance.
struct RepeatableForm {
  int kind = 0;  // an entry of FormTable or, above kLastInputFormKind, an item list
  int block_rows = 0;
  int first_id = 0;  // of the diagnostic that opens the block
};
constexpr int kLastInputFormKind = 50;

// One row of the rule file.
struct DiagnosticDefinition {
  int id = 0;    // names the message; 0 or less switches the row off
  int rule = 0;  // names the test
  std::array<FieldCell, 4> fields{{{' ', 0}, {' ', 0}, {' ', 0}, {' ', 0}}};
  int count = 0;       // of the entries in a repeated group
  int n1 = 0, n2 = 0;  // amount numbers
};

std::vector<RepeatableForm> LoadRepeatableForms(Disk& disk);
std::vector<DiagnosticDefinition> LoadDiagDefinitions(Disk& disk, std::string_view tax_year);

}  // namespace tax95
