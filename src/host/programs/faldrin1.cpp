/*
 * Runs Loader1Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin1/loader1.h"

int main() { return tax95::RunProgram(tax95::Loader1Main); }
