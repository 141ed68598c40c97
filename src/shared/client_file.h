// The client data file, which holds a return's input and amounts, and its two side files: ".SPS"
// (PersonAmounts) and ".CLC" (the return form chosen). State data files have the same format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/definition_files.h"
#include "shared/field_cells.h"

namespace tax95 {

constexpr int kSummaryLines = 20;
constexpr int kPriorSummaryLines = 12;

struct ClientFile {
  struct SelectionRow {
    std::string flag, second_flag;
  };

  Array<std::string> summary;  // from 1; what lists and screens show of the client
  std::vector<SelectionRow> selection;
  std::vector<std::string> aux_flags;
  FormArrays fields;    // read with the bounds 0 to the file's own counts
  AmountArray amounts;  // likewise
};

// The line that announces the amounts may be missing. A file that ends early is run-time error 62.
ClientFile ReadClientFile(Disk& disk, std::string_view path, int summary_lines = kSummaryLines,
                          int array_count = kArrayLetters.size());

// Holds each array up to its last used element, and every amount from 1.
std::string ClientFileText(const ClientFile& file);

// The same elements in arrays of other sizes; those without a place are dropped.
FormArrays Resized(const FormArrays& fields, const ArrayMaxima& maxima);

// The last element that is not all blank; at least 1.
int LastUsedElement(const FieldArray& fields);

// The highest number whose amount is not zero; 0 when there is none.
int LastUsedAmount(const AmountArray& amounts);

// The field that a summary line repeats for this return type, if any.
std::optional<FieldCell> SummaryCell(char type, int line);

// The ID, the fields of the lines up to `last_filled`, and blank lines.
Array<std::string> SummaryOf(const FormArrays& fields, char type, std::string_view client_id,
                             int last_filled = kSummaryLines);

// Saves the client of the block under ClientBasePath, with the side files unless NoAmountsFlag is
// set, and deletes the diagnostics report, which is then stale.
void SaveClientFile(Context& ctx);
void WriteClcFile(Context& ctx);
void DeleteDiagReport(Context& ctx);

// Takes PersonAmounts and ReturnFormType from those side files of ClientBasePath that exist.
void ReadSideFiles(Block& block, Disk& disk);

}  // namespace tax95
