// Where each input form keeps what the passive-loss passes ask of an activity. A form without such
// an entry has 0, the element that is always blank.
#pragma once

#include <array>

#include "shared/activity_cells.h"
#include "shared/return_lines.h"

namespace tax95::passive {

// The unallowed losses of earlier years: the regular ones by form, then those for the minimum tax.
// Rentals have two sets of each, which are added.
struct PriorLossFields {
  int first = 0;
  int forms = 5;
  int sets = 1;
};

struct ActivityFields {
  // In A.
  int nonpassive = 0;
  int active_participation = 0;
  int disposed = 0;
  int disposed_in_full = 0;
  int ptp = 0;
  int nonpassive_rental = 0;
  // In C.
  int royalties = 0;   // a property that earns them is outside the limitation
  int loss_limit = 0;  // the amount at risk
  int first_sale_result = 0;
  PriorLossFields prior{};
};

// Schedules C and F ask about material participation, and only "N" makes them passive.
constexpr ActivityFields kScheduleCFields{.nonpassive = business_field::kParticipates,
                                          .disposed = business_field::kDisposed,
                                          .disposed_in_full = business_field::kDisposedFully,
                                          .loss_limit = business_field::kAtRisk,
                                          .first_sale_result = 2036,
                                          .prior{.first = 2112}};
constexpr ActivityFields kScheduleEFields{.active_participation = rental_field::kParticipates,
                                          .disposed = rental_field::kDisposed,
                                          .disposed_in_full = rental_field::kDisposedFully,
                                          .nonpassive_rental = rental_field::kNonpassive,
                                          .royalties = rental_field::kRoyalties,
                                          .loss_limit = rental_field::kAtRisk,
                                          .first_sale_result = 2424,
                                          .prior{.first = 2404, .sets = 2}};
constexpr ActivityFields kScheduleFFields{.nonpassive = farm_field::kParticipates,
                                          .disposed = farm_field::kDisposed,
                                          .disposed_in_full = farm_field::kDisposedFully,
                                          .loss_limit = farm_field::kAtRisk,
                                          .first_sale_result = 2453,
                                          .prior{.first = 2508}};
constexpr ActivityFields kForm4835Fields{.active_participation = farm_rental_field::kParticipates,
                                         .disposed = farm_rental_field::kDisposed,
                                         .disposed_in_full = farm_rental_field::kDisposedFully,
                                         .nonpassive_rental = 296,
                                         .loss_limit = farm_rental_field::kAtRisk,
                                         .first_sale_result = 1020,
                                         .prior{.first = 999, .sets = 2}};

// What only a Schedule K-1 has, in C but for the name.
struct K1Fields {
  ActivityFields common{};
  int name = 0;  // in H
  int rental_amount = 0;
  int extra_4797 = 0;
  int passive_interest = 0;
  std::array<int, 3> agi_income{};  // counts in modified adjusted gross income
  int agi_expense = 0;              // comes off it, and off Schedule E's passive losses
  int nonpassive_agi_expense = 0;
  std::array<int, 2> capital_gains{};
  std::array<int, 5> amt_additions{};
  int amt_subtraction = 0;
};

// The three kinds of K-1 share the entries of a disposition and of earlier years.
constexpr ActivityFields WithSharedK1Fields(ActivityFields fields) {
  fields.disposed_in_full = 372;
  fields.first_sale_result = 1414;
  fields.prior = {.first = 1393, .forms = 6};
  return fields;
}

constexpr K1Fields kSCorporationFields{.common = WithSharedK1Fields({.nonpassive = 573,
                                                                     .active_participation = 574,
                                                                     .disposed = 579,
                                                                     .nonpassive_rental = 295,
                                                                     .loss_limit = 2538}),
                                       .name = 105,
                                       .rental_amount = 1520,
                                       .extra_4797 = 1527,
                                       .passive_interest = 1553,
                                       .agi_income{1524, 1529},
                                       .agi_expense = 1532,
                                       .nonpassive_agi_expense = 1530,
                                       .capital_gains{1525, 1526},
                                       .amt_additions{1556, 1557, 1558, 1561, 1562}};
constexpr K1Fields kEstateFields{.common = WithSharedK1Fields({.nonpassive = 539,
                                                               .active_participation = 540,
                                                               .disposed = 545,
                                                               .nonpassive_rental = 186,
                                                               .loss_limit = 2390}),
                                 .name = 93,
                                 .rental_amount = 1412,
                                 .agi_income{1428},
                                 .capital_gains{1409, 1410},
                                 .amt_additions{1431, 1432, 1433, 1436, 1437}};
constexpr K1Fields kPartnershipFields{.common = WithSharedK1Fields({.nonpassive = 559,
                                                                    .active_participation = 560,
                                                                    .disposed = 566,
                                                                    .ptp = 563,
                                                                    .nonpassive_rental = 301,
                                                                    .loss_limit = 1554}),
                                      .name = 104,
                                      .rental_amount = 1455,
                                      .extra_4797 = 1463,
                                      .passive_interest = 1490,
                                      .agi_income{1459, 1462, 1465},
                                      .agi_expense = 1468,
                                      .nonpassive_agi_expense = 1466,
                                      .capital_gains{1460, 1461},
                                      .amt_additions{1496, 1497, 1498, 1501, 1502},
                                      .amt_subtraction = 1507};

// The income items of Form 1040 that may be marked as passive, numbered from 0.
constexpr int kIncomeItems = 10;
constexpr int IncomeItemIsPassive(int item) { return 120 + 3 * item; }  // in A
constexpr int IncomeItemAmount(int item) { return 131 + item; }         // in C
constexpr int IncomeItemName(int item) { return 3 + item; }             // in G

}  // namespace tax95::passive
