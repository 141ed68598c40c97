/*
 * Fills or empties the run of fields in the preparer's area. The setup answers govern the date and
 * the whole block, while the check for an unpaid preparer is a separate call that acts only on
 * electronically filed returns.
 */
#include "loaders/frame/preparer_area.h"

#include "shared/answers.h"
#include "shared/practice.h"
#include "shared/return_lines.h"

namespace tax95 {

bool IsUnpaidPreparer(std::string_view code) {
  // The whole code must match once trimmed and in capitals, so " vita " is found but "VITA1" is
  // not.
  return IsOneOf(Upper(TrimText(code)), {"TCEX", "TC", "TCE", "TCX", "VITA", "VITAT", "SELFH",
                                         "IRSP", "IRSR", "OUT", "SELF"});
}

bool PrintsPreparationDate(const Block& ret) {
  return IsY(ret.SetupFields(setup::kDatesSignature));
}

bool OmitsPreparerArea(const Block& ret) { return IsY(ret.SetupFields(setup::kNoPreparerBlock)); }

void FillPreparerArea(Page& page, const Block& ret, PreparerArea area) {
  page.Put(area.first, PrintsPreparationDate(ret) ? ret.HeaderText(header::kSignedOn) : "");
  // Must follow the date: the range includes the first field, so an omitted area loses the date
  // just written.
  if (OmitsPreparerArea(ret)) page.EmptyRange(area.first, area.last);
}

void EmptyIfPreparerIsUnpaid(Page& page, const Block& ret, PreparerArea area) {
  if (IsY(ret.A(answer::kFilesElectronically)) && IsUnpaidPreparer(ret.B(preparer::kCode))) {
    page.EmptyRange(area.first, area.last);
  }
}

}  // namespace tax95
