// Files of the host itself, which no DOS path reaches: the run's own and those named by options.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tax95 {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

// A bad argument or block file. what() is one line that names it and says what is wrong.
class BadInput : public std::runtime_error {
 public:
  BadInput(std::string_view subject, std::string_view fault)
      : std::runtime_error(std::string(subject).append(": ").append(fault)) {}
};

// Each throws BadInput with the host's reason.
std::string ReadHostFile(const std::string& path);
void WriteHostFile(const std::string& path, std::string_view bytes);
void AppendHostFile(const std::string& path, std::string_view bytes);

// Writes "who: message" to the standard error.
void Complain(std::string_view who, std::string_view message);

}  // namespace tax95
