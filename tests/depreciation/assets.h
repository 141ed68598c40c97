// Short ways to give a test return its assets and its Form 4562 records.
#pragma once

#include <string>
#include <vector>

#include "depreciation/loader5.h"
#include "platform/number_text.h"
#include "shared/asset_file.h"
#include "shared/depreciation_data.h"
#include "support/fixture.h"
#include "support/sample.h"

namespace tax95 {

// One set of books as it is typed.
struct TypedBook {
  std::string cost, method, period, prior = "", section179 = "", convention = "", current = "";
};

inline AssetRecord WithBook(AssetRecord record, const asset::BookFields& fields,
                            const TypedBook& book) {
  record.Set(fields.cost, book.cost).Set(fields.method, book.method);
  record.Set(fields.period, book.period).Set(fields.prior, book.prior);
  record.Set(fields.section179, book.section179).Set(fields.convention, book.convention);
  return record.Set(fields.current, book.current);
}

// In full business use, and of Schedule A unless it is given another key.
inline AssetRecord MakeAsset(std::string_view type, std::string_view date, const TypedBook& book,
                             std::string_view description = "Asset") {
  AssetRecord record;
  record.Set(asset::kKey, ActivityKey{'A', 0}.Bytes()).Set(asset::kDescription, description);
  record.Set(asset::kPropertyType, type).Set(asset::kServiceDate, date);
  return WithBook(record.Set(asset::kBusinessUse, "100"), asset::kRegular, book);
}

// A return with the sample installation's dictionary, in which Schedule A has depreciation.
class DeprReturn : public TestReturn {
 public:
  DeprReturn() {
    block.DeprFileName = block.ClientBasePath + ".DP1";
    block.DeprDataFile = block.ClientBasePath + ".DP3";
    block.AuxTableA.Dimension(0, 40);
    block.Amounts(3401) = 1;
    disk.WriteFile("IDINP95.DAT", SampleFile("TAX95/IDINP95.DAT"));
    dictionary_ = LoadDeprDictionary(ctx);
  }

  void AddAsset(const AssetRecord& record) {
    disk.Open(block.DeprFileName, FileMode::kAppend).Write(record.bytes());
  }

  // The entries are given by print row.
  void AddActivity(ActivityKey key, const std::map<int, std::string>& rows = {}) {
    std::string record = key.Bytes();
    for (int number = 1; number <= dictionary_.fields.upper(); ++number) {
      const auto [row, width] = dictionary_.fields(number);
      record += FitTo(rows.contains(row) ? rows.at(row) : "", width);
    }
    disk.Open(block.DeprDataFile, FileMode::kAppend).Write(FitTo(record, block.DeprRecLen));
  }

  // Records of an input form whose eleventh field is the name; `cells` follow it.
  void AddNamedForm(int form, const std::string& cells,
                    std::vector<std::vector<std::string>> records) {
    for (std::vector<std::string>& texts : records) texts.insert(texts.begin(), 10, "");
    AddForm(form, "X1 X1 X1 X1 X1 X1 X1 X1 X1 X1 X8 " + cells, records);
  }

 private:
  DeprDictionary dictionary_;
};

}  // namespace tax95
