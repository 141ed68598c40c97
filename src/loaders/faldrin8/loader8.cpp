#include "loaders/faldrin8/loader8.h"

#include "loaders/faldrin8/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"40NR", 1, FillForm1040NRPage1},
    {"40NR", 2, FillForm1040NRPage2},
    {"40NR", 3, FillForm1040NRPage3},
    {"40NR", 4, FillForm1040NRPage4},
    {"40NR", 5, FillForm1040NRPage5},
};
// clang-format on

}  // namespace

std::string Loader8Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
