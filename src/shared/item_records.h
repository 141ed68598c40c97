// The records of the item-list file. Each list is a chain of records; amounts are number text.
#pragma once

#include "platform/text.h"
#include "shared/fixed_record.h"

namespace tax95 {

constexpr int kItemRecordLength = 150;
constexpr int kLastItemList = 150;

// The lists of an individual return.
constexpr int kGainList = 55;
constexpr int kInterestList = 56;
constexpr int kDividendList = 57;
constexpr int kNonresidentIncomeList = 58;

class ItemRecord : public FixedRecord<ItemRecord, kItemRecordLength> {
 public:
  using FixedRecord::FixedRecord;
};

namespace item_link {
constexpr RecordField kNext{0, 10};
constexpr RecordField kPrevious{10, 10};
}  // namespace item_link

namespace gain_item {
constexpr RecordField kDescription{21, 14};
constexpr RecordField kOwner{35, 1};
constexpr RecordField kAcquired{36, 6};  // a date beginning with "V" stands for various dates
constexpr RecordField kSold{42, 6};
constexpr RecordField kSalesPrice{48, 7};
constexpr RecordField kCost{55, 7};
constexpr RecordField kTerm{62, 1};  // "S", "L", "N", or blank to let the dates decide
}  // namespace gain_item

namespace interest_item {
constexpr RecordField kPayer{21, 40};
constexpr RecordField kPayerCode{61, 1};
constexpr RecordField kKind{62, 1};  // "S" seller-financed mortgage, "N" nominee
constexpr RecordField kAmount{63, 7};
constexpr RecordField kHasSecondAmount{70, 1};
constexpr RecordField kBuyerAddress{71, 34};
constexpr RecordField kBuyerNumber{105, 9};
constexpr RecordField kSecondAmount{114, 6};
}  // namespace interest_item

namespace dividend_item {
constexpr RecordField kPayer{21, 37};
constexpr RecordField kPayerCode{58, 1};
constexpr RecordField kAmount{59, 7};
constexpr RecordField kSecondAmount{66, 7};
constexpr RecordField kHasFourthAmount{74, 1};
constexpr RecordField kThirdAmount{75, 7};
constexpr RecordField kFourthAmount{110, 7};
}  // namespace dividend_item

namespace nonresident_item {
constexpr RecordField kDescription{21, 17};
constexpr RecordField kTaxWithheld{38, 6};
constexpr RecordField kAt10Percent{44, 7};
constexpr RecordField kAt15Percent{51, 7};
constexpr RecordField kAt30Percent{58, 7};
constexpr RecordField kFurtherAmount1{65, 7};
constexpr RecordField kFurtherAmount2{72, 7};
}  // namespace nonresident_item

// An entry behind an itemised line of an input screen (lists 144 to 150).
namespace line_item {
constexpr RecordField kCopy{21, 4};
constexpr RecordField kLine{29, 5};
constexpr RecordField kScreen{34, 8};
constexpr RecordField kHeading1{42, 25};
constexpr RecordField kHeading2{67, 25};
constexpr RecordField kFlag{92, 1};  // "N": no statement from this item on
constexpr RecordField kDescription{93, 30};
constexpr RecordField kAmount{123, 10};
}  // namespace line_item

}  // namespace tax95
