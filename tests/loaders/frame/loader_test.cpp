/*
 * Runs a small rule table through the page loader, then drives the page helpers and the
 * overflow-list writer directly. The fixture's ctx and block carry the shared state: a test sets
 * block fields, makes its calls, and then compares touched fields, printed text or line counters.
 */
#include "loaders/frame/loader.h"

#include "loaders/statements/statement.h"
#include "shared/statement_output.h"
#include "support/fixture.h"

namespace tax95 {
namespace {

using LoaderFrameTest = ReturnTest;

std::string SmallLoader(Context& ctx) {
  static constexpr PageRules kPages[] = {
      {"ONE", 1, [](Page& page, const Block&) { page.Mark(1); }},
      {"ALL", kEveryPage, [](Page& page, const Block&) { page.Put(2, page.instance()); }},
  };
  return RunLoader(ctx, kPages);
}

TEST_F(LoaderFrameTest, OnlyAWholeCodeAndAKnownPageFillAnything) {
  for (const auto& [code, page] : {std::pair{"ONE ", 1}, {"one", 1}, {"ONE", 2}}) {
    EXPECT_EQ(LoadPage(SmallLoader, code, page), "TIBROLAN.Exe");
    EXPECT_THAT(TouchedFields(), testing::IsEmpty());
  }
  block.FormMaster(1).StateFlag = -1;
  EXPECT_EQ(LoadPage(SmallLoader, "ALL", 3, 1, 2), "KURDELO.Exe");
  EXPECT_EQ(TouchedFields(), (TextsByField{{2, "2"}}));
}

TEST_F(LoaderFrameTest, CentringRoundsHalvesToEven) {
  Page page(ctx);
  // Width 8 leaves 5 blanks around "abc", and half of that, 2.5, becomes 2; width 10 leaves 7, and
  // 3.5 becomes 4. At width 3 there is nothing to share out and the text keeps its own blanks.
  for (const auto& [width, text] : {std::pair{8, "  abc"}, {10, "    abc"}, {3, " abc "}}) {
    block.FieldWidth(1) = width;
    page.Put(1, " abc ");
    page.Center(1);
    EXPECT_EQ(page.Text(1), text);
  }
}

TEST_F(LoaderFrameTest, AnUnansweredQuestionAndNumbersWithSeparators) {
  Page page(ctx);
  // A blank is not "Y", so this call marks its second field, 2; it is not "N" either, so the next
  // call marks its first, 3. The "N" below points to field 0, which marks nothing.
  page.CheckBoxY(" ", {1, 2});
  page.CheckBoxN(" ", {3, 4});
  page.CheckBoxY("N", {5, 0});
  page.CheckBoxIfAnswered(" ", {6, 7});
  page.Put(8, "000123456");
  page.FmtSsnField(8);
  page.FmtEinField(8);
  EXPECT_EQ(TouchedFields(), (TextsByField{{2, "X"}, {3, "X"}, {8, "000-12-3456"}}));
}

TEST_F(LoaderFrameTest, AListIsKeptTogetherAndWrittenOnlyWhenItOverflows) {
  EntryList list{"Form", "Line", {{"a", 1}, {"b", 2}}, 2, 2};
  block.StatementFlags(4) = kSet;
  EXPECT_FALSE(WriteListIfOverflowing(ctx, 4, list));
  EXPECT_EQ(block.StatementFlags(4), 0);
  EXPECT_THAT(ChannelText(), testing::IsEmpty());

  list.room = 1;
  LinesOnPage(block) = 48;  // 48 + 2 entries + 7 + the blank line is one too many
  EXPECT_TRUE(WriteListIfOverflowing(ctx, 4, list));
  EXPECT_EQ(block.StatementFlags(4), kSet);
  EXPECT_EQ(block.OutputChannel(1).PageNo, 2);
  EXPECT_EQ(LinesOnPage(block), 16);
}

}  // namespace
}  // namespace tax95
