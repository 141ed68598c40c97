// FALDRIN4: Form 4684, casualties and thefts. Each copy is one casualty, in Section A or Section B.
#include "calc/gain_lines.h"
#include "loaders/faldrin4/pages.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/property_lists.h"
#include "platform/number_text.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kPersonalCasualtyName = 55;  // in G

constexpr int kHeadingField = 3;
constexpr int kTotalLossField = 40;

// The fields of the first property's column; the other three follow each of them.
constexpr int kDescription = 4, kBasis = 8, kInsurance = 12, kGain = 16, kValueBefore = 20,
              kValueAfter = 24, kDecrease = 28, kSmaller = 32, kLoss = 36;

// The acquisition date has no field of its own, so it is added to the description when there is
// one.
std::string Described(const CasualtyProperty& property) {
  const std::string description = TrimRight(property.description);
  if (!Present(property.acquired)) return description;
  return description + "; Acquired " + InDash(property.acquired, 'D');
}

// Whether the two market values lose their trailing blanks before printing. Only the first sheet
// of Section B asks for that.
enum class Values { kAsStored, kTrimmed };

// The column, 0 to 3, is added to the first column's field numbers: the third property has its
// basis in field 10 and its loss in field 38.
void FillColumn(Page& page, int column, const CasualtyProperty& property, Values values) {
  const CasualtyLines& lines = property.lines;
  page.Put(kDescription + column, Described(property));
  page.Put(kBasis + column, property.basis);
  page.Put(kInsurance + column, property.insurance);
  // A property with a gain has no loss to figure, so its column ends here and the value, decrease
  // and loss fields are not written.
  if (lines.is_gain) return page.Put(kGain + column, lines.gain);

  const bool trims = values == Values::kTrimmed;
  page.Put(kValueBefore + column, trims ? TrimRight(property.value_before) : property.value_before);
  page.Put(kValueAfter + column, trims ? TrimRight(property.value_after) : property.value_after);
  page.Put(kDecrease + column, lines.decrease_in_value);
  page.Put(kSmaller + column, lines.smaller_of_basis_and_decrease);
  page.Put(kLoss + column, lines.loss);
  page.DropFirstAttribute(kValueAfter + column);
  page.DropFirstAttribute(kLoss + column);
}

// The total covers the properties on this sheet, not the whole casualty. The caller passes no more
// than the sheet's columns can hold, since the column number is not checked here.
void FillColumns(Page& page, std::span<const CasualtyProperty> properties, Values values) {
  Amount loss;
  for (int column = 0; const CasualtyProperty& property : properties) {
    FillColumn(page, column++, property, values);
    loss += property.lines.loss;
  }
  page.Put(kTotalLossField, loss);
}

// A copy belongs to one section, decided by its letter: "P" for personal property, "B" for
// business.
bool IsInSection(const Page& page, const Block& ret, CasualtySection section) {
  return CasualtySectionLetter(ret, page.copy()) ==
         (section == CasualtySection::kPersonal ? 'P' : 'B');
}

// None when the copy belongs to the other section.
std::vector<CasualtyProperty> PropertiesOn(const Page& page, const Block& ret,
                                           CasualtySection section) {
  if (!IsInSection(page, ret, section)) return {};
  const std::vector<CasualtyProperty> all = CasualtiesOnForm(ret, section);
  // The span points into the local vector, so its elements are copied into the result before that
  // vector goes away.
  const std::span<const CasualtyProperty> shown = CasualtyPage(all, page.number());
  return {shown.begin(), shown.end()};
}

// Only one copy shows the lines that sum up all of them.
void FillPersonalSummary(Page& page, const Block& ret) {
  // The stored amount is the number of the copy that carries the summary. Fields 45 and 48 get
  // opposite treatment in the two cases, so change both branches together.
  if (ret.Amounts(form4684::kFirstPersonalCopy) == page.copy()) {
    for (const int field : {45, 48}) page.DropFirstAttribute(field);
  } else {
    page.EmptyRange(43, 48);
    for (const int field : {45, 48}) page.EnsureZAttribute(field);
  }
}

// Line 29 or line 34. The form printer fills the amounts of its two rows.
void ListCasualties(Page& page, int statement, Term term, int first_field) {
  constexpr int kFieldsPerRow = 4;
  // When a statement takes over the list, the first row refers to it and the second is emptied:
  // fields 45 to 48 for the short-term list, 59 to 62 for the long-term one.
  if (TestSup8(page.ctx(), statement)) {
    page.ReferToStatement(first_field);
    return page.EmptyRange(first_field + kFieldsPerRow, first_field + 2 * kFieldsPerRow - 1);
  }
  for (int row = 0; const auto& [name, sums] : BusinessCasualties(page.ctx(), term)) {
    // The row number grows only for casualties with property in this term, so the others leave no
    // empty row. Once the form's rows are full, the remaining names are passed over.
    if (!sums.has_property || row == kCasualtyRowsOnForm) continue;
    page.Put(first_field + kFieldsPerRow * row++, TrimRight(name));
  }
}

void FillBusinessSummary(Page& page, const Block& ret) {
  // Every copy but the first business one has the whole summary, both terms, emptied.
  if (ret.Amounts(form4684::kFirstBusinessCopy) != page.copy()) return page.EmptyRange(41, 69);
  ListCasualties(page, statement::kShortTermCasualties, Term::kShort, 41);
  ListCasualties(page, statement::kLongTermCasualties, Term::kLong, 55);
}

// The summary lines are on the first sheet of a copy.
bool ShowsSummary(const Page& page, const Block& ret, CasualtySection section) {
  // The section test keeps a copy of the other section from touching the summary fields.
  return page.number() == 1 && IsInSection(page, ret, section);
}

}  // namespace

void FillForm4684SectionA(Page& page, const Block& ret) {
  const auto properties = PropertiesOn(page, ret, CasualtySection::kPersonal);
  // This call comes before the test for properties, so it is also made for a sheet that has none;
  // its totals are printed only when there are some.
  const PersonalLossTotals totals = PutPersonalCasualtyPage(page.ctx().block.Amounts, properties);
  if (!properties.empty()) {
    page.Put(kHeadingField, ret.G(kPersonalCasualtyName) + ", Pg." + IntText(page.number()));
    FillColumns(page, properties, Values::kAsStored);
    page.Put(41, totals.floor);
    page.Put(42, totals.loss_over_floor);
  } else if (page.number() > 1) {
    // Only the second and third sheets are skipped for lack of properties. The first stays,
    // because it may have to carry the summary.
    page.Skip();
  }
  if (ShowsSummary(page, ret, CasualtySection::kPersonal)) FillPersonalSummary(page, ret);
}

// Works like Section A, but the name depends on the copy and there is no loss floor to print.
void FillForm4684SectionB(Page& page, const Block& ret) {
  const auto properties = PropertiesOn(page, ret, CasualtySection::kBusiness);
  if (!properties.empty()) {
    page.Put(kHeadingField,
             TrimRight(BusinessCasualtyName(ret, page.copy())) + "-Pg." + IntText(page.number()));
    // Only the first sheet trims the values; the later ones print them as stored.
    FillColumns(page, properties, page.number() == 1 ? Values::kTrimmed : Values::kAsStored);
  } else if (page.number() > 1) {
    page.Skip();
  }
  if (ShowsSummary(page, ret, CasualtySection::kBusiness)) FillBusinessSummary(page, ret);
}

}  // namespace tax95
