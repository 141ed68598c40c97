/*
 * Lets the preparer mark clients in a list shown in pages of twenty, two columns of ten, with a
 * bar that the keys move. SelectClients sorts the list and runs a loop that draws the page, reads
 * a key and acts on it, until Esc or until F10 has brought a destination. The marks are kept in
 * the caller's list, so they outlast the screen. The screen itself remembers only the position of
 * the bar, and the page shown follows from that.
 */
#include "prior/selection_screen.h"

#include <algorithm>

#include "platform/number_text.h"
#include "platform/window.h"
#include "prior/destination.h"
#include "prior/dialogs.h"
#include "shared/form_selection.h"
#include "shared/formatting.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kFirstRow = 9;
constexpr int kColumnLength = 10;
constexpr int kPageLength = 2 * kColumnLength;
constexpr int kLeftMarkColumn = 1;
constexpr int kRightMarkColumn = 42;
constexpr int kNameWidth = 25;
// The bar begins just after the mark and covers one blank and the 36 characters of an entry: 25
// for the name, 2 blanks, 1 for the type, 2 blanks and 6 for the number.
constexpr int kBarWidth = 37;
constexpr int kCounterRow = 20;
constexpr int kCounterColumn = 40;
constexpr std::string_view kEmptySlot = "_________________________  _  ______";

// Clients and pages count from 0 here.
int RowOf(int index) { return kFirstRow + index % kColumnLength; }
// Index 34 leaves 14 on its page, so it stands on the right, in row 9 + 4 = 13.
bool IsOnTheRight(int index) { return index % kPageLength >= kColumnLength; }
int MarkColumnOf(int index) { return IsOnTheRight(index) ? kRightMarkColumn : kLeftMarkColumn; }

std::string LineOf(const ListedClient& client) {
  return PadRight(client.display_name, kNameWidth, '_') + "  " + client.type() + "  " +
         PadLeft(ClientNumber(client.prior_name), kClientNumberWidth) + " ";
}

// Where a key takes the bar in a list of at least one client.
int Moved(int index, int count, Key key) {
  // Rounds up: 40 clients make 39 / 20 + 1 = 2 pages, and 41 make 3.
  const int pages = (count - 1) / kPageLength + 1;
  const int page = index / kPageLength;
  switch (CodeOf(key)) {
    case CodeOf(Key::kTab):
    case CodeOf(Key::kDown):
      return (index + 1) % count;
    case CodeOf(Key::kShiftTab):
    case CodeOf(Key::kUp):
      // Adding count keeps the remainder from going negative at index 0, where the bar wraps to
      // the last client.
      return (index + count - 1) % count;
    case CodeOf(Key::kHome):
      return page * kPageLength;
    case CodeOf(Key::kEnd):
      // The last page may be short: with 45 clients, End on page 2 gives min(60, 45) - 1 = 44.
      return std::min((page + 1) * kPageLength, count) - 1;
    case CodeOf(Key::kLeft):
    case CodeOf(Key::kRight):
      // Left and Right do the same, since there are only two columns to change between. Where no
      // client stands opposite, the bar stays: from index 3 of 12 clients, 13 would be past the
      // end.
      if (IsOnTheRight(index)) return index - kColumnLength;
      return index + kColumnLength < count ? index + kColumnLength : index;
    case CodeOf(Key::kF9):
    case CodeOf(Key::kPgUp):
      // Wraps from the first page to the last, and the bar goes to the top of the page: with 3
      // pages, page 0 gives 2 * 20 = 40.
      return (page + pages - 1) % pages * kPageLength;
    case CodeOf(Key::kPgDn):
      return (page + 1) % pages * kPageLength;
    default:
      return index;
  }
}

void ShowHelp(Console& console, int attr) {
  constexpr Area kBox{.top = 6, .left = 15, .bottom = 19, .right = 67};
  const SavedScreen saved(console);
  // clang-format off
  DrawBox(console, kBox, FrameStyle::kDouble, attr, {
      "  Keys             Function",
      "",
      "  Up/Down Arrows   Prev/Next Taxpayer",
      "  Shift Tab/Tab    Prev/Next Taxpayer",
      "  Home/End         First/Last Taxpayer on Screen",
      "  PgUp/PgDn        Prev/Next Screen",
      "  Alt-A            Select/Unselect All taxpayers",
      "  Alt-S            Change Sort Order (NAME vs. ID)",
      "",
      "  Space Bar/Enter  Select/UnSelect Taxpayer",
      "",
      "                                Esc: Exit Help"});
  // clang-format on
  DrawDivider(console, kBox, kBox.top + 2, FrameStyle::kDouble, attr);
  // The twelve lines of text fill rows 7 to 18 between the borders, so both dividers fall on blank
  // lines, in rows 8 and 17. A line added to the text moves them apart.
  DrawDivider(console, kBox, kBox.bottom - 2, FrameStyle::kDouble, attr);
  WaitForEsc(console);
}

// Gives "N" or "I"; nothing after Esc.
std::optional<char> AskSortKey(Console& console, bool by_name, int attr) {
  constexpr Area kBox{.top = 11, .left = 26, .bottom = 16, .right = 54};
  const SavedScreen saved(console);
  DrawBox(console, kBox, FrameStyle::kSingle, attr,
          {by_name ? " Currently sorting by NAME" : " Currently sorting by ID", "",
           "Press (I) to sort by ID", "Press (N) to sort by NAME"});
  DrawDivider(console, kBox, kBox.top + 2, FrameStyle::kSingle, attr);
  PrintOnBorder(console, " Esc:Exit ", kBox, kBox.bottom, attr);
  while (true) {
    const Key key = UpperKey(console.ReadKey());
    if (key == Key::kEsc) return std::nullopt;
    if (IsOneOf(KeyChar(key), "NI")) return KeyChar(key);
  }
}

class SelectionScreen {
 public:
  SelectionScreen(Context& ctx, ClientList& list)
      : ctx_(ctx), block_(ctx.block), console_(ctx.console), list_(list) {}

  std::optional<std::string> Run() {
    while (true) {
      const Key key = ReadKey();
      if (CodeOf(key) == CodeOf(Key::kEsc)) return std::nullopt;
      if (CodeOf(key) != CodeOf(Key::kF10)) {
        Follow(key);
      } else if (const std::optional<std::string> destination = Finish()) {
        return destination;
      }
    }
  }

 private:
  void DrawPage() const {
    const int page = current_ / kPageLength;
    // Goes through all twenty slots, listed or not, so that a short page overwrites what a full
    // one left.
    for (int index = page * kPageLength; index < (page + 1) * kPageLength; ++index) {
      const bool listed = index < list_.count();
      const char mark = listed && list_.clients[index].marked ? kCheckMark : ' ';
      console_.PrintAt({&mark, 1}, RowOf(index), MarkColumnOf(index), block_.NormalAttr);
      console_.PrintAt(listed ? LineOf(list_.clients[index]) : std::string(kEmptySlot),
                       RowOf(index), MarkColumnOf(index) + 2, block_.NormalAttr);
    }
    if (block_.DirListFlag == 0) return;
    // An empty list still counts as one page, because -1 / 20 is 0 in C++.
    const int pages = (list_.count() - 1) / kPageLength + 1;
    console_.PrintAt(IntText(page + 1) + " of " + IntText(pages) + "  ", kCounterRow,
                     kCounterColumn, block_.NormalAttr);
  }

  void PaintBar(int attr) const {
    console_.Paint(RowOf(current_), MarkColumnOf(current_) + 1, kBarWidth, attr);
  }

  Key ReadKey() const {
    DrawPage();
    PaintBar(block_.ReverseAttr);
    const Key key = console_.ReadKey();
    // The bar is taken away before the key is acted on, because current_ may then change and the
    // old place would stay highlighted.
    PaintBar(block_.NormalAttr);
    return key;
  }

  // Help, sorting and marking all work on an empty list too. The test for an empty list must stay
  // ahead of the last two branches: ToggleMark needs a client at current_, and Moved divides by
  // the count.
  void Follow(Key key) {
    if (CodeOf(key) == CodeOf(Key::kF1)) {
      ShowHelp(console_, block_.ReverseAttr);
    } else if (CodeOf(key) == CodeOf(AltKey('S'))) {
      ChangeOrder();
    } else if (CodeOf(key) == CodeOf(AltKey('A'))) {
      // Unmarks only when every client is marked already; with 3 of 5 marked, all 5 become marked.
      list_.MarkAll(!std::ranges::all_of(list_.clients, &ListedClient::marked));
    } else if (list_.clients.empty()) {
      return;
    } else if (key == Key::kEnter || key == Key::kSpace) {
      ToggleMark();
    } else {
      current_ = Moved(current_, list_.count(), key);
    }
  }

  void ToggleMark() {
    list_.clients[current_].marked = !list_.clients[current_].marked;
    // Drops the keys typed ahead, then queues a Tab that the loop reads next, so the bar moves on
    // to the following client. Flushing after the push would lose the Tab.
    console_.FlushKeys();
    console_.PushKey(Key::kTab);
  }

  void ChangeOrder() {
    const std::optional<char> key = AskSortKey(console_, SortsByName(block_), block_.ReverseAttr);
    if (!key || *key == First(block_.ClientSortKey)) return;
    block_.ClientSortKey = std::string{*key};
    // current_ is a position, not a client, so after sorting the bar may stand on someone else.
    SortClients(ctx_, list_);
  }

  std::optional<std::string> Finish() {
    // With no client there is nothing to carry, so no destination is asked for.
    if (list_.clients.empty()) return std::nullopt;
    // F10 without marks takes the client under the bar. That mark stays if no destination is given
    // and the loop goes on.
    if (!list_.AnyMarked()) list_.clients[current_].marked = true;
    DrawPage();
    return AskDestination(ctx_);
  }

  Context& ctx_;
  Block& block_;
  Console& console_;
  ClientList& list_;
  int current_ = 0;
};

}  // namespace

std::optional<std::string> SelectClients(Context& ctx, ClientList& list) {
  FixLine(ctx);
  ctx.console.HideCursor();
  SortClients(ctx, list);
  return SelectionScreen(ctx, list).Run();
}

}  // namespace tax95
