// Makes the sample's clients from their texts: enter_client ROOT CLIENT.txt...

#include <iostream>

#include "pack/client_entries.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "platform/scripted_console.h"
#include "prior/conversion.h"

namespace tax95 {
namespace {

std::string FolderOf(const std::string& client) {
  return "C:\\TAX9" + Left(client, 1) + "\\DATA\\";
}

// A client who is in last year's folder and not yet in this year's starts from the transfer.
void TransferIfReturning(Context& ctx, const std::string& client) {
  // Only the year digit changes, so 5ABC1 looks for 4ABC1 in last year's folder.
  const std::string prior = IntText(IntOf(Left(client, 1)) - 1) + Mid(client, 2);
  if (ctx.disk.FileExists(FolderOf(client) + client)) return;
  if (!ctx.disk.FileExists(FolderOf(prior) + prior)) return;
  std::vector<ClientTransfer> clients{{.prior_name = prior,
                                       .new_stem = Left(client, Length(client) - 1),
                                       .choice = TransferChoice::kFederal}};
  ConvertClients(ctx, {FolderOf(prior), FolderOf(client)}, clients);
}

// Block, console and clock are new for each client, so only the files under root outlast a call.
void Enter(const std::string& root, const PackSource& source) {
  Block block;
  Disk disk(root);
  ScriptedConsole console;
  SystemClock clock;
  Context ctx{block, disk, console, clock};
  block.TaxYear = "95";
  // Comes before EnterClient, so that a returning client's converted files are there when the
  // entry starts.
  TransferIfReturning(ctx, source.name);
  block.SystemPrefix = "I";
  block.ClientBasePath = FolderOf(source.name) + source.name;
  EnterClient(ctx, source);
}

}  // namespace
}  // namespace tax95

int main(int argc, char** argv) try {
  if (argc < 3) throw tax95::PackError("usage: enter_client ROOT CLIENT.txt...");
  // The first exception ends the run: clients before it stay entered, those after it are not
  // tried.
  for (int file = 2; file < argc; ++file) tax95::Enter(argv[1], tax95::ReadSource(argv[file]));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "enter_client: " << error.what() << '\n';
  return 1;
}
