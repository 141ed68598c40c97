/*
 * Runs PassiveLossMain through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "passive/passive_loss.h"

int main() { return tax95::RunProgram(tax95::PassiveLossMain); }
