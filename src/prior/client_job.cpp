/*
 * Finds last year's files of one client, cuts them into records of fixed length and ticks
 * form-selection rows.
 */
#include "prior/client_job.h"

#include "shared/form_selection.h"

namespace tax95 {
namespace {

constexpr int kTitleCodeWidth = 12;

}  // namespace

std::string ClientJob::PriorPath(std::string_view extension) const {
  return paths.prior_base + std::string(extension);
}

bool ClientJob::HasPrior(std::string_view extension) const {
  return ctx.disk.FileExists(PriorPath(extension));
}

std::vector<std::string> ClientJob::PriorRecords(std::string_view extension,
                                                 int record_length) const {
  if (!HasPrior(extension)) return {};
  return SplitRecords(ctx.disk.ReadFile(PriorPath(extension)), record_length);
}

bool ClientJob::CopiesUnchanged(char marker_type) const {
  // A TaxYear of "95" and a marker type of 'X' give "Xtestrd5.dat".
  return ctx.disk.FileExists(marker_type + ("testrd" + Mid(ctx.block.TaxYear, 2, 1)) + ".dat");
}

std::vector<std::string> SplitRecords(std::string_view bytes, int record_length) {
  // A length of 0 would take nothing off the bytes, and the loop below would never end.
  if (record_length < 1) Fail(kBadRecordLength);
  std::vector<std::string> records;
  // A shorter remainder is dropped: 25 bytes at a length of 10 give two records.
  for (; std::ssize(bytes) >= record_length; bytes.remove_prefix(record_length)) {
    records.emplace_back(bytes.substr(0, record_length));
  }
  return records;
}

void MarkFormUsed(Block& block, std::string_view code) {
  for (int number = 1; number <= block.FormSelect.upper(); ++number) {
    FormSelectRow& row = block.FormSelect(number);
    // The code must equal the whole trimmed start of the title, so the beginning of a longer code
    // does not match.
    if (TrimText(Left(row.SelectTitle, kTitleCodeWidth)) == code) {
      row.SelectFlag = std::string{kCheckMark};
      return;
    }
  }
}

}  // namespace tax95
