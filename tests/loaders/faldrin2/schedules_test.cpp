/*
 * Checks what Loader2Main writes for Schedules A, B, C, C-EZ and D and for page BUHA1: field
 * texts, attributes, statement flags and the order of attached lists. The fixture fills in the
 * names; a test adds cells, amounts or list items, loads a page and compares its fields. Load
 * starts with fresh fields but keeps the stored entries, so several tests build their second case
 * on the first. Reload runs the loader over texts already in the fields, for the places where the
 * result depends on what arrives. LoaderWord tells a skipped page (-1) from a printed one (0).
 */
#include "loaders/faldrin2/loader2.h"
#include "platform/number_text.h"
#include "support/list_items.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

const std::string kReference = "See Stmt   ";
// Stands in an expected map for a field that the loader must leave alone, which is not the same as
// one it sets to an empty text.
const std::string kUnwritten(kUntouched);

class Loader2 : public ReturnTest {
 protected:
  // The texts differ for the couple and for each person, so a page shows whose it took. On
  // Schedule C a "J" gives both names with number 111 and an "S" gives the spouse with 222.
  Loader2() {
    block.HeaderText(header::kNames) = "Al & Bo";
    block.HeaderText(header::kTaxpayerName) = "Al";
    block.HeaderText(header::kSpouseName) = "Bo";
    block.HeaderText(header::kTaxpayerSsn) = "111";
    block.HeaderText(header::kSpouseSsn) = "222";
  }

  // Each load through here also checks the name of the program that the loader hands back.
  TextsByField Load(std::string_view code, int page = 1, int copy = 1) {
    EXPECT_EQ(LoadPage(Loader2Main, code, page, copy), "TIBROLAN.Exe");
    return TouchedFields();
  }

  // Loads the page again, over the texts that it arrives with.
  void Reload(const TextsByField& arriving) {
    // LoadPage is not called again, so the page chosen by the last Load stays in force and the
    // fields not named here keep their texts. Call Load first.
    for (const auto& [field, text] : arriving) block.FieldText(field) = text;
    Loader2Main(ctx);
  }
};

TEST_F(Loader2, ScheduleAWritesInWhatFits) {
  Set({{"C1579", "4200"},
       {"A585", "1"},
       {"E123", "Glasses"},
       {"C1653", "150"},
       {"F101", "Boat tax"},
       {"C1583", "80"},
       {"A534", "Y"},
       {"H88", "Ann"},
       {"H56", "1 Oak"},
       {"D357", "123456789"},
       {"C1588", "500"},
       {"C1589", "700"},
       {"A590", "Y"},
       {"E100", "Museum"},
       {"C1608", "25"},
       {"C1615", "0"},
       {"C1617", "60"},
       {"A594", "Y"},
       {"C1620", "300"}});
  // Several lines are sums: the health insurance is 100 + 20 = 120 from the person amounts, the
  // gifts are 500 + 700 = 1,200, the K-1 gifts are 10 + 5 = 15 and the limit is 3000 - 1766 =
  // 1,234. The "0" in C1615 gets no line, so the investment expense comes first at 42.
  SetAmounts({{31, 50'000},
              {173, 1},
              {1770, 10},
              {1776, 5},
              {165, 3000},
              {168, 1766},
              {3812, 90},
              {3401, 70},
              {1799, 40}});
  SetPersonAmounts({{82, 100}, {83, 20}});
  // The loader takes out the "z" and must keep the other letter.
  block.FieldAttr(34) = "zr";
  EXPECT_EQ(Load("SCHA"), (TextsByField{{3, EndToEnd("", "4,200", 20)},
                                        {4, EndToEnd("Glasses", "150", 35)},
                                        {5, EndToEnd("Bal. of SE hlth. Ins.", "120", 35)},
                                        {15, EndToEnd("Boat tax", "80", 35)},
                                        {19, FitTo("Ann", 73)},
                                        {20, FitTo("1 Oak", 73)},
                                        {21, "SSN:  123-45-6789"},
                                        {26, EndToEnd("", "1,200", 23)},
                                        {27, EndToEnd("Contrib. from K-1", "15", 35)},
                                        {28, EndToEnd("Museum", "25", 35)},
                                        {33, "     Less AGI Limit (1,234)"},
                                        {36, EndToEnd("Form 2106 #2 Amount", "90", 35)},
                                        {42, EndToEnd("Investment Expense", "60", 35)},
                                        {43, EndToEnd("Depreciation", "70", 35)},
                                        {50, EndToEnd("Gambling Losses", "300", 47)},
                                        {51, EndToEnd("Estate Tax Deduction", "40", 47)}}));
  EXPECT_EQ(block.FieldAttr(34), "r");
  // Everything fitted on the page, so nothing may have gone out as a statement.
  EXPECT_TRUE(ChannelText().empty());
}

// The "1" that some screens store for yes does not claim the depreciation.
TEST_F(Loader2, ScheduleAListsDepreciationOnlyWhenClaimedWithY) {
  Set({{"C1617", "60"}, {"A594", "1"}});
  SetAmounts({{3401, 70}});
  const TextsByField fields = Load("SCHA");
  EXPECT_EQ(fields.at(42), EndToEnd("Investment Expense", "60", 35));
  EXPECT_FALSE(fields.contains(43));
}

TEST_F(Loader2, ScheduleAWithoutEntriesOrIncome) {
  SetAmounts({{31, -500}});
  // Two attributes that are just "z" must end up empty; joining them checks both at once.
  block.FieldAttr(8) = block.FieldAttr(47) = "z";
  EXPECT_EQ(
      Load("SCHA"),
      (TextsByField{
          {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, "-500"}, {8, ""}, {45, ""}, {46, ""}, {47, ""}}));
  EXPECT_EQ(block.FieldAttr(8) + block.FieldAttr(47), "");
}

TEST_F(Loader2, ScheduleARefersToTheListsThatOverflow) {
  // A list that outgrows its lines is replaced as a whole by one reference in its first field, and
  // none of its items stays on the page.
  Set({{"A585", "1"}, {"C1652", "1"}, {"C1653", "2"}, {"C1654", "3"}, {"C1617", "5"}});
  SetAmounts({{31, 1}, {173, 1}, {1006, 6}, {1019, 7}, {181, 8}});
  EXPECT_EQ(Load("SCHA"), (TextsByField{{3, kReference}, {42, kReference}}));
  EXPECT_EQ(block.StatementFlags(17), -1);
}

TEST_F(Loader2, ScheduleAWritesItsStatementsBetweenItsItemizedLists) {
  Set({{"A585", "Y"}, {"C1652", "1"}, {"C1653", "1"}, {"C1654", "1"}});
  Set({{"C1582", "1"}, {"C1583", "1"}, {"A534", "Y"}, {"H87", "A"}, {"H88", "B"}});
  Set({{"A590", "Y"}, {"C1588", "1"}, {"C1608", "1"}, {"C1609", "1"}, {"C1610", "1"}});
  Set({{"C1615", "1"}, {"C1616", "1"}, {"C1617", "1"}, {"C1618", "1"}, {"C1619", "1"}});
  Set({{"C1620", "1"}, {"C1621", "1"}, {"C1622", "1"}});
  SetAmounts({{3526, 1}, {3811, 1}, {1799, 1}});
  ItemizeLines(*this, {{"SCHA", {6, 7, 10, 11}},
                       {"SCHA1", {1, 2, 3, 5, 6, 7, 8, 15}},
                       {"SCHA1B", {1}},
                       {"SCHA2", {1, 2, 7, 12, 13, 15, 19}}});
  Load("SCHA");
  EXPECT_EQ(
      TakeStatementOrder(*this),
      "Line 1, SCHA:6, Line 8, SCHA:7, SCHA:10, SCHA1:1, Line 11, SCHA1:3, SCHA1:5, SCHA1B:1, "
      "SCHA1:7, Line 15, SCHA1:8, SCHA1:15, Line 20, SCHA2:2, SCHA2:7, Line 22, SCHA2:7, "
      "SCHA2:12, Line 27, SCHA2:15, SCHA2:19");
}

TEST_F(Loader2, ScheduleCWritesTheItemizedListsOfItsOwnCopy) {
  Set({{"A797", "Y"},
       {"C2043", "1"},
       {"C2052", "1"},
       {"A798", "Y"},
       {"C2048", "1"},
       {"C2057", "1"}});
  ItemizeLines(*this,
               {{"SCHC1", {1}},
                {"SCHC1A", {1}},
                {"SCHC2", {1, 4, 5, 6, 7, 10, 11, 13}},
                {"SCHC3", {3, 4, 6, 7, 9, 10, 27}}},
               form::kScheduleC);
  Load("SCHC", 1);
  // Reading the order also empties it. Without a read after each load, the lists of this page
  // would turn up in the next expectation.
  EXPECT_EQ(TakeStatementOrder(*this),
            "SCHC2:1, SCHC2:4, Line 6, SCHC2:5, SCHC3:3, SCHC3:6, SCHC3:7, SCHC3:10, SCHC3:27, "
            "SCHC1:1, SCHC1A:1");
  Load("SCHC", 2);
  EXPECT_EQ(TakeStatementOrder(*this), "SCHC2:7, SCHC2:10, Line 37, SCHC2:11, SCHC2:13");
  Load("CEZ");
  EXPECT_EQ(TakeStatementOrder(*this), "SCHC2:1");
  Load("SCHC", 1, /*copy=*/2);
  EXPECT_EQ(TakeStatementOrder(*this), "Line 6");
}

TEST_F(Loader2, HomeOfficeOfTheSpouse) {
  EXPECT_TRUE(Load("BUHA1").empty());
  // Here "J" stands for the spouse, unlike on Schedule C, where it gives both names.
  Set({{"A597", "J"}});
  EXPECT_EQ(Load("BUHA1"), (TextsByField{{1, "Bo"}, {2, "222"}}));
}

TEST_F(Loader2, ScheduleBListsPayersAndWhatComesOffTheirTotal) {
  AddInterest(*this, "Bank", "400");
  AddSellerFinanced(*this, "Buyer", "1000");
  AddDividend(*this, "Fund", "90");
  Set({{"A724", "Y"}});
  // The subtotal is 1300 + 100 + 20 + 3 = 1423, and the dividends are 90 + 7 = 97. Unlike Schedule
  // 1 in the tests of Loader1Main, this page gives the K-1 amounts lines of their own. The
  // seller-financed payer comes first although it was added second.
  SetAmounts(
      {{185, 1300}, {187, 100}, {191, 20}, {205, 3}, {204, 90}, {197, 7}, {3897, 10}, {3899, 1}});
  EXPECT_EQ(Load("SCHB"), (TextsByField{{3, "Buyer SFM"},
                                        {4, "1000"},
                                        {5, "12 Elm St; 123-45-6789"},
                                        {9, "Bank"},
                                        {10, "400"},
                                        {11, "Interest From K-1's"},
                                        {12, "20"},
                                        {13, "Tax-Exempt Interest From K-1's"},
                                        {14, "3"},
                                        {23, "SubTotal"},
                                        {24, "1423"},
                                        {27, "Less: Nominee Distributions"},
                                        {28, "-100"},
                                        {29, "Less: Tax-Exempt Interest"},
                                        {30, "-3"},
                                        {34, "Fund"},
                                        {35, "90"},
                                        {36, "Dividends From K-1's"},
                                        {37, "7"},
                                        {56, "SubTotal"},
                                        {57, "97"},
                                        {60, "Less: Nominee Distributions"},
                                        {61, "-10"},
                                        {67, "X"},
                                        {71, "X"}}));
}

TEST_F(Loader2, ScheduleBWithItsPayersAttached) {
  for (int n = 0; n < 11; ++n) AddInterest(*this, "Bank", "10");
  // Field 4 shows 100 + 10 = 110, the sum of the eleven payers. No dividend payer is listed, so
  // the count in 3899 alone sends the dividends to the attachment.
  SetAmounts({{185, 100}, {188, 10}, {204, 500}, {3899, 10}, {3896, 20}, {3897, 30}});
  EXPECT_EQ(Load("SCHB"), (TextsByField{{3, "See Attached Schedule"},
                                        {4, "110"},
                                        {27, "Less: Tax-Exempt Interest"},
                                        {28, "-10"},
                                        {34, "See Attached Schedule"},
                                        {35, "500"},
                                        {56, "Less: Exempt-Interest Dividends"},
                                        {57, "-20"},
                                        {58, "Less: Nominee Distributions"},
                                        {59, "-30"},
                                        {68, "X"},
                                        {71, "X"}}));
}

// The payers on the list decide as well as the calculation's count, so none runs past line 5.
TEST_F(Loader2, ScheduleBAttachesMoreDividendPayersThanTheCountSays) {
  for (int n = 0; n < 15; ++n) AddDividend(*this, "Fund", "10");
  SetAmounts({{204, 150}, {3899, 14}});
  const TextsByField fields = Load("SCHB");
  EXPECT_EQ(fields.at(34), "See Attached Schedule");
  // Payers take two fields each from 34 on, so a fifteenth would land at 34 + 14 * 2 = 62.
  EXPECT_EQ(fields.count(62), 0u);
  EXPECT_EQ(block.StatementFlags(22), -1);
}

// Exempt-interest dividends of cents still leave the nominee line its place.
TEST_F(Loader2, ScheduleBWithItsDividendsAttachedTakesOffBothAmounts) {
  SetAmounts({{204, 500}, {3899, 11}, {3896, Amount::FromUnits(3000)}, {3897, 30}});
  EXPECT_EQ(Load("SCHB"), (TextsByField{{34, "See Attached Schedule"},
                                        {35, "500"},
                                        {56, "Less: Exempt-Interest Dividends"},
                                        {57, "-.3"},
                                        {58, "Less: Nominee Distributions"},
                                        {59, "-30"},
                                        {68, "X"},
                                        {71, "X"}}));
}

TEST_F(Loader2, ScheduleCOfAPassiveLoss) {
  Set({{"A786", "J"},
       {"A792", "O"},
       {"E144", "Hybrid"},
       {"A793", "L"},
       {"A788", "N"},
       {"A790", "Y"},
       {"A791", "Y"},
       {"C2043", "5"},
       {"A797", "Y"},
       {"C2052", "6"}});
  // Field 60 shows the -200 of 1902 and not the -900 of 1802, with "PAL" in front of it.
  SetAmounts({{1802, -900}, {1902, -200}});
  EXPECT_EQ(Load("SCHC", 1, 2), (TextsByField{{1, "Al & Bo"},
                                              {2, "111"},
                                              {11, "X"},
                                              {12, FitTo("Hybrid", 21)},
                                              {14, "X"},
                                              {18, "X"},
                                              {20, "X"},
                                              {21, "X"},
                                              {28, "See Att"},
                                              {59, "PAL"},
                                              {60, "-200"},
                                              {62, "X"},
                                              {64, ""}}));
  // A complete disposal replaces the "PAL" in 59 with a text in 61 and moves the mark from 62 to
  // 63.
  Set({{"A795", "Y"}, {"C2035", "100"}});
  Load("SCHC", 1, 2);
  ExpectFields(
      {{59, kUnwritten}, {61, "Entire Disp of Passive Activity"}, {62, kUnwritten}, {63, "X"}});
}

TEST_F(Loader2, ScheduleCOfAStatutoryEmployeeSkipsTheMethods) {
  // The "D" in A793 leaves no mark, since field 22 is the only box that a statutory employee gets
  // here.
  Set({{"A786", "S"}, {"A796", "Y"}, {"A793", "D"}});
  block.PrintFlagB = -1;
  EXPECT_EQ(Load("SCHC"), (TextsByField{{1, "Bo"}, {2, "222"}, {22, "X"}, {60, "0"}}));
}

TEST_F(Loader2, TheProductFollowsThePrincipalBusiness) {
  Set({{"E142", "Retail"}, {"E143", "Shoes"}});
  Load("SCHC");
  // The loader looks at the text that arrives in field 3. It trims the trailing blanks and joins
  // the product with " / ", but leaves a text that already has a slash as it is, blank included.
  // With no business the product stands alone, cut or padded to 21. C-EZ adds no product.
  Reload({{3, "Retail  "}});
  ExpectFields({{3, "Retail / Shoes"}});
  Reload({{3, "A/V rental "}});
  ExpectFields({{3, "A/V rental "}});
  Set({{"E142", ""}});
  Reload({{3, ""}});
  ExpectFields({{3, FitTo("Shoes", 21)}});
  Load("CEZ");
  Reload({{3, ""}});
  ExpectFields({{3, ""}});
}

TEST_F(Loader2, ScheduleCPage2NamesTheOneOtherCostThatHasAnAmount) {
  // C2049 is there to get page 2 printed at all. E151 is the name that goes with C2058, so the
  // amount of 50 picks "Packaging" over "Freight".
  Set({{"C2049", "10"},
       {"A798", "Y"},
       {"E150", "Freight"},
       {"E151", "Packaging"},
       {"C2058", "50"}});
  EXPECT_EQ(Load("SCHC", 2).at(7), FitTo("Packaging", 21));
  // An amount without a name leaves the field alone; the name of another cost is not borrowed.
  // Once the amount is gone too, the remaining name is used.
  Set({{"E151", ""}});
  EXPECT_FALSE(Load("SCHC", 2).contains(7));
  Set({{"C2058", ""}});
  EXPECT_EQ(Load("SCHC", 2).at(7), FitTo("Freight", 21));
}

TEST_F(Loader2, ScheduleCPage2) {
  Set({{"A786", "J"},
       {"A798", "Y"},
       {"E152", "Freight"},
       {"A281", "N"},
       {"A283", "Y"},
       {"A801", "Y"},
       {"F77", "Dues"},
       {"C68", "45"},
       {"A799", "Y"}});
  SetAmounts({{2701, 300}});
  EXPECT_TRUE(Load("SCHC", 2).empty());
  EXPECT_EQ(block.LoaderWord, -1);
  // An amount in C2049 is what turns the skipped page into a printed one. The names and answers
  // above were not enough, and LoaderWord has to go back to 0.
  Set({{"C2049", "10"}});
  EXPECT_EQ(Load("SCHC", 2), (TextsByField{{1, "Al & Bo"},
                                           {7, FitTo("Freight", 21)},
                                           {17, "X"},
                                           {20, "X"},
                                           {23, "X"},
                                           {24, FitTo("Dues", 25)},
                                           {25, "45     "},
                                           {26, "Amort. from 4562"},
                                           {27, "300"}}));
  EXPECT_EQ(block.LoaderWord, 0);
}

TEST_F(Loader2, ScheduleCEZIsAlsoPage3OfScheduleC) {
  Set({{"A796", "Y"}, {"A282", "Y"}, {"A283", "N"}, {"A284", "Y"}});
  const TextsByField expected{{1, "Al"}, {9, "X"}, {19, "X"}, {22, "X"}};
  EXPECT_EQ(Load("CEZ"), expected);
  EXPECT_EQ(Load("SCHC", 3), expected);
  EXPECT_TRUE(Load("CEZ", 2).empty());
}

TEST_F(Loader2, ScheduleDPage1) {
  // The dates straddle one year: 365 days is short-term and goes to field 3, 366 days is long-term
  // and goes to 36. A loss is 130 - 100 = 30 in field 8, a gain 500 - 200 = 300 in 42. The sale
  // marked "N" shows up in neither part.
  AddSale(*this, {"365 days", "100", "130", "", "010194", "010195"});
  AddSale(*this, {"366 days", "500", "200", "", "010194", "010295"});
  AddSale(*this, {"Nonresident", "9", "1", "N"});
  // The cost in 47 is 400 - 100 = 300, which makes the gain in 49 900 - 300 = 600.
  Set({{"B127", "44"},
       {"D120", "Stock"},
       {"C651", "010190"},
       {"C652", "030195"},
       {"C653", "900"},
       {"C654", "100"},
       {"C655", "400"}});
  SetAmounts({{3449, 1}, {1792, 70}, {745, 1500}});
  Load("SCHD");
  // Field 32 is a loss column, so an arriving "-250" loses its sign, and an empty 67 becomes "0".
  Reload({{32, "-250"}, {67, ""}});
  EXPECT_EQ(TouchedFields(), (TextsByField{{3, "365 days      "},
                                           {4, "01/01/94"},
                                           {5, "01/01/95"},
                                           {6, "100    "},
                                           {7, "130    "},
                                           {8, "30"},
                                           {9, "0"},
                                           {10, "Less 8582 Limit"},
                                           {15, "-70"},
                                           {32, "250"},
                                           {36, "366 days      "},
                                           {37, "01/01/94"},
                                           {38, "01/02/95"},
                                           {39, "500    "},
                                           {40, "200    "},
                                           {41, "0"},
                                           {42, "300"},
                                           {43, "Stock          "},
                                           {44, "01/01/90"},
                                           {45, "03/01/95"},
                                           {46, "900    "},
                                           {47, "300"},
                                           {49, "600"},
                                           {65, "Form 8814    1,500"},
                                           {67, "0"}}));
  EXPECT_TRUE(Load("SCHD", 2).empty());
  EXPECT_EQ(block.LoaderWord, -1);
}

TEST_F(Loader2, ADescriptionAloneDoesNotEndScheduleDPage1) {
  AddSale(*this, {"First", "10", "5"});
  AddSale(*this, {"Second", "10", "5"});
  // Page 1 has three short-term rows, at fields 3, 10 and 17. This description would take the last
  // one and be parted from its sale, so the row stays free and both go to page 2. The gain of 10 -
  // 5 = 5 stands in 16, six fields after "Acme".
  AddSale(*this, {"100 sh. of"});
  AddSale(*this, {"Acme", "10", "5"});
  SetAmounts({{235, 10}});
  Load("SCHD");
  ExpectFields({{17, kUnwritten}});
  Load("SCHD", 2);
  ExpectFields({{3, "100 sh. of"}, {10, "Acme"}, {16, "5"}});
}

TEST_F(Loader2, AnAdjustmentThatMissesPage1IsPrintedOnPage2) {
  AddSale(*this, {"First", "10", "5"});
  AddSale(*this, {"Second", "10", "5"});
  // Two sales leave one row on page 1. The carryover takes it, its -40 shown without a sign in the
  // loss column, and the 8582 limit moves to page 2, which is then printed although it holds no
  // sale.
  SetAmounts({{1790, -40}, {1792, 25}});
  Load("SCHD");
  ExpectFields({{17, "PAL carryover"}, {22, "40"}});
  EXPECT_EQ(Load("SCHD", 2), (TextsByField{{3, "Less 8582 Limit"}, {8, "-25"}}));
  EXPECT_EQ(block.LoaderWord, 0);
}

TEST_F(Loader2, ATermThatOutgrowsPage2GoesToItsStatementWhateverWasCounted) {
  // Page 1 takes three lots and page 2 the next twelve, seven fields apart: Lot 15 is at 90 + 11 *
  // 7 = 167.
  for (int n = 1; n <= 15; ++n) AddSale(*this, {"Lot " + IntText(n), "10", "4", "L"});
  SetAmounts({{251, 130}, {253, 78}});
  Load("SCHD", 2);
  ExpectFields({{90, "Lot 4"}, {167, "Lot 15"}, {174, kUnwritten}});
  // The sixteenth lot is one too many, so all thirteen of page 2 give way to a reference and their
  // totals: 13 * 10 = 130 and 13 * 6 = 78. The amounts were set before the first load, which shows
  // that the list itself decides.
  AddSale(*this, {"Lot 16", "10", "4", "L"});
  EXPECT_EQ(Load("SCHD", 2),
            (TextsByField{{90, kReference}, {174, "130"}, {175, "0"}, {176, "78"}}));
  EXPECT_EQ(block.StatementFlags(34), -1);
}

}  // namespace
}  // namespace tax95
