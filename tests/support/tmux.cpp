/*
 * Drives a program in a real terminal by running one tmux command for each step and reading its
 * output. SetUp makes a folder whose socket gives the test a server of its own, and Start, Press
 * and Screen all reach that server through Tmux. TearDown stops the server before it removes the
 * folder.
 */
#include "support/tmux.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/text.h"

namespace tax95 {
namespace {

using namespace std::chrono_literals;

// A quote inside the word closes the quoting, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string Quoted(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string OutputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    // An int, so that the byte 0xFF is not taken for EOF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    pclose(pipe);
  }
  return output;
}

}  // namespace

std::string CheckingModes(const std::string& command) {
  // The status is echoed first, before another command replaces `$?`.
  return "before=$(stty -g); " + command +
         "; echo \"status $?\"; [ $(stty -g) = $before ] && echo restored";
}

void TmuxTest::SetUp() {
  if (OutputOf("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  folder_ = testing::TempDir() + "tax95-tmux-XXXXXX";
  ASSERT_NE(mkdtemp(folder_.data()), nullptr);
}

void TmuxTest::TearDown() {
  // Still empty after a skip, when there is nothing to stop or remove.
  if (folder_.empty()) return;
  Tmux({"kill-server"});
  std::filesystem::remove_all(folder_);
}

// The shell outlives Ctrl-C, and stays so that the terminal can be looked at afterwards.
void TmuxTest::Start(const std::string& command, int columns, int rows) {
  // The trap runs `:` because an ignored signal would stay ignored in the command too.
  Tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), "sh", "-c",
        "trap : INT; " + command + "; echo \"exit=$?\"; exec cat"});
}

// A busy program may find Esc and the next key waiting together, and read them as an Alt key. A
// NUL, which is no key, keeps them apart.
void TmuxTest::Press(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    std::vector<std::string> arguments{"send-keys", "--", key};
    // Compares addresses, so only the last key of the call goes without the NUL, even if "Escape"
    // occurs twice.
    if (key == "Escape" && &key != &keys.back()) arguments.push_back("C-@");
    Tmux(arguments);
  }
}

testing::AssertionResult TmuxTest::Shows(std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!Contains(Screen(), text)) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "no \"" << text << "\" on\n" << Screen();
    }
    std::this_thread::sleep_for(20ms);
  }
  return testing::AssertionSuccess();
}

std::string TmuxTest::Screen() { return Tmux({"capture-pane", "-p"}); }

std::string TmuxTest::Tmux(const std::vector<std::string>& arguments) {
  // The empty configuration keeps the user's own tmux settings out.
  std::string command = "tmux -u -f /dev/null -S " + Quoted(folder_ + "/socket");
  for (const std::string& argument : arguments) command += ' ' + Quoted(argument);
  return OutputOf(command + " 2>&1");
}

}  // namespace tax95
