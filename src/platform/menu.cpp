#include "platform/menu.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace tax95 {
namespace {

void PaintMenu(Console& console, const MenuLayout& layout, int choice) {
  for (int item = 1; item <= layout.count; ++item) {
    console.Paint(layout.row + (item - 1) * layout.row_step, layout.column, layout.width,
                  item == choice ? layout.highlight_attr : layout.normal_attr);
  }
}

std::optional<int> MovedBar(Key key, int choice, int count) {
  switch (key) {
    case Key::kUp:
    case Key::kLeft:
      return choice == 1 ? count : choice - 1;
    case Key::kDown:
    case Key::kRight:
      return choice == count ? 1 : choice + 1;
    case Key::kHome:
      return 1;
    case Key::kEnd:
      return count;
    default:
      return std::nullopt;
  }
}

bool IsLetterOrDigit(Key key) {
  const char c = KeyChar(UpperKey(key));
  return (c >= 'A' && c <= 'Z') || IsDigit(c);
}

}  // namespace

MenuResult RunMenu(Console& console, const MenuLayout& layout, int choice) {
  if (choice < 1 || choice > layout.count) choice = 1;
  while (true) {
    PaintMenu(console, layout, choice);
    const Key key = console.ReadKey();
    if (const std::optional<int> moved = MovedBar(key, choice, layout.count)) {
      choice = *moved;
      continue;
    }
    const int digit = KeyChar(key) - '0';
    if (digit >= 1 && digit <= std::min(layout.count, 9)) choice = digit;
    PaintMenu(console, layout, choice);
    return {key, choice};
  }
}

PickList::PickList(Console& console, const PickListLayout& layout, std::vector<std::string> entries,
                   int choice)
    : console_(console), layout_(layout), entries_(std::move(entries)) {
  if (layout_.page_step == 0) layout_.page_step = layout_.area.height();
  MoveTo(choice);
}

Key PickList::Run() {
  while (true) {
    Draw();
    const Key key = console_.ReadKey();
    if (!Follow(key)) return key;
  }
}

void PickList::Draw() const {
  const Area& area = layout_.area;
  for (int line = 0; line < area.height(); ++line) {
    const int entry = first_shown_ + line;
    const std::string text = FitTo(entry <= Count() ? entries_[entry - 1] : "", area.width());
    console_.PrintAt(text, area.top + line, area.left,
                     entry == choice_ ? layout_.highlight_attr : layout_.normal_attr);
  }
}

bool PickList::Follow(Key key) {
  const std::pair<Key, int> moves[] = {
      {Key::kUp, choice_ - 1},
      {Key::kDown, choice_ + 1},
      {Key::kPgUp, choice_ - layout_.page_step},
      {Key::kPgDn, choice_ + layout_.page_step},
      {Key::kHome, 1},
      {Key::kEnd, Count()},
  };
  for (const auto& [move_key, target] : moves) {
    if (key != move_key) continue;
    MoveTo(target);
    return true;
  }
  if (!IsLetterOrDigit(key)) return false;
  MoveTo(NextBeginningWith(UpperKey(key)));
  return true;
}

int PickList::NextBeginningWith(Key initial) const {
  for (int step = 0; step < Count(); ++step) {
    const int index = (choice_ + step) % Count();
    if (UpperKey(CharKey(First(TrimLeft(entries_[index])))) == initial) return index + 1;
  }
  return choice_;
}

void PickList::MoveTo(int choice) {
  choice_ = std::max(1, std::min(choice, Count()));
  first_shown_ = std::min(choice_, std::max(first_shown_, choice_ - layout_.area.height() + 1));
}

}  // namespace tax95
