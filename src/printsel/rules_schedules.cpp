// FEDREQI: which of the Form 1040 family, its schedules and its vouchers a return needs.
#include "calc/schedule_d.h"
#include "printsel/copy_counts.h"
#include "printsel/required_rule.h"
#include "shared/return_lines.h"

namespace tax95::rules {
namespace {

// Interest or dividends must go over this amount, while self-employment earnings need only reach
// theirs. Exactly 400 therefore brings Schedule SE but not Schedule B.
constexpr int kScheduleBThreshold = 400;
constexpr int kSelfEmploymentThreshold = 400;

// Flag 619 set to Y holds the voucher back even when there is a balance due.
bool OwesWithVoucher(const Query& q) {
  return q.Line(amount::kAmountOwed) > 0 && !Flag<619, 'Y'>(q);
}

// Some kinds of interest must be listed whatever their amount.
bool HasInterestToList(const Query& q) {
  constexpr int kPayers = 60;
  constexpr int kFirstAmount = 1672;  // in C
  constexpr int kFirstKind = 605;     // in A
  // Each payer takes two cells, so the offsets run 0, 2, 4 and so on to 118 for the 60th payer.
  // The same offset serves both arrays: the third payer has its amount in C at 1676 and its kind
  // in A at 609.
  return std::ranges::any_of(Steps(0, 2 * (kPayers - 1), 2), [&](int offset) {
    // A kind without an amount is ignored, so a code left on an empty row does not bring the
    // schedule.
    return NotBlank(q.ret.C(kFirstAmount + offset)) &&
           IsOneOf(First(q.ret.A(kFirstKind + offset)), "FNST");
  });
}

// Part III of Schedule B.
bool HasForeignAccountOrTrust(const Query& q) {
  return IsYes(q.ret.A(answer::kHasForeignAccount)) || IsYes(q.ret.A(answer::kHasForeignTrust));
}

// Dividends and interest are each held against the threshold and never added: 300 of one and 300
// of the other do not pass. Schedule B and page 1040Q1 share this test and differ only in the form
// they go with.
bool ListsPayers(const Query& q) {
  return HasInterestToList(q) || Set<1792>(q) || HasForeignAccountOrTrust(q) ||
         q.Line(amount::kDividends) > kScheduleBThreshold ||
         q.Line(amount::kTaxableInterest) > kScheduleBThreshold;
}

constexpr Test kHasElderlyCredit = AnyDollars<amount::kScheduleRCredit, amount::kElderlyCredit>;

bool HasGainsOrLosses(const Query& q) {
  using namespace schedule_d;
  // One check serves both parts of Schedule D, since each Part carries its own element numbers and
  // its own carryover cell in D.
  const auto has_entries = [&](const Part& part) {
    const LossAndGain other_forms = part.from.other_forms;
    return q.AnyDollars({other_forms.loss, other_forms.gain, part.k1.loss, part.k1.gain}) ||
           Present(q.ret.D(part.carryover_entry));
  };
  // Elements 457 and 290 also call for the gains worksheets, so a return that has them gets the
  // schedule as well.
  return has_entries(kPartI) || has_entries(kPartII) ||
         q.AnyDollars({kAllowedLoss, kPartI.net, 457, 290});
}

// Rents from a K-1 count even when the return has no Schedule E record of its own.
constexpr Test kHasRentals =
    Either<AnyDollars<amount::kK1RentalCount>, HasRecords<form::kScheduleE>>;

// Farm rentals need both a Form 4835 record and income other than zero. The remaining conditions
// are each enough alone.
bool HasScheduleEPage2(const Query& q) {
  return HasRecords<form::kK1>(q) ||
         All<HasRecords<form::k4835>, NonZero<amount::kFarmRentalIncome>>(q) ||
         NonZero<342, passive::kNonpassiveRentals>(q) || CountFilled(q.ret.D, 324, 325) > 0 ||
         Typed<2429, 2430, 2431>(q);
}

// K-1 rents take a column too: counted as one more byte, they tip a page that is just full.
bool PropertiesOverflow(const Query& q) {
  // With no records there is nothing to overflow, and neither the layout nor the data file needs
  // to be read.
  if (!HasRecords<form::kScheduleE>(q)) return false;
  const FormTableEntry& entry = q.ret.FormTable(form::kScheduleE);
  // A length of 0 in the table means it is not filled in yet, so it is read from the layout file.
  // It must not stay 0, because it is the divisor below.
  const int record_length = entry.RecordLength != 0
                                ? entry.RecordLength
                                : ReadFormLayout(q.ctx.disk, entry.LayoutFile).record_length;
  const std::int64_t bytes =
      q.ctx.disk.FileSize(entry.DataFile) + NonZero<amount::kK1RentalIncome>(q);
  // The division has to keep its fraction. Supposing 3 columns and records of 200 bytes, 600 bytes
  // give exactly 3 and fit, while 601 give 3.005 and overflow. With two records, 401 bytes give
  // 2.005, so the K-1 rents use the free column.
  return Divide(static_cast<double>(bytes), record_length) > kScheduleEColumns;
}

bool HasEarnedIncomeCredit(const Query& q) { return q.Line(amount::kEarnedIncomeCredit) > 0; }

// An entry in E is enough, and so is a credit code other than N for one of the dependents.
bool HasQualifyingChild(const Query& q) {
  return AnyText(q.ret.E, 41, 42) ||
         AnyField(q.ret.A, dependents::kCreditCodes,
                  dependents::kCreditCodes + dependents::kSlots - 1,
                  [](auto& flag) { return Present(flag) && !IsN(flag); });
}

// Schedule H's questions A, B and C.
constexpr Test kNoHouseholdTax = All<Flag<967, 'N'>, Flag<968, 'N'>, Flag<969, 'N'>>;

template <int earnings>
bool OwesSelfEmploymentTax(const Query& q) {
  return q.Line(earnings) >= kSelfEmploymentThreshold;
}
constexpr Test kTaxpayerShortSE = OwesSelfEmploymentTax<378>;
// Element 386 calls for the long schedule at any amount, without the 400 that 385 has to reach.
constexpr Test kTaxpayerLongSE = Either<OwesSelfEmploymentTax<385>, AnyDollars<386>>;
// The spouse's elements are the taxpayer's plus 30: 378 becomes 408, 385 becomes 415 and 386
// becomes 416.
constexpr Test kSpouseShortSE = OwesSelfEmploymentTax<408>;
constexpr Test kSpouseLongSE = Either<OwesSelfEmploymentTax<415>, AnyDollars<416>>;
constexpr Test kTaxpayerSE = Either<kTaxpayerShortSE, kTaxpayerLongSE>;
constexpr Test kSpouseSE = Either<kSpouseShortSE, kSpouseLongSE>;

// Estimate method 5 asks for vouchers even when the five amounts are zero. Method 6 brings
// worksheet WSC6 instead.
constexpr Test kHasVouchers =
    Either<NonZero<141, 142, 143, 144, 145>, Flag<answer::kEstimateMethod, '5'>>;

// SE counts the people who owe the tax, from 0 to 2, while SEPM only says whether anyone does. The
// numbered SE entries pick the person with the first digit and the short or long schedule with the
// second.
constexpr Rule kRules[] = {
    {"1040", On1040},
    {"1040Q", On1040A},
    {"1040Z", On1040EZ},
    {"1040NR", On1040NR},
    {"1040Q1", All<On1040A, ListsPayers>},
    {"1040Q2", All<On1040A, kHasCareExpenses>},
    {"1040Q3", All<On1040A, kHasElderlyCredit>},
    {"1040V", OwesWithVoucher},
    {"1040X", Ticked},
    {"A", All<Resident, Itemizes>},
    {"BUHA", All<Resident, Flag<592, 'Y'>>},
    {"B", All<On1040, ListsPayers>},
    {"C", HasRecords<form::kScheduleC>},
    {"D", Either<Ticked, HasGainsOrLosses>},
    {"E", Either<kHasRentals, HasScheduleEPage2>},
    {"EA", PropertiesOverflow},
    {"EB", kHasRentals},
    {"EC", HasScheduleEPage2},
    {"EIC", All<HasEarnedIncomeCredit, HasQualifyingChild>},
    {"WSB4A", All<HasEarnedIncomeCredit, On1040>},
    {"WSB4B", All<HasEarnedIncomeCredit, Not<On1040>>},
    {"WSB4", HasEarnedIncomeCredit},
    {"F", HasRecords<form::kScheduleF>},
    {"H", All<Ticked, Not<kNoHouseholdTax>>},
    {"R", All<On1040, kHasElderlyCredit>},
    {"SE", HowMany<kTaxpayerSE, kSpouseSE>},
    {"SEPM", Either<kTaxpayerSE, kSpouseSE>},
    {"SE #11", kTaxpayerShortSE},
    {"SE #12", kTaxpayerLongSE},
    {"SE #21", kSpouseShortSE},
    {"SE #22", kSpouseLongSE},
    {"1040ES", All<Resident, kHasVouchers>},
    {"WSC6", All<Resident, WorksheetsNotRefused, Flag<answer::kEstimateMethod, '6'>>},
    {"1040NRES", All<On1040NR, kHasVouchers>},
};

}  // namespace

// The table outlives every caller, so no copy is made.
std::span<const Rule> ReturnsAndSchedules() { return kRules; }

}  // namespace tax95::rules
