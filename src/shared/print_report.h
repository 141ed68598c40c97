// Printing a text report to a printer page by page, with the stop box that lets the preparer end
// it with Esc.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shared/context.h"

namespace tax95 {

constexpr int kReportPrinted = 0, kReportStopped = -1;

// Prints the text file to the open printer in the layout of its kind: "DIAGS" (the diagnostics
// report), "NOTES", "DEPR", "8582 WKS", "AMT PAS", "PTP WKS", "BILLING", "TRANS", "LET",
// "FEDSUPPL" or "SUPPLE"; a kind not in that list prints as "8582 WKS" does. Gives kReportStopped
// when the preparer stopped it, else kReportPrinted.
int PrintReport(Context& ctx, std::string_view file, File& printer, std::string_view kind);

// Whether the preparer has pressed Esc and then confirms the stop. Other keys stay waiting.
bool EscKeyBox(Context& ctx);

// Beeps and shows the lines in a box of 48 columns from row `top` until a key closes it. Whether
// that key was Esc.
bool EscapesBox(Context& ctx, int top, std::initializer_list<std::string_view> lines);

}  // namespace tax95
