// The worksheets of Form 8582, for both taxes.
#pragma once

#include <string>

#include "passive/pass.h"

namespace tax95::passive {

// Lines a to d of either half of Part I. The losses are positive, their net is negative.
struct ActivityTotals {
  Amount income;
  Amount loss;
  Amount prior;

  Amount Net() const { return income - loss - prior; }
};

// Worksheet 1 has the rental real estate with active participation, Worksheet 2 all the rest.
ActivityTotals Worksheet1(Pass& pass);
ActivityTotals Worksheet2(Pass& pass);

// Divides line 9 among the rentals with a loss, and gives the ratio of the last of them.
float Worksheet3(Pass& pass, Amount line9);

// Divides the unallowed loss among the activities, then among their forms, and posts the rest.
// The minimum-tax Worksheet 4 goes on with Worksheet 3's last ratio when it has no losses to weigh.
void Worksheets4To6(Pass& pass, Amount line3, Amount line9, float worksheet3_ratio);

// "8582 - Worksheet 4", or its twin for the minimum tax.
std::string WorksheetTitle(const Pass& pass, int number);

// The columns that lead an activity's line: its name, and from Worksheet 3 on its form.
std::string NameColumn(const Activity& row);
std::string NameAndFormColumns(const Activity& row, LossForm form = kOwnSchedule);

constexpr char kTotalLabel[] = "Total . . . . . . . . . . . . >";

}  // namespace tax95::passive
