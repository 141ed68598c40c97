/*
 * Walks the print list as a loop that is broken off at each page, because a loader is a separate
 * program. A visit lists the page that the last loader filled, moves on to the next page, prepares
 * the block for it and returns its loader's name. The entry, copy and page counters and the
 * loading flag carry the place in the loop from one visit to the next, so the same object must
 * serve the whole run. When the list is used up, the client's statement and worksheet files are
 * appended and control goes to IYEB.
 */
#include "host/launcher/proof_printer.h"

#include <algorithm>
#include <utility>

#include "host/host_files.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "printsel/copy_counts.h"
#include "printsel/form_handover.h"
#include "printsel/print_list.h"
#include "shared/carryforward_file.h"
#include "shared/form_records.h"
#include "shared/statement_output.h"

namespace tax95 {
namespace {

constexpr char kFormsTable[] = "proof.dat";
constexpr int kPrintFields = 999;
constexpr int kStatements = 63;

// The client's files that follow the forms: those of the statement channels, which this run
// writes, then the worksheets that the passive-loss passes left, where their row was printed.
struct Attachment {
  // Channel 0 marks a file that Start does not begin afresh. An empty print code means that the
  // file is listed whenever it has contents.
  std::string_view title, extension;
  int channel = 0;
  std::string_view print_code = "";
};
constexpr Attachment kAttachments[] = {
    {"Supporting statements", ".sp1", kStatementChannel},
    {"Depreciation schedules", ".sp2", kDepreciationChannel},
    {"State statements", ".sp9", kStateStatementChannel},
    {"Form 8582 worksheets", ".sp3", 0, "8582 WKS"},
    {"Form 8582 worksheets for the alternative minimum tax", kAmtWorksheetFile, 0, "AMT PAS"},
    {"Publicly traded partnership worksheets", kPtpWorksheetFile, 0, "PTP WKS"},
};

// A page break stays a form feed on a line of its own, also where a line begins with one.
std::string ProofLine(std::string_view text) {
  std::string breaks;
  // "\f\fTotal" gives a line of two form feeds and then "Total". A line with nothing after its
  // form feeds gives no blank line as well.
  for (; text.starts_with('\f'); text.remove_prefix(1)) breaks += '\f';
  if (!breaks.empty()) breaks += '\n';
  if (!breaks.empty() && IsBlank(text)) return breaks;
  return breaks + ToDisplayUtf8(TrimRight(text)) + '\n';
}

bool IsPrinted(Block& block, std::string_view code) {
  for (int entry = 1; entry <= Control(block).EntryCount; ++entry) {
    // Stored codes may carry trailing blanks, so they are trimmed before the comparison.
    if (TrimRight(block.PrintList(entry).Code) == code) return true;
  }
  return false;
}

void StartChannel(Context& ctx, const Attachment& file) {
  OutputChannelRecord& channel = ctx.block.OutputChannel(file.channel);
  // Must come before the record is replaced, which wipes the file number and name needed for
  // closing.
  if (ctx.disk.IsKept(channel.FileNumber, channel.FileName)) ctx.disk.Close(channel.FileNumber);
  channel = {.LineWidth = kTitleWidth, .PageNo = 1};
  channel.FileName = ctx.block.ClientBasePath + std::string(file.extension);
  ctx.block.ChannelLines(file.channel) = 0;
  // Emptied so that statements of an earlier printing are not listed again. A channel that nothing
  // is written to stays empty, and ListFile then leaves it out.
  ctx.disk.WriteFile(channel.FileName, "");
}

// Loaders that walk the same form come back to its current record.
void LoadRecord(Context& ctx, int form, int record) {
  // A copy without a record leaves FormIdx at 0 and loads nothing.
  ctx.block.FormIdx = record > 0 ? form : 0;
  if (record <= 0) return;
  FormRecords(ctx, form, {.keep_empty_file = true}).Load(record);
  ctx.block.FormTable(form).CurrentRecord = record;
}

}  // namespace

ProofPrinter::ProofPrinter(std::string proof_file) : proof_file_(std::move(proof_file)) {
  // Done once, when the object is made, so the proofs of several printings in one run follow each
  // other in the file. A file that cannot be written is reported before the first program starts.
  WriteHostFile(proof_file_, "");
}

std::string ProofPrinter::Resume(Context& ctx) {
  // The flag means that the last visit returned a loader, whose fields are now in the block. They
  // are listed before Advance moves the counters, which the page heading shows.
  if (loading_) {
    ListPage(ctx.block);
  } else {
    Start(ctx);
  }
  while (Advance(ctx.block)) {
    PreparePage(ctx);
    loading_ = !form_.loader.empty();
    // A form without a loader needs no hand-over and is listed at once, within the same visit.
    if (loading_) return form_.loader;
    ListPage(ctx.block);
  }
  // Still set if the last page had a loader. Left so, the next printing would list that page again
  // instead of starting.
  loading_ = false;
  for (const Attachment& file : kAttachments) {
    if (file.print_code.empty() || IsPrinted(ctx.block, file.print_code)) {
      ListFile(ctx, file.title, file.extension);
    }
  }
  ctx.block.StateWordB = kSet;
  return "IYEB";
}

void ProofPrinter::Start(Context& ctx) {
  TextReader table(ctx.disk, kFormsTable);
  for (table.SkipLines(1); !table.AtEnd();) {
    const std::string code = table.Item();
    // The initializers in braces run from left to right, so the loader is read before the page
    // count, as they stand in the row. A later row with the same code replaces the earlier one.
    if (!code.empty()) forms_[code] = {.loader = table.Item(), .pages = table.IntItem()};
  }
  entry_ = 1;
  // With no pages to go through, the first Advance falls through to copy 1 of entry 1.
  copy_ = page_ = form_.pages = 0;

  Block& block = ctx.block;
  block.StateCode.clear();
  block.StmtRefText = "See Stmt";
  block.StatementFlags.Dimension(0, kStatements);
  block.OutputChannel.GrowTo(kStateStatementChannel);
  block.ChannelLines.GrowTo(kStateStatementChannel);
  for (const Attachment& file : kAttachments) {
    if (file.channel != 0) StartChannel(ctx, file);
  }
}

// Moves to the next page, marked copy or entry; false at the end of the print list.
bool ProofPrinter::Advance(Block& block) {
  // Pages vary fastest, then copies, then entries: two copies of a two-page form come as copy 1
  // pages 1 and 2, then copy 2 pages 1 and 2. The page count is that of the form PreparePage last
  // set, so the two must be called in turn.
  if (++page_ <= form_.pages) return true;
  page_ = 1;
  for (; entry_ <= Control(block).EntryCount; ++entry_, copy_ = 0) {
    const PrintListEntry& entry = block.PrintList(entry_);
    // An entry with a count of 0 still has one copy. copy_ keeps its value between calls and
    // returns to 0 only when the entry changes.
    while (++copy_ <= std::max(entry.Copies, 1)) {
      // Without a slot every copy is taken. With one, unmarked copies are passed over: of three
      // copies with 1 and 3 marked, copy 2 is never prepared.
      if (entry.CopySlot == 0 || IsCopyMarked(block.PrintMenuText(entry.CopySlot), copy_)) {
        return true;
      }
    }
  }
  return false;
}

void ProofPrinter::PreparePage(Context& ctx) {
  Block& block = ctx.block;
  const FormMasterRow& row = block.FormMaster(FindMaster(block, block.PrintList(entry_).Code));
  const int record = RecordOfCopy(block, row, copy_);
  PrintControlRecord& control = Control(block);
  control.CurEntry = entry_;
  control.CurPage = page_;
  // The two sections of Form 4684 share one data file, and their loader counts its records.
  control.CurCopyOffset = row.InputFormIdx == form::k4684 && record > 0 ? record : copy_;
  SetPageHandover(block);
  SetFormHandover(block);
  LoadRecord(ctx, row.InputFormIdx, record);

  block.FieldText.Dimension(0, kPrintFields);
  block.FieldAttr.Dimension(0, kPrintFields);
  block.FieldWidth.Dimension(0, kPrintFields);
  // ListPage takes any other value after the loader has run as a page to leave out, whatever
  // fields were filled.
  block.LoaderWord = 0;
  block.CurChannel = kStatementChannel;
  const auto known = forms_.find(block.FormCode);
  // A code that the table lacks counts as one page without a loader, so it still gets a heading in
  // the proof.
  form_ = known == forms_.end() ? Form() : known->second;
}

void ProofPrinter::ListPage(const Block& block) const {
  const bool skipped = block.LoaderWord != 0;
  std::string fields;
  for (int field = 1; field <= block.FieldText.upper() && !skipped; ++field) {
    const std::string& filled = block.FieldText(field);
    if (!IsBlank(filled))
      fields += ProofLine(FormatPicture("#####", Amount(field)) + ": " + filled);
  }
  // A page whose lines are all amounts gets them from the form printer alone.
  const std::string_view note =
      skipped ? ": nothing to print" : (fields.empty() ? ": no field filled" : "");
  AppendHostFile(proof_file_,
                 ProofLine("== " + block.PrintTextA + " (" + block.FormCode + "), copy " +
                           IntText(copy_) + ", page " + IntText(page_) + std::string(note)) +
                     fields + '\n');
}

void ProofPrinter::ListFile(Context& ctx, std::string_view title,
                            std::string_view extension) const {
  const std::string path = ctx.block.ClientBasePath + std::string(extension);
  // A file with nothing in it gets no heading either.
  if (ctx.disk.FileSize(path) <= 0) return;
  std::string text = ProofLine("== " + std::string(title));
  for (TextReader file(ctx.disk, path); !file.AtEnd();) text += ProofLine(file.Line());
  AppendHostFile(proof_file_, text + '\n');
}

}  // namespace tax95
