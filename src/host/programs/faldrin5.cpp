/*
 * Runs Loader5Main through RunProgram, whose result is the exit status.
 */
#include "depreciation/loader5.h"
#include "host/run_program.h"

int main() { return tax95::RunProgram(tax95::Loader5Main); }
