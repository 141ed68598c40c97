/*
 * Runs Loader8Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin8/loader8.h"

int main() { return tax95::RunProgram(tax95::Loader8Main); }
