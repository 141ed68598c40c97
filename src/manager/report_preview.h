// How the top of an 80-column report will look.
#pragma once

#include "manager/field_list.h"
#include "manager/report_layout.h"
#include "shared/context.h"

namespace tax95 {

// Shows the preview until Esc.
void PreviewReport(Context& ctx, const ReportLayoutRecord& layout, const FieldList& fields);

}  // namespace tax95
