/*
 * Fills HeaderText with the names, numbers, dates and preparer's details for the printed forms,
 * and sets PreparerKey. LoadHeaderLines sizes the array first, then writes the client's lines, the
 * dates and, unless setup turns it off, the preparer's block. That block starts from the setup
 * fields, is adjusted for one of several preparer cases, and has its numbers punctuated last.
 * FedPrep shares the search for the client's preparer but does not touch HeaderText.
 */
#include "printsel/header_lines.h"

#include <optional>

#include "platform/clock.h"
#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/names.h"
#include "shared/practice.h"
#include "shared/preparer_file.h"

namespace tax95 {
namespace {

// Elements of HeaderText beside those that the loaders read.
namespace line {
constexpr int kNamesLastFirst = 5;
constexpr int kTaxpayerLastFirst = 8;
constexpr int kSpouseLastFirst = 9;
constexpr int kFirm = 10;
constexpr int kPreparer = 11;
constexpr int kFirmAddress = 12;
constexpr int kFirmCityState = 13;
constexpr int kFirmCityStateZip = 14;
constexpr int kFirmZip = 15;
constexpr int kFirmPhone = 16;
constexpr int kFirmEin = 19;
constexpr int kPreparedOn = 20;
constexpr int kDashedPhone = 21;
constexpr int kSecondPhone = 24;
constexpr int kToday = 25;
constexpr int kEinOrSsn = 26;
constexpr int kSsnOrEin = 27;
constexpr int kClientNumber = 30;
}  // namespace line

constexpr int kClientNumberLength = 7;  // with the return-type letter
constexpr int kPhoneDigits = 10;

// The cell with the code depends on the kind of return: B(3) for I, P and B, B(4) for S, and B(2)
// for all others. A blank cell gives an empty text, which the callers treat as no preparer named.
std::string PreparerCode(const Block& block) {
  if (IsOneOf(block.SystemPrefix, {"I", "P", "B"})) return TrimText(block.B(3));
  return TrimText(block.B(block.SystemPrefix == "S" ? 4 : 2));
}

bool HasSeveralPreparers(const Block& block) {
  return IsY(block.SetupFields(setup::kSeveralPreparers));
}

// Gives nothing when setup does not list several preparers or the return names none, so callers
// need no checks of their own before using the setup's preparer.
std::optional<PreparerRecord> ClientsPreparer(Context& ctx) {
  if (!HasSeveralPreparers(ctx.block)) return std::nullopt;
  const std::string code = PreparerCode(ctx.block);
  if (code.empty()) return std::nullopt;
  return FindPreparerByCode(ctx.disk, ctx.block.DataDir, code);
}

// The right-trimmed text between its punctuation; nothing at all when it is blank.
std::string Optional(std::string before, std::string_view text, std::string_view after = {}) {
  return IsBlank(text) ? "" : before.append(TrimRight(text)).append(after);
}

// "John", "A", "Smith" and "Jr" give "John A. Smith, Jr". The initial brings its own period and
// space, so a name without one does not get a double space.
std::string FirstNameFirst(const PersonName& name) {
  return TrimRight(name.first) + " " + Optional("", name.initial, ". ") + TrimRight(name.last) +
         Optional(", ", name.suffix);
}

// What follows the last name in "Smith, Jr, John A."
std::string AfterLastName(const PersonName& name) {
  return Optional("", name.suffix, ", ") + TrimText(name.first) + Optional(" ", name.initial, ".");
}

// The joint line leaves out a spouse who has died, and names a shared last name once.
void SetLastNameFirstLines(Block& block, const PersonName& taxpayer, const PersonName& spouse) {
  Array<std::string>& lines = block.HeaderText;
  lines(line::kTaxpayerLastFirst) = TrimText(taxpayer.last) + ", " + AfterLastName(taxpayer);
  // The joint line is a copy of the taxpayer's, held by reference: what is cleared or appended
  // below goes straight into HeaderText and leaves the taxpayer's own line as it is.
  std::string& joint = lines(line::kNamesLastFirst) = lines(line::kTaxpayerLastFirst);
  if (!IsJoint(block)) return;
  if (IsY(block.A(kTaxpayer.deceased))) joint.clear();
  if (IsY(block.A(kSpouse.deceased))) return;
  lines(line::kSpouseLastFirst) = TrimText(spouse.last) + ", " + AfterLastName(spouse);
  if (!joint.empty()) joint += " & ";
  // With a shared last name the line reads "Smith, John A. & Mary B."; otherwise it reads "Smith,
  // John A. & Jones, Mary B."
  const bool same_last_name = TrimText(spouse.last) == TrimText(taxpayer.last);
  joint += same_last_name ? AfterLastName(spouse) : lines(line::kSpouseLastFirst);
}

void SetIndividualLines(Block& block) {
  const PersonName taxpayer = NameOf(block, kTaxpayer);
  PersonName spouse = NameOf(block, kSpouse);
  // A blank last name stands for the taxpayer's. It must be filled in before the lines are built,
  // since both the spouse's name and the test for a shared last name use it.
  if (IsBlank(spouse.last)) spouse.last = taxpayer.last;

  Array<std::string>& lines = block.HeaderText;
  lines(header::kTaxpayerName) = FirstNameFirst(taxpayer);
  // A separate return names the spouse too, but only a joint one gets the spouse's last-name-first
  // line.
  if (IsJoint(block) || block.FilingStatus == kMarriedSeparate) {
    lines(header::kSpouseName) = FirstNameFirst(spouse);
  }
  lines(header::kCityStateZip) = AddressLine(block);
  lines(header::kTaxpayerSsn) = TrimRight(block.D(kTaxpayer.ssn));
  lines(header::kSpouseSsn) = TrimRight(block.D(kSpouse.ssn));
  SetLastNameFirstLines(block, taxpayer, spouse);
}

// Writes the preparer's part of HeaderText by reference, so the array must be sized before and not
// resized while this object lives. SetFromSetup comes first, then at most one of SetOnlyPreparer,
// SetUnnamedPreparer and SetFromRecord, each of which overwrites some of its lines, and Punctuate
// comes last.
class PreparerBlock {
 public:
  explicit PreparerBlock(Block& block)
      : setup_(block.SetupFields),
        lines_(block.HeaderText),
        ein_(setup_(setup::kEin)),
        ssn_(setup_(setup::kSsn)) {}

  void SetFromSetup() {
    lines_(line::kFirm) = TrimText(setup_(setup::kFirm));
    lines_(line::kPreparer) = TrimText(setup_(setup::kPreparer));
    lines_(line::kFirmAddress) = TrimText(setup_(setup::kAddress));
    SetTown(setup_(setup::kCity), setup_(setup::kState), setup_(setup::kZip));
    lines_(line::kFirmPhone) = InDash(setup_(setup::kPhone), 'P');
    lines_(line::kFirmEin) = InDash(ein_, 'E');
  }

  void SetOnlyPreparer() {
    SetSetupNumbers();
    lines_(line::kSsnOrEin) = IsBlank(ssn_) ? InDash(TrimText(ein_), 'E') : TrimText(ssn_);
    // With a single preparer, a social security number in setup is what marks the self-employed
    // box.
    if (!IsBlank(ssn_)) lines_(header::kSelfEmployed) = "X";
  }

  void SetUnnamedPreparer() {
    SetSetupNumbers();
    lines_(line::kSsnOrEin) = IsBlank(ssn_) ? InDash(ein_, 'E') : InDash(ssn_, 'S');
    // The box stays blank here even when setup has a social security number, because the return
    // does not say who prepared it.
    lines_(header::kSelfEmployed) = " ";
  }

  void SetFromRecord(const PreparerRecord& preparer) {
    if (IsY(preparer.self_employed)) lines_(header::kSelfEmployed) = "X";
    if (Present(preparer.name)) lines_(line::kPreparer) = TrimRight(preparer.name);
    // A record with a firm replaces the firm's name, address and EIN together, blanks included, so
    // that the details of two firms are not mixed. A record without one keeps the setup's firm.
    if (Present(preparer.firm)) {
      lines_(line::kFirm) = TrimRight(preparer.firm);
      lines_(line::kFirmAddress) = TrimRight(preparer.address);
      SetTown(preparer.city, preparer.state, preparer.zip);
      lines_(line::kFirmPhone).clear();
      lines_(line::kFirmEin) = TrimRight(preparer.ein);
    }
    // Must follow the firm's lines: when the record has a firm but no EIN, the line above has
    // emptied kFirmEin, and this call puts the setup's EIN there.
    SetRecordNumbers(preparer);
  }

  void Punctuate() {
    lines_(header::kPreparerSsn) = InDash(lines_(header::kPreparerSsn), 'S');
    lines_(line::kFirmEin) = InDash(lines_(line::kFirmEin), 'E');
    const std::string& phone = setup_(setup::kPhone);
    std::string& dashed = lines_(line::kDashedPhone) = TrimText(phone);
    // Ten characters or fewer are taken as bare digits: "5551234567" becomes "555-123-4567". A
    // longer text, such as "(555) 123-4567", has punctuation already and stays as typed. A blank
    // phone stays empty instead of becoming two dashes.
    if (!dashed.empty() && Length(dashed) <= kPhoneDigits) {
      dashed = Mid(phone, 1, 3) + "-" + Mid(phone, 4, 3) + "-" + Mid(phone, 7, 4);
    }
    const std::string& second = setup_(setup::kSecondPhone);
    lines_(line::kSecondPhone) = InDash(Present(second) ? second : phone, 'P');
  }

 private:
  void SetTown(std::string_view city, std::string_view state, std::string_view zip) {
    lines_(line::kFirmCityState) = TrimRight(city) + Optional(", ", state);
    lines_(line::kFirmCityStateZip) = Csz(city, state, zip);
    lines_(line::kFirmZip) = InDash(zip, 'Z');
  }

  // kEinOrSsn prefers the EIN and falls back on the social security number; kSsnOrEin, which the
  // callers set, prefers them the other way round.
  void SetSetupNumbers() {
    lines_(header::kPreparerSsn) = TrimText(ssn_);
    lines_(line::kEinOrSsn) = IsBlank(ein_) ? InDash(ssn_, 'S') : InDash(ein_, 'E');
  }

  // The preparer's own numbers come before the firm's.
  void SetRecordNumbers(const PreparerRecord& preparer) {
    // Each number is looked up on its own. If the record has only a social security number and
    // setup has an EIN, kEinOrSsn gets the setup's EIN and kSsnOrEin the record's number. A number
    // that neither has leaves its own line untouched.
    const bool has_ein = Present(preparer.ein) || Present(ein_);
    const bool has_ssn = Present(preparer.ssn) || Present(ssn_);
    const std::string ein = Present(preparer.ein) ? TrimRight(preparer.ein) : InDash(ein_, 'E');
    const std::string ssn = TrimText(Present(preparer.ssn) ? preparer.ssn.str() : ssn_);
    if (has_ein) lines_(line::kFirmEin) = ein;
    if (has_ssn) lines_(header::kPreparerSsn) = ssn;
    lines_(line::kEinOrSsn) = has_ein ? ein : InDash(ssn, 'S');
    lines_(line::kSsnOrEin) = has_ssn ? ssn : ein;
  }

  // Must stay declared before ein_ and ssn_, which are initialized through it; members are
  // initialized in the order of declaration.
  const FieldArray& setup_;
  Array<std::string>& lines_;
  const std::string& ein_;
  const std::string& ssn_;
};

// When the return's code matches no record, none of the three branches runs and the lines from
// setup stand alone.
void SetPreparerLines(Context& ctx) {
  PreparerBlock lines(ctx.block);
  lines.SetFromSetup();
  if (!HasSeveralPreparers(ctx.block)) {
    lines.SetOnlyPreparer();
  } else if (PreparerCode(ctx.block).empty()) {
    lines.SetUnnamedPreparer();
  } else if (const auto preparer = ClientsPreparer(ctx)) {
    lines.SetFromRecord(*preparer);
  }
  lines.Punctuate();
}

}  // namespace

void FedPrep(Context& ctx) {
  Block& block = ctx.block;
  // The name is settled in rising order of priority: the setup's preparer, the setup's firm if
  // that is blank, and in the end the record that the return's code points to.
  block.PreparerKey = TrimText(block.SetupFields(setup::kPreparer));
  if (block.PreparerKey.empty()) block.PreparerKey = TrimText(block.SetupFields(setup::kFirm));
  if (const auto preparer = ClientsPreparer(ctx)) block.PreparerKey = TrimText(preparer->name);
}

void LoadHeaderLines(Context& ctx) {
  Block& block = ctx.block;
  Array<std::string>& lines = block.HeaderText;
  lines.Dimension(0, line::kClientNumber);
  BigName(block);
  lines(header::kNames) = block.NameLine;
  if (block.SystemPrefix == "I") {
    SetIndividualLines(block);
  } else {
    lines(header::kTaxpayerSsn) = TrimRight(block.D(2));
  }

  const std::string today = lines(line::kToday) = ctx.clock.ShortDateText();
  if (IsY(block.SetupFields(setup::kDatesSignature))) lines(header::kSignedOn) = today;
  if (!IsY(block.SetupFields(setup::kNoPreparerBlock))) {
    lines(line::kPreparedOn) = today;
    SetPreparerLines(ctx);
  }
  // The tail of the path ends in the return-type letter, which is dropped last: "123I" leaves
  // "123".
  const std::string client = StripZer(Right(block.ClientBasePath, kClientNumberLength));
  lines(line::kClientNumber) = Left(client, Length(client) - 1);
}

std::string FullNameLine(const Block& block) {
  PersonName taxpayer = NameOf(block, kTaxpayer);
  PersonName spouse = NameOf(block, kSpouse);
  // Only these local copies lose their suffixes; the return keeps them.
  taxpayer.suffix = spouse.suffix = "";
  return FullNams(taxpayer, spouse, block.FilingStatus);
}

std::string AddressLine(const Block& block) {
  if (block.SystemPrefix == "I")
    return Csz(block.G(contact::kCity), block.B(contact::kState), block.D(contact::kZip));
  // The city is in E(1) for F, N and B returns and in F(1) for the other business kinds, while the
  // state and ZIP code have the same cells in both.
  const bool short_city = IsOneOf(block.SystemPrefix, {"F", "N", "B"});
  return Csz(short_city ? block.E(1) : block.F(1), block.B(contact::kState), block.D(1));
}

}  // namespace tax95
