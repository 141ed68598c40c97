/*
 * Runs complete transfers of one or more clients from last year's directory to this year's on a
 * test disk, and compares the files, outcomes, ticks and screens that result. LastYear writes the
 * client file, PriorFile and similar helpers add files beside it, and PutEarlierTransfer may leave
 * old files at the destination before Transfer or TransferAll does the work. The fixture tests
 * cover the field map, the choice of federal or state files, bad input, the Esc key and a failure
 * at each change to the disk. The table tests at the end use a fresh TwoYears for each case, so
 * nothing carries over between return types.
 */
#include "shared/comparison_file.h"
#include "two_years.h"

namespace tax95 {
namespace {

using testing::HasSubstr;

class Conversion : public testing::Test, public TwoYears {
 protected:
  // Mid starts at the ninth character, past an eight-character name such as 5000123I, so .CA stays
  // as ".CA" and the client file itself adds just a space. That is why " " means a client file
  // alone and "" means no files.
  std::string NewExtensions() {
    std::string extensions;
    for (const std::string& name : disk.FileList(NewPath("*"))) extensions += Mid(name, 9) + " ";
    return extensions;
  }

  // Puts nine files with the same text at the destination, the client file among them as the empty
  // extension. A test can then tell a file left alone from one that was replaced.
  void PutEarlierTransfer() {
    for (const char* extension : {"", "C", "CA", "LCA", "LST", "NY~", "PR", "PRO", "VCA"}) {
      disk.WriteFile(NewPath(extension), "old");
    }
  }
};

TEST_F(Conversion, WritesTheNewClientFileFromTheMap) {
  LastYear({{"A1", "Q"},
            {"A7", "Y"},
            {"A9", "Y"},
            {"A13", "2"},
            {"C1", "031560"},
            {"D1", "SAM"},
            {"D2", "SAMPLE"},
            {"D12", "     500"}},
           {{2, 7}, {3, 0}});
  // The second DD row is quoted and must read like the others. The rows for DD,13 and for row 99
  // both aim at D1 after SAM has been put there, so a row applied by mistake would blank it or
  // turn it into SAMPLE.
  disk.WriteFile("I00py95.dat",
                 "11\r\nAA,1,,1,0,\r\nAA,9,,9,0,\r\nAA,13,,13,0,\r\nCC,1,,1,0,\r\n"
                 "DD,1,,1,2,\r\n\"DD\",2,,2,0,\r\n"
                 "DD,12,,3,3,right-aligned: carried without a tick\r\n"
                 "DD,13,,1,4,not in last year's array\r\nDD,2,,1,99,no such row\r\n"
                 "DE,2,,1,4,no such array\r\nDD,2,,5000,4,not in this year's array\r\n");
  const ClientTransfer client = Transfer();
  EXPECT_EQ(client.outcome, TransferOutcome::kTransferred);
  EXPECT_TRUE(client.deceased);
  EXPECT_EQ(Ticked(), "C");

  const std::vector<std::string> lines = LinesOf(NewPath(""));
  // Takes line numbers that start at 1. The at() call throws when the file is shorter than the
  // test expects, instead of reading past its end.
  const auto part = [&](int first, int count) {
    std::string text;
    for (int line = first; line < first + count; ++line) text += lines.at(line - 1) + "|";
    return text;
  };
  EXPECT_EQ(part(1, 23), "000000|SAM|Q|SAMPLE||||2||||||||||||| 30|||");
  EXPECT_EQ(part(82, 10), " 1|| 13| 1| 1| 3| 1| 1| 1| 1|");
  EXPECT_EQ(part(92, 27),
            "Q||||||||Y||||2||031560|SAM|SAMPLE|500||||| 2|STARTINGNUMBERSHERE| 0| 0| 0|");
  EXPECT_EQ(lines.size(), 118u);
  // The first line has six characters, so a first CRLF as late as 37 means that the opening lines
  // end in something else.
  EXPECT_EQ(disk.ReadFile(NewPath("")).find("\r\n"), 37u);
  EXPECT_EQ(block.SystemPrefix, "B");
}

TEST_F(Conversion, ReplacesOnlyWhatWasChosen) {
  LastYear({{"D2", "SAMPLE"}});
  AddCaliforniaReturn();
  // The second member lists what is at the destination afterwards. Each choice removes the old
  // files of its own kind even when no new file takes their place: a federal transfer drops .C
  // though last year has none, and a state transfer drops .PR.
  const std::pair<TransferChoice, const char*> cases[] = {
      {TransferChoice::kAll, " .CA~ "},
      {TransferChoice::kFederal, " .CA .LCA .NY~ .PR .VCA "},
      {TransferChoice::kState, " .C .CA~ .LST .PRO "},
  };
  for (const auto& [choice, left] : cases) {
    // Without this, the .CA~ written by one case would still be there for the next, since
    // PutEarlierTransfer does not overwrite that name.
    disk.DeleteMatching(NewPath(""), "*");
    PutEarlierTransfer();
    EXPECT_EQ(Transfer(choice).outcome, TransferOutcome::kTransferred);
    EXPECT_EQ(NewExtensions(), left);
    EXPECT_EQ(disk.ReadFile(NewPath("")) == "old", choice == TransferChoice::kState);
  }
}

TEST_F(Conversion, DeletesNothingForAMissingDamagedOrMisnamedClient) {
  PutEarlierTransfer();
  const auto before = FilesOf(NewPath("*"));
  console.SetKeys({"x"});
  EXPECT_EQ(Transfer().outcome, TransferOutcome::kMissing);
  EXPECT_THAT(console.screens().back(), HasSubstr("4000123I was not found"));

  // Now the client file exists but ends too early, so reading it fails before the old files are
  // touched.
  PriorFile("", "too\r\nshort\r\n");
  EXPECT_EQ(ErrorOf([&] { Transfer(); }), kInputPastEnd);

  // A sound client file leaves the name as the only thing wrong in the cases below: a wildcard
  // that could match other clients, a new name that keeps last year's first digit, and a path that
  // climbs out of the directory.
  LastYear({});
  for (ClientTransfer client :
       {ClientTransfer{"4000123I", "", "5000???"}, ClientTransfer{"4000123I", "", "4000123"},
        ClientTransfer{"..\\0123I", "", "5000123"}}) {
    std::vector clients{client};
    EXPECT_EQ(ErrorOf([&] { TransferAll(clients); }), kBadFileName);
  }
  EXPECT_EQ(FilesOf(NewPath("*")), before);
}

TEST_F(Conversion, KeepsThisYearsStateDataWhenLastYearsIsDamaged) {
  LastYear({});
  // The client file is sound and only the state file is too short. Its error must come before the
  // old state files go, whether the state was chosen alone or with the rest.
  PriorFile("CA", "too short");
  for (const TransferChoice choice : {TransferChoice::kState, TransferChoice::kAll}) {
    PutEarlierTransfer();
    EXPECT_EQ(ErrorOf([&] { Transfer(choice); }), kInputPastEnd);
    for (const char* extension : {"CA", "LCA", "NY~", "VCA"}) {
      EXPECT_EQ(disk.TryReadFile(NewPath(extension)), "old") << extension;
    }
  }
}

TEST_F(Conversion, EscGoesOnSkipsOrStops) {
  using enum TransferOutcome;
  LastYear({});
  disk.CopyFile("C:\\TAX94\\DATA\\4000123I", "C:\\TAX94\\DATA\\4000124I");
  struct Case {
    std::vector<std::string> keys;
    TransferOutcome first, second;
  };
  // In the first case x does not interrupt, Esc brings up the question, q is not an answer and c
  // goes on. S gives up the first client only, while Esc as the answer also leaves the second one
  // untried.
  const Case cases[] = {{{"+x", "+Esc", "q", "c"}, kTransferred, kTransferred},
                        {{"+Esc", "s"}, kSkipped, kTransferred},
                        {{"+Esc", "Esc"}, kSkipped, kNotTransferred}};
  for (const Case& test : cases) {
    PutEarlierTransfer();
    console.SetKeys(test.keys);
    std::vector<ClientTransfer> clients{{"4000123I", "SAMPLE, SAM", "5000123"},
                                        {"4000124I", "OTHER", "5000124"}};
    TransferAll(clients);
    EXPECT_EQ(clients[0].outcome, test.first);
    EXPECT_EQ(clients[1].outcome, test.second);
    // Skipping a client still clears its earlier transfer, so not even the old client file is
    // left. This differs from a transfer that breaks off with an error, which puts the old files
    // back.
    EXPECT_EQ(NewExtensions(), test.first == kSkipped ? "" : " ");
    EXPECT_THAT(console.screens().back(), HasSubstr("SAMPLE, SAM"));
    EXPECT_THAT(console.screens().back(),
                HasSubstr("║  [ESC]ape  [S]kip this taxpayer   [C]ontinue  ║"));
  }
}

// Every change to the disk fails in turn. A client whose transfer breaks off is as it was, and one
// that counts as transferred has all its new files.
TEST_F(Conversion, NoFailedWriteHarmsAnotherClientOrCountsAsATransfer) {
  LastYear({{"D2", "SAMPLE"}, {"G102", "FIRST BANK"}}, {{31, 20000}});
  AddPriorForm({"C", 1, "i00c4.dat", "SCHEDULE C", "G10", "G10", "G10"}, {{"SHOP"}});
  PriorFile("P94", "Items\r\n1,0,0,0,0\r\n\"1\",1,\"SHOP\",\"\",5,0,0,0,0,0\r\n");
  PriorFile("DP1", FitTo("C", 187));
  PriorFile("DP3", FitTo("C  X", 1228));
  for (const char* extension : {"NOT", "PRO"}) PriorFile(extension, "text\r\n");
  AddCaliforniaReturn();
  // Each name differs from 5000123I in one character, the type letter or the last digit, so a
  // pattern that is a little too wide would show up as a change to these files.
  for (const char* other : {"5000123C", "5000123C.PRO", "5000124I", "5000124I.C"}) {
    disk.WriteFile(kDestination + std::string(other), other);
  }
  const auto last_year = FilesOf(kSource + std::string("*.*"));
  const auto others = FilesOf(kDestination + std::string("*.*"));
  const auto destination = [&] { return FilesOf(kDestination + std::string("*.*")); };
  // Lists the files that still hold the text of PutEarlierTransfer, which means they were neither
  // rewritten nor removed.
  const auto kept = [&] {
    std::string extensions;
    for (const auto& [name, bytes] : FilesOf(NewPath("*"))) {
      if (bytes == "old") extensions += Mid(name, 9) + " ";
    }
    return extensions;
  };

  struct Case {
    TransferChoice choice;
    std::vector<std::string> keys;
    TransferOutcome outcome;
    // Both strings have the form of NewExtensions. A leading space in kept means that the old
    // client file itself survived, as it does for a state transfer but not for a federal one.
    std::string extensions, kept;
    // New files written beside, old ones set aside, new ones put in place, and old ones removed.
    int changes;
  };
  using enum TransferOutcome;
  const Case cases[] = {
      {TransferChoice::kAll,
       {},
       kTransferred,
       " .C .CA~ .DP1 .DP3 .LST .NOT .OVF .P94 .PRO ",
       "",
       10 + 9 + 10 + 9},
      {TransferChoice::kFederal,
       {},
       kTransferred,
       " .C .CA .DP1 .DP3 .LCA .LST .NOT .NY~ .OVF .P94 .PR .PRO .VCA ",
       ".CA .LCA .NY~ .PR .VCA ",
       9 + 4 + 9 + 4},
      {TransferChoice::kState,
       {},
       kTransferred,
       " .C .CA~ .LST .PRO ",
       " .C .LST .PRO ",
       1 + 5 + 1 + 5},
      {TransferChoice::kAll, {"+Esc", "s"}, kSkipped, "", "", 0 + 9 + 0 + 9},
  };
  for (const Case& test : cases) {
    int failing = 0;
    // The error starts as a failure only to enter the loop. Each pass lets one more change through
    // before failing, and the first pass without an error is the last.
    for (int error = kDiskFull; error != 0; ++failing) {
      SCOPED_TRACE(testing::Message() << static_cast<char>(test.choice) << failing);
      PutEarlierTransfer();
      const auto before = destination();
      int changes = 0;
      // A leading $ marks a new file written beside the old one and a leading ~ an old file set
      // aside. Nothing but these and the client's own files may be changed.
      disk.set_change_hook([&](const std::string& path) {
        const std::string name = path.substr(std::string(kDestination).size());
        EXPECT_TRUE(IsOneOf(First(name), "5$~") && Mid(name, 2).starts_with("000123I.")) << path;
        // The count moves on even when this change fails, so it no longer equals failing
        // afterwards. The changes that put things back can therefore succeed.
        if (changes++ == failing) Fail(kDiskFull, path);
      });
      console.SetKeys(test.keys);
      std::vector<ClientTransfer> clients{{"4000123I", "SAMPLE", "5000123", test.choice}};
      error = ErrorOf([&] { TransferAll(clients); });
      // The hook refers to the locals of this pass, and it would also count the deletions of the
      // clean-up below.
      disk.set_change_hook(nullptr);

      EXPECT_EQ(error != 0, changes > failing);
      EXPECT_EQ(FilesOf(kSource + std::string("*.*")), last_year);
      EXPECT_TRUE(FilesOf(kDestination + std::string("$*.*")).empty());
      const auto set_aside = FilesOf(kDestination + std::string("~*.*"));
      // An error can still go with the expected outcome when the new files are in place and just
      // the removal of an old one failed. Exactly one ~ file is then left, so the removal must
      // carry on past the one that failed.
      if (clients[0].outcome == test.outcome) {
        EXPECT_EQ(NewExtensions(), test.extensions);
        EXPECT_EQ(kept(), test.kept);
        EXPECT_EQ(set_aside.size(), error == 0 ? 0u : 1u) << "an old file that could not go";
      } else {
        EXPECT_NE(error, 0);
        // This also requires that no $ or ~ file is left and that the old files have their own
        // names and contents again.
        EXPECT_EQ(destination(), before);
      }
      // Takes away this client's files and any left set aside, so that the next pass starts from
      // the other clients' files alone.
      disk.DeleteMatching(NewPath(""), "*");
      for (const auto& [name, bytes] : set_aside) disk.DeleteFile(kDestination + name);
      EXPECT_EQ(destination(), others);
    }
    // A state transfer makes 12 changes, so passes 0 to 11 fail, pass 12 succeeds and the final
    // increment leaves 13.
    EXPECT_EQ(failing, test.changes + 1) << "and the run that succeeds";
  }
}

TEST(CarryRules, PutLastYearsResultsIntoThisYearsFields) {
  // Some cases show their arithmetic. For type N, 500 in D704 less 120 gives 380 in D705. For type
  // S, 10 and 7 give 17 and a tick for 2220, while 7 and -7 give a blank field and no tick.
  struct Case {
    char type;
    Cells last;  // all of them mapped
    AmountsByNumber amounts;
    // Only the fields named here are compared. An empty text says that the field must be blank,
    // not that it is left unchecked.
    Cells expected;
    std::string ticked;
  };
  // clang-format off
  const Case cases[] = {
      {'I', {{"C2441", "100"}}, {{70, 5000}, {78, 400}, {67, 300}, {83, 12.5_amt}},
       {{"D97", "4200"}, {"D256", "0"}, {"C2446", "12.5"}}, "2210-1 1040-6"},
      {'I', {{"D97", "9"}, {"C1639", "9"}, {"C1243", "9"}}, {{70, 5000}, {78, 6000}, {3528, 250}},
       {{"D97", ""}, {"C1639", ""}, {"C1641", "250"}, {"C1243", ""}}, ""},
      {'I', {{"D97", "9"}, {"C1639", "9"}, {"C1597", "10"}, {"H35", "A LONG TEXT THAT IS CUT OFF"}},
       {{31, -50}}, {{"D97", "9"}, {"C1639", "9"}, {"D256", "-50"}, {"C1597", "10"},
                     {"E26", "A LONG TEXT THAT IS C"}}, "A-1"},
      {'I', {}, {{290, -3000}, {926, 0.4_amt}, {1311, 900}, {1331, 200}},
       {{"D322", "-3000"}, {"C1576", ".4"}, {"C1243", "700"}}, "D 8801"},
      {'I', {{"A474", "P"}, {"A480", "4"}, {"A481", "1"}, {"A482", "P"}, {"A50", "S"},
             {"E76", "ONE"}, {"E77", "TWO"}, {"E78", "THREE"}}, {},
       {{"E76", "ONE"}, {"E77", "THREE"}, {"E78", "THREE"}, {"A477", "1"}, {"A478", "P"},
        {"A480", "4"}, {"A49", "S"}, {"D256", ""}}, "IRA"},
      {'C', {{"A13", "W"}, {"D27", "100"}, {"D76", "50"}},
       {{20, -400}, {65, 900}, {105, -70}, {109, 20}, {458, 60}, {464, 60}, {483, 25}},
       {{"A13", ""}, {"D169", "50"}, {"D215", "0"}, {"D187", "825"}, {"D661", "300"}},
       "D 2220 3800 NOLWKT"},
      {'S', {{"A12", "W"}, {"D27", "5"}}, {{14, 10}, {15, 20}, {432, 7}},
       {{"A12", ""}, {"D212", "35"}}, "2220"},
      {'S', {}, {{14, 10}, {432, 7}}, {{"D212", "17"}}, "2220"},
      {'S', {}, {{14, 7}, {432, -7}}, {{"D212", ""}}, ""},
      {'P', {{"A13", "W"}}, {}, {{"A13", ""}}, ""},
      {'F', {{"A20", "T"}, {"A21", "E"}, {"A22", "X"}, {"A78", "T"}}, {{39, 8}, {589, 50}, {605, 20}},
       {{"A20", "R"}, {"A21", ""}, {"A22", "X"}, {"A78", "T"}, {"D659", "8"}, {"D1058", "30"}},
       "3800 1041-3"},
      {'N', {{"A186", "3"}, {"D26", "77"}, {"D704", "500"}, {"D863", "9"}, {"D1624", "PAID"},
             {"F220", "LAST"}}, {{181, 120}, {658, 4}, {1105, -1}, {1704, 6}},
       {{"A186", "4"}, {"D26", ""}, {"D1805", "77"}, {"D705", "380"}, {"D853", "0"}, {"D863", ""},
        {"D1456", "4"}, {"D1733", "6"}, {"D1592", "PAID"}, {"D1624", ""}, {"F204", "LAST"}}, ""},
      {'N', {{"A186", "4"}, {"C2", "123194"}, {"C74", "063095"}, {"C77", "123195"}, {"C86", "063001"},
             {"C87", "1"}, {"C95", "010196"}, {"F160", "SECOND"}, {"F163", "FIFTH"}, {"D1336", "1"},
             {"D1340", "10"}, {"D1341", "11"}}, {{1, 1}},
       {{"A186", ""}, {"C74", "123195"}, {"C77", "063001"}, {"C87", ""}, {"F159", "SECOND"},
        {"F160", "FIFTH"}, {"C92", "010196"}, {"D1335", "10"}, {"D1336", ""}}, ""},
      {'B', {{"B29", "   12"}}, {}, {{"C147", "12"}}, ""},
  };
  // clang-format on
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    TwoYears years(test.type);
    years.LastYear(test.last, test.amounts);
    std::string mapped;
    for (const auto& [name, text] : test.last) mapped += name + " ";
    years.MapCells(mapped);
    years.Transfer();
    EXPECT_EQ(years.NewCells(test.expected), test.expected);
    const std::string ticked = years.Ticked();
    // MAPPED and the space after it take seven characters, so the text from the eighth on holds
    // the other ticks. A case with no mapped fields has no such prefix.
    EXPECT_EQ(ticked.starts_with("MAPPED") ? Mid(ticked, 8) : ticked, test.ticked);
  }
}

TEST_F(Conversion, AddsLastYearToTheComparisonFile) {
  AmountsByNumber amounts;
  for (int amount = 1; amount <= 1400; ++amount) amounts[amount] = amount;
  LastYear({{"A13", "4"}, {"C107", "1.5"}, {"C145", "2"}, {"C160", "x"}}, amounts, false);
  PriorFile("PRO", "93 FILING STATUS\r\n1\r\n\x1A");
  Transfer();
  // The two lines already in the file stay, and the new block adds a heading and 79 lines. The
  // end-of-file character after the old lines must not hide what is added behind it.
  EXPECT_EQ(LinesOf(NewPath("PRO")).size(), 2u + 80);
  const Array<std::string> lines = ReadPriorComparison(disk, "DATA\\5000123I", "95");
  const TextsByField expected = {
      {1, "4"},      {2, "94 TAX SUMMARY"}, {3, " 3 "},    {6, " 35 "},     {24, " 27 "},
      {25, " 3.5 "}, {37, " 177 "},         {48, "-1 "},   {56, "0      "}, {57, " 70 "},
      {64, "0"},     {74, " 1331 "},        {78, " 145 "}, {79, "0"}};
  for (const auto& [line, text] : expected) EXPECT_EQ(lines(line), text) << line;
  // The year passed in is the one after the block that is wanted: 95 finds the block of 94, 94
  // finds that of 93, and 96 finds nothing.
  EXPECT_FALSE(ReadPriorComparison(disk, "DATA\\5000123I", "96").Has(1));
  EXPECT_EQ(ReadPriorComparison(disk, "DATA\\5000123I", "94")(1), "1");
}

TEST(Comparison, HasABlockForEachKindOfBusiness) {
  struct Case {
    char type;
    // The sum follows the parts of the block, 1 + 21 + 38 = 60 lines for type C. Type B gets no
    // lines at all.
    std::size_t length;
    std::map<int, std::string> lines;
  };
  const Case cases[] = {
      {'C', 1 + 21 + 38, {{1, "SALES"}, {16, " 465"}, {31, " 12"}}},
      {'S', 1 + 45 + 32, {{0, "94 TAX SUMMARY"}, {77, " 44"}}},
      {'P', 1 + 46 + 26, {{72, " 30"}}},
      {'F', 40 + 6 + 23, {{1, "X"}, {2, " 4"}, {31, " 34"}, {39, " 48"}, {40, "0"}}},
      {'N', 1 + 19 + 41, {{22, " 181"}}},
      {'B', 0, {}},
  };
  AmountsByNumber amounts;
  for (int amount = 1; amount <= 1000; ++amount) amounts[amount] = amount;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.type);
    TwoYears years(test.type);
    years.LastYear({{"D3", "SALES"}, {"D27", "12"}}, amounts);
    years.Transfer();
    const std::vector<std::string> lines = years.LinesOf(years.NewPath("PRO"));
    ASSERT_EQ(lines.size(), test.length);
    for (const auto& [line, text] : test.lines) EXPECT_EQ(lines[line], text) << line;
  }
}

}  // namespace
}  // namespace tax95
