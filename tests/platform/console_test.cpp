/*
 * Checks the conversion between code-page bytes and UTF-8, and then the screen and keyboard of the
 * scripted console that other tests stand on. Drawing tests write to the 25 x 80 screen and read
 * the cells back as text. Keyboard tests queue named keys and compare what the reading calls
 * return, in which the order of the calls matters.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/code_page.h"
#include "platform/scripted_console.h"
#include "support/screens.h"

namespace tax95 {
namespace {

TEST(CodePage, EveryByteSurvivesUtf8AndForeignTextIsRefused) {
  std::string bytes;
  for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
  EXPECT_EQ(FromUtf8(ToUtf8(bytes)), bytes);
  EXPECT_EQ(ToUtf8("\x18\x82\xC9"), "\x18é╔");
  EXPECT_EQ(ToDisplayUtf8("\x18\x82\xC9"), "↑é╔");
  // The arrow is refused because it exists for display alone; its byte converts to a control
  // character. The others are outside the code page or are broken UTF-8: a cut sequence, an
  // overlong one and a stray continuation byte.
  for (const char* text : {"€", "↑", "\xC3", "\xC1\x81", "\x82", "😀"}) {
    EXPECT_EQ(FromUtf8(text), std::nullopt) << text;
  }
}

TEST(Console, DrawingIsClippedAndNeverWraps) {
  ScriptedConsole console;
  console.PrintAt("abcd", 1, 79, 7);
  console.PrintAt("wxyz", 3, -1, 7);
  // The corners come in reverse order and partly off the screen, so just the top left corner of
  // the frame is visible.
  console.DrawFrame({27, 90, 24, 78}, FrameStyle::kDoubleHorizontal, 7, 30);
  EXPECT_EQ(TextAt(console, 1, 79, 2) + TextAt(console, 2, 1, 1) + TextAt(console, 3, 1, 2),
            "ab yz");
  EXPECT_EQ(TextAt(console, 24, 78, 3) + TextAt(console, 25, 78, 3), "╒══│  ");
  EXPECT_EQ(console.CellAt(25, 80).attr, 30);
}

TEST(Console, ScrollsOnlyInsideTheArea) {
  ScriptedConsole console;
  console.PrintAt("a1", 1, 1, 7);
  console.PrintAt("b2", 2, 1, 7);
  console.ScrollArea({1, 2, 2, 2}, 1, 7);
  EXPECT_EQ(TextAt(console, 1, 1, 2) + TextAt(console, 2, 1, 2), "a2b ");
  console.ScrollArea({1, 1, 2, 1}, -1, 7);
  EXPECT_EQ(TextAt(console, 1, 1, 2) + TextAt(console, 2, 1, 2), " 2a ");
}

TEST(ScriptedConsole, ReadsKeyFiles) {
  ScriptedConsole console;
  // A plus sign alone is the plus key, and the empty line gives no key.
  console.SetKeyFile("a\r\n+\n\né\nSpace\nAlt-Q\nAlt-Z\nF10\nAlt-F3\nShift-F2\nShift-Tab\n");
  for (const int code : {97, 43, 130, 32, -16, -44, -68, -106, -85, -15}) {
    EXPECT_EQ(KeyCode(console.ReadKey()), code);
  }
  EXPECT_THROW(console.ReadKey(), NoKeyError);
  EXPECT_THROW(console.SetKeys({"F11"}), std::invalid_argument);
}

TEST(ScriptedConsole, AKeyArrivesOnlyWhenAwaitedUnlessTypedAhead) {
  ScriptedConsole console;
  console.SetKeys({"a", "+b", "+c", "+d", "e"});
  console.FlushKeys();
  console.WaitForKey(60'000);
  // The "a" is not typed ahead, so polling does not see it; it waits for ReadKey.
  EXPECT_EQ(console.PollKey(), std::nullopt);
  console.PushKey(Key::kTab);
  EXPECT_EQ(console.ReadKey(), Key::kTab);
  EXPECT_EQ(console.ReadKey(), CharKey('a'));
  EXPECT_EQ(console.PeekKey(), CharKey('b'));
  EXPECT_EQ(console.PollKey(), CharKey('b'));
  // Drops the typed-ahead c and d first.
  EXPECT_EQ(console.ReadFreshKey(), CharKey('e'));
  EXPECT_EQ(console.screens().size(), 4);
}

}  // namespace
}  // namespace tax95
