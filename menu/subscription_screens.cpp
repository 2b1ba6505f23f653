/*
 * Gathers the subscription in two full screens: first payment and invoice, then the personal
 * details. Both fill the same Subscription, and the invoice answer from the first decides whether
 * the second asks for a tax code. Going back with M on either screen drops all the answers and
 * gives no subscription.
 */
#include "menu/subscription_screens.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "menu/magazine_settings.hpp"
#include "menu/session.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_key.hpp"

namespace menu {

using namespace pc::literals;
namespace {

constexpr char kTriangle = pc::cp437(U'►');

// Both screens: a single frame on black in the body colour, with a title in its top line.
void drawFrame(Session& s, std::string_view title) {
  const ColourSet& c = s.colours();
  s.writer.color(c.waiting, kBlack);
  s.writer.cls();
  // The title and its rules share the 78 columns between the corners. A 24-character title gets 27
  // on each side; with an odd length the extra one goes to the right.
  size_t left = (78 - title.size()) / 2;
  size_t right = 78 - title.size() - left;
  printAt(s, 1, 1,
          "┌"_cp437 + std::string(left, pc::cp437(U'─')) + std::string(title) + std::string(right, pc::cp437(U'─')) + "┐"_cp437);
  // Row 24 is left to the caller, because the two screens have different bottom lines.
  for (int row = 2; row <= 23; ++row) {
    printAt(s, row, 1, "│"_cp437);
    printAt(s, row, 80, "│"_cp437);
  }
}

// The offer: false when the user goes back with M.
bool askPayment(Session& s, Subscription& sub) {
  using namespace settings;
  const ColourSet& c = s.colours();
  drawFrame(s, " ABBONAMENTO AUTOMATICO ");
  printAt(s, 24, 1, "└───"_cp437);
  s.writer.color(c.warning, kBlack);
  s.writer.print(" Se a un tuo amico vuoi fare un regalo, regalagli Quintara ");
  s.writer.color(c.waiting, kBlack);
  // The rule runs from wherever the slogan ended up to column 79, leaving column 80 for the
  // corner. Here the slogan fills columns 5 to 63, so 16 characters are needed; a changed text
  // adjusts itself as long as it stays on the line.
  s.writer.print(std::string(static_cast<size_t>(80 - s.writer.column()), pc::cp437(U'─')));
  s.writer.print("┘"_cp437);

  printAt(s, 3, 3, "L'abbonamento automatico ti permette di stampare direttamente sulla stampan-"_cp437);
  printAt(s, 4, 3, "te del tuo computer la lettera di abbonamento alla rivista."_cp437);
  printAt(s, 7, 3, "Per sottoscrivere l'abbonamento e ricevere sei numeri della rivista con"_cp437);
  printAt(s, 8, 3, "dischetto programmi più due dischi vergini da 3\" 1/2, scegli la formula"_cp437);
  printAt(s, 9, 3, "di pagamento che preferisci, compila poi i tuoi dati anagrafici e spedisci"_cp437);
  printAt(s, 10, 3, "subito la lettera di abbonamento che la tua stampante scriverà a:"_cp437);
  printAt(s, 12, 13, std::string(kPublisherName) + " - " + std::string(kPublisherStreet));
  printAt(s, 13, 13, std::string(kPublisherPostalCode) + " - " + std::string(kPublisherTown) + ".");
  printAt(s, 16, 8, "1) Accludo assegno intestato a " + std::string(kPublisherName));
  printAt(s, 17, 11, "di lire " + std::string(kPrice));
  printAt(s, 18, 8, "2) Accludo ricevuta di versamento di lire " + std::string(kPrice) + " sul c/c postale");
  printAt(s, 19, 11, "n. " + std::string(kPostalAccount) + " intestato a " + std::string(kPublisherName));
  printAt(s, 20, 8, "M) Ritorna al menù"_cp437);

  const char payment = pc::waitForAnswer(s.machine, "12M");
  // Leaves before anything is stored in the subscription.
  if (payment == 'M') return false;
  sub.payment = payment == '1' ? Subscription::Payment::Cheque : Subscription::Payment::PostalReceipt;
  // The mark goes in column 6, left of the chosen option, whose first line is on row 16 or 18.
  printAt(s, sub.payment == Subscription::Payment::Cheque ? 16 : 18, 6, std::string(1, kTriangle));

  printAt(s, 22, 3, "Desideri ricevere fattura? (S=Si, N=No)");
  // This question takes just S or N; the next chance to go back is at the end of the details
  // screen.
  sub.wantsInvoice = pc::waitForAnswer(s.machine, "SN") == 'S';
  return true;
}

// The details: false when the user goes back with M instead of printing.
bool askDetails(Session& s, Subscription& sub) {
  const ColourSet& c = s.colours();
  drawFrame(s, " Quintara ");
  printAt(s, 24, 1, "└"_cp437 + std::string(78, pc::cp437(U'─')) + "┘"_cp437);
  s.writer.color(c.warning, kBlack);
  printAt(s, 3, 28, "Abbonamento automatico");

  struct Field {
    int row;
    int labelColumn;
    std::string_view label;
    // Points into the caller's subscription, so each line typed is stored there directly.
    std::string* value;
  };
  // Each label column is chosen so that the label, with its final blank, ends in column 36, just
  // before the field: "Nome " takes 32 to 36 and "Indirizzo " 27 to 36. A new label must keep to
  // this.
  std::vector<Field> fields{
      {6, 32, "Nome ", &sub.firstName},
      {7, 29, "Cognome ", &sub.lastName},
      {8, 27, "Indirizzo ", &sub.address},
      {9, 16, "Cap/Citta'/Provincia ", &sub.cityLine},
  };
  // Without an invoice the tax code is not asked and stays empty.
  if (sub.wantsInvoice) fields.push_back({10, 10, "Codice fiscale/Partita Iva ", &sub.taxCode});
  // All labels and empty fields are drawn first, so the user sees the whole form before typing the
  // first line.
  for (const Field& f : fields) {
    s.writer.color(c.waiting, kBlack);
    printAt(s, f.row, f.labelColumn, f.label);
    s.writer.color(c.fieldForeground, c.fieldBackground);
    printAt(s, f.row, 37, std::string(40, ' '));
  }
  s.writer.color(c.waiting, kBlack);
  printAt(s, 12, 4, "Inserisci i tuoi dati anagrafici o quelli di un tuo amico cui vuoi fare un");
  printAt(s, 13, 32, "gradito regalo.");

  s.writer.color(c.fieldForeground, c.fieldBackground);
  // The fields are read once each, from top to bottom, with no way back to an earlier one and no
  // check on what was typed.
  for (const Field& f : fields) {
    s.writer.locate(f.row, 37);
    *f.value = pc::inputLine(s.machine, s.writer);
  }
  s.writer.showCursor(false);

  s.writer.color(c.warning, kBlack);
  printAt(s, 17, 26, "Premi M per tornare al menu' ");
  printAt(s, 18, 21, "un qualsiasi altro tasto per stampare ");
  printAt(s, 19, 27, "la lettera di abbonamento.");
  // A key other than M gives an empty answer, which compares as different from 'M' and so means
  // print.
  return pc::answerOf(s.machine.readKey(), "M") != 'M';
}

}  // namespace

std::optional<Subscription> askSubscription(Session& s) {
  Subscription sub;
  // The details are asked only after the offer is accepted; M in either returns nullopt, and the
  // menu goes on to the selection screen, not to the offer.
  if (!askPayment(s, sub) || !askDetails(s, sub)) return std::nullopt;
  return sub;
}

}  // namespace menu
