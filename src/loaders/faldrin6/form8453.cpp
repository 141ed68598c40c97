// Form 8453: the declaration for electronic filing, with the blocks of the electronic return
// originator (ERO) and of a paid preparer who is someone else.
#include "calc/settlement.h"
#include "loaders/faldrin6/pages.h"
#include "loaders/frame/preparer_area.h"
#include "loaders/frame/tax_lines.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/practice.h"
#include "shared/preparer_file.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kReturnEfin = 1446;    // in C: overrides the practice's
constexpr int kRoutingNumber = 252;  // in D
constexpr int kAccountNumber = 25;   // in E
constexpr int kAccountType = 110, kWantsDirectDeposit = 111, kAccountOwnership = 112;  // in A
constexpr int kEfinLength = 6, kRoutingLength = 9, kAccountLength = 17;

// The fields from `self_employed` on follow one another: social security number, firm, employer
// number, address, city and state, ZIP code.
struct SignerBlock {
  int date, self_employed, last;
};
constexpr SignerBlock kOriginator{61, 63, 69}, kPaidPreparer{70, 71, 77};
constexpr int kAlsoPaidPreparer = 62, kOriginatorSsn = 64, kOriginatorEin = 66;

void Empty(Page& page, const SignerBlock& block) { page.EmptyRange(block.date, block.last); }

struct Firm {
  std::string name, ein, address, city, state, zip;
};

void PutFirm(Page& page, const Block& ret, const SignerBlock& block, const Firm& firm) {
  page.Put(block.date, ret.HeaderText(header::kSignedOn));
  int field = block.self_employed + 2;
  page.Put(field++, firm.name);
  page.Put(field++, firm.ein);
  page.Put(field++, firm.address);
  page.Put(field++, TrimText(firm.city) + ", " + firm.state);
  page.Put(field, InDash(firm.zip, 'Z'));
}

void PutPreparer(Page& page, const Block& ret, const SignerBlock& block,
                 const PreparerRecord& person) {
  page.MarkIf(IsY(person.self_employed), block.self_employed);
  page.Put(block.self_employed + 1, person.ssn.str());
  PutFirm(page, ret, block,
          {person.firm.str(), person.ein.str(), person.address.str(), person.city.str(),
           person.state.str(), person.zip.str()});
}

void PutPracticeAsOriginator(Page& page, const Block& ret) {
  const FieldArray& fields = ret.SetupFields;
  PutFirm(page, ret, kOriginator,
          {fields(setup::kFirm), InDash(fields(setup::kEin), 'E'), fields(setup::kAddress),
           fields(setup::kCity), fields(setup::kState), fields(setup::kZip)});
}

void MarkOriginatorAsPreparer(Page& page) {
  page.Mark(kAlsoPaidPreparer);
  Empty(page, kPaidPreparer);
}

bool UsesPreparerFile(const Block& ret) {
  return TrimText(ret.SetupFields(setup::kSeveralPreparers)) == "Y";
}

// A preparer is the originator too, unless he or she files under yet another number.
bool FilesUnder(const PreparerRecord& person, const Block& ret, std::string_view efin) {
  return IsOneOf(TrimText(person.efin), {"", TrimText(ret.SetupFields(setup::kEfin)), efin});
}

// The return is filed under the practice's own number.
void FillSignersOfPractice(Page& page, const Block& ret, const std::string& code) {
  PutPracticeAsOriginator(page, ret);
  if (!UsesPreparerFile(ret) || code.empty()) return MarkOriginatorAsPreparer(page);
  const auto person = FindPreparerByCode(page.ctx().disk, ret.DataDir, code);
  if (!person) return;
  if (FilesUnder(*person, ret, "")) return MarkOriginatorAsPreparer(page);
  page.Empty({kOriginator.self_employed, kOriginatorSsn});
  PutPreparer(page, ret, kPaidPreparer, *person);
}

void FillOriginatorOf(Page& page, const Block& ret, const std::string& efin) {
  if (!UsesPreparerFile(ret)) {
    page.Put(kOriginator.self_employed, IsY(ret.SetupFields(setup::kSeveralPreparers)) ? "" : "X");
    page.Put(kOriginatorSsn, InDash(ret.SetupFields(setup::kSsn), 'S'));
    return PutPracticeAsOriginator(page, ret);
  }
  const auto originator =
      FindPreparer(page.ctx().disk, ret.DataDir,
                   [&](const PreparerRecord& person) { return TrimText(person.efin) == efin; });
  if (!originator) return;
  Empty(page, kOriginator);
  PutPreparer(page, ret, kOriginator, *originator);
}

// The return names the number that it is filed under.
void FillSignersOf(Page& page, const Block& ret, const std::string& efin, const std::string& code) {
  FillOriginatorOf(page, ret, efin);
  if (code.empty()) return;
  const auto person = FindPreparerByCode(page.ctx().disk, ret.DataDir, code);
  if (!person) return;
  if (FilesUnder(*person, ret, efin)) return MarkOriginatorAsPreparer(page);
  Empty(page, kPaidPreparer);
  PutPreparer(page, ret, kPaidPreparer, *person);
}

// Part IV.
void FillSigners(Page& page, const Block& ret) {
  const std::string code = TrimText(ret.B(preparer::kCode));
  if (const std::string efin = TrimText(ret.C(kReturnEfin)); efin.empty()) {
    FillSignersOfPractice(page, ret, code);
  } else {
    FillSignersOf(page, ret, efin, code);
  }

  const auto is_empty = [&](int field) { return IsBlank(page.Text(field)); };
  const int self_employed = kOriginator.self_employed;
  if (IsUnpaidPreparer(code)) {
    page.Empty(kAlsoPaidPreparer);
    page.PutIf(is_empty(self_employed), self_employed, ret.HeaderText(header::kSelfEmployed));
    page.PutIf(is_empty(kOriginatorSsn), kOriginatorSsn, ret.HeaderText(header::kPreparerSsn));
    Empty(page, kPaidPreparer);
  }

  // The social security number is asked only of an originator who ticks a box or has no other.
  if (is_empty(kAlsoPaidPreparer) && is_empty(self_employed)) page.Empty(kOriginatorSsn);
  page.PutIf(is_empty(kOriginatorSsn) && is_empty(kOriginatorEin), kOriginatorSsn,
             TrimText(ret.SetupFields(setup::kSsn)));
}

void FillHeading(Page& page, const Block& ret) {
  const std::string& efin =
      Present(ret.C(kReturnEfin)) ? ret.C(kReturnEfin) : ret.SetupFields(setup::kEfin);
  if (Present(efin)) page.PutCharacters(1, Left(efin, kEfinLength));
  page.PutIf(IsJoint(ret), 14, ret.HeaderText(header::kSpouseName));
  page.PutIf(IsJoint(ret), 15, ret.HeaderText(header::kSpouseSsn));
  for (const int phone : {contact::kPhone, contact::kOtherPhone}) {
    if (!IsBlank(ret.D(phone))) return page.Put(18, InDash(ret.D(phone), 'P'));
  }
}

// Part II, and the consent to it in Part III.
void FillDirectDeposit(Page& page, const Block& ret) {
  page.PutCharacters(28, Left(ret.D(kRoutingNumber), kRoutingLength));
  page.PutCharacters(37, Left(ret.E(kAccountNumber), kAccountLength));
  page.MarkChoice(First(ret.A(kAccountType)), "CS", 54);
  page.MarkChoice(First(ret.A(kAccountOwnership)), "TSJ", 56);
  page.MarkYesOrNo(ret.Amounts(kDeclaredRefund) != 0 && IsY(ret.A(kWantsDirectDeposit)), {59, 60});
}

}  // namespace

void FillForm8453(Page& page, const Block& ret) {
  FillHeading(page, ret);
  page.MarkIf(HasForm1099Withholding(ret), 23);
  FillDirectDeposit(page, ret);
  FillSigners(page, ret);
}

}  // namespace tax95
