#pragma once

#include <memory>
#include <stdexcept>

#include "platform/console.h"

namespace tax95 {

// The terminal cannot show the screen: it is too small, or of an unknown type.
class TerminalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The console on the user's terminal. It takes the terminal over only when the program first waits,
// looks for a key or refreshes, which may throw TerminalError, and gives it back when it is
// destroyed or a signal ends the process. Destroy it before printing or handing over.
// Without a terminal, drawing goes nowhere and awaiting a key throws NoKeyError.
std::unique_ptr<Console> OpenTerminalConsole();

}  // namespace tax95
