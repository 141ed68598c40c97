// What a form's record needs beyond the copy by the field map.
#pragma once

#include <string>
#include <vector>

#include "prior/carried_losses.h"
#include "prior/client_job.h"
#include "shared/activity.h"

namespace tax95 {

// One record on its way from last year's file to this year's.
struct RecordInTransfer {
  const ClientJob& job;
  const LastYear& last;     // the return, overlaid by the record
  FormArrays& fields;       // this year's
  int number;               // in last year's file
  std::string first_field;  // as read; a K-1 keeps its kind there
  CarriedLosses* losses;    // only individuals have them
  std::vector<ActivityKey>& dropped_activities;

  void Set(FieldCell cell, std::string_view text) const { StoreIfHeld(fields, cell, text); }
};

// A rule answers whether the record is carried.
using RecordRule = bool (*)(const RecordInTransfer&);

// Of individuals.
bool CarryBusiness(const RecordInTransfer& record);
bool CarryRental(const RecordInTransfer& record);
bool CarryK1Received(const RecordInTransfer& record);
bool CarryFarm(const RecordInTransfer& record);
bool CarryFarmRental(const RecordInTransfer& record);
bool CarryForm4797Sale(const RecordInTransfer& record);

// Of fiduciaries.
bool CarryFiduciaryBusiness(const RecordInTransfer& record);
bool CarryFiduciaryRental(const RecordInTransfer& record);
bool CarryFiduciaryFarm(const RecordInTransfer& record);

// Of every return type that has Form 6252.
bool CarryInstallmentSale(const RecordInTransfer& record);

// A home sold on the installment method goes on as a Form 6252.
bool SoldHomeOnInstallments(const LastYear& last);
void FillHomeSale(FormArrays& fields, const LastYear& last);

}  // namespace tax95
