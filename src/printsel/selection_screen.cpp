#include "printsel/selection_screen.h"

#include <algorithm>

#include "printsel/copy_choices.h"
#include "printsel/marking_list.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr Area kFormsArea{.top = 8, .left = 9, .bottom = 19, .right = 71};
constexpr Area kCopiesArea{.top = 9, .left = 28, .bottom = 18, .right = 70};
constexpr std::string_view kCopiesHint = " Alt-S : Select from Multiple Forms ";

bool IsMarkKey(Key key) { return key == Key::kSpace || key == Key::kEnter; }

bool OffersCopies(const PrintListEntry& entry) {
  return IsMarked(entry.MenuLine) && entry.Copies > 1 && entry.CopySlot != 0;
}

// The copy list is drawn with the colours swapped. Returns the key that closed it, Esc or F10.
Key SelectCopies(Context& ctx, const PrintListEntry& entry) {
  Console& console = ctx.console;
  Block& block = ctx.block;
  const SavedScreen saved(console);
  const std::vector<std::string> lines = CopyChoices(ctx, entry);
  Area area = kCopiesArea;
  area.bottom = std::min(area.bottom, area.top + static_cast<int>(lines.size()) - 1);
  console.DrawFrame({area.top - 1, area.left - 1, area.bottom + 1, area.right + 1},
                    FrameStyle::kDouble, block.ReverseAttr);
  MarkingList list(console, {area, block.ReverseAttr, block.NormalAttr}, lines);

  // Once a copy has been marked, going past the last one closes the list.
  for (bool closes_at_end = false;;) {
    list.Draw();
    Key key = console.ReadKey();
    if (key == Key::kEsc || key == Key::kF10) return key;
    if (IsMarkKey(key) && !list.empty()) {
      MarkCopy(block.PrintMenuText(entry.CopySlot), list.current(), list.FlipMark());
      closes_at_end = true;
      key = Key::kDown;
    }
    if (key == Key::kDown && closes_at_end && list.AtLast()) console.PushKey(Key::kEsc);
    list.Follow(key);
  }
}

std::vector<std::string> MenuLines(const CandidateList& candidates) {
  std::vector<std::string> lines;
  for (int n = 1; n <= candidates.upper(); ++n) lines.push_back(candidates(n).MenuLine.str());
  return lines;
}

class FormList {
 public:
  FormList(Context& ctx, CandidateList& candidates)
      : ctx_(ctx),
        candidates_(candidates),
        list_(ctx.console, {kFormsArea, ctx.block.NormalAttr, ctx.block.ReverseAttr},
              MenuLines(candidates)) {}

  // Returns the key that ended the selection, Esc or F10.
  Key Run() {
    for (Draw();;) {
      const Key key = Follow(ctx_.console.ReadKey());
      Draw();
      if (key == Key::kEsc || key == Key::kF10) return key;
    }
  }

 private:
  PrintListEntry& Current() { return candidates_(list_.current()); }

  // Gives the key back, or F10 when that was pressed in the copy list.
  Key Follow(Key key) {
    if (list_.empty()) return key;
    if (IsMarkKey(key)) {
      Mark(Current(), list_.FlipMark());
      if (OpensCopyList()) {
        ctx_.block.PrintMenuText(Current().CopySlot) = EmptyCopyMap(Current().Copies);
        if (SelectCopies(ctx_, Current()) == Key::kF10) return Key::kF10;
      }
      list_.Follow(Key::kDown);
    } else if (key == AltKey('S') && OpensCopyList()) {
      if (SelectCopies(ctx_, Current()) == Key::kF10) return Key::kF10;
      ctx_.console.PushKey(Key::kDown);
    } else {
      list_.Follow(key);
    }
    return key;
  }

  // A form that turns out to have nothing to choose from is cut to one copy.
  bool OpensCopyList() {
    PrintListEntry& entry = Current();
    if (OffersCopies(entry) && IsLoneCasualty(ctx_.block, entry)) entry.Copies = 1;
    return OffersCopies(entry);
  }

  void Draw() {
    list_.Draw();
    const bool hint = !list_.empty() && OffersCopies(Current());
    if (hint) ShowLine(ctx_, kCopiesHint);
    if (!hint && hint_shown_) FixLine(ctx_);
    hint_shown_ = hint;
  }

  Context& ctx_;
  CandidateList& candidates_;
  MarkingList list_;
  bool hint_shown_ = false;
};

}  // namespace

bool SelectForms(Context& ctx, PrintScreens& screens, CandidateList& candidates) {
  screens.ShowForClient("PRINT2");
  ctx.console.PrintAt("Federal Forms", 6, 33, ctx.block.NormalAttr);
  return FormList(ctx, candidates).Run() == Key::kF10;
}

}  // namespace tax95
