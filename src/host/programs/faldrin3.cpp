/*
 * Runs Loader3Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin3/loader3.h"

int main() { return tax95::RunProgram(tax95::Loader3Main); }
