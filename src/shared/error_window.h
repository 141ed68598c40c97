// The error window, and the trap that brings a program's run-time errors to it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/errors.h"
#include "shared/context.h"

namespace tax95 {

// The key that closed the window: Enter, Esc, "R" or "r", or a small "c".
enum class ErrorAction { kEnter = 0, kEsc = 1, kR = 2, kC = 3 };

// The title, the message, the line row and the program row.
using ErrorRows = std::array<std::string, 4>;

// The width of each row inside the window's frame.
constexpr int kErrorRowWidth = 48;

// Shows a run-time error. A text that is not empty replaces its row. Attribute 0 stands for black
// on grey, and the caller's attribute becomes that, so that what it draws later is not invisible.
ErrorAction ErrDisp(Console& console, const RunTimeError& error, const ErrorRows& texts,
                    std::string_view program, int& attr);

// The same window as a notice of four rows.
ErrorAction ErrDisp(Console& console, const ErrorRows& texts, int& attr);

struct TrapRules {
  // The program's own rows for the window, if it has any.
  std::function<ErrorRows(const RunTimeError&)> texts;
  // Whether Enter retries this error. Without it, Enter retries every error.
  std::function<bool(const RunTimeError&)> retries;
};

struct TrappedError {
  RunTimeError error;
  ErrorAction action;
};

// Runs `work` and shows each run-time error in the window, after the warning tone. Retrying repeats
// the disk or printer operation that failed; any other error would only recur, so it is shown
// again. Every other answer abandons the work and is returned. Nothing is when the work completes.
std::optional<TrappedError> RunTrapped(Context& ctx, const std::function<void()>& work,
                                       const TrapRules& rules = {});

}  // namespace tax95
