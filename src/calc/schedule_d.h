// The lines of Schedule D in Amounts, and the entries behind them.
#pragma once

#include "calc/gain_lines.h"

namespace tax95::schedule_d {

// The totals of the transactions on one page.
struct Transactions {
  // Like the other numbers in these structures, this is the position of an element, not an amount.
  int sales;
  LossAndGain result;
};

// Part I or Part II of the schedule.
struct Part {
  // The same constants, kShortTerm and kLongTerm, are used directly by the code for property sales
  // and exchanges, so a changed number affects them as well.
  ScheduleDSources from;
  int count;
  Transactions page1, page2;
  int total_sales, installments;
  LossAndGain typed_entries;  // in C
  LossAndGain typed;
  LossAndGain k1_sources;
  int k1_further_loss;
  LossAndGain k1;
  // The entry is a text in D, while the carryover below is an element of Amounts. The choice of
  // return form tests the entry.
  int carryover_entry;  // in D
  int carryover;
  LossAndGain totals;
  int net;
  int stock_gains, taxpayer_net, spouse_net;
};
// The numbers of typed_entries run downwards, unlike the other pairs here. Their order is that of
// LossAndGain's members, so they must not be sorted.
constexpr Part kPartI{.from = kShortTerm,
                      .count = 266,
                      .page1 = {232, {233, 234}},
                      .page2 = {235, {236, 237}},
                      .total_sales = 238,
                      .installments = 242,
                      .typed_entries = {2364, 2363},
                      .typed = {1766, 1767},
                      .k1_sources = {735, 736},
                      .k1_further_loss = 944,
                      .k1 = {243, 244},
                      .carryover_entry = 322,
                      .carryover = 946,
                      .totals = {245, 246},
                      .net = 247,
                      .stock_gains = 3462,
                      .taxpayer_net = 3881,
                      .spouse_net = 3883};
// No fixed distance separates the parts: count is one higher than in Part I, the page totals
// sixteen. The nets per person interleave, with 3880 and 3882 here and 3881 and 3883 there.
constexpr Part kPartII{.from = kLongTerm,
                       .count = 267,
                       .page1 = {248, {249, 250}},
                       .page2 = {251, {252, 253}},
                       .total_sales = 254,
                       .installments = 258,
                       .typed_entries = {2369, 2365},
                       .typed = {743, 744},
                       .k1_sources = {737, 738},
                       .k1_further_loss = 945,
                       .k1 = {259, 260},
                       .carryover_entry = 323,
                       .carryover = 947,
                       .totals = {263, 264},
                       .net = 265,
                       .stock_gains = 3463,
                       .taxpayer_net = 3880,
                       .spouse_net = 3882};

// Part III.
constexpr int kCombinedNet = 270;
constexpr int kAllowedLoss = 271;

}  // namespace tax95::schedule_d
