#include "platform/field_editor.h"

#include <algorithm>
#include <cstddef>

#include "platform/number_text.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr int kRefusalHertz = 1000;
constexpr int kRefusalMilliseconds = 55;

bool Accepts(const InputField& field, char c) {
  if (!field.allowed.empty() && !IsOneOf(c, field.allowed)) return false;
  if (field.kind == FieldKind::kText || IsDigit(c)) return true;
  return field.kind == FieldKind::kAmount && IsOneOf(c, "-.");
}

bool CanBecomeAmount(std::string_view text) {
  return std::ranges::count(text, '.') <= 1 && text.find('-', 1) == text.npos;
}

bool IsFaulty(const InputField& field, std::string_view text) {
  const bool has_digit = std::ranges::any_of(text, IsDigit);
  if (field.kind == FieldKind::kAmount && !text.empty() && !has_digit) return true;
  return (!field.lowest.empty() && RealOf(text) < RealOf(field.lowest)) ||
         (!field.highest.empty() && RealOf(text) > RealOf(field.highest));
}

// The text being edited and the position in it, which may be one past a full field.
class LineEditor {
 public:
  LineEditor(const InputField& field, std::string_view text, bool inserting)
      : field_(field), initial_(text), text_(text), inserting_(inserting) {}

  const std::string& text() const { return text_; }
  int CursorOffset() const { return std::min(static_cast<int>(position_), field_.width - 1); }

  // False when the character is refused.
  bool Type(Key key) {
    const char c = KeyChar(field_.picture == "U" ? UpperKey(key) : key);
    if (!Accepts(field_, c)) return false;
    const bool afresh = untouched_ || field_.width == 1;
    const std::size_t position = afresh ? 0 : position_;
    std::string text = afresh ? "" : text_;
    text.replace(position, inserting_ ? 0 : 1, 1, c);
    if (Length(text) > field_.width) return false;
    if (field_.kind == FieldKind::kAmount && !CanBecomeAmount(text)) return false;
    text_ = text;
    MoveTo(position + 1);
    return true;
  }

  // False when the key is not one of the editor's own.
  bool Edit(Key key) {
    switch (key) {
      case Key::kLeft:
        if (CursorOffset() == 0) return false;
        MoveTo(CursorOffset() - 1);
        break;
      case Key::kRight:
        MoveTo(position_ + 1);
        break;
      case Key::kHome:
        MoveTo(0);
        break;
      case Key::kEnd:
        MoveTo(text_.size());
        break;
      case Key::kBackspace:
        if (position_ > 0) Erase(position_ - 1);
        break;
      case Key::kDel:
        Erase(CursorOffset());
        break;
      case Key::kIns:
        inserting_ = !inserting_;
        untouched_ = false;
        break;
      case Key::kF3:
        Reset("");
        break;
      case Key::kF4:
        Reset(initial_);
        break;
      default:
        return false;
    }
    return true;
  }

 private:
  void MoveTo(std::size_t position) {
    position_ = std::min(position, text_.size());
    untouched_ = false;
  }

  void Erase(std::size_t position) {
    text_.erase(position, 1);
    MoveTo(position);
  }

  void Reset(std::string_view text) {
    text_ = text;
    position_ = 0;
    untouched_ = true;
  }

  const InputField& field_;
  std::string_view initial_;
  std::string text_;
  std::size_t position_ = 0;
  bool inserting_;
  bool untouched_ = true;
};

void Draw(Console& console, const InputField& field, std::string text, char fill, int attr) {
  text.resize(field.width, fill);
  console.PrintAt(text, field.row, field.column, attr);
}

Key FollowKeys(Console& console, const InputField& field, const EditStyle& style,
               LineEditor& editor) {
  while (true) {
    Draw(console, field, editor.text(), style.fill, style.edit_attr);
    console.SetCursor({field.row, field.column + editor.CursorOffset(), true});
    const Key key = console.ReadKey();
    if (!IsPrintable(key)) {
      if (!editor.Edit(key)) return key;
    } else if (!editor.Type(key) && style.beep_on_refusal) {
      console.Tone(kRefusalHertz, kRefusalMilliseconds);
    }
  }
}

}  // namespace

FieldKind FieldKindOf(std::string_view letter) {
  for (const FieldKind kind : {FieldKind::kDigits, FieldKind::kAmount, FieldKind::kDate}) {
    if (letter.starts_with(static_cast<char>(kind))) return kind;
  }
  return FieldKind::kText;
}

EditResult EditField(Console& console, const InputField& field, const EditStyle& style,
                     std::string_view text) {
  if (field.width < 1) Fail(kIllegalFunctionCall, "a field without width");
  const std::string initial(TrimRight(text.substr(0, field.width)));
  const bool cursor_was_visible = console.cursor().visible;
  LineEditor editor(field, initial, style.insert_mode);
  const Key key = FollowKeys(console, field, style, editor);

  std::string edited(TrimRight(editor.text()));
  const bool faulty = IsFaulty(field, edited);
  if (faulty && key == Key::kEsc) edited = initial;
  Draw(console, field, edited, edited.empty() ? style.fill : ' ', style.normal_attr);
  console.SetCursor({field.row, field.column, cursor_was_visible});
  return {edited, key, edited != initial, faulty && key != Key::kEsc};
}

}  // namespace tax95
