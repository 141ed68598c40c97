/*
 * Pairs each form name and page number with the function that fills that page, then hands the
 * whole table to the shared loader run. Each filler takes the page to write on and the block that
 * holds the return, so a new page needs a row here and, unless its filler is local, a declaration
 * in pages.h.
 */
#include "loaders/faldrin6/loader6.h"

#include "loaders/faldrin6/pages.h"
#include "loaders/frame/loader.h"

namespace tax95 {
namespace {

// The release of a child's exemption names the year that it is for.
void FillForm8332(Page& page, const Block& ret) { page.Put(4, ret.TaxYear); }

// clang-format off
constexpr PageRules kPages[] = {
    {"40V",   1, FillForm1040V},
    {"4835",  1, FillForm4835},
    {"4868",  1, FillForm4868},
    {"4952",  1, FillForm4952},
    {"4972",  1, FillForm4972Page1},
    {"4972",  2, FillForm4972Page2},
    {"5329",  1, FillForm5329Page1},
    {"5329",  2, FillForm5329Page2},
    {"5884",  1, FillForm5884},
    {"6198",  1, FillForm6198},
    {"6251",  1, FillForm6251},
    {"6252A", 1, FillForm6252ForRecord},
    {"6252B", 1, FillForm6252ForHome},
    {"6252C", 1, FillForm6252ForProperty},
    {"6765",  1, FillForm6765Page1},
    {"6765",  2, FillForm6765Page2},
    {"8271",  1, FillForm8271},
    {"8283A", 1, FillForm8283SectionA},
    {"8283B", 1, FillForm8283SectionB},
    {"8332",  kEveryPage, FillForm8332},
    {"8396",  1, FillForm8396},
    {"8453",  1, FillForm8453},
    {"8582",  1, FillForm8582},
    {"90221", 1, FillForeignAccountReport},
};
// clang-format on

}  // namespace

// The result is whatever text RunLoader gives back, and the table stays the same from run to run.
std::string Loader6Main(Context& ctx) { return RunLoader(ctx, kPages); }

}  // namespace tax95
