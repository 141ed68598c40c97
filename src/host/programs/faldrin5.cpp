#include "host/run_program.h"
#include "depreciation/loader5.h"

int main() { return tax95::RunProgram(tax95::Loader5Main); }
