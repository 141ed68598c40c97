// The frame of the eight form loaders: fill one page, then hand back to its form printer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "loaders/frame/page.h"

namespace tax95 {

constexpr int kEveryPage = 0;

// The rules of one page. They read the return from `ret`; the few that write to it, or that walk a
// file, do so through page.ctx().
struct PageRules {
  std::string_view form_code;
  int page_number;
  void (*fill)(Page& page, const Block& ret);
};

// Runs the first rules that match FormCode and PageNumber; any other page is left as it is.
std::string RunLoader(Context& ctx, std::span<const PageRules> pages);

}  // namespace tax95
