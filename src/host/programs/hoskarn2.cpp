/*
 * Runs FilterEditMain through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "manager/filter_editor.h"

int main() { return tax95::RunProgram(tax95::FilterEditMain); }
