/*
 * Saves a client, opens the saved files into a fresh block and compares the two. What comes back
 * is put together from the client's own file, its side files and the form lists and limits that
 * the fixture writes to disk first, so those must exist before a client is opened. One test
 * withholds the amounts, one reads the client's file directly, and the last takes a saved file
 * through the launcher to see which source wins.
 */
#include "host/open_client.h"

#include "sample_run/sample_run.h"
#include "shared/client_file.h"
#include "shared/form_selection.h"

namespace tax95 {
namespace {

class SavedClient : public ReturnTest {
 protected:
  // Lays out small definition files and a return with awkward entries: a figure with blanks before
  // it, an entry at D11 beyond the ten that come back, and two dates of birth one day apart. Born
  // on the last day of 1930 the taxpayer comes back as 65, and born on the first of 1931 the
  // spouse as 64.
  SavedClient() {
    disk.WriteFile("I00maxin.dat", "8\r\n20,5,5,10,60,5,5,5\r\n");
    disk.WriteFile(
        "I00datfl.dat",
        "Grid\r\n1,2,3,4,5,6\r\n0\r\n1\r\n1\r\nRemark\r\nKA,KB,CDEFG,C,1,2,Y,3,N,4,5\r\n");
    disk.WriteFile("I00CDEFG5.da", "32,1\r\nG,1\r\n");
    disk.WriteFile("I00FRMSL.dat",
                   "Forms\r\n2,0\r\nC,\"    C\",7\r\nRemark\r\nE,\"    E\",8,Rest\r\n");
    block.ClientId = "123";
    Set({{"A13", "2"},
         {"C1", "123130"},
         {"C2", "010131"},
         {"D2", "SAMPLE"},
         {"D10", "   500"},
         {"D11", "BEYOND"},
         {"E58", "PHONE"}});
    Tick("C");
    SetAmounts({{2, -12.5_amt}});
    SetPersonAmounts({{9, 700}});
    block.ReturnFormType = kReturn1040A;
    block.SetupFields.Set(80, "Y");
  }
};

TEST_F(SavedClient, ComesBackWithItsSideFilesAndPaths) {
  block.DiagReportFile = "REPORT";
  // A diagnostics report describes the return as it was before, so saving has to delete it.
  disk.WriteFile("REPORT", "stale");
  SaveClientFile(ctx);
  EXPECT_FALSE(disk.FileExists("REPORT"));
  // The item set at 80 comes first in a text of 32 characters, hence the 31 blanks.
  EXPECT_EQ(disk.ReadFile(block.ClientBasePath + ".CLC"), "2,\"Y" + Spaces(31) + "\"\r\n");
  // The number before the marker is the count of amounts. Two follow it: the first was never set
  // and is written as 0, the second is -12.5.
  EXPECT_TRUE(disk.ReadFile(block.ClientBasePath)
                  .ends_with("\r\n 2 \r\nSTARTINGNUMBERSHERE\r\n 0 \r\n-12.5 \r\n"));

  Block opened;
  // The new block starts with ones in its amounts, so the zero expected at 50 shows that opening
  // clears what the file does not hold.
  opened.Amounts.Dimension(0, 50, 1);
  OpenClient(opened, disk, "5000123i");
  EXPECT_EQ(opened.ClientId, "123");
  EXPECT_EQ(TrimRight(opened.ClientSummary(15)), "PHONE");
  // The blanks before the figure are gone, and the field is filled up to its 15 characters.
  EXPECT_EQ(opened.D(10), FitTo("500", 15));
  EXPECT_EQ(opened.D.upper(), 10);
  EXPECT_EQ(opened.Amounts(2), -12.5_amt);
  EXPECT_EQ(opened.Amounts(50), 0);
  EXPECT_EQ(opened.PersonAmounts, block.PersonAmounts);
  EXPECT_EQ(opened.ReturnFormType, kReturn1040A);
  EXPECT_EQ(opened.FilingStatus, kMarriedJoint);
  EXPECT_EQ(opened.ReturnOptions(kTaxpayerAge), 65);
  EXPECT_EQ(opened.ReturnOptions(kSpouseAge), 64);
  EXPECT_TRUE(IsFormTicked(opened, "C"));
  EXPECT_FALSE(IsFormTicked(opened, "E"));
  EXPECT_EQ(opened.FormSelect(2).SelectNumber, 8);
  EXPECT_EQ(opened.PriorGrid({3, 1}), 5);
  EXPECT_EQ(opened.FormTable(1).RecordLength, 32);
  EXPECT_EQ(opened.FormTable(1).DefNumE, 5);
  EXPECT_EQ(TrimRight(opened.FormTable(1).DataFile), "C:\\TAX95\\DATA\\5000123I.C");
  EXPECT_EQ(opened.DeprDataFile, "C:\\TAX95\\DATA\\5000123I.DP3");
  EXPECT_EQ(opened.DeprRecLen, 1228);
}

// A figure typed into a right-aligned field begins with blanks, and may be the last one entered.
TEST_F(SavedClient, KeepsARightAlignedFigureThatComesLast) {
  // With D11 emptied, D10 is the last entry of its group. Its leading blanks must not make it look
  // empty, or the group would end before it.
  Set({{"D11", ""}});
  SaveClientFile(ctx);
  const ClientFile saved = ReadClientFile(disk, block.ClientBasePath);
  EXPECT_EQ(saved.fields.D.upper(), 10);
  EXPECT_EQ(saved.fields.D(10), FitTo("500", 15));
}

TEST_F(SavedClient, HasNoAmountsOrSideFilesWhenTheyAreWithheld) {
  block.NoAmountsFlag = kSet;
  SaveClientFile(ctx);
  // The file ends at a count of 0, with no marker or amounts after it.
  EXPECT_EQ(LinesOf(block.ClientBasePath).back(), " 0");
  // As in DOS, the pattern also matches a name without an extension, so the one match is the
  // client's own file.
  EXPECT_EQ(disk.FileList(block.ClientBasePath + ".*").size(), 1u);
  EXPECT_EQ(block.NoAmountsFlag, kSet);
}

TEST_F(SavedClient, OpensThroughTheLauncherBeforeTheBlockFiles) {
  SaveClientFile(ctx);
  SampleRun run;
  if (!run.disk.IsDirectory("DATA")) run.disk.MakeDirectory("DATA");
  run.disk.WriteFile("DATA\\5000999I", disk.ReadFile(block.ClientBasePath));
  // The filing status comes from the client's file, but the ClientId in the block replaces the
  // saved one, so the client is opened first and the block laid over it.
  ASSERT_EQ(run.Tax95("MAIN --client 5000999I --out out.json", R"({"ClientId": "x"})").err, "");
  EXPECT_EQ(run.ReadBlock().FilingStatus, kMarriedJoint);
  EXPECT_EQ(run.ReadBlock().ClientId, "x");
  // The three are a wildcard, quoted to keep the host's shell from expanding it, a path in place
  // of a number, and a client that has no file.
  for (const std::string name : {"'5000???I'", "../DATA/5000999I", "5000998I"}) {
    EXPECT_EQ(run.Tax95("MAIN --client " + name).status, 2) << name;
  }
}

}  // namespace
}  // namespace tax95
