// The amount numbers through which the forms for gains and losses feed one another.
#pragma once

#include "calc/posting.h"

namespace tax95 {

namespace form4797 {
// Part I.
constexpr LossAndGain kLongTermRows{1023, 1024};
constexpr LossAndGain kPartIExchanges{954, 955};
constexpr int kK1Section1231 = 1775;
constexpr int kPartIInstallments = 1374;
constexpr int kCasualtyGain = 1020;
constexpr int kGainFromPartIII = 1027;
constexpr LossAndGain kPartITotals{1028, 1029};
constexpr int kPartINet = 1030;
constexpr int kNonrecapturedLosses = 1031;
constexpr int kPartIPassiveCarryover = 1046;
constexpr int kPartIPassiveLimit = 1794;
// Part II.
constexpr LossAndGain kShortTermRows{1033, 1034};
constexpr LossAndGain kOrdinaryCasualties{1038, 1039};
constexpr LossAndGain kPartIIExchanges{956, 957};
constexpr int kLossFromPartI = 1035;
constexpr int kOrdinaryGainFromPartI = 1036;
constexpr int kRecaptureFromPartIII = 1037;
constexpr int kPartIIInstallments = 1373;
constexpr int kInstallmentRecapture = 1040;
constexpr int kExchangeRecapture = 3503;
constexpr int kPartIIPassiveCarryover = 1047;
constexpr int kPartIIPassiveLimit = 1795;
constexpr int kStockLossOverLimit = 3450;  // negative
constexpr int kForForm1040 = 1045;
// Part III.
constexpr int kFirstSectionCount = 444;  // properties under each of the five sections
constexpr int kLastSectionCount = 448;
constexpr int kFirstColumnLine = 1048;  // one property's column
constexpr int kColumnGain = 1052;
constexpr int kGainOverDepreciation = 1057;  // section 1250
constexpr int kLastColumnLine = 1068;
constexpr int kPartIIIGains = 1069;
constexpr int kPartIIIRecapture = 1070;
constexpr int kSection1231Excess = 1071;  // gain beyond the recapture
constexpr int kCasualtyExcess = 1074;     // the same from casualties and thefts
// Part IV.
constexpr int kSection179Recapture = 1072;
constexpr int kSection280FRecapture = 1073;
}  // namespace form4797

namespace form4684 {
constexpr int kFirstPersonalLine = 960;  // of Section A
constexpr int kFirstPersonalCopy = 991;
constexpr int kFirstBusinessCopy = 992;
constexpr int kShortTermCasualties = 993;  // how many
constexpr int kLongTermCasualties = 994;
constexpr int kShortTermIncomePropertyLoss = 1003;
constexpr int kLongTermIncomePropertyLoss = 1015;
}  // namespace form4684

namespace form2119 {
constexpr int kAmountRealized = 561;
constexpr int kGainOnSale = 562;
constexpr int kExclusion = 563;
constexpr int kGainAfterExclusion = 564;
constexpr int kPostponedGain = 569;
constexpr int kGainNotRecognized = 1355;  // a line of Form 6252
// In A.
constexpr int kGainNotCarried = 232;
constexpr int kBoughtNewHome = 233;
constexpr int kPlansToReplace = 235;
constexpr int kGainDestination = 236;
constexpr int kElectsExclusion = 237;
constexpr int kOwnedAndUsed = 239;
constexpr int kAgeTestMet = 583;
// In C.
constexpr int kSellingPrice = 405;
constexpr int kExpenseOfSale = 406;
constexpr int kBasis = 407;

constexpr int kExclusionAge = 55;
}  // namespace form2119

// What other forms leave for one part of Schedule D.
struct ScheduleDSources {
  LossAndGain other_forms;
  LossAndGain casualties;
  int home_sale, installments, exchanges;
  int stock_gain_count, stock_loss;  // section 1244 stock, from Form 4797
};

namespace schedule_d {
constexpr ScheduleDSources kShortTerm{.other_forms = {239, 240},
                                      .casualties = {739, 740},
                                      .home_sale = 241,
                                      .installments = 1371,
                                      .exchanges = 1768,
                                      .stock_gain_count = 3448,
                                      .stock_loss = 3451};
constexpr ScheduleDSources kLongTerm{.other_forms = {255, 256},
                                     .casualties = {741, 742},
                                     .home_sale = 257,
                                     .installments = 1372,
                                     .exchanges = 1769,
                                     .stock_gain_count = 3449,
                                     .stock_loss = 3452};
constexpr int kSection1231Gain = 262;
constexpr int kChildDistributions = 745;  // from Form 8814
}  // namespace schedule_d

// One person's share of the capital gains and losses, in PersonAmounts.
struct GainShares {
  LossAndGain items;
  int net;
};
constexpr GainShares kTaxpayerGains{.items = {41, 42}, .net = 44};
constexpr GainShares kSpouseGains{.items = {39, 40}, .net = 43};

}  // namespace tax95
