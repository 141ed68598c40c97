/*
 * Runs PrintMenuMain through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "printsel/print_run.h"

int main() { return tax95::RunProgram(tax95::PrintMenuMain); }
