/*
 * Turns a return's fields and amounts into a block of text, a value to a line, and finds last
 * year's block again in a client's file. ComparisonBlock picks the form by return type: an
 * individual's block is spelled out in BlockWriter::Individual, the others come from tables of
 * numbers that Entity walks. Values carry no labels, so only a line's position tells what it is,
 * and a line is written even for what the arrays do not hold. ReadPriorComparison searches for the
 * heading that Individual writes first, so both must use the same text.
 */
#include "shared/comparison_file.h"

#include <initializer_list>
#include <span>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/answers.h"
#include "shared/definition_files.h"
#include "shared/field_cells.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace cell;
using Numbers = std::initializer_list<int>;

// The leading space parts the heading from the year put straight in front of it, as in "94 FILING
// STATUS". ReadPriorComparison compares the whole text, so blocks already on disk are found only
// while this stays the same.
constexpr std::string_view kStatusHeading = " FILING STATUS";
constexpr std::string_view kSummaryHeading = " TAX SUMMARY";
constexpr std::string_view kNotHeld = "0";

// Elements of D, then amounts.
struct Group {
  // The lists set the order of the output lines as well as the choice of values. An
  // initializer_list does not own its numbers: that works for the constant tables below, but a
  // Group assigned a new braced list at run time would point at numbers that are gone.
  Numbers fields, amounts;
};

// The first group gives six lines after the heading: D(3), D(4) and amounts 1 to 4. A number put
// in or taken out moves each line after it, so blocks written before and after such a change no
// longer match line by line.
constexpr Group kCorporationGroups[] = {
    {{3, 4}, {1, 2, 3, 4}},
    {{5, 6, 7}, {5, 6}},
    {{8}, {7, 8}},
    {{10}, {916}},
    {{11, 12, 13}, {11}},
    {{16}, {12, 13}},
    {{21, 22, 23, 24}, {15, 16, 17, 400, 18, 20, 55}},
    {{76}, {62, 63, 64}},
    {{72, 73}, {57, 58, 59, 65}},
    {{28}, {22}},
    {{33}, {24}},
    {{35}, {25, 27, 26, 28, 29, 31, 143, 144, 145, 146}},
};

constexpr Group kSCorporationGroups[] = {
    {{3, 4}, {1, 2, 3, 4}},
    {{5}, {5}},
    {{6}, {6, 7}},
    {{11, 12, 13}, {9}},
    {{16}, {11}},
    {{18, 19, 20, 21, 22}, {12, 13, 669, 16, 20, 21, 22, 23}},
    {{33}, {24, 34, 35, 36}},
    {{78, 79, 80}, {37, 38}},
    {{83}, {39, 46}},
    {{86}, {40}},
    {{88}, {41}},
    {{91}, {42, 43}},
    {{94, 95, 96, 97, 98, 99, 100, 101}, {45, 108}},
    {{104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 120}, {44}},
};

constexpr Group kPartnershipGroups[] = {
    {{5, 6}, {1, 2, 3}},
    {{7}, {4, 5}},
    {{9}, {6}},
    {{10}, {7}},
    {{12, 13, 14, 15, 16, 17}, {10}},
    {{19, 20, 21, 22}, {11, 12, 351, 19, 20}},
    {{34, 35, 36}, {21, 22}},
    {{39}, {23, 24, 44}},
    {{43}, {25}},
    {{45}, {26}},
    {{48}, {27, 28}},
    {{51, 52, 53, 54, 55, 56, 57, 58}, {45, 29}},
    {{61, 62}, {391}},
    {{64, 65, 66, 67, 68, 71, 72, 77, 78, 79, 80, 81, 82, 83}, {30}},
};

// The first two groups name no fields, so they give amounts alone, 19 lines each.
constexpr Group kFiduciaryGroups[] = {
    {{}, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
    {{}, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 47, 48}},
    {{671}, {50, 51, 52, 53, 54}},
    {{673, 674}, {55, 56, 57}},
    {{675}, {58, 59, 60, 61, 62, 63, 64, 67}},
    {{680}, {68, 69, 70, 71, 73, 74}},
    {{1596}, {75}},
};

// The numbers do not ascend throughout (207 comes before 171, and 1427 between 202 and 203);
// sorting them would reorder the lines.
constexpr Group kExemptGroups[] = {
    {{691, 692}, {207, 171}},
    {{693, 694, 695, 696}, {172, 173, 174, 175, 176, 177}},
    {{697}, {280}},
    {{698, 699, 700, 701, 702}, {181, 182}},
    {{708, 709, 710}, {262, 279}},
    {{711}, {183}},
    {{712},
     {186, 187, 193, 194, 195, 196, 197, 198, 199, 202, 1427, 203, 204, 346, 347, 348, 349, 591}},
    {{1450, 1451}, {653, 655, 2027, 656, 657, 1022, 1023, 1024, 1025}},
};

struct EntityBlock {
  char type;
  std::span<const Group> groups;
};
// A type without an entry, such as kBenefitPlan, gets an empty block. Individuals need none, as
// ComparisonBlock deals with them before it searches here.
constexpr EntityBlock kEntityBlocks[] = {
    {return_type::kCorporation, kCorporationGroups},
    {return_type::kSCorporation, kSCorporationGroups},
    {return_type::kPartnership, kPartnershipGroups},
    {return_type::kFiduciary, kFiduciaryGroups},
    {return_type::kExempt, kExemptGroups},
};

// Gathers one block in text_, which nothing here clears, so each block needs a writer of its own.
// The year and both arrays are only referred to and must outlive the writer.
class BlockWriter {
 public:
  BlockWriter(std::string_view year, const FormArrays& fields, const AmountArray& amounts)
      : year_(year), fields_(fields), amounts_(amounts) {}

  std::string Individual() {
    using namespace amount;
    Heading(kStatusHeading);
    Field(A(answer::kFilingStatus), "1");
    Heading(kSummaryHeading);
    // Lines 3 to 19: income.
    Amounts({kWages, kTaxableInterest, kDividends, 35, 7, kBusinessIncome, kCapitalGain, 10, 11,
             kTaxableIra, kTaxablePensions, kScheduleEIncome, kFarmIncome, kUnemployment,
             kTaxableSocialSecurity, 21, kTotalIncome});
    // Lines 20 to 29: adjustments.
    Amounts({kTaxpayerIraDeduction, kSpouseIraDeduction, kHalfSelfEmploymentTax, 26, 27});
    FieldSum(C(kTypedSavingsPenalty), C(kFurtherSavingsPenalty));
    Amounts({28, 29, kTotalAdjustments, kAdjustedGrossIncome});
    // Lines 30 to 41: deductions.
    Amounts({153, 157, 164, 168, 169, 170, 176, 177, kItemizedDeductions, kStandardDeduction,
             kExemptions, kTaxableIncome});
    // Lines 42 to 57: credits and taxes.
    Amounts({48, kAdditionalTaxes, kTaxBeforeCredits, 53, 54, 55});
    text_.NumberLine(AmountOrZero(amounts_, 58) - AmountOrZero(amounts_, 59));
    Amounts({59, kTaxAfterCredits, kSelfEmploymentTax, kMinimumTax, 66, 67, 68});
    FieldOrZero(C(typed_tax::kAdvanceEicPayments));
    Amounts({kTotalTax});
    // Lines 58 to 71: payments, and the refund or the amount owed.
    Amounts({kTaxWithheld, kEstimatedPayments, kEarnedIncomeCredit, kPaidWithExtension,
             kExcessSocialSecurity, kNontaxableEarnedIncome});
    FieldOrZero(C(kTypedForm2439Credit));
    Amounts({kFuelCredit, kTotalPayments, kOverpaid, kRefund, kAppliedToEstimate, kAmountOwed,
             kEstimatePenalty});
    Amounts({1114, 1333, 1331, 142, 143, 144, 145, 3900});
    return text_.text();
  }

  std::string Entity(const EntityBlock& block) {
    Heading(kSummaryHeading);
    if (block.type == return_type::kFiduciary) text_.Line("X");
    for (const Group& group : block.groups) {
      for (const int number : group.fields) Field(D(number));
      Amounts(group.amounts);
    }
    return text_.text();
  }

 private:
  void Heading(std::string_view heading) { text_.Line(std::string(year_).append(heading)); }

  // The array may end before a number in the list, so each is tested first; the "0" line keeps the
  // later values in their places.
  void Amounts(Numbers numbers) {
    for (const int number : numbers) {
      amounts_.Has(number) ? text_.NumberLine(amounts_(number)) : text_.Line(kNotHeld);
    }
  }

  // A cell that is held but blank is written as it stands; `when_not_held` serves only a cell the
  // arrays lack. That is how a missing filing status becomes "1".
  void Field(FieldCell cell, std::string_view when_not_held = kNotHeld) {
    text_.Line(HoldsCell(fields_, cell) ? CellOrBlank(fields_, cell) : when_not_held);
  }

  // Differs from Field only for a cell that is held but empty, which gets a zero padded to the
  // width of the array's elements.
  void FieldOrZero(FieldCell cell) {
    if (!HoldsCell(fields_, cell) || Present(CellOrBlank(fields_, cell))) return Field(cell);
    text_.Line(FitTo("0", ArrayWidth(cell.letter)));
  }

  // Only the first cell decides whether there is a sum; when it is not held, the line is a plain
  // "0" and the second is not read.
  void FieldSum(FieldCell first, FieldCell second) {
    if (!HoldsCell(fields_, first)) return text_.Line(kNotHeld);
    text_.NumberLine(AmountOf(CellOrBlank(fields_, first)) +
                     AmountOf(CellOrBlank(fields_, second)));
  }

  std::string_view year_;
  const FormArrays& fields_;
  const AmountArray& amounts_;
  TextWriter text_;
};

}  // namespace

std::string ComparisonBlock(char type, std::string_view year, const FormArrays& fields,
                            const AmountArray& amounts) {
  BlockWriter writer(year, fields, amounts);
  if (type == return_type::kIndividual) return writer.Individual();
  for (const EntityBlock& block : kEntityBlocks) {
    if (block.type == type) return writer.Entity(block);
  }
  return "";
}

Array<std::string> ReadPriorComparison(Disk& disk, std::string_view client_base_path,
                                       std::string_view tax_year) {
  // The bounds 1 to 0 hold no element, so an early return makes Has(line) false for every line.
  Array<std::string> lines(1, 0);
  const std::string path = std::string(client_base_path).append(".").append(kComparisonExtension);
  if (!disk.FileExists(path)) return lines;
  TextReader reader(disk, path);
  // Other years' blocks are passed over item by item. An entity's block has no status heading, so
  // a file of those is read to its end and gives no lines.
  const std::string heading = PriorYearText(tax_year).append(kStatusHeading);
  while (!reader.AtEnd() && reader.Item() != heading) continue;
  for (int line = 1; line <= kComparisonLastLine && !reader.AtEnd(); ++line) {
    // Growing by one line at a time keeps the upper bound at the number of lines really read.
    lines.GrowTo(line);
    lines(line) = reader.Line();
  }
  return lines;
}

}  // namespace tax95
