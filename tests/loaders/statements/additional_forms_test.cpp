/*
 * Checks statements that are printed when a form has no room left for its entries. A test fills a
 * TestReturn with cells, amounts or form copies, calls TestSup9 with a statement number and then
 * reads StatementLines. The one call both answers whether the statement is needed and writes it,
 * so it has to come before the lines are read.
 */
#include "loaders/statements/need_tests.h"
#include "support/list_items.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(AdditionalFormStatements, AreNeededOnlyPastTheRoom) {
  // C994 holds 0 and takes no place, which leaves five amounts of 1. Amount 3425 would be the
  // sixth: 0.4 does not count, while 30 does and brings the total to 35.
  const Cells six_expenses = {{"C993", "1"}, {"C994", "0"},  {"C995", "1"}, {"C996", "1"},
                              {"C997", "1"}, {"C2527", "1"}, {"A367", "Y"}, {"A365", "Y"}};
  const Cells buildings = {{"D387", "a"}, {"D388", "b"},     {"D390", "c"},
                           {"D392", "d"}, {"D401", "IA-95"}, {"A79", "1"}};
  // Statement 59 prints H52 without its leading blank once amount 4102 is there. Statement 61
  // takes its text from H28, so H52 alone does not make it needed.
  const Cells waiver = {{"C524", "40"}, {"H52", " Flood"}, {"A242", "Y"}};
  const struct {
    int number;
    Cells cells;
    AmountsByNumber amounts;
    std::string line;  // one that the statement holds; empty when it is not needed
  } cases[] = {
      {54, six_expenses, {{3425, 0.4_amt}}, ""},
      {54, six_expenses, {{3425, 30}}, EndToEnd("", "35")},
      {57, {{"D387", "a"}, {"D388", "b"}, {"D389", "c"}, {"D390", "d"}, {"D392", "e"}}, {}, ""},
      {57, buildings, {}, "Building  5" + Spaces(50) + "IA-95"},
      {58, {}, {{1446, 1}}, ""},
      {59, waiver, {}, ""},
      {59, waiver, {{4102, 9}}, "Flood"},
      {61, waiver, {{585, 9}}, ""},
      {61, {{"C524", "40"}, {"H28", "Hail"}, {"A242", "Y"}}, {{585, 9}}, "Hail"},
      {60, {{"C2533", "5"}, {"C2537", "7"}}, {}, ""},
      {60,
       {{"C2533", "5"}, {"C2537", "7"}, {"E202", "Fee"}, {"A187", "Y"}},
       {},
       EndToEnd("Fee", "7")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    TestReturn ret;
    ret.Set(c.cells);
    ret.SetAmounts(c.amounts);
    EXPECT_EQ(TestSup9(ret.ctx, c.number), !c.line.empty());
    if (c.line.empty()) continue;
    EXPECT_THAT(ret.StatementLines(), testing::Contains(c.line));
  }
}

TEST(AdditionalFormStatements, AForeignAccountWithTwoOwners) {
  TestReturn ret;
  // A302 sorts the copies: the one with "1" goes to the first statement, whose exact list leaves
  // no place for "Third" from the copy with "2". D263 is printed as a social security number, D268
  // as an employer number.
  ret.AddForm(form::kForeignAccounts, {{{"A302", "2"}, {"A409", "Y"}, {"H170", "Third"}},
                                       {{"A302", "1"},
                                        {"G56", "77"},
                                        {"H53", "Al"},
                                        {"D263", "123456789"},
                                        {"H59", "Bern"},
                                        {"A409", "Y"},
                                        {"H167", "Acme"},
                                        {"D268", "987654321"}}});
  EXPECT_TRUE(TestSup9(ret.ctx, statement::kSignatureAuthorityAccounts));
  EXPECT_THAT(
      ret.StatementLines(),
      ElementsAre("Form TD F 90-22.1", testing::StartsWith("Line 5"), Repeat('-', 74),
                  "Account:  77", "  Al", "  123-45-6789", "  Bern", "", "  Acme", "  98-7654321"));

  // The form has room for the first owner alone, so a third further owner needs the statement.
  EXPECT_TRUE(TestSup9(ret.ctx, statement::kDomesticEntityAccounts));
  EXPECT_THAT(ret.StatementLines(), testing::Contains("  Third"));
}

TEST(AdditionalFormStatements, FlowThroughCreditsFollowTheEntitysKind) {
  TestReturn ret;  // two entities with credits, although the return counts none
  // The S row holds 10 + 5 = 15 and has its number in D259, the last column; the E row holds 20
  // and has its number in D257. The 99s of the P and X rows stay out of the total, 15 + 20 = 35.
  ret.AddForm(form::kK1, "A1290 C610 C613 C620 C633 D257 D259",
              {{"S", "10", "5", "", "", "", "111111111"},
               {"P", "99"},
               {"X", "99"},
               {"E", "", "", "", "20", "222222222"}});
  EXPECT_TRUE(TestSup9(ret.ctx, statement::kFlowThroughCredits));
  EXPECT_THAT(ret.StatementLines(),
              IsSupersetOf({EndToEnd("11-1111111", "15"), EndToEnd("22-2222222", "20"),
                            EndToEnd("", "35")}));
}

}  // namespace
}  // namespace tax95
