/*
 * Runs Loader6Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin6/loader6.h"

int main() { return tax95::RunProgram(tax95::Loader6Main); }
