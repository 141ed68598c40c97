/*
 * Checks the texts that Loader1Main puts into the fields of pages A1, A2 and A3. A test stores
 * payers, cells and amounts in a return, loads a page and compares the written fields as one whole
 * map, so a stray field fails as surely as a wrong or absent one. What is stored stays in the
 * return from one load to the next, while the fields start afresh. The table for A3 builds a new
 * return for each row, so no answer leaks into the next.
 */
#include "loaders/faldrin1/loader1.h"
#include "support/list_items.h"

namespace tax95 {
namespace {

class Form1040ASchedules : public ReturnTest {
 protected:
  TextsByField Load(std::string_view code, int page = 1) {
    LoadPage(Loader1Main, code, page);
    return TouchedFields();
  }
};

TEST_F(Form1040ASchedules, Schedule1HasNoK1Lines) {
  AddInterest(*this, "Bank", "400");
  AddDividend(*this, "Fund", "90");
  // The interest subtotal is 390 + 10 + 20 = 420; the K-1 interest in 191 goes into it without a
  // line of its own. The tax-exempt line takes off 10 + 3 = 13, and the dividends come to 90 + 7 =
  // 97.
  SetAmounts({{185, 390},
              {188, 10},
              {191, 20},
              {205, 3},
              {204, 90},
              {197, 7},
              {3896, 5},
              {3897, 10},
              {3899, 1}});
  EXPECT_EQ(Load("A1"), (TextsByField{{3, "Bank"},
                                      {4, "400"},
                                      {27, "SubTotal"},
                                      {28, "420"},
                                      {31, "Less: Tax-Exempt Interest"},
                                      {32, "-13"},
                                      {36, "Fund"},
                                      {37, "90"},
                                      {62, "SubTotal"},
                                      {63, "97"},
                                      {66, "Less: Exempt-Interest Dividends"},
                                      {67, "-5"},
                                      {68, "Less: Nominee Distributions"},
                                      {69, "-10"}}));
}

// The buyer's address and number take the line below a seller-financed mortgage.
TEST_F(Form1040ASchedules, Schedule1ListsASellerFinancedMortgageFirst) {
  AddInterest(*this, "Bank", "10");
  AddSellerFinanced(*this, "Buyer", "1000");
  SetAmounts({{185, 1010}, {187, 5}, {188, 3}});
  // The lines to take off end at field 31, and the subtotal stands four fields above the first of
  // them: at 25 for two lines, at 27 for one. Here it is 1010 + 5 + 3 = 1018.
  EXPECT_EQ(Load("A1"), (TextsByField{{3, "Buyer SFM"},
                                      {4, "1000"},
                                      {5, "12 Elm St; 123-45-6789"},
                                      {9, "Bank"},
                                      {10, "10"},
                                      {25, "SubTotal"},
                                      {26, "1018"},
                                      {29, "Less: Nominee Distributions"},
                                      {30, "-5"},
                                      {31, "Less: Tax-Exempt Interest"},
                                      {32, "-3"}}));
}

// An amount under a dollar to take off earns no subtotal of its own, but where there is one it
// gets its line above the bottom like any other.
TEST_F(Form1040ASchedules, Schedule1KeepsALessLineOfCentsOnThePage) {
  // There are 10,000 units to a dollar, so this is 0.30. The subtotal becomes 400 + 0.30 + 10 =
  // 410.3.
  const Amount thirty_cents = Amount::FromUnits(3000);
  AddInterest(*this, "Bank", "400");
  AddDividend(*this, "Fund", "90");
  SetAmounts({{185, 400},
              {187, thirty_cents},
              {188, 10},
              {204, 90},
              {3899, 1},
              {3896, thirty_cents},
              {3897, 10}});
  EXPECT_EQ(Load("A1"), (TextsByField{{3, "Bank"},
                                      {4, "400"},
                                      {25, "SubTotal"},
                                      {26, "410.3"},
                                      {29, "Less: Nominee Distributions"},
                                      {30, "-.3"},
                                      {31, "Less: Tax-Exempt Interest"},
                                      {32, "-10"},
                                      {36, "Fund"},
                                      {37, "90"},
                                      {62, "SubTotal"},
                                      {63, "90"},
                                      {66, "Less: Exempt-Interest Dividends"},
                                      {67, "-.3"},
                                      {68, "Less: Nominee Distributions"},
                                      {69, "-10"}}));
}

TEST_F(Form1040ASchedules, Schedule1WithItsPayersAttached) {
  // Ten interest payers do not fit, and neither do the 11 dividend payers that 3899 counts. Field
  // 4 then shows 90 + 10 = 100. Without a subtotal the lines to take off begin at 27 and 66
  // instead of ending at 31 and 68.
  for (int n = 0; n < 10; ++n) AddInterest(*this, "Bank", "10");
  SetAmounts({{185, 90}, {187, 10}, {205, 3}, {204, 500}, {3899, 11}, {3897, 30}});
  EXPECT_EQ(Load("A1"), (TextsByField{{3, "See Attached Schedule"},
                                      {4, "100"},
                                      {27, "Less: Nominee Distributions"},
                                      {28, "-10"},
                                      {36, "See Attached Schedule"},
                                      {37, "500"},
                                      {66, "Less: Nominee Distributions"},
                                      {67, "-30"}}));
  // A set flag is -1, so the sum is -2 when both lists are sent to an attachment.
  EXPECT_EQ(block.StatementFlags(22) + block.StatementFlags(23), -2);
}

TEST_F(Form1040ASchedules, Schedule2) {
  Set({{"C434", "900"},
       {"G29", "Kids Inc"},
       {"E52", "1 Oak"},
       {"G30", "Dayton"},
       {"D100", "123456789"},
       {"A543", "Y"},
       {"C441", "50"},
       {"C579", "700"}});
  SetAmounts({{664, 1200}});
  EXPECT_EQ(Load("A2"), (TextsByField{{3, FitTo("Kids Inc", 32)},
                                      {4, FitTo("1 Oak", 21)},
                                      {5, FitTo("Dayton", 32)},
                                      {6, "12-3456789"},
                                      {7, "900    "},
                                      {15, "700    "},
                                      {22, "PYE       1,200"}}));
  EXPECT_EQ(Load("A2", 2).size(), 16u);
  // The page is marked to be skipped even though the loader wrote 16 of its fields.
  EXPECT_EQ(block.LoaderWord, -1);

  // These cells join the ones above, which still count. Field 4 now refers to a statement, and the
  // 700 that page 1 showed in field 15 moves to field 6 of page 2.
  Set({{"A245", "1"}, {"C442", "60"}, {"A246", "Y"}});
  EXPECT_EQ(Load("A2"), (TextsByField{{4, "See Stmt   "}, {22, "PYE       1,200"}}));
  EXPECT_EQ(Load("A2", 2), (TextsByField{{6, "700    "}, {15, ""}, {16, ""}, {17, ""}}));
}

TEST(Form1040ASchedule3, MarksTheBoxOfTheFilersCategory) {
  // Both "Y" and "1" count as yes: at ages 60 and 62 the two cells together give box 7, while
  // A1027 alone gives box 6.
  const Cells both_disabled{{"A1026", "Y"}, {"A1027", "1"}};
  // The rows lie on both sides of 65. A single filer of 65 gets box 3 without box 12 even when
  // disabled, while below 65 a box takes a disability and brings box 12 with it. With one spouse
  // over 65, box 8 means that the younger one is disabled and box 9 that he or she is not.
  const struct {
    int status, age, spouse_age;
    Cells cells;
    std::vector<int> boxes;
  } cases[] = {
      {kSingle, 65, 0, both_disabled, {3}},
      {kSingle, 64, 0, {}, {}},
      {kHeadOfHousehold, 64, 0, both_disabled, {4, 12}},
      {kMarriedJoint, 65, 70, both_disabled, {5}},
      {kMarriedJoint, 60, 62, {}, {}},
      {kMarriedJoint, 60, 62, {{"A1027", "Y"}}, {6, 12}},
      {kMarriedJoint, 60, 62, both_disabled, {7, 12}},
      {kMarriedJoint, 70, 50, both_disabled, {8, 12}},
      {kMarriedJoint, 50, 70, {{"A1027", "Y"}}, {9}},
      {kMarriedSeparate, 70, 0, {}, {10}},
      {kMarriedSeparate, 70, 0, {{"A158", "Y"}}, {}},
      {kMarriedSeparate, 50, 0, both_disabled, {11, 12}},
  };
  for (const auto& row : cases) {
    TestReturn ret;
    ret.block.FilingStatus = row.status;
    ret.block.ReturnOptions(kTaxpayerAge) = row.age;
    ret.block.ReturnOptions(kSpouseAge) = row.spouse_age;
    ret.Set(row.cells);
    ret.Set({{"A547", "Y"}});
    ret.LoadPage(Loader1Main, "A3", 1);
    TextsByField expected;
    for (const int box : row.boxes) expected[box] = "X";
    // The pointer difference is the index of the row, counted from 0.
    EXPECT_EQ(ret.TouchedFields(), expected) << "row " << &row - cases;
  }
}

}  // namespace
}  // namespace tax95
