// PRIOR03, QSORT, QSORT2: the clients of a data directory, and the list file that saves reading
// every client's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prior/conversion.h"
#include "shared/context.h"

namespace tax95 {

constexpr int kClientNumberWidth = 6;

// The number in a client's file name or stem, without its leading zeros.
std::string ClientNumber(std::string_view name);

struct ListedClient : ClientTransfer {
  bool marked = false;

  char type() const { return prior_name.back(); }
};

struct ClientList {
  std::vector<ListedClient> clients;
  int capacity = 0;  // a rebuilt list has spare rows, which the name file of a transfer shows

  int count() const { return static_cast<int>(clients.size()); }
  bool AnyMarked() const;
  void MarkAll(bool marked);
};

std::string ClientListPath(std::string_view directory, std::string_view year);

// Reads last year's list. One that is damaged, or counts another number of clients than the
// directory holds, is rebuilt from the client files and written anew.
ClientList LoadSourceClientList(Context& ctx, std::string_view directory);

bool SortsByName(const Block& block);

// By name or by number, as ClientSortKey says. Without DirListFlag it is always by name.
void SortClients(Context& ctx, ClientList& list);

}  // namespace tax95
