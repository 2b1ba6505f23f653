/*
 * Checks the way from the subscription entry to the printed letter: offer screen, details screen,
 * print prompt and a printer that is not ready. subscribeKeys types a Details value into the menu
 * and expectedLetter builds the letter from the same kind of value, so a test that changes the
 * details hands them to both sides or works out the line itself. printedLines cuts the printer's
 * bytes into lines for the comparison. After the letter the menu goes back to the selection
 * screen, so these runs end by the idle limit and not by an exit.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "menu/subscription_letter.hpp"
#include "menu/tests/menu_test_support.hpp"

namespace {

using namespace menu_test;

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Columns count from 1, so at(48, text) puts 47 blanks in front. The column must be at least 1: a
// negative count would become a huge size_t.
std::string at(int column, const std::string& text) { return std::string(static_cast<size_t>(column - 1), ' ') + text; }

// Treats \r\n as the end of a line and not as a separator: "a\r\nb\r\n" gives the two lines a and
// b, with no empty one after them.
std::vector<std::string> printedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      // The mark makes a last line without \r\n differ from the expected one, which would
      // otherwise look the same.
      lines.push_back(bytes.substr(pos) + "<no line end>");
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

struct Details {
  std::string first = "Mario", last = "Rossi", address = "Via Roma 1, int. 3", city = "00100 Roma (RM)", tax = "RSSMRA80A01H501U";
};

// From the selection screen to the printed letter.
std::string subscribeKeys(char payment, char invoice, const Details& d = {}) {
  // Payment 1 without an invoice gives five Downs and Enter, "1" "n", then each field in quotes
  // followed by Enter, and the Space.
  std::string keys = chooseEntry(5) + "\"" + payment + "\" \"" + invoice + "\" ";
  std::vector<std::string> fields{d.first, d.last, d.address, d.city};
  // The details screen has the fifth field only with an invoice. Without one, the first letter of
  // the tax code would already answer the print prompt.
  if (invoice == 's' || invoice == 'S') fields.push_back(d.tax);
  for (const auto& f : fields) keys += "\"" + f + "\" Enter ";
  // Any key but M prints at the last prompt. No blank follows the Space, so a caller that appends
  // keys has to begin with one.
  return keys + "Space";
}

std::vector<std::string> expectedLetter(bool cheque, bool invoice, const Details& d = {}) {
  std::vector<std::string> l{"",
                             "",
                             "",
                             at(48, "Spettabile"),
                             at(48, "Morvena Srl"),
                             at(48, "Via dei Tipografi 14"),
                             at(48, "20124 Milano"),
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "Spettabile Morvena,",
                             at(19, "con piacere aderisco alla Vostra proposta di abbonamento"),
                             "a sei numeri della rivista Quintara, che vi  prego di inviare",
                             "al seguente indirizzo:",
                             "",
                             "",
                             at(26, d.first + " " + d.last),
                             at(26, d.address),
                             at(26, d.city),
                             "",
                             "",
                             "",
                             "Allo stesso indirizzo speditemi subito la confezione di due dischi da 3\" 1/2",
                             "riservata agli abbonati.",
                             ""};
  // Either payment adds two lines, and either invoice answer below adds four. The letter has 44
  // lines in each case, and the signature keeps its place on the page.
  if (cheque) {
    l.insert(l.end(), {"Accluso a questa lettera troverete un assegno a Voi intestato per l'importo", "di lire 64.000."});
  } else {
    l.insert(l.end(), {"Acclusa a questa lettera troverete la ricevuta di versamento sul c/c postale",
                       "n. 18273645 a Voi intestato di lire 64.000."});
  }
  l.push_back("");
  if (invoice) {
    l.insert(l.end(), {"Vi prego di inviarmi fattura: il mio codice fiscale/partita iva e':", "", at(30, d.tax), ""});
  } else {
    l.insert(l.end(), {"Vi comunico inoltre che non desidero fattura.", "", "", ""});
  }
  l.insert(l.end(), {"", "In attesa di ricevere il prossimo numero della Vostra rivista,",
                     "Vi invio i miei piu' cordiali saluti.", "", "", "", ""});
  // The name ends in column 76: Mario Rossi has 5 + 5 letters, so it starts in column 66 and its
  // 11 characters fill 66 to 76. The two names together must stay under 76 letters here.
  l.push_back(at(76 - static_cast<int>(d.first.size() + d.last.size()), d.first + " " + d.last));
  return l;
}

TEST(Subscription, PrintsTheLetterForEveryPaymentAndInvoice) {
  struct Case {
    char payment, invoice;
  };
  // Four runs cover both payments with both invoice answers, and the answers in small and capital
  // letters.
  for (const Case c : {Case{'1', 's'}, Case{'1', 'n'}, Case{'2', 'S'}, Case{'2', 'N'}}) {
    auto r = runMenu(subscribeKeys(c.payment, c.invoice));
    SCOPED_TRACE((std::string{c.payment, c.invoice}));
    EXPECT_TRUE(r.stoppedWaiting);
    EXPECT_EQ(printedLines(r.printer), expectedLetter(c.payment == '1', c.invoice == 's' || c.invoice == 'S'));
    // 11 characters of the name and the \r\n make 13 bytes, so nothing, such as a form feed,
    // follows the signature.
    EXPECT_EQ(r.printer.substr(r.printer.size() - 13), "Mario Rossi\r\n");
    // back on a fresh selection screen
    EXPECT_EQ(r.text(12, 10, 23), "Abbonamento automatico ");
    // The highlight is on entry 0 in row 7, not on entry 5, which was chosen.
    EXPECT_TRUE(hasAttribute(r, 7, 10, 23, 0x20));
  }
}

TEST(Subscription, LongNamesPutTheSignatureFromColumn16) {
  Details d;
  d.first = std::string(30, 'A');
  d.last = std::string(30, 'B');
  auto r = runMenu(subscribeKeys('2', 'n', d));
  auto lines = printedLines(r.printer);
  ASSERT_FALSE(lines.empty());
  // 30 + 30 letters give column 76 - 60 = 16, so 15 blanks and 61 characters make up the 76.
  EXPECT_EQ(lines.back(), std::string(15, ' ') + d.first + " " + d.last);
  EXPECT_EQ(lines.back().size(), 76u);

  // names too long to end in column 76 start the line instead
  menu::Subscription longer;
  // 80 letters would ask for column 76 - 80 = -4. The letter is built directly from a Subscription
  // here, without going through the screens.
  longer.firstName = std::string(40, 'A');
  longer.lastName = std::string(40, 'B');
  EXPECT_EQ(menu::letterLines(longer).back(), longer.firstName + " " + longer.lastName);
}

TEST(Subscription, TheOfferScreen) {
  auto r = runMenu(chooseEntry(5));
  ASSERT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(r.row(1), "┌" + repeat("─", 27) + " ABBONAMENTO AUTOMATICO " + repeat("─", 27) + "┐");
  EXPECT_EQ(r.row(24), "└─── Se a un tuo amico vuoi fare un regalo, regalagli Quintara " + repeat("─", 16) + "┘");
  EXPECT_EQ(r.text(12, 1, 1) + r.text(12, 80, 1), "││");
  // The text in the bottom border has its own colour: 4 cells of frame, 59 of text and 17 of frame
  // make up the 80.
  EXPECT_TRUE(hasAttribute(r, 24, 1, 4, 0x0B));
  EXPECT_TRUE(hasAttribute(r, 24, 5, 59, 0x0C));
  EXPECT_TRUE(hasAttribute(r, 24, 64, 17, 0x0B));
  EXPECT_TRUE(hasAttribute(r, 1, 1, 80, 0x0B));
  EXPECT_EQ(r.text(3, 3, 76), "L'abbonamento automatico ti permette di stampare direttamente sulla stampan-");
  // The 71 counts cells: "ù" is one cell on the screen but more than one byte in the string.
  EXPECT_EQ(r.text(8, 3, 71), "dischetto programmi più due dischi vergini da 3\" 1/2, scegli la formula");
  EXPECT_EQ(r.text(10, 3, 65), "subito la lettera di abbonamento che la tua stampante scriverà a:");
  EXPECT_EQ(r.text(12, 13, 35), "Morvena Srl - Via dei Tipografi 14 ");
  EXPECT_EQ(r.text(13, 13, 16), "20124 - Milano. ");
  EXPECT_EQ(r.text(16, 8, 42), "1) Accludo assegno intestato a Morvena Srl");
  EXPECT_EQ(r.text(17, 11, 14), "di lire 64.000");
  EXPECT_EQ(r.text(18, 8, 64), "2) Accludo ricevuta di versamento di lire 64.000 sul c/c postale");
  EXPECT_EQ(r.text(19, 11, 36), "n. 18273645 intestato a Morvena Srl ");
  EXPECT_EQ(r.text(20, 8, 18), "M) Ritorna al menù");
  EXPECT_TRUE(hasAttribute(r, 16, 8, 42, 0x0B));
  // Row 22 is kept for the invoice question, which must not show before a payment is chosen.
  EXPECT_EQ(r.text(22, 3, 39), std::string(39, ' '));

  auto chosen = runMenu(chooseEntry(5) + "F1 \"x\" \"2\" \"m\"");  // M is not offered any more
  // The arrow stands in column 6 beside the chosen formula, here row 18 for 2, while row 16 for 1
  // stays blank. F1 and "x" before it are no answers and leave the offer waiting.
  EXPECT_EQ(chosen.text(18, 6, 1) + chosen.text(16, 6, 1), "► ");
  EXPECT_EQ(chosen.text(22, 3, 39), "Desideri ricevere fattura? (S=Si, N=No)");
}

TEST(Subscription, TheDetailsScreen) {
  struct Case {
    pc::Profile profile;
    char invoice;
    uint8_t body, field, heading;
  };
  // Two runs cover both colour sets and both invoice answers: colour with the tax field,
  // monochrome without it.
  for (const Case& c : {Case{{}, 's', 0x0B, 0x17, 0x0C}, Case{monoProfile(), 'n', 0x07, 0x70, 0x0F}}) {
    auto r = runMenu(chooseEntry(5) + "\"1\" \"" + c.invoice + "\"", c.profile);
    SCOPED_TRACE(c.invoice);
    EXPECT_EQ(r.row(1), "┌" + repeat("─", 34) + " Quintara " + repeat("─", 34) + "┐");
    EXPECT_EQ(r.row(24), "└" + repeat("─", 78) + "┘");
    EXPECT_TRUE(hasAttribute(r, 24, 1, 80, c.body));
    EXPECT_EQ(r.text(3, 28, 22), "Abbonamento automatico");
    EXPECT_TRUE(hasAttribute(r, 3, 28, 22, c.heading));
    EXPECT_EQ(r.text(6, 2, 35), std::string(30, ' ') + "Nome ");
    EXPECT_EQ(r.text(7, 29, 8), "Cognome ");
    EXPECT_EQ(r.text(8, 27, 10), "Indirizzo ");
    EXPECT_EQ(r.text(9, 16, 21), "Cap/Citta'/Provincia ");
    for (int row = 6; row <= 9; ++row) {
      // The field colour covers columns 37 to 76 and must stop there, so the three cells up to the
      // border are checked in the body colour.
      EXPECT_TRUE(hasAttribute(r, row, 37, 40, c.field)) << row;
      EXPECT_TRUE(hasAttribute(r, row, 77, 3, c.body)) << row;
    }
    bool invoice = c.invoice == 's';
    EXPECT_EQ(r.text(10, 10, 27), invoice ? "Codice fiscale/Partita Iva " : std::string(27, ' '));
    // Without an invoice, row 10 has neither label nor field, and its cells keep the body colour.
    EXPECT_TRUE(hasAttribute(r, 10, 37, 40, invoice ? c.field : c.body));
    EXPECT_EQ(r.text(12, 4, 74), "Inserisci i tuoi dati anagrafici o quelli di un tuo amico cui vuoi fare un");
    EXPECT_EQ(r.text(13, 32, 15), "gradito regalo.");
  }

  // With "n" the fourth Enter completes the details, and the print prompt comes up.
  auto filled =
      runMenu(chooseEntry(5) + "\"1\" \"n\" \"Anna\" Enter \"Bianchi\" Enter \"Via Po 2\" Enter \"10100 Torino TO\" Enter");
  EXPECT_EQ(filled.text(6, 37, 5), "Anna ");
  EXPECT_EQ(filled.text(9, 37, 16), "10100 Torino TO ");
  EXPECT_EQ(filled.text(17, 26, 29), "Premi M per tornare al menu' ");
  EXPECT_EQ(filled.text(18, 21, 38), "un qualsiasi altro tasto per stampare ");
  EXPECT_EQ(filled.text(19, 27, 26), "la lettera di abbonamento.");
  EXPECT_TRUE(hasAttribute(filled, 18, 21, 38, 0x0C));
}

TEST(Subscription, MComesBackWithoutALetter) {
  // M is tried at both places that offer it: on the offer screen and at the print prompt. The
  // second script needs five fields because "s" asks for the tax code.
  for (const std::string& keys :
       {chooseEntry(5) + "\"M\"",
        chooseEntry(5) + "\"2\" \"s\" \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter \"e\" Enter \"m\""}) {
    auto r = runMenu(keys);
    SCOPED_TRACE(keys);
    EXPECT_TRUE(r.stoppedWaiting);
    EXPECT_EQ(r.printer, "");
    EXPECT_EQ(r.text(13, 10, 23), "FINE                   ");
    EXPECT_TRUE(hasAttribute(r, 7, 10, 23, 0x20));
  }
}

TEST(Subscription, APrinterNotReadyIsShownInAWarningBoxUntilAKey) {
  pc::Profile offline;
  offline.printerReady = false;
  pc::Profile monoOffline = monoProfile();
  monoOffline.printerReady = false;
  const std::pair<pc::Profile, uint8_t> cases[] = {{offline, 0x1C}, {monoOffline, 0x0F}};
  for (const auto& [profile, warning] : cases) {
    SCOPED_TRACE(warning);
    // The printer is tried only when the last Space asks for the letter, so the box comes up over
    // the filled details screen.
    auto r = runMenu(subscribeKeys('1', 'n'), profile);
    EXPECT_TRUE(r.stoppedWaiting);
    EXPECT_EQ(r.printer, "");
    EXPECT_EQ(r.text(17, 30, 20), "STAMPANTE NON PRONTA");
    EXPECT_EQ(r.text(19, 25, 31), "Premere un tasto per continuare");
    EXPECT_TRUE(hasAttribute(r, 17, 20, 41, warning));
    EXPECT_EQ(r.text(18, 20, 41), std::string(41, ' '));  // the prompt to print is covered
    EXPECT_EQ(r.text(9, 37, 15), "00100 Roma (RM)");      // on the details screen
    // The added Enter closes the box. The menu then returns to the selection screen, where FINE
    // stands in row 13, and does not ask to print again.
    auto after = runMenu(subscribeKeys('1', 'n') + " Enter", profile);
    EXPECT_EQ(after.text(13, 10, 4), "FINE");
  }
}

}  // namespace
