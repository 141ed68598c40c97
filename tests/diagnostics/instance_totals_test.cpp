/*
 * Recomputes one copy of a tax form and compares the amounts it leaves with a table worked out by
 * hand. A row of kInstances carries the input cells, the amounts already standing and the amounts
 * expected afterwards. The test loads the first two into a new TestReturn, runs RecomputeInstance
 * on its block and checks the third. The rows cover Schedules C, E and F, Form 4835 and Form 8814.
 */
#include "diagnostics/instance_totals.h"

#include "support/fixture.h"

namespace tax95 {
namespace {

struct Instance {
  const char* name;
  // Handed to RecomputeInstance together with the copy number, so it must name the form whose
  // cells the row fills.
  int form;
  Cells cells;
  // Some of the earlier amounts are leftovers that the run has to replace: the loss row starts
  // with 2702 at 40 and expects 0, which fails if the old value is kept or added to.
  AmountsByNumber before, expected;
};

// Each is the second copy of its form.
const Instance kInstances[] = {
    {"business",
     form::kScheduleC,
     {{"C2041", "50000"},
      {"C2042", "1000"},
      {"C2043", "100"},
      {"C2052", "50"},
      {"C2044", "4000"},
      {"C2048", "300"},
      {"A798", "Y"},
      {"C2057", "200"},
      {"C2049", "1500"},
      {"C2062", "700.9"},
      {"C2080", "101"},
      {"C2081", "400"},
      {"C2082", "900"},
      {"C2083", "100"},
      {"C1348", "2000"},
      {"A799", "Y"},
      {"A801", "Y"},
      {"C86", "60"}},
     {{2702, 40}, {1759, 9}, {3902, 9}},
     {{225, 500},
      {226, 4500},
      {227, 3000},
      {212, 46'000},
      {214, 46'150},
      {217, 51},
      {218, 50},
      {220, 100},
      {221, 4050},
      {224, 0},
      {222, 42'100},
      {1802, 42'100},
      {3902, 0}}},
    {"loss above the amount at risk",
     form::kScheduleC,
     {{"C2062", "900"}, {"C2035", "300"}},
     {{2702, 40}},
     {{223, -900}, {222, -300}, {2702, 0}}},
    // A quarter of the home. Interest and taxes take 1,500 of the 2,000 profit, and the rest goes
    // to 700 of operating expenses; no depreciation is allowed.
    {"home office",
     form::kScheduleC,
     {{"C2041", "2000"},
      {"A802", "Y"},
      {"A804", "Y"},
      {"A805", "Y"},
      {"C21", "500"},
      {"C22", "2000"},
      {"C27", "4000"},
      {"C29", "2000"},
      {"C32", "100"},
      {"C41", "2000"},
      {"C42", "100"},
      {"C1345", "1200"}},
     {},
     {{1741, 25},
      {1746, 1500},
      {1751, 700},
      {1752, 500},
      {1754, 300},
      {1756, 0},
      {1759, 2000},
      {1764, 200},
      {1765, 300},
      {3472, 3000},
      {3473, 1500},
      {3902, 2000},
      {222, 0}}},
    // Half the home for a quarter of the year's hours; the casualty loss goes to Form 4684.
    {"day care",
     form::kScheduleC,
     {{"A802", "Y"},
      {"A804", "Y"},
      {"A806", "Y"},
      {"A807", "Y"},
      {"C21", "1"},
      {"C22", "2"},
      {"B191", "2190"},
      {"C23", "5000"},
      {"C25", "800"},
      {"C27", "1600"},
      {"C1345", "400"}},
     {},
     {{1740, 0.25_amt},
      {1741, 12.5_amt},
      {1757, 350},
      {1758, 100},
      {1759, 250},
      {3472, 0},
      {222, -250}}},
    {"rental",
     form::kScheduleE,
     {{"C2373", "9000"}, {"C2385", "1000"}, {"C541", "500"}},
     {},
     {{300, 7500}, {2002, 7500}}},
    {"cash farm",
     form::kScheduleF,
     {{"C2458", "900"},
      {"C2459", "400"},
      {"C2470", "100"},
      {"C2461", "7"},
      {"C2484", "50"},
      {"C2485", "80"},
      {"C2486", "30"},
      {"C2500", "20"},
      {"C1578", "-5"},
      {"C1320", "200"},
      {"A1022", "Y"}},
     {{3202, 10}},
     {{345, 500}, {346, 600}, {348, 50}, {349, 25}, {350, 325}, {351, 275}}},
    {"accrual farm whose herd grew",
     form::kScheduleF,
     {{"A1018", "A"},
      {"A1019", "Y"},
      {"C2458", "900"},
      {"C2470", "7"},
      {"C2451", "100"},
      {"C2459", "50"},
      {"C2452", "400"}},
     {},
     {{355, 900}, {356, 150}, {357, 250}, {358, 1150}, {351, 1150}}},
    {"farm rental",
     form::k4835,
     {{"C957", "100"},
      {"C958", "7"},
      {"C992", "300"},
      {"A367", "Y"},
      {"C2527", "50"},
      {"C574", "10"},
      {"C1340", "60"},
      {"C1019", "250"}},
     {{3426, 5}},
     {{1080, 40}, {1081, 400}, {1082, -250}, {1083, -250}, {3411, -250}, {3426, 0}}},
    {"child",
     form::k8814,
     {{"C1600", "600"}, {"C1605", "400"}},
     {{439, 9}},
     {{438, 1000}, {439, 0}, {440, 500}, {441, 75}}},
};

// The expected numbers can be followed by hand. The rental row expects 9,000 - 1,000 - 500 =
// 7,500, and the accrual farm 900 + (400 - 150) = 1,150.
TEST(InstanceTotals, FollowTheForms) {
  for (const Instance& instance : kInstances) {
    SCOPED_TRACE(instance.name);
    // A new return for each row keeps one row's cells and amounts out of the next.
    TestReturn ret;
    ret.Set(instance.cells);
    // Cells and earlier amounts must both be in place before the recomputation, which works on the
    // block as it finds it.
    ret.SetAmounts(instance.before);
    // The 2 is the copy number and has to agree with the cell numbers in the table, which belong
    // to the second copy.
    RecomputeInstance(ret.block, instance.form, 2);
    ret.ExpectAmounts(instance.expected);
  }
}

}  // namespace
}  // namespace tax95
