// A small installation of both years for every return type, with one client to transfer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "prior/conversion.h"
#include "support/fixture.h"

namespace tax95 {

class TwoYears : public TestReturn {
 public:
  static constexpr char kSource[] = "C:\\TAX94\\DATA\\";
  static constexpr char kDestination[] = "C:\\TAX95\\DATA\\";

  explicit TwoYears(char return_type = 'I');

  // Writes last year's client data file. Each array ends at the last cell named, and so do the
  // amounts. The summary repeats the fields.
  void LastYear(const Cells& cells, const AmountsByNumber& amounts = {}, bool marker = true);
  void PriorFile(const std::string& extension, std::string_view bytes);
  // A copy of the client data file, of which the state table carries D(2).
  void AddCaliforniaReturn();

  // The client-data map: each cell to the same cell, ticking the first row.
  void MapCells(std::string_view cells);

  // One input form in both years. Last year's layout is `prior_layout` ("A795 G10 X1"), and the
  // cells of `mapped` are moved to the same cells.
  struct Form {
    std::string extension;
    int entry;
    std::string layout_file, title, prior_layout, new_layout, mapped;
  };
  void AddPriorForm(const Form& form, const std::vector<std::vector<std::string>>& records);

  ClientTransfer Transfer(TransferChoice choice = TransferChoice::kAll);
  void TransferAll(std::vector<ClientTransfer>& clients);

  // This year's client: cells right-trimmed, the ticked form codes, and a form's records as the
  // right-trimmed fields of its layout joined by "|".
  Cells NewCells(const Cells& wanted);
  std::string Ticked();
  std::vector<std::string> NewRecords(const std::string& extension, int entry);
  std::string NewPath(const std::string& extension) const;
  std::map<std::string, std::string> FilesOf(const std::string& pattern);

  std::string type;
  std::string number = "000123";

 private:
  std::string form_map_ = "Sections follow\r\n";
};

}  // namespace tax95
