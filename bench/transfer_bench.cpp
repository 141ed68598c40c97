// Transferring 1,000 clients may take at most 12 times as long as 100.
#include <benchmark/benchmark.h>

#include "platform/number_text.h"
#include "prior/transfer.h"
#include "prior/two_years.h"

namespace tax95 {
namespace {

void TransferClients(benchmark::State& state) {
  constexpr int kFirstNumber = 100'000;
  constexpr int kShuffle = 37;  // so that the names need sorting
  TwoYears years;
  years.block.DestDir = TwoYears::kDestination;
  years.block.SetupFields.Set(4, "LPT1");
  years.MapCells("D2");
  years.AddPriorForm({"C", 1, "i00c4.dat", "SCHEDULE C", "G10", "G10", "G10"}, {});
  for (int client = 0; client < state.range(0); ++client) {
    years.number = IntText(kFirstNumber + client);
    years.LastYear(
        {{"D2", "SAMPLE " + IntText(client * kShuffle % state.range(0))}, {"G102", "FIRST BANK"}},
        {{3900, 1}});
    years.PriorFile("C", FitTo("SHOP", 32));
  }
  // The whole program: list the clients, mark all, transfer them and print the report.
  years.console.SetKeys(
      {"Enter", "Enter", "Alt-A", "F10", "Enter", "Enter", "Enter", "F10", "Y", "Esc", "Esc"});
  for (auto _ : state) TransferMain(years.ctx);
  if (std::ssize(years.disk.FileList(years.block.DestDir + "5*.")) != state.range(0)) {
    state.SkipWithError("not every client was transferred");
  }
}
BENCHMARK(TransferClients)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tax95
