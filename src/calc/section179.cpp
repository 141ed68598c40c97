// ZORVA92: sums the section 179 elections of all activities and vehicles into Form 4562 Part I.
#include "calc/section179.h"

#include <algorithm>

#include "calc/pass11_modules.h"
#include "calc/rental.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/depreciation_data.h"
#include "shared/form_records.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace section179;

// The preparer's entries for the lines of Part I, in C.
constexpr int kTypedCost = 606;
// Added to the carryover, whereas each of the other entries replaces a computed figure when it is
// typed.
constexpr int kFurtherCarryover = 607;
constexpr int kTypedIncomeLimit = 608;
constexpr int kTypedElected = 1419;
constexpr int kTypedListedElected = 1420;
constexpr int kTypedCarryover = 1442;

// The vehicles of the two Forms 2106.
struct Vehicle {
  int service_date, carryover;      // in C
  // The business use is a percentage, so 60 means 60 percent.
  int business_use, cost, elected;  // in Amounts
};
constexpr Vehicle kVehicles[] = {
    {343, 352, 491, 499, 500},
    {353, 362, 508, 516, 517},
    {383, 392, 525, 533, 534},
    {393, 402, 542, 550, 551},
};

void DeleteEmptyAssetFile(Context& ctx) {
  const std::string& path = ctx.block.DeprFileName;
  // A name with a wildcard does not stand for one particular file, so it is left alone.
  if (!HasWildcard(path) && ctx.disk.FileSize(path) == 0) ctx.disk.DeleteFile(path);
}

bool HasActivityEntries(Context& ctx) {
  return std::ranges::any_of(ReadDeprRecords(ctx), [](const std::string& record) {
    // The search starts behind the activity key, so a record that holds nothing but its key does
    // not count as an entry.
    return record.find_first_not_of(' ', ActivityKey::kField.width) != std::string::npos;
  });
}

// Only a business that the taxpayer actively conducts counts toward the income limit.
void SumPassiveRentals(Context& ctx) {
  AmountArray& line = ctx.block.Amounts;
  for (const int rental : FormRecords(ctx, form::kScheduleE)) {
    if (IsY(ctx.block.A(rental_field::kParticipates)) ||
        IsY(ctx.block.A(rental_field::kNonpassive)))
      continue;
    // A result of 5,000 without an allowed loss adds 5,000; a result of -3,000 with 2,000 allowed
    // adds -2,000. IncomeLimit subtracts the sum, which takes passive profits out and puts allowed
    // passive losses back.
    line(kPassiveRentalIncome) += NonNeg(line(rental_amount::kResult + rental)) -
                                  Abs(line(rental_amount::kDeductibleLoss + rental));
  }
}

// Goes by the field arrays as they stand, not by the activity's own record.
bool IsDepreciating(const Block& ret, char letter) {
  const ActivityKind& kind = KindOf(letter);
  // A kind with an element of Amounts is judged by that alone. The field is consulted when there
  // is none, and a kind with neither never counts as depreciating.
  if (kind.amount != 0) return ret.Amounts(kind.amount) > 0;
  return kind.field != 0 && AmountOf(ret.C(kind.field)) > 0;
}

void AddActivity(AmountArray& line, char kind, const Array<std::string>& fields) {
  const auto field = [&](int number) { return AmountOf(fields(number)); };
  const Amount elected = field(5) + field(8);
  const Amount listed = field(81) + field(91) + field(101);
  line(kCostTotal) += field(2);
  line(kElectedTotal) += elected;
  line(kListedTotal) += listed;
  line(kCarryoverTotal) += field(9);
  line(kDisallowedTotal) += field(11);
  if (kind == activity::kScheduleE) line(kRentalElected) += elected + listed;
  // Relies on the order of the kind letters, with both ends excluded. Listed property is left out
  // of this sum, unlike the one for rentals.
  if (kind > activity::kScheduleF && kind < activity::kFarmRental) {
    line(kEmployeeElected) += elected;
  }
}

// Gives whether any activity has depreciation.
bool AddActivities(Context& ctx) {
  constexpr int kLastGroup = 4;
  const DeprDictionary dictionary = LoadDeprDictionary(ctx);
  bool any = false;
  for (const std::string& record : ReadDeprRecords(ctx)) {
    // AddActivity reads fields up to 101, so the split has to reach at least that far.
    const Array<std::string> fields = dictionary.Split(record, dictionary.groups(kLastGroup).last);
    const char kind = First(fields(0));
    // Such a record adds nothing to any total, not even its carryover.
    if (!IsDepreciating(ctx.block, kind)) continue;
    AddActivity(ctx.block.Amounts, kind, fields);
    any = true;
  }
  return any;
}

// Line 11 is business income before the deduction itself, so the elections are added back.
Amount IncomeLimit(const AmountArray& line, bool has_entries) {
  const Amount income =
      SumOf(line, {amount::kWages, amount::kBusinessIncome, amount::kScheduleEIncome,
                   amount::kFarmIncome, kRentalElected, kListedTotal, 911, kFromK1}) -
      SumOf(line, {1734, amount::kK1RentalIncome, 913, kPassiveRentalIncome, 1455, 1456});
  // Rental elections are part of the income above and of the elected and listed totals, so they
  // come off here.
  const Amount with_elections = income +
                                SumOf(line, {kCarryoverTotal, kListedTotal, kElectedTotal}) -
                                SumOf(line, {kRentalElected, kDisallowedTotal, kEmployeeElected});
  Amount limit = income;
  // With an income of 0 and 6,000 here, the limit is 6,000. If this sum is not positive, or equals
  // the elected or disallowed total, the plain income stands.
  if (with_elections > 0 && income == 0) {
    limit = with_elections;
  } else if (with_elections > 0 && with_elections != line(kElectedTotal) &&
             with_elections != line(kDisallowedTotal)) {
    // Without entries the disallowed total is just Amount 1456, so adding it cancels its
    // subtraction from with_elections.
    limit = has_entries ? with_elections : with_elections + line(1456);
  }
  return MinNonNeg(limit, kMaximum);
}

void AddVehicles(Block& ret) {
  AmountArray& line = ret.Amounts;
  const int new_year = DateToDay("0101" + ret.TaxYear);
  for (const Vehicle& vehicle : kVehicles) {
    if (DateToDay(Left(ret.C(vehicle.service_date), 6)) <= new_year) {
      // A cost of 15,000 used 60 percent for business counts as 9,000.
      const double business_cost =
          line(vehicle.cost).ToReal() * line(vehicle.business_use).ToReal() / 100;
      line(kCostTotal) += WholeDollars(Amount::FromReal(business_cost));
    }
    line(kListedTotal) += line(vehicle.elected);
    line(kCarryoverTotal) += AmountOf(ret.C(vehicle.carryover));
  }
}

void FigureLines(Block& ret, bool has_entries) {
  AmountArray& line = ret.Amounts;
  // Has to follow IncomeLimit, which takes kFromK1 as a term of its own and would otherwise count
  // it twice. It also changes the total in place, so this function must run once per summary.
  line(kElectedTotal) += line(kFromK1);
  line(kMaximumLimit) = kMaximum;
  line(kCost) = AmountOr(ret.C(kTypedCost), line(kCostTotal));
  line(kReduction) = NonNeg(line(kCost), kCostThreshold);
  // Each dollar of cost above the threshold takes a dollar off the maximum, down to a limit of 0.
  line(kDollarLimit) = NonNeg(line(kMaximumLimit), line(kReduction));
  line(kElected) = AmountOr(ret.C(kTypedElected), line(kElectedTotal));
  line(kListedElected) = AmountOr(ret.C(kTypedListedElected), line(kListedTotal));
  line(kTotalElected) = line(kElected) + line(kListedElected);
  line(kTentativeDeduction) = MinNonNeg(line(kDollarLimit), line(kTotalElected));
  line(kCarryover) =
      AmountOr(ret.C(kTypedCarryover), line(kCarryoverTotal)) + AmountOf(ret.C(kFurtherCarryover));
  // Even a typed income limit cannot exceed the dollar limit.
  line(kIncomeLimit) =
      MinAmt(AmountOr(ret.C(kTypedIncomeLimit), line(kComputedIncomeLimit)), line(kDollarLimit));

  const Amount available = line(kTentativeDeduction) + line(kCarryover);
  // With entries, 6,000 available and 500 in Amount 1456, at most 5,500 is deducted. The
  // carryforward is measured from the full 6,000, so those 500 stay in it.
  line(kDeduction) =
      MinNonNeg(has_entries ? available - line(1456) : available, line(kIncomeLimit));
  line(kCarryforward) = NonNeg(available, line(kDeduction));
}

}  // namespace

void CalcSection179Summary(Context& ctx) {
  AmountArray& line = ctx.block.Amounts;
  // The totals are built up by addition, so figures from an earlier run would be counted again.
  ClearRange(line, kMaximumLimit, kRentalElected);
  ClearAmounts(line, {kEmployeeElected, kPassiveRentalIncome});
  DeleteEmptyAssetFile(ctx);

  const bool has_entries = HasActivityEntries(ctx);
  SumPassiveRentals(ctx);
  line(kDisallowedTotal) = line(1456);
  // AddActivities fills the totals that IncomeLimit reads, so the condition does real work. If
  // there are entries but none is depreciating, no limit is computed.
  if (!has_entries || AddActivities(ctx)) {
    line(kComputedIncomeLimit) = IncomeLimit(line, has_entries);
  }
  // Comes after the income limit, so the vehicles' elections and carryovers do not enter it.
  AddVehicles(ctx.block);
  FigureLines(ctx.block, has_entries);
}

}  // namespace tax95
