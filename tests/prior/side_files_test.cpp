/*
 * Checks the files that go with a client: business and other forms, carryforward items, assets,
 * linked lists of payers and amounts, and partners' capital. A test describes last year's form
 * with AddPriorForm, or writes a file in its raw layout with PriorFile, and then compares the new
 * records after Transfer. Many cases turn on numbering, since dropping a business moves up the
 * ones behind it and their assets and amounts have to follow. Record, Key and Item build
 * fixed-length records for both the input and the expected output.
 */
#include "platform/number_text.h"
#include "shared/asset_file.h"
#include "two_years.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using Fields = std::vector<std::pair<RecordField, std::string>>;

// Starts from spaces, so a field that is not named is blank, and a record without fields is what a
// dropped asset leaves behind.
std::string Record(int length, const Fields& fields) {
  std::string record = Spaces(length);
  for (const auto& [field, text] : fields) Store(record, field, text);
  return record;
}

std::string Key(char kind, int instance) { return ActivityKey{kind, instance}.Bytes(); }

class SideFiles : public testing::Test, public TwoYears {};

TEST_F(SideFiles, BusinessesGetTheirOwnLossesAndLateAmounts) {
  LastYear({}, {{3300, 1500}, {3302, 1234567}, {3327, -20}}, /*marker=*/false);
  // The Y in A795 marks the second business as gone. STUDIO thus becomes the second record, but
  // its amounts are still found by last year's place: 3302 is two past 3300, for the third
  // business.
  AddPriorForm({"C", 1, "i00c4.dat", "SCHEDULE C", "G10 X3 A795 C9000",
                "G10 A790 C42 C46 A803 C2112 C2113 C2117 H9000", "G10"},
               {{"SHOP"}, {"SOLD", "", "Y"}, {"STUDIO"}});
  const std::string heading = "Number of carryforward items for each schedule\r\n";
  const std::string shop = "\"1\",1,\"SHOP, THE\",\"\",700,0,0,0,0,0\r\n";
  const std::string studio = "\"1\",3,\"\",\"\",0,30,0,0,0,0\r\n";
  // The items are given in reverse order and come out sorted. STUDIO's item keeps its old number 3
  // in the copied file although its record is now the second.
  PriorFile("P94", heading + "2,0,0,0,0\r\n" + studio + shop);
  PriorFile("A94", heading + "2,0,0,0,0\r\n" + shop + "\"1\",2,\"\",\"\",9,0,0,0,0,0\r\n");
  PriorFile("NOT", "Call in May");
  Transfer();
  EXPECT_THAT(NewRecords("C", 1),
              ElementsAre("SHOP|N| 1500||Y|700||700|", "STUDIO|N|1234567|-20|Y||30||"));
  EXPECT_EQ(disk.ReadFile(NewPath("P94")),
            heading + " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n" + shop + studio);
  EXPECT_FALSE(disk.FileExists(NewPath("A94"))) << "the sold business's item found no record";
  EXPECT_EQ(disk.ReadFile(NewPath("NOT")), "Call in May");
  EXPECT_EQ(Ticked(), "C NOTES");
}

TEST_F(SideFiles, RentalsK1sAndFarmsFollowTheirRules) {
  LastYear({{"G48", "SECOND FARM"}}, {{3350, 40}, {3375, 60}});
  AddPriorForm({"E", 2, "i00e4.dat", "SCHEDULE E", "A1006", "C2532 C2531 A410 C2414 C2419", ""},
               {{}, {}});
  // The second entity is dropped, so the third moves up to record 2 and must still get the 8 from
  // the item numbered 3.
  AddPriorForm({"E1", 3, "I00e14.dat", "SCHEDULE E-1", "X1 A372", "X1 A581 A546 A568 C1404", ""},
               {{"S"}, {"P", "Y"}, {"E"}});
  // Only the farm with Y in its first field passes on its figure. The other gets a blank record.
  AddPriorForm({"F", 4, "i00f4.dat", "SCHEDULE F", "A1021 C2469", "C2470", ""},
               {{"Y", "11"}, {"N", "22"}});
  // The first farm is dropped. SECOND FARM comes from the client file and must follow its own farm
  // into record 1.
  AddPriorForm({"48", 5, "I0048354.dat", "FORM 4835", "A375 A364 C966", "C967 G88", ""},
               {{"Y"}, {"", "Y", "33"}});
  PriorFile(
      "A94",
      "Items\r\n0,2,2,0,0\r\n\"2\",1,\"\",\"Y\",5,0,0,0,0,0\r\n\"2\",2,\"\",\"\",6,0,0,0,0,0\r\n"
      "\"3\",1,\"\",\"\",0,0,0,0,0,7\r\n\"3\",3,\"\",\"\",0,0,0,0,0,8\r\n");
  Transfer();
  EXPECT_THAT(NewRecords("E", 2), ElementsAre("40|60|Y|5|", "||||6"));
  EXPECT_THAT(NewRecords("E1", 3), ElementsAre("S|Y|||7", "E||Y||8"));
  EXPECT_THAT(NewRecords("F", 4), ElementsAre("11", ""));
  EXPECT_THAT(NewRecords("48", 5), ElementsAre("33|SECOND FARM"));
  EXPECT_TRUE(disk.FileExists(NewPath("A94"))) << "carried without the regular file";
  EXPECT_EQ(Ticked(), "E E-1 F 4835");
}

TEST_F(SideFiles, InstallmentSalesOfAllThreeKindsShareOneFile) {
  // The second Form 4797 row: 30,000 of profit on a contract price of 60,000 - 20,000.
  // The home: 60,000 of profit, all of the contract price since the mortgage exceeds the costs.
  LastYear({{"A236", "I"},
            {"C403", "050194"},
            {"C405", "100000"},
            {"C406", "5000"},
            {"C407", "35000"},
            {"C2565", "70000"},
            {"C2566", "900"},
            {"C652", "020194"},
            {"C653", "60000"},
            {"C654", "5000"},
            {"C655", "34000"}});
  // Sales from the three sources end up in records of the same layout, so the map is written once
  // for two of the forms.
  const std::string layout = "F53 C1154 C1160 C1162 A425";
  AddPriorForm({"62", 7, "I0062524.dat", "FORM 6252",
                "F53 C1154 C1155 C1157 C1160 C1161 C1162 A425", layout, "F53 C1154"},
               {{"LAND", "060194", "9000", "6000", "", "100", "250", "Y"},
                {"BARN", "060190", "9000", "6000"},
                {"MILL", "060190", "", "", "12.5"}});
  AddPriorForm(
      {"472", 7, "I0047924.dat", "FORM 4797-2", "F121 C2575 C2576 C2578 C2579", layout, ""},
      {{}, {"TRUCK", "20000", "1000", "5", "6"}});
  Transfer();
  // LAND has 3,000 of profit on a price of 9,000, which is 33.3333 percent, and 100 and 250 add up
  // to 350. BARN has the same figures but was sold in 1990, so nothing is worked out for it, while
  // MILL keeps the 12.5 it already had. The truck's 30,000 on 40,000 gives 75, and the home's
  // profit is 100,000 less 5,000 and 35,000.
  EXPECT_THAT(NewRecords("62", 7),
              ElementsAre("LAND|060194|33.3333|350|N", "BARN|060190||0|", "MILL|060190|12.5|0|",
                          "|020194|75|11|", "Sale of Home|050194|100|900|"));
  EXPECT_EQ(Ticked(), "6252");

  // While this file exists the percentage and the sum are not worked out. The name and date still
  // come across through the map.
  disk.WriteFile("Itestrd5.dat", "");
  Transfer();
  EXPECT_EQ(NewRecords("62", 7).front(), "LAND|060194|||");
  EXPECT_EQ(Ticked(), "6252 4797");
}

TEST_F(SideFiles, PensionsCloseUpAndAFormWithoutAMapIsLeft) {
  LastYear({{"A478", "P"}});
  AddPriorForm({"IRA", 16, "I00ira14.dat", "PENSION", "G261 D9", "G261 D9", "G261 D9"},
               {{"IRA", "1"}, {"PENSION", "2"}, {"OTHER", "3"}});
  AddPriorForm({"C", 1, "i00c4.dat", "SCHEDULE CC", "G10", "G10", "G10"}, {{"SHOP"}});
  Transfer();
  // The pension moves from the second record to the first. The file keeps its three records, the
  // other two blank.
  EXPECT_THAT(NewRecords("IRA", 16), ElementsAre("PENSION|2", "|", "|"));
  EXPECT_FALSE(disk.FileExists(NewPath("C")));
  EXPECT_EQ(Ticked(), "");

  // The new record length, 5, is too short to hold field G10. A length of 0 is refused with a
  // different error.
  disk.WriteFile("i00c4.dat", "5,1\r\nG,10\r\n");
  EXPECT_EQ(ErrorOf([&] { Transfer(); }), kFieldOverflow);
  disk.WriteFile("i00c4.dat", "0,0\r\n");
  EXPECT_EQ(ErrorOf([&] { Transfer(); }), kBadRecordLength);
}

TEST(BusinessForms, UseTheirOwnEntriesAndFields) {
  TwoYears trust('F');
  trust.LastYear({});
  // The nine-digit figure is cut to the seven characters of the new fields and goes into both of
  // them. The second business is not carried and leaves a blank record.
  trust.AddPriorForm(
      {"C", 3, "f00schc4.dat", "SCHEDULE C", "A154 E5 A162 D1259", "E5 C93 C98 A162", ""},
      {{"O", "OTHER", "Y", "123456789"}, {"C", "CASH", "N", "5"}});
  trust.Transfer();
  EXPECT_THAT(trust.NewRecords("C", 3), ElementsAre("OTHER|1234567|1234567|Y", "|||"));

  TwoYears company('S');
  company.LastYear({});
  company.AddPriorForm(
      {"62", 3, "S0062524.dat", "FORM 6252", "C128 D353 D355 D357 D358 D359 D360", "C129 D360", ""},
      {{"010194", "1000", "500", "100", "150", "7", "8"}});
  company.AddPriorForm({"88", 1, "S0088254.dat", "FORM 8825", "A1", "A1", ""}, {});
  company.PriorFile("C", "not a form of this return type");
  company.Transfer();
  // The profit is 1,000 less 500, 100 and 150, which is 250 or 25 percent of the price, and 7 and
  // 8 make 15.
  EXPECT_THAT(company.NewRecords("62", 3), ElementsAre("25|15"));
  EXPECT_EQ(company.Ticked(), "6252 8825-1");
}

TEST_F(SideFiles, AssetsRollForward) {
  using namespace asset;
  const auto record = [](const Fields& fields) { return Record(kAssetRecordLength, fields); };
  // The cars share cost and business use and differ in the date, so the dates decide the result.
  const auto car = [&](const char* date, const char* section179, const char* prior) {
    return record({{kKey, Key('M', 1)},
                   {kServiceDate, date},
                   {kRegular.cost, "10005"},
                   {kBusinessUse, "50"},
                   {kRegular.section179, section179},
                   {kRegular.prior, prior}});
  };
  // The first asset's prior 100 and current 50 become a prior 150, and its credits 3 and 4 become
  // 7. The state figure has no prior amount and rounds from 20.5 to 21. The second asset has been
  // disposed of.
  const std::string old = record({{kKey, Key('C', 1)},
                                  {kRegular.prior, "100"},
                                  {kRegular.current, "50"},
                                  {kRegular.convention, "F"},
                                  {kRegular.section179, "9"},
                                  {kCredit, "3"},
                                  {kPriorCredit, "4"},
                                  {kState.current, "20.5"},
                                  {kState.convention, "M"},
                                  {kMinimumTax.prior, "0"},
                                  {kMinimumTax.convention, "F"},
                                  {kBusinessMiles, "900"}}) +
                          record({{kKey, Key('C', 1)}, {kDisposition, "S"}}) +
                          car("093094", "2000", "") + car("100194", "2000", "") +
                          car("100193", "2000", "7");
  LastYear({});
  PriorFile("DP1", old);
  Transfer();
  // The disposed asset becomes a blank record instead of disappearing, so later assets keep their
  // places. The cars of September 30 and October 1 get 1001 and 250, and the one from 1993 keeps
  // its 7. The cars lose their section 179 amounts, while the C asset keeps its 9.
  EXPECT_EQ(disk.ReadFile(NewPath("DP1")), record({{kKey, Key('C', 1)},
                                                   {kRegular.prior, "150"},
                                                   {kRegular.section179, "9"},
                                                   {kCredit, "3"},
                                                   {kPriorCredit, "7"},
                                                   {kState.prior, "21"},
                                                   {kState.convention, "M"}}) +
                                               record({}) + car("093094", "", "1001") +
                                               car("100194", "", "250") + car("100193", "", "7"));

  disk.WriteFile("Itestrd5.dat", "");
  // With Itestrd5.dat present the asset file is copied byte for byte.
  Transfer();
  EXPECT_EQ(disk.ReadFile(NewPath("DP1")), old);
}

TEST_F(SideFiles, ALiveBusinessKeepsItsAssetsWhenTwoOthersAreDropped) {
  const auto asset_of = [](char kind, int instance, const std::string& name) {
    return FitTo(Key(kind, instance) + name, kAssetRecordLength);
  };
  const auto data = [](char kind, int instance, int offset, const char* figure) {
    return Record(1228, {{{0, 3}, Key(kind, instance)}, {{offset, 10}, figure}});
  };
  LastYear({});
  // Businesses 1 and 2 are dropped, so business 3 becomes 1. Assets of kind D are renumbered in
  // the same way as those of kind C, while kind E keeps its 3.
  AddPriorForm({"C", 1, "i00c4.dat", "SCHEDULE C", "A795", "A790", ""}, {{"Y"}, {"Y"}, {}});
  AddPriorForm({"F", 4, "i00f4.dat", "SCHEDULE F", "A1020", "A1", ""}, {{"Y"}});
  PriorFile("DP1", asset_of('C', 1, "A") + asset_of('C', 3, "LIVE") + asset_of('D', 2, "B") +
                       asset_of('D', 3, "HOME") + asset_of('E', 3, "RENTAL"));
  PriorFile("DP3", data('C', 2, 134, "2") + data('C', 3, 134, "3") + data('G', 1, 134, "4") +
                       data('E', 1, 114, "dropped"));
  Transfer();
  const std::string blank = Spaces(kAssetRecordLength);
  EXPECT_EQ(disk.ReadFile(NewPath("DP1")), blank + asset_of('C', 1, "LIVE") + blank +
                                               asset_of('D', 1, "HOME") +
                                               asset_of('E', 3, "RENTAL"));
  // Unlike the asset file, this one leaves no blank records for what is dropped. The figure that
  // stays moves from offset 134 to 114.
  EXPECT_EQ(disk.ReadFile(NewPath("DP3")), data('C', 1, 114, "3"));

  TwoYears company('C');
  company.LastYear({}, {{807, 99.5_amt}}, /*marker=*/false);
  company.PriorFile("DP3", data('A', 1, 134, "0") + data('A', 2, 134, "5"));
  company.Transfer();
  // The first record takes amount 807, with 99.5 rounded up to 100. The second keeps its own 5.
  EXPECT_EQ(company.disk.ReadFile(company.NewPath("DP3")),
            data('A', 1, 114, "100") + data('A', 2, 114, "5"));
}

// The links are record numbers counted from 1, with 0 for no neighbour. The fields are taken by
// value because the two links are added to them.
std::string Item(const char* next, const char* previous, Fields fields) {
  fields.push_back({item_link::kNext, next});
  fields.push_back({item_link::kPrevious, previous});
  return Record(kItemRecordLength, fields);
}

TEST_F(SideFiles, PayersStartThisYearsLists) {
  using namespace interest_item;
  LastYear({{"G102", "FIRST BANK"},
            {"A604", "T"},
            {"G161", "A BUYER"},
            {"A723", "S"},
            {"G221", "  A FUND"},
            {"A784", "J"},
            {"G222", "NOT A PAYER"}});
  Transfer();
  EXPECT_EQ(Ticked(), "B B-1") << "a missing buyer file is an empty one";
  // The first buyer record is blank, so the address and number can only come from the second. The
  // address loses its leading space and the number is cut to nine digits.
  PriorFile("BSF",
            Spaces(208) + Record(208, {{{120, 73}, " 1 ELM ST"}, {{193, 15}, "0001122339"}}));
  Transfer();
  EXPECT_EQ(
      disk.ReadFile(NewPath("OVF")),
      Item("2", "0", {{kPayer, "FIRST BANK"}, {kPayerCode, "T"}}) +
          Item("0", "1",
               {{kPayer, "A BUYER"},
                {kKind, "S"},
                {kBuyerAddress, "1 ELM ST"},
                {kBuyerNumber, "000112233"}}) +
          Item("0", "0", {{dividend_item::kPayer, "A FUND"}, {dividend_item::kPayerCode, "J"}}));
  const std::vector<std::string> index = LinesOf(NewPath("LST"));
  ASSERT_EQ(index.size(), 150u);
  EXPECT_THAT(std::vector(&index[54], &index[57]), ElementsAre("0, 0, 0", "1, 0, 0", "3, 0, 0"));
}

TEST(BusinessLists, AreCopiedByKind) {
  // Builds an index with the given first records. The two 9s stand where the totals go, so a total
  // copied from last year instead of worked out again would show.
  const auto index = [](const std::map<int, int>& heads, int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
      text += IntText(heads.contains(n) ? heads.at(n) : 0) + ", 9, 9\n";
    return text;
  };
  const auto entry = [](const char* name, int offset, const char* amount) {
    return Fields{{{21, 30}, name}, {{offset, 10}, amount}};
  };
  TwoYears company('C');
  company.LastYear({});
  // List 6 starts at record 3 and goes on to record 1. The copy numbers records in the order it
  // meets them, so RENT becomes 1, FIRST 2 and SECOND 3. List 6 then starts at 2 and totals 10 +
  // 2.5 = 12.5. Lists 53 and 55 also point at a record but come out empty.
  company.PriorFile("LST", index({{1, 2}, {6, 3}, {53, 2}, {55, 2}}, 55));
  company.PriorFile("OVF", Item("0", "3", entry("SECOND", 61, "  2.5")) +
                               Item("0", "0", entry(" RENT", 61, "80")) +
                               Item("1", "0", entry("FIRST", 61, "10")));
  company.Transfer();
  EXPECT_EQ(company.disk.ReadFile(company.NewPath("OVF")),
            Item("0", "0", entry("RENT", 51, "")) + Item("3", "0", entry("FIRST", 51, "10")) +
                Item("0", "2", entry("SECOND", 51, "2.5")));
  const std::vector<std::string> lines = company.LinesOf(company.NewPath("LST"));
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_THAT((std::vector{lines[0], lines[5], lines[52], lines[54]}),
              ElementsAre("1, 0, 0", "2, 12.5, 0", "0, 0, 0", "0, 0, 0"));

  TwoYears plan('B');
  plan.LastYear({});
  plan.PriorFile("LST", index({{93, 1}}, 93));
  plan.PriorFile("OVF", Item("0", "0", {{{21, 30}, "123456789A NAME THAT IS CUT XY"}}));
  plan.Transfer();
  // The new name field has 23 characters. It takes the first 21 of the old 30 and then the last
  // two, so XY survives the cut.
  EXPECT_EQ(plan.disk.ReadFile(plan.NewPath("OVF")),
            Item("0", "0", {{{22, 23}, "123456789A NAME THAT XY"}}));
  plan.PriorFile("OVF", Item("1", "0", {}));
  EXPECT_EQ(ErrorOf([&] { plan.Transfer(); }), kBadRecordNumber) << "a chain that never ends";
}

// A partnership's list 27 is a balance list; its line keeps its place after a blank line.
TEST(BusinessLists, ABlankIndexLineIsAnEmptyList) {
  const Fields balance{{{21, 30}, "BALANCE"}, {{61, 10}, "75"}};
  TwoYears firm('P');
  firm.LastYear({});
  std::string index;
  for (int list = 1; list <= 25; ++list) index += "0, 0, 0\r\n";
  firm.PriorFile("LST", index + "\r\n1, 0, 0\r\n");
  firm.PriorFile("OVF", Item("0", "0", balance));
  firm.Transfer();
  // A balance keeps its amount, which moves from offset 61 to 51, and the 75 is also the list's
  // total.
  EXPECT_EQ(firm.disk.ReadFile(firm.NewPath("OVF")),
            Item("0", "0", {{{21, 30}, "BALANCE"}, {{51, 10}, "75"}}));
  const std::vector<std::string> lines = firm.LinesOf(firm.NewPath("LST"));
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[25], "0, 0, 0");
  EXPECT_EQ(lines[26], "1, 75, 0");
}

TEST(Partners, StartWithLastYearsEndingCapital) {
  struct Case {
    Amount income;
    std::vector<std::vector<std::string>> partners;  // profit, loss, capital, opening, typed, alone
    std::vector<std::string> expected;
  };
  // Contributions are 100 and withdrawals 10; the income is the amount given plus 30 less 20.
  const std::string third = "33.3333";
  // In the first case income is 90 + 30 - 20 = 100, and with 100 put in and 10 taken out there is
  // 190 to share. A third is 63, and the last partner gets the 64 that remains. In the second case
  // the loss of 101 goes by the loss percentages: half of it is -50.5, and a quarter of 90 brings
  // that to -28.
  const Case cases[] = {
      {90,
       {{third, third, third, "1000"}, {third, third, third}, {"33.3334", "33.3334", "33.3334"}},
       {"|Y||1063|", "|Y||63|", "|Y||64|"}},
      {-111, {{"10", "50", "25"}, {"10", "40", "25"}}, {"|Y||-28|", "|Y||-18|"}},
      {90, {{"50", "50", "50", "", "70"}, {"50", "50", "50"}}, {"|Y||115|", "|Y||75|"}},
      {90, {{"50", "50", "50", "", "70", "Y"}, {"50", "50", "50"}}, {"|Y||115|", "|Y||145|"}},
  };
  for (const Case& test : cases) {
    TwoYears firm('P');
    // The withdrawals are D158 and D159, 4 + 6. In the third case the first partner's contribution
    // is typed as 70, so the other gets the remaining 30: 50 + 30 - 5 = 75. With the Y of the last
    // case the typed 70 is not taken from the total, and the other partner gets 50 + 100 - 5 =
    // 145.
    firm.LastYear({{"D156", "100"}, {"D157", "30"}, {"D158", "4"}, {"D159", "6"}, {"D160", "20"}},
                  {{61, test.income}});
    firm.AddPriorForm(
        {"K1", 2, "P00k14.dat", "K1", "D356 D360 D363 D364 D365 A87", "X538 X1 X4 X15 X1792", ""},
        test.partners);
    firm.Transfer();
    EXPECT_EQ(firm.NewRecords("K1", 2), test.expected) << &test - cases;
  }
}

}  // namespace
}  // namespace tax95
