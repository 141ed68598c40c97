// FEDREQI: which of Forms 5329 to 9465 a return needs, with the worksheets that go with them.
#include "calc/child_income.h"
#include "calc/filing_status.h"
#include "calc/gain_lines.h"
#include "calc/home_office_cells.h"
#include "calc/like_kind.h"
#include "calc/minimum_tax.h"
#include "printsel/copy_counts.h"
#include "printsel/required_rule.h"
#include "shared/amounts.h"
#include "shared/carryforward_file.h"
#include "shared/form_records.h"
#include "shared/return_lines.h"

namespace tax95::rules {
namespace {

// Elements of Amounts.
constexpr int kInvestmentCreditAllowed = 730;
constexpr int kJobsCreditAllowed = 1290;

// Flags in A.
constexpr int kPrints1040PC = 261;

// This number belongs to AuxTableA, so it must not be passed to Flag, which looks in A.
constexpr int kSpouse5329Choice = 101;  // in AuxTableA

// Form 5329. The special election trades these thresholds for lower, indexed ones.
struct ExcessThresholds {
  int regular, lump_sum;
};
constexpr ExcessThresholds kUsualThresholds{150'000, 750'000};
constexpr ExcessThresholds kElectedThresholds{144'551, 722'755};

// The first argument is a flag in A and the other two are cells in C. An amount must exceed its
// threshold, not just reach it: 150,000 of regular distributions does not pass on the usual terms,
// but passes against 144,551 once the election is Y. Either kind of distribution is enough, and
// the two are not added together.
template <int election, int regular, int lump_sum>
bool HasExcessDistributions(const Query& q) {
  const ExcessThresholds limit = Flag<election, 'Y'>(q) ? kElectedThresholds : kUsualThresholds;
  return RealOf(q.ret.C(regular)) > limit.regular || RealOf(q.ret.C(lump_sum)) > limit.lump_sum;
}

// The elements are added before the test, so amounts of 500 and -500 cancel and count as nothing.
template <int... numbers>
bool SumIsNonZero(const Query& q) {
  return SumOf(q.ret.Amounts, {numbers...}) != 0;
}

// Large distributions pass here even while the tax elements are all zero. That alone does not
// bring the form, because kTaxpayer5329 also looks at a total.
constexpr Test kTaxpayerPlanTaxes =
    Either<HasExcessDistributions<411, 1081, 1084>,
           AnyDollars<1227, 1228, amount::kTaxpayerEarlyDistributionTax, 1234, 1239, 1244>>;
constexpr Test kSpousePlanTaxes =
    Either<HasExcessDistributions<416, 1106, 1109>,
           AnyDollars<1252, 1253, amount::kSpouseEarlyDistributionTax, 1259, 1264, 1269>>;
// A Y in flag 570 calls for the form outright. Otherwise there must be both a source of tax and a
// total other than zero in 1227, 1234 and 935. An amount in 1239 alone passes the first test and
// fails the second.
constexpr Test kTaxpayer5329 =
    Either<Flag<570, 'Y'>, All<kTaxpayerPlanTaxes, SumIsNonZero<1227, 1234, 935>>>;
// This is the taxpayer's test over the spouse's cells, with 571 for 570 and 938 for 935. Keep the
// two in step when either changes.
constexpr Test kSpouse5329 =
    Either<Flag<571, 'Y'>, All<kSpousePlanTaxes, SumIsNonZero<1252, 1259, 938>>>;

// An N counts as well as a Y, because the question is whether the preparer answered at all, not
// what the answer was.
bool AnyFlagTyped(const Block& ret, std::initializer_list<int> flags) {
  return std::ranges::any_of(flags, [&](int flag) { return Present(ret.A(flag)); });
}

// When the form goes by the input screens, any entry on the spouse's screens calls for it.
bool Spouse5329HasEntries(const Query& q) {
  const Block& ret = q.ret;
  // Unless the choice is kIfTicked, the entries are not looked at. Cells 1104 to 1111 take in 1106
  // and 1109, which kSpousePlanTaxes weighs against the thresholds; here text of any size in them
  // is enough.
  return First(ret.AuxTableA(kSpouse5329Choice)) == kIfTicked &&
         (AnyText(ret.C, 1087, 1090) || AnyText(ret.C, 1104, 1111) || AnyText(ret.C, 2366, 2367) ||
          AnyFlagTyped(ret, {382, 395, 416, 417}));
}

// Form 6251 is also filed to show how the tentative minimum tax limits a credit.
bool HasLimitedCredits(const Query& q) {
  // There are three ways in: a care credit that was actually cut by its limit, entries for Form
  // 3800, or at least two of the seven credits counted below. An investment credit alone counts 1
  // and does not pass; with a jobs credit beside it the count is 2 and it does.
  return All<AnyDollars<amount::kCareCreditBeforeLimit>, CareCreditIsLimited>(q) ||
         kHasForm3800Entries(q) ||
         HowMany<NonZero<kInvestmentCredit>, NonZero<kJobsCredit>, NonZero<amount::kResearchCredit>,
                 Set<535>, Set<536>, Set<580>, Set<581>>(q) > 1;
}
// The exemption, child and passive worksheets for this tax are all built on this test, so
// narrowing it removes them along with Form 6251.
constexpr Test kFigures6251 =
    All<Either<On1040, On1040NR>,
        Either<NonZero<1345, kInvestmentCreditAllowed, kJobsCreditAllowed>, HasLimitedCredits>>;
// A tax typed over the computed one drops worksheets WSC3 and WSC4, since they would explain a
// figure that is not used. Form 6251 itself still prints.
constexpr Test kFiguresExemption =
    All<kFigures6251, WorksheetsNotRefused, Not<Typed<form6251::kTypedTax>>>;

bool HasAmtPassiveWorksheets(const Query& q) { return q.HasFile(kAmtWorksheetFile); }

// A young taxpayer passes by age or by the answer given, whatever the income.
bool ExemptionIsReduced(const Query& q) {
  // A threshold of zero is treated as no threshold. Without the check for that below, a status
  // that lacks one would pass on the first dollar of income.
  const Amount threshold = FiguresFor(q.filing_status).minimum_tax.threshold;
  return q.AgeAtYearEnd(kTaxpayer) < form8814::kAgeLimit || Flag<answer::kIsChildUnder14, 'Y'>(q) ||
         (threshold > 0 && q.Line(form6251::kIncome) > threshold);
}

// The tentative tax must be above the regular tax; when they are equal no minimum tax is due and
// the worksheet is left out.
bool ChildOwesMinimumTax(const Query& q) {
  return Flag<answer::kIsChildUnder14, 'Y'>(q) &&
         q.Line(form6251::kTentativeTax) > q.Line(form6251::kRegularTax);
}

constexpr Test kHomeOnInstallments = Flag<form2119::kGainDestination, 'I'>;
bool PropertyOnInstallments(const Query& q) { return !InstallmentSales(q.ret).empty(); }

// The result is a number of pages, not a yes or no; rules in the table may return either.
int ShelterPagesNeeded(const Query& q) { return ShelterPages(q.ret); }

// The values, in C, of the gifts in one section of Form 8283.
template <int... values>
bool GaveProperty(const Query& q) {
  // Each value is tested by itself, so one positive gift is enough and a negative entry cannot
  // cancel it.
  return ((RealOf(q.ret.C(values)) > 0) || ...);
}
constexpr Test kSmallGifts = GaveProperty<1170, 1175, 1180, 1185, 1190>;
constexpr Test kAppraisedGifts = GaveProperty<1197, 1203, 1209, 1215>;

constexpr Test kTaxpayer8606 =
    Either<AnyDollars<1471>, Flag<kTaxpayerWants8606, 'Y'>, Flag<470, 'Y'>>;
// The spouse's entries count only on a joint return, so cells left filled after a change of status
// bring no second form.
constexpr Test kSpouse8606 =
    All<Joint, Either<AnyDollars<1483>, Flag<kSpouseWants8606, 'Y'>, Flag<471, 'Y'>>>;

bool ElectsForDependent(const Query& q) { return !ElectedChildren(q.ret).empty(); }

// The children entered on the return itself, from 1.
template <int child>
bool ReportsChild(const Query& q) {
  // Children are numbered from 1 in the rules but from 0 in ChildOnReturn, so child 5 is looked up
  // as 4. The two offsets are then counted from that child's own first element.
  const int lines = form8814::ChildOnReturn(child - 1).lines;
  return q.AnyDollars({lines + form8814::kReported, lines + form8814::kTax});
}

// The first record that passes is left in the field arrays.
template <int form, Test holds>
bool AnyRecord(const Query& q) {
  // The record number is not needed: stepping through FormRecords is what puts each record's
  // fields where the test reads them. Stopping at the first match leaves that record in place.
  for ([[maybe_unused]] const int record : FormRecords(q.ctx, form)) {
    if (holds(q)) return true;
  }
  return false;
}

bool DescribesExchange(const Query& q) {
  const Block& ret = q.ret;
  return AnyText(ret.H, 79, 80) || AnyText(ret.C, 1298, 1306) || AnyText(ret.C, 2550, 2550) ||
         AnyFlagTyped(
             ret, {exchange_field::kWithRelatedParty, exchange_field::kRelatedPartyDisposed, 488});
}

// A replacement that costs exactly the divested basis passes. With a basis of 40,000, a cost of
// 40,000 is enough and 39,999 is not.
bool IsConflictOfInterestSale(const Query& q) {
  return Flag<exchange_field::kHasConflictSale, 'Y'>(q) &&
         RealOf(q.ret.C(exchange_field::kDivestedBasis)) <=
             RealOf(q.ret.C(exchange_field::kReplacementCost));
}

// Schedule C's data file is left open for the count of copies that follows.
bool HasBusinessAtHome(const Query& q) {
  // The answer is taken before the file is opened again below, so the reopening has no part in it.
  const bool found = AnyRecord<form::kScheduleC, Flag<form8829::kHasHomeOffice, 'Y'>>(q);
  if (HasRecords<form::kScheduleC>(q)) {
    // FormIdx has to name Schedule C while its file is opened, and keep puts the earlier value
    // back at the end of the block.
    const Restore keep(q.ctx.block.FormIdx);
    q.ctx.block.FormIdx = form::kScheduleC;
    FieldStore::Federal(q.ctx).OpenFormFile();
  }
  return found;
}

// Form 8841 is for incomes that the higher rates of 1993 reached.
bool DefersTax(const Query& q) {
  // The first slot serves a status outside the known range, and with a threshold of 0 it lets
  // through any positive taxable income. A single filer passes at 115,001 but not at 115,000.
  constexpr int kThresholdByStatus[] = {0, 115'000, 140'000, 70'000, 127'500, 140'000};
  const bool known = q.filing_status >= kSingle && q.filing_status <= kQualifyingWidow;
  return Flag<789, 'Y'>(q) && q.Line(amount::kMinimumTax) <= 0 &&
         q.Line(amount::kTaxableIncome) > kThresholdByStatus[known ? q.filing_status : 0];
}
bool HasCredits(const Query& q) { return q.Line(amount::kTotalCredits) > 0; }

// A typed number of copies wins over the tick marks. A count of 3 gives 3 even when nothing is
// ticked; a count of 0 gives 1 if the form is ticked under either name.
int ForeignAccountReports(const Query& q) {
  const int copies = ToInt16(q.Line(kForeignAccountCopies));
  if (copies != 0) return copies;
  return Ticked(q) || IsFormTicked(q.ret, "TDF-1") ? 1 : kNotNeeded;
}

// A form and its parts share the same named tests, so that they agree: 8283 is needed exactly when
// 8283A or 8283B is. Change the shared test rather than one entry.
constexpr Rule kRules[] = {
    {"5329", Either<kTaxpayer5329, kSpouse5329>},
    {"5329 #1", kTaxpayer5329},
    {"5329 #2", Either<kSpouse5329, Spouse5329HasEntries>},
    {"5884", NonZero<kJobsCredit>},
    {"6198", HasRecords<form::k6198>},
    {"6251", kFigures6251},
    {"WSC3", All<kFiguresExemption, ExemptionIsReduced>},
    {"AMT PAS",
     All<kFigures6251, UnlessOverridden<passive::kForm8582Choice, HasAmtPassiveWorksheets>>},
    {"WSC4", All<kFiguresExemption, ChildOwesMinimumTax>},
    {"6252PM", Either<HasRecords<form::k6252>, kHomeOnInstallments, PropertyOnInstallments>},
    {"6252", HasRecords<form::k6252>},
    {"6252 21", kHomeOnInstallments},
    {"6252 47", PropertyOnInstallments},
    {"6765", AnyDollars<1376, amount::kResearchCredit>},
    {"8271", AnyDollars<kK1Shelters, kBusinessShelters>},
    {"8271B", ShelterPagesNeeded},
    {"8283", Either<kSmallGifts, kAppraisedGifts>},
    {"8283A", kSmallGifts},
    {"8283B", kAppraisedGifts},
    {"8332", Ticked},
    {"8396", AnyDollars<amount::kForm8396Credit, 926, 928, 929>},
    {"8453", All<Flag<answer::kFilesElectronically, 'Y'>, Not<Flag<kPrints1040PC, 'Y'>>>},
    {"EF", Flag<answer::kFilesElectronically, 'Y'>},
    {"PC", Flag<kPrints1040PC, 'Y', 'P'>},
    {"8582", kHasPassiveLosses},
    {"8582CR", NonZero<4254>},
    {"8586", NonZero<789>},
    {"8606", Either<kTaxpayer8606, kSpouse8606>},
    {"8606 #1", HowMany<kTaxpayer8606>},
    {"8606 #2", HowMany<kSpouse8606>},
    {"8615", NonZero<1499>},
    {"8801", AnyDollars<1516, 1517>},
    {"8803", NonZero<950>},
    {"8814", Either<ElectsForDependent, ReportsChild<1>, ReportsChild<2>, ReportsChild<3>,
                    ReportsChild<4>, ReportsChild<5>>},
    {"8814A", ElectsForDependent},
    {"8814B #1", ReportsChild<1>},
    {"8814B #2", ReportsChild<2>},
    {"8814B #3", ReportsChild<3>},
    {"8814B #4", ReportsChild<4>},
    {"8814B #5", ReportsChild<5>},
    {"8822", Ticked},
    {"8824A", AnyRecord<form::k8824, DescribesExchange>},
    {"8824B", AnyRecord<form::k8824, IsConflictOfInterestSale>},
    {"8824", All<Ticked, Not<Flag<989, 'Y'>>>},
    {"8829", HasBusinessAtHome},
    {"8841", DefersTax},
    {"WSB3", All<DefersTax, WorksheetsOn, HasCredits>},
    {"8888", Flag<616, 'Y'>},
    {"9465", Ticked},
    {"TDF", ForeignAccountReports},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Rule> Forms5329To9465() { return kRules; }

}  // namespace tax95::rules
