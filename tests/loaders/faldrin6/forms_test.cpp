/*
 * Runs Loader6Main over pages of many forms, from credits and sales to the voucher and the
 * electronic filing declaration. Check runs tables of independent cases, while the Loader6 fixture
 * keeps one return through several loads, so that copies, instances and leftovers of an earlier
 * load can be tested. Results are read from the fields, the statements, the amounts written back
 * and LoaderWord, which is zero after a page that prints and kSet after one that is skipped.
 * Several tests check just the ends of a blanked range, with an empty text inside and kLeftAlone
 * outside.
 */
#include "loaders/faldrin6/loader6.h"
#include "shared/preparer_file.h"
#include "support/page_cases.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

void Check(std::string_view code, int page, const std::vector<PageCase>& cases) {
  CheckPageCases(Loader6Main, code, page, cases);
}

// The names are set before each test, because GoogleTest builds a new fixture every time. Cells,
// amounts and records do stay between two calls of Load in the same test, so a later step has to
// overwrite what it no longer wants.
class Loader6 : public ReturnTest {
 protected:
  Loader6() {
    block.HeaderText(header::kTaxpayerName) = "Pat Doe";
    block.HeaderText(header::kSpouseName) = "Lee Doe";
    block.HeaderText(header::kSpouseSsn) = "222-33-4444";
  }
  void Load(std::string_view code, int page = 1, int copy = 1, int instance = 1) {
    LoadPage(Loader6Main, code, page, copy, instance);
  }
};

TEST_F(Loader6, LeavesOtherPagesAndInstancesAlone) {
  // Here LoadPage hands back the name of a program, and no field may change. The loop below does
  // the same with instance 3, since these two forms have pages for instances 1 and 2.
  EXPECT_EQ(LoadPage(Loader6Main, "8453", 2), "TIBROLAN.Exe");
  EXPECT_TRUE(TouchedFields().empty());
  for (const char* code : {"4972", "5329"}) {
    Load(code, 2, 1, 3);
    EXPECT_TRUE(TouchedFields().empty());
  }
  Load("8332", 2);
  EXPECT_EQ(TouchedFields(), (TextsByField{{4, "95"}}));
}

TEST_F(Loader6, WritesTheItemizedListsOfTheCopyInTheOrderOfTheForm) {
  block.FormAuxRows.Dimension(0, 2, {.FirstLine = 1, .LastLine = 60});
  block.FormAuxRows(1).ScreenCode = "6198";
  block.FormAuxRows(2).ScreenCode = "6198A";
  const auto add = [&](const char* screen, const char* line, const char* copy, const char* text) {
    AddItem(kLastItemList - form::k6198, {{line_item::kScreen, screen},
                                          {line_item::kLine, line},
                                          {line_item::kCopy, copy},
                                          {line_item::kHeading1, text}});
  };
  add("6198", "6", "2", "List third");
  add("6198", "5", "2", "List of no line");
  add("6198A", "1", "2", "List second");
  add("6198", "4", "1", "List of another copy");
  add("6198", "4", "2", "List first");
  Load("6198", 1, 2);
  std::vector<std::string> titles = StatementLines();
  // Every heading added above begins with "List", so dropping the other lines removes page headers
  // and rules but would still let an unwanted list through to the comparison.
  std::erase_if(titles, [](const std::string& line) { return !line.starts_with("List"); });
  EXPECT_THAT(titles, testing::ElementsAre("List first", "List second", "List third"));
}

// Most cases itemize more than the page may print. Form 4972, for example, takes 49721 for
// instance 1 and 49722 for instance 2, and pages 8283A and 8283B share their items by screen. The
// expected text also fixes the order, as with 48351, which comes before 48352 on Form 4835. A form
// of 0 stands for cases that name no form.
TEST(ItemizedLists, GoWithTheirOwnPage) {
  const struct {
    const char* code;
    int page, instance, form;
    std::vector<ItemizedScreen> screens;
    const char* lists;
  } cases[] = {
      {"4835",
       1,
       1,
       form::k4835,
       {{"4835GEN", {1}}, {"48352", {4, 5, 6, 7, 27, 28, 29}}, {"48351", {9}}},
       "48351:9, 48352:4, 48352:7, 48352:27, 48352:29, 4835GEN:1"},
      {"4972", 1, 1, 0, {{"49721", {1, 18, 19}}, {"49722", {1}}}, "49721:1, 49721:18"},
      {"4972", 1, 2, 0, {{"49721", {1}}, {"49722", {19}}}, "49722:19"},
      {"5329", 2, 1, 0, {{"53291", {1}}, {"53292", {1}}, {"53294", {1}}}, "53292:1"},
      {"5329", 1, 2, 0, {{"53291", {1}}, {"53293", {1}}, {"53294", {1}}}, "53293:1"},
      {"5884", 1, 1, 0, {{"3800", {12, 13, 14, 15}}}, "3800:13, 3800:14"},
      {"6251", 1, 1, 0, {{"62512", {1}}, {"62511", {2}}}, "62511:2, 62512:1"},
      {"6252A", 1, 1, form::k6252, {{"6252", {3}}}, "6252:3"},
      {"4868", 1, 1, 0, {{"4868A", {1}}, {"4868", {2}}}, "4868:2, 4868A:1"},
      {"8283A", 1, 1, 0, {{"82831A", {1}}, {"82831", {2}}, {"82832", {3}}}, "82831:2, 82831A:1"},
      {"8283B", 1, 1, 0, {{"82831", {1}}, {"82832", {2}}}, "82832:2"},
      {"8396", 1, 1, 0, {{"8396", {1}}}, "8396:1"},
      {"4952", 1, 1, 0, {{"4952", {1}}, {"8582", {1}}}, "4952:1"},
      {"8582", 1, 1, 0, {{"4952", {1}}, {"8582", {1}}}, "8582:1"},
  };
  for (const auto& c : cases) {
    TestReturn ret;
    ItemizeLines(ret, c.screens, c.form);
    ret.LoadPage(Loader6Main, c.code, c.page, 1, c.instance);
    EXPECT_EQ(TakeStatementOrder(ret), c.lists) << c.code;
  }
}

TEST(CreditForms, LeaveTheLimitToForm3800WhenThereAreSeveralCredits) {
  // One credit prints 125, the 100 of C156 plus the 25 of amount 1448. The 0.4 in amount 1376
  // counts as nothing, because field 3 stays untouched, while 50 there blanks fields 3 to 21. With
  // two credits the limit is left out, and fields 22 to 38 are blank.
  Check("6765", 1,
        {{.name = "one credit",
          .cells = {{"C534", "90"}, {"C536", "0"}, {"C156", "100"}, {"A500", "Y"}},
          .amounts = {{1448, 25}, {1376, 0.4_amt}},
          .expected = {{3, kLeftAlone}, {29, "125"}, {33, "Sec. 280C"}}},
         {.name = "two",
          .cells = {{"C534", "90"}, {"A500", "Y"}},
          .amounts = {{718, 1}},
          .expected = {{21, kLeftAlone}, {22, ""}, {29, ""}, {33, ""}, {38, ""}, {39, kLeftAlone}}},
         {.name = "orphan drugs only",
          .amounts = {{1376, 50}},
          .expected = {{3, ""}, {21, ""}, {22, kLeftAlone}}}});
  Check("5884", 1,
        {{.name = "alone", .cells = {{"C156", "70"}}, .expected = {{7, kLeftAlone}, {14, "70"}}},
         {.name = "with Form 3800",
          .cells = {{"A269", "Y"}},
          .expected = {{6, kLeftAlone}, {7, ""}, {14, ""}, {22, ""}, {23, kLeftAlone}}}});
}

TEST(ShortForms, FollowTheirAnswers) {
  Check("8396", 1,
        {{.name = "limited",
          .cells = {{"H14", "1 Elm St"}, {"H15", "Salem"}},
          .amounts = {{3859, 500}},
          .expected = {{3, "1 Elm St; Salem"}, {14, "AMT Limit"}}}});
  // Check cannot pass the kind of return, so this case calls CheckPageCases itself.
  CheckPageCases(Loader6Main, "6251", 1,
                 {{.name = "marks",
                   .amounts = {{1312, 1}, {1332, 1}, {1335, 2}, {3478, 5}},
                   .expected = {{4, ""}, {7, ""}, {37, "RPI"}, {39, "C"}, {46, kLeftAlone}}}},
                 kReturn1040NR);
  Check("4952", 1, {{.name = "at risk", .cells = {{"C1035", "125"}}, .expected = {{6, "F6198"}}}});
  // A419 decides which pair of boxes is ticked: 24 and 27 for the 1, 22 and 25 for the N.
  Check(
      "6198", 1,
      {{.name = "from last year",
        .cells = {{"A419", "1"}, {"C1124", "5"}, {"C1125", "0"}},
        .amounts = {{1298, 1}},
        .expected = {{22, kLeftAlone}, {24, "X"}, {27, "X"}, {31, kLeftAlone}}},
       {.name = "from the effective date",
        .cells = {{"A419", "N"},
                  {"C1124", "5"},
                  {"C1125", "6"},
                  {"C1126", "1"},
                  {"A418", "Y"},
                  {"E19", "Mine"}},
        .amounts = {{1298, 1}},
        .expected = {{7, FitTo("Mine", 21)}, {22, "X"}, {24, kLeftAlone}, {25, "X"}, {29, "X"}}}});
  // The missing item is blanked in its own place, 7 and 8 in one table and 25 to 30 in the other,
  // and later items do not move up. The second case has a Y in A435 but nothing in A432, and field
  // 52 is then blank instead of ticked.
  Check("8283A", 1,
        {{.name = "third item missing",
          .cells = {{"H71", "Desk"},
                    {"H72", " Lamp"},
                    {"H73", "Rug"},
                    {"A432", "1"},
                    {"A435", "Y"},
                    {"A437", "N"}},
          .expected = {{6, kLeftAlone},
                       {7, ""},
                       {8, ""},
                       {9, kLeftAlone},
                       {24, kLeftAlone},
                       {25, ""},
                       {30, ""},
                       {31, kLeftAlone},
                       {52, "X"},
                       {54, kLeftAlone},
                       {55, kLeftAlone},
                       {57, "X"}}},
         {.name = "no Part II",
          .cells = {{"A435", "Y"}},
          .expected = {{43, ""}, {52, ""}, {57, ""}}}});
  Check(
      "8283B", 1,
      {{.name = "second item missing",
        .cells = {{"A438", "L"}, {"F70", " Coins"}, {"A439", "Y"}, {"A441", "Y"}, {"F72", "More"}},
        .expected = {{7, "X"},
                     {13, kLeftAlone},
                     {14, ""},
                     {16, ""},
                     {27, kLeftAlone},
                     {29, ""},
                     {33, ""},
                     {35, kLeftAlone},
                     {39, ""}}}});
}

TEST_F(Loader6, ResearchCreditPage2PrintsOnlyWithACredit) {
  // A single cent is enough to print the page; nothing is rounded away first. The zero set
  // afterwards blanks fields 3 to 9 and marks the page as skipped.
  SetAmounts({{1443, 0.01_amt}});
  Load("6765", 2);
  EXPECT_TRUE(TouchedFields().empty());
  EXPECT_EQ(block.LoaderWord, 0);
  SetAmounts({{1443, 0}});
  Load("6765", 2);
  ExpectFields({{2, kLeftAlone}, {3, ""}, {9, ""}, {10, kLeftAlone}});
  EXPECT_EQ(block.LoaderWord, kSet);
}

TEST_F(Loader6, AnOverriddenMinimumTaxKeepsOnlyTheLastTwoFields) {
  Set({{"C1152", "900"}});
  Load("6251");
  // The bound is read from the array, so the test follows the number of fields on the page.
  const int last = block.FieldText.upper();
  ExpectFields({{2, kLeftAlone}, {3, ""}, {last - 2, ""}, {last - 1, kLeftAlone}});
}

TEST_F(Loader6, AnExtensionOfKindWHidesItsZeros) {
  Set({{"A376", "W"}});
  // One attribute lacks the z and one has it. The loader must put it in front of the first and not
  // add a second to the other, while field 14 keeps its empty attribute.
  block.FieldAttr(16) = "B";
  block.FieldAttr(17) = "Bz";
  Load("4868");
  ExpectFields({{2, ""}, {6, kLeftAlone}, {7, ""}, {18, ""}});
  EXPECT_EQ(block.FieldAttr(16) + "," + block.FieldAttr(17) + "," + block.FieldAttr(14), "zB,Bz,");

  // A376 has to be emptied, since the W of the first load would still be in the return.
  Set({{"A376", ""}, {"A377", "Y"}, {"A379", "N"}, {"A380", "Y"}});
  Load("4868");
  EXPECT_EQ(TouchedFields(), (TextsByField{{14, "X"}}));
}

TEST(Voucher, NamesTheLockboxOfTheState) {
  const std::string irs = "Internal Revenue Service";
  // The name control takes four characters, skips the hyphen and the blank and keeps the case, so
  // "A-B Cdef" gives A, B, C, d. States match in lower case too. New York and California have two
  // addresses divided by county, each under its own heading, which is why their later fields are
  // checked. A Y in A1014 reduces California to one address, and an unknown state gets the heading
  // alone.
  Check("40V", 1,
        {{.name = "name control",
          .cells = {{"D2", "A-B Cdef"}, {"B1", " ny"}},
          .expected = {{1, kLeftAlone},
                       {19, "A"},
                       {20, "B"},
                       {21, "C"},
                       {22, "d"},
                       {23, kLeftAlone},
                       {25, ""}}},
         {.name = "no such state",
          .cells = {{"B1", "L"}},
          .expected = {{1, "Mail Form 1040-V Payments to:"}, {2, kLeftAlone}}},
         {.name = "Illinois",
          .cells = {{"B1", "IL"}},
          .expected = {{2, irs}, {3, "P.O. Box 970011"}, {5, kLeftAlone}}},
         {.name = "New York",
          .cells = {{"B1", "ny"}},
          .expected = {{4, irs},
                       {6, "Newark, NJ  07101-1187"},
                       {7, ""},
                       {8, "All other NY counties:"},
                       {10, "P.O. Box 371361"},
                       {12, kLeftAlone}}},
         {.name = "California",
          .cells = {{"B1", "CA"}},
          .expected = {{9, "Yolo, and Yuba:"},
                       {11, "P.O. Box 7704"},
                       {13, ""},
                       {17, "Los Angeles, CA  90060-6000"}}},
         {.name = "California with a preparer",
          .cells = {{"B1", "CA"}, {"A1014", "Y"}},
          .expected = {{3, "P.O. Box 7704"}, {5, kLeftAlone}}},
         {.name = "Guam",
          .cells = {{"B1", "GU"}},
          .expected = {{2, "Nonpermanent Residents:"}, {3, irs}, {4, "P.O. Box 8530"}}}});
}

TEST(LumpSum, PartIEndsWithTheAnswerThatRulesTheFormOut) {
  // These four answers are enough to reach averaging. With() adds to them or replaces one, so a
  // case differs from an eligible return only in the cells it names.
  const Cells eligible = {{"A384", "Y"}, {"A385", "Y"}, {"A387", "Y"}, {"A394", "Y"}};
  // Yes and no have a field each, as 3 and 4 for the first question. The answer that rules the
  // form out is still ticked, and blanking starts at the field after its pair. An unanswered
  // question counts as no: the case "2" sets no cells, ticks 4 and 6, and is blank from 7.
  Check("4972", 1,
        {{.name = "1",
          .cells = With(eligible, {{"A383", "Y"}}),
          .expected = {{3, "X"}, {4, kLeftAlone}, {5, ""}, {39, ""}}},
         {.name = "2", .expected = {{4, "X"}, {6, "X"}, {7, ""}}},
         {.name = "3", .cells = {{"A384", "Y"}}, .expected = {{8, "X"}, {9, ""}}},
         {.name = "5",
          .cells = With(eligible, {{"A387", "N"}}),
          .expected = {{10, "X"}, {12, "X"}, {13, ""}}},
         {.name = "8",
          .cells = With(eligible, {{"A386", "Y"}, {"A387", "N"}}),
          .expected = {{18, "X"}, {19, ""}}},
         {.name = "9",
          .cells = With(eligible, {{"A391", "Y"}}),
          .expected = {{19, kLeftAlone}, {21, "X"}, {22, kLeftAlone}, {23, ""}}},
         {.name = "no averaging",
          .cells = With(eligible, {{"A394", "N"}}),
          .expected = {{24, kLeftAlone}, {25, ""}}},
         {.name = "averaging",
          .cells = eligible,
          .expected = {{20, "X"}, {22, "X"}, {25, kLeftAlone}}}});
}

TEST_F(Loader6, TheSpousesLumpSumQualifiesOnAnswer8AsInTheCalculation) {
  // The N in A397 ticks field 6, which ended the form in case "2" above. Here it goes on, with 17
  // ticked through A403 and field 39 not blanked.
  Set({{"A395", "S"}, {"A397", "N"}, {"A398", "Y"}, {"A399", "Y"}, {"A403", "Y"}, {"A407", "Y"}});
  Load("4972", 1, 1, 2);
  ExpectFields({{6, "X"}, {7, "X"}, {17, "X"}, {20, "X"}, {39, kLeftAlone}});
  Load("4972", 2, 1, 2);
  EXPECT_EQ(TouchedFields(), (TextsByField{{1, "Lee Doe"}, {2, "222-33-4444"}}));
  EXPECT_EQ(block.LoaderWord, 0);

  // Only the averaging answer changes. That alone empties page 2 and has it skipped.
  Set({{"A407", "N"}});
  Load("4972", 2, 1, 2);
  ExpectFields({{3, ""}, {19, ""}, {20, kLeftAlone}});
  EXPECT_EQ(block.LoaderWord, kSet);
}

TEST_F(Loader6, Form5329ShowsTheFirstTwoExceptionsOfItsOwner) {
  // The rows pair an exception with an amount. 6, 99999 and -1 give no code, the fourth row has an
  // amount of 0 and the eighth gets an N below. That leaves 3 and 5 for the taxpayer and the 2 of
  // row 7 for the spouse.
  AddForm(form::k5329, "B218 C2554",
          {{"6", "10"},
           {"99999", "10"},
           {"-1", "10"},
           {"1", "0"},
           {"3", "10"},
           {"5", "10"},
           {"2", "10"},
           {"1", "10"}});
  // Row 1 uses E76 and A1141 and row 8 uses E83 and A1148, so the offsets must stay in step with
  // the order of the records above.
  for (int row = 1; row <= 8; ++row) {
    block.E.Set(75 + row, "Plan");
    block.A.Set(1140 + row, row < 8 ? "Y" : "N");
  }
  Set({{"A497", "S"}});  // the seventh
  SetAmounts({{1246, 5}});
  Load("5329");
  ExpectFields({{8, "03, 05"}, {12, ""}, {20, ""}});
  Load("5329", 1, 1, 2);
  EXPECT_EQ(TouchedFields(), (TextsByField{{8, "02"}}));
}

TEST_F(Loader6, Form5329Page2EmptiesItsUnusedParts) {
  // These answers belong to instance 1. Its 6 prints as 06 and its unused parts are blanked,
  // whereas instance 2 finds nothing of its own, blanks fields 3 to 8 and has the page skipped.
  Set({{"A370", "6"}, {"A373", "7"}, {"A412", "1"}, {"C2110", "500"}, {"C1080", "1"}});
  Load("5329", 2);
  ExpectFields({{3, kLeftAlone},
                {7, ""},
                {8, kLeftAlone},
                {9, "06"},
                {10, kLeftAlone},
                {11, ""},
                {23, ""},
                {24, kLeftAlone},
                {26, kLeftAlone},
                {27, "X"}});
  EXPECT_EQ(block.LoaderWord, 0);
  Load("5329", 2, 1, 2);
  ExpectFields({{3, ""}, {8, ""}, {9, kLeftAlone}, {24, ""}, {25, kLeftAlone}});
  EXPECT_EQ(block.LoaderWord, kSet);
}

TEST(FarmRental, ListsItsExpensesAndLimitsItsLoss) {
  const Cells six = {{"C993", "1"}, {"C994", "2"}, {"C995", "3"}, {"C996", "4"},
                     {"C997", "5"}, {"C998", "6"}, {"A365", "Y"}};
  // The zero in C994 and the empty C998 take no row, so the 3 moves up to field 44 along with its
  // label, and 80 of amortization fills the last row. With all six expenses and the 80 the rows no
  // longer fit, and the statement total is 21 plus 80, or 101. The passive loss shows 700 but
  // allows 300. After a disposal field 59 takes the 200 of amount 3415 in place of the 700.
  Check("4835", 1,
        {{.name = "rows",
          .cells = With(six, {{"C994", "0"}, {"C998", ""}, {"E66", "Dues"}, {"C574", "1500"}}),
          .amounts = {{3425, 80}},
          .expected = {{43, FitTo("Dues", 21)},
                       {44, "3      "},
                       {47, "4      "},
                       {50, "5      "},
                       {51, "Amort. from 4562"},
                       {52, "80"},
                       {56, "              263A"},
                       {57, "-1500"}}},
         {.name = "statement",
          .cells = six,
          .amounts = {{3425, 80}, {1080, 101}},
          .expected = {{41, kSeeStatement}, {42, "101"}, {43, kLeftAlone}}},
         {.name = "passive loss",
          .cells = {{"A371", "N"}},
          .amounts = {{3410, -700}, {3415, -300}},
          .expected = {{5, "X"}, {59, "-700"}, {60, "X"}, {63, "PAL"}, {64, "-300"}}},
         {.name = "disposed of",
          .cells = {{"A371", "N"}, {"A374", "Y"}, {"A375", "Y"}},
          .amounts = {{3410, 700}, {3415, 200}},
          .expected = {{59, "200"},
                       {60, kLeftAlone},
                       {62, "Entire Disposition of Passive Activity"},
                       {63, kLeftAlone},
                       {64, kLeftAlone}}}});
}

TEST_F(Loader6, TaxSheltersRunOnFromCopyToCopy) {
  // Ten shelters fill copy 1, with three fields each from 4 to 33, so 34 stays untouched and Gas
  // Inc is the first on copy 2. The record put in front must not count, or it would push the tenth
  // over. A P share has its Y in A565 and its name in H104; an S share uses A578 and H105.
  // Schedule C follows the shares, and the N in A970 keeps Shop off the list.
  std::vector<std::vector<std::string>> k1s(10, {"none", "Y", "Oil LP", "P"});
  k1s.insert(k1s.begin(), {"", "Y", "Not a shelter", "S"});
  k1s.push_back({"12345678901", "", "", "S", "Y", "Gas Inc", "123456789"});
  AddForm(form::kK1, "D238 A565 H104 A1290 A578 H105 D259", k1s);
  AddForm(form::kScheduleC, {{{"A970", "Y"}, {"G222", "Mine"}}, {{"A970", "N"}, {"G222", "Shop"}}});
  Load("8271");
  ExpectFields(
      {{3, "12/31/95"}, {4, FitTo("Oil LP", 73)}, {32, "No Notification"}, {34, kLeftAlone}});

  block.FormIdx = form::kScheduleC;
  block.FormTable(form::kScheduleC).CurrentRecord = 1;
  Load("8271", 1, 2);
  ExpectFields({{4, FitTo("Gas Inc", 73)},
                {5, " 12345678901    "},
                {6, "12-3456789"},
                {7, FitTo("Mine", 32)},
                {10, kLeftAlone}});
  // The loader looks through both Schedule C records, and the first must be current again
  // afterwards.
  EXPECT_EQ(TrimRight(block.G(222)), "Mine");
}

TEST_F(Loader6, ForeignAccountsOfOthersGoOnTheFirstCopy) {
  block.FilingStatus = kMarriedJoint;
  // Accounts with a 3 in A302 get a copy each: Zurich the first, Trust the second. Those with a 1
  // or 2 go on copy 1, where field 23 counts the two records with a 2. Without a name in H53 the
  // filers themselves are the owners, both of them on a joint return.
  AddForm(form::kForeignAccounts,
          {{{"A302", "3"}, {"G59", "Zurich"}, {"A607", "3"}, {"E44", "Gold"}, {"A608", "4"}},
           {{"A302", "1"}, {"H53", "Acme"}, {"D264", "123456789"}, {"H59", " Basel"}},
           {{"A302", "2"}},
           {{"A302", "2"}},
           {{"A302", "3"}, {"H53", "Trust"}}});
  Load("90221");
  ExpectFields({{11, "X"},
                {13, "Acme;  EIN:  12-3456789"},
                {15, "Basel"},
                {16, "X"},
                {17, "See Attached Schedule"},
                {18, kLeftAlone},
                {23, "2"},
                {25, "Pat Doe"},
                {27, "Lee Doe"},
                {31, "Zurich"},
                {35, "X"},
                {36, "Gold"},
                {40, "X"}});
  Load("90221", 1, 2);
  ExpectFields({{11, ""}, {23, ""}, {24, "X"}, {25, "Trust"}, {27, kLeftAlone}});

  // With both answers the page prints a sentence instead of the accounts entered above, which are
  // still in the return.
  Set({{"A604", "Y"}, {"A605", "Y"}});
  Load("90221");
  ExpectFields({{13, "No U.S. person had any financial interest in the foreign accounts."},
                {21, "X"},
                {23, kLeftAlone},
                {25, kLeftAlone}});
}

// Sold for 10,000 with a basis of 6,000, so 40% of each payment is income.
TEST_F(Loader6, AnInstallmentSaleIsWorkedAgainWithoutBeingCountedAgain) {
  // 40% of the 2,000 received is 800. For the resale the lower of 12,000 and 10,000 counts; less
  // the 3,000 already paid it is 7,000, and 40% of that is 2,800.
  const Cells sale = {{"F53", "Lot"},    {"C1154", "060193"}, {"C1155", "10000"}, {"C1157", "6000"},
                      {"C1161", "2000"}, {"C1162", "1000"},   {"A420", "Y"},      {"A425", "Y"},
                      {"H68", "Kim"},    {"C1164", "12000"},  {"C1165", "10000"}};
  AddForm(form::k6252, {sale, With(sale, {{"C1154", "060192"}, {"A421", "2"}}),
                        With(sale, {{"C1157", "11000"}})});
  Load("6252A");
  ExpectFields({{3, "Lot"},
                {5, "06/01/93"},
                {6, "X"},
                {9, "X"},
                {10, "10000  "},
                {19, "4000"},
                {24, "40"},
                {29, "800"},
                {30, "0"},
                {32, "Kim"},
                {34, "X"},
                {44, "10000"},
                {45, "3000"},
                {46, "7000"},
                {49, "2800"}});
  // Amount 4298 must still be 0: printing works the sale out again, and adding the 800 there would
  // count it twice.
  ExpectAmounts({{1362, 800}, {4298, 0}});
  Load("6252A", 1, 2);
  ExpectFields({{30, kLeftAlone}, {31, "800"}, {32, ""}, {49, ""}});
  // A basis of 11,000 makes a loss of 1,000, so the page stops after field 19.
  Load("6252A", 1, 3);
  ExpectFields({{19, "-1000"}, {20, ""}, {49, ""}});
}

TEST_F(Loader6, AHomeSaleShowsNothingOfTheSaleBeforeIt) {
  // The 77 and 88 stand for results of an earlier sale. This one loses 10,000, so both must become
  // 0.
  SetAmounts({{1352, 77}, {1362, 88}});
  Set({{"A236", "I"}, {"C403", "060195"}, {"C405", "50000"}, {"C407", "60000"}});
  Load("6252B");
  ExpectFields({{7, "X"}, {17, "0"}, {19, "-10000"}, {29, "0"}, {32, kLeftAlone}});
  ExpectAmounts({{1352, 0}, {1362, 0}});

  // The lower basis turns the loss into a gain of 10,000 on 50,000, which is 20%, and 20% of the
  // 5,000 received is 1,000.
  Set({{"C407", "40000"}, {"C2566", "5000"}, {"A1035", "Y"}, {"A1036", "2"}});
  Load("6252B");
  ExpectFields({{6, "X"},
                {9, "X"},
                {24, "20"},
                {29, "1000"},
                {34, "X"},
                {38, kLeftAlone},
                {39, "X"},
                {49, "0"}});
}

// Two machines, each sold for 10,000 at a cost of 8,000 less 3,000 of depreciation. Only the first
// has a detail record, which makes its depreciation 4,000.
TEST_F(Loader6, APropertyRowTakesItsOwnDetails) {
  block.AuxTableC.Dimension(0, 3);
  for (const int row : {1, 2, 3}) {
    block.AuxTableC(row) = row;
    block.A.Set(302 + row, row < 3 ? "I" : "S");
    block.B.Set(125 + row, "45");
    // Each row has five cells in succession, 646 to 650 for row 1 and 651 to 655 for row 2. The
    // cell number runs on with the texts, so their order matters.
    for (int cell = 641 + 5 * row; const char* text : {"010190", "060195", "10000", "3000", "8000"})
      block.C.Set(cell++, text);
  }
  AddForm(form::k4797Detail, "X121 C2109 X45", {{"", "4000"}});
  AddForm(form::k6252For4797, {{{"A1042", "Y"}, {"A1043", "3"}}, {{"C2578", "5000"}}});
  // Field 14 keeps the 3,000 of the row, but field 17 takes the 4,000 of the detail record. 10,000
  // less the basis of 5,000 and less 4,000 leaves 1,000.
  Load("6252C");
  ExpectFields({{6, "X"},
                {13, "8000"},
                {14, "3000   "},
                {17, "4000"},
                {19, "1000"},
                {39, "X"},
                {42, kLeftAlone}});
  // Row 2 must not inherit the 4,000 of row 1. With its own 3,000 the profit is 2,000, or 20%, and
  // 5,000 received gives 1,000.
  Load("6252C", 1, 2);
  ExpectFields({{7, "X"}, {17, "3000"}, {24, "20"}, {29, "1000"}, {32, ""}});
  ExpectAmounts({{4299, 0}});
  Load("6252C", 1, 3);
  EXPECT_TRUE(TouchedFields().empty());
}

// The practice files under 123456. Preparer OWN does too; preparer FAR has a firm of her own.
std::function<void(TestReturn&)> Practice(const std::string& several_preparers) {
  // The lambda copies the text, because it runs as a prepare step after Practice has returned.
  return [=](TestReturn& test) {
    const TextsByField setup = {{29, "123456"},    {61, "Ace Tax"},        {64, "Salem"},
                                {65, "OR"},        {66, "973011234"},      {69, "931234567"},
                                {70, "111223333"}, {81, several_preparers}};
    for (const auto& [number, text] : setup) test.block.SetupFields.Set(number, text);
    PreparerFile file(test.disk, PreparerFilePath(test.block.DataDir));
    PreparerRecord person;
    person.code = "OWN";
    // OWN is written while the rest of the record is still empty, and so has no number of its own.
    // Both records use the same variable, so writing FAR first would give OWN her number and
    // address.
    file.Write(1, person);
    person.code = "FAR";
    person.efin = "999999";
    person.ssn = "555667777";
    person.self_employed = "Y";
    person.city = "Bend";
    person.state = "OR";
    file.Write(2, person);
  };
}

TEST(ElectronicFiling, NamesTheOriginatorAndThePreparer) {
  // The filing number is spread over fields 1 to 6, one digit each. A preparer who files under the
  // number in use is named as originator, and the part for an outside preparer is blanked: OWN
  // under 123456, FAR when C1446 holds 999999. Otherwise FAR goes into that outside part, from
  // field 71. An unknown code leaves both boxes alone. With several preparers turned off the
  // practice's own setup supplies the name and number, and "self" ticks nothing.
  Check(
      "8453", 1,
      {{.name = "the return's items",
        .cells = {{"D255", "5551234567"},
                  {"D252", "123456789"},
                  {"E25", "42"},
                  {"A110", "S"},
                  {"A112", "J"},
                  {"A111", "Y"}},
        .amounts = {{1417, 1}},
        .prepare = Practice("N"),
        .expected = {{1, "1"},
                     {6, "6"},
                     {7, kLeftAlone},
                     {18, "(555)123-4567"},
                     {36, "9"},
                     {38, "2"},
                     {53, " "},
                     {54, kLeftAlone},
                     {55, "X"},
                     {58, "X"},
                     {59, "X"}}},
       {.name = "one of the practice",
        .cells = {{"B3", "OWN"}},
        .prepare = Practice("Y"),
        .expected = {{62, "X"},
                     {66, "93-1234567"},
                     {68, "Salem, " + FitTo("OR", 32)},
                     {69, "97301-1234"},
                     {70, ""},
                     {77, ""}}},
       {.name = "an outside preparer",
        .cells = {{"B3", "FAR"}},
        .prepare = Practice("Y"),
        .expected =
            {{62, kLeftAlone}, {63, ""}, {64, ""}, {71, "X"}, {72, "555667777"}, {76, "Bend, OR"}}},
       {.name = "an unknown preparer",
        .cells = {{"B3", "WHO"}},
        .prepare = Practice("Y"),
        .expected = {{62, kLeftAlone}, {70, kLeftAlone}}},
       {.name = "filed under her number",
        .cells = {{"B3", "FAR"}, {"C1446", "999999"}},
        .prepare = Practice("Y"),
        .expected =
            {{1, "9"}, {62, "X"}, {63, "X"}, {64, "555667777"}, {68, "Bend, OR"}, {72, ""}}},
       {.name = "under a number with no preparer file in use",
        .cells = {{"C1446", "654321"}},
        .prepare = Practice("N"),
        .expected = {{63, "X"}, {64, "111-22-3333"}, {65, FitTo("Ace Tax", 32)}, {70, kLeftAlone}}},
       {.name = "unpaid, with no box ticked",
        .cells = {{"B3", "self"}, {"C1446", "654321"}},
        .prepare = Practice("Yes"),
        .expected = {{62, ""}, {63, ""}, {64, ""}, {70, ""}}}});
}

}  // namespace
}  // namespace tax95
