/*
 * Builds the name and address lines of a return and checks state codes. Initial, Last and Suffix
 * bring their own leading separator and give nothing for a blank part, so names are put together
 * by plain joining. BigName fills the block's name lines, from the entity name or from both
 * spouses' cells. CszLimit builds on Csz and gives up parts of the address until it fits.
 */
#include "shared/names.h"

#include <algorithm>

#include "shared/answers.h"
#include "shared/formatting.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kShortZipDigits = 5;
constexpr int kStateAndZipLength = 9;
constexpr int kShortestLineWithCity = 12;

constexpr std::string_view kStateCodes =
    "  ,AK,AL,AR,AZ,CA,CO,CT,DE,FL,GA,HI,IA,ID,IL,IN,KS,KY,LA,MA,MD,ME,MI,MN,MO,MS,MT,NC,ND,NE,"
    "NH,NJ,NM,NV,NY,OH,OK,OR,PA,RI,SC,SD,TN,TX,UT,VA,VT,WA,WI,WV,WY,AS,DC,GU,MP,VI,PR,NX,N2,O2";

std::string Initial(const PersonName& name) {
  return IsBlank(name.initial) ? "" : " " + TrimText(name.initial) + ".";
}

std::string Last(const PersonName& name) {
  return IsBlank(name.last) ? "" : " " + TrimText(name.last);
}

std::string Suffix(const PersonName& name) {
  return IsBlank(name.suffix) ? "" : ", " + TrimRight(name.suffix);
}

std::string JointNames(const PersonName& taxpayer, const PersonName& spouse) {
  // A spouse with a blank or equal last name shares the taxpayer's, which is then written once at
  // the end: "John & Mary Smith". Otherwise both are written: "John Smith & Mary Jones".
  const bool two_last_names = !IsBlank(spouse.last) && Last(spouse) != Last(taxpayer);
  std::string line = TrimText(taxpayer.first) + Initial(taxpayer);
  if (two_last_names) line += Last(taxpayer);
  line += Suffix(taxpayer);
  if (!IsBlank(spouse.first)) {
    // Without a taxpayer's first name the "&" is dropped too, which lets SurvivorLine pass an
    // empty taxpayer to name the spouse alone.
    line = (IsBlank(line) ? "" : line + " & ") + TrimText(spouse.first) + Initial(spouse);
  }
  return line + (two_last_names ? Last(spouse) + Suffix(spouse) : Suffix(spouse) + Last(taxpayer));
}

std::string SurvivorLine(const Block& block) {
  const bool taxpayer_died = IsY(block.A(kTaxpayer.deceased));
  const bool spouse_died = IsY(block.A(kSpouse.deceased));
  const PersonName taxpayer = NameOf(block, kTaxpayer);
  if (spouse_died && !taxpayer_died) return FullNams(taxpayer, {}, block.FilingStatus);
  if (!taxpayer_died || spouse_died || !IsJoint(block)) return block.NameLine;
  PersonName spouse = NameOf(block, kSpouse);
  // A shared last name may be entered for the taxpayer only. Since the taxpayer is left out below,
  // it has to be copied here or the line would end after the first name.
  if (!Present(spouse.last)) spouse.last = taxpayer.last;
  return FullNams({}, spouse, block.FilingStatus);
}

}  // namespace

PersonName NameOf(const FormArrays& fields, const PersonCells& person) {
  return {.first = fields.D(person.first_name),
          .initial = fields.A(person.initial),
          .last = fields.D(person.last_name),
          .suffix = fields.B(person.suffix)};
}

std::string FullNams(const PersonName& taxpayer, const PersonName& spouse, int filing_status) {
  if (filing_status == kMarriedJoint) return JointNames(taxpayer, spouse);
  return TrimText(taxpayer.first) + Initial(taxpayer) + Last(taxpayer) + Suffix(taxpayer);
}

void BigName(Block& block) {
  block.NameLines.Dimension(0, 1);
  if (!IsOneOf(block.SystemPrefix, {"I", ""})) {
    block.NameLine = block.H(kEntityName);
    return;
  }
  block.NameLine = FullNams(NameOf(block, kTaxpayer), NameOf(block, kSpouse), block.FilingStatus);
  // SurvivorLine returns NameLine when neither or both have died, so NameLine must be set before
  // this call.
  block.NameLines(1) = SurvivorLine(block);
}

std::string Csz(std::string_view city, std::string_view state, std::string_view zip) {
  std::string line = TrimText(city);
  if (!IsBlank(state)) line += ", " + TrimText(state);
  return TrimRight(line + "  " + TrimText(InDash(zip, 'Z')));
}

std::string CszLimit(std::string_view city, std::string_view state, std::string_view zip,
                     int limit) {
  const std::string full = Csz(city, state, zip);
  if (limit == 0) return full;
  const std::string short_zip = Left(zip, kShortZipDigits);
  if (limit < kShortestLineWithCity) {
    // Without a city the line is ", IL  62704". Keeping its last 9 characters removes the comma,
    // and a limit of 5 leaves just "62704".
    return Right(Csz("", state, short_zip), std::min(limit, kStateAndZipLength));
  }
  if (Length(full) <= limit) return full;
  // With a limit of 20, "Springfield, IL  62704" has 22 characters, so the city loses 2 and the
  // result is "Springfie, IL  62704". If dropping the extension is enough, the excess is 0 and the
  // city stays whole.
  const int excess = std::max(Length(Csz(city, state, short_zip)) - limit, 0);
  const std::string name = TrimText(city);
  return Csz(Left(name, Length(name) - excess), state, short_zip);
}

bool StateOK(std::string_view code) {
  const std::string pair = Left(code, 2);
  // The codes are searched as one string, so without the comma test a pair such as ",A" or "K,"
  // would be found across a separator.
  return pair.size() == 2 && !Contains(pair, ",") && Contains(kStateCodes, pair);
}

}  // namespace tax95
