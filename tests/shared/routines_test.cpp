/*
 * Checks the small shared routines that sum fields, split amounts between spouses, format text,
 * build name and address lines and convert dates. Most tests call a routine with literal input and
 * compare the result, often from a table of cases. Those that need a return's fields run on
 * ReturnTest and fill the block through Set first. The date tests depend on DateToDay, which turns
 * a date into a day number that the other routines count with or turn back into text.
 */
#include "shared/amounts.h"
#include "shared/answers.h"
#include "shared/dates.h"
#include "shared/formatting.h"
#include "shared/names.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using RoutinesTest = ReturnTest;

TEST_F(RoutinesTest, FieldsAreSummedAndCountedByTheirOwnTests) {
  // C1 to C4 give 12.9 + 7 - 3 = 16.9, expected as 16, so decimals are cut and not rounded. C4 is
  // blank and adds nothing.
  Set({{"C1", "12.9"}, {"C2", "  7"}, {"C3", "-3"}, {"C7", "0"}});
  EXPECT_EQ(SumFields(block.C, 1, 4, 0), 16);
  EXPECT_EQ(CountFilled(block.C, 1, 7), 3);
  // Steps down through 10, 7, 4 and 1 and finds C7 and C1, so a field holding "0" counts as
  // filled.
  EXPECT_EQ(CountFilled(block.C, 10, 1, -3), 2);
  EXPECT_EQ(CountFilledIfY("1", block.C, 1, 7), 0);
  // A leading blank yields the default, while "4x5" is read up to the first character that is not
  // a digit.
  EXPECT_EQ(ValOr(" 45", 9), 9);
  EXPECT_EQ(ValOr("4x5", 9), 4);
}

TEST(SplitTest, Shares) {
  // The first share is rounded to whole dollars and the second takes the remainder, so that both
  // add up to the amount: half of 101.01 is 50.505, which gives 51 and 50.01.
  EXPECT_EQ(SplitTS(kMarriedJoint, 'J', 101.01_amt), (Shares{51, 50.01_amt}));
  EXPECT_EQ(SplitTS(kMarriedJoint, 'S', 80), (Shares{0, 80}));
  EXPECT_EQ(SplitTS(kMarriedSeparate, 'S', 80), (Shares{80, 0}));
  // 1001 * 300 / 400 = 750.75 rounds to 751, leaving 250. With both bases zero the ratio is
  // undefined and the amount is halved; a single return gives everything to the first share.
  EXPECT_EQ(SplitByBase(kMarriedJoint, 1001, {300, 100}), (Shares{751, 250}));
  EXPECT_EQ(SplitByBase(kMarriedJoint, 100, {0, 0}), (Shares{50, 50}));
  EXPECT_EQ(SplitByBase(kSingle, 100, {300, 100}), (Shares{100, 0}));
}

TEST(FormattingTest, ColumnsAndSeparators) {
  // PadLeft trims both sides and keeps the right end of a text that is too long; PadRight trims
  // the right side alone and keeps the left end. InDash inserts its separators when the digits fit
  // the kind, so "12-345" and "NRA" pass through unchanged. AmtLine shortens the description to
  // make room: "Long" + blank + "-20" fills 8 columns.
  const std::pair<std::string, std::string> cases[] = {
      {PadLeft("12345", 3, '0'), "345"},
      {PadLeft(" 7 ", 3, '0'), "007"},
      {PadRight("12345", 3), "123"},
      {PadRight(" 7 ", 4, '.'), " 7.."},
      {PadRight("ab ", 0), "ab "},
      {PadLeft("   ", 5, '0'), "00000"},
      {PadRight("", 5, '.'), "....."},
      {InDash("123456789  ", 's'), "123-45-6789"},
      {InDash("123456789", 'E'), "12-3456789"},
      {InDash("5551234567", 'P'), "(555)123-4567"},
      {InDash("15551234567", 'P'), "15551234567"},
      {InDash("627041234", 'Z'), "62704-1234"},
      {InDash("62704", 'z'), "62704"},
      {InDash("03151995", 'D'), "03/15/19"},
      {InDash("031595 ", 'D'), "03/15/95"},
      {InDash("12-345", 'S'), "12-345"},
      {InDash("NRA ", 'S'), "NRA"},
      {StripZer("0105"), "105"},
      {StripZer("000"), ""},
      {StripZer(" 01"), " 01"},
      {AmtLine(" Interest ", "1234.5", 16), "Interest   1,235"},
      {AmtLine("Long description", -20, 8), "Long -20"},
      {AmtLine("Nothing", "", 9), "Nothing  "},
      {AmtLine("X", 1234567, 5), "X1,234"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(RoutinesTest, NameLines) {
  const PersonName john{"John ", "Q", "Smith ", "Jr"};
  // On a joint return a shared last name is printed once, at the end, and the suffix moves behind
  // the first name's initial. "Smith " and "Smith" count as the same name. Different last names
  // are both written out.
  EXPECT_EQ(FullNams(john, {"Mary"}, kSingle), "John Q. Smith, Jr");
  EXPECT_EQ(FullNams(john, {"Mary", "A", "Smith"}, kMarriedJoint), "John Q., Jr & Mary A. Smith");
  EXPECT_EQ(FullNams(john, {"Mary", " ", "Jones", "MD"}, kMarriedJoint),
            "John Q. Smith, Jr & Mary Jones, MD");

  block.FilingStatus = kMarriedJoint;
  // No last name is given for Mary, so the expected lines use Smith for her.
  Set({{"D1", "John"}, {"D2", "Smith"}, {"D4", "Mary"}, {"A7", "Y"}});
  BigName(block);
  EXPECT_EQ(block.NameLine, "John & Mary Smith");
  EXPECT_EQ(block.NameLines(1), "Mary Smith");
}

TEST(AddressTest, TheLineShortensPartByPart) {
  // Limit 0 means no limit. The full line has 27 columns: 25 costs the last four zip digits, and
  // 20 cuts the city to 9 letters, as 9 + 2 + 2 + 2 + 5 = 20. At 10 no room is left for the city,
  // and at 5 the state goes too.
  const std::pair<int, const char*> cases[] = {{0, "Springfield, IL  62704-1234"},
                                               {25, "Springfield, IL  62704"},
                                               {20, "Springfie, IL  62704"},
                                               {10, "IL  62704"},
                                               {5, "62704"}};
  for (const auto& [limit, line] : cases) {
    EXPECT_EQ(CszLimit("Springfield ", "IL", "627041234", limit), line);
  }
  EXPECT_EQ(Csz("", "IL", "62704"), ", IL  62704");
  EXPECT_EQ(Csz("Springfield", " ", "62704"), "Springfield  62704");
  EXPECT_EQ(Csz(" ", "", ""), "");
  EXPECT_TRUE(StateOK("NYC"));
  EXPECT_TRUE(StateOK("  "));
  for (const char* code : {"ny", "N", "K,", "ZZ"}) EXPECT_FALSE(StateOK(code)) << code;
}

TEST(DateTest, EveryDayOfTheCenturyComesBack) {
  for (int day = DateToDay("010100"); day <= DateToDay("123199"); ++day) {
    // ASSERT stops at the first bad day, where EXPECT could report thousands.
    ASSERT_EQ(DateToDay(DayToDate(day)), day);
  }
  // Recovery periods run past 1999, where only the four-digit form can be read back.
  for (int day = DateToDay("010100"); day <= DateToDay("02/28/2100"); ++day) {
    const Mdy date = DayToMdy(day);
    const std::string text = PadLeft(std::to_string(date.month), 2, '0') + "/" +
                             PadLeft(std::to_string(date.day), 2, '0') + "/" +
                             std::to_string(date.year);
    ASSERT_EQ(DateToDay(text), day) << text;
  }
  EXPECT_EQ(DateToDay("02/28/2100") - DateToDay("03/01/1900"), 73'048);
  // One more than the calendar gives, because 02/29/1900 has a day number here. The span above
  // starts in March 1900 and is not affected.
  EXPECT_EQ(DateToDay("123199") - DateToDay("010100"), 36'524);
  EXPECT_EQ(DateToDay("12/31/1995") - DateToDay("010195"), 364);
  // Short text counts as filled with zeros on the left: 001195 is day 11 of month 0 of 1995, which
  // is December 1994.
  EXPECT_EQ(DateToDay("1195"), DateToDay("121194"));
  EXPECT_EQ(DateToDay("010195 "), 0);
  // The year is written as years since 1900, so 2000 becomes 100 and the text has seven digits.
  EXPECT_EQ(AddDays("123199", 1), "0101100");
  EXPECT_EQ(NumDateToDay(10195), DateToDay("010195"));
}

TEST(DateTest, ValidityAgeAndNames) {
  // 022900 passes for the same reason that 02/29/1900 has a day number, and 12195 is read as
  // 012195.
  for (const char* date : {"022996", "022900", "12195"}) EXPECT_TRUE(DateOK(date)) << date;
  for (const char* date : {"022995", "043195", "02/28/95", "1195"})
    EXPECT_FALSE(DateOK(date)) << date;
  EXPECT_EQ(DaysBetween("010196 ", "010195 "), 365);
  EXPECT_EQ(Age("123195", "123150"), 45);
  // The birthday falls on the next day, so the year is not yet complete. In the case below, the
  // two-digit year 96 means 1896.
  EXPECT_EQ(Age("063095", "070150"), 44);
  EXPECT_EQ(Age("123195", "010196"), 99);
  EXPECT_EQ(Age("123195", "       "), 33);
  EXPECT_EQ(WeekDayName(DateToDay("010195")), "Sunday   ");
  EXPECT_EQ(WeekDay(DateToDay("123194")), 7);
  EXPECT_EQ(MonDayYear(DateToDay("090595")), "Sep 05, 1995");
  // The picture chooses the parts and the separator, but the order stays month, day, year.
  const std::pair<const char*, const char*> pictures[] = {
      {"yyyy-mm-dd", "1-5-1995"}, {"", "1/5/95"}, {"Y", "05"}, {"mm.yy", "1.95"}, {"DD", "5"}};
  for (const auto& [picture, text] : pictures) {
    EXPECT_EQ(FormatDate(DateToDay("010595"), picture), text) << picture;
  }
  EXPECT_EQ(FormatDate(DateToDay("12/31/2000"), "MM/DD/YY"), "12/31/100");
}

}  // namespace
}  // namespace tax95
