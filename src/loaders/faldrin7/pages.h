// The pages that FALDRIN7 fills. Most worksheets arrive with their plain lines filled by the form
// printer; a line that a worksheet's instructions skip prints as "0".
#pragma once

#include "loaders/frame/page.h"

namespace tax95 {

// summaries.cpp
void FillComparisonPage1(Page& page, const Block& ret);
// Also sets the estimated-tax penalties, whose fields depend on each year's overpayment, and the
// names of both filing statuses.
void FillComparisonPage2(Page& page, const Block& ret);
// Adds only the early withdrawal penalty and the filing status to what the page already holds.
void FillTaxSummary(Page& page, const Block& ret);
// Adds up fields read back from the page, so the plain lines must be filled before it runs.
void FillModifiedAgi(Page& page, const Block& ret);

// deduction_worksheets.cpp
void FillItemizedLimit(Page& page, const Block& ret);
void FillExemptionDeduction(Page& page, const Block& ret);
void FillHealthInsuranceForOne(Page& page, const Block& ret);
void FillHealthInsuranceForBoth(Page& page, const Block& ret);
void FillDependentDeduction1040(Page& page, const Block& ret);
void FillDependentDeduction1040A(Page& page, const Block& ret);
void FillDependentDeduction1040EZ(Page& page, const Block& ret);

// credit_worksheets.cpp
void FillExcessSocialSecurityForOne(Page& page, const Block& ret);
void FillExcessSocialSecurityForBoth(Page& page, const Block& ret);
void FillEarnedIncomeCredit1040(Page& page, const Block& ret);
void FillEarnedIncomeCreditShortForms(Page& page, const Block& ret);

// minimum_tax_worksheets.cpp
void FillCreditLimitShort(Page& page, const Block& ret);
// Unlike the short form, it may also set attributes on two skipped lines.
void FillCreditLimitLong(Page& page, const Block& ret);
void FillMinimumTaxCheckShort(Page& page, const Block& ret);
void FillMinimumTaxCheckLong(Page& page, const Block& ret);
// May leave the page as it was, when no exemption is lost.
void FillMinimumTaxExemption(Page& page, const Block& ret);
void FillChildMinimumTaxLimit(Page& page, const Block& ret);

// retirement_worksheets.cpp
void FillSimplifiedMethod(Page& page, const Block& ret);
// Shapes columns only; the two long forms also put amounts before they do so.
void FillIraShort(Page& page, const Block& ret);
void FillIraLongA(Page& page, const Block& ret);
// Differs from the A worksheet in its layout, and in a limit that comes from the return.
void FillIraLongB(Page& page, const Block& ret);
// Goes by the page's instance and ignores the return block.
void FillForm8606(Page& page, const Block& ret);

// form8814.cpp, form8582cr.cpp, form8829.cpp
void FillForm8814ForDependent(Page& page, const Block& ret);
void FillForm8814ForBlock(Page& page, const Block& ret);
void FillForm8582CRPage1(Page& page, const Block& ret);
void FillForm8582CRPage2(Page& page, const Block& ret);
void FillForm8829(Page& page, const Block& ret);

}  // namespace tax95
