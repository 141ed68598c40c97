// The numbered run-time errors that end a program or reach its error window.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tax95 {

constexpr int kIllegalFunctionCall = 5;
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;
constexpr int kStringTooLong = 15;
constexpr int kDeviceTimeout = 24;
constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;
constexpr int kFieldOverflow = 50;
constexpr int kBadFileNumber = 52;
constexpr int kFileNotFound = 53;
constexpr int kBadFileMode = 54;
constexpr int kDeviceIoError = 57;
constexpr int kBadRecordLength = 59;
constexpr int kDiskFull = 61;
constexpr int kInputPastEnd = 62;
constexpr int kBadRecordNumber = 63;
constexpr int kBadFileName = 64;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kPermissionDenied = 70;
constexpr int kRenameAcrossDisks = 74;
constexpr int kPathAccessError = 75;
constexpr int kPathNotFound = 76;

// The text of an error number; "****" beyond the table.
std::string_view ErrorText(int number);

bool IsPrinterError(int number);

// what() reads "error 53, File not found: I00C5.dat".
class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(int number, std::string_view about = {});

  int number() const { return number_; }
  const std::string& about() const { return about_; }

 private:
  int number_;
  std::string about_;
};

[[noreturn]] void Fail(int number, std::string_view about = {});

}  // namespace tax95
