/*
 * Finds how many copies a form needs and which record each copy prints. CountCopies goes by the
 * input form that feeds the row, or by the copy slot if there is none. For installment sales,
 * elected children and home offices it also stores the record numbers in AuxTableC, AuxTableD and
 * AuxTableE, where RecordOfCopy looks them up, so the count has to come first. InstallmentSales,
 * ElectedChildren and Casualties pick their instances from the answers in the block and return
 * them in rising order.
 */
#include "printsel/copy_counts.h"

#include <algorithm>

#include "calc/annuity.h"
#include "calc/casualty.h"
#include "calc/child_income.h"
#include "calc/gain_lines.h"
#include "calc/home_office_cells.h"
#include "calc/property_sale.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "printsel/form_choices.h"
#include "printsel/print_list.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/depreciation_data.h"
#include "shared/form_records.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kCasualtyEvents = 10;
constexpr int kFirstNote = 90;  // in G
constexpr int kLastNote = 99;

// The usual upper bounds of AuxTableC, AuxTableD and AuxTableE.
constexpr int kSaleListSize = 60;
constexpr int kChildListSize = 10;
constexpr int kHomeOfficeListSize = 99;

// The instances, of 1 to `count`, that pass the test.
std::vector<int> InstancesWhere(int count, const auto& holds) {
  std::vector<int> instances;
  for (int n = 1; n <= count; ++n) {
    if (holds(n)) instances.push_back(n);
  }
  return instances;
}

int Count(const auto& list) { return static_cast<int>(list.size()); }
// Rounds up: 5 items at 2 to a page give (5 + 1) / 2 = 3 pages, and no items give none.
int PagesFor(int items, int on_page) { return (items + on_page - 1) / on_page; }

int ListRecords(Array<int>& table, int usual_size, const std::vector<int>& records) {
  // The table grows past its usual size when there are more records than that, as the loop fills
  // it from element 1.
  table.Dimension(0, std::max(usual_size, Count(records)));
  int copy = 0;
  for (const int record : records) table(++copy) = record;
  return copy;
}

// Gives a form one copy, of record 1, when no record qualifies.
std::vector<int> OrFirst(const std::vector<int>& records) {
  return records.empty() ? std::vector{1} : records;
}

bool IsForm8829(const FormMasterRow& row) { return Contains(row.Code, "8829"); }
bool IsSectionA(const FormMasterRow& row) { return TrimText(row.Code) == "4684A"; }

File OpenDataFile(Context& ctx, int form) {
  const FormTableEntry& entry = ctx.block.FormTable(form);
  const int record_length = TextReader(ctx.disk, entry.LayoutFile).IntItem();
  return ctx.disk.Open(entry.DataFile, FileMode::kInput, record_length);
}

std::vector<int> WithData(File& file, std::vector<int> records) {
  // If sales 1, 3 and 4 are chosen and record 3 is blank, 1 and 4 are left, so copy 2 prints
  // record 4.
  std::erase_if(records, [&](int record) { return IsBlank(file.ReadRecord(record)); });
  return records;
}

// When one form is asked for by name, any business may be the one meant.
std::vector<int> BusinessesAtHome(Context& ctx) {
  std::vector<int> businesses;
  for (const int n : FormRecords(ctx, form::kScheduleC, {.keep_empty_file = true})) {
    // The answer is read again for each n, so the test relies on the loop having loaded that
    // record into the block.
    if (!ctx.block.PrintSetText.empty() || IsY(ctx.block.A(form8829::kHasHomeOffice))) {
      businesses.push_back(n);
    }
  }
  return businesses;
}

int CopiesByInputForm(Context& ctx, const FormMasterRow& row) {
  Block& block = ctx.block;
  // FormIdx is left changed, and LoadFormMaster restores it.
  const int form = block.FormIdx = row.InputFormIdx;
  // Form 8829 lists record 1 here because RecordOfCopy takes its records from AuxTableE even
  // without a data file.
  if (!HasFormFile(ctx, form)) return IsForm8829(row) ? ListRecords(block.AuxTableE, 1, {1}) : 1;

  File file = OpenDataFile(ctx, form);
  if (form == form::k6252For4797) {
    return ListRecords(block.AuxTableC, kSaleListSize,
                       OrFirst(WithData(file, InstallmentSales(block))));
  }
  if (form == form::k8814) {
    // No record 1 is put in as a substitute here, so 8814 gets no copies if no child qualifies.
    return ListRecords(block.AuxTableD, kChildListSize, WithData(file, ElectedChildren(block)));
  }
  if (form == form::kScheduleC && IsForm8829(row)) {
    return ListRecords(block.AuxTableE, kHomeOfficeListSize, OrFirst(BusinessesAtHome(ctx)));
  }
  if (form == form::kScheduleE) {
    // K-1 royalties take one column more. If a page has 3 columns, 3 properties and royalties need
    // (4 + 2) / 3 = 2 pages.
    return PagesFor(file.RecordCount() + HasK1Royalties(block), kScheduleEColumns);
  }
  if (form == form::k4684 && !OffersEveryForm(block)) {
    return Count(Casualties(block, IsSectionA(row)));
  }
  return file.RecordCount();
}

// The counts raised to 1 print a form even with nothing to list, while notes and pension
// worksheets may come to 0 copies.
int CopiesBySlot(Context& ctx, int copy_slot) {
  const Block& block = ctx.block;
  switch (copy_slot) {
    case slot::kNotes:
      return Count(Notes(block));
    case slot::k8271:
      return std::max(1, ShelterPages(block));
    case slot::k4797Page2:
      return std::max(1, PagesFor(RecaptureProperties(block), kRecapturesOnPage));
    case slot::k4562:
      return std::max(1, Count(DepreciatingActivities(ctx)));
    case slot::kPensionWorksheet:
      return Count(SimplifiedRulePensions(block));
    default:
      return 1;
  }
}

// A form without a data file is printed once, and then nothing is listed.
int Listed(const Array<int>& table, int copy) { return table.Has(copy) ? table(copy) : 0; }

}  // namespace

int CountCopies(Context& ctx, const FormMasterRow& row) {
  return ToInt16(Amount(row.InputFormIdx != 0 ? CopiesByInputForm(ctx, row)
                                              : CopiesBySlot(ctx, row.CopySlot)));
}

// A result of 0 means that no single record belongs to the copy, as on a Schedule E page, which
// can hold several properties. The cases must match those of CopiesByInputForm, or a copy would
// print another record than the one counted.
int RecordOfCopy(const Block& block, const FormMasterRow& row, int copy) {
  const int form = row.InputFormIdx;
  if (form == 0 || form == form::kScheduleE) return 0;
  if (form == form::k6252For4797) return Listed(block.AuxTableC, copy);
  if (form == form::k8814) return Listed(block.AuxTableD, copy);
  if (form == form::kScheduleC && IsForm8829(row)) return Listed(block.AuxTableE, copy);
  if (form == form::k4684 && !OffersEveryForm(block)) {
    const std::vector<int> events = Casualties(block, IsSectionA(row));
    return copy >= 1 && copy <= Count(events) ? events[copy - 1] : 0;
  }
  return copy;
}

std::vector<int> InstallmentSales(const Block& block) {
  return InstancesWhere(kSaleRows,
                        [&](int row) { return ReadSaleRow(block, row).IsInstallmentSale(); });
}

std::vector<int> ElectedChildren(const Block& block) {
  // Age is taken on the first day after the tax year: for 95 the date is 010196.
  const std::string new_year = "0101" + PadLeft(IntText(IntOf(block.TaxYear) + 1), 2, '0');
  return InstancesWhere(form8814::kDependents, [&](int child) {
    return IsY(block.A(form8814::ElectionFor(child))) &&
           Age(new_year, block.C(form8814::ChildOfRecord(child).birth_date)) < form8814::kAgeLimit;
  });
}

std::vector<int> Casualties(const Block& block, bool personal_use) {
  return InstancesWhere(kCasualtyEvents, [&](int event) {
    // An event whose letter is neither P nor B is in neither section.
    return CasualtySectionLetter(block, event) == (personal_use ? 'P' : 'B');
  });
}

std::vector<int> SimplifiedRulePensions(const Block& block) {
  return InstancesWhere(kDistributionRows, [&](int row) {
    return First(block.A(DistributionRow(row).kind)) == kSimplifiedRuleKind;
  });
}

std::vector<std::string> Notes(const Block& block) {
  std::vector<std::string> notes;
  for (int n = kFirstNote; n <= kLastNote; ++n) {
    if (!IsBlank(block.G(n))) notes.push_back(block.G(n));
  }
  return notes;
}

int ShelterPages(const Block& block) {
  // A negative total counts as 0 in the next line, and CopiesBySlot then raises the 0 pages to 1.
  const int shelters = ToInt16(block.Amounts(kK1Shelters) + block.Amounts(kBusinessShelters));
  return PagesFor(std::max(0, shelters), kSheltersOnPage);
}

int RecaptureProperties(const Block& block) {
  int total = 0;
  for (int n = form4797::kFirstSectionCount; n <= form4797::kLastSectionCount; ++n) {
    total = ToInt16(total + block.Amounts(n));
  }
  return total;
}

bool HasK1Royalties(const Block& block) { return block.Amounts(amount::kK1RentalCount) != 0; }

}  // namespace tax95
