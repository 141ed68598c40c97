// Transferring 1,000 clients may take at most 12 times as long as 100.
#include <benchmark/benchmark.h>

#include "platform/number_text.h"
#include "prior/two_years.h"

namespace tax95 {
namespace {

void TransferClients(benchmark::State& state) {
  constexpr int kFirstNumber = 100'000;
  TwoYears years;
  years.MapCells("D2");
  years.AddPriorForm({"C", 1, "i00c4.dat", "SCHEDULE C", "G10", "G10", "G10"}, {});
  std::vector<ClientTransfer> clients;
  for (int client = 0; client < state.range(0); ++client) {
    years.number = IntText(kFirstNumber + client);
    years.LastYear({{"D2", "SAMPLE"}, {"G102", "FIRST BANK"}}, {{3900, 1}});
    years.PriorFile("C", FitTo("SHOP", 32));
    clients.push_back({"4" + years.number + "I", "SAMPLE", "5" + years.number});
  }
  for (auto _ : state) years.TransferAll(clients);
}
BENCHMARK(TransferClients)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tax95
