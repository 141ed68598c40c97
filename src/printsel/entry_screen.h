// What the printer settings and the soft-font screen share: fields placed by a layout file, the
// keys that move among them, and their help.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/field_editor.h"
#include "shared/context.h"

namespace tax95 {

struct EntryField {
  InputField input;
  std::string value;
  // Highlighted while the field is edited.
  std::optional<Area> highlight;
  // Gives the value that a typed text stands for, or nothing to refuse it. Optional.
  std::function<std::optional<std::string>(const std::string& text)> accept;
};

class EntryScreen {
 public:
  EntryScreen(Context& ctx, std::string_view layout_file);

  int count() const { return fields_.upper(); }
  EntryField& field(int number) { return fields_(number); }  // from 1

  void PrintValues() const;
  // Edits from this field on. True after F10, false after Esc.
  bool Edit(int number);

 private:
  Key EditUntilAccepted(EntryField& field);
  void Highlight(const EntryField& field, int attr) const;
  void ShowFieldHelp(const EntryField& field) const;

  Context& ctx_;
  Array<EntryField> fields_;
};

}  // namespace tax95
