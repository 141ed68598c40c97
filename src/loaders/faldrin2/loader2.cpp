/*
 * Pairs the schedule pages with their fill functions and runs the table through RunLoader.
 * Schedule C-EZ has two rows with one function: page 3 of SCHC and page 1 of CEZ.
 */
#include "loaders/faldrin2/loader2.h"

#include "loaders/faldrin2/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"SCHA",  1, FillScheduleA},
    {"BUHA1", 1, FillEmployeeHomeOffice},
    {"SCHB",  1, FillScheduleB},
    {"SCHC",  1, FillScheduleCPage1},
    {"SCHC",  2, FillScheduleCPage2},
    {"SCHC",  3, FillScheduleCEZ},
    {"CEZ",   1, FillScheduleCEZ},
    {"SCHD",  1, FillScheduleDPage1},
    {"SCHD",  2, FillScheduleDPage2},
};
// clang-format on

}  // namespace

std::string Loader2Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
