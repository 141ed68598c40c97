/*
 * Ties page names to the functions that fill them and leaves the run to RunLoader; for 4562 the
 * page 1 rule stands before the kEveryPage one.
 */
#include "depreciation/loader5.h"

#include "depreciation/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"4797A", 1, FillForm4797Page1},
    {"4797B", 1, FillForm4797Page2},
    {"4562A", 1, FillForm4562Summary},
    {"4562",  1, FillForm4562Page1},
    {"4562",  kEveryPage, FillForm4562Page2},
    {"DEPRE", kEveryPage, RunDeprSchedules},
};
// clang-format on

}  // namespace

std::string Loader5Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
