// Forms 4797, 4684, 2119, 6252 and 8824, each worked by hand.
#include "calc/installment.h"
#include "calc/pass1_modules.h"
#include "platform/number_text.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

struct Row {
  std::string code, acquired, sold, price, depreciation, cost, flag;
};

// Row k has its flag in A303 + k, its code in B126 + k and its five figures from C646 + 5k, so the
// second row starts at C651. Rows that are not passed keep what an earlier call put there.
void SetRows(Block& block, const std::vector<Row>& rows) {
  int k = 0;
  for (const Row& row : rows) {
    block.A.Set(303 + k, row.flag);
    block.B.Set(126 + k, row.code);
    int cell = 646 + 5 * k++;
    for (const auto& text : {row.acquired, row.sold, row.price, row.depreciation, row.cost}) {
      block.C.Set(cell++, text);
    }
  }
}

// Each record gives the term letter and what follows it; ten fillers of 120 bytes come first.
void AddDetails(TestReturn& ret, std::vector<std::vector<std::string>> records) {
  // The blanks take up the fillers, so a caller's second value lands in C2109 and its eighth in
  // C2573. Values at the end may be left off.
  for (auto& record : records) record.insert(record.begin(), 10, "");
  ret.AddForm(form::k4797Detail,
              "X12 X12 X12 X12 X12 X12 X12 X12 X12 X12 "
              "A1037 C2109 C2570 B219 C2571 C2572 B221 C2573 C2574",
              records);
}

using Form4797 = ReturnTest;

// The third row's loss of 600, the fifth's of 2,500 and the 250 from 1775 meet in 1023. The "S" in
// the fourth detail record overrides five years of ownership and sends 3,000 to 1034.
TEST_F(Form4797, RowsGoToTheirParts) {
  SetRows(block, {{"", "010194", "010195", "900", "", "1000"},  // 365 days: short
                  {"", "010194", "010295", "900", "200", "1000"},
                  {"", "", "060195", "400", "", "1000"},  // no date: long
                  {"31", "010190", "060195", "5000", "", "2000"},
                  {"45", "010190", "060195", "1000", "500", "4000"},  // a loss
                  {"", "010190", "060195", "9000", "", "1", "I"}});
  AddDetails(*this, {{}, {}, {}, {"S"}, {"", "2000"}});
  Set({{"C953", "5000"}, {"C954", "3000"}, {"C955", "900"}, {"C956", "200"}});
  SetAmounts({{1775, -250}, {1046, 7}});
  // Calc4797 must hand FormIdx back as it found it, even though it reads detail records itself.
  block.FormIdx = 4;
  Calc4797(ctx);
  // The loss of the fifth row uses its own depreciation, not the detail record's.
  ExpectAmounts({{1023, 600 + 2500 + 250}, {1024, 100}, {1033, 100}, {1034, 3000}, {1052, -1000}});
  ExpectAmounts({{444, 0}, {1046, 0}, {1072, 2000}, {1073, 700}});
  EXPECT_EQ(block.FormIdx, 4);
}

// Each row gains 24,000 - (20,000 - 6,000) = 10,000, and the recapture stops there. Code 50 takes
// half of 4,001, or 2,001, yet figures the rest from 10,000 - 4,001 = 5,999. A blank percentage
// means the whole amount under code 50 but nothing under code 52.
TEST_F(Form4797, EachSectionRecapturesInItsOwnWay) {
  const struct {
    std::string code;
    std::vector<std::string> detail;
    Amount recapture;
    AmountsByNumber lines;
  } cases[] = {
      {"45", {}, 6000, {{444, 1}, {1053, 6000}, {1054, 6000}}},
      {"50", {"", "", "4000", "", "9000"}, 10'000, {{445, 1}, {1056, 4000}, {1059, 6000}}},
      {"50", {"", "", "4001", "50", "700"}, 2701, {{1056, 2001}, {1057, 5999}, {1061, 2701}}},
      {"50", {"", "", "12000", "150", "700"}, 10'000, {{1057, -2000}, {1058, 0}, {1059, 0}}},
      {"52", {"", "", "", "", "", "3000", "80"}, 2400, {{446, 1}, {1062, 3000}, {1063, 2400}}},
      {"52", {"", "", "", "", "", "3000"}, 0, {{1064, 0}}},
      {"52", {"", "", "", "", "", "3000", " 80"}, 0, {{1063, 0}}},  // blank by its first character
      {"54", {"", "", "", "", "", "", "", "15000"}, 10'000, {{447, 1}, {1065, 15'000}}},
      {"55", {"", "", "", "", "", "", "", "", "1500"}, 1500, {{448, 1}, {1068, 1500}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.code);
    TestReturn ret;
    SetRows(ret.block, {{test.code, "010190", "060195", "24000", "6000", "20000"}});
    AddDetails(ret, {test.detail});
    Calc4797(ret.ctx);
    ret.ExpectAmounts(test.lines);
    ret.ExpectAmounts(
        {{1069, 10'000}, {1070, test.recapture}, {1071, 10'000 - test.recapture}, {1024, 0}});
  }
}

// Without the detail file the casualty row counts in Part I. With it, the detail's 7,000 replaces
// the row's 6,000 of depreciation, so the gains are 11,000 + 10,000 and the recapture 7,000 +
// 6,000. The 4,000 left of the casualty goes to 1074; the installment row's remainder goes to
// neither 1071 nor 1074.
TEST_F(Form4797, PartIIINeedsTheDetailFileAndHeedsTheRowFlag) {
  SetRows(block, {{"45", "010190", "060195", "24000", "6000", "20000", "C"},
                  {"45", "010190", "060195", "24000", "6000", "20000", "I"}});
  Calc4797(ctx);
  ExpectAmounts({{1024, 10'000}, {1069, 0}});
  AddDetails(*this, {{"", "7000"}});
  Calc4797(ctx);
  ExpectAmounts({{444, 2}, {1024, 0}, {1069, 21'000}, {1070, 13'000}, {1071, 0}, {1074, 4000}});
}

// Of the 80,000 lost, 50,000 is ordinary. The 30,000 beyond it is split 20 to 60, which gives
// Schedule D 7,500 short and 22,500 long. The third row's gain of 500 goes there too. A joint
// return has room for the whole 80,000.
TEST_F(Form4797, StockLossesBeyondTheLimitBecomeCapitalLosses) {
  SetRows(block, {{"44", "010195", "060195", "0", "", "20000"},
                  {"44", "010190", "060195", "0", "", "60000"},
                  {"44", "010190", "060195", "900", "", "400"}});
  Calc4797(ctx);
  ExpectAmounts({{1023, 0}, {1033, 50'000}, {1034, 0}, {3448, 0}, {3449, 1}});
  ExpectAmounts({{3450, -30'000}, {3451, 7500}, {3452, 22'500}});
  CalcSchD(ctx);
  ExpectAmounts({{233, 7500}, {248, 900}, {249, 22'500}, {250, 500}, {3463, 500}, {231, 0}});
  ExpectAmounts({{266, 1}, {267, 2}, {270, -29'500}});
  block.FilingStatus = kMarriedJoint;
  Calc4797(ctx);
  ExpectAmounts({{1033, 80'000}, {3450, 0}, {3451, 0}, {3452, 0}});

  // A long-term loss alone keeps the whole excess.
  block.FilingStatus = kSingle;
  // SetRows does not clear rows it is not given, so the two blank ones wipe out the earlier sales.
  SetRows(block, {{"44", "010190", "060195", "0", "", "80000"}, {}, {}});
  Calc4797(ctx);
  ExpectAmounts({{1033, 50'000}, {3450, -30'000}, {3451, 0}, {3452, 30'000}});
}

// The years are taken in order, and a gain absorbs earlier losses but is not saved for later ones:
// -3,000, 5,000, -1,000 leaves 1,000, although the sum is above zero. The recapture stops at the
// net gain, so losses of 14,000 turn 10,000 into ordinary income.
TEST_F(Form4797, PriorLossesTurnTheNetGainIntoOrdinaryIncome) {
  const struct {
    Cells prior_years;
    AmountsByNumber lines;
  } cases[] = {
      {{{"C946", "8000"}}, {{1031, 0}, {1032, 0}, {1036, 0}, {262, 10'000}}},
      {{{"C947", "-6000"}, {"C948", "2000"}}, {{1031, 4000}, {1036, 4000}, {262, 6000}}},
      {{{"C946", "-3000"}, {"C947", "5000"}, {"C950", "-1000"}}, {{1031, 1000}, {1032, 9000}}},
      {{{"C950", "-14000"}}, {{1031, 14'000}, {1032, 0}, {1036, 10'000}, {262, 0}, {1045, 10'000}}},
  };
  for (const auto& test : cases) {
    TestReturn ret;
    ret.Set(test.prior_years);
    ret.SetAmounts({{1024, 5000}, {1020, 1000}, {1374, 2000}, {1071, 2500}, {955, 300}});
    ret.SetAmounts({{1023, 700}, {954, 100}});
    Calc4797Summary(ret.ctx);
    ret.ExpectAmounts({{1028, 800}, {1029, 10'800}, {1030, 10'000}});
    ret.ExpectAmounts(test.lines);
  }
}

TEST_F(Form4797, PartIITakesInTheLossOfPartI) {
  Set({{"C951", "5"}});
  SetAmounts({{1023, 5000}, {1020, 1000}, {1015, 600}, {1033, 100}, {1038, 20}, {956, 3}});
  SetAmounts({{1034, 1000}, {1373, 200}, {1070, 900}, {1039, 40}, {1040, 70}, {3503, 307}});
  Calc4797Summary(ctx);
  ExpectAmounts({{1035, 4000}, {1034, 1200}, {957, 307}, {1041, 4123}, {1042, 2522}});
  ExpectAmounts({{1043, -1601}, {1044, 600}, {1045, -1001}});
  ExpectPersonAmounts({{126, -500}, {127, -501}});
}

struct Casualty {
  int slot;
  std::string acquired, basis, insurance, before, after;
  std::string description = "Property";
};

// A slot has one F cell and five C cells after the date, so personal slot 6 uses F19 and C2748 to
// C2752. Personal slots end at 11: slot 12 would run into F25 and C2778, where the business cells
// begin.
Cells CasualtyRecord(bool business, const std::vector<Casualty>& properties) {
  const int date = business ? 2778 : 2717;
  Cells cells = {{"C" + IntText(date), "060195"}};
  for (const Casualty& lost : properties) {
    cells["F" + IntText((business ? 25 : 13) + lost.slot)] = lost.description;
    int cell = date + 1 + 5 * lost.slot;
    for (const auto& text : {lost.acquired, lost.basis, lost.insurance, lost.before, lost.after}) {
      cells["C" + IntText(cell++)] = text;
    }
  }
  return cells;
}

using Form4684 = ReturnTest;

// Empty slots are closed up, so slots 0, 6 and 11 share a page of four and bear a single floor of
// 100: 2,500 + 300 - 100 = 2,700. The property without a description counts too.
TEST_F(Form4684, PropertiesBehindEmptySlotsShareOnePage) {
  AddForm(form::k4684, {CasualtyRecord(false, {{0, "010190", "5000", "1000", "4000", "500"},
                                               {6, "010190", "300", "", "900", "0", ""},
                                               {11, "", "800", "900", "", ""}})});
  Calc4684(ctx);
  ExpectAmounts({{961, 3500}, {962, 3500}, {963, 2500}, {965, 900}, {967, 300}, {968, 100}});
  ExpectAmounts({{976, 2800}, {977, 100}, {978, 2700}, {979, 2700}, {980, 100}});
  ExpectAmounts({{981, 0}, {982, 2600}, {991, 1}, {740, 0}});
}

// Four properties fill page 1, and the fifth brings a second floor. The floor of page 1 comes off
// its long-term loss, 400 - 100, and leaves the short-term 560 whole. Page 2 has a short-term loss
// alone and bears it there, 700 - 100.
TEST_F(Form4684, ANetPersonalGainGoesToScheduleDLessAFloorForEachPage) {
  AddForm(form::k4684, {CasualtyRecord(false, {{0, "053194", "1000", "9000", "", ""},  // 366 days
                                               {1, "060194", "500", "", "500", ""},    // 365 days
                                               {2, "010190", "400", "", "400", ""},
                                               {3, "", "60", "", "60", ""},
                                               {4, "010195", "700", "", "700", ""}})});
  Calc4684(ctx);
  ExpectAmounts({{963, 700}, {967, 0}, {976, 700}, {979, 860 + 600}, {981, 6540}});
  ExpectAmounts({{739, 560 + 600}, {740, 0}, {741, 0}, {742, 8000 - 300}});
}

// On the short side a gain of 300 meets two losses of 800, which leaves -1,300. On the long side
// 1,000 from Form 4797 meets losses of 4,500; of the 3,500 left, 3,000 goes to 1019 and 500 joins
// the 1,300 in 1038.
TEST_F(Form4684, BusinessCasualtiesAreListedByTerm) {
  Set({{"A1154", "B"}, {"A1155", "B"}, {"A1156", "B"}, {"A1165", "I"}});
  const Casualty destroyed{0, "010195", "1000", "200", "600", "0"};  // the whole basis counts
  AddForm(form::k4684,
          {CasualtyRecord(true, {destroyed, {1, "010190", "5000", "", "4000", "1000"}}),
           CasualtyRecord(true, {{0, "010195", "100", "400", "", ""},
                                 {2, "010190", "2000", "", "2000", "500"}}),
           CasualtyRecord(true, {destroyed})});
  SetAmounts({{1074, 1000}});
  Calc4684(ctx);
  ExpectAmounts({{992, 1}, {993, 3}, {996, 1600}, {998, 300}, {1001, 300}, {1005, -1300}});
  ExpectAmounts({{994, 2}, {1009, 3000}, {1011, 1500}, {1007, 1000}, {1016, 1000}, {1017, -4500}});
  ExpectAmounts({{1018, -500}, {1019, 3000}, {1020, 0}, {1038, 1800}, {1039, 0}});
  SetAmounts({{1074, 6000}});
  Calc4684(ctx);
  ExpectAmounts({{1018, 0}, {1019, 0}, {1020, 1500}, {1038, 1300}});
}

// The base sale gains 300,000 - 10,000 - 90,000 = 200,000. The taxpayer is 54, so the joint
// exclusion rests on the spouse's 55, and the single filer gets none. With a new home at 250,000,
// the 288,000 left after C408 is 38,000 too much: that is taxed, 162,000 is postponed, and the new
// basis is 88,000.
TEST(Form2119, TheGainIsExcludedPostponedOrCarried) {
  const Cells exclusion = {{"A237", "Y"}, {"A239", "Y"}};
  const struct {
    int status;
    Cells cells;
    AmountsByNumber lines;
  } cases[] = {
      {kSingle, {{"C407", "300000"}}, {{561, 290'000}, {562, -10'000}, {564, 0}}},
      {kSingle, {{"A235", "Y"}}, {{562, 200'000}, {564, 0}, {257, 0}}},
      {kSingle, exclusion, {{563, 0}, {257, 200'000}, {566, 0}}},
      {kMarriedJoint, exclusion, {{563, 125'000}, {257, 75'000}}},
      {kMarriedSeparate,
       {{"A237", "Y"}, {"A239", "Y"}, {"A583", "X"}, {"A236", "S"}},
       {{563, 62'500}, {241, 137'500}, {257, 0}}},
      {kSingle,
       {{"A233", "Y"}, {"C408", "2000"}, {"C410", "250000"}},
       {{566, 288'000}, {568, 38'000}, {569, 162'000}, {570, 88'000}, {257, 38'000}}},
      {kSingle, {{"A233", "Y"}, {"A232", "Y"}, {"C410", "250000"}}, {{568, 40'000}, {257, 0}}},
      {kMarriedJoint,
       {{"A237", "Y"}, {"A239", "Y"}, {"A236", "I"}, {"C410", "100000"}},
       {{566, 165'000}, {568, 65'000}, {569, 10'000}, {1355, 135'000}, {257, 0}}},
  };
  for (const auto& test : cases) {
    TestReturn ret;
    ret.block.FilingStatus = test.status;
    ret.block.ReturnOptions(kTaxpayerAge) = 54;
    ret.block.ReturnOptions(kSpouseAge) = 55;
    ret.Set({{"C405", "300000"}, {"C406", "10000"}, {"C407", "90000"}});
    ret.Set(test.cells);
    Calc2119(ret.ctx);
    ret.ExpectAmounts(test.lines);
  }
}

using Form6252 = ReturnTest;

const Cells kLandSale = {{"C1153", "010190"}, {"C1154", "030195"}, {"C1155", "100000"},
                         {"C1156", "50000"},  {"C1157", "45000"},  {"C1158", "10000"},
                         {"C1159", "5000"},   {"C1161", "8000"},   {"C413", "1000"}};

// The 50,000 of C1156 exceeds the basis of 40,000 by 10,000, which counts both as a payment and in
// the contract price: 10,000 + 8,000 at the typed 75% is 13,500. The resale gives (60,000 -
// 20,000) x 75% = 30,000, and counted_income is that figure, not the sum of the two.
TEST_F(Form6252, EveryLineOfASaleToARelatedPartyWhoResold) {
  Set(kLandSale);
  Set({{"A420", "Y"}, {"A425", "Y"}, {"C1162", "2000"}, {"C1164", "90000"}, {"C1165", "60000"}});
  Set({{"C1160", "75"}});
  const InstallmentLines lines = Calc6252A(block);
  PutInstallmentLines(block.Amounts, lines);
  ExpectAmounts({{1350, 50'000}, {1351, 35'000}, {1353, 40'000}, {1354, 60'000}, {1356, 60'000}});
  ExpectAmounts({{1357, 10'000}, {1358, 60'000}, {1359, 0.75_amt}, {1360, 10'000}, {1361, 18'000}});
  ExpectAmounts({{1362, 13'500}, {1363, 1000}, {1364, 12'500}, {1365, 60'000}, {1366, 20'000}});
  ExpectAmounts({{1367, 40'000}, {1368, 30'000}, {1369, 1000}, {1370, 29'000}});
  EXPECT_EQ(lines.counted_income, 30'000);
}

// The form shows the ratio to four places, and the income is figured from what it shows:
// 30,000 x .3333 is 9,999, not the 10,000 of a third.
TEST_F(Form6252, TheProfitRatioIsKeptToFourPlaces) {
  Set({{"C1153", "010190"},
       {"C1154", "030194"},
       {"C1155", "300000"},
       {"C1157", "200000"},
       {"C1161", "30000"}});
  const InstallmentLines lines = Calc6252A(block);
  EXPECT_EQ(lines.gross_profit, 100'000);
  EXPECT_EQ(lines.contract_price, 300'000);
  EXPECT_EQ(lines.profit_ratio, 0.3333_amt);
  EXPECT_EQ(lines.income, 9'999);
}

// The sale yields 18,000, of which 1,000 goes to 1040 as ordinary income, but code 1 keeps the
// whole together. For a sale in 1994 the excess of 10,000 is no longer a payment, so 8,000 - 1,000
// = 7,000 is left.
TEST_F(Form6252, IncomeGoesWhereTheCodeOrTheDatesSay) {
  const struct {
    Cells changes;
    AmountsByNumber totals;
  } cases[] = {
      {{}, {{1372, 17'000}, {1040, 1000}, {4298, 18'000}, {1326, 0}, {1362, 0}}},
      {{{"C1153", "010195"}}, {{1371, 17'000}}},
      {{{"A421", "1"}}, {{1371, 18'000}, {1040, 0}}},
      {{{"A421", "3"}, {"A96", "Y"}}, {{1374, 17'000}, {1326, 43'000}}},
      {{{"A421", "4"}, {"C1154", "030194"}}, {{1373, 7000}}},
      {{{"A421", "9"}}, {{1371, 0}, {1372, 0}, {1373, 0}, {1374, 0}, {4298, 18'000}}},
  };
  for (const auto& test : cases) {
    TestReturn ret;
    Cells sale = test.changes;
    // insert() keeps keys that are already there, so the case's changes have to be in the map
    // before the common sale.
    sale.insert(kLandSale.begin(), kLandSale.end());
    ret.AddForm(form::k6252, {sale});
    Calc6252(ret.ctx);
    ret.ExpectAmounts(test.totals);
  }
}

// Each row gains 16,000. Recapture of 7,000 leaves 9,000, and .3 x 3,000 is 900. Recapture of
// 2,000 + 1,000 leaves 13,000, and .4333 x 6,000 is 2,600. The percentage ".5" means a half, as
// "50" does in the Form 4797 cases.
TEST_F(Form6252, BusinessPropertyLeavesItsRecaptureOutOfTheProfit) {
  SetRows(block, {{"45", "010190", "060195", "30000", "6000", "20000", "I"},
                  {"50", "010190", "060195", "30000", "6000", "20000", "I"}});
  AddDetails(*this, {{"", "7000"}, {"", "", "4000", ".5", "1000"}});
  AddForm(form::k6252For4797, {{{"C2578", "3000"}}, {{"C2578", "6000"}, {"A1038", "4"}}});
  Calc6252(ctx);
  // Profits of 9,000 and 13,000 on contract prices of 30,000.
  ExpectAmounts({{1374, 900}, {1373, 2600}, {4299, 3500}});
  ExpectAmounts({{1052, 16'000}, {1056, 2000}, {1057, 12'000}, {1059, 1000}, {1061, 3000}});
}

// The gain of 200,000 less 125,000 excluded and 15,000 postponed is 60,000, a fifth of the price,
// so payments of 30,000 yield 6,000. At a cost of 290,000 there is no profit, and the payments
// drop to 0 as well.
TEST_F(Form6252, TheHomeCountsOnlyTheGainThatForm2119Taxes) {
  Set({{"A236", "I"}, {"C405", "300000"}, {"C406", "10000"}, {"C407", "90000"}});
  Set({{"C2564", "010180"}, {"C403", "060195"}, {"C2566", "30000"}});
  SetAmounts({{563, 125'000}, {569, 15'000}});
  Calc6252(ctx);
  ExpectAmounts({{1372, 6000}, {4298, 0}});
  Set({{"C407", "290000"}});
  EXPECT_EQ(Calc6252B(block).payments, 0);
}

using Form8824 = ReturnTest;

const Cells kExchange = {{"C1302", "500"},   {"C1303", "800"},   {"C1304", "10000"},
                         {"C1305", "90000"}, {"C1306", "60000"}, {"C2550", "2000"}};

// Cash of 10,000 caps the gain of 40,000, and C2550 takes 2,000 of it out as ordinary. The first
// exchange has no code and sends its 8,000 to 957; code 2 sends the second's to 1769. Both 2,000s
// and the 1,000 of C2106 meet in 3503.
TEST_F(Form8824, GainIsRecognizedAsFarAsCashIsReceived) {
  Cells sale = kExchange;
  sale.insert({{"A480", "Y"}, {"C1308", "50000"}, {"C1309", "30000"}, {"C1310", "45000"}});
  sale.insert({{"C2106", "1000"}, {"A488", "2"}, {"A492", "3"}});
  AddForm(form::k8824, {kExchange, sale});
  Calc8824(ctx);
  ExpectAmounts({{1560, -300}, {1561, 100'000}, {1562, 40'000}, {1563, 10'000}, {1564, 8000}});
  ExpectAmounts({{1565, 10'000}, {1566, 30'000}, {1567, 60'000}, {1568, 20'000}, {1569, 5000}});
  ExpectAmounts({{1570, 4000}, {1571, 5000}, {3500, 15'000}, {3501, 30'000}});
  ExpectAmounts({{957, 8000}, {1769, 8000}, {955, 4000}, {3503, 5000}});
}

TEST_F(Form8824, RelatedPartyAnswersCanEndTheForm) {
  const std::pair<Cells, int> cases[] = {
      {{{"A461", "Y"}}, 8000},
      {{{"A461", "Y"}, {"A268", "P"}}, 0},
      {{{"A461", "Y"}, {"A268", "P"}, {"A462", "Y"}}, 8000},
      {{{"A461", "Y"}, {"A465", "Y"}, {"A463", "2"}}, 0},
      {{{"A268", "P"}}, 8000},
  };
  AddForm(form::k8824, {kExchange});
  for (const auto& [answers, gain] : cases) {
    // The cases share one fixture, so the answers of the case before must be blanked first.
    Set({{"A461", ""}, {"A268", ""}, {"A462", ""}, {"A465", ""}, {"A463", ""}});
    Set(answers);
    Calc8824(ctx);
    ExpectAmounts({{1564, gain}, {957, gain}});
  }
}

TEST_F(Form8824, PassThroughAmountsAreSharedOnAJointReturn) {
  block.FilingStatus = kMarriedJoint;
  AddForm(form::k8824,
          {{{"A989", "Y"}, {"C2370", "-301"}, {"C2371", "101"}, {"C2372", "-40"}, {"C2111", "7"}}});
  Calc8824(ctx);
  ExpectAmounts({{239, 301}, {256, 101}, {954, 40}, {957, 7}});
  ExpectPersonAmounts({{39, 151}, {41, 150}, {40, 51}, {42, 50}, {43, -99}, {44, -101}});
}

}  // namespace
}  // namespace tax95
