// ZORVA86, ZORVA87, ZORVA88: excess social security tax, the payment lines of the return, and the
// application for an extension (Form 4868).
#include "calc/earned_income_credit.h"
#include "calc/pass11_modules.h"
#include "calc/settlement.h"
#include "calc/social_security.h"
#include "platform/number_text.h"
#include "shared/amounts.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kSpouseExcess = 30;  // in PersonAmounts

// The preparer's entries in C.
constexpr int kTypedExcess = 2099;

namespace form4868 {
constexpr int kComputedTax = 1086;
constexpr int kTax = 1087;
constexpr int kComputedPayments = 1088;
constexpr int kPayments = 1094;
constexpr int kBalanceDue = 1095;
constexpr int kGiftTax = 2642;
constexpr int kTotalLiability = 2643;
constexpr int kComputedPaid = 2644;
constexpr int kPaid = 2645;
// The preparer's entries in C.
constexpr int kTypedTax = 1026;
constexpr int kTypedPayments = 1027;
constexpr int kTypedGiftTax = 1030;  // the first of two
constexpr int kTypedPaid = 1369;
}  // namespace form4868

struct Withheld {
  Amount tax, wages;

  // What one employer withholds above the maximum is for that employer to pay back.
  void AddStatement(Amount its_tax, Amount its_wages) {
    // The cap applies to each statement, not to the sum: two statements that both exceed the
    // maximum count as twice the maximum, and ExcessOf then finds one maximum too much. Wages are
    // added uncapped.
    tax += MinAmt(its_tax, kMaximumSocialSecurityTax);
    wages += its_wages;
  }
};

// Typed and other social security tax join the capped withholding here, without a cap of their
// own. Wages must be strictly above the wage base; at or below it the result is 0, however much
// tax was withheld.
Amount ExcessOf(const Block& ret, Withheld withheld, const OtherSocialSecurity& other) {
  const Amount tax = withheld.tax + AmountOf(ret.C(other.typed_tax)) + ret.PersonAmounts(other.tax);
  const Amount wages = withheld.wages + ret.PersonAmounts(other.wages);
  return wages > kWageBase ? WholeDollars(NonNeg(tax, kMaximumSocialSecurityTax)) : 0;
}

// A nonresident has further payments, and no earned income credit.
void AddNonresidentPayments(Block& ret) {
  AmountArray& line = ret.Amounts;
  line(1165) = AmountOf(ret.C(1674));
  line(1197) = line(2612);
  line(1198) = AmountOf(ret.C(1675));
  line(1199) = AmountOf(ret.C(1676));
  line(1200) = AmountOf(ret.C(1677));
  // Takes the earned income credit back out of the total, so CalcPayments must have set both lines
  // before it calls this.
  line(kForm1040NRSettlement.payments) = line(amount::kTotalPayments) -
                                         line(amount::kEarnedIncomeCredit) + line(1165) +
                                         SumRange(line, 1197, 1200);
}

}  // namespace

void CalcExcessSocialSecurity(Context& ctx) {
  Block& ret = ctx.block;
  Withheld taxpayer, spouse;
  for (int slot = 0; slot < kWageSlots; ++slot) {
    const WageSlot cell = WageSlotAt(slot);
    const auto split = [&](int field) {
      return SplitTS(ret.FilingStatus, First(ret.A(cell.owner)), AmountOf(ret.B(field)));
    };
    // The split comes before the cap in AddStatement, so each person's share is measured
    // separately against the full maximum.
    const Shares tax = split(cell.social_security_tax);
    const Shares wages = split(cell.social_security_wages);
    taxpayer.AddStatement(tax.taxpayer, wages.taxpayer);
    spouse.AddStatement(tax.spouse, wages.spouse);
  }
  // The spouse's excess is stored on its own because the return's line below reads it back; the
  // taxpayer's is kept only within that sum.
  ret.PersonAmounts(kSpouseExcess) = ExcessOf(ret, spouse, kSpouseOtherTax);
  ret.Amounts(amount::kExcessSocialSecurity) = ExcessOf(ret, taxpayer, kTaxpayerOtherTax) +
                                               ret.PersonAmounts(kSpouseExcess) +
                                               AmountOf(ret.C(kTypedExcess));
}

void CalcPayments(Context& ctx) {
  using namespace amount;
  Block& ret = ctx.block;
  AmountArray& line = ret.Amounts;
  line(kEarnedIncomeCredit) = line(eic::kCredit);
  line(kNontaxableEarnedIncome) = line(eic::kNontaxableIncome);
  line(kPaidWithExtension) = AmountOf(ret.C(kTypedExtensionPayment));
  line(kFuelCredit) = line(amount::kForm4136Credit);
  line(kOtherPayments) = AmountOf(ret.C(kTypedForm2439Credit)) + line(kFuelCredit);
  // The fuel credit is already inside kOtherPayments and must not be listed again. The excess
  // social security line comes from CalcExcessSocialSecurity, which the pass runs earlier.
  line(kTotalPayments) = SumOf(line, {kTaxWithheld, kEstimatedPayments, kEarnedIncomeCredit,
                                      kPaidWithExtension, kExcessSocialSecurity, kOtherPayments});
  AddNonresidentPayments(ret);
}

void CalcExtensionAmounts(Context& ctx) {
  using namespace form4868;
  const FieldArray& typed = ctx.block.C;
  AmountArray& line = ctx.block.Amounts;
  line(kComputedTax) = line(amount::kTotalTax);
  line(kTax) = ValOr(typed(kTypedTax), line(kComputedTax));
  // The payment made with the extension is left out, since this form is where its amount is worked
  // out. With total payments of 5000, 1000 of them paid with the extension, 4000 remain; against a
  // tax of 6000 the balance due is 2000.
  line(kComputedPayments) = NonNeg(line(amount::kTotalPayments), line(amount::kPaidWithExtension));
  line(kPayments) = ValOr(typed(kTypedPayments), line(kComputedPayments));
  line(kBalanceDue) = NonNeg(line(kTax), line(kPayments));
  line(kGiftTax) =
      Amount::FromReal(RealOf(typed(kTypedGiftTax)) + RealOf(typed(kTypedGiftTax + 1)));
  line(kTotalLiability) = line(kBalanceDue) + line(kGiftTax);
  // Unless the preparer typed another amount, the whole liability is taken as paid: a balance of
  // 2000 and gift tax of 300 give 2300.
  line(kComputedPaid) = line(kTotalLiability);
  line(kPaid) = AmountOr(typed(kTypedPaid), line(kComputedPaid));
}

}  // namespace tax95
