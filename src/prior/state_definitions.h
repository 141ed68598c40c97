// NOBUR2: the four definition files of a state's input side, for the return type SystemPrefix and
// the state StateCode. The state input program shares these routines.
#pragma once

#include "shared/context.h"

namespace tax95 {

struct StateDefRow {
  FixedText<20> StateDefName;
  int StateDefNumA = 0, StateDefNumB = 0;
  int StateDefNameLen = 0;  // without the blanks around it
};

struct StateFormSelection {
  Array<FormSelectRow> forms;
  Array<StateDefRow> definitions;
};

// Sets StateDefCount.
StateFormSelection LoadStateFormSelect(Context& ctx);

// Builds StateFormTable and FormCount, and brings every form's data file up to date with its
// source. A state without a data-file list has no forms.
void LoadStateFormTable(Context& ctx);

// Fills StateFormRow, if the state has texts for the status line.
void LoadStateLine24(Context& ctx);

// Fills FormAuxRows and the three state lists. The state arrays are made anew unless they hold a
// return that is being worked on.
void LoadStateInputDefs(Context& ctx);

}  // namespace tax95
