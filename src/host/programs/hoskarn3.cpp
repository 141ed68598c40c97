/*
 * Runs ReportEditMain through RunProgram, whose result is the exit status.
 */
#include "host/run_program.h"
#include "manager/report_editor.h"

int main() { return tax95::RunProgram(tax95::ReportEditMain); }
