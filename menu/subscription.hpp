#pragma once
#include <string>

namespace menu {

// What the subscription screens gather for the letter. Texts as typed (code page 437).
struct Subscription {
  enum class Payment { Cheque = 1, PostalReceipt = 2 };
  Payment payment = Payment::Cheque;
  bool wantsInvoice = false;
  std::string firstName;
  std::string lastName;
  std::string address;
  std::string cityLine;
  std::string taxCode;  // only when an invoice is wanted
};

}  // namespace menu
