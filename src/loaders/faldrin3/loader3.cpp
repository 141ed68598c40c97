/*
 * Routes each form's code and page number to the function that fills that page. The routes are one
 * constant table, which Loader3Main hands to RunLoader together with the caller's context,
 * returning its result unchanged. The fillers are declared in pages.h, so a further page needs a
 * declaration there and a row in the table.
 */
#include "loaders/faldrin3/loader3.h"

#include "loaders/faldrin3/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"ES",    1, FillVouchersPage1},
    {"ES",    2, FillVouchersPage2},
    {"EIC",   1, FillScheduleEic},
    {"SCHH",  1, FillScheduleHPage1},
    {"SCHH",  2, FillScheduleHPage2},
    {"SCHEA", 1, FillScheduleESummary},
    {"SCHEB", 1, FillScheduleEPage1},
    {"SCHEC", 1, FillScheduleEPage2},
    {"4255",  1, FillForm4255},
    {"21EZ",  1, FillForm2106EZ},
    {"2106",  1, FillForm2106Page1},
    {"2106",  2, FillForm2106Page2},
    {"BUH11", 1, FillFirstHomeOffice},
    {"BUH21", 1, FillSecondHomeOffice},
    {"1116",  1, FillForm1116Page1},
    {"1116",  2, FillForm1116Page2},
    {"SCHF",  1, FillScheduleFPage1},
    {"SCHF",  2, FillScheduleFPage2},
    {"SE1",   1, FillShortScheduleSE},
    {"SE2",   1, FillLongScheduleSE},
    {"SCHR",  1, FillScheduleRPage1},
    {"SCHR",  2, FillScheduleRPage2},
    {"1310",  1, FillForm1310},
};
// clang-format on

}  // namespace

std::string Loader3Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
