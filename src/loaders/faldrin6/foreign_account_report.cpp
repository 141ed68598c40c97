// Form TD F 90-22.1: the report of foreign bank and financial accounts. The first copy sums up the
// accounts of others; each of the filer's own accounts takes a copy.
#include <map>

#include "loaders/faldrin6/pages.h"
#include "loaders/statements/foreign_accounts.h"
#include "loaders/statements/need_tests.h"
#include "shared/answers.h"
#include "shared/form_records.h"
#include "shared/formatting.h"
#include "shared/names.h"

namespace tax95 {
namespace {

constexpr char kOwnAccount = '3';

// In A. Either of the last two spares the filer the details of the accounts.
constexpr int kNoUsPersonHasInterest = 604;
constexpr int kFirstExemption = 605, kSecondExemption = 606;

// The fields of an own account's record.
constexpr int kAccountType = 607, kMaximumValue = 608;  // in A
constexpr int kOtherAccountType = 44;                   // in E

constexpr int kCityLineWidth = 44;
constexpr WalkOptions kAccountWalk{.keep_empty_file = true};

std::map<char, int> CountAccountsByKind(Context& ctx) {
  std::map<char, int> counts;
  for ([[maybe_unused]] const int record : FormRecords(ctx, form::kForeignAccounts, kAccountWalk)) {
    ++counts[First(ctx.block.A(kAccountKind))];
  }
  return counts;
}

// Leaves the nth account of its kind in the field arrays, if there is one.
bool LoadAccount(Context& ctx, char kind, int nth) {
  for ([[maybe_unused]] const int record : FormRecords(ctx, form::kForeignAccounts, kAccountWalk)) {
    if (First(ctx.block.A(kAccountKind)) == kind && --nth <= 0) return true;
  }
  return false;
}

std::string OwnerLine(const Block& ret) {
  const std::string& ssn = ret.D(kAccountOwner.ssn);
  const std::string& ein = ret.D(kAccountOwner.ein);
  const std::string name = TrimText(ret.H(kAccountOwner.name)) + ";  ";
  if (!IsBlank(ssn)) return name + "SSN:  " + InDash(ssn, 'S');
  return IsBlank(ein) ? name : name + "EIN:  " + InDash(ein, 'E');
}

// A line is five fields: its box, the reference to its statement, and the owner on three lines.
struct OwnerLineFields {
  char kind;
  int statement, box;
};
constexpr OwnerLineFields kLine5{kSignatureAuthorityAccount, statement::kSignatureAuthorityAccounts,
                                 11};
constexpr OwnerLineFields kLine6{kDomesticEntityAccount, statement::kDomesticEntityAccounts, 16};

void FillOwner(Page& page, const Block& ret, const OwnerLineFields& line) {
  page.Mark(line.box);
  if (TestSup9(page.ctx(), line.statement)) return page.Put(line.box + 1, "See Attached Schedule");
  if (!LoadAccount(page.ctx(), line.kind, 1)) return;
  page.Put(line.box + 2, OwnerLine(ret));
  for (int field = line.box + 3; const int address : kAccountOwner.address) {
    page.Put(field++, TrimText(ret.H(address)));
  }
}

void FillAccountsOfOthers(Page& page, const Block& ret, const std::map<char, int>& counts) {
  if (IsY(ret.A(kNoUsPersonHasInterest))) {
    page.Mark(kLine5.box);
    page.Put(13, "No U.S. person had any financial interest in the foreign accounts.");
  } else if (counts.contains(kLine5.kind)) {
    FillOwner(page, ret, kLine5);
  }
  if (counts.contains(kLine6.kind)) FillOwner(page, ret, kLine6);
}

void FillOwnAccount(Page& page, const Block& ret) {
  if (IsBlank(ret.H(kAccountOwner.name))) {
    page.Put(25, ret.HeaderText(header::kTaxpayerName));
    page.PutIf(IsJoint(ret), 27, ret.HeaderText(header::kSpouseName));
  } else {
    page.Put(25, TrimRight(ret.H(kAccountOwner.name)));
  }
  for (int text = 57; const int field : {26, 28, 31, 30, 32}) {
    page.Put(field, TrimRight(ret.G(text++)));
  }
  page.MarkChoice(First(ret.A(kAccountType)), "123", 33);
  page.PutIf(ret.A(kAccountType) == "3", 36, TrimRight(ret.E(kOtherAccountType)));
  page.MarkChoice(First(ret.A(kMaximumValue)), "1234", 37);
}

}  // namespace

void FillForeignAccountReport(Page& page, const Block& ret) {
  if (!IsJoint(ret)) page.Empty(3);
  page.Mark(4);
  page.Put(8, CszLimit(ret.G(contact::kCity), ret.B(contact::kState), ret.D(contact::kZip),
                       kCityLineWidth));
  page.MarkIf(IsY(ret.A(kFirstExemption)), 21);
  page.MarkIf(IsY(ret.A(kSecondExemption)), 22);
  const bool omits_details = IsY(ret.A(kFirstExemption)) || IsY(ret.A(kSecondExemption));

  const std::map<char, int> counts = CountAccountsByKind(page.ctx());
  const bool is_first_copy = page.copy() == 1;
  if (!is_first_copy) {
    page.EmptyRange(11, 24);
  } else if (HasFormFile(page.ctx(), form::kForeignAccounts)) {
    FillAccountsOfOthers(page, ret, counts);
  }
  if (omits_details) return;

  const int own_accounts = counts.contains(kOwnAccount) ? counts.at(kOwnAccount) : 0;
  if (is_first_copy && own_accounts > 0) page.Put(23, own_accounts);
  page.MarkIf(!is_first_copy && own_accounts > 1, 24);
  if (LoadAccount(page.ctx(), kOwnAccount, page.copy())) FillOwnAccount(page, ret);
}

}  // namespace tax95
