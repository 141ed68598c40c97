// FEDREQI: which worksheets, summaries and pages of the practice go with a return.
#include "calc/deductions.h"
#include "calc/filing_status.h"
#include "printsel/copy_counts.h"
#include "printsel/required_rule.h"
#include "shared/amounts.h"
#include "shared/carryforward_file.h"
#include "shared/comparison_file.h"
#include "shared/return_lines.h"

namespace tax95::rules {
namespace {

// Elements of SetupFields.
constexpr int kCoverPage = 59;
constexpr int kSummary = 60;
constexpr int kBilling = 72;
constexpr int kTransmittal = 73;
// The lines from 111 to 114 matter only when this field is Y.
constexpr int kOwnCoverLines = 93;
constexpr int kFirstCoverLine = 111;
constexpr int kLastCoverLine = 114;

// Elements of Amounts.
constexpr int kNonresidentIncome = 1155;  // adjusted gross income on Form 1040NR

// Answers in A.
constexpr int kTaxpayerIsClaimed = 5, kSpouseIsClaimed = 10;
constexpr int kNonresidentStatusBox = 610;

// The constant answer lets the table hold a page that has no condition of its own.
bool Always(const Query&) { return true; }
// For worksheets that are printed only when the preparer forces them.
bool Never(const Query&) { return false; }

// Every test passed here is joined with WorksheetsOn, so one switch covers all the entries built
// from it. An entry written without it, such as SUPPLE or CARRY, does not depend on that switch.
template <Test... tests>
constexpr Test kWorksheet = All<WorksheetsOn, tests...>;

bool HasPtpWorksheet(const Query& q) { return q.HasFile(kPtpWorksheetFile); }

// Element 464 counts only when it differs from 463. If both are 3,000 that pair gives no reason
// for a worksheet; if 463 is 5,000 it does.
bool FiguresGainsOrCarryover(const Query& q) {
  return (q.AnyDollars({464}) && q.Line(464) != q.Line(463)) || q.AnyDollars({290, 457}) ||
         Flag<580, 'Y'>(q);
}

// Trailing blanks and lower case are removed, so a stored "c " matches "C".
std::string Setting(const Query& q, int field) {
  return Upper(TrimRight(q.ret.SetupFields(field)));
}
bool PrintsCover(const Query& q) { return IsOneOf(Setting(q, kCoverPage), {"C", "S"}); }
// A Y with no text in the four lines is not enough; the cover then prints as Z1 and not Z2.
bool HasOwnCoverLines(const Query& q) {
  return Setting(q, kOwnCoverLines) == "Y" &&
         AnyText(q.ret.SetupFields, kFirstCoverLine, kLastCoverLine);
}

template <int field>
bool PrintsPage(const Query& q) {
  // A blank means no, the same as N. Any other character prints the page.
  return !IsOneOf(First(q.ret.SetupFields(field)), " N");
}

// The file is looked for first, so that Notes is not asked to read one that does not exist.
bool HasNotes(const Query& q) {
  return q.ctx.disk.FileExists(q.ret.CheckFileName) && !Notes(q.ret).empty();
}

bool PrintsSummary(const Query& q) { return IsY(q.ret.SetupFields(kSummary)) && Resident(q); }
// The constant holds the extension without its dot. This test picks between the two summaries: a
// comparison file gives 2YRSUM and its absence gives TAXSUM, never both.
bool HasLastYear(const Query& q) { return q.HasFile("." + std::string(kComparisonExtension)); }

// No IRA deduction is allowed from the year in which its owner reaches 70 1/2.
bool IsTooOldForIra(const Query& q, const PersonCells& person, int ira) {
  constexpr int kAgeLimit = 70;
  constexpr int kJune = 6;
  const int age = q.AgeAtYearEnd(person);
  // The birth date starts with the month. Someone who turns 70 on June 30 reaches 70 1/2 in
  // December of the same year, but a July birthday puts it off to the next January. At 70 the
  // month therefore decides, and from 71 on it no longer matters.
  const bool born_by_june = RealOf(Left(q.ret.C(person.birth_date), 2)) <= kJune;
  // A person without a contribution is not reported as too old, because there is no deduction to
  // refuse.
  return Present(q.ret.B(ira)) && (age > kAgeLimit || (age == kAgeLimit && born_by_june));
}

bool FiguresIraDeduction(const Query& q) {
  // On a joint return both must be past the age. One spouse who contributes and is still under it
  // keeps the worksheet.
  const bool too_old = IsTooOldForIra(q, kTaxpayer, kTaxpayerIraContribution) &&
                       (!Joint(q) || IsTooOldForIra(q, kSpouse, kSpouseIraContribution));
  // The cells from the taxpayer's to the spouse's contribution are read as one range in B, so one
  // contribution is enough.
  return CountFilled(q.ret.B, kTaxpayerIraContribution, kSpouseIraContribution) > 0 &&
         !Flag<15, 'Y'>(q) && !too_old;
}

// With both benefits and an IRA, one combined worksheet takes the place of the separate ones.
constexpr Test kHasBenefits = Typed<127, 128, 108>;
// WorksheetsOn is not part of this test, unlike the separate worksheets below, so the combined one
// can print without that switch.
constexpr Test kCombinedWorksheet = All<WorksheetsNotRefused, NonZero<990>>;
// The combined worksheet is ruled out by name here, so the benefits are never worked out on two
// worksheets.
constexpr Test kBenefitsWorksheet =
    kWorksheet<WorksheetsNotRefused, kHasBenefits, Not<kCombinedWorksheet>>;
constexpr Test kIraWorksheet1 = kWorksheet<WorksheetsNotRefused, FiguresIraDeduction, NonZero<988>>;
// Elements 988 and 989 choose between the two IRA worksheets. The second is also closed to anyone
// with benefits.
constexpr Test kIraWorksheet2 =
    kWorksheet<WorksheetsNotRefused, FiguresIraDeduction, Not<kHasBenefits>, NonZero<989>>;

// The limits on high incomes go by the status as it was typed. Form 1040NR has its own six: 3 to 5
// are married, and 6 is a widow or widower.
StatusFigures IncomeLimits(const Query& q) {
  constexpr int kNonresidentWidow = 6;
  // The status comes from the return itself and not from q.filing_status, which other rules use.
  int status = q.ret.FilingStatus;
  if (On1040NR(q)) {
    const char box = First(q.ret.A(kNonresidentStatusBox));
    // A box of 4 gives married filing separately, and a blank or an unexpected character falls to
    // single.
    status = IsOneOf(box, "345") ? kMarriedSeparate : box == '6' ? kNonresidentWidow : kSingle;
  }
  // The value 6 exists only for Form 1040NR, so it is changed to the widow's status before the
  // figures are looked up.
  return FiguresFor(status == kNonresidentWidow ? kQualifyingWidow : status);
}

bool ItemizingIsLimited(const Query& q) {
  // Income over the threshold is not enough. The totals before and after the limit must also
  // differ, so the worksheet appears only when the deductions were really cut. Form 1040NR keeps
  // both its income and its totals in elements of its own.
  const Amount threshold = IncomeLimits(q).itemized_threshold;
  if (On1040NR(q)) return q.Line(kNonresidentIncome) > threshold && q.Line(1211) != q.Line(1207);
  return q.Line(amount::kAdjustedGrossIncome) > threshold &&
         !Flag<answer::kSpouseItemizes, 'N'>(q) &&
         q.Line(schedule_a::kTotalBeforeLimit) != q.Line(schedule_a::kTotalAllowed);
}

// The income element is a parameter because residents and nonresidents keep it in different
// places; both are held against the same set of limits.
template <int income>
bool ExemptionsPhaseOut(const Query& q) {
  return q.Line(income) > IncomeLimits(q).this_year.phase_out.threshold;
}
constexpr Test kResidentPhaseOut = ExemptionsPhaseOut<amount::kAgiOnPage2>;
constexpr Test kNonresidentPhaseOut = ExemptionsPhaseOut<kNonresidentIncome>;

// The spouse's premiums are looked at only on a joint return.
constexpr Test kPaysHealthInsurance =
    Either<Typed<kTaxpayerInsurance.premiums>, All<Joint, Typed<kSpouseInsurance.premiums>>>;
constexpr Test kOverWithheld = NonZero<amount::kExcessSocialSecurity>;

bool UsesSimplifiedRule(const Query& q) { return !SimplifiedRulePensions(q.ret).empty(); }

// Being claimed by someone else matters only if the standard deduction is the larger. When it
// equals the itemized total, the worksheet is left out.
bool TakesDependentDeduction(const Query& q) {
  return (Flag<kTaxpayerIsClaimed, 'Y'>(q) || (Joint(q) && Flag<kSpouseIsClaimed, 'Y'>(q))) &&
         q.Line(amount::kStandardDeduction) > q.Line(amount::kItemizedDeductions);
}

// A typed credit has no working to show. Otherwise the credit is compared with the lesser of 917
// and 920: with 2,000 and 1,500, a credit of 1,500 was not cut further and needs no worksheet,
// while 1,200 does.
bool MortgageCreditIsLimited(const Query& q) {
  return !AnyText(q.ret.C, kTypedForm8396Credit, kTypedForm8396Credit) &&
         q.Line(amount::kForm8396Credit) != MinNonNeg(q.Line(917), q.Line(920));
}

// Element 1429 must hold an amount and the modified income must differ from the ordinary one, or
// the worksheet would only repeat the same figure.
bool ModifiesGrossIncome(const Query& q) {
  return q.AnyDollars({1429}) &&
         q.Line(amount::kAdjustedGrossIncome) != q.Line(passive::kModifiedAgi);
}

// Where a worksheet has several codes, the plain one goes by the condition alone and the lettered
// ones add the form it belongs to. WSA1, for example, holds for either form, WSA1A for residents
// and WSA1B for Form 1040NR. A changed condition should go into the shared test so that they stay
// together.
constexpr Rule kRules[] = {
    {"8582 WKS", kHasPassiveLosses},
    {"PTP WKS", HasPtpWorksheet},
    {"DWKT", kWorksheet<FiguresGainsOrCarryover>},
    {"DWKTA", kWorksheet<FiguresGainsOrCarryover, Resident>},
    {"WSB7B", kWorksheet<FiguresGainsOrCarryover, On1040NR>},
    {"Z1", All<PrintsCover, Not<HasOwnCoverLines>>},
    {"Z2", All<PrintsCover, HasOwnCoverLines>},
    {"BILLING", PrintsPage<kBilling>},
    {"TRANS", PrintsPage<kTransmittal>},
    {"NOTES", HasNotes},
    {"SUPPLE", Always},
    {"IRA1", All<kIraWorksheet1, On1040>},
    {"IRA2", All<kIraWorksheet2, On1040>},
    {"IRS", kCombinedWorksheet},
    {"SSW", All<kBenefitsWorksheet, On1040>},
    {"WSA7B", All<kBenefitsWorksheet, On1040A>},
    {"WSA8B", All<kIraWorksheet1, On1040A>},
    {"WSA9B", All<kIraWorksheet2, On1040A>},
    {"WSA7", kBenefitsWorksheet},
    {"WSA8", kIraWorksheet1},
    {"WSA9", kIraWorksheet2},
    {"WSA1", kWorksheet<ItemizingIsLimited>},
    {"WSA1A", kWorksheet<ItemizingIsLimited, Resident>},
    {"WSA1B", kWorksheet<ItemizingIsLimited, On1040NR>},
    {"WSA2", kWorksheet<Either<kResidentPhaseOut, kNonresidentPhaseOut>>},
    {"WSA2A", kWorksheet<kResidentPhaseOut, Resident>},
    {"WSA2B", kWorksheet<kNonresidentPhaseOut, On1040NR>},
    {"WSA3", kWorksheet<kPaysHealthInsurance>},
    {"WSA3A", kWorksheet<kPaysHealthInsurance, Resident>},
    {"WSA3B", kWorksheet<kPaysHealthInsurance, On1040NR>},
    {"WSA4", kWorksheet<kOverWithheld>},
    {"WSA4A", kWorksheet<kOverWithheld, Resident>},
    {"WSA4B", kWorksheet<kOverWithheld, On1040NR>},
    {"WSA5", kWorksheet<UsesSimplifiedRule>},
    {"WSA5A", kWorksheet<UsesSimplifiedRule, Resident>},
    {"WSA5B", kWorksheet<UsesSimplifiedRule, On1040NR>},
    {"WSA6", kWorksheet<CareCreditIsLimited>},
    {"WSA6A", kWorksheet<CareCreditIsLimited, On1040>},
    {"WSA6B", kWorksheet<CareCreditIsLimited, On1040A>},
    {"WSA7C", kWorksheet<NonZero<746>, On1040EZ>},
    {"WSB1A", kWorksheet<TakesDependentDeduction, On1040>},
    {"WSB1B", kWorksheet<TakesDependentDeduction, On1040A>},
    {"WSB1C", kWorksheet<TakesDependentDeduction, On1040EZ>},
    {"WSB1", kWorksheet<TakesDependentDeduction>},
    {"WSB2A", Never},
    {"WSB2B", Never},
    {"WSC5", kWorksheet<MortgageCreditIsLimited, On1040>},
    {"TAXSUM", All<PrintsSummary, Not<HasLastYear>>},
    {"2YRSUM", All<PrintsSummary, HasLastYear>},
    {"WSB5", Either<ModifiesGrossIncome, Flag<passive::kForm8582Choice, kForced>>},
    {"CARRY", CarryforwardPages},
};

}  // namespace

// The span points at static data and needs no owner.
std::span<const Rule> WorksheetsAndPracticePages() { return kRules; }

}  // namespace tax95::rules
