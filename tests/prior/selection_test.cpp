// Choosing last year's directory, its clients and the destination.
#include "platform/number_text.h"
#include "prior/client_list.h"
#include "prior/directories.h"
#include "prior/exploding_box.h"
#include "transfer_run.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kListFile[] = "C:\\TAX94\\DATA\\CLIST.94";

class Selection : public testing::Test, public TransferRun {
 protected:
  // Reads the 17 columns of the source field from the last screen, so the expected paths are
  // padded with spaces to that width.
  std::string SourceShown(const std::string& keys) { return TextAt(Drive(keys), 5, 53, 17); }

  // Loads the list as the program does, which may also rebuild or delete the list file on the
  // disk.
  std::string Listed() {
    std::string text;
    for (const ListedClient& client : LoadSourceClientList(ctx, kSource).clients) {
      text += client.prior_name + " " + TrimText(client.display_name) + "|";
    }
    return text;
  }

  // The number of the client under the bar.
  std::string Highlighted() {
    // A page has two columns of ten clients, on rows 9 to 18. The bar is found by its attribute,
    // 112, and the six-digit number stands 31 columns to the right of where the bar is looked for,
    // at 33 or 74.
    for (const int column : {2, 43}) {
      for (int row = 9; row <= 18; ++row) {
        if (console.CellAt(row, column).attr == 112) {
          return TrimText(TextAt(console, row, column + 31, 6));
        }
      }
    }
    return "none";
  }
};

TEST_F(Selection, PathsMustBeDirectoriesWithShortNames) {
  // The directory exists, so its path can only be refused for the ninth character of its name.
  disk.MakeDirectory("C:\\NINECHARS");
  for (const char* path : {"", "C:", "C:\\", " C:\\TAX94\\DATA\\ ", "DATA"}) {
    EXPECT_TRUE(PathOK(disk, path)) << path;
  }
  // The path through .. leads back to a directory that exists, and it is refused all the same.
  for (const char* path : {"D:", "C:\\NINECHARS", "C:\\TAX95\\I00MAXIN.DAT", ":\\TAX94", "C:\\T*",
                           "C:\\TAX95\\DATA\\..\\DATA", "C:\\TAX9?"}) {
    EXPECT_FALSE(PathOK(disk, path)) << path;
  }
}

TEST_F(Selection, TheSourceIsFoundCheckedAndRemembered) {
  EXPECT_EQ(SourceShown(""), "C:\\TAX94\\DATA    ");
  EXPECT_EQ(Drive("Enter x Enter Down Esc"), "MAIN");
  EXPECT_EQ(TimesShown(" Invalid Drive or Path "), 1);
  // Leaving without a new source must not ask for a redraw. Below, accepting C:\TAX94\OLD sets the
  // flag.
  EXPECT_EQ(block.RedrawFlag, 0);

  // A blank subdirectory keeps the cursor, and Tab sends it back to the drive.
  Drive("Enter F3 Enter");
  EXPECT_EQ(console.cursor().column, 62);
  EXPECT_EQ(TextAt(console, 24, 28, 24), " Alt-L:List Directories ");
  Drive("Enter Tab");
  EXPECT_EQ(console.cursor().column, 53);

  disk.MakeDirectory("C:\\TAX94\\OLD");
  EXPECT_EQ(Drive("Enter o l d Enter Esc Esc"), "MAIN");
  EXPECT_EQ(TrimText(block.SetupFields(21)), "C:\\TAX94\\OLD");
  EXPECT_EQ(block.RedrawFlag, kSet);
  EXPECT_EQ(SourceShown(""), "C:\\TAX94\\OLD     ");

  const TempFolder other;
  disk.MapDrive('C', other.path());
  disk.MakeDirectory("C:\\TAX95");
  // With the remembered path cleared, the source has to be searched for. Drive C now has no TAX94,
  // so the search succeeds only once drive F is mapped to the old root.
  block.SetupFields.Clear(21);
  EXPECT_EQ(TextAt(Drive(""), 5, 53, 1), "C");
  disk.MapDrive('F', root.path());
  EXPECT_EQ(TextAt(Drive(""), 5, 53, 13), "F:\\TAX94\\DATA");
}

TEST_F(Selection, ThePickerListsOnlyDataDirectories) {
  for (const std::string name : {"PRT", "ACK", "DEMO", "ALPHA"})
    disk.MakeDirectory("\\TAX94\\" + name);
  const std::string picker = Drive("Enter Alt-L");
  int row = 5;
  for (const char* line : {"╔═Directories═╗", "║ALPHA        ║", "║DATA         ║",
                           "║DEMO         ║", "╚══Esc:Exit═══╝"}) {
    EXPECT_EQ(TextAt(picker, ++row, 61, 15), line);
  }
  // A letter moves on to the next name that begins with it, so two presses of d pass DATA and stop
  // at DEMO. Capitals work as well.
  EXPECT_EQ(SourceShown("Enter Alt-L d d Enter"), "C:\\TAX94\\DEMO    ");
  EXPECT_EQ(SourceShown("Enter Alt-L PgDn Home D Enter"), "C:\\TAX94\\DATA    ");
  EXPECT_EQ(SourceShown("Enter Alt-L Esc"), "C:\\TAX94\\DATA    ");

  // A directory whose only subdirectory is EF counts as having none to offer.
  disk.MakeDirectory("\\TAX94\\DEMO\\EF");
  EXPECT_EQ(ViewDir(ctx, {}, "C:\\TAX94\\DEMO"), std::nullopt);
  EXPECT_EQ(TextAt(console.screens().back(), 5, 32, 18), "║ No Directories ║");
}

TEST_F(Selection, TheListIsBuiltFromTheClientFiles) {
  // The list names one client but the directory holds no client files, so the list is deleted and
  // F10 has nobody to take to the destination screen.
  disk.WriteFile(kListFile, "1\r\n4000001I*GONE*\r\n");
  EXPECT_THAT(Drive("OPEN Space Down End Alt-A F10"), Not(HasSubstr("Destination")));
  EXPECT_FALSE(disk.FileExists(kListFile));

  AddClient("000001", "SMITH", {{"D1", "JOHN"}, {"A1", "Q"}});
  AddClient("000002", "SMITH", {{"A1", "Q"}});
  AddClient("000003", "adams", {{"D1", "AL"}});
  type = "C";
  AddClient("000004", "", {{"H1", "MANY WORDS MANUFACTURING COMPANY"}});
  // An empty client file is still listed, without a name and after the others. The copy below,
  // with an underscore in its number, is not.
  disk.WriteFile(std::string(kSource) + "4000000I", "");
  disk.CopyFile(std::string(kSource) + "4000001I", std::string(kSource) + "4_00001I");
  EXPECT_THAT(Listed(), HasSubstr("MANUFACTURING COMPANY|"));
  // The order ignores case, which puts adams first. The initial Q is added only where there is a
  // first name, so client 000002 is plain SMITH.
  EXPECT_THAT(LinesOf(kListFile),
              ElementsAre("5", "4000003I*adams, AL*", "4000004C*MANY WORDS MANUFACTURING COMPANY*",
                          "4000002I*SMITH*", "4000001I*SMITH, JOHN Q.*", "4000000I**"));
  // The first load returned the names as it built them. This one reads the list file, where the
  // name is cut and its trailing space trimmed to leave 24 characters.
  EXPECT_THAT(Listed(), HasSubstr("MANY WORDS MANUFACTURING|"));

  disk.WriteFile(std::string(kSource) + "4000009I", "not\r\na client\r\n");
  EXPECT_THAT(Listed(), Not(HasSubstr("4000009I")));
}

TEST_F(Selection, AListIsTrustedOnlyWhenItIsSoundAndItsCountIsRight) {
  AddClient("000001", "ADAMS");
  // One entry and one client file agree, so the list is used although it names another client. The
  // type letter is raised to a capital and the name trimmed.
  disk.WriteFile(kListFile, "1\r\n4000007i* STALE *\r\n");
  EXPECT_EQ(Listed(), "4000007I STALE|");
  // The fourth text is sound in itself but counts two clients where the directory has one. The
  // others have a bad count, a missing name mark or an unusable client name.
  for (const char* damaged :
       {"", "1\r\n", "1E99\r\n", "2\r\n4000007I*A*\r\n4000008I*B*\r\n",
        "1\r\n4000007I*A*\r\n4000008I*B*\r\n", "1\r\n4000007I\r\n", "1\r\n4??????I*A*\r\n",
        "1\r\n4\\..\\..I*A*\r\n", "1\r\n47I*A*\r\n"}) {
    disk.WriteFile(kListFile, damaged);
    EXPECT_EQ(Listed(), "4000001I ADAMS|") << damaged;
    EXPECT_EQ(disk.ReadFile(kListFile), "1\r\n4000001I*ADAMS*\r\n");
  }
}

TEST_F(Selection, KeysMoveTheBarOverPagesAndColumns) {
  for (int n = 1; n <= 45; ++n) AddClient(IntText(100'000 + n), "CLIENT " + IntText(100 + n));
  // With 45 clients there are pages of 20, 20 and 5. End stops at 20 and Down then turns to 21, Up
  // from the first client wraps to 45, and Right moves ten places, from 2 to 12. On the last page
  // the right column is empty, so Right stays at 41. Enter and Space both move down one.
  const std::pair<std::string, int> cases[] = {
      {"Tab Down P", 4},  {"Up", 45},           {"Up Down", 1},          {"End", 20},
      {"End Down", 21},   {"End Home", 1},      {"Down Right", 12},      {"Left Left", 1},
      {"PgUp Right", 41}, {"F9 End", 45},       {"Down Q", 21},          {"PgDn PgDn PgDn", 1},
      {"Enter Space", 3}, {"Alt-D x Alt-H", 1}, {"Down F1 Down Esc", 2}, {"End Shift-Tab", 19},
  };
  for (const auto& [keys, client] : cases) {
    Drive("OPEN " + keys);
    EXPECT_EQ(Highlighted(), IntText(100'000 + client)) << keys;
  }
  const std::string last_page = Drive("OPEN PgUp Space");
  EXPECT_EQ(TextAt(last_page, 9, 1, 80),
            "√ CLIENT 141_______________  I  100041     _________________________  _  ______ ");
  EXPECT_EQ(TextAt(last_page, 20, 40, 8), "3 of 3  ");
  EXPECT_THAT(Drive("OPEN Space Alt-A"), HasSubstr("√ CLIENT 120"));
  EXPECT_THAT(Drive("OPEN Alt-A Alt-A"), Not(HasSubstr("√")));
}

TEST_F(Selection, SortingByNumberUsesAllSixDigitsAndKeepsTheMarks) {
  // As plain text 00A000 would come before 099999. Sorting by number must put it last, after
  // 100000.
  AddClient("100000", "ADAMS");
  AddClient("099999", "BAKER");
  AddClient("00A000", "AARON");
  AddClient("001234", "CLARK");
  const auto names = [&](const std::string& keys) {
    const std::string screen = Drive("OPEN Down Space Alt-S " + keys);
    std::string text;
    for (int row = 9; row <= 12; ++row) text += TextAt(screen, row, 1, 7);
    return text;
  };
  EXPECT_EQ(names("x Esc"), "  AARON√ ADAMS  BAKER  CLARK");
  // The x is not an answer, so the box is shown a second time until Esc leaves the order as it
  // was.
  EXPECT_EQ(TimesShown("│ Currently sorting by NAME │"), 2);
  EXPECT_EQ(names("i"), "  CLARK  BAKER√ ADAMS  AARON");
  EXPECT_EQ(block.ClientSortKey.str(), "I");
  block.DirListFlag = 0;
  EXPECT_EQ(names("I"), "  AARON√ ADAMS  BAKER  CLARK");
  EXPECT_EQ(TextAt(console, 20, 40, 6), "      ");
}

TEST_F(Selection, ADestinationIsCreatedOnlyOnRequest) {
  AddClient("000001", "ADAMS");
  const std::string dialog = Drive("OPEN F10");
  EXPECT_EQ(TextAt(dialog, 8, 10, 25), "╔═[ Transferring Files ]═");
  EXPECT_EQ(TextAt(dialog, 13, 10, 36), "║   New Directory:     C:\\TAX95\\DATA");
  EXPECT_THAT(Drive("OPEN F10 Tab Esc Esc"), HasSubstr("√ ADAMS"));
  // The x answers nothing and N declines, so the new directory must not be made.
  EXPECT_THAT(Drive("OPEN F10 Tab Esc n e w Enter x N"), Not(HasSubstr("Directory")));
  EXPECT_FALSE(disk.IsDirectory("NEW"));
  EXPECT_THAT(Drive("OPEN F10 z Enter Enter y"), HasSubstr("UNABLE TO CREATE DIRECTORY"));

  const TempFolder other;
  disk.MapDrive('D', other.path());
  EXPECT_EQ(Drive("OPEN F10 d 7 Enter n e w Enter Y F10 Esc Esc Esc"), "MAIN");
  EXPECT_THAT(disk.FileList("D:\\TAX95\\NEW\\*.*"), ElementsAre("5000001I"));
  // The client went to the directory on drive D, so the usual destination must stay empty.
  EXPECT_EQ(NewFiles(), "");
}

TEST_F(Selection, TheBoxGrowsInFourStepsWithARisingTone) {
  ExplodingBox(console, {.frame = {8, 10, 16, 75},
                         .style = FrameStyle::kSingle,
                         .shadow = '\xB0',
                         .shadow_attr = 7,
                         .title = Repeat('T', 60),
                         .title_attr = 7,
                         .lines = {{11, Spaces(22) + "Hello"}},
                         .ticks_per_step = 1,
                         .rising_tone = true});
  // One tone sounds for each step, 188 higher than the one before, and each step leaves one
  // screen.
  EXPECT_THAT(console.tones(), ElementsAre(1500, 1688, 1876, 2064));
  ASSERT_EQ(console.screens().size(), 4u);
  EXPECT_EQ(TextAt(console.screens()[0], 12, 41, 4), " └┘ ");
  EXPECT_EQ(TextAt(console.screens()[1], 11, 32, 22), "│ Hello              │");
  EXPECT_EQ(TextAt(console, 8, 10, 5), "┌────");
  // The shadow covers two columns to the right of the frame and one row below it, where it begins
  // two columns in from the left edge.
  EXPECT_EQ(TextAt(console, 16, 74, 5), "─┘░░ ");
  EXPECT_EQ(TextAt(console, 17, 11, 2) + TextAt(console, 17, 75, 4), " ░░░░ ");

  ExplodingBox(console, {.frame = {2, 2, 3, 6}});
  EXPECT_EQ(TextAt(console, 2, 2, 5) + TextAt(console, 3, 2, 5), "╔═══╗╚═══╝");
  // No ticks are given here, so the box is drawn without a pause and adds no screen to the four
  // before it.
  EXPECT_EQ(console.screens().size(), 4u);

  // Any other style draws every piece of the frame with the character of its code.
  ExplodingBox(console, {.frame = {2, 2, 4, 6}, .style = static_cast<FrameStyle>(0xB1)});
  EXPECT_EQ(TextAt(console, 2, 2, 5) + TextAt(console, 3, 2, 5) + TextAt(console, 4, 2, 5),
            "▒▒▒▒▒▒   ▒▒▒▒▒▒");
}

}  // namespace
}  // namespace tax95
