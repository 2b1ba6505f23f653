#include <array>

#include "mamma/screens.hpp"

namespace mamma {

namespace {
constexpr TextAt kTopic1[] = {
    {2, 5, "                 Il posto di lavoro non si tocca            "},
    {5, 7, "1) Divieto di licenziamento. La lavoratrice  dipendente non puo'  "},
    {6, 7, "             essere licenziata  dall'inizio  della gestazione al "},
    {7, 7, "             compimento del primo anno d'eta' del bambino.    "},
    {9, 7, "2) Certificato di gravidanza. Il divieto di licenziamento scatta"},
    {10, 7, "             automaticamente.  Si  deve,  invece  presentare  il"},
    {11, 7, "             certificato  di  gravidanza  entro  90  giorni  per "},
    {12, 7, "             contestare un licenziamento illegittimo.         "},
    {14, 7, "3) Eccezioni. Il licenziamento e' invece valido in tre casi:     "},
    {15, 7, "              ■ colpa della lavoratrice;                        "},
    {16, 7, "              ■ cessazione attivita' dell'azienda;                "},
    {17, 7, "              ■ scadenza del contratto di lavoro a termine.      "},
};
constexpr TextAt kTopic2[] = {
    {2, 11, "            Mamma e bambino in ottima salute                 "},
    {4, 7, " Assenza obbligatoria                                       "},
    {5, 7, "             ■ due mesi prima del parto;                          "},
    {6, 7, "             ■ tre mesi dopo il parto.                            "},
    {7, 7, " Anticipo dell'assenza                                       "},
    {8, 7, "             ■ puo' essere disposta dall'Ispettorato del Lavoro,"},
    {9, 7, "               per particolari  motivi di salute della gestante."},
    {10, 7, " Assenza facoltativa                                         "},
    {11, 7, "             ■ sei mesi anche frazionati, entro il primo anno di"},
    {12, 7, "               vita del bambino;                             "},
    {13, 7, "             ■ assenza  per   malattia  del  bambino   fino   al"},
    {14, 7, "               compimento dei tre anni d'eta'.               "},
    {15, 7, " Permessi di allattamento                                    "},
    {16, 7, "             ■ un'ora al giorno (due ore, se l'orario di lavoro"},
    {17, 7, "               supera le sei ore).                           "},
};
constexpr TextAt kTopic3[] = {
    {3, 7, "                    Un assegno ogni mese               "},
    {6, 6, " Il trattamento economico varia secondo il contratto di categoria."},
    {7, 6, " La legge  fissa i seguenti  trattamenti  minimi  calcolati  sulla"},
    {8, 6, " retribuzione media:                                          "},
    {11, 7, "    ■ assenza obbligatoria                  80 per cento       "},
    {12, 7, "    ■ assenza facoltativa                   30 per cento        "},
    {15, 7, "    ■ permessi di allattamento              retribuzione intera  "},
    {16, 7, "    ■ malattia del bambino                  nessuna retribuzione "},
};
constexpr TextAt kTopic4[] = {
    {3, 18, "          Quando il papa' da' una mano         "},
    {5, 7, " La legge di parita' (903/77) ha riconosciuto anche al padre il"},
    {6, 7, " diritto di assentarsi dal lavoro per la cura dei figli.       "},
    {7, 7, "  ■ Assenza facoltativa                                         "},
    {8, 7, "  ■ Malattie del bambino fino a tre anni                      "},
    {9, 7, "  ■ Allattamento                                                "},
    {10, 7, "  ■ Assenza obbligatoria (successiva al parto)                "},
    {12, 7, " L'assenza obbligatoria e' concessa al padre soltanto in caso di"},
    {13, 7, " grave malattia (o premorienza) della madre.                  "},
    {14, 7, " L'assenza facoltativa puo' essere richiesta dal padre allegando"},
    {15, 7, " la dichiarazione di rinuncia della madre.                      "},
    {17, 7, " Tutte le norme sono identiche per il padre e per la madre.     "},
};

struct TopicPage {
  std::span<const TextAt> texts;
  std::array<int, 2> rules;  // 0: none
};
constexpr TopicPage kTopics[] = {
    {kTopic1, {3, 0}},
    {kTopic2, {3, 0}},
    {kTopic3, {4, 0}},
    {kTopic4, {4, 11}},
};
}  // namespace

void topicScreen(Screen& screen, int topic) {
  const TopicPage& page = kTopics[topic - 1];
  screen.topicFrame();
  screen.show(page.texts);
  for (int row : page.rules)
    if (row != 0) screen.rule(row);
}

}  // namespace mamma
