/*
 * Builds small screen libraries, writes them to the test disk and shows their screens on the test
 * console, where the cells are then compared. The fixture's Show does the usual sequence of
 * writing, opening and showing, and returns the first status that is not kOk. Further tests damage
 * a good library byte by byte, show packed screens in the block's colours, and follow a colour
 * choice from the keyboard to the attribute that CalcClr computes.
 */
#include "shared/screen_library.h"

#include <gmock/gmock.h>

#include "shared/screens.h"
#include "support/fixture.h"
#include "support/screens.h"

namespace tax95 {
namespace {

using namespace std::string_literals;

// A library of one 3 x 2 screen, "BOX", at row 2, column 4, with plain attributes.
std::string LibraryWith(const std::string& streams) {
  const std::string record = "\xAA\x55\0\2\4\3\2\0"s + streams;
  // The directory follows the record, and 26 is the size of the signature plus the four numbers of
  // two bytes each. The directory entry's 0x16 is 22, the offset of the record's length, which
  // stands 4 bytes before the record itself.
  return std::string(kScreenLibrarySignature) + Int16Bytes(26 + Length(record)) + Int16Bytes(0) +
         Int16Bytes(Length(record)) + Int16Bytes(0) + record + "\xBB\x55\3BOX\x16\0\0\0"s;
}

// A stream starts with its encoding and a two-byte length. These six characters fill the box row
// by row as "xxx" and "xyz".
const std::string kRawCharacters = "\0\6\0xxxxyz"s;
// 0x9E is 30 with the high bit set, which marks a run; the 6 after it covers all six cells.
const std::string kAttrsOf30 = "\1\2\0\x9E\6"s;

class ScreenLibraryTest : public ReturnTest {
 protected:
  ScreenStatus Show(const std::string& file, std::string_view name = "box") {
    disk.WriteFile("T.SCR", file);
    const ScreenStatus status = screens.OpenScreenLib("T.SCR");
    return status == ScreenStatus::kOk ? screens.ShowLibScreen(0, 0, name) : status;
  }

  ScreenLibrary screens{disk, console};
};

TEST_F(ScreenLibraryTest, ExpandsEveryEncoding) {
  // In the second stream 0xF8 is "x" plus the high bit, repeated 4 times, and the run of length 0
  // after it must draw nothing.
  for (const std::string& characters :
       {kRawCharacters, "\1\6\0\xF8\4\xC1\0yz"s, "\2\7\0~\0~\4xyz"s, "\x09\x08\0y!y!\4xyz"s}) {
    console.ClearArea(kWholeScreen, 7);
    ASSERT_EQ(Show(LibraryWith(characters + kAttrsOf30)), ScreenStatus::kOk);
    // Reads one column more on either side, so a box that is too wide or misplaced shows up.
    EXPECT_EQ(TextAt(console, 2, 3, 5) + TextAt(console, 3, 3, 5), " xxx  xyz ");
    EXPECT_EQ(console.CellAt(3, 6).attr, 30);
  }
  screens.ScreenKitFunc8();
  // An explicit position replaces the stored one. Just two rows and two columns fit on the screen
  // here, and its corner shows the "y" of the second row.
  screens.ShowLibScreen(24, 79, "BOX");
  EXPECT_EQ(console.CellAt(25, 80), (Cell{'y', 30}));
}

TEST_F(ScreenLibraryTest, ReportsDamageAndDrawsNothing) {
  const std::string good = LibraryWith(kRawCharacters + kAttrsOf30);
  const struct {
    int offset;
    char byte;
    ScreenStatus status;
  } cases[] = {
      {0, '?', ScreenStatus::kNoLibrary},
      {21, '\xFF', ScreenStatus::kDamagedDirectory},
      {Length(good) - 10, 0, ScreenStatus::kDamagedDirectory},
      {Length(good) - 7, 'b', ScreenStatus::kNoSuchScreen},
      {Length(good) - 1, '\xFF', ScreenStatus::kBadRecord},
      {23, 1, ScreenStatus::kShortRecord},
      {26, 0, ScreenStatus::kBadRecord},
      {28, 1, ScreenStatus::kNotShowable},
      {31, 4, ScreenStatus::kShortRecord},
      {33, 1, ScreenStatus::kShortRecord},
  };
  for (const auto& c : cases) {
    std::string file = good;
    file[c.offset] = c.byte;
    EXPECT_EQ(Show(file), c.status) << c.offset;
  }
  // A library cut short at any length must fail, including inside the directory at its end.
  for (int size = 0; size < Length(good); ++size)
    EXPECT_NE(Show(Left(good, size)), ScreenStatus::kOk);
  EXPECT_EQ(console.SaveScreen(), ScreenImage());
  EXPECT_EQ(screens.OpenScreenLib("NONE.SCR"), ScreenStatus::kNoLibrary);
}

TEST_F(ScreenLibraryTest, PackedScreensTakeTheProgramsColours) {
  GiveScreens(ctx, {{"other", "x"}, {"menu", "@at 3 5\n@size 3 4\n@colour 2 2 1 2 2\n╔═\n↑é\n"}});
  block.ColourArg.Dimension(1, 20);
  block.ColourArg(1) = 23;
  block.ColourArg(2) = 158;
  ASSERT_EQ(ShowScreen(screens, block, "MENU"), ScreenStatus::kOk);
  EXPECT_EQ(TextAt(console, 3, 5, 2) + TextAt(console, 4, 5, 2), "╔═↑é");
  // The screen starts at row 3, column 5, so this is its second row and column, drawn in
  // ColourArg(2). Its last cell takes ColourArg(1).
  EXPECT_EQ(console.CellAt(4, 6).attr, 158);
  EXPECT_EQ(console.CellAt(5, 8).attr, 23);
  screens.CloseScreenLib();
  EXPECT_EQ(screens.ShowLibScreen(0, 0, "MENU"), ScreenStatus::kNoLibrary);
}

TEST_F(ScreenLibraryTest, ColourChangeFeedsCalcClr) {
  block.NormFg = 15;
  block.NormBg = 0;
  EXPECT_EQ(CalcClr(block), 15);
  // The first round ends at Enter with colour 14 on 1, which is 14 + 1 * 16 = 30. The second moves
  // and leaves by Esc, so 30 must stand.
  console.SetKeys({"Down", "Right", "Enter", "Up", "Esc"});
  for (int round = 0; round < 2; ++round) {
    ColourChange(ctx);
    EXPECT_EQ(CalcClr(block), 30);
    EXPECT_EQ(TrimRight(block.SetupFields(20)), "30");
  }
  block.TextLines(1) = "0";
  block.TextLines(2) = " 17";
  // The two texts take precedence over the block's colours: background 0 and foreground 17, which
  // is colour 1 plus blinking, or 1 + 128.
  EXPECT_EQ(CalcClr(block), 129);
}

}  // namespace
}  // namespace tax95
