/*
 * Ties each form code and page number to the function that fills that page, and runs the loader
 * over the resulting table. One function may serve several rows: the three sheets of 6841 share
 * one, as do those of 6842 and the two pages of 4136, and such a function tells its pages apart by
 * the page number. A new page needs a row here as well as its function.
 */
#include "loaders/faldrin4/loader4.h"

#include "loaders/faldrin4/pages.h"
#include "loaders/frame/care_credit.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// clang-format off
constexpr PageRules kPages[] = {
    {"2119",  1, FillForm2119},
    {"2120",  1, FillForm2120},
    {"2210",  1, FillForm2210Page1},
    {"2210",  2, FillForm2210Page2},
    {"2210",  3, FillForm2210Page3},
    {"2210F", 1, FillForm2210F},
    {"2441",  1, FillForm2441Page1},
    {"2441",  2, FillCareBenefitsPage},
    {"2555",  1, FillForm2555Page1},
    {"2555",  2, FillForm2555Page2},
    {"2555",  3, FillForm2555Page3},
    {"25EZ",  1, FillForm2555EZPage1},
    {"25EZ",  2, FillForm2555EZPage2},
    {"2688",  1, FillForm2688},
    {"2848",  1, FillForm2848Page1},
    {"2848",  2, FillForm2848Page2},
    {"3468",  1, FillForm3468},
    {"3800",  1, FillForm3800},
    {"3903",  1, FillForm3903},
    {"3903F", 1, FillForm3903F},
    {"4136",  1, FillForm4136},
    {"4136",  2, FillForm4136},
    {"4137",  1, FillForm4137},
    {"6841",  1, FillForm4684SectionA},
    {"6841",  2, FillForm4684SectionA},
    {"6841",  3, FillForm4684SectionA},
    {"6842",  1, FillForm4684SectionB},
    {"6842",  2, FillForm4684SectionB},
    {"6842",  3, FillForm4684SectionB},
};
// clang-format on

}  // namespace

// The table is fixed at compile time; what varies from run to run comes in through the context.
std::string Loader4Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
