// The forms that go with a payment: the voucher 1040-V and the extension request 4868.
#include <span>

#include "loaders/faldrin6/pages.h"
#include "shared/answers.h"
#include "shared/return_lines.h"

namespace tax95 {
namespace {

constexpr int kNameControlLength = 4;

// Form 4868, in A.
constexpr int kExtensionKind = 376;
// These count only when the extension kind is not W, and the two persons' answers only when the
// first of the three is yes.
constexpr int kExtendsGiftTax = 377, kTaxpayerGiftTax = 379, kSpouseGiftTax = 380;

struct Lockbox {
  std::string_view box, city;
};
constexpr Lockbox kAtlanta{"P.O. Box 105093", "Atlanta, GA  30348-5093"};
constexpr Lockbox kCharlotte{"P.O. Box 1214", "Charlotte, NC  28201-1214"};
constexpr Lockbox kChicago{"P.O. Box 6223", "Chicago, IL  60680-6223"};
constexpr Lockbox kLosAngeles{"P.O. Box 60000", "Los Angeles, CA  90060-6000"};
constexpr Lockbox kNewark{"P.O. Box 1187", "Newark, NJ  07101-1187"};
constexpr Lockbox kPhiladelphia{"P.O. Box 8530", "Philadelphia, PA  19162-8530"};
constexpr Lockbox kPittsburgh{"P.O. Box 371361", "Pittsburgh, PA  15250-7361"};
constexpr Lockbox kSanFrancisco{"P.O. Box 7704", "San Francisco, CA  94120-7704"};
constexpr Lockbox kStLouis11{"P.O. Box 970011", "St. Louis, MO  63197-0011"};
constexpr Lockbox kStLouis16{"P.O. Box 970016", "St. Louis, MO  63197-0016"};

// The filers of a state who pay elsewhere when they file on paper.
struct CountySplit {
  // A view of a static array, so that lists of different lengths share one type: two lines for New
  // York, eight for California.
  std::span<const std::string_view> counties;
  // The paper address of the listed counties. The rest of the state uses the region's own
  // on_paper.
  Lockbox lockbox;
  std::string_view the_rest;
};
constexpr std::string_view kDownstateNewYork[] = {"NY City & counties of Nassau,",
                                                  "Rockland, Suffolk, and Westchester:"};
// clang-format off
constexpr std::string_view kNorthernCalifornia[] = {
    "Counties: Alpine, Amador, Butte, Cala-",
    "veras, Colusa, Contra Costa, Del Norte,",
    "El Dorado, Glenn, Humboldt, Lake,",
    "Lassen, Marin, Mendocino, Modoc, Napa,",
    "Nevada, Placer, Plumas, Sacramento, San",
    "Joaquin, Shasta, Sierra, Siskiyou,",
    "Solano, Sonoma, Sutter, Tehama, Trinity,",
    "Yolo, and Yuba:"};
// clang-format on
constexpr CountySplit kNewYork{kDownstateNewYork, kNewark, "All other NY counties:"};
constexpr CountySplit kCalifornia{kNorthernCalifornia, kSanFrancisco, "All other counties:"};

struct Region {
  // Two-letter codes with one space between them, the layout that Covers relies on.
  std::string_view states;
  Lockbox electronic, on_paper;
  // Null where one paper address serves the whole region. It matters only to those who file on
  // paper.
  const CountySplit* split = nullptr;
  std::string_view heading = {};
};
// A state may stand in one row only: the search in FillForm1040V does not stop at a match, so a
// second row would write its address over the first.
constexpr Region kRegions[] = {
    {"FL SC", kChicago, kAtlanta},
    {"GA", kCharlotte, kAtlanta},
    {"NJ", kPittsburgh, kNewark},
    {"NY", kPittsburgh, kPittsburgh, &kNewYork},
    {"CT ME MA NH RI VT", kPittsburgh, kPittsburgh},
    {"IL IA MN MO WI", kStLouis16, kStLouis11},
    {"DE DC MD PA VA AS PR", kPittsburgh, kPhiladelphia},
    {"IN KY MI OH WV", kChicago, kChicago},
    {"KS NM OK TX", kStLouis16, kStLouis16},
    {"AK AZ CO ID MT NE NV ND OR SD UT WA WY", kSanFrancisco, kSanFrancisco},
    {"CA", kSanFrancisco, kLosAngeles, &kCalifornia},
    {"HI", kSanFrancisco, kLosAngeles},
    {"AL AR LA MS NC TN", kCharlotte, kCharlotte},
    {"GU VI", kPittsburgh, kPhiladelphia, nullptr, "Nonpermanent Residents:"},
};

// Both tests guard the substring search. Without them "L " or a lone "S" would match "FL SC",
// while two letters with no space can only match a whole code.
bool Covers(const Region& region, std::string_view state) {
  return Length(state) == 2 && !Contains(state, " ") && Contains(region.states, state);
}

void PutMailingAddress(Page& page, const Region& region, bool files_electronically) {
  // Field 1 holds the heading, so the lines start at 2. Each call of line moves on by one field,
  // even for blank text. The longest case, California on paper, takes eight county lines, an
  // address of three, a blank, the label for the rest and another three: fields 2 to 17, short of
  // the name control in 19.
  int field = 2;
  const auto line = [&](std::string_view text) { page.Put(field++, text); };
  const auto address = [&](const Lockbox& lockbox) {
    line("Internal Revenue Service");
    line(lockbox.box);
    line(lockbox.city);
  };
  if (!region.heading.empty()) line(region.heading);
  // Electronic filers have one address for the whole state, so they pass over the counties.
  if (region.split != nullptr && !files_electronically) {
    for (const std::string_view counties : region.split->counties) line(counties);
    address(region.split->lockbox);
    line("");
    line(region.split->the_rest);
  }
  // In a split state on paper this is the address of the remaining counties, and so has to follow
  // their label.
  address(files_electronically ? region.electronic : region.on_paper);
}

// The first four letters of the last name.
std::string NameControl(std::string last_name) {
  // Letters are picked out before the cut, so that marks and spaces take up no room: O'Neil gives
  // ONei and De La Cruz gives DeLa. The case of the letters is kept.
  std::erase_if(last_name, [](char c) { return (c < 'A' || c > 'Z') && (c < 'a' || c > 'z'); });
  return Left(last_name, kNameControlLength);
}

}  // namespace

void FillForm1040V(Page& page, const Block& ret) {
  if (!IsJoint(ret)) page.Empty(25);
  // Stands before the test of the state, so that the name control prints even when no address can
  // be chosen.
  page.PutCharacters(19, NameControl(ret.D(kTaxpayer.last_name)));
  if (!Present(ret.B(contact::kState))) return;
  page.Put(1, "Mail Form 1040-V Payments to:");
  // The codes in the table are capitals without padding, so " ny" must become "NY" before it can
  // match.
  const std::string state = Upper(TrimText(ret.B(contact::kState)));
  for (const Region& region : kRegions) {
    if (Covers(region, state))
      PutMailingAddress(page, region, IsY(ret.A(answer::kFilesElectronically)));
  }
}

void FillForm4868(Page& page, const Block& ret) {
  page.PutIf(IsJoint(ret), 6, ret.HeaderText(header::kSpouseSsn));
  if (ret.A(kExtensionKind) == "W") {
    page.Empty(2);
    page.EmptyRange(7, 18);
    // The same fields that were just emptied, apart from 8 to 12 and 14, also get the Z attribute.
    for (const int field : {2, 7, 13, 15, 16, 17, 18}) page.EnsureZAttribute(field);
  } else if (IsYes(ret.A(kExtendsGiftTax))) {
    page.MarkIf(IsY(ret.A(kTaxpayerGiftTax)), 12);
    page.MarkIf(IsY(ret.A(kSpouseGiftTax)), 14);
  } else {
    // With a step of 2 this empties 12, 14, 16 and 18, which takes in both gift tax boxes and
    // leaves the odd fields between them alone.
    page.EmptyRange(12, 18, 2);
  }
  page.SuppList("4868");
  page.SuppList("4868A");
}

}  // namespace tax95
