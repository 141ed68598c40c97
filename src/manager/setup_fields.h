// What the setup screens know about single elements of the setup record.
#pragma once

#include <string>

#include "shared/context.h"

namespace tax95 {

// Prints the field's element as it is stored, or underscores when it is blank.
void ShowSetupField(Context& ctx, const UtilField& field);

// Explains the field's codes on the status line, or else clears that line.
void ShowSetupLegend(Context& ctx, const UtilField& field);

// Whether Alt-V offers insert codes for this field.
bool TakesInsertCodes(const Block& block, const UtilField& field);

struct SetupEntry {
  std::string value;
  bool changed;
};

// Puts the element's default in place of a blank. False when the entry is refused.
bool CheckSetupEntry(Block& block, int element, SetupEntry& entry);

// The entry of ProgramTable that a "Y" in this element opens; 0 for none.
int FollowUpScreenOf(int element);

}  // namespace tax95
