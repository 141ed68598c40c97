/*
 * Lays out one numbered statement and records whether it is needed at all. WriteStatementIf stores
 * the answer and, on a yes, calls WriteStatement, which opens the channel, hands a Statement to
 * the caller's writer and closes the channel. The Statement keeps the running total and passes its
 * lines and page breaks to functions that work on the shared context. Output is sequential, so a
 * writer reserves room first, then writes title, entries and total, as WriteListIfOverflowing
 * does.
 */
#include "loaders/statements/statement.h"

#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/statement_output.h"

namespace tax95 {

std::string FormAndPage(int return_form, int page) {
  std::string form = "Form 1040NR";
  if (return_form == kReturn1040) form = "Form 1040";
  if (return_form == kReturn1040A) form = "Form 1040A";
  if (return_form == kReturn1040EZ) form = "Form 1040EZ";
  return form + " - Page " + IntText(page);
}

// Lines are laid out for the federal channel, also in a state job.
Statement::Statement(Context& ctx)
    : ctx_(ctx), width_(ctx.block.OutputChannel(kStatementChannel).LineWidth) {}

void Statement::KeepTogether(int lines) { NeedLines(WithGap(lines)); }

int Statement::WithGap(int lines) const {
  // A page that holds just its header needs no gap; with anything below the header, a block of 10
  // lines counts as 11.
  return lines_on_page() > kStatementHeaderLines ? lines + 1 : lines;
}

// The qualifier is needed: inside the class the plain name would find this member and not the free
// function.
void Statement::NeedLines(int lines) { tax95::NeedLines(ctx_, lines); }

void Statement::KeepTogetherIfItFits(int lines) {
  const bool page_is_fresh = lines_on_page() == kStatementHeaderLines;
  // A list longer than a page starts where it is, since no page could hold it whole.
  if (!page_is_fresh && WithGap(lines) <= kStatementPageLines) KeepTogether(lines);
}

int Statement::lines_on_page() const { return LinesOnPage(ctx_.block); }

void Statement::NextPage() { ContinueOnNextPage(ctx_); }

void Statement::Title(const std::vector<std::string>& lines) { SupTextBlock(ctx_, lines); }

void Statement::ListTitle(std::string_view form, std::string_view line) {
  Title({std::string(form), std::string(line), "",
         "Description                                                         Amount"});
}

void Statement::Line(std::string_view text) { SupLine(ctx_, text); }

void Statement::AddEntry(std::string_view description, Amount amount) {
  Line(AmtLine(description, amount, width_));
  AddToTotal(amount);
}

void Statement::AddEntries(std::span<const Entry> entries) {
  for (const Entry& entry : entries) AddEntry(entry.description, entry.amount);
}

void Statement::Total() { SupTotal(ctx_, total_); }

void WriteStatement(Context& ctx, const std::function<void(Statement&)>& write, PageHeader header) {
  ctx.block.CurChannel = kStatementChannel;
  Statement statement(ctx);
  OpenSupChan(ctx);
  if (header == PageHeader::kOnEmptyPage && LinesOnPage(ctx.block) <= 0) SupHeader(ctx);
  write(statement);
  // A state's statements stand each on a page of its own.
  if (IsStateForm(ctx.block)) NewSupPage(ctx);
  CloseSupChan(ctx);
}

bool WriteStatementIf(bool needed, Context& ctx, int number,
                      const std::function<void(Statement&)>& write, PageHeader header) {
  // Set on both outcomes, so a no replaces an earlier yes.
  ctx.block.StatementFlags(number) = AsFlag(needed);
  if (needed) WriteStatement(ctx, write, header);
  return needed;
}

bool NeverNeeded(Context& ctx, int number) { return WriteStatementIf(false, ctx, number, {}); }

bool WriteListIfOverflowing(Context& ctx, int number, const EntryList& list) {
  // With room for 6, six entries stay on the form and a seventh moves the whole list here.
  return WriteStatementIf(list.count > list.room, ctx, number, [&](Statement& statement) {
    statement.KeepTogether(list.count + list.allowance);
    statement.ListTitle(list.form, list.line);
    statement.AddEntries(list.entries);
    statement.Total();
  });
}

}  // namespace tax95
