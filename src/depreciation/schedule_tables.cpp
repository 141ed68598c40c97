// Totals add the figures in whole dollars, as the rows show them, so that every column foots.
#include "depreciation/schedule_tables.h"

#include <cmath>

#include "platform/number_text.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

// By DeprMethod.
constexpr std::string_view kMethodNames[] = {"",   "DDB", "150DB", "SL",    "SL", "PRE",
                                             "SL", "DDB", "150DB", "125DB", "SL", "SYD"};

std::string MethodName(const AssetBook& book) {
  // The enum's value is the index, so the table must be kept in the order of DeprMethod. Value 0
  // gives an empty name.
  return std::string(kMethodNames[static_cast<int>(book.method)]);
}

std::string Description(const ScheduledAsset& item) {
  return TrimText(item.record[asset::kDescription]);
}

// " 3/05/95".
std::string DateText(const ScheduledAsset& item) {
  // The date is held as MMDDYY, so "030595" becomes "03/05/95" and then loses its leading zero to
  // a blank. The slashes keep the text from being empty, which front() relies on.
  const std::string& date = item.asset.service_date;
  std::string text = Mid(date, 1, 2) + "/" + Mid(date, 3, 2) + "/" + Mid(date, 5, 2);
  if (text.front() == '0') text.front() = ' ';
  return text;
}

std::string PeriodText(const ScheduledAsset& item) {
  return WithSignBlank(RealText(item.asset.regular.period)) + " yr";
}

std::string UseText(const ScheduledAsset& item) {
  return FormatPicture("###%", Amount(item.asset.business_use));
}

Amount CostShare(const ScheduledAsset& item) {
  return item.asset.BusinessShare(item.asset.regular.cost);
}
// The subtraction comes before the rounding, so this can differ by a dollar from the rounded cost
// share less the rounded expense. Rows and totals both call it, which keeps them in agreement.
Amount Basis(const ScheduledAsset& item) {
  return WholeDollars(CostShare(item) - item.result.regular.section179);
}
Amount Deduction(const ScheduledAsset& item) { return WholeDollars(item.result.regular.current); }

// Works from the raw record, not the parsed asset. A blank flag stands for the default of the
// property's type, a flag that begins with the mid-quarter mark becomes MQ, and any other is
// printed as it was entered.
std::string ConventionText(const ScheduledAsset& item) {
  const std::string flag = item.record[asset::kRegular.convention];
  if (IsBlank(flag)) return item.asset.type == asset::kRealProperty ? "MM" : "HY";
  return First(flag) == asset::kMidQuarter ? "MQ" : flag;
}

// The number is the asset's place in the listing, not in the asset file. The description is not
// cut, so one of more than 13 characters runs past column 18 and pushes the later columns to the
// right.
TabbedLine ListingRowStart(int number, const ScheduledAsset& item) {
  const std::string election = item.record[asset::kCreditElection];
  return TabbedLine(PadLeft(IntText(number), 3))
      .At(5, Description(item))
      .At(18, std::string{item.asset.type})
      .At(20, item.asset.service_date)
      .At(27, UseText(item))
      .At(32, IsBlank(election) ? "N" : election);
}

// The two columns of the buildings and of amortization. Each rule has its own place.
struct BasisAndDeduction {
  FigureColumn basis, deduction;
  int basis_rule, basis_rule_width, deduction_rule;
};

// Adds the group up again with the same functions that the rows use, so the table passed in must
// hold exactly the assets that were printed.
void WriteBasisTotals(const AssetTable& table, const BasisAndDeduction& columns) {
  Amount basis, deduction;
  for (const ScheduledAsset* item : table.assets) {
    basis += Basis(*item);
    deduction += Deduction(*item);
  }
  const auto rules = [&](char rule) {
    return TabbedLine()
        .At(columns.basis_rule, Repeat(rule, columns.basis_rule_width))
        .At(columns.deduction_rule, Repeat(rule, 12));
  };
  // The lines are views into temporaries that last until this call ends, so Totals must write them
  // before it returns and keep none of them.
  table.report.Totals(
      {rules('-'),
       TabbedLine("      Total").At(columns.basis, basis).At(columns.deduction, deduction),
       rules('=')});
}

// One asset in a comparison of the regular books with another set.
struct Comparison {
  // A reference into the asset, so a comparison must not outlive the asset it was made from.
  const AssetBook& book;
  RecordField method_field;
  char convention;
  // Regular and other are put here in whole dollars; prior is left as it was calculated.
  Amount prior, regular, other;
};

// The convention comes from the regular book, though the method and cost come from the minimum tax
// one. Only the current depreciation is compared, with no section 179, unlike the state
// comparison.
Comparison CompareMinimumTax(const ScheduledAsset& item) {
  return {.book = item.asset.minimum_tax,
          .method_field = asset::kMinimumTax.method,
          .convention = item.asset.regular.convention,
          .prior = item.result.minimum_tax.prior,
          .regular = Deduction(item),
          .other = WholeDollars(item.result.minimum_tax.current)};
}

// A state may allow another section 179 deduction, so that counts here.
Comparison CompareState(const ScheduledAsset& item) {
  // Section 179 is added before the rounding, and only in the first recovery year; after that the
  // current depreciation stands alone.
  const auto deduction = [&](const BookDepreciation& book) {
    return WholeDollars(book.current + (item.IsInFirstYear() ? book.section179 : 0));
  };
  return {.book = item.asset.state,
          .method_field = asset::kState.method,
          .convention = item.asset.state.convention,
          .prior = item.result.state.prior,
          .regular = deduction(item.result.regular),
          .other = deduction(item.result.state)};
}

// " 5  150DBhy".
std::string LifeAndMethod(const ScheduledAsset& item, const Comparison& compared) {
  using enum DeprMethod;
  const AssetBook& book = compared.book;
  // The raw field tells whether the book was given a method of its own. If it is blank, the name
  // is borrowed from the regular book, while the suffix still goes by the compared book's method.
  const bool has_method = !IsBlank(item.record[compared.method_field]);
  // Rounding down fits a life such as 27.5 into its two places, as 27.
  std::string text = PadLeft(RealText(std::floor(book.period)), 2) + " " +
                     PadLeft(MethodName(has_method ? book : item.asset.regular), 6);
  // Only these three methods get a suffix, and a convention other than mid-quarter shows as hy,
  // even when it is blank.
  if (book.method == kMacrs200 || book.method == kMacrs150 || book.method == kAcrs) {
    text += compared.convention == asset::kMidQuarter ? "mq" : "hy";
  }
  return text;
}

void WriteComparison(const AssetTable& table, Comparison (*compare)(const ScheduledAsset&)) {
  constexpr FigureColumn kCost{25, "########"}, kPrior{45, "########"}, kRegular{54, "#######"},
      kOther{62, "#######"}, kAdjustment{70, "#####"};
  // Must come before the first row: the title is still only stored, so it goes to the new page
  // with that row. If this is the first section after the header, the count is still the header's
  // and the page is used as it is.
  table.report.NewPageUnlessFresh();
  Amount number, cost, prior, regular, other;
  for (const ScheduledAsset* item : table.assets) {
    const Comparison compared = compare(*item);
    // The adjustment is regular less other, so it is positive where the compared book deducts less
    // and negative where it deducts more.
    table.Row(*item, TabbedLine(FormatPicture("### ", number += 1) + FitTo(Description(*item), 12))
                         .At(18, item->asset.service_date)
                         .At(kCost, compared.book.cost)
                         .At(34, LifeAndMethod(*item, compared))
                         .At(kPrior, compared.prior)
                         .At(kRegular, compared.regular)
                         .At(kOther, compared.other)
                         .At(kAdjustment, compared.regular - compared.other));
    // Cost and prior are rounded here because the comparison carries them unrounded; regular and
    // other can be added as they are.
    cost += WholeDollars(compared.book.cost);
    prior += WholeDollars(compared.prior);
    regular += compared.regular;
    other += compared.other;
  }
  // The total adjustment is a difference of sums, and it agrees with the column because each row's
  // figures are whole dollars. Regular 1,000 and 1,200 against 750 and 1,000 give rows of 250 and
  // 200, and a total of 2,200 less 1,750, or 450.
  table.report.Totals({TabbedLine().At(kCost.tab, Repeat('-', 50)),
                       TabbedLine("  Prior Year Totals").At(kPrior, prior),
                       TabbedLine("  Current Year Totals")
                           .At(kCost, cost)
                           .At(kRegular, regular)
                           .At(kOther, other)
                           .At(kAdjustment, regular - other),
                       TabbedLine().At(kCost.tab, Repeat('=', 50))});
}

}  // namespace

// Prints the full cost, not the business share. The closing lines go out through Line instead of
// Totals, so no title or blank lines are added around them, and the caller ends the page.
void WriteListing(const AssetTable& table) {
  constexpr FigureColumn kCost{33, "########"}, kPrior{52, "########"}, kExpensed{60, "#######"},
      kDeduction{67, "########"};
  Amount cost, prior, expensed_before, expensed_now, deduction;
  for (int number = 1; const ScheduledAsset* item : table.assets) {
    const AssetBook& book = item->asset.regular;
    const BookDepreciation& result = item->result.regular;
    // Two numbers are at work: the row shows the place in this listing, while Row announces the
    // asset's number in the file. The method is the raw mark from the record, not a name from
    // kMethodNames.
    table.Row(*item, ListingRowStart(number++, *item)
                         .At(kCost, book.cost)
                         .At(43, item->record[asset::kRegular.method])
                         .At(45, ConventionText(*item))
                         .At(48, PadLeft(RealText(book.period), 4))
                         .At(kPrior, result.prior)
                         .At(kExpensed, result.section179)
                         .At(kDeduction, result.current));
    cost += WholeDollars(book.cost);
    // Prior depreciation goes to the prior-year line whole, but section 179 is split: an asset
    // placed in service within the tax year counts as current, the others as prior.
    prior += WholeDollars(result.prior);
    (item->is_new ? expensed_now : expensed_before) += WholeDollars(result.section179);
    deduction += Deduction(*item);
  }
  Report& report = table.report;
  report.Line(report.Fitted(Spaces(30) + Repeat('-', 44)));
  report.Line(TabbedLine("Prior Year Totals").At(kPrior, prior).At(kExpensed, expensed_before));
  report.Line(TabbedLine("Current Year Totals")
                  .At(kCost, cost)
                  .At(kExpensed, expensed_now)
                  .At(kDeduction, deduction));
  report.Line(report.Fitted(Spaces(30) + Repeat('=', 44)));
}

void WriteSection179(const AssetTable& table) {
  const Report& report = table.report;
  const auto line = [&](std::string_view text, Amount cost, Amount expensed) {
    return report.Fitted(AmtLine(AmtLine(text, cost, 61), expensed, 74));
  };
  const auto rules = [&](char rule) {
    return report.Fitted(Spaces(49) + Repeat(rule, 12) + "  " + Repeat(rule, 12));
  };
  Amount total_cost, total_expensed;
  for (const ScheduledAsset* item : table.assets) {
    // The business share before any expensing, since the expensed amount has its own column. Both
    // figures are rounded once, then printed and added, so the totals match the rows.
    const Amount cost = WholeDollars(CostShare(*item));
    const Amount expensed = WholeDollars(item->result.regular.section179);
    table.Row(*item, line(PadRight(Description(*item), 35) + DateText(*item), cost, expensed));
    total_cost += cost;
    total_expensed += expensed;
  }
  table.report.Totals({rules('-'), line("Total", total_cost, total_expensed), rules('=')});
}

void WriteBuildings(const AssetTable& table) {
  // The eleven places of the basis run from column 37 to 47, and its rule of twelve runs from 36
  // to the same end.
  constexpr BasisAndDeduction kColumns{.basis = {37, "#########,."},
                                       .deduction = {64, "#########,."},
                                       .basis_rule = 36,
                                       .basis_rule_width = 12,
                                       .deduction_rule = 64};
  for (const ScheduledAsset* item : table.assets) {
    table.Row(*item, TabbedLine(Description(*item))
                         .At(28, DateText(*item))
                         .At(kColumns.basis, Basis(*item))
                         .At(49, PeriodText(*item))
                         .At(60, MethodName(item->asset.regular))
                         .At(kColumns.deduction, Deduction(*item)));
  }
  WriteBasisTotals(table, kColumns);
}

void WriteListedProperty(const AssetTable& table) {
  constexpr FigureColumn kCost{26, "########,."}, kBasis{36, "########,."},
      kDeduction{58, "######,."}, kExpensed{68, "#####,."};
  Amount cost, basis, deduction, expensed;
  for (const ScheduledAsset* item : table.assets) {
    const AssetBook& book = item->asset.regular;
    const std::string method = MethodName(book);
    // An expense from an earlier year is not shown again, so this is zero outside the first
    // recovery year. Basis still takes off whatever section 179 the result holds.
    const Amount elected = item->IsInFirstYear() ? item->result.regular.section179 : 0;
    // A use of zero leaves its column blank, and an empty method name drops the hyphen: with a
    // period of 5, a method named DDB reads "DDB-5yr" and one without a name "5yr".
    table.Row(*item,
              TabbedLine(Description(*item))
                  .At(13, DateText(*item))
                  .At(22, item->asset.business_use == 0 ? "" : UseText(*item))
                  .At(kCost, WholeDollars(book.cost))
                  .At(kBasis, Basis(*item))
                  .At(47, method + (method.empty() ? "" : "-") + RealText(book.period) + "yr")
                  .At(kDeduction, Deduction(*item))
                  .At(kExpensed, WholeDollars(elected)));
    cost += WholeDollars(book.cost);
    basis += Basis(*item);
    deduction += Deduction(*item);
    expensed += WholeDollars(elected);
  }
  table.report.Totals({TabbedLine().At(26, "---------- ---------").At(58, "--------  -------"),
                       TabbedLine("     Total")
                           .At(kCost, cost)
                           .At(kBasis, basis)
                           .At(kDeduction, deduction)
                           .At(kExpensed, expensed),
                       TabbedLine().At(26, "========== =========").At(58, "========  =======")});
}

void WriteAmortization(const AssetTable& table) {
  constexpr BasisAndDeduction kColumns{.basis = {36, "#########,."},
                                       .deduction = {64, "#########,."},
                                       .basis_rule = 36,
                                       .basis_rule_width = 11,
                                       .deduction_rule = 63};
  // A copy, because the table's group is const and belongs to the caller. Assets with a recovery
  // year below 1 are then dropped and get no row.
  AssetGroup begun = table.assets;
  std::erase_if(begun, [](const ScheduledAsset* item) { return item->result.recovery_year < 1; });
  for (const ScheduledAsset* item : begun) {
    table.Row(*item, TabbedLine(Description(*item))
                         .At(27, DateText(*item))
                         .At(kColumns.basis, Basis(*item))
                         .At(57, PeriodText(*item))
                         .At(kColumns.deduction, Deduction(*item)));
  }
  // The totals take the filtered group, or they would include assets that have no row. If none are
  // left, the title and totals of zero are still printed, because Totals finds a section without
  // rows.
  WriteBasisTotals({table.report, begun, table.announce}, kColumns);
}

void WriteMinimumTax(const AssetTable& table) { WriteComparison(table, CompareMinimumTax); }

void WriteState(const AssetTable& table) { WriteComparison(table, CompareState); }

}  // namespace tax95
