// FEDREQI: which of Forms 1116 to 4972 a return needs.
#include "calc/foreign_income.h"
#include "calc/form2210.h"
#include "calc/gain_lines.h"
#include "calc/property_sale.h"
#include "printsel/required_rule.h"
#include "shared/amounts.h"
#include "shared/depreciation_data.h"
#include "shared/return_lines.h"

namespace tax95::rules {
namespace {

// Elements of Amounts.
constexpr int kLowIncomeHousingCredit = 790;

// This suits elements of Amounts that hold a small code instead of dollars. The match is exact.
template <int number, int value>
bool LineIs(const Query& q) {
  return q.Line(number) == value;
}

// The three copies of Form 1116 lie 47 elements apart: 1589, 1636 and 1683 play the same part in
// each, and so do the other two columns.
constexpr Test kForeignTax1 = AnyDollars<1589, 1606, 1616>;
constexpr Test kForeignTax2 = AnyDollars<1636, 1653, 1663>;
constexpr Test kForeignTax3 = AnyDollars<1683, 1700, 1710>;

// The first three conditions must all hold. After that, flag 464 decides whether 162 matters: when
// 464 is not Y the claim stands whatever 162 says, and when it is Y only a C in 162 keeps it.
constexpr Test kTaxpayerRefundClaim =
    All<Flag<kTaxpayer.deceased, 'Y'>, Flag<160, 'Y'>, AnyDollars<amount::kRefund>,
        Either<Not<Flag<464, 'Y'>>, Flag<162, 'C'>>>;
// The refund is the same element as for the taxpayer, so when both have died both claims can hold
// and two copies are called for.
constexpr Test kSpouseRefundClaim =
    All<Flag<kSpouse.deceased, 'Y'>, Flag<944, 'Y'>, AnyDollars<amount::kRefund>,
        Either<Not<Flag<472, 'Y'>>, Flag<946, 'C'>>>;

// One element holds the kind for each of the two sets of expenses, so a set can never call for
// both forms. The two sets are independent, though: 1 in the first and 2 in the second brings a
// Form 2106 and a Form 2106EZ.
constexpr Test kFirst2106 = LineIs<kFirst2106Kind, 1>;
constexpr Test kFirst2106EZ = LineIs<kFirst2106Kind, 2>;
constexpr Test kSecond2106 = LineIs<kSecond2106Kind, 1>;
constexpr Test kSecond2106EZ = LineIs<kSecond2106Kind, 2>;
// A Y by itself is not enough; cell 329 must be typed as well.
constexpr Test kFirstHomeOffice = All<Flag<193, 'Y'>, Typed<329>>;
constexpr Test kSecondHomeOffice = All<Flag<214, 'Y'>, Typed<369>>;

bool SoldHome(const Query& q) {
  using namespace form2119;
  // A gain of zero also describes a return with no sale at all, so the amount realized has to show
  // that there was one.
  const bool sold_without_gain = q.AnyDollars({kAmountRealized}) && q.Line(kGainOnSale) <= 0;
  // An exclusion that takes up the whole gain leaves 0, which the AnyDollars test at the end would
  // pass over. That is why zero counts here, and why the exclusion must be present too.
  const bool excludes_gain = q.AnyDollars({kExclusion}) && q.Line(kGainAfterExclusion) >= 0;
  return IsYes(q.ret.A(kGainNotCarried)) || Flag<kPlansToReplace, 'Y'>(q) || sold_without_gain ||
         excludes_gain || q.AnyDollars({kGainAfterExclusion, kPostponedGain});
}

template <int declaration>
bool SharesSupport(const Query& q) {
  // The names lie in H two to a declaration: declaration 1 has 122 and 123, and declaration 4 has
  // 128 and 129. The matching cells in D run from 412 to 415.
  const int first_line = 120 + 2 * declaration;
  return CountFilled(q.ret.H, first_line, first_line + 1) > 0 ||
         Present(q.ret.D(411 + declaration));
}

// This flag divides the two underpayment forms. The 2210 rule needs it off and 2210F needs it on,
// so a return cannot get both.
constexpr Test kFarms = Flag<form2210::kFilesForm2210F, 'Y'>;
constexpr Test kExplainsUnderpayment =
    Either<Set<form2210::kWaivedPenalty>, Flag<form2210::kElectsRegularMethod, 'Y'>>;

// These are the reasons for Form 2210. Annualized income and actual withholding dates count here
// but not for Form 2210F, whose rule uses kExplainsUnderpayment alone.
bool FiguresOwnPenalty(const Query& q) {
  const bool annualizes_income = CountFilled(q.ret.C, 47, 66) > 0;
  return kExplainsUnderpayment(q) || annualizes_income ||
         Flag<form2210::kActualWithholdingDates, 'Y'>(q);
}

constexpr Test kHasForeignIncome = NonZero<form2555::kForeignIncome>;
// The value 1 moves a return with foreign income from Form 2555 to the short form, so exactly one
// of the two is called for.
constexpr Test kMayFile2555EZ = LineIs<form2555::kShortFormAllowed, 1>;

// Two different credits are needed, and their sizes do not matter. A jobs credit alone counts 1
// and stays on its own form; a research credit beside it makes 2.
bool HasSeveralBusinessCredits(const Query& q) {
  return HowMany<NonZero<kInvestmentCredit>, NonZero<kJobsCredit>, NonZero<amount::kResearchCredit>,
                 NonZero<kLowIncomeHousingCredit>, Set<534>, Set<536>, Set<580>, Set<581>,
                 Set<1028>, Set<1029>, Set<1056>>(q) > 1;
}

// The tips received are followed, in C, by those reported to the employer.
template <int received>
bool HasUnreportedTips(const Query& q) {
  // Cell 585 is compared with 586, and 588 with 589. Tips of 300 received and 300 reported need no
  // form, while 301 received does.
  return Set<received>(q) && RealOf(q.ret.C(received)) > RealOf(q.ret.C(received + 1));
}
constexpr Test kTaxpayerTips = HasUnreportedTips<585>;
constexpr Test kSpouseTips = All<Joint, HasUnreportedTips<588>>;

// Form 4562 gets the number of activities, where the DEPR rule below needs only a yes or no.
int CountDepreciatingActivities(const Query& q) {
  return ToInt16(Amount(DepreciatingActivities(q.ctx).size()));
}

// The search goes from each asset record to the activity it belongs to and stops at the first
// activity with depreciation. Records without any therefore do not bring the DEPR page.
bool Depreciates(const Query& q) {
  return std::ranges::any_of(ReadDeprRecords(q.ctx), [&](const std::string& record) {
    return HasDepreciation(q.ctx, ActivityKey::Of(record));
  });
}

constexpr Test kPersonalCasualty = AnyDollars<981, 984>;
constexpr Test kBusinessCasualty = AnyDollars<1018, 1019, form4797::kCasualtyGain, 1005, 1006>;

bool HasPropertySales(const Query& q) {
  using namespace form4797;
  // A cost marks a row as used, so a sale calls for the form even before a gain or loss has been
  // worked out for it.
  const auto has_cost = [&](int row) { return Present(ReadSaleRow(q.ret, row).cost); };
  // The rows are numbered from 1. The totals after them catch amounts that reach Form 4797 without
  // a row, such as a recapture or an installment sale.
  return std::ranges::any_of(Steps(1, kSaleRows), has_cost) ||
         q.AnyDollars({kPartITotals.loss, kPartITotals.gain, kLossFromPartI, kOrdinaryGainFromPartI,
                       kRecaptureFromPartIII, kInstallmentRecapture, kPartIIExchanges.loss,
                       kPartIIExchanges.gain, kShortTermRows.loss, kShortTermRows.gain}) ||
         Typed<951>(q);
}

// Parts III and IV of Form 4797.
bool HasRecapture(const Query& q) {
  // These elements hold how many properties each section has, not dollars. When the counts add up
  // to zero, one of the four typed cells can still call for the page.
  const Amount properties =
      SumRange(q.ret.Amounts, form4797::kFirstSectionCount, form4797::kLastSectionCount);
  return WholeDollars(properties) > 0 || Typed<953, 954, 955, 956>(q);
}

// The spouse's elements are the taxpayer's plus 48: 1126 becomes 1174, 1147 becomes 1195 and 1170
// becomes 1218.
constexpr Test kTaxpayerLumpSum = AnyDollars<1126, 1147, 1170>;
constexpr Test kSpouseLumpSum = All<Joint, AnyDollars<1174, 1195, 1218>>;

// Some forms appear both as a count and as a yes or no. With declarations 1 and 3 filled, 2120
// gives 2 and 2120PM simply holds. Moving expenses are split by the foreign move answer, so 3903
// and 3903F cannot both be needed.
constexpr Rule kRules[] = {
    {"1116", Either<kForeignTax1, kForeignTax2, kForeignTax3>},
    {"1116 #1", kForeignTax1},
    {"1116 #2", kForeignTax2},
    {"1116 #3", kForeignTax3},
    {"1310", Either<kTaxpayerRefundClaim, kSpouseRefundClaim>},
    {"1310 #1", kTaxpayerRefundClaim},
    {"1310 #2", kSpouseRefundClaim},
    {"2106", Either<kFirst2106, kSecond2106>},
    {"2106EZ", Either<kFirst2106EZ, kSecond2106EZ>},
    {"BUH", Either<kFirstHomeOffice, kSecondHomeOffice>},
    {"2106 #1", kFirst2106},
    {"2106Z #1", kFirst2106EZ},
    {"BUH1", kFirstHomeOffice},
    {"2106 #2", kSecond2106},
    {"2106Z #2", kSecond2106EZ},
    {"BUH2", kSecondHomeOffice},
    {"2119", SoldHome},
    {"2120 #1", SharesSupport<1>},
    {"2120 #2", SharesSupport<2>},
    {"2120 #3", SharesSupport<3>},
    {"2120 #4", SharesSupport<4>},
    {"2120", HowMany<SharesSupport<1>, SharesSupport<2>, SharesSupport<3>, SharesSupport<4>>},
    {"2120PM", Either<SharesSupport<1>, SharesSupport<2>, SharesSupport<3>, SharesSupport<4>>},
    {"2210", All<Not<kFarms>, UnlessOverridden<form2210::kPenaltyChoice, FiguresOwnPenalty>>},
    {"2210F", All<kFarms, UnlessOverridden<form2210::kPenaltyChoice, kExplainsUnderpayment>>},
    {"2441", All<On1040, kHasCareExpenses>},
    {"2555", All<kHasForeignIncome, Not<kMayFile2555EZ>>},
    {"25EZ", All<kHasForeignIncome, kMayFile2555EZ>},
    {"2688", Flag<381, 'Y'>},
    {"2848", Ticked},
    {"3468", NonZero<kInvestmentCredit>},
    {"3800", Either<kHasForm3800Entries, HasSeveralBusinessCredits>},
    {"3903", All<Not<Flag<answer::kIsForeignMove, 'Y'>>,
                 AnyDollars<819, amount::kExcessMovingReimbursements>>},
    {"3903F",
     All<Flag<answer::kIsForeignMove, 'Y'>, AnyDollars<823, amount::kExcessMovingReimbursements>>},
    {"4136", NonZero<amount::kForm4136Credit>},
    {"4137", Either<kTaxpayerTips, kSpouseTips>},
    {"4137 #1", kTaxpayerTips},
    {"4137 #2", kSpouseTips},
    {"4255", NonZero<887>},
    {"4562", CountDepreciatingActivities},
    {"DEPR", Depreciates},
    {"4562A", NonZero<891, 892, 894, 895, 896, 897, 898, 900, 901>},
    {"4684A", kPersonalCasualty},
    {"4684B", kBusinessCasualty},
    {"4684", Either<kPersonalCasualty, kBusinessCasualty>},
    {"4797", Either<HasPropertySales, HasRecapture>},
    {"4797A", HasPropertySales},
    {"4797B", HasRecapture},
    {"4835", HasRecords<form::k4835>},
    {"4868", Flag<376, 'Y', 'W'>},
    {"4952", All<AnyDollars<1105, 1106>, Itemizes>},
    {"4972", Either<kTaxpayerLumpSum, kSpouseLumpSum>},
    {"4972 #1", kTaxpayerLumpSum},
    {"4972 #2", kSpouseLumpSum},
};

}  // namespace

// The span refers to a table with static storage and can be kept by the caller.
std::span<const Rule> Forms1116To4972() { return kRules; }

}  // namespace tax95::rules
