/*
 * Builds the subscription letter as a list of lines from the user's answers and the magazine
 * settings, then sends it to the printer. Building is separate from printing, so the whole text
 * exists before the first line goes out. Each choice of payment or invoice adds the same number of
 * lines, which keeps the letter at 44 lines.
 */
#include "menu/subscription_letter.hpp"

#include <string_view>

#include "menu/magazine_settings.hpp"
#include "pc/machine/printer.hpp"

namespace menu {
namespace {

// The text starting at a 1-based column of the printed line.
std::string atTab(int column, std::string_view text) {
  // A start below 1, which a long signature can give, would otherwise turn into a huge count of
  // blanks in the unsigned conversion.
  if (column < 1) column = 1;
  return std::string(static_cast<size_t>(column - 1), ' ') + std::string(text);
}

void emptyLines(std::vector<std::string>& lines, int count) { lines.insert(lines.end(), static_cast<size_t>(count), ""); }

}  // namespace

std::vector<std::string> letterLines(const Subscription& sub) {
  using namespace settings;
  std::vector<std::string> l;
  emptyLines(l, 3);
  l.push_back(atTab(48, "Spettabile"));
  l.push_back(atTab(48, kPublisherName));
  l.push_back(atTab(48, kPublisherStreet));
  l.push_back(atTab(48, std::string(kPublisherPostalCode) + " " + std::string(kPublisherTown)));
  emptyLines(l, 7);
  l.push_back("Spettabile Morvena,");
  l.push_back(atTab(19, "con piacere aderisco alla Vostra proposta di abbonamento"));
  l.push_back("a sei numeri della rivista Quintara, che vi  prego di inviare");
  l.push_back("al seguente indirizzo:");
  emptyLines(l, 2);
  std::string fullName = sub.firstName + " " + sub.lastName;
  l.push_back(atTab(26, fullName));
  l.push_back(atTab(26, sub.address));
  l.push_back(atTab(26, sub.cityLine));
  emptyLines(l, 3);
  l.push_back("Allo stesso indirizzo speditemi subito la confezione di due dischi da 3\" 1/2");
  l.push_back("riservata agli abbonati.");
  emptyLines(l, 1);
  // Both forms of payment take two lines.
  if (sub.payment == Subscription::Payment::Cheque) {
    l.push_back("Accluso a questa lettera troverete un assegno a Voi intestato per l'importo");
    l.push_back("di lire " + std::string(kPrice) + ".");
  } else {
    l.push_back("Acclusa a questa lettera troverete la ricevuta di versamento sul c/c postale");
    l.push_back("n. " + std::string(kPostalAccount) + " a Voi intestato di lire " + std::string(kPrice) + ".");
  }
  emptyLines(l, 1);
  if (sub.wantsInvoice) {
    l.push_back("Vi prego di inviarmi fattura: il mio codice fiscale/partita iva e':");
    emptyLines(l, 1);
    l.push_back(atTab(30, sub.taxCode));
    emptyLines(l, 1);
  } else {
    l.push_back("Vi comunico inoltre che non desidero fattura.");
    // Three empty lines make up for the tax code and the blank lines around it, so both branches
    // take four lines.
    emptyLines(l, 3);
  }
  emptyLines(l, 1);
  l.push_back("In attesa di ricevere il prossimo numero della Vostra rivista,");
  l.push_back("Vi invio i miei piu' cordiali saluti.");
  emptyLines(l, 4);
  // the signature ends in column 76
  int start = 76 - static_cast<int>(sub.firstName.size()) - static_cast<int>(sub.lastName.size());
  // With "Mario" and "Rossi" the start is 76 - 5 - 5 = 66, and the 11 characters with the space
  // fill columns 66 to 76. Names of 76 characters or more together start at column 1 and run past
  // column 76.
  l.push_back(atTab(start, fullName));
  return l;
}

// Stops at the first line the printer refuses; the lines before it have already been sent.
bool printLetter(pc::Printer& printer, const Subscription& sub) {
  for (const std::string& line : letterLines(sub))
    if (!printer.write(line + "\r\n")) return false;
  return true;
}

}  // namespace menu
