/*
 * Spreads the cost of an annuity over a fixed number of monthly payments and taxes what is left of
 * the year's gross. ReadAnnuity fills the record from the field arrays, and TaxableAnnuity passes
 * its age to ExpectedPayments to find the part of each payment that is free of tax.
 */
#include "calc/annuity.h"

#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/dates.h"

namespace tax95 {
namespace {

constexpr int kMonthsInYear = 12;

struct AgeBand {
  int from, to, payments;
};
constexpr AgeBand kAgeBands[] = {{1, 55, 300}, {56, 60, 260}, {61, 65, 240}, {66, 70, 170}};
constexpr int kPaymentsAtOtherAges = 120;

}  // namespace

Annuity ReadAnnuity(const FormArrays& fields) {
  using namespace annuity_field;
  return {.age = RealOf(fields.B(kAge)),
          .starting_day = DateToDay(Left(fields.C(kStartingDate), 6)),
          .cost = Amount::FromReal(RealOf(fields.C(kCostInPlan)) +
                                   RealOf(fields.C(kDeathBenefitExclusion))),
          .months = AmountOr(fields.B(kMonths), kMonthsInYear),
          .recovered = AmountOf(fields.C(kRecovered))};
}

int ExpectedPayments(double age) {
  for (const AgeBand& band : kAgeBands) {
    if (age >= band.from && age <= band.to) return band.payments;
  }
  return kPaymentsAtOtherAges;
}

Amount TaxableAnnuity(Amount gross, const Annuity& annuity) {
  const Amount per_payment = Amount::FromReal(Divide(annuity.cost, ExpectedPayments(annuity.age)));
  Amount exclusion = per_payment * annuity.months;
  if (annuity.starting_day > DateToDay(kCostLimitDate)) {
    // A cost of 26,000 at age 60 frees 100 a payment, or 1,200 for 12 months; with 25,500 already
    // recovered, only 500.
    exclusion = MinNonNeg(exclusion, annuity.cost - annuity.recovered);
  }
  return NonNeg(WholeDollars(gross - exclusion));
}

}  // namespace tax95
