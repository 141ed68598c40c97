/*
 * Builds the carryforward text and reads it back, keeping the counts in step with the item lines.
 * Add raises a form's count and appends its line together, because a reader learns from the counts
 * how many lines follow. ReadCarryforwardFile keeps the lines as raw text, ready for more calls of
 * Add and for Text, while CarryforwardReader splits them into values.
 */
#include "shared/carryforward_file.h"

#include <utility>

#include "platform/number_text.h"
#include "platform/text.h"

namespace tax95 {
namespace {

constexpr int kNameWidth = 25;

// Leaves the reader at the first item, from where both callers go on.
CarryforwardFile ReadHead(TextReader& text) {
  CarryforwardFile file;
  file.heading = text.Item();
  for (int form = file.counts.lower(); form <= file.counts.upper(); ++form) {
    file.counts(form) = text.IntItem();
  }
  return file;
}

}  // namespace

std::string CarryforwardPath(std::string_view client_base, char letter, std::string_view year) {
  // Trailing spaces must go first, or they would hide a final ".". "CLIENT" and "CLIENT." with 'P'
  // and "95" both give "CLIENT.P95".
  std::string path = TrimRight(client_base);
  if (!path.ends_with('.')) path += '.';
  return (path + letter).append(year);
}

int CarryforwardFile::Total() const {
  int total = 0;
  for (int form = counts.lower(); form <= counts.upper(); ++form) total += counts(form);
  return total;
}

void CarryforwardFile::Add(int form, int instance, std::string_view name, bool rental_active,
                           const std::array<Amount, kCarryforwardAmounts>& losses) {
  ++counts(form);
  // The order of the ten values here is the order in which Next takes them.
  std::string line = Quoted(IntText(form)) + "," + IntText(instance) + "," +
                     Quoted(FitTo(name, kNameWidth)) + "," + Quoted(rental_active ? "Y" : "");
  for (const Amount loss : losses) line += "," + AmountText(loss);
  item_lines.push_back(line);
}

std::string CarryforwardFile::Text() const {
  TextWriter text;
  text.Line(heading);
  for (int form = counts.lower(); form <= counts.upper(); ++form) text.NumberLine(counts(form));
  for (const std::string& line : item_lines) text.Line(line);
  return text.text();
}

CarryforwardFile ReadCarryforwardFile(Disk& disk, std::string_view path) {
  TextReader text(disk, path);
  CarryforwardFile file = ReadHead(text);
  for (int left = file.Total(); left > 0; --left) file.item_lines.push_back(text.Line());
  return file;
}

CarryforwardReader::CarryforwardReader(Disk& disk, std::string_view path)
    : CarryforwardReader(TextReader(disk, path)) {}

// The text_ member is declared before head_, so it already holds the reader when ReadHead uses it.
// Swapping the two declarations would break this.
CarryforwardReader::CarryforwardReader(TextReader text)
    : text_(std::move(text)), head_(ReadHead(text_)) {}

CarryforwardItem CarryforwardReader::Next() {
  CarryforwardItem item;
  item.form = text_.Item();
  item.instance = text_.Item();
  item.name = text_.Item();
  item.rental_active = text_.Item();
  for (std::string& amount : item.amounts) amount = text_.Item();
  return item;
}

}  // namespace tax95
