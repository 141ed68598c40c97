// The schedules of 5,000 assets may take at most 12 times as long as those of 500.
#include <benchmark/benchmark.h>

#include "depreciation/assets.h"

namespace tax95 {
namespace {

// The arguments are the number of assets, and how many of them each business has.
void DepreciationSchedules(benchmark::State& state) {
  constexpr std::string_view kTypes = "NAORM";
  const int assets = static_cast<int>(state.range(0));
  const int businesses = assets / static_cast<int>(state.range(1));
  DeprReturn test;
  test.AddNamedForm(form::kScheduleC, "C1348",
                    std::vector<std::vector<std::string>>(businesses, {"Shop", "1"}));
  for (int n = 1; n <= businesses; ++n) test.AddActivity({activity::kScheduleC, n});
  for (int n = 0; n < assets; ++n) {
    const ActivityKey key{activity::kScheduleC, n / static_cast<int>(state.range(1)) + 1};
    test.AddAsset(MakeAsset(kTypes.substr(n % 5, 1), "030595", {"9000", "3", "39", "", "100"})
                      .Set(asset::kKey, key.Bytes()));
  }
  for (auto _ : state) test.LoadPage(Loader5Main, "DEPRE", 1);
}
BENCHMARK(DepreciationSchedules)
    ->Args({500, 500})
    ->Args({5000, 5000})
    ->Args({500, 5})
    ->Args({5000, 5})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tax95
