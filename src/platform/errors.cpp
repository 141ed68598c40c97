#include "platform/errors.h"

namespace tax95 {
namespace {

struct ErrorName {
  int number;
  std::string_view text;
};

constexpr int kLastErrorNumber = 77;
constexpr ErrorName kErrorNames[] = {
    {1, "Next Without For"},
    {2, "Syntax Error"},
    {3, "Return without Gosub"},
    {4, "Out of Data"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out Of Memory"},
    {8, "Undefined Line Number"},
    {9, "Subscript out of range"},
    {10, "Duplicate Definition"},
    {11, "Division by Zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {15, "String Too Long"},
    {16, "String formula too complex"},
    {17, "Can't Continue"},
    {18, "Undefined User Function"},
    {19, "No RESUME"},
    {20, "RESUME without error"},
    {22, "Missing operand"},
    {23, "Line Buffer Overflow"},
    {24, "Device timeout"},
    {25, "Device fault"},
    {26, "FOR Without NEXT"},
    {27, "Out of Paper"},
    {29, "WHILE Without WEND"},
    {30, "WEND Without WHILE"},
    {39, "CASE ELSE expected"},
    {40, "Variable required"},
    {50, "FIELD overflow"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {56, "FIELD statement active"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk Full"},
    {62, "Input past end of File"},
    {63, "Bad Record Number"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {69, "Communication buffer overflow"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {72, "Disk media error"},
    {73, "Advanced feature unavailable"},
    {74, "Rename across disks"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {77, "Deadlock"},
};

std::string Describe(int number, std::string_view about) {
  std::string text = "error " + std::to_string(number) + ", " + std::string(ErrorText(number));
  if (!about.empty()) text += ": " + std::string(about);
  return text;
}

}  // namespace

std::string_view ErrorText(int number) {
  if (number <= 0) return "";
  if (number > kLastErrorNumber) return "****";
  for (const ErrorName& name : kErrorNames) {
    if (name.number == number) return name.text;
  }
  return "Unprintable Error";
}

bool IsPrinterError(int number) {
  return number == kDeviceTimeout || number == kDeviceFault || number == kOutOfPaper ||
         number == kDeviceIoError;
}

RunTimeError::RunTimeError(int number, std::string_view about)
    : std::runtime_error(Describe(number, about)), number_(number), about_(about) {}

void Fail(int number, std::string_view about) { throw RunTimeError(number, about); }

}  // namespace tax95
