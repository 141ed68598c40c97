// IYEBSUBS: how many copies a repeatable form has, and which instance stands behind each.
#pragma once

#include <vector>

#include "shared/context.h"

namespace tax95 {

// The copies of a needed form. Installment sales, Forms 8814 and Forms 8829 also list their records
// in AuxTableC, AuxTableD and AuxTableE. FormIdx is left at the row's input form.
int CountCopies(Context& ctx, const FormMasterRow& row);

// The record of the row's input form that a copy prints; 0 when the copy is not one record.
int RecordOfCopy(const Block& block, const FormMasterRow& row, int copy);

// The Form 4797 properties that are flagged as installment sales.
std::vector<int> InstallmentSales(const Block& block);
// The dependents under 14 whose income the parents report on Form 8814.
std::vector<int> ElectedChildren(const Block& block);
// The casualty events of personal-use property (Section A of Form 4684), or of business property.
std::vector<int> Casualties(const Block& block, bool personal_use);
// The distribution rows whose annuity is taxed by the simplified general rule.
std::vector<int> SimplifiedRulePensions(const Block& block);
// The texts of the preparer's notes.
std::vector<std::string> Notes(const Block& block);

// Form 8271: the pages that the registration numbers of the tax shelters take, 0 for none.
constexpr int kSheltersOnPage = 10;
int ShelterPages(const Block& block);

// Form 4797, Part III.
constexpr int kRecapturesOnPage = 4;
int RecaptureProperties(const Block& block);

// Whether K-1 rents and royalties take a column of Schedule E.
bool HasK1Royalties(const Block& block);
constexpr int kScheduleEColumns = 3;

}  // namespace tax95
