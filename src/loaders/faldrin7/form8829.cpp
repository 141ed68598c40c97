// Form 8829: expenses for business use of a home.
#include "calc/home_office_cells.h"
#include "loaders/faldrin7/pages.h"
#include "loaders/frame/proprietor.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/asset_file.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

using namespace form8829;

// Part III, depreciation of the home. Its basis is that of the land and the building together.
constexpr int kBasisField = 47;
constexpr int kBuildingField = 49;
constexpr int kBusinessBasisField = 50;
constexpr int kPercentageField = 51;

// The published percentages of 39-year property: a full year, then the first year by month. A
// percentage worked back from whole dollars comes out a little beside them.
struct PublishedPercentage {
  float low, high;
  std::string_view text;
};
constexpr PublishedPercentage kPublishedPercentages[] = {
    {2.561F, 2.567F, "2.564"}, {2.456F, 2.464F, "2.461"}, {2.242F, 2.25F, "2.247"},
    {2.03F, 2.036F, "2.033"},  {1.816F, 1.822F, "1.819"}, {1.602F, 1.608F, "1.605"},
    {1.388F, 1.394F, "1.391"}, {1.173F, 1.18F, "1.177"},  {0.96F, 0.966F, "0.963"},
    {0.746F, 0.752F, "0.749"}, {0.532F, 0.538F, "0.535"}, {0.318F, 0.324F, "0.321"},
    {0.104F, 0.11F, "0.107"},
};
constexpr std::string_view kPercentageOf31AndAHalfYears = "3.175";

Amount BusinessPart(const Block& ret, Amount whole) {
  return WholeDollars(whole.ToReal() * ret.Amounts(kBusinessPercent).ToReal() / 100);
}

std::string DepreciationPercentage(Amount depreciation, Amount business_basis) {
  const Amount thousandths = Amount::FromReal(Divide(depreciation, business_basis) * 100'000);
  const std::string text = RealText(WholeDollars(thousandths).ToReal() / 1000);
  if (text.starts_with("3.1")) return std::string(kPercentageOf31AndAHalfYears);
  const double shown = RealOf(Left(text, 5));
  for (const PublishedPercentage& published : kPublishedPercentages) {
    if (shown >= published.low && shown <= published.high) return std::string(published.text);
  }
  return text;
}

void PutUnlessZero(Page& page, int field, Amount amount) {
  page.Put(field, amount == 0 ? "" : AmountText(amount));
}

void PutOwner(Page& page, const Block& ret) {
  const std::string& owner = ret.A(business_field::kOwner);
  const std::string business = "; " + TrimText(ret.G(business_field::kName));
  page.PutIf(IsTaxpayersCode(owner), 1, ret.HeaderText(header::kTaxpayerName) + business);
  page.PutIf(IsSpousesCode(owner), 1, ret.HeaderText(header::kSpouseName) + business);
  page.PutIf(IsSpousesCode(owner), 2, ret.HeaderText(header::kSpouseSsn));
}

void PutDepreciationLines(Page& page, const Block& ret, Amount building) {
  const Amount business_basis = BusinessPart(ret, building);
  PutUnlessZero(page, kBasisField, AmountOf(ret.C(kLandValue)) + building);
  page.Put(kBuildingField, building);
  page.Put(kBusinessBasisField, business_basis);
  if (business_basis == 0) return;
  page.Put(kPercentageField,
           DepreciationPercentage(AmountOf(ret.C(kHomeDepreciation)), business_basis));
}

void PutDepreciation(Page& page, const Block& ret) {
  if (!page.ctx().disk.FileExists(ret.DeprFileName)) return;
  // Assets are keyed by the record of their business, which need not be the number of this copy.
  const ActivityKey key{activity::kScheduleCHome, ret.AuxTableE(page.copy())};
  AssetFile assets(page.ctx().disk, ret.DeprFileName);
  Amount building;
  // Whole records, as every reader of the file counts them: a torn last record is no asset.
  for (int number = 1, count = assets.count(); number <= count; ++number) {
    const AssetRecord record = assets.Read(number);
    if (record.Key() != key) continue;
    if (record.PropertyType() == asset::kRealProperty) {
      building += AmountOf(record[asset::kRegular.cost]);
    }
    PutDepreciationLines(page, ret, building);
  }
}

}  // namespace

void FillForm8829(Page& page, const Block& ret) {
  PutOwner(page, ret);
  // Other hours than a full year's go in front of the printed figure, which is struck out.
  if (!IsBlank(ret.B(kHoursAvailable))) page.Put(7, ret.B(kHoursAvailable) + " XXX");
  const auto typed = [&](int cell) { return AmountOf(ret.C(cell)); };
  page.PutWithSignBlank(13, typed(kMortgageInterest) + typed(kOtherMortgageInterest));
  page.PutWithSignBlank(14, typed(kMortgageInterest + 1) + typed(kOtherMortgageInterest + 1));
  PutUnlessZero(page, 39, BusinessPart(ret, typed(kExcessCasualty)));
  page.PutWithSignBlank(41, typed(kOtherDepreciation) + typed(kDepreciationBroughtOver));
  PutDepreciation(page, ret);
}

}  // namespace tax95
