// The carryforward files, which take each activity's unallowed passive losses to next year's
// return: a heading, a count of items for each of the five activity forms, then one line an item.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amount.h"
#include "platform/arrays.h"
#include "platform/disk.h"
#include "platform/text_file.h"
#include "shared/return_lines.h"

namespace tax95 {

// The extension is one of these letters and the two digits of the year the losses arose in.
constexpr char kRegularCarryforward = 'P';
constexpr char kAmtCarryforward = 'A';

// The extensions of the worksheets that the passive loss passes write beside them.
inline constexpr char kAmtWorksheetFile[] = ".SP4";
inline constexpr char kPtpWorksheetFile[] = ".SP5";

// The client base may end in its "." or not.
std::string CarryforwardPath(std::string_view client_base, char letter, std::string_view year);

// An item has a loss for the activity's own schedule, Schedule D short-term and long-term, Form
// 4797 Parts I and II, and a K-1's passive interest, in this order.
constexpr int kCarryforwardAmounts = 6;

// An item as it is read: its ten values as the texts that stand in the file.
struct CarryforwardItem {
  std::string form;      // the FormTable entry, "1" to "5"
  std::string instance;  // the record number in that form's data file
  std::string name;
  std::string rental_active;  // "Y" for rental real estate with active participation
  std::array<std::string, kCarryforwardAmounts> amounts;  // "0" for none
};

struct CarryforwardFile {
  std::string heading = "Number of carryforward items for each schedule";
  Array<int> counts{form::kScheduleC, form::k4835};  // by FormTable entry
  std::vector<std::string> item_lines;

  int Total() const;  // of the counts
  void Add(int form, int instance, std::string_view name, bool rental_active,
           const std::array<Amount, kCarryforwardAmounts>& losses);
  std::string Text() const;
  void Write(Disk& disk, std::string_view path) const { disk.WriteFile(path, Text()); }
};

// The heading, the counts and as many item lines as they add up to. Too few lines are run-time
// error 62.
CarryforwardFile ReadCarryforwardFile(Disk& disk, std::string_view path);

// Reads the heading and the counts at once, and then one item at a time.
class CarryforwardReader {
 public:
  CarryforwardReader(Disk& disk, std::string_view path);
  explicit CarryforwardReader(TextReader text);

  int Count(int form) const { return head_.counts(form); }
  int Total() const { return head_.Total(); }

  bool AtEnd() const { return text_.AtEnd(); }
  CarryforwardItem Next();  // run-time error 62 past the end

 private:
  TextReader text_;
  CarryforwardFile head_;
};

}  // namespace tax95
