/*
 * Shows a run-time error in a framed window and turns the key pressed into a decision. RunTrapped
 * sets up a Trap, whose hook on the disk asks the preparer at the moment an operation fails and
 * returns true to have it repeated. An error that the work throws reaches the same window through
 * the inner catch. Giving up is a TrappedError thrown through the work, which the outer handler of
 * RunTrapped turns into its result.
 */
#include "shared/error_window.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "platform/amount.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kWindowRows = 12;
constexpr int kWindowColumns = kErrorRowWidth + 2;  // the rows and the frame's sides
constexpr int kTextRows[] = {2, 4, 5, 6};

constexpr std::pair<Key, ErrorAction> kActions[] = {
    {Key::kEnter, ErrorAction::kEnter}, {Key::kEsc, ErrorAction::kEsc},
    {CharKey('R'), ErrorAction::kR},    {CharKey('r'), ErrorAction::kR},
    {CharKey('c'), ErrorAction::kC},
};

// An extended key counts as the character with its scan code, so Ins acts as "R".
ErrorAction ReadAction(Console& console) {
  while (true) {
    const int code = std::abs(KeyCode(console.ReadKey()));
    for (const auto& [key, action] : kActions) {
      if (code == KeyCode(key)) return action;
    }
  }
}

// While it lives, disk and printer failures are put to the preparer where they happen.
class Trap {
 public:
  Trap(Context& ctx, const TrapRules& rules) : ctx_(ctx), rules_(rules) {
    ctx_.disk.set_retry_hook([this](const RunTimeError& error) {
      RetryOrAbandon(error);
      return true;
    });
  }
  // The hook holds the address of this object, so the object must stay in place until the
  // destructor clears the hook.
  Trap(const Trap&) = delete;
  Trap& operator=(const Trap&) = delete;
  ~Trap() { ctx_.disk.set_retry_hook({}); }

  // Returns only when the preparer asks for a retry; otherwise throws the TrappedError.
  void RetryOrAbandon(const RunTimeError& error) const {
    SoundIt(ctx_.console);
    const ErrorAction action =
        ErrDisp(ctx_.console, error, rules_.texts ? rules_.texts(error) : ErrorRows{},
                ctx_.block.ProgramName, ctx_.block.ReverseAttr);
    const bool retries = !rules_.retries || rules_.retries(error);
    // When the rules refuse a retry, Enter abandons the work too, and the caller sees kEnter in
    // the result.
    if (action != ErrorAction::kEnter || !retries) throw TrappedError{error, action};
  }

 private:
  Context& ctx_;
  const TrapRules& rules_;
};

}  // namespace

ErrorAction ErrDisp(Console& console, const ErrorRows& texts, int& attr) {
  if (attr == 0) attr = kBlackOnGrey;
  TextWindow window(console, kWindowRows, kWindowColumns, FrameStyle::kDouble, attr);
  console.HideCursor();
  window.Print("Press \"ENTER\" to retry, or", 9, 11);
  window.Print("\"Esc\" to exit.", 10, 17);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string row = TrimText(texts[i]);
    // Centres the row: a text of 26 characters leaves 48 - 26 = 22 columns and starts at 11.
    window.Print(row, kTextRows[i], ToInt16((kErrorRowWidth - Length(row)) / 2.0));
  }
  window.MoveCursor(10, 15);
  return ReadAction(console);
}

ErrorAction ErrDisp(Console& console, const RunTimeError& error, const ErrorRows& texts,
                    std::string_view program, int& attr) {
  ErrorRows rows = {
      IsPrinterError(error.number()) ? "A PRINTER ERROR has been detected"
                                     : "An ERROR has been detected",
      std::string(ErrorText(error.number())),
      "",  // Errors carry no line number.
      IsBlank(program) ? "" : "Program: " + TrimText(program),
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!texts[i].empty()) rows[i] = texts[i];
  }
  // A program name can have any length, and a row of more than 48 characters would get a negative
  // column when centred.
  rows.back() = Left(TrimText(rows.back()), kErrorRowWidth);
  return ErrDisp(console, rows, attr);
}

// The handler around the whole body catches a TrappedError from the hook inside the work as well
// as from the loop below. The trap is destroyed before that handler runs, so the hook is already
// cleared.
std::optional<TrappedError> RunTrapped(Context& ctx, const std::function<void()>& work,
                                       const TrapRules& rules) try {
  const Trap trap(ctx, rules);
  try {
    work();
    return std::nullopt;
  } catch (const RunTimeError& error) {
    while (true) trap.RetryOrAbandon(error);
  }
} catch (const TrappedError& trapped) {
  return trapped;
}

}  // namespace tax95
