// What the steps of one client's conversion share. They read last year's files and make this year's
// in memory; nothing reaches the disk until the whole federal return has been converted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/number_text.h"
#include "prior/conversion.h"
#include "shared/client_file.h"

namespace tax95 {

// Last year's return. What it does not hold is blank or zero.
struct LastYear {
  FormArrays fields;
  AmountArray amounts;

  bool Holds(FieldCell cell) const { return HoldsCell(fields, cell); }
  std::string operator[](FieldCell cell) const { return CellOrBlank(fields, cell); }
  std::string Trimmed(FieldCell cell) const { return TrimText((*this)[cell]); }
  Amount Value(FieldCell cell) const { return AmountOf((*this)[cell]); }
  Amount Amt(int number) const { return AmountOrZero(amounts, number); }
};

struct ClientJob {
  Context& ctx;
  const ClientPaths& paths;
  const std::vector<std::string>& form_extensions;  // of this year's data files, by entry from 1
  ArrayMaxima maxima;                               // this year's
  ClientFile prior;
  SideFiles files;

  char type() const { return First(ctx.block.SystemPrefix); }
  bool IsIndividual() const { return type() == return_type::kIndividual; }
  std::string PriorYear() const { return PriorYearText(ctx.block.TaxYear); }
  bool IsInLastYear(std::string_view mmddyy) const { return Mid(mmddyy, 5, 2) == PriorYear(); }

  std::string PriorPath(std::string_view extension) const;
  bool HasPrior(std::string_view extension) const;
  // The whole records of one of last year's files; none without the file.
  std::vector<std::string> PriorRecords(std::string_view extension, int record_length) const;

  // Last year's return in arrays of this year's sizes, with room for the fields of form records.
  LastYear LastYearForRecords() const { return {Resized(prior.fields, maxima), prior.amounts}; }

  // Whether the installation has the marker file that asks for records to be copied unchanged.
  bool CopiesUnchanged(char marker_type) const;
};

std::vector<std::string> SplitRecords(std::string_view bytes, int record_length);

// Ticks the first form-selection row whose title begins with this code.
void MarkFormUsed(Block& block, std::string_view code);

}  // namespace tax95
