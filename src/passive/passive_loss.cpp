/*
 * Runs the passive loss limitation once for the regular tax and once for the minimum tax, and
 * returns the name of the program that comes next in the chain. Each run deletes its old files,
 * gathers the activities into a Pass, limits and posts their losses, and writes the files anew.
 * The minimum-tax run works from amounts that the regular run has left in the block, so the
 * regular run must come first.
 */
#include "passive/passive_loss.h"

#include "calc/chain.h"
#include "passive/allocation.h"
#include "passive/collection.h"
#include "passive/form8582.h"
#include "passive/posting.h"
#include "passive/requirement.h"
#include "passive/results.h"
#include "shared/amounts.h"
#include "shared/carryforward_file.h"

namespace tax95 {
namespace passive {
namespace {

constexpr char kWorksheetFile[] = ".SP3";

// The passes stand between calculation pass 1 and its successor.
constexpr int kPrecedingPass = 1;

std::string CarryforwardPathOf(const Block& block, Tax tax) {
  return CarryforwardPath(block.ClientBasePath,
                          tax == Tax::kRegular ? kRegularCarryforward : kAmtCarryforward,
                          block.TaxYear);
}

void DeleteFilesOf(Context& ctx, Tax tax) {
  const std::string& base = ctx.block.ClientBasePath;
  // The minimum-tax run has to leave this file alone, because the regular run has just written it.
  if (tax == Tax::kRegular) ctx.disk.DeleteFile(base + kPtpWorksheetFile);
  ctx.disk.DeleteFile(base + (tax == Tax::kRegular ? kWorksheetFile : kAmtWorksheetFile));
  ctx.disk.DeleteFile(CarryforwardPathOf(ctx.block, tax));
}

// A file with nothing to say is not written: print selection goes by which files exist.
void WriteFiles(Pass& pass) {
  Disk& disk = pass.ctx.disk;
  const std::string& base = pass.block.ClientBasePath;
  if (!pass.worksheets.text().empty()) {
    disk.WriteFile(base + (pass.IsAmt() ? kAmtWorksheetFile : kWorksheetFile),
                   pass.worksheets.text());
  }
  if (!pass.ptp_worksheets.text().empty()) {
    // PtpWorksheet feeds a page only before a further partnership, so the last page is still open
    // here.
    pass.ptp_worksheets.FormFeed();
    disk.WriteFile(base + kPtpWorksheetFile, pass.ptp_worksheets.text());
  }
  if (pass.carryforwards.Total() > 0) {
    pass.carryforwards.Write(disk, CarryforwardPathOf(pass.block, pass.tax));
  }
}

void ClearRegularResults(AmountArray& amounts) {
  // Posting adds to many of these cells instead of setting them, so a second calculation without
  // this step would count the same losses twice.
  ClearRange(amounts, kLine1a, kLine11);
  ClearAmounts(amounts, {kAllowedOnOtherForms, kPriorOverAmt, kK1CapitalGains, kK1Extra4797,
                         kNonpassiveRentals, 1732});
  for (const auto [losses, income] :
       {kScheduleCTotals, kScheduleETotals, kScheduleFTotals, kSaleTotals}) {
    ClearAmounts(amounts, {losses, income});
  }
  for (const LossForm form : kSaleForms) {
    ClearAmounts(amounts, {SaleCellsOf(form).prior_loss, SaleCellsOf(form).unallowed_loss});
  }
}

void LimitLosses(Pass& pass) {
  RequirementTest(pass);
  AllocateLosses(pass);
  if (pass.need != Form8582Need::kNone) Form8582Worksheets(pass);
}

// Tells whether the return has a passive activity.
bool RunRegularPass(Context& ctx) {
  // The minimum-tax pass may not run this time, and must leave nothing stale.
  DeleteFilesOf(ctx, Tax::kRegular);
  DeleteFilesOf(ctx, Tax::kMinimum);
  Pass pass(ctx, Tax::kRegular);
  ClearRegularResults(ctx.block.Amounts);
  ModifiedAgi(pass);
  CollectActivities(pass);
  // The K-1 cells read here were cleared above, so they hold something only after
  // CollectActivities. RequirementTest compares the income with a limit, so the gains must be in
  // before LimitLosses.
  pass.At(kModifiedAgi) += GainsBehindCapitalLossLimit(ctx.block.Amounts);
  LimitLosses(pass);
  TotalScheduleE(pass);
  if (pass.At(kLine3) < 0) CollectCarryforwards(pass);
  PostTypeTotals(pass);
  WriteFiles(pass);
  return pass.totals.passive_count > 0;
}

void RunAmtPass(Context& ctx) {
  DeleteFilesOf(ctx, Tax::kMinimum);
  Pass pass(ctx, Tax::kMinimum);
  // Posting adds to this cell row by row, and AmtAdjustments subtracts the sum from the regular
  // one.
  pass.At(kAmtAllowedOnOtherForms) = 0;
  // Takes over the regular run's finished figure, with all that was added to it after ModifiedAgi.
  pass.At(kAmtModifiedAgi) = pass.At(kModifiedAgi);
  CollectActivities(pass);
  LimitLosses(pass);
  CollectCarryforwards(pass);
  AmtAdjustments(pass);
  WriteFiles(pass);
}

}  // namespace
}  // namespace passive

std::string PassiveLossMain(Context& ctx) {
  const bool has_passive_activity = passive::RunRegularPass(ctx);
  // The minimum-tax run follows even without a passive activity if the worksheets were asked for.
  if (has_passive_activity || passive::WorksheetsAskedFor(ctx.block)) return "BUNDORE";
  return NxtChain(ctx.block.CalcFlags, passive::kPrecedingPass);
}

std::string AmtPassiveLossMain(Context& ctx) {
  passive::RunAmtPass(ctx);
  return NxtChain(ctx.block.CalcFlags, passive::kPrecedingPass);
}

}  // namespace tax95
