// TESTSUP9, PRTSUP9: statements 54 to 63.
#include <algorithm>

#include "calc/form2210.h"
#include "loaders/statements/additional_form_lists.h"
#include "loaders/statements/foreign_accounts.h"
#include "loaders/statements/gain_statements.h"
#include "loaders/statements/k1_shares.h"
#include "loaders/statements/need_tests.h"
#include "loaders/statements/nonresident_income.h"
#include "platform/number_text.h"
#include "shared/activity_cells.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

// What a statement without a total needs beside its lines.
constexpr int kShortAllowance = 4;
// For lines where the form itself shows a single entry: two entries call for the statement.
constexpr int kRoomForOne = 1;

// Form 4835.
constexpr EntryRows kFarmRentalExpenses{'E', 64, 993, 6};
// Descriptions are in E from 193 and amounts in C from 2523, five of each. They are read only when
// the flag for more expenses is set.
constexpr EntryRows kMoreFarmRentalExpenses{'E', 193, 2523, 5};
constexpr int kFarmRentalExpenseRoom = 6;

// Form 8586.
constexpr Bounds kBuildings{387, 390}, kMoreBuildings{392, 401};  // in D
constexpr int kHasMoreBuildings = 79;                             // in A
// This equals the number of cells in kBuildings, 387 to 390, so a statement can be needed only
// when some of the further cells are filled.
constexpr int kBuildingRoom = 4;
constexpr int kFlowThroughCreditCount = 1446;

// Forms 2210 and 2210-F.
constexpr int kWaiverExplanation[] = {28, 52};  // in H

// Form 1116.
constexpr int kHasForeignDeductions = 187;  // in A
constexpr EntryRows kForeignDeductions{'E', 198, 2533, 5};

// The count includes the amortization: six typed expenses fill the room of 6, and an amortization
// beside them makes 7 and calls for the statement.
EntryList FarmRentalStatement(const Block& ret) {
  std::vector<Entry> entries = FarmRentalOtherExpenses(ret, Present);
  if (const Amount amortization = FarmRentalAmortization(ret); amortization != 0) {
    entries.push_back({"Amortization from 4562", amortization});
  }
  return {.form = "Form 4835 #" + IntText(ret.CopyOffset),
          .line = "Line 30 - Other Expenses",
          .entries = entries,
          .count = static_cast<int>(entries.size()),
          .room = kFarmRentalExpenseRoom};
}

// The count is of filled numbers, not of cells. No total is written, so the shorter allowance is
// enough.
bool TestBuildings(Context& ctx, int number) {
  const std::vector<std::string> buildings = BuildingNumbers(ctx.block);
  const int count = static_cast<int>(buildings.size());
  return WriteStatementIf(count > kBuildingRoom, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kShortAllowance);
    out.Title({"Form 8586", "Line 3b - Building Identification Numbers", "",
               "Description                                                      BIN #"});
    // The building number is a running count of the filled cells. If the second cell is blank, the
    // third cell is listed as building 2. Padding to three places keeps the columns aligned for up
    // to 14 buildings.
    for (int n = 0; const std::string& building : buildings) {
      out.Line("Building" + PadLeft(IntText(++n), 3) + Spaces(50) + building);
    }
  });
}

// Goes through the K-1 records and keeps those that yield a housing credit. Each pass reads the
// record through ctx.block, so the loop variable itself is not needed.
std::vector<Entry> FlowThroughCredits(Context& ctx) {
  std::vector<Entry> credits;
  FormRecords records(ctx, form::kK1, kFormScan);
  for ([[maybe_unused]] const int record : records) {
    if (std::optional<Entry> credit = HousingCreditOf(ctx.block, K1KindOf(records))) {
      credits.push_back(*std::move(credit));
    }
  }
  return credits;
}

// The form names one entity. The return counts the credits; a second entity with a credit needs
// the statement too, or it would be on neither.
bool TestFlowThroughCredits(Context& ctx, int number) {
  const std::vector<Entry> credits = FlowThroughCredits(ctx);
  // The larger of the two counts decides. A stored count of 1 with two credits found gives 2 and a
  // statement; a stored 3 with one found gives 3. The type is spelled out for max because its two
  // arguments have different types.
  const int count =
      std::max<int>(ToInt16(ctx.block.Amounts(kFlowThroughCreditCount)), std::ssize(credits));
  return WriteStatementIf(count > kRoomForOne, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kUsualAllowance);
    out.Title({"Form 8586", "Line 5 - Credits From Flow-Through Entities", "",
               "EIN #                                                        Credit Amount"});
    out.AddEntries(credits);
    out.Total();
  });
}

struct WaiverRequest {
  std::string form;
  bool requested;
  FieldTest is_written;  // which lines of the explanation count
};

// Here an underpayment for the year or in any installment is enough. Form2210FWaiver looks at the
// year only, and also needs the flag that Form 2210-F is filed.
WaiverRequest Form2210Waiver(const Block& ret) {
  const bool has_penalty = HasYearUnderpayment(ret) || HasInstallmentUnderpayment(ret);
  return {"Form 2210", Present(ret.C(form2210::kWaivedPenalty)) && has_penalty,
          [](std::string_view line) { return !IsBlank(line); }};
}

WaiverRequest Form2210FWaiver(const Block& ret) {
  return {"Form 2210F",
          IsY(ret.A(form2210::kFilesForm2210F)) && NotBlank(ret.C(form2210::kWaivedPenalty)) &&
              HasYearUnderpayment(ret),
          Present};
}

// Serves both forms, which read the same two explanation cells. The waiver's own test picks the
// lines that count, and a request without any such line gives no statement.
bool TestWaiver(Context& ctx, int number, const WaiverRequest& waiver) {
  std::vector<std::string> lines;
  for (const int cell : kWaiverExplanation) {
    if (waiver.is_written(ctx.block.H(cell))) lines.push_back(TrimText(ctx.block.H(cell)));
  }
  // The lines are gathered before the decision, because whether any exist is part of it.
  return WriteStatementIf(waiver.requested && !lines.empty(), ctx, number, [&](Statement& out) {
    out.KeepTogether(static_cast<int>(lines.size()) + kShortAllowance);
    out.Title({waiver.form, "Explanation of Waiver Request"});
    for (const std::string& line : lines) out.Line(line);
  });
}

// Without the flag the list stays empty, so rows typed earlier cannot bring about a statement. One
// deduction fits on the form; two are listed here with their total.
bool TestForeignDeductions(Context& ctx, int number) {
  EntryCollector list(ctx.block, Present);
  if (IsY(ctx.block.A(kHasForeignDeductions))) list.AddRows(kForeignDeductions);
  const int count = static_cast<int>(list.entries().size());
  return WriteStatementIf(count > kRoomForOne, ctx, number, [&](Statement& out) {
    out.KeepTogether(count + kUsualAllowance);
    out.Title({"Form 1116", "Line 3b - Other Deductions", "",
               "Description                                                        Amount "});
    out.AddEntries(list.entries());
    out.Total();
  });
}

}  // namespace

// The caller's test decides which amounts count, so the page and the statement can list different
// rows from the same cells. The six basic rows come first; the further five need the flag.
std::vector<Entry> FarmRentalOtherExpenses(const Block& ret, FieldTest filled) {
  EntryCollector list(ret, filled);
  list.AddRows(kFarmRentalExpenses);
  if (IsY(ret.A(farm_rental_field::kHasMoreExpenses))) list.AddRows(kMoreFarmRentalExpenses);
  return list.entries();
}

Amount FarmRentalAmortization(const Block& ret) {
  return ClaimedAmortization(ret, farm_rental_field::kClaimsAmortization,
                             farm_rental_amount::kAmortizationByCopy);
}

// Basic cells come before further ones, and blank cells leave no gap in the result. The further
// cells need their flag, which HasBuildingNumber does not ask for.
std::vector<std::string> BuildingNumbers(const Block& ret) {
  std::vector<std::string> numbers;
  const auto add = [&](Bounds cells) {
    for (int cell = cells.lower; cell <= cells.upper; ++cell) {
      if (Present(ret.D(cell))) numbers.push_back(ret.D(cell));
    }
  };
  add(kBuildings);
  if (IsYes(ret.A(kHasMoreBuildings))) add(kMoreBuildings);
  return numbers;
}

bool HasBuildingNumber(const Block& ret) {
  return CountFilled(ret.D, kBuildings.lower, kBuildings.upper) > 0 ||
         CountFilled(ret.D, kMoreBuildings.lower, kMoreBuildings.upper) > 0;
}

bool HasYearUnderpayment(const Block& ret) {
  // An underpayment of 0.40 rounds to zero and does not count.
  return RoundsToNonZero(ret.Amounts(form2210::kYearUnderpayment));
}

bool HasInstallmentUnderpayment(const Block& ret) {
  // Each column is an offset from the first underpayment amount and is rounded by itself: 0.40 in
  // each of several columns is still no underpayment, whatever their sum.
  return std::ranges::any_of(form2210::kColumns, [&](int column) {
    return RoundsToNonZero(ret.Amounts(column + form2210::kUnderpayment));
  });
}

// Chooses the test by statement number; the helpers both decide the need and write the text. A
// number without a case here ends in NeverNeeded. The two waiver cases differ only in the request
// they build, which carries the form name and the conditions.
bool TestSup9(Context& ctx, int number) {
  switch (number) {
    case statement::kFarmRentalOtherExpenses:
      return WriteListIfOverflowing(ctx, number, FarmRentalStatement(ctx.block));
    case statement::kSignatureAuthorityAccounts:
      return TestForeignAccounts(
          ctx, number, kSignatureAuthorityAccount,
          "Line 5 - Signature Authority with No Financial Interest Accounts");
    case statement::kDomesticEntityAccounts:
      return TestForeignAccounts(
          ctx, number, kDomesticEntityAccount,
          "Line 6 - Financial Interest in Account Owned by a Domestic Entity");
    case statement::kBuildingNumbers:
      return TestBuildings(ctx, number);
    case statement::kFlowThroughCredits:
      return TestFlowThroughCredits(ctx, number);
    case statement::kWaiver2210:
      return TestWaiver(ctx, number, Form2210Waiver(ctx.block));
    case statement::kForeignOtherDeductions:
      return TestForeignDeductions(ctx, number);
    case statement::kWaiver2210F:
      return TestWaiver(ctx, number, Form2210FWaiver(ctx.block));
    case statement::kNonresidentIncome:
      return TestNonresidentIncome(ctx);
    case statement::kNonresidentGains:
      return TestNonresidentGains(ctx, number);
    default:
      return NeverNeeded(ctx, number);
  }
}

}  // namespace tax95
