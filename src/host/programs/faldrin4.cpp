/*
 * Runs Loader4Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin4/loader4.h"

int main() { return tax95::RunProgram(tax95::Loader4Main); }
