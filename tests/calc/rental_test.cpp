/*
 * Works the figures of one rental or royalty property, above all the split of its costs between
 * rental and personal use and the limit that this puts on a loss. A case gives typed cells, with
 * Cottage() filling in the common ones, and stale amounts go in before SchEPropertyAmounts runs,
 * so that a result it does not write shows up. The second test checks the input field that the
 * same call writes back.
 */
#include "calc/rental.h"

#include "support/fixture.h"

namespace tax95 {
namespace {

// A quarter of the use is personal, unless `changes` says otherwise.
Cells Cottage(Cells changes) {
  // insert() does not replace keys already in `changes`, so a case overrides a value by naming it.
  // The quarter is 30 personal days out of 30 + 90.
  changes.insert({{"A1001", "Y"},
                  {"B205", "90"},
                  {"B206", "30"},
                  {"C2373", "5000"},
                  {"C2382", "4000"},
                  {"C2387", "800"},
                  {"C2376", "100"},
                  {"C2385", "1200"},
                  {"C541", "2000"}});
  return changes;
}

// Amount 1780 is the personal share of the 1,200, the amortization of 400 and the depreciation of
// 2,000: a quarter is 900, a tenth 360. The 100 of C2376 is not shared.
TEST(Rental, Amounts) {
  const struct {
    std::string name;
    Cells cells;
    AmountsByNumber expected;
  } cases[] = {
      {"no personal use",
       Cottage({{"A1001", "N"}, {"A1004", "Y"}, {"C2531", "70"}, {"C2532", "30"}, {"C20", "5"}}),
       {{296, 500},
        {297, 6600},
        {298, 2005},
        {299, 8605},
        {2002, -3605},
        {1784, 70},
        {1785, 30},
        {308, 0},
        {3002, 400}}},
      // 5,000 - 3,000 - 600 - 100 - 900 leaves 400: 300 of amortization, and 100 of depreciation.
      {"a home breaks even",
       Cottage({{"A1004", "Y"}}),
       {{1786, 1000},
        {1788, 200},
        {1781, 1200},
        {1780, 900},
        {1783, 0},
        {1782, 1400},
        {296, -3100},
        {2002, 0}}},
      // Interest, taxes and advertising come to 3,700; the rest waits for another year.
      {"interest above the rents",
       Cottage(
           {{"C2373", "3000"}, {"A1003", "Y"}, {"C2403", "200"}, {"C2531", "70"}, {"C2532", "30"}}),
       {{1783, 900 + 150 + 70 + 300}, {1782, 30 + 1500}, {1785, 70}, {1784, 30}, {3002, 0}}},
      {"minor personal use is not limited",
       Cottage({{"B206", "10"}, {"A1004", "Y"}}),
       {{1781, 480}, {1780, 360}, {1782, 0}, {1783, 0}, {2002, -2660}}},
      {"no days rented: no personal share, and the lines do not use up the rents",
       Cottage({{"B205", ""}, {"A1004", "Y"}}),
       {{1780, 0}, {1781, 0}, {1782, 0}, {2002, -3500}}},
      {"rented under 15 days", Cottage({{"B205", "14"}}), {{297, 0}, {302, 0}, {2002, 0}}},
      {"a royalty loss, limited to the amount at risk",
       {{"C2374", "100"}, {"C2381", "5100"}, {"C2375", "3000"}},
       {{2002, -3000}, {307, 0}, {308, 3000}, {309, -3000}}},
      {"a profit", {{"C2373", "900"}, {"C2375", "10"}}, {{2002, 900}, {307, 900}, {309, 900}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestReturn ret;
    ret.Set(c.cells);
    // The 400 is amortization, an input; the 77s are leftovers that the call must replace.
    ret.SetAmounts({{3002, 400}, {2002, 77}, {1783, 77}, {308, 77}});
    SchEPropertyAmounts(ret.block, 2);
    ret.ExpectAmounts(c.expected);
  }
}

// The depreciation of the record goes back into its field as an amount, from the left.
TEST(Rental, DepreciationIsRewrittenFromTheLeft) {
  for (const auto& [typed, rewritten] : {std::pair{"  300", "300    "}, {"300.5", "300.5  "}}) {
    TestReturn ret;
    ret.Set({{"C541", typed}});
    SchEPropertyAmounts(ret.block, 1);
    EXPECT_EQ(ret.block.C(541), rewritten) << typed;
  }
}

}  // namespace
}  // namespace tax95
