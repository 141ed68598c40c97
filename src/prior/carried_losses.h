// Last year's unallowed passive losses, on their way into this year's activity records.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "prior/client_job.h"
#include "shared/carryforward_file.h"

namespace tax95 {

class CarriedLosses {
 public:
  // Reads both carryforward files, where the client has them.
  explicit CarriedLosses(const ClientJob& job);

  // Fills the loss fields of one record of an activity form, and sets `flag` when it has losses.
  void Place(FormArrays& fields, int form, int record, FieldCell flag);

  // Adds each file to this year's, sorted, unless an item of it found no record.
  void KeepMatchedFiles(ClientJob& job) const;

 private:
  struct Source {
    Source(const ClientJob& job, char letter);
    // Null when the file has no item for this record.
    const CarryforwardItem* Match(int form, int record);

    std::string extension;
    CarryforwardFile file;
    std::map<std::pair<double, double>, CarryforwardItem> items;  // by form and record
    int matched = 0;
  };

  Source regular_, minimum_tax_;
};

}  // namespace tax95
