// The cover pages of a printed return. Their eight lines arrive filled; the last four are the
// firm's.
#include "loaders/faldrin1/pages.h"
#include "shared/practice.h"

namespace tax95 {
namespace {

constexpr int kOmitFirmFromCover = 115;  // of SetupFields

constexpr int kFirstFirmLine = 5;
constexpr int kLastLine = 8;

bool OmitsFirm(const Block& ret) { return TrimRight(ret.SetupFields(kOmitFirmFromCover)) == "Y"; }

}  // namespace

void FillCover(Page& page, const Block& ret) {
  if (OmitsFirm(ret)) return page.EmptyRange(kFirstFirmLine, kLastLine);
  const std::string preparer = TrimText(ret.SetupFields(setup::kPreparer));
  page.Put(kFirstFirmLine, preparer.empty() ? TrimRight(ret.SetupFields(setup::kFirm)) : preparer);
}

void FillCenteredCover(Page& page, const Block& ret) {
  FillCover(page, ret);
  const int last = OmitsFirm(ret) ? kFirstFirmLine - 1 : kLastLine;
  for (int line = 1; line <= last; ++line) page.Center(line);
}

}  // namespace tax95
