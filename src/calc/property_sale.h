// The property rows of Form 4797: reading a row, the part it belongs to, and its recapture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/gain_term.h"
#include "calc/posting.h"
#include "shared/block.h"

namespace tax95 {

class FormRecords;

// Rows count from 1, like the detail records that go with them.
constexpr int kSaleRows = 60;

// A row as it was typed: every text has its field's full width.
struct SaleRow {
  char flag;
  std::string section;  // the whole field; Code() is the part that counts
  std::string description, acquired, sold, price, depreciation, cost;

  std::string Code() const { return Left(section, 2); }
  bool IsEmpty() const;  // price, depreciation and cost are all blank
  bool IsInstallmentSale() const { return flag == 'I'; }
  bool IsCasualty() const { return flag == 'C'; }
  bool IsSection1244Stock() const { return Code() == "44"; }
  // Whether the code is one that Part III has lines for.
  bool HasRecaptureCode() const;

  // By the dates alone; long when either is blank.
  Term HoldingPeriod() const;
  Amount AdjustedBasis() const;  // cost less depreciation
  Amount Gain() const;           // negative for a loss
};

SaleRow ReadSaleRow(const FormArrays& fields, int row);

// The sales of section 1244 stock at a gain, which go on Schedule D by TermByDates. There are none
// until Form 4797 has counted some.
std::vector<SaleRow> Section1244Gains(const Block& block);

// The fields of a record of form::k4797Detail.
namespace sale_detail {
constexpr int kTermLetter = 1037;              // in A
constexpr int kSection1250Percent = 219;       // in B
constexpr int kSection1252Percent = 221;       // in B
constexpr int kDepreciation = 2109;            // in C, like the rest
constexpr int kDepreciationAfter1975 = 2570;   // beyond straight line
constexpr int kDepreciationBefore1976 = 2571;  // the same
constexpr int kSoilAndWaterExpenses = 2572;    // section 1252
constexpr int kDrillingCosts = 2573;           // section 1254
constexpr int kExcludedPayments = 2574;        // section 1255
}  // namespace sale_detail

enum class SalePart { kPartI, kPartII, kPartIII };

// Installment sales and gains on section 1244 stock get a part too, though they stay off page 1.
struct Sale {
  SaleRow row;
  SalePart part;
  // The row's own figures, unless the detail record of section 1245 property overrides its
  // depreciation.
  Amount depreciation, gain;
  bool tried_for_recapture = false;  // it is in Part III, or would be with a long-term gain
};

// `detail_term` is the term letter of the row's detail record, which is in `fields`; it is absent
// when no record was read.
Sale ClassifySale(const SaleRow& row, const FormArrays& fields, std::optional<char> detail_term);

// Reads a row, loads its record from `details` (form::k4797Detail) when its code calls for one, and
// classifies it. An empty row gives nothing.
std::optional<Sale> LoadSale(const FormArrays& fields, FormRecords& details, int row);

struct Recapture {
  Amount income;
  NumberedLines lines;  // those of the property's own section, among Amounts 1053 to 1068
};

// The ordinary income from a Part III sale whose detail record is in `fields`.
Recapture FigureRecapture(const Sale& sale, const FormArrays& fields);

// Section 1250, with `rate` the applicable percentage as a fraction.
Recapture FigureSection1250(Amount gain, Amount rate, const FormArrays& fields);

}  // namespace tax95
