/*
 * Reads a sample client's text source and changes the client's files to match. SectionsOf splits
 * the whole source first; ClientEditor then enters the sections in order, each one writing its
 * files before the next begins. For records, a table maps each key to an offset and a width, and
 * Filled puts the texts there. The return itself is edited cell by cell in a ClientFile.
 */
#include "pack/client_entries.h"

#include <map>
#include <sstream>

#include "platform/number_text.h"
#include "shared/asset_file.h"
#include "shared/client_file.h"
#include "shared/depreciation_data.h"
#include "shared/field_store.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

struct Entry {
  SourceLine line;
  std::string key, text;
};

// "@asset 2" and the entries under it.
struct Section {
  SourceLine line;
  std::string kind;
  int record = 0;
  std::vector<Entry> entries;
};

std::vector<Section> SectionsOf(const PackSource& source) {
  std::vector<Section> sections;
  for (const SourceLine& line : LinesOf(source)) {
    // A # cuts the line off wherever it stands, so no text can hold one: "@asset 2 # car" is kind
    // "asset", record 2. Where there is no #, the whole line is kept.
    std::istringstream words(line.text.substr(0, line.text.find('#')));
    std::string key, rest;
    if (!(words >> key)) continue;
    std::getline(words, rest);
    if (key.starts_with('@')) {
      sections.push_back({line, key.substr(1), IntOf(rest)});
    } else {
      // Checked first because back() needs a section to be there.
      line.Require(!sections.empty(), "an entry before the first section");
      sections.back().entries.push_back({line, key, TrimText(rest)});
    }
  }
  return sections;
}

using FieldsByKey = std::map<std::string, RecordField>;
constexpr char kActivity[] = "activity";

// Works on a copy of the record, so places that no entry names keep their bytes.
std::string Filled(std::string record, const Section& section, const FieldsByKey& fields) {
  for (const auto& [line, key, text] : section.entries) {
    line.Require(fields.contains(key), "no field " + key + " in @" + section.kind);
    // An activity such as "C2" is split into the letter C and the number 2 and stored in the form
    // ActivityKey gives it.
    const std::string bytes =
        key == kActivity ? ActivityKey{First(text), IntOf(Mid(text, 2))}.Bytes() : text;
    line.Require(Length(bytes) <= fields.at(key).width, "too long for " + key);
    Store(record, fields.at(key), bytes);
  }
  return record;
}

FieldsByKey AssetFields() {
  using namespace asset;
  FieldsByKey fields{{kActivity, kKey},
                     {"description", kDescription},
                     {"type", kPropertyType},
                     {"in-service", kServiceDate},
                     {"business-use", kBusinessUse},
                     {"total-miles", kTotalMiles},
                     {"business-miles", kBusinessMiles},
                     {"commuting-miles", kCommutingMiles},
                     {"off-duty-use", kOffDutyUse},
                     {"owner-use", kOwnerUse},
                     {"other-vehicle", kOtherVehicle}};
  // The three books hold the same five parts and differ by the prefix of the key: "cost",
  // "state-cost" and "amt-cost".
  const std::pair<std::string, BookFields> books[] = {
      {"", kRegular}, {"state-", kState}, {"amt-", kMinimumTax}};
  for (const auto& [prefix, book] : books) {
    fields.insert({{prefix + "cost", book.cost},
                   {prefix + "method", book.method},
                   {prefix + "period", book.period},
                   {prefix + "prior", book.prior},
                   {prefix + "current", book.current}});
  }
  return fields;
}

// Offsets are the sum of the widths before a field. A filler gets no key but still counts: after a
// first filler of 4, field A1 lies at offset 4.
FieldsByKey FieldsOf(const FormLayout& layout) {
  FieldsByKey fields;
  for (int offset = 0; const LayoutField& field : layout.fields) {
    if (!field.IsFiller()) fields[field.letter + IntText(field.number)] = {offset, field.Width()};
    offset += field.Width();
  }
  return fields;
}

// Keys come from the print row, such as "row12", while the places follow the order of the fields.
// If two fields share a row, the later one takes the key.
FieldsByKey FieldsOf(const DeprDictionary& dictionary) {
  FieldsByKey fields{{kActivity, ActivityKey::kField}};
  for (int number = 0, offset = 0; number <= dictionary.fields.upper(); ++number) {
    const DeprField& field = dictionary.fields(number);
    fields["row" + IntText(field.print_row)] = {offset, field.width};
    offset += field.width;
  }
  return fields;
}

FieldsByKey SaleFields() {
  using namespace gain_item;
  return {{"description", kDescription}, {"owner", kOwner},
          {"acquired", kAcquired},       {"sold", kSold},
          {"price", kSalesPrice},        {"cost", kCost}};
}

class ClientEditor {
 public:
  ClientEditor(Context& ctx, const std::string& name)
      : ctx_(ctx), base_(ctx.block.ClientBasePath), year_digit_(Left(name, 1)) {}

  void Enter(const Section& section) {
    const std::string& kind = section.kind;
    if (kind == "return") return EnterReturn(section);
    section.line.Require(section.record >= 1, "expected the number of a record");
    if (kind == "asset") {
      EnterRecord(section, "DP1", kAssetRecordLength, AssetFields());
    } else if (kind == "4562") {
      const DeprDictionary dictionary = LoadDeprDictionary(ctx_);
      EnterRecord(section, "DP3", dictionary.record_length, FieldsOf(dictionary));
    } else if (kind == "interest") {
      EnterItem(section, kInterestList,
                {{"payer", interest_item::kPayer}, {"amount", interest_item::kAmount}});
    } else if (kind == "dividend") {
      EnterItem(section, kDividendList,
                {{"payer", dividend_item::kPayer}, {"amount", dividend_item::kAmount}});
    } else if (kind == "sale") {
      EnterItem(section, kGainList, SaleFields());
    } else {
      section.line.Require(IsOneOf(kind, {"C", "E", "E1", "F"}), "unknown section @" + kind);
      // Kind C from a source whose name starts with 5 reads its layout from I00C5.dat.
      const FormLayout layout = ReadFormLayout(ctx_.disk, "I00" + kind + year_digit_ + ".dat");
      EnterRecord(section, kind, layout.record_length, FieldsOf(layout));
    }
  }

 private:
  static void EnterCell(ClientFile& client, const Entry& entry) {
    const auto& [line, key, text] = entry;
    // Tested before the cells, or the a would be read as a cell's letter. "amount12" sets amount
    // 12, after GrowTo has made room for it.
    if (key.starts_with("amount")) {
      const int number = IntOf(key.substr(Length("amount")));
      line.Require(number >= 1, "expected the number of an amount");
      client.amounts.GrowTo(number);
      client.amounts(number) = AmountOf(text);
      return;
    }
    const FieldCell cell{First(key), IntOf(Mid(key, 2))};
    line.Require(cell.number >= 1 && HoldsCell(client.fields, cell), "no field " + key);
    line.Require(Length(text) <= ArrayWidth(cell.letter), "too long for " + key);
    StoreIfHeld(client.fields, cell, text);
  }

  void EnterReturn(const Section& section) {
    const int lines =
        ctx_.block.TaxYear.ends_with(year_digit_) ? kSummaryLines : kPriorSummaryLines;
    ClientFile client{.summary{0, lines}, .amounts{0, 0}};
    if (ctx_.disk.FileExists(base_)) client = ReadClientFile(ctx_.disk, base_, lines);
    // New and old clients alike get their arrays resized to the maxima before any cell is entered,
    // since EnterCell refuses a cell the fields don't hold.
    client.fields = Resized(client.fields, ReadArrayMaxima(ctx_.block, ctx_.disk));
    for (const Entry& entry : section.entries) EnterCell(client, entry);

    const Array<std::string> summary =
        SummaryOf(client.fields, return_type::kIndividual, client.summary(1));
    client.summary.Dimension(0, lines);
    for (int line = 1; line <= lines; ++line) client.summary(line) = summary(line);
    ctx_.disk.WriteFile(base_, ClientFileText(client));
  }

  void EnterRecord(const Section& section, const std::string& extension, int length,
                   const FieldsByKey& fields) {
    File file = ctx_.disk.Open(base_ + "." + extension, FileMode::kRandom, length);
    // Filled runs before the write, so a refused entry leaves the record as it was.
    file.WriteRecord(section.record, Filled(file.ReadRecord(section.record), section, fields));
  }

  void EnterItem(const Section& section, int edited_list, const FieldsByKey& fields) {
    ItemListWriter lists;
    // All three lists go to the one writer, including the two this section doesn't touch.
    for (const int list : {kGainList, kInterestList, kDividendList}) {
      std::vector<ItemRecord> items = ReadItemList(ctx_, list);
      if (list == edited_list) {
        // Record 5 of a list of 3 adds items 4 and 5, of which the entries fill 5.
        if (std::ssize(items) < section.record) items.resize(section.record);
        ItemRecord& item = items[section.record - 1];
        item = ItemRecord(Filled(item.bytes(), section, fields));
      }
      for (const ItemRecord& item : items) lists.Append(list, item);
    }
    lists.Write(ctx_.disk, FederalListFiles(base_));
  }

  Context& ctx_;
  std::string base_, year_digit_;
};

}  // namespace

void EnterClient(Context& ctx, const PackSource& source) {
  ClientEditor editor(ctx, source.name);
  for (const Section& section : SectionsOf(source)) editor.Enter(section);
}

}  // namespace tax95
