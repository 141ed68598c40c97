/*
 * Checks the help reader on files made byte by byte, the help window on a scripted console, and
 * the packers, which must refuse bad sources. HelpLookup finds a key and fills a buffer,
 * HelpContinue goes on from there, and ReadHelpText returns a whole topic as title and body. For
 * the windows, keys are queued beforehand and the saved screens examined afterwards.
 */
#include <gmock/gmock.h>

#include "shared/help_reader.h"
#include "shared/help_window.h"
#include "support/fixture.h"
#include "support/screens.h"

namespace tax95 {
namespace {

using namespace std::string_literals;

// One bucket, which lies 16 bytes below the base, with the key "K" and its text "XABZ\n".
const std::string kCompressedFile = "\0\1\0\x19\0\0\0\xF0\xFFK\0\x0F\0\0\0\5\0X\xE2\2"s;

// Context "B" has a table of its own, in which the one-bit code is "Z" instead of "A".
std::string TableFile() {
  // These 256 bytes hold 128 two-byte offsets, hence the 2 * 'B'. The first table takes 10 bytes,
  // so B's starts at 10, and with its 5 bytes the total in front is 15.
  std::string offsets(256, '\0');
  offsets[2 * 'B'] = 10;
  return Int16Bytes(15) + offsets + "\2\2ABCDEF\nG" + "\1\1ZYA";
}

std::string NumberedTopic(int lines) {
  std::string topic = "@FED00026 Ports\n";
  for (int line = 1; line <= lines; ++line)
    topic += FitTo("Line " + std::to_string(line), 29) + "|\n";
  return topic;
}

class HelpTest : public ReturnTest {
 protected:
  HelpStatus Wind(int topic, int field_row) {
    return HelpWind(
        console, disk,
        {.file = "TAX.hlp", .form_code = "FED00", .topic = topic, .field_row = field_row});
  }

  HelpReader reader{disk};
};

TEST_F(HelpTest, MakesAndHashesKeys) {
  EXPECT_EQ(HelpKey("AB", 5), "ABXXX005");
  // A key has eight characters. A code of six leaves room for two digits, so 2045 gives 45, while
  // "AB" is filled with X to five and gets three digits.
  EXPECT_EQ(HelpKey("FED230", 2045), "FED23045");
  EXPECT_EQ(HelpBucket("AB", 1000), 106);
  // Without its top bit 98C8h is 18C8h, or 6344, which is already below 10000.
  EXPECT_EQ(HelpBucket("FED01", 10000), 6344);  // 9731h is odd and negative, and becomes 98C8h
}

TEST_F(HelpTest, DecodesCompressedText) {
  disk.WriteFile("C.HLP", kCompressedFile);
  EXPECT_EQ(reader.HelpLookup("c.x", "K", 8, 80).status, HelpStatus::kNoTableFile);
  disk.WriteFile("C.TBL", TableFile());
  // The failed lookup before the table existed does not stop this one. Three characters fill the
  // buffer, and the line feed read later is counted in lines, not given as a character.
  const HelpChunk start = reader.HelpLookup("c.x", "K", 8, 3);
  EXPECT_EQ(start.status, HelpStatus::kBufferFull);
  EXPECT_EQ(start.characters, "XAB");
  const HelpChunk end = reader.HelpContinue("c", 8, 3);
  EXPECT_EQ(end.status, HelpStatus::kComplete);
  EXPECT_EQ(end.characters, "Z");
  EXPECT_EQ(end.lines, 1);
  EXPECT_EQ(reader.HelpLookup("c", "k", 8, 80).status, HelpStatus::kNoSuchKey);
}

TEST_F(HelpTest, ReadsTheLineFeedThatFollowsAFullBuffer) {
  GiveHelp(disk, "TAX.HLP", NumberedTopic(16));
  // Eight lines of 60 characters fill 480 exactly, since line feeds take no room. The eighth feed
  // must still be read, or the next piece would begin with an empty line.
  const HelpChunk chunk = reader.HelpLookup("TAX", "FED00026", 8, 480);
  EXPECT_EQ(chunk.status, HelpStatus::kMoreLines);
  EXPECT_EQ(chunk.lines, 8);
  const HelpText text = ReadHelpText(reader, "TAX", "FED00026");
  ASSERT_EQ(text.body.size(), 16);
  EXPECT_THAT(text.body[7], testing::StartsWith("Line 8 "));
  EXPECT_EQ(text.title, FitTo("Ports", 60));
}

// The packer refuses such a text, so the file is made by hand: one bucket, with the key "K".
TEST_F(HelpTest, AnOverlongTextKeepsSixtyLinesAndItsTitle) {
  std::string lines;
  for (int line = 1; line <= 70; ++line) lines += FitTo(std::to_string(line), 60) + '\n';
  disk.WriteFile("LONG.HLP",
                 "\1\1\0\x09\0\0\0\0\0K\0\x0F\0\0\0"s + Int16Bytes(Length(lines)) + lines);
  const HelpText text = ReadHelpText(reader, "LONG", "K");
  ASSERT_EQ(text.body.size(), 60);
  EXPECT_EQ(text.body.back(), FitTo("60", 60));
  EXPECT_EQ(text.title, FitTo("70", 60));
}

TEST_F(HelpTest, ReportsWhatGoesWrong) {
  // Failures have to come back as a status; a call that reached the disk's retry hook would throw.
  disk.set_retry_hook([](const RunTimeError&) -> bool { throw std::logic_error("no error trap"); });
  disk.WriteFile("BIG.HLP", "\1\xB8\x0B\0\0\0\0"s);
  EXPECT_EQ(reader.HelpLookup("BIG", "K", 8, 80).status, HelpStatus::kIndexTooLarge);
  EXPECT_EQ(reader.HelpLookup("NONE", "K", 8, 80).status, HelpStatus::kCannotOpen);
  EXPECT_EQ(reader.HelpContinue("NONE", 8, 80).status, HelpStatus::kNothingToContinue);
  EXPECT_EQ(reader.HelpClose("NONE"), HelpStatus::kWasNotOpen);
  // BIG and NONE both failed, yet they count towards the reader's limit, so a third name is
  // refused. The checks below therefore use a new reader.
  EXPECT_EQ(reader.HelpLookup("THIRD", "K", 8, 80).status, HelpStatus::kTooManyFiles);
  disk.WriteFile("C.HLP", kCompressedFile);
  disk.WriteFile("C.TBL", Int16Bytes(6000));
  EXPECT_EQ(HelpReader(disk).HelpLookup("C", "K", 8, 80).status, HelpStatus::kTablesTooLarge);
  EXPECT_EQ(Wind(26, 5), HelpStatus::kCannotOpen);
}

TEST_F(HelpTest, DamagedFilesNeverYieldMoreThanTheyHold) {
  disk.WriteFile("C.TBL", TableFile());
  for (int at = 0; at < Length(kCompressedFile); ++at) {
    for (const char* bad : {"", "\x7F", "\xFF"}) {
      disk.WriteFile("C.HLP",
                     Left(kCompressedFile, at) + bad + (*bad ? Mid(kCompressedFile, at + 2) : ""));
      // One character stored plainly and one for each of the 16 bits after it make 17 at most.
      EXPECT_LE(HelpReader(disk).HelpLookup("C", "K", 99, 999).characters.size(), 17) << at;
    }
  }
}

TEST_F(HelpTest, WindowPagesAndScrolls) {
  GiveHelp(disk, "TAX.HLP", NumberedTopic(20));
  console.SetKeys({"Down", "PgDn", "PgDn", "Down", "Up", "PgUp", "Esc"});
  ASSERT_EQ(Wind(26, 5), HelpStatus::kComplete);
  const struct {
    std::string page, first_line, legend;
  } views[] = {
      {"1", "1 ", "PgDn      ↓ "}, {"1", "2 ", "PgUp/PgDn ↓↑"}, {"2", "9 ", "PgUp/PgDn ↓↑"},
      {"3", "17", "PgUp       ↑"}, {"3", "17", "PgUp       ↑"}, {"2", "16", "PgUp/PgDn ↓↑"},
      {"1", "1 ", "PgDn      ↓ "},
  };
  for (int i = 0; const auto& view : views) {
    const std::string& screen = console.screens().at(i++);
    EXPECT_EQ(TextAt(screen, 7, 24, 34), "│ Ports" + Spaces(14) + "Page " + view.page + " of 3 │");
    EXPECT_EQ(TextAt(screen, 9, 26, 7), "Line " + view.first_line);
    EXPECT_EQ(TextAt(screen, 18, 24, 34), "│ " + view.legend + Spaces(9) + "Esc: Done │");
  }
  EXPECT_EQ(console.SaveScreen(), ScreenImage());
}

TEST_F(HelpTest, WindowKeepsClearOfTheField) {
  GiveHelp(disk, "TAX.HLP", NumberedTopic(8));
  console.SetKeys({"Esc", "Esc", "Esc", "x", "Esc"});
  // The window is 14 rows tall on a screen of 25. Below row 11 it takes rows 12 to 25, and above
  // row 15 it takes 1 to 14. Row 12 has too little room on either side, and the window then starts
  // at row 6.
  for (const auto& [field_row, top] : {std::pair{11, 12}, {12, 6}, {15, 1}}) {
    Wind(26, field_row);
    EXPECT_EQ(TextAt(console.screens().back(), top, 24, 2), "┌─") << field_row;
  }
  Wind(27, 3);
  EXPECT_EQ(TextAt(console.screens().back(), 5, 18, 14), "│ Help Display");
  EXPECT_EQ(TextAt(console.screens().back(), 7, 20, 44),
            FitTo("Help not available for this field.", 43) + "│");
}

TEST_F(HelpTest, ListHelpWaitsForEsc) {
  console.SetKeys({"Enter", "Esc"});
  ListHelp(console, 112);
  // Screen 1 is the one after Enter, so that key has left the window open.
  EXPECT_EQ(TextAt(console.screens()[1], 5, 17, 47),
            "║" + Spaces(17) + "Entry Help" + Spaces(18) + "║");
  EXPECT_EQ(TextAt(console.screens()[1], 20, 17, 9), "║  F9/F10");
}

TEST(Packer, NamesTheLineAtFault) {
  const auto complaint = [](const char* text) {
    return testing::ThrowsMessage<PackError>(testing::StartsWith(text));
  };
  EXPECT_THAT(
      [] {
        PackHelpFile({{"a", "@K T\n" + Repeat('x', 61)}});
      },
      complaint("a:2: the line"));
  EXPECT_THAT(
      [] {
        PackHelpFile({{"a", "@K T"}, {"b", "@K T"}});
      },
      complaint("b:1: there is already"));
  // Two characters from column 80 would need a column 81.
  EXPECT_THAT([] { PackScreenLibrary({{"S", "@at 1 80\nxx"}}); }, complaint("S:2: the image"));
  EXPECT_THAT([] { PackScreenLibrary({{"S", "@colour 21 1 1 1 1"}}); }, complaint("S:1: expected"));
  EXPECT_THAT([] { PackScreenLibrary({{"S", "€"}}); }, complaint("S:1: a tab, or"));
}

}  // namespace
}  // namespace tax95
