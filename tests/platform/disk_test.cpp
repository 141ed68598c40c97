/*
 * Runs the emulated DOS disk against a temporary host folder, where relative names start in
 * \TAX95. Files are made through the disk or put on the host behind its back, and results are
 * checked from both sides. Failures are compared by their run-time error number, which ErrorOf
 * takes from the call.
 */
#include "platform/disk.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/text_file.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using testing::ElementsAre;

class DiskTest : public ReturnTest {
 protected:
  void PutOnHost(const std::string& path, const char* text) {
    // The temporary stream closes at the end of this statement. The folder's time has to be moved
    // after that, since creating the file stamps the folder again.
    std::ofstream(root.path() + "/" + path) << text;
    // Some file systems stamp a folder too coarsely to tell this change from the one before.
    const auto folder = std::filesystem::path(root.path() + "/" + path).parent_path();
    last_write_time(folder, last_write_time(folder) + std::chrono::seconds(++changes_));
  }
  bool OnHost(const std::string& path) { return std::filesystem::exists(root.path() + "/" + path); }

 private:
  int changes_ = 0;
};

TEST_F(DiskTest, NamesMatchInAnyCaseAndNewOnesAreUpperCase) {
  PutOnHost("TAX95/prtChar.dat", "old");
  EXPECT_EQ(disk.ReadFile("c:/tax95/data/../PRTCHAR.DAT    "), "old");
  // An existing file keeps the spelling it has on the host, so no second file in upper case
  // appears. The check relies on a host that tells upper and lower case apart.
  disk.WriteFile("PRTchar.dat", "new");
  EXPECT_FALSE(OnHost("TAX95/PRTCHAR.DAT"));
  // The dot at the end stands for an empty extension and is not part of the host name.
  disk.WriteFile("data\\smith.", "");
  EXPECT_TRUE(OnHost("TAX95/DATA/SMITH"));
}

TEST_F(DiskTest, Wildcards) {
  for (const char* name : {"B1.OVF", "B1", "B12.C", "A1.C"}) disk.WriteFile(name, "x");
  EXPECT_THAT(disk.FileList("b1.*"), ElementsAre("B1", "B1.OVF"));
  EXPECT_THAT(disk.FileList("*."), ElementsAre("B1"));
  // A question mark at the end of the name may also match nothing, which lets A1 in beside B12.
  EXPECT_THAT(disk.FileList("?1?.C"), ElementsAre("A1.C", "B12.C"));
  EXPECT_THAT(disk.Subdirectories("\\TAX95"), ElementsAre("DATA"));
  disk.DeleteMatching("B1", ".*");
  EXPECT_THAT(disk.FileList("*.*"), ElementsAre("A1.C", "B12.C"));
}

// A damaged name never takes other files with it: the one-file deletion refuses wildcards, and a
// deletion by pattern lets only its own wildcard match.
TEST_F(DiskTest, DeletionsMatchOnlyWhatTheyMean) {
  const std::vector<std::string> all = {"A1.C", "B1", "B1.OVF", "B12.C"};
  // Wildcards are refused in a folder part too, even where the next step goes back up. In the
  // calls with two arguments the first is taken literally, so a wildcard there is an error.
  const std::function<void()> refused[] = {
      [&] { disk.DeleteFile("B1.*"); },         [&] { disk.DeleteFile("*.*"); },
      [&] { disk.DeleteFile("B1?"); },          [&] { disk.DeleteFile("?1\\..\\B1"); },
      [&] { disk.DeleteMatching("B?", ".*"); }, [&] { disk.DeleteMatching("*", ""); },
      [&] { disk.FileList("B*", ".C"); },
  };
  for (const std::string& name : all) disk.WriteFile(name, "x");
  for (const auto& deletion : refused) EXPECT_EQ(ErrorOf(deletion), kBadFileName);
  // The refused calls must not have removed anything before they failed.
  EXPECT_EQ(disk.FileList("*.*"), all);
  EXPECT_THAT(disk.FileList("B1.", "*"), ElementsAre("B1", "B1.OVF"));
  disk.DeleteMatching("B1", ".*");
  disk.DeleteFile("A1.C");
  // Deleting a file that does not exist is no error.
  disk.DeleteFile("NONE.C");
  EXPECT_THAT(disk.FileList("*.*"), ElementsAre("B12.C"));
}

// Going up twice from \TAX95 stays on the emulated disk, so ETC is just a missing folder there.
// FileExists answers false in all these cases and does not raise the error.
TEST_F(DiskTest, BadPaths) {
  const std::pair<const char*, int> cases[] = {{"NONE.DAT", kFileNotFound},
                                               {"NONE\\A.DAT", kPathNotFound},
                                               {"..\\..\\etc\\passwd", kPathNotFound},
                                               {"Q:\\A.DAT", kPathNotFound},
                                               {"A*.DAT", kBadFileName},
                                               {"   ", kBadFileName},
                                               {"DATA", kPathAccessError}};
  for (const auto& [path, error] : cases) {
    EXPECT_EQ(ErrorOf([&] { disk.ReadFile(path); }), error) << path;
    EXPECT_FALSE(disk.FileExists(path)) << path;
  }
}

TEST_F(DiskTest, RecordsPastTheEndAreBlankAndOnlyWritingCreatesTheFile) {
  File file = disk.Open("R.DAT", FileMode::kRandom, 3);
  EXPECT_EQ(file.ReadRecord(2), "   ");
  EXPECT_FALSE(disk.FileExists("R.DAT"));
  // The text is cut to the record length of 3, and the gap before it is filled with blanks. With x
  // padded to three, the file has 9 bytes.
  file.WriteRecord(3, "abcd");
  file.WriteRecord(1, "x");
  EXPECT_EQ(disk.ReadFile("R.DAT"), "x     abc");
  // Nine bytes hold two full records of 4; the odd byte is not counted.
  EXPECT_EQ(disk.Open("R.DAT", FileMode::kInput, 4).RecordCount(), 2);
  EXPECT_EQ(ErrorOf([&] { file.ReadRecord(0); }), kBadRecordNumber);
  EXPECT_EQ(ErrorOf([&] { disk.Open("R.DAT", FileMode::kInput).Write("x"); }), kBadFileMode);
}

TEST_F(DiskTest, TheRetryHookGetsASecondTryOnceTheFaultIsMended) {
  disk.set_retry_hook([&](const RunTimeError& error) {
    EXPECT_STREQ(error.what(), "error 53, File not found: late.dat");
    PutOnHost("TAX95/Late.Dat", "here");
    // Returning true makes the disk try the read again, which now finds the file.
    return true;
  });
  EXPECT_EQ(disk.ReadFile("late.dat"), "here");
}

TEST_F(DiskTest, PrinterPortsAppendToTheirFiles) {
  disk.OpenPrinter(1).Write("a");
  // Output mode would normally empty a file, but a printer port adds to what was printed before.
  disk.Open("LPT1:BIN", FileMode::kOutput).Write("b");
  EXPECT_EQ(disk.ReadFile("\\LPT1.PRN"), "ab");
  // Writes to this Linux device fail as on a full disk, which a printer reports as being out of
  // paper.
  disk.MapPrinter(2, "/dev/full");
  EXPECT_EQ(ErrorOf([&] { disk.OpenPrinter(2).Write("a"); }), kOutOfPaper);
}

TEST(TextReaderTest, ItemsAndLinesMix) {
  // Quotes keep the comma and the outer blanks of an item. A line read after items returns the
  // rest of that line, and the byte 1A ends the text, so the junk is not read.
  TextReader reader("heading\r\n 12 ,\" a, b \" ,,rest, of line\n7\r\nnext\r\n\x1Ajunk", "T.DAT");
  EXPECT_EQ(reader.Line(), "heading");
  EXPECT_EQ(reader.IntItem(), 12);
  EXPECT_EQ(reader.Item(), " a, b ");
  EXPECT_EQ(reader.Item(), "");
  EXPECT_EQ(reader.Line(), "rest, of line");
  EXPECT_EQ(reader.IntItem(), 7);
  EXPECT_EQ(reader.Line(), "next");
  EXPECT_EQ(ErrorOf([&] { reader.Item(); }), kInputPastEnd);
}

}  // namespace
}  // namespace tax95
