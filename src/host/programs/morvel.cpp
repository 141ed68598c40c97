/*
 * Runs DiagsMain through RunProgram, whose result is the exit status.
 */
#include "diagnostics/diagnostics.h"
#include "host/run_program.h"

int main() { return tax95::RunProgram(tax95::DiagsMain); }
