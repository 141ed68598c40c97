/*
 * Runs TransferMain through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "prior/transfer.h"

int main() { return tax95::RunProgram(tax95::TransferMain); }
