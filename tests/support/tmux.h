// A real terminal for the one test that drives each full-screen program in one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tax95 {

// The command, then "status N", then "restored" if it left the terminal's modes as it found them.
std::string CheckingModes(const std::string& command);

// A shell in a private tmux server. The test is skipped where tmux is missing.
class TmuxTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a shell command in a new terminal. When it ends, "exit=" and its status appear.
  void Start(const std::string& command, int columns = 80, int rows = 25);
  // Keys by their tmux names: "Enter", "Escape", "M-q", "S-F2", "BTab", "C-c", or plain text.
  void Press(const std::vector<std::string>& keys);
  // Waits until the text is on the screen; a failure prints the screen.
  testing::AssertionResult Shows(std::string_view text);
  std::string Screen();

 private:
  std::string Tmux(const std::vector<std::string>& arguments);

  std::string folder_;
};

}  // namespace tax95
