/*
 * Holds the special cases of the setup record, keyed by element number: legends, defaults, state
 * checks and follow-up screens. The tables pair element numbers with what belongs to them, and a
 * number missing from a table gets the plain treatment. CheckSetupEntry may replace the entry and
 * set related values in the block, but leaves storing the entry itself to its caller.
 */
#include "manager/setup_fields.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/console.h"
#include "platform/number_text.h"
#include "shared/names.h"
#include "shared/practice.h"
#include "shared/status_line.h"

namespace tax95 {
namespace {

constexpr int kInsertCodesSetup = 52;
constexpr int kFirmStateCopySetup = 88;
constexpr int kOtherStateSetups[] = {117, 120, 123};

struct Legend {
  std::array<int, 4> elements;
  std::string_view text;
};
constexpr Legend kPrintingLegends[] = {
    {{72, 73, 59, 85}, " N = No Printing     C = Continuous Blank Paper     S = Single Sheet "},
    {{323, 327}, " L = Left Justify    C = Center    R = Right Justify "},
    {{71}, " S = Print by Attachment Sequence Number   F = Print by Form Number "},
};
// These give way to a detail screen.
constexpr Legend kAccountLegends[] = {
    {{102, 108}, "C = Checking     S = Savings"},
    {{103, 109}, "C = Check    O = Other"},
    {{104, 110}, "T = Taxpayer     S = Spouse     J = Joint"},
};

struct Default {
  int element;
  std::string_view value;
};
constexpr Default kDefaults[] = {{94, "7"}, {95, "8"},  {96, "9"}, {97, "9"},
                                 {98, "9"}, {161, "9"}, {162, "9"}};

struct FollowUp {
  int element, screen;
};
constexpr FollowUp kFollowUps[] = {{75, 9}, {51, 10}, {93, 11}, {116, 26}, {159, 61}};

// Element 0 is refused because the shorter lists of the legends are filled up with zeros, which
// would otherwise match it.
bool IsAmong(int element, std::span<const int> elements) {
  return element != 0 && std::ranges::count(elements, element) > 0;
}

std::string_view LegendOf(int element, std::span<const Legend> legends) {
  for (const Legend& legend : legends) {
    if (IsAmong(element, legend.elements)) return legend.text;
  }
  return {};
}

// Cuts the value to the field's width first. A number is formatted just for kinds N and $ with a
// picture, and the blanks added after it cover what a longer one left on the screen.
std::string Displayed(const Block& block, const UtilField& field) {
  const std::string value = Left(block.SetupFields(field.Element), field.Width);
  if (IsBlank(value)) return Repeat('_', field.Width);
  if (!IsOneOf(First(field.Kind), "N$") || IsBlank(block.MgrListC(field.Picture))) return value;
  const std::string number = FormatPicture(block.MgrListC(field.Picture), RealOf(value));
  return number + Spaces(field.Width - Length(number));
}

}  // namespace

void ShowSetupField(Context& ctx, const UtilField& field) {
  ctx.console.PrintAt(Displayed(ctx.block, field), field.Row, field.Column, ctx.block.NormalAttr);
}

void ShowSetupLegend(Context& ctx, const UtilField& field) {
  const std::string_view printing = LegendOf(field.Element, kPrintingLegends);
  const std::string_view account = LegendOf(field.Element, kAccountLegends);
  if (!printing.empty()) {
    ShowLine(ctx, printing);
  } else if (account.empty()) {
    FixLine(ctx);
  } else if (field.DetailScreen == 0) {
    ShowLine(ctx, account);
  }
}

bool TakesInsertCodes(const Block& block, const UtilField& field) {
  return field.Element == kInsertCodesSetup && block.SystemPrefix == "I";
}

// A blank is settled first, so a blank state passes without StateOK. Where the element has a
// default, changed becomes true to make the caller store it: a blank in element 94 turns into "7".
bool CheckSetupEntry(Block& block, int element, SetupEntry& entry) {
  if (IsBlank(entry.value)) {
    const auto* standard = std::ranges::find(kDefaults, element, &Default::element);
    if (standard != std::end(kDefaults)) entry = {std::string(standard->value), true};
    return true;
  }
  if (IsAmong(element, kOtherStateSetups)) return StateOK(entry.value);
  if (element == setup::kState && entry.changed) {
    // Checked before the copies are made, so a refused state leaves UtilKeyCode and the copy as
    // they were.
    if (!StateOK(entry.value)) return false;
    block.UtilKeyCode = entry.value;
    block.SetupFields.Set(kFirmStateCopySetup, entry.value);
  }
  return true;
}

int FollowUpScreenOf(int element) {
  const auto* follow_up = std::ranges::find(kFollowUps, element, &FollowUp::element);
  return follow_up == std::end(kFollowUps) ? 0 : follow_up->screen;
}

}  // namespace tax95
