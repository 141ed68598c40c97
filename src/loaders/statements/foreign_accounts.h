// The foreign accounts of Form TD F 90-22.1: the records of form::kForeignAccounts.
#pragma once

#include <string_view>

#include "shared/context.h"

namespace tax95 {

constexpr int kAccountKind = 302;  // in A, with one of these values
constexpr char kSignatureAuthorityAccount = '1';
constexpr char kDomesticEntityAccount = '2';

// Where a record keeps one owner of the account.
struct AccountOwnerCells {
  int name;        // in H
  int ssn, ein;    // in D
  int address[2];  // in H
};
constexpr AccountOwnerCells kAccountOwner{53, 263, 264, {54, 59}};

// The need test of the accounts of one kind. The form has room for one owner of one account.
bool TestForeignAccounts(Context& ctx, int number, char kind, std::string_view line);

}  // namespace tax95
