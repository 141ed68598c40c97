/*
 * Scans the rules in order and runs only the first that fits the form and page, so a page's own
 * rules must precede a kEveryPage entry for the same form. The printer's name is returned even
 * when nothing matched.
 */
#include "loaders/frame/loader.h"

namespace tax95 {

std::string RunLoader(Context& ctx, std::span<const PageRules> pages) {
  Page page(ctx);
  for (const PageRules& rules : pages) {
    if (rules.form_code != ctx.block.FormCode) continue;
    if (rules.page_number != kEveryPage && rules.page_number != page.number()) continue;
    rules.fill(page, ctx.block);
    break;
  }
  return IsStateForm(ctx.block) ? "KURDELO.Exe" : "TIBROLAN.Exe";
}

}  // namespace tax95
