// The diagnostics report: the findings of one check, with their messages under section titles.
#pragma once

#include <string>
#include <vector>

#include "platform/text_file.h"
#include "shared/context.h"
#include "shared/help_reader.h"

namespace tax95 {

// The instance of a repeatable form, or the item of a list, that a finding is about.
struct FindingPlace {
  int kind = 0;
  int number = 0;
  bool is_first_finding = true;
};

class DiagReport {
 public:
  explicit DiagReport(Context& ctx) : ctx_(ctx), messages_(ctx.disk) {}

  // `place` is null for a finding about the return as a whole.
  void WriteDiagnostic(int id, const FindingPlace* place);

  // Nothing reaches the disk before this, because any report that exists counts as complete. A
  // return without findings has no report.
  void Save();

 private:
  void WriteHeading();
  void WriteTitle(const std::string& title);
  std::vector<std::string> DiagMsg(int id);

  Context& ctx_;
  HelpReader messages_;
  TextWriter text_;
  std::string message_title_;  // of the last message that was found
  std::string written_title_;
};

// The lines of the report on disk; none when there is no report.
std::vector<std::string> ReadDiagReport(Context& ctx);

}  // namespace tax95
