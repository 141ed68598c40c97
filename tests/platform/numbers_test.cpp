/*
 * Pins down the arithmetic and the number texts that the forms are built from: rounding, overflow,
 * reading, and printing by picture. Several functions do nearly the same but differ on halves,
 * signs or blanks, so the tables set them side by side on the same values. Failures are compared
 * by error number.
 */
#include "platform/amount.h"
#include "platform/arrays.h"
#include "platform/number_text.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

TEST(AmountTest, EachRoundingKeepsItsOwnRule) {
  const struct {
    Amount value, whole_part, whole_dollars;
    int integer;
  } cases[] = {
      {12.5_amt, 12, 13, 12},      {13.5_amt, 13, 14, 14}, {-12.5_amt, -13, -12, -12},
      {-12.51_amt, -13, -13, -13}, {-0.5_amt, -1, 0, 0},   {0.4999_amt, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AmountText(c.value));
    EXPECT_EQ(WholePart(c.value), c.whole_part);
    EXPECT_EQ(WholeDollars(c.value), c.whole_dollars);
    EXPECT_EQ(ToInt16(c.value), c.integer);
  }
}

TEST(AmountTest, ProductsAndRealsRoundHalvesToEven) {
  EXPECT_EQ(0.0005_amt * 0.5_amt, 0.0002_amt);
  EXPECT_EQ(-0.0007_amt * 0.5_amt, -0.0004_amt);
  // In ten-thousandths the raw product is 9 x 10^19, more than 64 bits hold, although the result
  // itself fits.
  EXPECT_EQ(Amount(900'000'000) * 1000, Amount(900'000'000'000));
  EXPECT_EQ(Amount::FromReal(2.0 / 3), 0.6667_amt);
  EXPECT_EQ(Amount::FromReal(0.03125), 0.0312_amt);
}

TEST(AmountTest, WhatDoesNotFitIsANumberedError) {
  const Amount huge = 900'000'000'000'000;
  EXPECT_EQ(ErrorOf([&] { huge + huge; }), kOverflow);
  EXPECT_EQ(ErrorOf([&] { huge * 2; }), kOverflow);
  EXPECT_EQ(ErrorOf([] { Amount::FromReal(1e15); }), kOverflow);
  // The half rounds to 32768, one more than fits.
  EXPECT_EQ(ErrorOf([] { ToInt16(32767.5); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { RealOf("1E999"); }), kOverflow);
  EXPECT_EQ(ErrorOf([] { Divide(Amount(1), Amount(0)); }), kDivisionByZero);
}

// WholeOf skips blanks inside the number and knows no exponent; AmountOf stops at the blank and
// reads 2E3 as 2000.
TEST(NumberTextTest, TheTwoWaysOfReadingANumber) {
  const struct {
    const char* text;
    Amount value;
    int whole;
  } cases[] = {
      {"  12.75x", 12.75_amt, 12},
      {"-3", -3, -3},
      {"+.5", 0.5_amt, 0},
      {"1 234", 1, 1234},
      {"1,234", 1, 1},
      {"", 0, 0},
      {"inf", 0, 0},
      {"0x1F", 0, 0},
      {"1040EZ", 1040, 1040},
      {"2E3", 2000, 2},
      {"-", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AmountOf(c.text), c.value) << c.text;
    EXPECT_EQ(WholeOf(c.text), c.whole) << c.text;
  }
}

TEST(NumberTextTest, ShortestTexts) {
  EXPECT_EQ(AmountText(0), "0");
  EXPECT_EQ(AmountText(100), "100");
  EXPECT_EQ(AmountText(-20.5_amt), "-20.5");
  EXPECT_EQ(AmountText(0.0075_amt), ".0075");
  EXPECT_EQ(RealText(0.1F), ".1");
  EXPECT_EQ(RealText(100.0F / 3), "33.33333");
  EXPECT_EQ(RealText(-1250.0), "-1250");
}

// Halves go away from zero here, so -1234.5 prints as -1,235 where WholeDollars gives -1234. A
// number too wide for its picture is printed in full.
TEST(NumberTextTest, Pictures) {
  const struct {
    const char* picture;
    Amount value;
    const char* text;
  } cases[] = {
      {"#,###,###.", 1234, "     1,234"},
      {"#####,.", -1234.5_amt, " -1,235"},
      {"####.", 999.5_amt, " 1000"},
      {"###", 123456, "123456"},
      {"###.##", 0.125_amt, "  0.13"},
      {"###", -0.4_amt, "  0"},
      {"z###.", 0, "     "},
      {"z###.", 7, "    7"},
      {"###%", 50, " 50%"},
      {"### ", 5, "  5 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPicture(c.picture, c.value), c.text) << c.picture;
  // The binary value lies just below 1.005, yet it has to round as the decimal does.
  EXPECT_EQ(FormatPicture("#.##", 1.005), "1.01");
}

TEST(ArrayTest, EveryAccessIsCheckedAndFixedWidthsHold) {
  Array<int> numbers(1, 3);
  EXPECT_EQ(ErrorOf([&] { numbers(0); }), kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { numbers(4); }), kSubscriptOutOfRange);
  // An empty grid has no element, not even at 0, 0.
  EXPECT_EQ(ErrorOf([] { Grid<2>()({0, 0}); }), kSubscriptOutOfRange);

  FixedText<3> code;
  EXPECT_EQ((code = "NAME").str(), "NAM");
  EXPECT_EQ((code = "N").str(), "N  ");
  // A path is refused and not cut, since a shortened one could name another file.
  EXPECT_EQ(ErrorOf([] { PathText() = Repeat('x', 41); }), kBadFileName);
}

}  // namespace
}  // namespace tax95
