// ADCALC: one asset's depreciation for a tax year, in each set of books.
#pragma once

#include <string>

#include "depreciation/acrs_table.h"
#include "shared/asset_file.h"

namespace tax95 {

struct Asset {
  std::string service_date, disposal_date;  // "MMDDYY"; years 00 to 20 are 20yy
  char type = 'N';                          // in upper case
  int business_use = 100;                   // percent
  Amount salvage;
  char credit_election = ' ';
  Amount credit;  // the investment credit taken so far
  AssetBook regular, state, minimum_tax;

  static Asset Of(const AssetRecord& record);

  bool IsPersonalProperty() const { return IsOneOf(type, "NUAO"); }
  bool IsRealOrAmortized() const {
    return type == asset::kRealProperty || type == asset::kAmortized;
  }
  Amount BusinessShare(Amount amount) const { return amount * business_use * 0.01_amt; }
};

// How the methods older than ACRS treat the first year and the year of disposal.
enum class PreAcrsConvention { kMonths, kHalfYear, kModifiedHalfYear };

struct DeprYear {
  std::string prior_end, end;               // the last days of the preceding year and of this one
  std::string short_year_start = "010180";  // of a short first tax year; may be blank
  PreAcrsConvention convention = PreAcrsConvention::kMonths;
  // More than one rebuilds the prior depreciation from the years before this one.
  int years_to_compute = 1;
};

struct BookDepreciation {
  Amount current, prior;
  Amount basis;       // that the rate was applied to
  Amount section179;  // as far as it is allowed
};

struct Depreciation {
  int recovery_year = 0;         // 1 when placed in service this year, less when not yet
  int years_since_disposal = 0;  // 1 when disposed of this year
  Amount credit;
  BookDepreciation regular, state, minimum_tax;
};

Depreciation CalcAssetDepreciation(const Asset& asset, const DeprYear& year,
                                   const AcrsTable& table);

}  // namespace tax95
