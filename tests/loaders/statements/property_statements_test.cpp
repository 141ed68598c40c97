/*
 * Covers the tables for sales of business property, statements 50 and 51, and for business
 * casualties, 52 and 53. Typed rows go into the cells of block, form copies hold further details,
 * and computed amounts add extra lines below the rows. TestSup8 then decides and prints in one
 * call, while SalesInPart and BusinessCasualties show the sorting without printing. Rows are added
 * before the details, because a detail record belongs to the sale at the same position.
 */
#include "loaders/statements/need_tests.h"
#include "loaders/statements/property_lists.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The values stay text, as they would be typed, so a blank can be told from a zero. Trailing
// members left out of an initializer are empty strings.
struct TypedSale {
  std::string description, code, acquired, sold, price, depreciation, cost, flag;
};

class PropertyStatements : public ReturnTest {
 protected:
  // Each sale takes one cell in A, B and D and five in a row in C. The second sale, with rows_ at
  // 1, uses A304, B127, D120 and C651 to C655. The increment stands in the last use of rows_,
  // after the other three cells are set.
  void AddSale(const TypedSale& sale) {
    block.A.Set(303 + rows_, sale.flag);
    block.B.Set(126 + rows_, sale.code);
    block.D.Set(119 + rows_, sale.description);
    int cell = 646 + 5 * rows_++;
    for (const auto& text : {sale.acquired, sale.sold, sale.price, sale.depreciation, sale.cost}) {
      block.C.Set(cell++, text);
    }
  }
  void AddShortTermSales(int count) {
    // Each sale is held for five months and gains 300 - 200 = 100, which makes the expected totals
    // simple multiples of the count.
    for (int i = 0; i < count; ++i) AddSale({"Tool", "", "010195", "060195", "300", "", "200"});
  }
  std::vector<std::string> NamesIn(SalePart part) {
    std::vector<std::string> names;
    for (const Sale& sale : SalesInPart(ctx, part)) {
      names.push_back(TrimRight(sale.row.description));
    }
    return names;
  }
  // The term letter is the eleventh field.
  void AddDetails(const std::vector<std::pair<std::string, std::string>>& depreciation_and_term) {
    std::vector<std::vector<std::string>> records;
    for (const auto& [depreciation, term] : depreciation_and_term) {
      records.push_back({depreciation, "", "", "", "", "", "", "", "", "", term});
    }
    AddForm(form::k4797Detail, "C2109 X1 X1 X1 X1 X1 X1 X1 X1 X1 A1037", records);
  }

 private:
  int rows_ = 0;
};

TEST_F(PropertyStatements, SalesGoToTheirPart) {
  AddSale({"Lettered", "31", "010190", "060195", "900", "", "100"});
  AddSale({"Recaptured", "45", "010190", "060195", "900", "", "100"});
  AddSale({"Loss", "45", "010190", "060195", "100", "", "900"});
  // Price and cost are equal, so there is no loss, and this sale appears in neither part below;
  // the next one has the same code and a loss, and goes to Part II.
  AddSale({"Stock gain", "44", "010190", "060195", "100", "", "100"});
  AddSale({"Stock loss", "44", "010190", "060195", "100", "", "900"});
  AddSale({"Undated", "", "", "", "100"});
  // A sale exactly one year after the purchase is still short-term and goes to Part II, whereas
  // the undated sale above goes to Part I.
  AddSale({"One year", "", "060194", "060195", "100"});
  AddSale({"Installment", "", "", "", "100", "", "", "I"});
  EXPECT_THAT(NamesIn(SalePart::kPartI), ElementsAre("Lettered", "Recaptured", "Loss", "Undated"));

  // The single record belongs to the first sale, and its "S" moves "Lettered" to Part II in spite
  // of the five years between its dates. With a detail record present, "Recaptured" is in neither
  // list.
  AddDetails({{"", "S"}});
  EXPECT_THAT(NamesIn(SalePart::kPartI), ElementsAre("Loss", "Undated"));
  EXPECT_THAT(NamesIn(SalePart::kPartII), ElementsAre("Lettered", "Stock loss", "One year"));
}

TEST_F(PropertyStatements, PartIListsSalesAndPassiveLines) {
  AddSale({"Delivery truck", "45", "010190", "060195", "1000", "500", "9000"});
  for (int i = 0; i < 3; ++i) AddSale({"Lot", "", "010190", "060195", "5000", "", "3000"});
  AddDetails({{"2000", ""}});
  // Four sales and two passive lines make six, which still fit. The 0.4 is below a whole dollar
  // and does not count; the -250 set later is the seventh line.
  SetAmounts({{1046, -700}, {1794, 300}, {1775, 0.4_amt}});
  EXPECT_FALSE(TestSup8(ctx, 50));

  SetAmounts({{1775, -250}});
  EXPECT_TRUE(TestSup8(ctx, 50));
  // The losses are printed without a sign and add up as 6,000 + 700 - 300 + 250 = 6,650. The
  // truck's 6,000 is 9,000 - (1,000 + 2,000), with the depreciation of its detail record.
  const std::string lot =
      "Lot         010190 060195     5,000              3,000               2,000";
  EXPECT_THAT(
      StatementLines(),
      ElementsAre(
          "Form 4797 page 1", "Part I - Sales or Exchages of Property Used in a Trade or Business",
          " 2         |b.Date|c.Date| d.Sales |e.Deprec| f.Cost/ | g.Loss  |h.Gain",
          " a. Descr. |  Acq.|  Sold|   Price | Allowed|   Basis | f-(d+e) |(d+e)-f",
          StartsWith("-----"), "Delivery tr 010190 060195     1,000    2,000     9,000     6,000",
          lot, lot, lot, "     PAL carryover                                           700",
          "     Less 8582 Lim                                          -300",
          "     Section 1231 from K1's                                  250",
          "                          --------- -------- --------- --------- ---------",
          "                             16,000      500    18,000     6,650     6,000",
          "                          ========= ======== ========= ========= ========="));
}

TEST_F(PropertyStatements, PartIICountsAndListsInstallmentIncome) {
  AddShortTermSales(6);
  EXPECT_FALSE(TestSup8(ctx, 51));
  EXPECT_THAT(ChannelText(), IsEmpty());

  // Six sales fit, and the installment income is the seventh line. It follows five title lines and
  // six rows, hence index 11, and raises the gain from 600 to 2,100.
  SetAmounts({{1373, 1500}});
  EXPECT_TRUE(TestSup8(ctx, 51));
  const std::vector<std::string> lines = StatementLines();
  ASSERT_EQ(lines.size(), 15U);
  EXPECT_EQ(lines[11], "     From Fm 6252" + Spaces(52) + "1,500");
  EXPECT_EQ(lines[13], Spaces(30) + "1,800              1,200               2,100");
}

// Lines of less than half a dollar are counted, so the statement must hold them: the form shows
// none of its part's lines once the part is here.
TEST_F(PropertyStatements, PartIIListsEveryCountedLine) {
  // Five sales and two small amounts make seven lines, one more than fits. Leaving the small
  // amounts uncounted would give five and no statement.
  AddShortTermSales(5);
  SetAmounts({{1047, 0.3_amt}, {3450, -0.2_amt}});
  EXPECT_TRUE(TestSup8(ctx, 51));
  const std::vector<std::string> lines = StatementLines();
  ASSERT_EQ(lines.size(), 15U);
  EXPECT_EQ(TrimRight(lines[10]), "     Amount from 8582");
  EXPECT_EQ(TrimRight(lines[11]), "     1244 to Sch D");
  EXPECT_EQ(lines[13], Spaces(30) + "1,500              1,000" + Spaces(17) + "500");
}

// The partnerships' section 1231 line counts only from a whole dollar, and a line that is not
// counted is not listed either, in whichever column it would go.
class PropertyStatementsK1 : public PropertyStatements,
                             public testing::WithParamInterface<Amount> {};

TEST_P(PropertyStatementsK1, PartIListsNoK1LineUnderAWholeDollar) {
  for (int i = 0; i < 6; ++i) AddSale({"Lot", "", "010190", "060195", "5000", "", "3000"});
  // The 0.3 in 1046 counts as the seventh line beside six sales, so the statement is needed
  // whatever the K-1 amount is. That makes the missing K-1 line visible for either sign.
  SetAmounts({{1046, 0.3_amt}, {1775, GetParam()}});
  EXPECT_TRUE(TestSup8(ctx, 50));
  const std::vector<std::string> lines = StatementLines();
  ASSERT_EQ(lines.size(), 5U + 6 + 1 + 3);
  EXPECT_THAT(lines,
              Contains("Lot         010190 060195     5,000              3,000               2,000")
                  .Times(6));
  EXPECT_EQ(lines[11], "     PAL carryover");
  EXPECT_EQ(lines[13], Spaces(29) + "30,000" + Spaces(13) + "18,000" + Spaces(14) + "12,000");
}

INSTANTIATE_TEST_SUITE_P(GainOrLoss, PropertyStatementsK1, testing::Values(0.4_amt, -0.4_amt));

TEST_F(PropertyStatements, ALongTableRepeatsItsTitle) {
  AddShortTermSales(60);
  EXPECT_TRUE(TestSup8(ctx, 51));
  const std::vector<std::string> lines = StatementLines();
  EXPECT_THAT(lines[2], StartsWith("11         |b.Date"));
  EXPECT_THAT(lines, Contains(StartsWith("10         |b.Date")).Times(1));
  // 46 rows fit on the first page; the second has the header, the title, 14 rows and the totals.
  EXPECT_EQ(block.ChannelLines(1), 6 + 5 + 14 + 3);
}

TEST_F(PropertyStatements, CasualtiesKeepTheirColumnsAndTheCurrentCopy) {
  Set({{"A1154", "B"}, {"A1155", "P"}, {"A1156", "B"}, {"G102", "Fire"}, {"F25", "Current"}});
  // "Shed" gains 1,500 - 1,000 = 500 and "Gold" loses 4,000 - 1,000 = 3,000, each in its own
  // column. "Boat", marked P in A1155, is not listed.
  AddForm(form::k4684, "F25 A1164 C2778 C2779 C2780 C2781 C2782 C2783",
          {{"Shed", "I", "060195", "060194", "1000", "1500"},
           {"Boat", "", "060195", "010195", "900"},
           {"Gold", "I", "060195", "010195", "4000", "1000", "500"}});
  SetAmounts({{993, 3}, {994, 2}});
  EXPECT_FALSE(TestSup8(ctx, 53));
  EXPECT_TRUE(TestSup8(ctx, 52));

  const std::vector<std::string> lines = StatementLines();
  ASSERT_EQ(lines.size(), 12U);
  EXPECT_EQ(lines[7], "Fire" + Spaces(67) + "500");
  EXPECT_EQ(lines[8], Spaces(55) + "3,000");
  EXPECT_EQ(lines[10], Spaces(55) + "3,000           500");
  // Reading the other copies overwrites the form's fields, so the entry typed before the call must
  // be back afterwards.
  EXPECT_EQ(TrimRight(block.F(25)), "Current");
}

// The calculation counts a property without both dates as short-term, and the form names the copy
// in the same list: a date that begins with a blank is not there.
TEST_F(PropertyStatements, ACasualtyWithoutAFullDateIsShortTerm) {
  Set({{"A1154", "B"}, {"G102", "Fire"}});
  AddForm(form::k4684, "F25 C2778 C2779 C2780", {{"Shed", "060195", " 10190", "1000"}});
  const std::vector<BusinessCasualty> short_term = BusinessCasualties(ctx, Term::kShort);
  ASSERT_EQ(short_term.size(), 1U);
  EXPECT_TRUE(short_term[0].sums.has_property);
  EXPECT_EQ(short_term[0].sums.business_loss, 1000);
  // The long-term list has an entry for the copy too, with has_property false, so the index stays
  // valid and the copy is not counted under both terms.
  EXPECT_FALSE(BusinessCasualties(ctx, Term::kLong)[0].sums.has_property);
}

}  // namespace
}  // namespace tax95
