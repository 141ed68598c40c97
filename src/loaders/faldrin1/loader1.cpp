/*
 * Maps each page of this loader, by form code and page number, to the function that fills it, and
 * passes the table with the context to RunLoader, whose result it returns. A new page needs a row
 * here and a function with the common signature.
 */
#include "loaders/faldrin1/loader1.h"

#include "loaders/faldrin1/pages.h"
#include "loaders/frame/care_credit.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"1040", 1, FillForm1040Page1},
    {"1040", 2, FillForm1040Page2},
    {"A",    1, FillForm1040APage1},
    {"A",    2, FillForm1040APage2},
    {"BCVR", 1, FillCover},
    {"CVR",  1, FillCenteredCover},
    {"X",    1, FillForm1040XPage1},
    {"X",    2, FillForm1040XPage2},
    {"EZ",   1, FillForm1040EZ},
    {"A1",   1, FillSchedule1},
    {"A2",   1, FillSchedule2Page1},
    {"A2",   2, FillCareBenefitsPage},
    {"A3",   1, FillSchedule3Page1},
    {"A3",   2, FillSchedule3Page2},
};
// clang-format on

}  // namespace

std::string Loader1Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
