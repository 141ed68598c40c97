// Stands in for the form printers: starts a loader for each page of the print list, and lists the
// fields it filled. It draws no forms and fills no amount lines.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

class ProofPrinter {
 public:
  // Empties the host file that the proof goes to.
  explicit ProofPrinter(std::string proof_file);

  // Called at each hand-over to a form printer. Gives the next page's loader, or else IYEB.
  std::string Resume(Context& ctx);

 private:
  struct Form {
    std::string loader;
    int pages = 1;
  };

  void Start(Context& ctx);
  bool Advance(Block& block);
  void PreparePage(Context& ctx);
  void ListPage(const Block& block) const;
  void ListFile(Context& ctx, std::string_view title, std::string_view extension) const;

  std::string proof_file_;
  std::map<std::string, Form> forms_;  // by load code
  Form form_;
  int entry_ = 0, copy_ = 0, page_ = 0;
  bool loading_ = false;
};

}  // namespace tax95
