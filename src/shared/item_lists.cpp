/*
 * Reads and builds item lists: a file of fixed-length records chained by record number, and a text
 * index that gives a head and two amounts for each list. Reading a list reloads ItemListHead from
 * the index and then follows the links from that list's head. Federal and state lists differ only
 * in their paths and share ItemListHead, so loading one replaces the other. ItemListWriter goes
 * the opposite way, linking records in memory until Write puts out both files. Record numbers
 * count from 1, and 0 stands for no record.
 */
#include "shared/item_lists.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "shared/message_box.h"

namespace tax95 {
namespace {

void ReportBadHead(Context& ctx, int list) {
  ErrMsg(ctx.console,
         {"List Reference Error", "Invalid record numbers for list " + WithSignBlank(IntText(list)),
          "Please exit return and try again.  ", "Press any key to continue"},
         BoxKeys::kAny, ctx.block.ReverseAttr);
}

void LoadIndex(Context& ctx, const ItemListFiles& files) {
  ctx.block.ItemListHead.Dimension(0, kLastItemList);
  const std::int64_t size = ctx.disk.FileSize(files.items);
  if (size < 0 || !ctx.disk.FileExists(files.index)) return;
  // The division leaves out a partial record at the end: 1000 bytes hold 6 records of 150, so a
  // head of 7 is reported.
  const std::int64_t record_count = size / kItemRecordLength;
  TextReader index(ctx.disk, files.index);
  for (int list = 1; list <= kLastItemList && !index.AtEnd(); ++list) {
    ListHead& entry = ctx.block.ItemListHead(list);
    const double head = RealOf(index.Item());
    if (head > static_cast<double>(record_count)) {
      ReportBadHead(ctx, list);
    } else {
      entry.Head = ToInt32(head);
    }
    // The amounts are read even after a rejected head, because a list is known only by its
    // position in the index; leaving them unread would shift the values of the lists that follow.
    entry.FirstAmount = index.AmountItem();
    entry.SecondAmount = index.AmountItem();
  }
}

std::vector<ItemRecord> ReadList(Context& ctx, const ItemListFiles& files, int list) {
  if (!ctx.disk.FileExists(files.items)) return {};
  LoadIndex(ctx, files);
  return ReadChain(ctx.disk, files.items, list, ctx.block.ItemListHead(list).Head);
}

}  // namespace

ItemListFiles FederalListFiles(std::string_view client_base_path) {
  const std::string base(client_base_path);
  return {.items = base + ".OVF", .index = base + ".LST"};
}

ItemListFiles StateListFiles(std::string_view client_base_path, std::string_view state_code) {
  const std::string base(client_base_path);
  const std::string state(state_code);
  return {.items = base + ".V" + state, .index = base + ".L" + state};
}

void LoadListIndex(Context& ctx) { LoadIndex(ctx, FederalListFiles(ctx.block.ClientBasePath)); }

void LoadStateListIndex(Context& ctx) {
  LoadIndex(ctx, StateListFiles(ctx.block.ClientBasePath, ctx.block.StateCode));
}

std::vector<ItemRecord> ReadChain(Disk& disk, std::string_view path, int list, Int32 head,
                                  int record_length) {
  std::vector<ItemRecord> items;
  if (head <= 0) return items;
  File file = disk.Open(path, FileMode::kInput, record_length);
  const int count = file.RecordCount();
  // The link stays a double until it has been compared with the record count, so an oversized
  // number is rejected before ToInt32 sees it. In a file of 3 records, the chain 1, 2, 1 is read
  // three times and fails when a fourth link is still above 0.
  for (double link = static_cast<double>(head); link > 0;) {
    // A chain of more records than the file holds has come round to one of them again.
    if (link > count || std::ssize(items) == count) {
      Fail(kBadRecordNumber, file.path() + ", list " + IntText(list));
    }
    items.emplace_back(file.ReadRecord(ToInt32(link)));
    link = std::nearbyint(RealOf(items.back()[item_link::kNext]));
  }
  return items;
}

std::vector<ItemRecord> ReadItemList(Context& ctx, int list) {
  return ReadList(ctx, FederalListFiles(ctx.block.ClientBasePath), list);
}

std::vector<ItemRecord> ReadStateItemList(Context& ctx, int list) {
  return ReadList(ctx, StateListFiles(ctx.block.ClientBasePath, ctx.block.StateCode), list);
}

ItemListWriter::ItemListWriter(int list_count) : heads_(1, list_count), tails_(1, list_count) {}

// Replaces whatever links the item came with. If list 5 gets record 1, list 6 record 2 and list 5
// another item, that item becomes record 3 with previous 1, and record 1 gets next 3. The returned
// reference holds only until the next Append, which may move the records.
ItemRecord& ItemListWriter::Append(int list, ItemRecord item) {
  // Skipped numbers become real records only now: one record and one skip grow the file to 2, and
  // the new item is number 3.
  records_.resize(records_.size() + std::exchange(skipped_, 0));
  const int number = static_cast<int>(records_.size()) + 1;
  const int previous = std::exchange(tails_(list), number);
  if (previous == 0) {
    heads_(list).Head = number;
  } else {
    records_[previous - 1].Set(item_link::kNext, IntText(number));
  }
  records_.push_back(item.Set(item_link::kNext, "0").Set(item_link::kPrevious, IntText(previous)));
  return records_.back();
}

void ItemListWriter::SetAmounts(int list, Amount first, Amount second) {
  heads_(list).FirstAmount = first;
  heads_(list).SecondAmount = second;
}

std::string ItemListWriter::ItemBytes() const {
  std::string items;
  for (const ItemRecord& record : records_) items += record.bytes();
  return items;
}

std::string ItemListWriter::IndexText() const {
  TextWriter index;
  // Lists without items get a line too, since LoadIndex finds a list by counting lines.
  for (int list = 1; list <= heads_.upper(); ++list) {
    const ListHead& entry = heads_(list);
    index.Line(IntText(entry.Head) + ", " + AmountText(entry.FirstAmount) + ", " +
               AmountText(entry.SecondAmount));
  }
  return index.text();
}

void ItemListWriter::Write(Disk& disk, const ItemListFiles& files) const {
  disk.WriteFile(files.items, ItemBytes());
  disk.WriteFile(files.index, IndexText());
}

}  // namespace tax95
