// The conversion of last year's clients into this year's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shared/context.h"

namespace tax95 {

// Which of a client's data is carried over, replacing that part of a client of the same name.
enum class TransferChoice : char { kAll = 'A', kFederal = 'F', kState = 'T' };

enum class TransferOutcome {
  kNotTransferred,  // the transfer was stopped, or failed, before this client was complete
  kTransferred,
  kSkipped,  // the preparer skipped this client, or stopped the transfer here
  kMissing,  // last year's client file is gone; the preparer was told and nothing was changed
};

// One marked client.
struct ClientTransfer {
  std::string prior_name;    // "4000123I"; the last letter is the return type
  std::string display_name;  // shown while the client is converted
  std::string new_stem;      // "5000123"
  TransferChoice choice = TransferChoice::kAll;

  TransferOutcome outcome = TransferOutcome::kNotTransferred;
  bool deceased = false;  // last year's return shows the taxpayer or the spouse as deceased
};

// Where one client's files are. Each base ends in a point, ready for an extension.
struct ClientPaths {
  std::string prior_base;
  std::string new_base;
  std::vector<std::string> prior_extensions;  // of last year's side files, in directory order
};

// The contents of this year's side files, by upper-case extension.
using SideFiles = std::map<std::string, std::string>;

struct TransferFolders {
  std::string source;
  std::string destination;
};

// Converts the clients, return type by return type, and sets each one's outcome as it goes, so the
// outcomes are true after a run-time error too. Last year's files are only read. A name that is not
// letters and digits of the right length is run-time error 64.
void ConvertClients(Context& ctx, const TransferFolders& folders,
                    std::vector<ClientTransfer>& clients);

}  // namespace tax95
