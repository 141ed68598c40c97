/*
 * Runs Loader2Main through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "loaders/faldrin2/loader2.h"

int main() { return tax95::RunProgram(tax95::Loader2Main); }
