/*
 * Checks how form records are loaded into the block's arrays and what state is left behind.
 * AddForm writes a layout and records, FormRecords walks or loads them, and the tests then look at
 * the arrays, FormIdx, the form's OpenFlag and its files. All of these are shared, so the state
 * after a walk is tested as well as the records.
 */
#include "shared/field_store.h"

#include "platform/text_file.h"
#include "shared/form_records.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using testing::ElementsAre;
using FieldStoreTest = ReturnTest;

TEST_F(FieldStoreTest, WalkLoadsEachWholeRecordThenClosesAndPutsFormIdxBack) {
  // C5 occurs twice in the layout and the later field wins, so C(5) holds "100" and not "1".
  AddForm(form::kScheduleC, "D9 X10 c3 C5 C5", {{"Bakery", "", "", "1", "100"}, {"Forge"}});
  // These 13 bytes are less than a record, so the walk must stop after the second one.
  disk.Open(block.FormTable(1).DataFile, FileMode::kAppend).Write("half a record");
  block.FormIdx = 7;

  std::vector<std::string> seen;
  for (const int n : FormRecords(ctx, form::kScheduleC)) {
    seen.push_back(std::to_string(n) + TrimRight(block.D(9)) + TrimRight(block.C(5)));
  }

  EXPECT_THAT(seen, ElementsAre("1Bakery100", "2Forge"));
  EXPECT_EQ(block.FormIdx, 7);
  EXPECT_EQ(block.FormTable(1).OpenFlag, 0);
  EXPECT_TRUE(disk.kept_files().empty());
}

TEST_F(FieldStoreTest, AWalkInsideAWalkDisturbsNeither) {
  AddForm(form::kScheduleC, "D9", {{"Bakery"}, {"Forge"}});
  AddForm(form::kScheduleF, "C7 B2", {{"11", "22"}});
  std::string seen;
  for ([[maybe_unused]] const int business : FormRecords(ctx, form::kScheduleC)) {
    for ([[maybe_unused]] const int farm : FormRecords(ctx, form::kScheduleF)) {
      seen += TrimRight(block.D(9)) + TrimRight(block.B(2));
    }
  }
  EXPECT_EQ(seen, "Bakery22Forge22");
}

TEST_F(FieldStoreTest, TheArraysAfterAWalk) {
  const struct {
    AfterWalk after;
    int current_record, form_idx;
    const char* expected;
    int open_flag;
  } cases[] = {
      {AfterWalk::kLastRecord, 1, 1, "Forge", 0},
      {AfterWalk::kAsBefore, 1, 1, "Typed", 0},
      {AfterWalk::kCurrentRecord, 1, 0, "Bakery", 0},
      {AfterWalk::kCurrentRecord, 0, 0, "Forge", 0},
      {AfterWalk::kReopenIfWasSelected, 1, 2, "Forge", 0},
      {AfterWalk::kReopenIfWasSelected, 1, 1, "Bakery", kSet},
  };
  AddForm(form::kScheduleC, "D9", {{"Bakery"}, {"Forge"}});
  for (const auto& c : cases) {
    Set({{"D9", "Typed"}});
    block.FormIdx = c.form_idx;
    block.FormTable(1).CurrentRecord = c.current_record;
    // Load(2) puts "Forge" in D(9). The temporary is gone at the end of the statement, so the next
    // lines see the arrays after the walk: "Typed" is put back, "Bakery" is record 1 read again,
    // and with CurrentRecord 0 "Forge" stays.
    FormRecords(ctx, form::kScheduleC, {.after = c.after}).Load(2);
    EXPECT_EQ(TrimRight(block.D(9)), c.expected);
    EXPECT_EQ(block.FormTable(1).OpenFlag, c.open_flag);
  }
}

TEST_F(FieldStoreTest, LookingCreatesNoFileAndClosingDeletesAnEmptyOne) {
  AddForm(form::kScheduleC, "D9", {});
  EXPECT_TRUE(FormRecords(ctx, form::kScheduleC).exists());
  EXPECT_FALSE(HasFormFile(ctx, form::kScheduleC));

  block.FormIdx = form::kScheduleC;
  FieldStore store = FieldStore::Federal(ctx);
  store.OpenFormFile();
  store.ReadRecord(3);
  EXPECT_FALSE(HasFormFile(ctx, form::kScheduleC));
}

TEST_F(FieldStoreTest, BadLayouts) {
  AddForm(form::kScheduleC, "D9", {{"Bakery"}});
  // Each text is the record length, the field count, then letter and number. D(9) takes 15 bytes,
  // too many for a record of 10, and a count of 2 with one field runs out of input.
  const std::pair<const char*, int> cases[] = {{"10,1,D,9", kFieldOverflow},
                                               {"15,2,D,9", kInputPastEnd},
                                               {"0,0", kBadRecordLength},
                                               {"15,1,D,1901", kSubscriptOutOfRange},
                                               {"15,1,X,-1", kIllegalFunctionCall}};
  for (const auto& [layout, error] : cases) {
    disk.WriteFile("FORM1.DAT", layout);
    // Marks the form as closed, so that Load reads the layout just written.
    block.FormTable(1).OpenFlag = 0;
    EXPECT_EQ(ErrorOf([&] { FormRecords(ctx, form::kScheduleC).Load(1); }), error) << layout;
  }
  disk.DeleteFile("FORM1.DAT");
  EXPECT_EQ(ErrorOf([&] { FormRecords(ctx, form::kScheduleC); }), kFileNotFound);
}

TEST_F(FieldStoreTest, GetFldTakesAFirstLetterAndPutFldAWholeOne) {
  PutFld(block, "C", 4, "123456789");
  // Has no effect, because the name is longer than one letter. C(4) keeps the first text, cut to
  // seven characters.
  PutFld(block, "Cx", 4, "no");
  EXPECT_EQ(GetFld(block, "Cx", 4), "1234567");
  EXPECT_EQ(GetFld(block, "c", 4), "ERROR");
}

}  // namespace
}  // namespace tax95
