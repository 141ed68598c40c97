// DEPRSUBS: the client's asset file (".DP1"), one record for each depreciable or amortized item.
// Apart from the activity key every field is left-justified text; dates are "MMDDYY".
#pragma once

#include <string>
#include <string_view>

#include "platform/amount.h"
#include "platform/disk.h"
#include "shared/activity.h"
#include "shared/fixed_record.h"

namespace tax95 {

constexpr int kAssetRecordLength = 187;

namespace asset {

constexpr RecordField kKey = ActivityKey::kField;
constexpr RecordField kDescription{3, 12};
constexpr RecordField kPropertyType{15, 1};
constexpr RecordField kServiceDate{16, 6};
constexpr RecordField kCredit{32, 6};  // the investment credit of this year
constexpr RecordField kSalvage{38, 7};
constexpr RecordField kPriorCredit{52, 6};
constexpr RecordField kDisposition{63, 1};     // "S" or "T": not carried into the next year
constexpr RecordField kCreditElection{65, 1};  // "H" full credit, "E" reduced credit
constexpr RecordField kDisposalDate{66, 6};
constexpr RecordField kBusinessUse{102, 3};  // percent
constexpr RecordField kTotalMiles{105, 7};
constexpr RecordField kBusinessMiles{112, 7};
constexpr RecordField kCommutingMiles{119, 7};
constexpr RecordField kOffDutyUse{126, 1};
constexpr RecordField kOwnerUse{127, 1};
constexpr RecordField kOtherVehicle{128, 1};

// Where one set of books keeps its figures.
struct BookFields {
  RecordField cost, method, period, section179, prior, convention, current;
};
constexpr BookFields kRegular{.cost = {22, 7},
                              .method = {29, 1},
                              .period = {30, 2},
                              .section179 = {58, 5},
                              .prior = {45, 7},
                              .convention = {64, 1},
                              .current = {72, 6}};
constexpr BookFields kState{.cost = {129, 7},
                            .method = {136, 1},
                            .period = {137, 2},
                            .section179 = {139, 5},
                            .prior = {144, 7},
                            .convention = {151, 1},
                            .current = {152, 6}};
constexpr BookFields kMinimumTax{.cost = {158, 7},
                                 .method = {165, 1},
                                 .period = {166, 2},
                                 .section179 = {168, 5},
                                 .prior = {173, 7},
                                 .convention = {180, 1},
                                 .current = {181, 6}};

// Property types; "N" and "U" are other personal property.
constexpr char kAutomobile = 'A';
constexpr char kOtherListed = 'O';
constexpr char kRealProperty = 'R';
constexpr char kAmortized = 'M';

// Convention flags; a blank is the method's ordinary convention.
constexpr char kMidQuarter = 'M';
constexpr char kEnteredAmount = 'F';  // the preparer's own figure stands
constexpr char kNoDepreciation = 'R';
constexpr char kNoSwitch = 'C';  // declining balance to the end

}  // namespace asset

// In the order of their codes, "1" to "9", "A" and "B".
enum class DeprMethod {
  kNone,
  kMacrs200,
  kMacrs150,
  kMacrsStraightLine,
  kMacrsAlternative,
  kAcrs,
  kAcrsStraightLine,
  kDeclining200,
  kDeclining150,
  kDeclining125,
  kStraightLine,
  kSumOfYearsDigits,
};

// One set of books as numbers.
struct AssetBook {
  Amount cost, section179, prior, current;
  DeprMethod method = DeprMethod::kNone;
  float period = 0;  // in years
  char convention = ' ';
};

class AssetRecord : public FixedRecord<AssetRecord, kAssetRecordLength> {
 public:
  using FixedRecord::FixedRecord;

  ActivityKey Key() const { return ActivityKey::Of(bytes()); }
  char PropertyType() const { return First((*this)[asset::kPropertyType]); }  // as stored
  bool IsEmptySlot() const;

  AssetBook Book(const asset::BookFields& fields) const;
  int BusinessUse() const;
  Amount InvestmentCredit() const;  // of this year and the earlier ones
};

// A missing file has no records, and only a write creates it.
class AssetFile {
 public:
  AssetFile(Disk& disk, std::string_view path)
      : file_(disk.Open(path, FileMode::kRandom, kAssetRecordLength)) {}

  int count() const { return file_.RecordCount(); }

  // A number outside the file gives a record of zero bytes, which belongs to no activity.
  AssetRecord Read(int number);
  // A number past the end extends the file; one below 1 writes nothing.
  void Write(int number, const AssetRecord& record);

 private:
  File file_;
};

// Takes the eight bytes of an amount in binary form. Bytes that read as more than ten billion
// dollars are a 64-bit real, and come back as the bytes of that amount.
std::string NormalizeAmountText(std::string_view bytes);

}  // namespace tax95
