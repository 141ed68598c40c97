/*
 * Ties each form name and page number to the function that fills that page, and hands the whole
 * table to RunLoader, whose result Loader8Main returns unchanged. A new page needs both its
 * declaration in pages.h and a row here.
 */
#include "loaders/faldrin8/loader8.h"

#include "loaders/faldrin8/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"40NR",  1, FillForm1040NRPage1},
    {"40NR",  2, FillForm1040NRPage2},
    {"40NR",  3, FillForm1040NRPage3},
    {"40NR",  4, FillForm1040NRPage4},
    {"40NR",  5, FillForm1040NRPage5},
    {"8586",  1, FillForm8586},
    {"8615",  1, FillForm8615},
    {"8801",  1, FillForm8801},
    {"8822",  1, FillForm8822},
    {"8824A", 1, FillForm8824Exchange},
    {"8824B", 1, FillForm8824ConflictSale},
    {"8888",  1, FillForm8888},
    {"9465",  1, FillForm9465},
};
// clang-format on

}  // namespace

std::string Loader8Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
