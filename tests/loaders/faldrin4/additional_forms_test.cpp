/*
 * Runs Loader4Main over pages of several smaller forms and compares the fields it writes. Most
 * tests are tables of PageCase, which Check hands to CheckPageCases with the form and page; a case
 * brings its own cells, amounts, filing status or prepare step. The Loader4 fixture serves tests
 * that need records, attributes or several loads of one return. In the expected fields an empty
 * text means that the loader blanked the field, and kLeftAlone that it did not write there, so a
 * neighbouring pair marks where a blanked range begins or ends.
 */
#include "loaders/faldrin4/loader4.h"
#include "support/page_cases.h"
#include "support/statement_order.h"

namespace tax95 {
namespace {

void NameTheFilers(TestReturn& test) {
  test.block.HeaderText(header::kTaxpayerName) = "Al Doe";
  test.block.HeaderText(header::kSpouseName) = "Bea Doe";
  test.block.HeaderText(header::kTaxpayerSsn) = "111-11-1111";
  test.block.HeaderText(header::kSpouseSsn) = "222-22-2222";
}

// The cases use designated initializers, which C++ wants in the order of declaration: name,
// status, cells, amounts, prepare, expected.
void Check(std::string_view form, int page, const std::vector<PageCase>& cases) {
  CheckPageCases(Loader4Main, form, page, cases);
}

TEST(Form2555, Page1) {
  // A return without answers still gets its default ticks, and field 26 reads "Continues" until
  // A249 holds P. The spouse's case puts her number in field 2. Dates are typed as month, day and
  // year, so 010195 prints as 01/01/95, and G45, G46 and B108 are joined into one text with its
  // own separators.
  Check(
      "2555", 1,
      {{.name = "no answers",
        .prepare = NameTheFilers,
        .expected = {{1, "Al Doe"},
                     {2, kLeftAlone},
                     {8, "X"},
                     {15, "X"},
                     {20, "X"},
                     {26, "Continues"},
                     {30, "X"},
                     {32, "X"},
                     {34, "X"},
                     {37, "X"},
                     {38, "NA"},
                     {69, ""},
                     {73, "X"},
                     {75, "X"},
                     {77, kLeftAlone}}},
       {.name = "the spouse visits and lets the home",
        .cells = {{"A260", "S"},
                  {"A262", "7"},
                  {"A250", "C"},
                  {"A251", "Y"},
                  {"G37", "Son"},
                  {"C449", "010195"},
                  {"C450", "063095"},
                  {"C472", "120195"},
                  {"A256", "Y"},
                  {"A257", "1"},
                  {"F4", "1 Elm"},
                  {"F5", "Cy"},
                  {"D105", "Cousin"},
                  {"A264", "Y"},
                  {"G45", "Oslo"},
                  {"G46", "Norway"},
                  {"B108", "90"}},
        .prepare = NameTheFilers,
        .expected = {{2, "222-22-2222"},
                     {12, "X"},
                     {22, "Oslo, Norway; 90 days"},
                     {29, "X"},
                     {30, kLeftAlone},
                     {33, "Son 01/01/95 to 06/30/95"},
                     {38, ""},
                     {40, kLeftAlone},
                     {66, "12/01/95"},
                     {77, "1 Elm; HOME RENTED TO:"},
                     {78, "Cy   Cousin"}}},
       {.name = "not a resident",
        .cells = {{"A252", "Y"}, {"A253", "N"}, {"A256", "Y"}},
        .expected = {{37, "X"}, {38, ""}, {75, ""}, {77, ""}}},
       {.name = "physical presence", .cells = {{"A249", "P"}}, .expected = {{26, ""}, {78, ""}}}});
}

TEST(Form2555, ShortForm) {
  // Without an answer in A249 the page assumes residence and ticks field 3; P ticks field 4
  // instead.
  Check("25EZ", 1,
        {{.name = "residence",
          .cells = {{"C447", "030193"}, {"A262", "4"}, {"G44", "Lima"}},
          .expected = {{3, "X"},
                       {5, "03/01/93"},
                       {6, "Continues"},
                       {8, "X"},
                       {9, kLeftAlone},
                       {11, "X"},
                       {26, "X"},
                       {27, kLeftAlone},
                       {31, "X"}}},
         {.name = "presence",
          .cells = {{"A249", "P"}, {"C476", "113095"}, {"A263", "Y"}},
          .expected = {{4, "X"}, {7, "X"}, {10, "11/30/95"}, {12, "X"}, {33, "X"}}}});
  // The trips skip F8 and write the country with a leading blank, in lower case and as "America",
  // so gaps and spelling are tested together.
  Check("25EZ", 2,
        {{.name = "all nine visits", .cells = {{"C475", "090195"}}, .expected = {{35, "09/01/95"}}},
         {.name = "trips to the United States close up",
          .cells = {{"A249", "P"},
                    {"F6", " USA"},
                    {"F7", "usa"},
                    {"F9", "America"},
                    {"C480", "020195"},
                    {"B101", "3"},
                    {"C488", "700"}},
          .expected = {{3, "02/01/95"}, {5, "3    "}, {10, "700    "}, {11, kLeftAlone}}}});
}

TEST(Form2848, NamesPhonesAndRepresentatives) {
  // For a joint form both filers are named, each with a number. For the spouse alone her name and
  // number move to the first two fields, and field 8 is blank although D9 holds a telephone
  // number.
  Check("2848", 1,
        {{.name = "joint",
          .cells = {{"A64", "J"},
                    {"D255", "2175550100"},
                    {"A65", "Y"},
                    {"D381", "2175550199"},
                    {"A77", "1"}},
          .prepare = NameTheFilers,
          .expected = {{1, "111-11-1111"},
                       {2, "Al Doe"},
                       {3, "Bea Doe"},
                       {4, "222-22-2222"},
                       {8, "(217)555-0100"},
                       {20, kLeftAlone},
                       {22, "(217)555-0199"},
                       {33, "X"}}},
         {.name = "the spouse has no telephone",
          .cells = {{"A64", "S"}, {"D9", "2175550100"}, {"A77", "Y"}},
          .prepare = NameTheFilers,
          .expected = {{1, "222-22-2222"}, {2, "Bea Doe"}, {8, ""}, {33, ""}}}});
  Check("2848", 2,
        {{.name = "designations",
          .cells = {{"A65", "Y"}, {"A72", "H"}, {"A75", "c"}, {"A297", "Y"}},
          .expected = {{5, "X"}, {11, "h"}, {13, kLeftAlone}}}});
}

TEST(Form2210, WaiverAndPenalty) {
  // Both forms share these amounts. The case "no penalty" goes without them, and its 1,500 in C524
  // is then not printed.
  const AmountsByNumber owing = {{579, 100}, {580, 500}, {581, 101}, {585, 40}};
  Check("2210", 1,
        {{.name = "waiver",
          .cells = {{"C524", "1500"}, {"C104", "1"}},
          .amounts = owing,
          .expected = {{3, "X"}, {4, "X"}, {25, "(     1,500)"}, {26, kLeftAlone}}},
         {.name = "no penalty",
          .cells = {{"C524", "1500"}, {"C422", "1"}},
          .expected = {{4, kLeftAlone}, {25, kLeftAlone}, {26, ""}}}});
  // The same 1,500 prints here as (1500), without the padding and comma of Form 2210, and 030196
  // as 03/01 without its year.
  Check("2210F", 1,
        {{.name = "waiver",
          .cells = {{"A242", "Y"}, {"C524", "1500"}, {"C430", "030196"}},
          .amounts = owing,
          .expected = {{3, "X"}, {19, "03/01"}, {21, "(1500)"}}},
         {.name = "enough withheld",
          .cells = {{"A242", "Y"}},
          .amounts = {{580, 500}},
          .expected = {{16, kLeftAlone}, {17, ""}}},
         {.name = "no farmer", .amounts = owing, .expected = {{5, ""}, {19, kLeftAlone}}}});
}

// For page 2 of Form 2210 an F in A243 or a Y in A242 is enough to print it. On page 3 the Y in
// A242 works the other way and overrules C422.
TEST(AdditionalForms, PagesWithNothingToPrintAreSkipped) {
  const struct {
    std::string form;
    int page;
    Cells cells;
    AmountsByNumber amounts;
    bool skipped;
  } cases[] = {
      {"2210", 2, {}, {{586, 1}}, true},
      {"2210", 2, {{"A243", "F"}}, {{586, 1}}, false},
      {"2210", 2, {{"A242", "Y"}}, {{586, 1}}, false},
      {"2210", 3, {{"C104", "1"}}, {}, true},
      {"2210", 3, {{"C422", "1"}}, {}, false},
      {"2210", 3, {{"C422", "1"}, {"A242", "Y"}}, {}, true},
      {"2441", 2, {}, {}, true},
      {"6841", 1, {{"A1154", "B"}}, {}, false},
      {"6842", 2, {{"A1154", "B"}, {"F25", "Shed"}}, {}, true},
  };
  for (const auto& c : cases) {
    // Each case needs a new return, or its cells, amounts and LoaderWord would carry over to the
    // next.
    TestReturn test;
    test.Set(c.cells);
    test.SetAmounts(c.amounts);
    test.LoadPage(Loader4Main, c.form, c.page);
    // A skipped page shows as a LoaderWord other than zero. The loop variable is a reference into
    // the array, so its address less the array is the case number; a copy would break that.
    EXPECT_EQ(test.block.LoaderWord != 0, c.skipped) << "case " << &c - cases;
  }
}

TEST(AdditionalForms, OnePageForms) {
  Check("2119", 1,
        {{.name = "joint exclusion",
          .status = kMarriedJoint,
          .cells = {{"A233", "Y"}, {"A237", "Y"}, {"A583", "J"}, {"A239", "Y"}, {"A241", "Q"}},
          .amounts = {{562, 9000}},
          .expected = {{3, ""}, {7, "X"}, {16, kLeftAlone}, {19, "X"}, {22, "X"}, {28, ""}}},
         {.name = "will replace the home",
          .cells = {{"A235", "Y"}, {"A237", "Y"}},
          .amounts = {{562, 9000}, {564, 1}},
          .expected = {{8, "X"}, {15, "X"}, {17, ""}}}});
  // C19 replaces the usual date: 090196 becomes "September 1", without the leading zero. Month 13
  // leaves field 7 untouched and does not fall back to October 15.
  Check("2688", 1,
        {{.name = "usual date",
          .status = kMarriedJoint,
          .cells = {{"A536", "J"}},
          .prepare = NameTheFilers,
          .expected = {{3, "Bea Doe"}, {7, "October 15"}, {8, "96"}, {18, "X"}, {19, "X"}}},
         {.name = "typed date", .cells = {{"C19", "090196"}}, .expected = {{7, "September 1"}}},
         {.name = "no month", .cells = {{"C19", "130196"}}, .expected = {{7, kLeftAlone}}}});
  Check("2441", 1,
        {{.name = "a gap between providers",
          .cells = {{"C432", "900"}, {"C434", "70"}, {"D100", "123456789"}, {"A543", "Y"}},
          .amounts = {{664, 250}},
          .expected = {{11, "12-3456789"}, {12, "70     "}, {23, "PYE         250"}}}});
  // A single credit gives 42, the 30 of C156 plus the 12 of amount 1448. With two credits the
  // fields from 24 to 39 are blanked, as checked at both ends and at 31, and 40 is outside that
  // range.
  Check("3468", 1,
        {{.name = "one credit",
          .cells = {{"C156", "30"}, {"C534", "5"}, {"C536", "07"}},
          .amounts = {{1448, 12}},
          .expected = {{24, kLeftAlone}, {31, "42"}}},
         {.name = "two credits",
          .cells = {{"C534", "5"}},
          .amounts = {{790, 1}},
          .expected = {{24, ""}, {31, ""}, {39, ""}, {40, kLeftAlone}}}});
}

class Loader4 : public ReturnTest {};

TEST_F(Loader4, TheInstanceSelectsThePerson) {
  Set({{"H1", "1 Elm"},
       {"G1", "Ames"},
       {"B1", "IA"},
       {"D8", "50010"},
       {"A17", "N"},
       {"D412", "333224444"}});
  SetAmounts({{3809, 1200}});
  // The last argument is the instance. On Form 2120 instance 1 gets the number from D412, instance
  // 3 the year and address, and instance 5 nothing at all.
  LoadPage(Loader4Main, "4137", 1, 1, 2);
  EXPECT_EQ(TouchedFields(), (TextsByField{{13, "1.45% tips     1,200"}}));
  LoadPage(Loader4Main, "2120", 1, 1, 3);
  EXPECT_EQ(TouchedFields(), (TextsByField{{3, "95"}, {6, "1 Elm Ames, IA  50010"}}));
  LoadPage(Loader4Main, "2120", 1, 1, 1);
  ExpectFields({{2, "333-22-4444"}});
  LoadPage(Loader4Main, "2120", 1, 1, 5);
  EXPECT_TRUE(TouchedFields().empty());
}

TEST_F(Loader4, PersonalCasualtiesCloseUpAndRunOver) {
  // F14 is empty, so the Rug closes up behind the Piano; Desk and Lamp complete page 1 and the Bed
  // runs over to page 2. The Piano fell from 400 to 100, a loss of 300 that is below its cost of
  // 900. Less 50 received that is 250, and less 100 it is 150. The Rug brought 130 against a cost
  // of 100, a gain of 30.
  Set({{"A1155", "P"},
       {"G55", "Flood"},
       {"F13", "Piano"},
       {"C2718", "010190"},
       {"C2719", "900"},
       {"C2720", "50"},
       {"C2721", "400"},
       {"C2722", "100"},
       {"F15", "Rug"},
       {"C2729", "100"},
       {"C2730", "130"},
       {"F16", "Desk"},
       {"F17", "Lamp"},
       {"F24", "Bed"},
       {"C2774", "60"},
       {"C2776", "80"}});
  SetAmounts({{991, 1}});
  block.FieldAttr(36) = block.FieldAttr(37) = block.FieldAttr(45) = "zr";
  LoadPage(Loader4Main, "6841", 1, 2);
  ExpectFields({{3, FitTo("Flood", 32) + ", Pg.1"},
                {4, "Piano; Acquired 01/01/90"},
                {5, "Rug"},
                {17, "30"},
                {20, "400    "},
                {21, kLeftAlone},
                {28, "300"},
                {36, "250"},
                {40, "250"},
                {41, "100"},
                {42, "150"},
                {43, ""}});
  ExpectAmounts({{963, 250}, {964, 30}, {978, 150}});
  // Field 36 receives the loss of 250 and drops its z; the other two keep theirs.
  EXPECT_EQ(block.FieldAttr(36), "r");
  EXPECT_EQ(block.FieldAttr(37), "zr");
  EXPECT_EQ(block.FieldAttr(45), "zr");

  LoadPage(Loader4Main, "6841", 2, 2);
  // The Bed counts with its cost of 60, which is lower than its value of 80. The deduction of 100
  // is cut down to the loss, so field 41 shows 60 and the result is 0, not -40.
  ExpectFields({{4, "Bed"}, {5, kLeftAlone}, {41, "60"}, {42, "0"}, {43, kLeftAlone}});
  ExpectAmounts({{964, 0}});
}

// The return counts a property that has amounts but no description, so the page shows it.
TEST_F(Loader4, APersonalPropertyWithoutDescriptionIsPrintedAsTheReturnCountsIt) {
  Set({{"A1155", "P"},
       {"F13", "Piano"},
       {"C2719", "900"},
       {"C2721", "400"},
       {"C2722", "100"},
       {"C2724", "500"},
       {"C2726", "500"},
       {"C2727", "0"}});
  LoadPage(Loader4Main, "6841", 1, 2);
  // The second property keeps its row under a blank name. Its 500 and the Piano's 300 make 800,
  // and the deduction of 100 is taken once, which leaves 700.
  ExpectFields({{4, "Piano"}, {5, ""}, {9, "500    "}, {37, "500"}, {40, "800"}, {42, "700"}});
  ExpectAmounts({{963, 300}, {967, 500}, {976, 800}});
}

TEST_F(Loader4, BusinessCasualtiesAreListedWithoutLosingTheCopy) {
  Set({{"A1154", "B"},
       {"A1155", "B"},
       {"A1156", "B"},
       {"A1157", "B"},
       {"G102", "Fire"},
       {"G103", "Theft"},
       {"G104", "Hail"},
       {"G105", "Wind"},
       {"F25", "Barn"},
       {"C2780", "800"},
       {"C2781", "50"},
       {"C2782", "300"}});
  AddForm(form::k4684, "F25 C2778 C2779",
          {{"Barn", "060195", "010190"}, {"Van", "060195", "060194"}, {"Crop"}, {"Sign"}});
  SetAmounts({{992, 1}, {994, 3}});
  LoadPage(Loader4Main, "6842", 1);
  // The loss is not held to the value of 300: it starts from the 800 of C2780, and less the 50 of
  // C2781 it is 750.
  ExpectFields({{3, "Fire-Pg.1"},
                {20, "300"},
                {32, "800"},
                {40, "750"},
                {41, "Theft"},
                {45, "Hail"},
                {49, kLeftAlone},
                {55, kSeeStatement},
                {56, kLeftAlone},
                {59, ""},
                {62, ""},
                {63, kLeftAlone}});
  // The statement lists several records of the form, yet F25 must read the first one again when
  // the loader is done.
  EXPECT_EQ(TrimRight(block.F(25)), "Barn");

  LoadPage(Loader4Main, "6842", 1, 2);
  ExpectFields({{41, ""}, {69, ""}});
}

TEST_F(Loader4, CareProvidersComeBeforeTheListsOfForm2441) {
  Set({{"C432", "1"}, {"C433", "1"}, {"C441", "1"}, {"A245", "1"}});
  ItemizeLines(*this, {{"2441", {19, 20, 27, 28}}, {"2441A", {1}}, {"2441B", {1}}, {"2441C", {1}}});
  LoadPage(Loader4Main, "2441", 1);
  EXPECT_EQ(TakeStatementOrder(*this),
            "Line 1, 2441A:1, 2441:19, 2441B:1, 2441:20, 2441:27, 2441C:1");
}

}  // namespace
}  // namespace tax95
