/*
 * Runs Loader7Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin7/loader7.h"

int main() { return tax95::RunProgram(tax95::Loader7Main); }
