/*
 * Runs Loader8Main on several forms and checks the field texts that come out. The simpler pages go
 * through CheckPageCases as tables of inputs and expected fields, with kLeftAlone for a field that
 * must keep what it held. Forms 8586 and 8824 draw on stored form records, so their tests add the
 * records before loading a page.
 */
#include "calc/like_kind.h"
#include "loaders/faldrin8/loader8.h"
#include "support/page_cases.h"

namespace tax95 {
namespace {

// Both "Y" and "1" in A455 count as yes. Without A455, fields 1 and 35 are emptied; with it but
// without the income in amount 1486, field 6 gets no mark.
TEST(Form8615, StatusAndWriteIns) {
  const AmountsByNumber income = {{1486, 2000}};
  CheckPageCases(
      Loader8Main, "8615", 1,
      {{.name = "not filed", .amounts = income, .expected = {{1, ""}, {35, ""}}},
       {.name = "no income", .cells = {{"A455", "Y"}}, .expected = {{6, kLeftAlone}, {14, ""}}},
       {.name = "section 644",
        .cells = {{"A455", "1"}, {"A457", "1"}, {"A459", "Y"}, {"C579", "1200"}},
        .amounts = income,
        .expected = {{6, "X"},
                     {15, "Section 644     Estimated"},
                     {23, "Sec.644; F. 8814      1,200"}}},
       {.name = "Form 8814 alone",
        .cells = {{"A455", "Y"}, {"A456", "4"}, {"C579", "75"}},
        .amounts = income,
        .expected = {{8, "X"}, {15, kLeftAlone}, {23, "Form 8814                75"}}}});
}

// The ending in field 31 follows the number in B69: 21 takes "st", but 11 takes "th". A city of
// nineteen characters is not written to field 19, and in field 22 a comma is added to whatever
// stood there.
TEST(RequestForms, Fields) {
  CheckPageCases(Loader8Main, "9465", 1,
                 {{.name = "amount from the return",
                   .cells = {{"B69", "21"}, {"G166", "Ames"}, {"D280", "500101234"}, {"D9", "555"}},
                   .amounts = {{84, 950}},
                   .expected = {{10, kLeftAlone},
                                {12, FitTo("555", 15)},
                                {19, "Ames,"},
                                {21, "50010-1234"},
                                {22, kLeftAlone + ","},
                                {25, "Form 1040"},
                                {26, "1995"},
                                {27, " 950"},
                                {31, "st"}}},
                  {.name = "nonresident",
                   .cells = {{"B69", "11"}, {"A609", "Y"}, {"G166", "Nineteen characters"}},
                   .amounts = {{84, 950}, {1410, 70}},
                   .expected = {{19, kLeftAlone}, {27, " 70"}, {31, "th"}}}});
  CheckPageCases(Loader8Main, "8822", 1,
                 {{.name = "a typed new address",
                   .cells = {{"A61", "Y"}, {"H135", "2 Oak"}, {"H136", "Ames"}, {"B28", "IA"}},
                   .expected = {{2, kLeftAlone}, {19, kLeftAlone}, {20, "Ames, IA"}}}});
  CheckPageCases(Loader8Main, "8888", 1,
                 {{.name = "choices",
                   .cells = {{"A617", "S"}, {"A618", "J"}},
                   .expected = {{6, kLeftAlone}, {7, "XX"}, {10, "XX"}}}});
}

class Loader8 : public ReturnTest {
 protected:
  // 5,000 in cash and 20,000 in kind for a basis of 12,000; then a conflict-of-interest sale.
  void AddExchange(Cells cells) {
    // insert keeps a key that is already present, so a caller's cells win over these defaults.
    cells.insert({{"C1304", "5000"},
                  {"C1305", "20000"},
                  {"C1306", "12000"},
                  {"C2550", "1000"},
                  {"A480", "Y"},
                  {"C1308", "9000"},
                  {"C1309", "4000"},
                  {"C1310", "7000"},
                  {"A989", "Y"},
                  {"C2370", "101"},
                  {"C2372", "-40"}});
    AddForm(form::k8824, {cells});
    Set({{"A480", "Y"}});
  }
};

TEST_F(Loader8, Form8586FindsTheEntityWithACredit) {
  Set({{"D388", "IA-1"}, {"A79", "1"}, {"D401", "IA-2"}});
  AddForm(form::kK1, "A1290 C610 C620 D258 D259",
          {{"P", "9", "", "111111111"}, {"S", "9", "", "", "222222222"}, {"P", "", "", "3"}});
  LoadPage(Loader8Main, "8586", 1);
  // The second run finds field 13 empty instead of holding the untouched marker. The number comes
  // from D259 of the S record, which has its 9 in C610; the P record with a 9 there but nothing in
  // C620 is passed over.
  block.FieldText(13) = "";
  Loader8Main(ctx);
  ExpectFields(
      {{6, "X"}, {8, FitTo("IA-1", 15)}, {9, FitTo("IA-2", 15)}, {13, "22-2222222"}, {24, "0"}});

  // The form names one entity, whatever the return's count of credits says.
  AddForm(form::kK1, "A1290 C620 D258", {{"P", "9", "111111111"}, {"P", "5", "333333333"}});
  LoadPage(Loader8Main, "8586", 1);
  EXPECT_EQ(block.FieldText(13), kSeeStatement);
}

TEST_F(Loader8, Form8824IsFiguredAndNothingIsPosted) {
  AddExchange({});
  const AmountArray amounts = block.Amounts, person_amounts = block.PersonAmounts;
  LoadPage(Loader8Main, "8824A", 1);
  // 25,000 received less the basis of 12,000 is a gain of 13,000. The 5,000 in cash is taxed now,
  // 1,000 of it through C2550 and 4,000 as the rest. 8,000 is put off, so the new basis is 20,000
  // - 8,000 = 12,000.
  ExpectFields({{13, "X"},
                {25, ""},
                {31, "25000"},
                {33, "13000"},
                {34, "5000"},
                {36, "4000"},
                {37, "5000"},
                {38, "8000"},
                {39, "12000"}});
  LoadPage(Loader8Main, "8824B", 1);
  // The gain is 9,000 - 4,000 = 5,000. Of the price, 9,000 - 7,000 = 2,000 was not spent again, so
  // 3,000 is put off and the new basis is 7,000 - 3,000 = 4,000.
  ExpectFields({{10, "5000"}, {12, "2000"}, {15, "2000"}, {16, "3000"}, {17, "4000"}});
  ExpectAmounts({{1562, 13000}, {3501, 4000}});
  // The form's own lines are all that changes: no total of the return grows.
  AmountArray after = block.Amounts, before = amounts;
  ClearExchangeLines(after);
  ClearExchangeLines(before);
  EXPECT_TRUE(after == before);
  EXPECT_TRUE(block.PersonAmounts == person_amounts);

  // Only one exchange was added, so copy 2 has nothing to show.
  LoadPage(Loader8Main, "8824A", 1, 2);
  EXPECT_TRUE(TouchedFields().empty());
}

TEST_F(Loader8, Form8824MarksTheExceptionOfASkippedExchange) {
  // The two exchanges differ only in C1299: with 060194 the four marks are all that is written,
  // while with 060193 the loader goes on to fields 26 and 39 and empties them.
  AddExchange({{"A461", "Y"}, {"A462", "Y"}, {"A463", "2"}, {"C1299", "060194"}});
  LoadPage(Loader8Main, "8824A", 1);
  EXPECT_EQ(TouchedFields(), (TextsByField{{11, "X"}, {20, "X"}, {21, "X"}, {24, "X"}}));

  AddExchange({{"A461", "Y"}, {"A462", "Y"}, {"A463", "2"}, {"C1299", "060193"}});
  LoadPage(Loader8Main, "8824A", 1);
  ExpectFields({{24, "X"}, {26, ""}, {39, ""}});
}

TEST_F(Loader8, Form8824PartIVIsEmptyBelowTheBasis) {
  // 3,999 is one below the 4,000 in C1309.
  AddExchange({{"C1310", "3999"}});
  LoadPage(Loader8Main, "8824B", 1);
  ExpectFields({{3, ""}, {10, ""}, {17, ""}});
}

}  // namespace
}  // namespace tax95
