/*
 * Lists the clients of a data directory with their display names, in sorted order.
 * LoadSourceClientList first collects the client file names, whose number is the test of the list
 * file. If that file passes, its rows are taken in the order they stand in. Otherwise the names
 * come from the summary lines of the client files, and the result is sorted and written as the new
 * list file. Sorting works on keys paired with client positions, and moves the clients themselves
 * only at the end.
 */
#include "prior/client_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/number_text.h"
#include "platform/text_file.h"
#include "prior/directories.h"
#include "shared/client_file.h"
#include "shared/formatting.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kFileNameLength = 8;
constexpr int kListedNameWidth = 25;
constexpr int kSpareRows = 50;
constexpr int kFewestClientLines = 10;
constexpr char kSeparator = '*';

// The year's digit, six characters of client number and the return type.
bool IsClientName(std::string_view name, std::string_view year_digit) {
  return Length(name) == kFileNameLength && name.starts_with(year_digit) &&
         IsLettersAndDigits(name);
}

ListedClient Listed(std::string file_name, std::string display_name) {
  return {{.prior_name = std::move(file_name), .display_name = std::move(display_name)}};
}

// "SMITH, JOHN Q."
std::string ListedName(const std::string& first, const std::string& initial, std::string last) {
  if (first.empty()) return last;
  return last + ", " + first + (initial.empty() ? "" : " " + initial + ".");
}

// Nothing for a file too short to be a client's.
std::optional<std::string> DisplayNameIn(Disk& disk, const std::string& path) {
  // An empty file is still listed, with a blank name. One that has text but fewer than ten lines
  // is left out.
  if (disk.FileSize(path) == 0) return "";
  TextReader reader(disk, path);
  Array<std::string> summary(1, kFewestClientLines);
  for (int line = 1; line <= summary.upper(); ++line) {
    if (reader.AtEnd()) return std::nullopt;
    summary(line) = reader.Line();
  }
  if (path.back() != return_type::kIndividual) return summary(2);
  return ListedName(TrimText(summary(2)), TrimText(summary(3)), TrimText(summary(4)));
}

ClientList ReadClientDirectory(Context& ctx, std::string_view directory,
                               const std::vector<std::string>& file_names) {
  FlashMsg(ctx, " Rebuilding the Directory ");
  // Capacity counts the files found, even those left out below: 10 files give 60 rows.
  ClientList list{.capacity = static_cast<int>(file_names.size()) + kSpareRows};
  for (const std::string& file_name : file_names) {
    if (const auto name = DisplayNameIn(ctx.disk, DirFmt(directory) + file_name)) {
      list.clients.push_back(Listed(file_name, *name));
    }
  }
  FixLine(ctx);
  return list;
}

void WriteClientList(Context& ctx, const std::string& path, const ClientList& list) {
  FlashMsg(ctx, " Writing Directory ");
  TextWriter text;
  text.Line(IntText(list.count()));
  for (const ListedClient& client : list.clients) {
    text.Line(client.prior_name + kSeparator + TrimText(client.display_name) + kSeparator);
  }
  // An empty list leaves no file behind. ReadClientList would not use one anyway, since it stops
  // at a count of 0.
  if (list.clients.empty()) {
    ctx.disk.DeleteFile(path);
  } else {
    ctx.disk.WriteFile(path, text.text());
  }
  FixLine(ctx);
}

std::optional<ListedClient> ParseRow(const std::string& row, std::string_view year_digit) {
  // A row such as "5000123I*SMITH, JOHN*" gives the file name "5000123I" and the name "SMITH,
  // JOHN".
  const std::size_t separator = row.find(kSeparator);
  const std::string file_name = Upper(row.substr(0, separator));
  if (separator == row.npos || !IsClientName(file_name, year_digit)) return std::nullopt;
  // The cut to 25 characters comes before the search for the closing separator. A name that fills
  // the width therefore has no separator in it and is kept as it stands.
  const std::string name = row.substr(separator + 1, kListedNameWidth);
  const std::size_t end = name.find(kSeparator);
  return Listed(file_name, end == name.npos ? name : TrimText(name.substr(0, end)));
}

// Nothing unless the file is sound and lists `count` clients.
std::optional<ClientList> ReadClientList(Context& ctx, const std::string& path, int count,
                                         std::string_view year_digit) {
  if (count == 0 || !ctx.disk.FileExists(path)) return std::nullopt;
  TextReader reader(ctx.disk, path);
  // The first line holds the count, so a list of another size is refused before its rows are read.
  if (reader.AtEnd() || std::nearbyint(RealOf(reader.Line())) != count) return std::nullopt;
  FlashMsg(ctx, " Reading Directory ");
  ClientList list{.capacity = count};
  while (!reader.AtEnd()) {
    const std::optional<ListedClient> client = ParseRow(reader.Line(), year_digit);
    // One bad row, even a blank one, rejects the whole list, and the caller then rebuilds it.
    if (!client) return std::nullopt;
    list.clients.push_back(*client);
  }
  FixLine(ctx);
  // The first line can agree with the directory while rows are lacking or left over, so the rows
  // are counted too.
  if (list.count() != count) return std::nullopt;
  return list;
}

// Empty for a client without a name or a number. Numbers line up on the right and come before those
// that begin with a letter.
std::string SortKeyOf(const ListedClient& client, bool by_name) {
  if (by_name) return IsBlank(client.display_name) ? "" : Upper(client.display_name);
  const std::string number = ClientNumber(client.prior_name);
  if (number.empty()) return "";
  // Without the padding "123" would sort before "45" as text. The return type at the end orders
  // clients that share a number.
  return (IsDigit(First(number)) ? PadLeft(number, kClientNumberWidth)
                                 : PadRight(number, kClientNumberWidth)) +
         client.type();
}

struct SortRow {
  std::string key;
  // The client's position in the unsorted list.
  int client;

  bool GoesBefore(const SortRow& other) const {
    // Rows with empty keys go last. Equal keys, or two empty ones, give false both ways, which
    // keeps the sort from swapping them back and forth forever.
    return !key.empty() && (other.key.empty() || key < other.key);
  }
};

// The sequence of exchanges decides the order of namesakes, which list files have always had.
void SortByShrinkingGaps(std::vector<SortRow>& rows) {
  // Gaps are one less than a power of two and halve down to 1: 100 rows give 31, 15, 7, 3, 1.
  // Under four rows the first gap is 3, which also keeps an empty list out of the subtraction.
  const std::size_t first_gap = rows.size() < 4 ? 3 : (std::bit_floor(rows.size()) - 1) / 2;
  // A row moves at most one gap per comparison and is not followed further down, so one run
  // through the gaps may not be enough. The runs repeat until one makes no swap; its gap of 1 has
  // then found all neighbours in order.
  for (bool swapped = true; std::exchange(swapped, false);) {
    for (std::size_t gap = first_gap; gap > 0; gap /= 2) {
      for (std::size_t row = gap; row < rows.size(); ++row) {
        if (!rows[row].GoesBefore(rows[row - gap])) continue;
        std::swap(rows[row], rows[row - gap]);
        swapped = true;
      }
    }
  }
}

}  // namespace

std::string ClientNumber(std::string_view name) {
  return StripZer(Mid(name, 2, kClientNumberWidth));
}

bool ClientList::AnyMarked() const { return std::ranges::any_of(clients, &ListedClient::marked); }

void ClientList::MarkAll(bool marked) {
  for (ListedClient& client : clients) client.marked = marked;
}

std::string ClientListPath(std::string_view directory, std::string_view year) {
  return DirFmt(directory) + "CLIST." + IntText(IntOf(year));
}

ClientList LoadSourceClientList(Context& ctx, std::string_view directory) {
  const std::string year = PriorYearText(ctx.block.TaxYear);
  const std::string digit = Right(year, 1);
  const std::string path = ClientListPath(directory, year);
  std::vector<std::string> names = ctx.disk.FileList(DirFmt(directory) + digit + "???????.");
  // The wildcards can match names with other characters than letters and digits. These must go
  // before the names are counted, because the list file is checked against that count.
  std::erase_if(names, [&](const std::string& name) { return !IsClientName(name, digit); });
  if (auto list = ReadClientList(ctx, path, static_cast<int>(names.size()), digit)) return *list;

  ClientList list = ReadClientDirectory(ctx, directory, names);
  // Sorting comes before writing, because a list read back from the file is not sorted again.
  if (list.count() > 1) SortClients(ctx, list);
  WriteClientList(ctx, path, list);
  return list;
}

bool SortsByName(const Block& block) { return First(block.ClientSortKey) == 'N'; }

void SortClients(Context& ctx, ClientList& list) {
  FlashMsg(ctx, "Sorting");
  // This must precede the loop, where SortsByName reads the key for each client. The change stays
  // in the block after the sort.
  if (ctx.block.DirListFlag == 0) ctx.block.ClientSortKey = "N";
  std::vector<SortRow> rows;
  for (int client = 0; client < list.count(); ++client) {
    rows.push_back({SortKeyOf(list.clients[client], SortsByName(ctx.block)), client});
  }
  SortByShrinkingGaps(rows);
  std::vector<ListedClient> sorted;
  // Each position occurs once in the rows, so no client is moved from twice. Marks travel with
  // their clients.
  for (const SortRow& row : rows) sorted.push_back(std::move(list.clients[row.client]));
  list.clients = std::move(sorted);
  FixLine(ctx);
}

}  // namespace tax95
