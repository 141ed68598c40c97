/*
 * Reads the depreciation records and the dictionary that says how to cut one into fields.
 * LoadDeprDictionary also puts the record length into the block, where ReadDeprRecords needs it to
 * open the data file, so the length must be set before any records are read. DeprDictionary::Split
 * then turns a record into texts by field number.
 */
#include "shared/depreciation_data.h"

#include <array>

#include "platform/text_file.h"

namespace tax95 {
namespace {

DeprFieldGroup ReadGroup(TextReader& reader) {
  DeprFieldGroup group;
  group.name = reader.Item();
  group.first = reader.IntItem();
  group.last = reader.IntItem();
  return group;
}

// An entry is seven numbers and four texts.
DeprField ReadField(TextReader& reader) {
  // Only the first and fourth numbers are kept, but all eleven items must be read, because the
  // next entry follows directly.
  constexpr int kTexts = 4;
  std::array<int, 7> numbers;
  for (int& number : numbers) number = reader.IntItem();
  for (int text = 0; text < kTexts; ++text) reader.Item();
  return {.print_row = numbers[0], .width = numbers[3]};
}

}  // namespace

std::vector<std::string> ReadDeprRecords(Context& ctx) {
  const Block& block = ctx.block;
  if (!ctx.disk.FileExists(block.DeprDataFile)) return {};
  File file = ctx.disk.Open(block.DeprDataFile, FileMode::kRandom, block.DeprRecLen);
  std::vector<std::string> records;
  for (int number = 1, count = file.RecordCount(); number <= count; ++number) {
    records.push_back(file.ReadRecord(number));
  }
  return records;
}

// Keeps the order of the records and does not merge equal keys, so an activity with two records
// can appear twice.
std::vector<ActivityKey> DepreciatingActivities(Context& ctx) {
  std::vector<ActivityKey> keys;
  for (const std::string& record : ReadDeprRecords(ctx)) {
    const ActivityKey key = ActivityKey::Of(record);
    if (HasDepreciation(ctx, key)) keys.push_back(key);
  }
  return keys;
}

// The record begins with the field just before the first group. If that group starts at field 2
// and fields 1 and 2 are 4 and 8 wide, field 1 takes offsets 0 to 3 and field 2 offsets 4 to 11.
Array<std::string> DeprDictionary::Split(std::string_view record, int last) const {
  Array<std::string> texts(0, last);
  int offset = 0;
  for (int number = groups(1).first - 1; number <= last; ++number) {
    const int width = fields(number).width;
    // A negative width would move the offset back over fields already cut.
    if (width < 0) Fail(kIllegalFunctionCall, "depreciation field dictionary");
    if (offset + width > record_length) Fail(kFieldOverflow, "depreciation field dictionary");
    texts(number) = Slice(record, {offset, width});
    offset += width;
  }
  return texts;
}

DeprDictionary LoadDeprDictionary(Context& ctx) {
  Block& block = ctx.block;
  TextReader reader(ctx.disk, block.SystemPrefix + "DINP" + block.TaxYear + ".DAT");
  DeprDictionary dictionary;
  // Both copies are needed: the block's opens the data file, the dictionary's is the limit in
  // Split.
  block.DeprRecLen = dictionary.record_length = reader.IntItem();

  const int groups = reader.IntItem();
  dictionary.groups.Dimension(0, groups + 1);
  for (int group = 1; group <= groups; ++group) dictionary.groups(group) = ReadGroup(reader);

  block.DefCountA = reader.IntItem();
  dictionary.titles.Dimension(0, block.DefCountA);
  for (int title = 1; title <= block.DefCountA; ++title) {
    dictionary.titles.Set(title, TrimText(reader.Item()));
  }

  // This is the highest field number, not a count: fields start at 0, so 10 means eleven entries.
  // Groups and titles are counted from 1.
  const int last_field = reader.IntItem();
  dictionary.fields.Dimension(0, last_field);
  for (int field = 0; field <= last_field; ++field) dictionary.fields(field) = ReadField(reader);
  return dictionary;
}

}  // namespace tax95
