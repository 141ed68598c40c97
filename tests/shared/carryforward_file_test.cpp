/*
 * Checks the carryforward file as text and through its reader: what Write puts on disk, that
 * reading restores it, and that a file with too few items fails.
 */
#include "shared/carryforward_file.h"

#include "support/fixture.h"

namespace tax95 {
namespace {

using CarryforwardFileTest = ReturnTest;

constexpr std::string_view kPath = "CLIENT.P95";

TEST_F(CarryforwardFileTest, WritesHeadingCountsAndItems) {
  CarryforwardFile file;
  file.Add(form::kScheduleE, 3, "Elm St, rear", true, {1200, 0, 0.5_amt, 0, 0, 0});
  file.Write(disk, CarryforwardPath("CLIENT", kRegularCarryforward, "95"));

  // Schedule E has the second of the five counts, and its item carries the code "2". The quotes
  // keep the comma in the name from splitting the field.
  EXPECT_EQ(disk.ReadFile(kPath),
            "Number of carryforward items for each schedule\r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n"
            "\"2\",3,\"Elm St, rear             \",\"Y\",1200,0,.5,0,0,0\r\n");
}

TEST_F(CarryforwardFileTest, CountsOfTwoDigitsAndAllItemsAreReadBack) {
  CarryforwardFile file;
  for (int n = 1; n <= 12; ++n) file.Add(form::kK1, n, "Oak, Ash & Co", false, {n, 0, 0, 0, 0, 7});
  file.Write(disk, kPath);

  CarryforwardReader reader(disk, kPath);
  EXPECT_EQ(reader.Count(form::kK1), 12);
  EXPECT_EQ(reader.Total(), 12);
  CarryforwardItem last;
  while (!reader.AtEnd()) last = reader.Next();
  // The last item is the twelfth of form "3", and a rental flag of false reads back as empty text.
  EXPECT_EQ(last.form + "/" + last.instance + "/" + last.rental_active, "3/12/");
  EXPECT_THAT(last.amounts, testing::ElementsAre("12", "0", "0", "0", "0", "7"));
  EXPECT_EQ(ReadCarryforwardFile(disk, kPath).item_lines, file.item_lines);
}

TEST_F(CarryforwardFileTest, FewerItemsThanCountedIsAnError) {
  // The first count promises two items, but only one line follows.
  disk.WriteFile(kPath, "Heading\n2\n0\n0\n0\n0\n\"1\",1,\"A\",\"\",5,0,0,0,0,0\n");
  EXPECT_EQ(ErrorOf([&] { ReadCarryforwardFile(disk, kPath); }), kInputPastEnd);
}

}  // namespace
}  // namespace tax95
