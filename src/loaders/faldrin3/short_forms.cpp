// The forms with few rules: Schedules R and SE, and Forms 1310 and 4255.
#include "loaders/faldrin3/pages.h"
#include "loaders/frame/elderly_credit.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/names.h"

namespace tax95 {
namespace {

// One row per person; InstanceOf picks the row for the page, and both Schedule SE fillers put
// nothing when it gives null.
struct SelfEmployed {
  int filed_form_4361;  // in A
  int net_earnings;     // of Amounts
  int screen_line;
};
constexpr SelfEmployed kSelfEmployed[] = {{1032, 385, 9}, {1033, 415, 10}};
// The test is for more than this, so exactly 400 leaves box 3 unmarked.
constexpr Amount kLeastTaxedEarnings = 400;

// Who claims the refund of one deceased filer.
struct Claimant {
  int deceased, omits_address;   // in A
  int street, city, state, zip;  // in H, G, B and D
  // With 162 the answers are in 163 to 166, and with 946 in 947 to 950.
  int kind;                      // in A, followed by the four answers of Part II
};
constexpr Claimant kClaimants[] = {{kTaxpayer.deceased, 161, 3, 13, 72, 52, 162},
                                   {kSpouse.deceased, 945, 92, 53, 204, 70, 946}};

void MarkClaimant(Page& page, const Block& ret, const Claimant& claimant) {
  const char kind = First(ret.A(claimant.kind));
  // A blank counts as A. A kind that is neither A nor B goes on to the questions of Part II.
  if (IsOneOf(kind, "A ")) return page.Mark(13);
  if (kind == 'B') return page.Mark(14);
  page.Mark(15);
  const auto answer = [&](int number) { return ret.A(claimant.kind + number); };
  page.CheckBoxY(answer(1), {16, 17});
  page.CheckBoxY(answer(2), {18, 19});
  // The third question depends on the second: a yes there leaves boxes 20 and 21 alone.
  if (!IsYes(answer(2))) page.CheckBoxY(answer(3), {20, 21});
  page.CheckBoxY(answer(4), {22, 23});
}

// Form 4255 has a column for each of four properties.
struct RecapturedProperty {
  int description;              // in H
  int is_recovery_property;     // in A
  int typed_rate;               // in B, as a percentage
  int first_rate, second_rate;  // of Amounts, as fractions
};
constexpr RecapturedProperty kRecapturedProperties[] = {{46, 286, 118, 860, 864},
                                                        {47, 288, 120, 866, 870},
                                                        {48, 290, 122, 872, 876},
                                                        {49, 292, 124, 878, 882}};

// Takes a fraction, so 0.1 is written as 10 percent; the typed rate in FillForm4255 is a
// percentage already and gets just the sign.
void PutPercentIfNonZero(Page& page, int field, Amount fraction) {
  if (fraction != 0) page.Put(field, AmountText(fraction * 100) + "%");
}

}  // namespace

void FillScheduleRPage1(Page& page, const Block& ret) {
  constexpr int kPatientField = 13;  // of the physician's statement
  // The rest of the page depends on a true result here; on false nothing more is put.
  if (!MarkElderlyOrDisabledBox(page, ret)) return;
  const std::string& taxpayer_filed = ret.A(kTaxpayerFiledDisability);
  const std::string& spouse_filed = ret.A(kSpouseFiledDisability);
  // A yes from either spouse wins over a no from the other, and then no patient's name is put.
  if (IsY(taxpayer_filed) || IsY(spouse_filed)) {
    page.Mark(kEarlierStatementField);
  } else if (IsN(taxpayer_filed)) {
    // A no from both puts both names; a no from the taxpayer with the spouse's answer blank puts
    // the taxpayer's alone.
    page.Put(kPatientField,
             ret.HeaderText(IsN(spouse_filed) ? header::kNames : header::kTaxpayerName));
  } else if (IsN(spouse_filed)) {
    page.Put(kPatientField, ret.HeaderText(header::kSpouseName));
  }
}

void FillScheduleRPage2(Page& page, const Block&) { page.SuppList("SCHR"); }

// The person's line of screen SCHSE is 9 or 10, passed as both ends of the range.
void FillShortScheduleSE(Page& page, const Block&) {
  const SelfEmployed* person = InstanceOf(page, kSelfEmployed);
  if (person != nullptr) page.SuppList("SCHSE", person->screen_line, person->screen_line);
}

void FillLongScheduleSE(Page& page, const Block& ret) {
  const SelfEmployed* person = InstanceOf(page, kSelfEmployed);
  if (person == nullptr) return;
  page.MarkIf(IsY(ret.A(person->filed_form_4361)) &&
                  ret.Amounts(person->net_earnings) > kLeastTaxedEarnings,
              3);
  FillShortScheduleSE(page, ret);
}

void FillForm1310(Page& page, const Block& ret) {
  const Claimant* claimant = InstanceOf(page, kClaimants);
  if (claimant == nullptr) return;
  // Put before the test for a death, so that the year appears even when the rest is left blank; 95
  // becomes 1995.
  page.Put(1, "19" + RealText(RealOf(ret.TaxYear)));
  if (!IsY(ret.A(claimant->deceased))) return;
  if (!IsY(ret.A(claimant->omits_address))) {
    page.Put(10, ret.H(claimant->street));
    page.Put(12, Csz(ret.G(claimant->city), ret.B(claimant->state), ret.D(claimant->zip)));
  }
  MarkClaimant(page, ret, *claimant);
}

void FillForm4255(Page& page, const Block& ret) {
  // The column counts from 0 and is added to each base field, so the second property uses 4, 8, 24
  // and 44.
  for (int column = 0; const RecapturedProperty& property : kRecapturedProperties) {
    const std::string& description = ret.H(property.description);
    const bool is_recovery_property = IsYes(ret.A(property.is_recovery_property));
    // The kind is joined to the text just when there is a description; an answer other than yes
    // reads as non-recovery.
    page.PutIf(Present(description), 3 + column,
               TrimRight(description) +
                   (is_recovery_property ? "; Recovery Property" : "; Non-Recovery Property"));
    const std::string& credit_rate = ret.B(property.typed_rate);
    page.PutIf(RealOf(credit_rate) > 0, 7 + column, TrimRight(credit_rate) + "%");
    PutPercentIfNonZero(page, 23 + column, ret.Amounts(property.first_rate));
    PutPercentIfNonZero(page, 43 + column, ret.Amounts(property.second_rate));
    ++column;
  }
  page.SuppList("4255");
}

}  // namespace tax95
