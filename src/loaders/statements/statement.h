// The frame of the numbered supporting statements: a list with more entries than its form has room
// for goes to the statement file, and the page refers to it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// A description with its amount, as a page's write-in line or a statement's line shows it.
struct Entry {
  std::string description;
  Amount amount;
  std::string typed = {};  // the amount as its field holds it; empty for a computed one
};

// The lines that a statement usually needs beside its entries: title block, rule and total.
constexpr int kUsualAllowance = 7;
constexpr int kTitleOnlyAllowance = 4;

inline bool IsNonresident(const Block& ret) { return ret.ReturnFormType == kReturn1040NR; }

// "Form 1040A - Page 2", by the values of ReturnFormType; any unknown one is Form 1040NR.
std::string FormAndPage(int return_form, int page);

// One statement while it is being written.
class Statement {
 public:
  explicit Statement(Context& ctx);

  Context& ctx() const { return ctx_; }
  int width() const { return width_; }
  Amount total() const { return total_; }

  // Starts a new page unless `lines` more fit, and the blank line that sets off a title block.
  void KeepTogether(int lines);
  // The same for the statements that do not count that blank line.
  void NeedLines(int lines);
  // KeepTogether for a list that may run over several pages: it moves only when that helps.
  void KeepTogetherIfItFits(int lines);
  // `lines`, and the blank line that would set off a title block here.
  int WithGap(int lines) const;
  int lines_on_page() const;
  void NextPage();

  void Title(const std::vector<std::string>& lines);
  // The usual title block, which ends in the headings "Description" and "Amount".
  void ListTitle(std::string_view form, std::string_view line);
  void Line(std::string_view text = {});

  // A line that ends in the amount, which is added to the total.
  void AddEntry(std::string_view description, Amount amount);
  void AddEntries(std::span<const Entry> entries);
  void AddToTotal(Amount amount) { total_ += amount; }
  void Total();

 private:
  Context& ctx_;
  int width_;
  Amount total_;
};

enum class PageHeader { kOnEmptyPage, kNone };

// Opens the statement channel, lets `write` write, and closes the channel again.
void WriteStatement(Context& ctx, const std::function<void(Statement&)>& write,
                    PageHeader header = PageHeader::kOnEmptyPage);

// A need test: records in StatementFlags whether statement `number` is needed, writes it if so, and
// answers the same.
bool WriteStatementIf(bool needed, Context& ctx, int number,
                      const std::function<void(Statement&)>& write,
                      PageHeader header = PageHeader::kOnEmptyPage);

// The need test of a number that stands for no statement.
bool NeverNeeded(Context& ctx, int number);

// The usual statement: the form's name, its line, the entries and their total.
struct EntryList {
  std::string form, line;
  std::vector<Entry> entries;
  int count;  // what the need test counted, which is not always the number of entries
  int room;
  int allowance = kUsualAllowance;
};
bool WriteListIfOverflowing(Context& ctx, int number, const EntryList& list);

}  // namespace tax95
