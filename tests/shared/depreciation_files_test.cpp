/*
 * Checks the files behind depreciation: binary activity keys, fixed-length asset records, amounts
 * packed in eight bytes, and the dictionary that divides a data record into fields. Several tests
 * build a record or file byte by byte and read it through the shared code, so the expected values
 * rest on exact positions. The tests of activities and of the dictionary also go through ctx,
 * whose block supplies or receives the record length.
 */
#include <bit>
#include <set>

#include "shared/asset_file.h"
#include "shared/depreciation_data.h"
#include "support/fixture.h"
#include "support/sample.h"

namespace tax95 {
namespace {

using DepreciationFilesTest = ReturnTest;

TEST_F(DepreciationFilesTest, KeysKeepTheirBinaryBytes) {
  // 32 is a blank and 0 a NUL: either would be lost to a trim.
  EXPECT_EQ((ActivityKey{'C', 32}.Bytes()), std::string("C \0", 3));
  // The number is stored low byte first, so the bytes 0 and 1 make 0 + 1 x 256 = 256. Bytes after
  // the third are ignored.
  EXPECT_EQ(ActivityKey::Of(std::string("E\0\1rest", 7)), (ActivityKey{'E', 256}));
  // The key decides whether a slot is empty: number 0 still makes a key, while a salvage value
  // without a key does not fill the slot.
  EXPECT_FALSE(AssetRecord().Set(asset::kKey, ActivityKey{'A', 0}.Bytes()).IsEmptySlot());
  EXPECT_TRUE(AssetRecord().Set(asset::kSalvage, "5").IsEmptySlot());
}

TEST_F(DepreciationFilesTest, RecordsOutsideTheAssetFileAreZeroBytes) {
  AssetFile assets(disk, "A.DP1");
  const AssetRecord truck = AssetRecord().Set(asset::kDescription, "Truck");
  assets.Write(0, truck);
  EXPECT_FALSE(disk.FileExists("A.DP1"));

  // Writing past the end fills the gap, so record 1 then exists too and reads as an empty slot.
  assets.Write(2, truck);
  EXPECT_EQ(assets.count(), 2);
  EXPECT_TRUE(assets.Read(1).IsEmptySlot());
  EXPECT_EQ(assets.Read(2).bytes(), truck.bytes());
  for (const int number : {-1, 0, 3}) EXPECT_EQ(assets.Read(number).bytes(), Repeat('\0', 187));
}

TEST_F(DepreciationFilesTest, BooksAreReadFromTheirOwnBlocks) {
  const AssetRecord record(Spaces(22) + "90000  327100   " + Spaces(7) + "1200.5 25    500   F" +
                           Spaces(7) + "3273  " + Spaces(24) + "62" + Spaces(25) +
                           "80000  B31400  900    M77    " + "70000   39");
  const AssetBook regular = record.Book(asset::kRegular);
  EXPECT_EQ(std::tuple(regular.cost, regular.section179, regular.prior, regular.current),
            std::tuple(90'000, 500, 1200.5_amt, 3273));
  // The record holds the period as two digits: 27 and 31 are read as 27.5 and 31.5 years, while 39
  // stays 39.
  EXPECT_EQ(std::tuple(regular.method, regular.period, regular.convention),
            std::tuple(DeprMethod::kMacrsStraightLine, 27.5f, 'F'));
  const AssetBook state = record.Book(asset::kState);
  EXPECT_EQ(std::tuple(state.cost, state.section179, state.prior, state.current),
            std::tuple(80'000, 400, 900, 77));
  EXPECT_EQ(std::tuple(state.method, state.period, state.convention),
            std::tuple(DeprMethod::kSumOfYearsDigits, 31.5f, 'M'));
  const AssetBook minimum = record.Book(asset::kMinimumTax);
  EXPECT_EQ(std::tuple(minimum.cost, minimum.method, minimum.period),
            std::tuple(70'000, DeprMethod::kNone, 39.0f));
  // No text in the record says 125: it is the sum of the 100 and the 25 in the regular block.
  EXPECT_EQ(record.InvestmentCredit(), 125);
  EXPECT_EQ(record.BusinessUse(), 62);
}

TEST_F(DepreciationFilesTest, OnlyImpossibleAmountsAreTakenAsReals) {
  const auto packed = [](auto value) {
    const auto bytes = std::bit_cast<std::array<char, 8>>(value);
    return std::string(bytes.begin(), bytes.end());
  };
  // This large amount must pass unchanged. The bits of the double 12.5, by contrast, read as an
  // integer of about 4.6 x 10^18, which is impossible for an amount, so they are converted.
  const std::string ten_billion = packed(Amount(10'000'000'000).units());
  EXPECT_EQ(NormalizeAmountText(ten_billion), ten_billion);
  EXPECT_EQ(NormalizeAmountText(packed(12.5)), packed((12.5_amt).units()));
}

TEST_F(DepreciationFilesTest, ActivitiesAreAskedThroughTheirAmountOrTheirOwnRecord) {
  block.DeprDataFile = "A.DP3";
  block.DeprRecLen = 5;
  EXPECT_THAT(DepreciatingActivities(ctx), testing::IsEmpty());

  // Of the C keys only C 2 qualifies: record 1 has 0 in C1348, and its C1345 does not help, while
  // numbers 0 and 3 have no record.
  AddForm(form::kScheduleC, {Cells{{"C1348", "0"}, {"C1345", "90"}}, Cells{{"C1348", "700"}}});
  AddForm(form::kScheduleF, {Cells{{"C1320", "50"}}});
  SetAmounts({{3403, -1}});
  Set({{"C541", "10"}});  // but there is no Schedule E file
  const ActivityKey keys[] = {{'A', 1}, {'C', 1}, {'C', 2}, {'C', 3}, {'C', 0}, {'D', 1},
                              {'E', 1}, {'G', 1}, {'H', 1}, {'M', 1}, {'?', 1}};
  std::string file;
  // Three bytes of key and two blanks make up the DeprRecLen of 5.
  for (const ActivityKey& key : keys) file += key.Bytes() + "  ";
  disk.WriteFile("A.DP3", file);
  EXPECT_EQ(DepreciatingActivities(ctx), (std::vector<ActivityKey>{{'C', 2}, {'D', 1}, {'H', 1}}));
}

TEST_F(DepreciationFilesTest, DictionaryLaysOutTheRecord) {
  EXPECT_EQ(ErrorOf([&] { LoadDeprDictionary(ctx); }), kFileNotFound);
  const std::string head = "7,1\nGroup number,1,1\n1,\"  A long, long title\"\n1\n";
  // Field 0 is the key, three bytes wide, and field 1 adds four, which makes the record length of
  // 7. With the key alone, the file ends before field 1.
  const std::string key = "0,0,0,3,0,0,0,T,,Key,\n";
  disk.WriteFile("IDINP95.DAT", head + key);
  EXPECT_EQ(ErrorOf([&] { LoadDeprDictionary(ctx); }), kInputPastEnd);

  disk.WriteFile("IDINP95.DAT", head + key + "9,1,2,4\n5,6,7,N,a,b,c\n");
  DeprDictionary dictionary = LoadDeprDictionary(ctx);
  EXPECT_EQ(std::pair(block.DeprRecLen, block.DefCountA), std::pair(7, 1));
  EXPECT_EQ(dictionary.groups(1).name.str(), "Group nu");
  EXPECT_EQ(dictionary.titles(1), "A long, lon");
  EXPECT_EQ(dictionary.fields(1).print_row, 9);
  EXPECT_EQ(dictionary.Split("C..250 ", 1)(1), "250 ");
  // Now 3 + 5 = 8 bytes are wanted from a record of 7.
  dictionary.fields(1).width = 5;
  EXPECT_EQ(ErrorOf([&] { dictionary.Split("C..250 ", 1); }), kFieldOverflow);
}

// The calculation reads by field number, Form 4562 by print row and the transfer by offset.
TEST_F(DepreciationFilesTest, SampleDictionaryServesAllItsReaders) {
  disk.WriteFile("IDINP95.DAT", SampleFile("TAX95\\IDINP95.DAT"));
  const DeprDictionary dictionary = LoadDeprDictionary(ctx);
  const int last = dictionary.fields.upper();
  EXPECT_EQ(block.DeprRecLen, kDeprDataRecordLength);
  EXPECT_EQ(dictionary.groups(4).last, last);

  std::string record = Spaces(kDeprDataRecordLength);
  // The 30 bytes span fields 9, 10 and 11, ten bytes each.
  Store(record, {114, 30}, "from 1994 limit     to 1996   ");
  const Array<std::string> texts = dictionary.Split(record, last);
  EXPECT_EQ(texts(9), "from 1994 ");
  EXPECT_EQ(texts(11), "to 1996   ");

  // In these pairs field and row agree up to 11 and then differ, as field 81 is on row 78, so one
  // number cannot stand in for the other.
  const std::pair<int, int> rows[] = {{0, 0},   {5, 5},   {8, 8},   {9, 9},
                                      {11, 11}, {81, 78}, {91, 87}, {101, 96}};
  for (const auto& [field, row] : rows) EXPECT_EQ(dictionary.fields(field).print_row, row);
  std::set<int> all_rows;
  for (int field = 0; field <= last; ++field) all_rows.insert(dictionary.fields(field).print_row);
  EXPECT_EQ(all_rows.size(), 194u);
  EXPECT_EQ(*all_rows.rbegin(), last);
}

}  // namespace
}  // namespace tax95
