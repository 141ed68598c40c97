/*
 * Fills the tax, credit, other-tax and payment fields of a page from the computed Amounts and the
 * typed cells of a return. The caller passes the field numbers, so one routine can serve forms
 * with different layouts. The functions share no state beyond the page and the return, and need no
 * set order among themselves. Inside the two write-in functions order does matter: the test for a
 * statement comes first, because the field then holds only a reference to it.
 */
#include "loaders/frame/tax_lines.h"

#include <vector>

#include "calc/form2210.h"
#include "calc/tax_rates.h"
#include "loaders/statements/form1040_lists.h"
#include "loaders/statements/need_tests.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

// Elements of Amounts.
constexpr int kForm3800Credit = 56;
constexpr int kForm8801Credit = 59;
constexpr int kForm1099Withholding = 72;
constexpr int kElderlyCreditBase = 370;
constexpr int kForm8396Available = 3859;
constexpr int kForm8396Allowed = 3867;

// Elements of C.
constexpr int kForm4970Tax = 153;
constexpr int kInstallmentOf1993 = 2449;
constexpr int kElectricVehicleRecapture = 2542;

constexpr Amount kElderlyCreditRate = 0.15_amt;
constexpr int kOtherCreditsWidth = 27;
constexpr int kOtherTaxesWidth = 23;
constexpr int kInstallmentWidth = 21;

bool HasValue(std::string_view field) { return RealOf(field) != 0; }

// An entry is claimed when its amount is not exactly zero, unless the initializer gives a test of
// its own. Only the 6765 entry does.
struct CreditForm {
  std::string number;
  Amount amount;
  bool claimed = amount != 0;
};

// The order of the rows matters twice: NameSingleCreditForm takes the first amount that matches,
// and NameCreditForms joins two numbers in this order. The fifth number is typed by the filer, so
// it can be blank.
std::vector<CreditForm> CreditForms(const Block& ret) {
  // Each part is rounded by itself here: 0.30 and 0.30 give an amount of 0.60, but the form is not
  // claimed.
  return {{"6765", ret.Amounts(1406) + ret.Amounts(1387),
           RoundsToNonZero(ret.Amounts(1387)) || RoundsToNonZero(ret.Amounts(1406))},
          {"5884", ret.Amounts(1290)},
          {"3468", ret.Amounts(730)},
          {"8586", ret.Amounts(803)},
          {TrimRight(ret.B(114)), AmountOf(ret.C(542))},
          {"8834", AmountOf(ret.C(952))}};
}

// A single credit is named only when it accounts for the whole line.
void NameSingleCreditForm(Page& page, const Block& ret, int field) {
  const Amount total = ret.Amounts(kSpecifiedCredits);
  // When the Form 3800 credit equals the whole line, no form number is written.
  if (ret.Amounts(kForm3800Credit) == total) return;
  for (const CreditForm& form : CreditForms(ret)) {
    // The match is by amount and does not look at `claimed`; without an equal amount the field is
    // left alone.
    if (form.amount == total) return page.Put(field, form.number);
  }
}

// The amounts of one person's Form 5329.
struct RetirementTaxes {
  int early_distributions;
  int others[3];
};
constexpr RetirementTaxes kTaxpayers5329{amount::kTaxpayerEarlyDistributionTax, {1227, 1234, 935}};
constexpr RetirementTaxes kSpouses5329{amount::kSpouseEarlyDistributionTax, {1252, 1259, 938}};

// The two tests differ: the early distribution tax must come to a whole dollar, but the other
// taxes must be exactly zero. A tax of 100 beside another of 0.40 therefore gives false.
bool OwesOnlyEarlyDistributionTax(const Block& ret, const RetirementTaxes& taxes) {
  Amount others;
  for (const int number : taxes.others) others += ret.Amounts(number);
  return RoundsToNonZero(ret.Amounts(taxes.early_distributions)) && others == 0;
}

}  // namespace

TaxSource TaxSourceOf(const Block& ret) {
  if (ret.TaxMethod == kTaxTable) return TaxSource::kTable;
  // The range test needs the codes of the rate schedules to stay consecutive.
  if (ret.TaxMethod >= kScheduleX && ret.TaxMethod <= kScheduleZ) return TaxSource::kRateSchedules;
  // A method that matches none of the tests above is reported as Form 8615.
  return ret.TaxMethod == kCapitalGainMethod ? TaxSource::kCapitalGainWorksheet
                                             : TaxSource::kForm8615;
}

void MarkTaxBoxes(Page& page, const Block& ret, const TaxBoxes& boxes) {
  // The enumerator is the offset from the first box: with first_source 20, kCapitalGainWorksheet
  // is 2 and marks 22. Reordering the enum would move the marks.
  page.Mark(boxes.first_source + static_cast<int>(TaxSourceOf(ret)));
  page.MarkIf(HasValue(ret.C(kForm4970Tax)), boxes.form_4970);
  page.MarkIf(ret.Amounts(amount::kForm4972Tax) != 0, boxes.form_4972);
}

void MarkCredits(Page& page, const Block& ret, const CreditFields& fields) {
  const Amount care = ret.Amounts(amount::kCareCreditAllowed);
  // A credit cut down to exactly the tax before credits gets no "AMT". With 480 before the limit
  // and a tax of 300, an allowed 300 stays unmarked and an allowed 250 is marked.
  page.PutIf(care != ret.Amounts(amount::kCareCreditBeforeLimit) &&
                 care != ret.Amounts(amount::kTaxBeforeCredits),
             fields.care_limited, "AMT");
  const Amount base = ret.Amounts(kElderlyCreditBase);
  // The credit is refigured from its base: 1000 gives 150, so a Schedule R credit of 120 is
  // marked. A negative base is passed over.
  page.PutIf(
      base >= 0 && WholeDollars(base * kElderlyCreditRate) != ret.Amounts(amount::kScheduleRCredit),
      fields.elderly_limited, "AMT");

  page.MarkIf(ret.Amounts(kForm3800Credit) > 0, fields.form_3800);
  page.MarkIf(RoundsToNonZero(ret.Amounts(amount::kForm8396Credit)) ||
                  NotBlank(ret.C(kTypedForm8396Credit)),
              fields.form_8396);
  page.MarkIf(ret.Amounts(kForm8801Credit) != 0, fields.form_8801);
}

bool AmtLimitsMortgageCredit(const Block& ret) {
  const Amount allowed = ret.Amounts(kForm8396Allowed);
  const Amount available = ret.Amounts(kForm8396Available);
  // An available 500 with 350 allowed is limited. An available 0.30 with 0 allowed is not, since
  // neither comes to a whole dollar.
  return (RoundsToNonZero(allowed) || RoundsToNonZero(available)) && allowed < available;
}

void NameCreditForms(Page& page, const Block& ret, SpecifiedCreditFields fields) {
  std::vector<std::string> numbers;
  for (const CreditForm& form : CreditForms(ret)) {
    if (form.claimed) numbers.push_back(TrimText(form.number));
  }
  // The box is marked whatever the list holds, so the caller must decide whether the line applies
  // at all.
  page.Mark(fields.box);
  if (numbers.size() == 1) {
    NameSingleCreditForm(page, ret, fields.form_numbers);
  } else if (numbers.size() == 2) {
    // The first number can be blank only when the typed credit is paired with 8834; the field is
    // then left empty instead of beginning with a slash.
    page.Put(fields.form_numbers, numbers[0].empty() ? "" : numbers[0] + "/" + numbers[1]);
  } else {
    page.Put(fields.form_numbers, "Var.Forms");
  }
}

void WriteInOtherCredits(Page& page, const Block& ret, int field, K1FuelBeside k1_fuel_beside) {
  if (TestSup2(page.ctx(), statement::kOtherCredits)) return page.ReferToStatement(field);

  const Amount fuel = AmountOf(ret.C(kFuelCreditCell));
  const Amount k1_fuel = ret.Amounts(amount::kK1FuelCredit);
  const Amount orphan_drug = ret.Amounts(amount::kOrphanDrugCredit);
  if (fuel <= 0 && !RoundsToNonZero(k1_fuel) && !RoundsToNonZero(orphan_drug)) return;
  if (orphan_drug != 0) {
    page.WriteIn(field, {"Orphan Drug Credit", orphan_drug}, kOtherCreditsWidth);
  } else if (fuel <= 0) {
    // At this point the guard above has left only the K-1 credit, which must come to a whole
    // dollar.
    page.WriteIn(field, {"FNS from K1's", k1_fuel}, kOtherCreditsWidth);
  } else if (k1_fuel_beside == K1FuelBeside::kAnyAmount ? k1_fuel != 0 : RoundsToNonZero(k1_fuel)) {
    // The widths 10 and 15 and the separator of two characters add up to the 27 of
    // kOtherCreditsWidth.
    page.Put(field, AmtLine("FNS", fuel, 10) + "; " + AmtLine("FNS-K1's", k1_fuel, 15));
  } else {
    page.WriteIn(field, {"FNS", fuel}, kOtherCreditsWidth);
  }
}

void MarkRecaptureTaxes(Page& page, const Block& ret, const RecaptureFields& fields) {
  page.MarkIf(ret.Amounts(amount::kRecaptureTaxes) != 0, fields.form_4255);
  page.MarkIf(HasValue(ret.C(typed_tax::kForm8611)), fields.form_8611);
  page.MarkIf(HasValue(ret.C(typed_tax::kForm8828)), fields.form_8828);
  page.PutIf(HasValue(ret.C(kElectricVehicleRecapture)), fields.electric_vehicle, "QEV");
}

bool OwesRetirementTaxWithoutForm(const Block& ret) {
  // One person who qualifies is enough. The spouse's amounts count only on a joint return.
  return OwesOnlyEarlyDistributionTax(ret, kTaxpayers5329) ||
         (IsJoint(ret) && OwesOnlyEarlyDistributionTax(ret, kSpouses5329));
}

void WriteInOtherTaxes(Page& page, const Block& ret, int field) {
  if (TestSup1(page.ctx(), statement::kOtherTaxes)) return page.ReferToStatement(field);
  for (const OtherTax& tax : OtherTaxes(ret)) {
    // All taxes go to the same field, which is why a list that needs a statement has to be turned
    // away before the loop.
    if (tax.is_non_zero) page.Put(field, AmtLine(tax.on_form, tax.amount, kOtherTaxesWidth));
  }
}

bool HasForm1099Withholding(const Block& ret) { return ret.Amounts(kForm1099Withholding) != 0; }

void MarkOtherPayments(Page& page, const Block& ret, const OtherPaymentFields& fields) {
  page.MarkIf(HasValue(ret.C(kTypedForm2439Credit)), fields.form_2439);
  page.MarkIf(ret.Amounts(amount::kFuelCredit) != 0, fields.form_4136);
  const std::string& installment = ret.C(kInstallmentOf1993);
  // The test is for a filled cell, not for a value as in the marks above. AmtLine runs even for a
  // blank cell, because arguments are evaluated before the call.
  page.PutIf(NotBlank(installment), fields.installment_of_1993,
             AmtLine("93 OBRA Inst.", installment, kInstallmentWidth));
}

void ShowZeroBalance(Page& page, const Block& ret, BalanceFields fields) {
  // The comparison is exact, so a refund or balance of even a few cents leaves both fields as they
  // are.
  if (ret.Amounts(amount::kRefund) != 0 || ret.Amounts(amount::kAmountOwed) != 0) return;
  page.DropFirstAttribute(fields.refund);
  page.DropFirstAttribute(fields.owed);
}

void MarkPenaltyWaiver(Page& page, const Block& ret, int field) {
  // Only the typed waiver is tested here, while the statement with the explanation also asks for
  // an underpayment.
  page.PutIf(NotBlank(ret.C(form2210::kWaivedPenalty)), field, "WAIVER");
}

}  // namespace tax95
