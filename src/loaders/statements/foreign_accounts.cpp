/*
 * Decides whether the foreign accounts of one kind outgrow the form, and if so writes all of them
 * to a statement. The records are walked twice, first to look for an overflow and then to write
 * the accounts of that kind. Each step of a walk brings another record into ctx.block, so the
 * cells are read inside the loop and the record number itself goes unused.
 */
#include "loaders/statements/foreign_accounts.h"

#include <algorithm>

#include "loaders/statements/form_scan.h"
#include "loaders/statements/statement.h"
#include "shared/answers.h"
#include "shared/formatting.h"

namespace tax95 {
namespace {

constexpr int kAccountName = 56;        // in G
constexpr int kHasFurtherOwners = 409;  // in A
constexpr AccountOwnerCells kFurtherOwners[] = {
    {164, 265, 266, {165, 166}}, {167, 267, 268, {168, 169}}, {170, 269, 270, {171, 172}}};
constexpr int kTitleAllowance = 6;

// The form has room for one owner, so any further owner calls for the statement.
bool HasSeveralOwners(const Block& ret) {
  // Names in the further cells count only under a yes; after any other answer they are ignored.
  return IsY(ret.A(kHasFurtherOwners)) &&
         std::ranges::any_of(kFurtherOwners, [&](const AccountOwnerCells& owner) {
           return !IsBlank(ret.H(owner.name));
         });
}

bool AccountsOverflow(Context& ctx, char kind) {
  int accounts = 0;
  for ([[maybe_unused]] const int record : FormRecords(ctx, form::kForeignAccounts, kFormScan)) {
    if (First(ctx.block.A(kAccountKind)) != kind) continue;
    // The first sign of overflow ends the walk: a second account of the kind, or a further owner
    // on the first.
    if (++accounts > 1 || HasSeveralOwners(ctx.block)) return true;
  }
  return false;
}

void WriteOwner(Statement& out, const Block& ret, const AccountOwnerCells& owner) {
  const std::string indent = Spaces(2);
  out.Line(indent + ret.H(owner.name));
  // The number in `ssn` goes first when both are filled, and `ein` is used only when it is blank.
  out.Line(indent + (IsBlank(ret.D(owner.ssn)) ? InDash(ret.D(owner.ein), 'E')
                                               : InDash(ret.D(owner.ssn), 'S')));
  for (const int line : owner.address) {
    if (!IsBlank(ret.H(line))) out.Line(indent + ret.H(line));
  }
}

void WriteAccount(Statement& out, const Block& ret) {
  out.Line("Account:  " + ret.G(kAccountName));
  WriteOwner(out, ret, kAccountOwner);
  if (!IsY(ret.A(kHasFurtherOwners))) return;
  for (const AccountOwnerCells& owner : kFurtherOwners) {
    if (IsBlank(ret.H(owner.name))) continue;
    out.Line();
    WriteOwner(out, ret, owner);
  }
}

}  // namespace

bool TestForeignAccounts(Context& ctx, int number, char kind, std::string_view line) {
  // The argument is evaluated before the call, so the first walk has ended before the callback can
  // start the second.
  return WriteStatementIf(AccountsOverflow(ctx, kind), ctx, number, [&](Statement& out) {
    out.KeepTogether(kTitleAllowance);
    out.Title({"Form TD F 90-22.1", std::string(line)});
    int listed = 0;
    for ([[maybe_unused]] const int record : FormRecords(ctx, form::kForeignAccounts, kFormScan)) {
      if (First(ctx.block.A(kAccountKind)) != kind) continue;
      if (listed++ > 0) out.Line();
      WriteAccount(out, ctx.block);
    }
  });
}

}  // namespace tax95
