/*
 * Holds the texts of the first four topics and draws one of them on request. Each topic is a table
 * of placed lines, and kTopics joins every table to the rows that get a rule. topicScreen lays the
 * frame, then the texts, then the rules; the caller puts its question or prompt below. For that,
 * the texts end at row 17 at the latest.
 */
#include "mamma/topic_screens.hpp"

#include <array>

#include "mamma/page.hpp"
#include "pc/machine/cp437.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
// Each entry holds one screen row, and a sentence runs on over several entries with the indent
// typed as blanks. Rows 8 and 13 stay free to part the three numbered points.
constexpr TextAt kTopic1[] = {
    {2, 5, "                 Il posto di lavoro non si tocca            "_cp437},
    {5, 7, "1) Divieto di licenziamento. La lavoratrice  dipendente non puo'  "_cp437},
    {6, 7, "             essere licenziata  dall'inizio  della gestazione al "_cp437},
    {7, 7, "             compimento del primo anno d'eta' del bambino.    "_cp437},
    {9, 7, "2) Certificato di gravidanza. Il divieto di licenziamento scatta"_cp437},
    {10, 7, "             automaticamente.  Si  deve,  invece  presentare  il"_cp437},
    {11, 7, "             certificato  di  gravidanza  entro  90  giorni  per "_cp437},
    {12, 7, "             contestare un licenziamento illegittimo.         "_cp437},
    {14, 7, "3) Eccezioni. Il licenziamento e' invece valido in tre casi:     "_cp437},
    {15, 7, "              ■ colpa della lavoratrice;                        "_cp437},
    {16, 7, "              ■ cessazione attivita' dell'azienda;                "_cp437},
    {17, 7, "              ■ scadenza del contratto di lavoro a termine.      "_cp437},
};
// This page is full: rows 4 to 17 all carry text, so one more line would fall on row 18, where the
// end question draws its rule.
constexpr TextAt kTopic2[] = {
    {2, 11, "            Mamma e bambino in ottima salute                 "_cp437},
    {4, 7, " Assenza obbligatoria                                       "_cp437},
    {5, 7, "             ■ due mesi prima del parto;                          "_cp437},
    {6, 7, "             ■ tre mesi dopo il parto.                            "_cp437},
    {7, 7, " Anticipo dell'assenza                                       "_cp437},
    {8, 7, "             ■ puo' essere disposta dall'Ispettorato del Lavoro,"_cp437},
    {9, 7, "               per particolari  motivi di salute della gestante."_cp437},
    {10, 7, " Assenza facoltativa                                         "_cp437},
    {11, 7, "             ■ sei mesi anche frazionati, entro il primo anno di"_cp437},
    {12, 7, "               vita del bambino;                             "_cp437},
    {13, 7, "             ■ assenza  per   malattia  del  bambino   fino   al"_cp437},
    {14, 7, "               compimento dei tre anni d'eta'.               "_cp437},
    {15, 7, " Permessi di allattamento                                    "_cp437},
    {16, 7, "             ■ un'ora al giorno (due ore, se l'orario di lavoro"_cp437},
    {17, 7, "               supera le sei ore).                           "_cp437},
};
// The title is on row 3 here, one lower than in the first two topics, which is why the rule is on
// row 4. The percentages are aligned by blanks inside the texts, so a changed name needs its
// blanks adjusted.
constexpr TextAt kTopic3[] = {
    {3, 7, "                    Un assegno ogni mese               "_cp437},
    {6, 6, " Il trattamento economico varia secondo il contratto di categoria."_cp437},
    {7, 6, " La legge  fissa i seguenti  trattamenti  minimi  calcolati  sulla"_cp437},
    {8, 6, " retribuzione media:                                          "_cp437},
    {11, 7, "    ■ assenza obbligatoria                  80 per cento       "_cp437},
    {12, 7, "    ■ assenza facoltativa                   30 per cento        "_cp437},
    {15, 7, "    ■ permessi di allattamento              retribuzione intera  "_cp437},
    {16, 7, "    ■ malattia del bambino                  nessuna retribuzione "_cp437},
};
// Row 11 is left without text for the second rule, which parts the list of rights from the
// conditions below it.
constexpr TextAt kTopic4[] = {
    {3, 18, "          Quando il papa' da' una mano         "_cp437},
    {5, 7, " La legge di parita' (903/77) ha riconosciuto anche al padre il"_cp437},
    {6, 7, " diritto di assentarsi dal lavoro per la cura dei figli.       "_cp437},
    {7, 7, "  ■ Assenza facoltativa                                         "_cp437},
    {8, 7, "  ■ Malattie del bambino fino a tre anni                      "_cp437},
    {9, 7, "  ■ Allattamento                                                "_cp437},
    {10, 7, "  ■ Assenza obbligatoria (successiva al parto)                "_cp437},
    {12, 7, " L'assenza obbligatoria e' concessa al padre soltanto in caso di"_cp437},
    {13, 7, " grave malattia (o premorienza) della madre.                  "_cp437},
    {14, 7, " L'assenza facoltativa puo' essere richiesta dal padre allegando"_cp437},
    {15, 7, " la dichiarazione di rinuncia della madre.                      "_cp437},
    {17, 7, " Tutte le norme sono identiche per il padre e per la madre.     "_cp437},
};

struct TopicPage {
  // Views one of the tables above without copying it; those live as long as the program, so the
  // view stays valid.
  std::span<const TextAt> texts;
  std::array<int, 2> rules;  // 0: none
};
// The position is the topic number less one and must follow the digits of the menu: swapping two
// entries would show the wrong texts under a choice.
constexpr TopicPage kTopics[] = {
    {kTopic1, {3, 0}},
    {kTopic2, {3, 0}},
    {kTopic3, {4, 0}},
    {kTopic4, {4, 11}},
};
}  // namespace

void topicScreen(Session& session, int topic) {
  // `topic` has to be 1 to 4, which topicChain keeps to; 4 picks kTopics[3], with rules on rows 4
  // and 11.
  const TopicPage& page = kTopics[topic - 1];
  topicFrame(session);
  show(session, page.texts);
  for (int row : page.rules)
    if (row != 0) rule(session, row);
}

}  // namespace mamma
