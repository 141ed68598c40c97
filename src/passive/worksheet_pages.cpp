/*
 * Builds the worksheets as one running text while counting the lines on the current page. Row and
 * Together both append and count, but within the class only Row acts on the count, so a block
 * written by Together is never split. The heading last set is kept, because a page break in Row
 * has to print it again.
 */
#include "passive/worksheet_pages.h"

#include <utility>

#include "platform/number_text.h"
#include "shared/formatting.h"
#include "shared/names.h"

namespace tax95::passive {
namespace {

constexpr int kLinesOnFullPage = 55;
constexpr int kYearIndent = 70;
constexpr int kNameWidth = 58;

}  // namespace

void WorksheetPages::Heading(Lines heading) {
  heading_ = std::move(heading);
  Together(heading_);
}

void WorksheetPages::Row(std::string_view line) {
  text_.Line(line);
  // The check follows the write, so the 56th line still lands on the old page; the new page's
  // header and repeated heading then count toward its own limit.
  if (++lines_on_page_ <= kLinesOnFullPage) return;
  NewPage();
  Together(heading_);
}

void WorksheetPages::Together(const Lines& lines) {
  for (const std::string& line : lines) {
    text_.Line(line);
    ++lines_on_page_;
  }
}

void WorksheetPages::PageHeader() {
  Together(
      {"", "", Spaces(kYearIndent) + "19" + block_.TaxYear, NameAndSsn(), Repeat('-', kPageWidth)});
}

void WorksheetPages::FormFeed() {
  text_.Line("\f");
  lines_on_page_ = 0;
}

void WorksheetPages::NewPage() {
  FormFeed();
  PageHeader();
}

std::string WorksheetPages::NameAndSsn() {
  BigName(block_);
  return PadRight("Name: " + block_.NameLine, kNameWidth) +
         "SSN: " + InDash(block_.D(kTaxpayer.ssn), 'S');
}

std::string Figure(Amount amount, int width) { return AmtLine("", amount, width); }

std::string Column(Amount amount, int width) { return AmtLine("|", amount, width); }

std::string RatioFigure(float ratio, int width) {
  return PadLeft(RealText(ratio) + (ratio == 1 ? "." : ""), width);
}

}  // namespace tax95::passive
