// TALVEK3, POPST3: the client's item lists, kept in an item-list file with an index beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/context.h"
#include "shared/item_records.h"

namespace tax95 {

struct ItemListFiles {
  std::string items;
  std::string index;
};
ItemListFiles FederalListFiles(std::string_view client_base_path);
ItemListFiles StateListFiles(std::string_view client_base_path, std::string_view state_code);

// Rebuild ItemListHead. A head beyond the item-list file is reported and its list left empty.
void LoadListIndex(Context& ctx);
void LoadStateListIndex(Context& ctx);

// The one walk: the records of the chain from `head`, in order. It only reads. A link of 0 or less
// ends the list; a link past the end, or a cycle, is run-time error 63.
std::vector<ItemRecord> ReadChain(Disk& disk, std::string_view path, int list, Int32 head,
                                  int record_length = kItemRecordLength);

// Load the index anew and read one list. A client without an item-list file has no items.
std::vector<ItemRecord> ReadItemList(Context& ctx, int list);
std::vector<ItemRecord> ReadStateItemList(Context& ctx, int list);

// Builds an item-list file and its index.
class ItemListWriter {
 public:
  explicit ItemListWriter(int list_count = kLastItemList);

  // Adds the record to the end of the file and links it behind the list's last one.
  ItemRecord& Append(int list, ItemRecord item);
  // Leaves one record number unused. It holds blanks once a later record follows it.
  void SkipRecord() { ++skipped_; }
  void SetAmounts(int list, Amount first, Amount second);

  std::string ItemBytes() const;
  std::string IndexText() const;
  void Write(Disk& disk, const ItemListFiles& files) const;

 private:
  std::vector<ItemRecord> records_;
  Array<ListHead> heads_;
  Array<int> tails_;
  int skipped_ = 0;
};

}  // namespace tax95
