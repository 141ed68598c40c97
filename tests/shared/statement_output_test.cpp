/*
 * Checks the supporting statements: page breaks, totals, title blocks and itemized lists, and the
 * linked item files the lists are read from. AddLineItem stores items on the test disk, SuppList
 * selects those that belong to a form's lines and prints them to a channel, and the tests read
 * that channel's file back as lines. Lines written directly with SupLine need OpenSupChan before
 * them and CloseSupChan after them, while SuppList also works without an open channel. The last
 * tests damage the links or the index and expect an error or an emptied list.
 */
#include "shared/statement_output.h"

#include "shared/itemized_lists.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds items of one form screen together with the row that describes its lines.
class StatementOutputTest : public ReturnTest {
 protected:
  void AddLineItem(int list, const char* line, const char* description, const char* amount,
                   const char* flag = "", const char* copy = "1") {
    AddItem(list, {{line_item::kScreen, "SCHA1"},
                   {line_item::kLine, line},
                   {line_item::kCopy, copy},
                   {line_item::kDescription, description},
                   {line_item::kAmount, amount},
                   {line_item::kFlag, flag}});
    // The screen's lines run from 11 to 14. Dimensioning again on each call rebuilds the same row,
    // so repeated calls do no harm.
    block.FormAuxRows.Dimension(0, 1, {.FirstLine = 11, .LastLine = 14});
    block.FormAuxRows(1).ScreenCode = "SCHA1";
  }
};

TEST_F(StatementOutputTest, AFullPageIsContinuedUnderANewHeader) {
  block.HeaderText(header::kNames) = "Pat Example";
  block.HeaderText(header::kTaxpayerSsn) = "000123456";
  OpenSupChan(ctx);
  SupHeader(ctx);
  for (int line = 0; line < 53; ++line) SupLine(ctx, "entry");
  CloseSupChan(ctx);

  // The form feed at index 60 ends the first page. Indices 61 to 67 are the second page, whose 7
  // lines agree with LinesOnPage: 6 of header and the one entry that did not fit.
  const std::vector<std::string> lines = ChannelText();
  ASSERT_EQ(lines.size(), 68U);
  EXPECT_EQ(lines[3], FitTo("Name: Pat Example", 57) + " SSN: 000-12-3456");
  EXPECT_EQ(lines[59], Spaces(27) + "Continued on Page 2");
  EXPECT_EQ(lines[60], "\f");
  EXPECT_EQ(lines[63], Spaces(21) + "Supporting Schedules - 1995" + Spaces(18) + "Page:  2");
  EXPECT_EQ(LinesOnPage(block), 7);
  // Reads the raw file because ChannelText trims trailing blanks and would hide that an empty line
  // is padded to 74 columns.
  EXPECT_EQ(Left(disk.ReadFile(block.OutputChannel(1).FileName), 76), Spaces(74) + "\r\n");
}

TEST_F(StatementOutputTest, ATotalWithoutRoomMovesToAPageOfTheSameNumber) {
  // A total takes three lines, so 54 becomes 57. From 55 it does not fit, and a new page starts
  // with 6 header lines plus those three, which makes 9.
  for (const auto& [lines_before, lines_after] : {std::pair{54, 57}, {55, 9}}) {
    LinesOnPage(block) = lines_before;
    SupTotal(ctx, 1200);
    EXPECT_EQ(LinesOnPage(block), lines_after);
    EXPECT_EQ(block.OutputChannel(1).PageNo, 1);
  }
}

TEST_F(StatementOutputTest, AStateFormsTitleBlockGoesToTheStateChannel) {
  // This flag on the current form sends the output to the state channel; nothing may reach the
  // ordinary one.
  block.FormMaster(1).StateFlag = -1;
  OpenSupChan(ctx);
  SupTextBlock(ctx, {"Title", "", ".", "", ""});
  EXPECT_THAT(ChannelText(kStateStatementChannel), ElementsAre("Title", "", "", Repeat('-', 74)));
  EXPECT_THAT(ChannelText(), IsEmpty());
}

TEST_F(StatementOutputTest, AnItemisedLineListsItsItemsUpToTheStopFlag) {
  AddLineItem(150, "12", " Dentist", "1200");
  AddLineItem(150, "13", "Another line", "5");
  AddLineItem(150, "12", "Glasses", "250");
  AddLineItem(150, "12", "Stop", "1", "N");
  AddLineItem(150, "12", "Behind the stop", "1");
  SuppList(ctx, "SCHA1", 2, 2);
  EXPECT_THAT(StatementLines(),
              ElementsAre("Itemized List", "", "", "Description" + Spaces(56) + "Amount",
                          Repeat('-', 74), "", FitTo("Dentist", 69) + "1,200",
                          FitTo("Glasses", 71) + "250", Spaces(61) + Repeat('-', 13),
                          FitTo("TOTAL", 69) + "1,450", Spaces(61) + Repeat('=', 13), ""));
  EXPECT_TRUE(disk.kept_files().empty());
}

TEST_F(StatementOutputTest, AnItemisedListLeavesTheCallersOpenChannelOpen) {
  AddLineItem(150, "11", "Dentist", "1200");
  AddLineItem(150, "12", "Glasses", "250");
  // SuppList finds the channel already open and must not close it, or the caller's next line would
  // be lost or misplaced.
  OpenSupChan(ctx);
  SuppList(ctx, "SCHA1");
  EXPECT_EQ(block.OutputChannel(kStatementChannel).OpenFlag, kSet);
  SupLine(ctx, "The caller's line");
  CloseSupChan(ctx);
  EXPECT_EQ(StatementLines().back(), "The caller's line");
}

TEST_F(StatementOutputTest, ARepeatableFormListsOnlyItsOwnCopy) {
  // The item belongs to copy 2 while the fixture starts with copy 1, so the first call prints
  // nothing.
  AddLineItem(149, "11", "Second business", "5", "", "2");
  SuppList(ctx, "SCHA1", 0, 0, form::kScheduleC);
  EXPECT_THAT(ChannelText(), IsEmpty());
  block.CopyOffset = 2;
  SuppList(ctx, "SCHA1", 0, 0, form::kScheduleC);
  EXPECT_THAT(ChannelText(), testing::Contains(testing::StartsWith("Second business")));
}

TEST_F(StatementOutputTest, AStatesItemsComeFromItsOwnFileAndGoToTheStateListChannel) {
  AddLineItem(150, "11", "State item", "70");
  const ItemListFiles federal = FederalListFiles(block.ClientBasePath);
  const ItemListFiles state = StateListFiles(block.ClientBasePath, "IL");
  // The copy must be made before the federal item is added, because AddItem rewrites the federal
  // files with all items so far.
  disk.WriteFile(state.items, disk.ReadFile(federal.items));
  disk.WriteFile(state.index, disk.ReadFile(federal.index));
  AddLineItem(150, "11", "Federal item", "5");
  block.StateCode = "IL";
  SuppList(ctx, "SCHA1");
  EXPECT_THAT(StatementLines(kStateListChannel), testing::Contains(FitTo("State item", 72) + "70"));
  EXPECT_THAT(ChannelText(kStateListChannel),
              testing::Not(testing::Contains(testing::StartsWith("Federal item"))));
  EXPECT_THAT(ChannelText(), IsEmpty());
}

TEST_F(StatementOutputTest, AWildLinkOrACycleIsAnErrorAndTheFileStaysAsItWas) {
  AddItem(kGainList, {});
  AddItem(kGainList, {});
  const std::string path = FederalListFiles(block.ClientBasePath).items;
  // A negative link ends the list. Link 1 leads back to the first record, 3 lies beyond the two
  // records, and 9E20 is too large for a record number.
  for (const auto& [link, error] : {std::pair{"-4", 0}, {"1", 63}, {"3", 63}, {"9E20", 63}}) {
    disk.Open(path, FileMode::kRandom, kItemRecordLength).WriteRecord(2, link);
    // Taken after the damage, so the comparison shows that reading changed nothing.
    const std::string before = disk.ReadFile(path);
    EXPECT_EQ(ErrorOf([&] { ReadItemList(ctx, kGainList); }), error) << link;
    EXPECT_EQ(disk.ReadFile(path), before);
  }
}

TEST_F(StatementOutputTest, AHeadBeyondTheFileIsReportedAndItsListLeftEmpty) {
  AddItem(1, {});
  // List 1 claims record 2 in a file of one record, so its head becomes 0 while its other two
  // values are kept. List 2 has a valid head and is left alone. Line ends and commas both separate
  // the numbers.
  disk.WriteFile(FederalListFiles(block.ClientBasePath).index, "2\r\n1.5\r\n7\r\n1, 0, 0\r\n");
  console.SetKeys({"x"});
  LoadListIndex(ctx);
  EXPECT_THAT(console.screens().at(0), testing::HasSubstr("Invalid record numbers for list  1"));
  EXPECT_EQ(block.ItemListHead(1), (ListHead{0, 1.5_amt, 7}));
  EXPECT_EQ(block.ItemListHead(2).Head, 1);
}

}  // namespace
}  // namespace tax95
