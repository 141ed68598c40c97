/*
 * Ties each worksheet or form page of this loader to the function that fills it, and hands that
 * table to RunLoader. A row pairs a form code with one page number, or with kEveryPage, and a
 * filler that takes the page and the return block. One filler may serve several codes, as
 * FillIraShort does for three, so a change to it shows on all of them. Two fillers stand here; the
 * others are declared in pages.h.
 */
#include "loaders/faldrin7/loader7.h"

#include "loaders/faldrin7/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// Fields 25 to 27 are blanked when the amount is zero or negative; with a positive one the page
// stays as it arrived.
void FillWorksheetB9(Page& page, const Block& ret) {
  if (ret.Amounts(3841) <= 0) page.EmptyRange(25, 27);
}

// Takes nothing from the return block, which is a parameter only because the table needs one
// signature.
void FillEstimatedTax(Page& page, const Block&) { page.SuppList("SCHES1"); }

// "WSA2B", "WSA7B" and "WSA7C" come here too, but print as the form printer filled them.
// clang-format off
constexpr PageRules kPages[] = {
    {"2YR",   1, FillComparisonPage1},
    {"2YR",   2, FillComparisonPage2},
    {"ISUM",  1, FillTaxSummary},
    {"WSA1A", 1, FillItemizedLimit},
    {"WSA2A", 1, FillExemptionDeduction},
    {"WSA3A", 1, FillHealthInsuranceForBoth},
    {"WSA3B", 1, FillHealthInsuranceForOne},
    {"WSA4A", 1, FillExcessSocialSecurityForBoth},
    {"WSA4B", 1, FillExcessSocialSecurityForOne},
    {"WSA5A", 1, FillSimplifiedMethod},
    {"WSA5B", 1, FillSimplifiedMethod},
    {"WSA6A", 1, FillCreditLimitLong},
    {"WSA6B", 1, FillCreditLimitShort},
    {"WSA8B", 1, FillIraShort},
    {"TIR1",  1, FillIraShort},
    {"IRA1",  kEveryPage, FillIraShort},
    {"WSA9B", 1, FillIraLongA},
    {"TIR2",  1, FillIraLongB},
    {"IRA2",  kEveryPage, FillIraLongB},
    {"WSB1A", 1, FillDependentDeduction1040},
    {"WSB1B", 1, FillDependentDeduction1040A},
    {"WSB1C", 1, FillDependentDeduction1040EZ},
    {"WSB2A", 1, FillMinimumTaxCheckLong},
    {"WSB2B", 1, FillMinimumTaxCheckShort},
    {"WSB4A", 1, FillEarnedIncomeCredit1040},
    {"WSB4B", 1, FillEarnedIncomeCreditShortForms},
    {"WSB5",  1, FillModifiedAgi},
    {"WSB9",  1, FillWorksheetB9},
    {"WSC3",  1, FillMinimumTaxExemption},
    {"WSC4",  1, FillChildMinimumTaxLimit},
    {"WSC6",  1, FillEstimatedTax},
    {"85CR",  1, FillForm8582CRPage1},
    {"85CR",  2, FillForm8582CRPage2},
    {"8606",  1, FillForm8606},
    {"8814A", 1, FillForm8814ForDependent},
    {"8814B", 1, FillForm8814ForBlock},
    {"8829",  kEveryPage, FillForm8829},
};
// clang-format on

}  // namespace

std::string Loader7Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
