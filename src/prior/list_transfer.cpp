/*
 * Builds this year's item lists and the index that goes with them. An individual's lists are made
 * afresh from the payer names in last year's return. For other return types each old chain is
 * followed from its head in the index, and chosen fields are moved to their new places. Both ways
 * fill an ItemListWriter, and the job receives its two files only at the end.
 */
#include "prior/list_transfer.h"

#include <span>

#include "platform/text_file.h"
#include "shared/item_lists.h"

namespace tax95 {
namespace {

using namespace cell;

constexpr char kItemExtension[] = "OVF";
constexpr char kIndexExtension[] = "LST";

// Last year's Schedule B.
constexpr int kPayerRows = 60;
constexpr FieldCell kFirstInterestPayer = G(102);
constexpr FieldCell kFirstInterestCodes = A(604);  // two to a row
// Follows directly on the 60 interest payers: 102 + 60.
constexpr FieldCell kFirstDividendPayer = G(162);
constexpr FieldCell kFirstDividendCode = A(725);

// Last year's buyer file has a record for each interest payer.
constexpr std::string_view kBuyerExtension = "BSF";
constexpr int kBuyerRecordLength = 208;
// Offset and width: the address ends at 193, where the number starts, and the number ends at 208,
// the record length.
constexpr RecordField kBuyerAddress{120, 73};
constexpr RecordField kBuyerNumber{193, 15};

struct MovedField {
  RecordField from, to;
};
constexpr MovedField kDescription{{21, 30}, {21, 30}};
// The amount moves up to 51, right behind the description, which fills 21 to 50.
constexpr MovedField kAmount{{61, 10}, {51, 10}};
constexpr MovedField kDescriptionOnly[] = {kDescription};
constexpr MovedField kBalance[] = {kDescription, kAmount};
constexpr MovedField kList92[] = {{{21, 19}, {21, 19}},
                                  {{40, 11}, {40, 11}},
                                  {{51, 6}, {51, 6}},
                                  {{57, 9}, {57, 9}},
                                  {{84, 2}, {84, 2}}};
// The second field shrinks from 19 to 12 bytes and now ends at 43, which is where the one-byte
// fields from 49 and 50 continue.
constexpr MovedField kList93[] = {
    {{21, 9}, {22, 9}}, {{30, 19}, {31, 12}}, {{49, 1}, {43, 1}}, {{50, 1}, {44, 1}}};

// The first row that holds a list counts; a list in none is not copied.
struct ListRange {
  std::string_view types;
  int first, last;
  std::span<const MovedField> fields;
  bool has_total = false;
};
// Narrow ranges stand before wide ones. List 8 of a C return meets the row for 6 to 11 and keeps
// its amounts, while list 12 falls through to "CSP" and keeps descriptions only.
constexpr ListRange kCopiedLists[] = {
    {"C", 6, 11, kBalance, true},   {"S", 26, 30, kBalance, true},    {"P", 27, 31, kBalance, true},
    {"N", 70, 70, kBalance, true},  {"CSP", 1, 52, kDescriptionOnly}, {"F", 1, 9, kDescriptionOnly},
    {"N", 1, 74, kDescriptionOnly}, {"B", 1, 91, kDescriptionOnly},   {"B", 92, 92, kList92},
    {"B", 93, 93, kList93},
};

const ListRange* RangeOf(char type, int list) {
  for (const ListRange& range : kCopiedLists) {
    if (IsOneOf(type, range.types) && list >= range.first && list <= range.last) return &range;
  }
  return nullptr;
}

// Blank rows are passed over, and buyer records are matched by the count of named payers, not by
// row. If rows 0 and 2 have names, row 2 takes its codes from A(608) and A(609) but its buyer from
// record 1.
void AddInterestPayers(ClientJob& job, const LastYear& last, ItemListWriter& lists) {
  const std::vector<std::string> buyers = job.PriorRecords(kBuyerExtension, kBuyerRecordLength);
  std::size_t payers = 0;
  for (int row = 0; row < kPayerRows; ++row) {
    const std::string name = last.Trimmed(kFirstInterestPayer + row);
    if (name.empty()) continue;
    const FieldCell codes = kFirstInterestCodes + 2 * row;
    ItemRecord item;
    item.Set(interest_item::kPayer, name)
        .Set(interest_item::kPayerCode, last[codes])
        .Set(interest_item::kKind, last[codes + 1]);
    // The count covers payers of every kind, so one that is not "S" still uses up its buyer
    // record. Payers beyond the end of the buyer file get no address or number.
    if (item[interest_item::kKind] == "S" && payers < buyers.size()) {
      item.Set(interest_item::kBuyerAddress, TrimText(Slice(buyers[payers], kBuyerAddress)))
          .Set(interest_item::kBuyerNumber, TrimText(Slice(buyers[payers], kBuyerNumber)));
    }
    lists.Append(kInterestList, item);
    // The count rises for each payer, but the form is marked only at the first.
    if (++payers == 1) MarkFormUsed(job.ctx.block, "B");
  }
}

void AddDividendPayers(ClientJob& job, const LastYear& last, ItemListWriter& lists) {
  for (int row = 0; row < kPayerRows; ++row) {
    const std::string name = last.Trimmed(kFirstDividendPayer + row);
    if (name.empty()) continue;
    lists.Append(kDividendList,
                 ItemRecord()
                     .Set(dividend_item::kPayer, name)
                     .Set(dividend_item::kPayerCode, last[kFirstDividendCode + row]));
    MarkFormUsed(job.ctx.block, "B-1");
  }
}

ItemListWriter PayerLists(ClientJob& job) {
  const LastYear last{.fields = job.prior.fields};
  ItemListWriter lists;
  AddInterestPayers(job, last, lists);
  AddDividendPayers(job, last, lists);
  return lists;
}

// Both files are needed; if either is absent there are no heads, and so no lists are copied.
std::vector<Int32> ReadPriorHeads(const ClientJob& job) {
  std::vector<Int32> heads;
  if (!job.HasPrior(kIndexExtension) || !job.HasPrior(kItemExtension)) return heads;
  // A line's place is its list's number, so a blank line is an empty list.
  for (TextReader index(job.ctx.disk, job.PriorPath(kIndexExtension)); !index.AtEnd();) {
    heads.push_back(IntOf(index.Line()));
  }
  return heads;
}

// Each old item gives one new record in the same order, holding only the fields named by the
// range.
void CopyList(const std::vector<ItemRecord>& items, int list, const ListRange& range,
              ItemListWriter& lists) {
  Amount total;
  for (const ItemRecord& old : items) {
    ItemRecord& item = lists.Append(list, {});
    // Only a link of "0" is taken over; any other old value is left behind.
    if (TrimText(old[item_link::kPrevious]) == "0") item.Set(item_link::kPrevious, "0");
    for (const MovedField& field : range.fields) item.Set(field.to, TrimText(old[field.from]));
    if (range.has_total) total += AmountOf(old[kAmount.from]);
  }
  // Also reached for an empty chain and for ranges without a total, where nothing has been added
  // to the sum.
  lists.SetAmounts(list, total, 0);
}

ItemListWriter CopiedLists(const ClientJob& job) {
  const std::vector<Int32> heads = ReadPriorHeads(job);
  ItemListWriter lists(static_cast<int>(heads.size()));
  int list = 0;
  for (const Int32 head : heads) {
    // The number rises for every head, copied or not, so lists keep last year's numbers.
    if (const ListRange* range = RangeOf(job.type(), ++list)) {
      CopyList(ReadChain(job.ctx.disk, job.PriorPath(kItemExtension), list, head), list, *range,
               lists);
    } else if (head != 0) {
      // Called once for a list that has items but no range, however long its chain is. List 53 of
      // a P return is such a case.
      lists.SkipRecord();
    }
  }
  return lists;
}

}  // namespace

// The two files are stored together or not at all, so an index is not left without its items.
void TransferItemLists(ClientJob& job) {
  const ItemListWriter lists = job.IsIndividual() ? PayerLists(job) : CopiedLists(job);
  const std::string items = lists.ItemBytes();
  if (items.empty()) return;
  job.files[kItemExtension] = items;
  job.files[kIndexExtension] = lists.IndexText();
}

}  // namespace tax95
