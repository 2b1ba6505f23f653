/*
 * Holds the Italian theory text that explains the titration formulas and hands it out one page at
 * a time. The pages are a constant table built at compile time, so nothing has to be set up before
 * the first lookup and callers share the same read-only data. The accessor turns a page number
 * counted from 1 into a position in that table, which makes the order of the entries the reading
 * order.
 */
#include "bremola/theory_pages.hpp"
#include "pc/machine/cp437.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

// Each page is a title padded to 20 characters and 18 lines of at most 36, with empty strings
// filling the unused lines; the double spaces inside sentences justify the text to that width by
// hand, so an edited line needs its spacing redone. The third page describes how the starting pH
// of a weak acid is computed and has to stay in step with initialPh: for Ka 1.8E-5 and Ca 0.1 the
// simplified root gives pH 2.87, the successive approximations 2.88.
constexpr std::array<TheoryPage, kTheoryPages> kPages{{
    {" Acido f. - Base f. "_cp437,
     {
         "Poiche' gli acidi forti in soluzione"_cp437,
         "sono  completamente  dissociati,  la"_cp437,
         "la  concentrazione  idrogenionica e'"_cp437,
         "pari alla concentrazione  dell'acido"_cp437,
         "espressa in eq/litro :   [H+] = Ca."_cp437,
         ""_cp437,
         "Percio': pH = -log [H+] = -log Ca"_cp437,
         ""_cp437,
         "Per  le basi forti, poiche' in acqua"_cp437,
         ""_cp437,
         "         [H+] * [OH-] = 1E-14"_cp437,
         ""_cp437,
         "il pH si ottiene facendo:"_cp437,
         ""_cp437,
         "         pH = 14 - pOH"_cp437,
         ""_cp437,
         "cioe'   pH = 14 + log Cb"_cp437,
         ""_cp437,
     }},
    {" Acido d. - Base f. "_cp437,
     {
         "Nella titolazione di un acido debole"_cp437,
         "con una base forte il pH iniziale e'"_cp437,
         "quello di un acido debole:"_cp437,
         "       pH = 1/2 pKa - 1/2 log Ca"_cp437,
         "Pertanto, oltre alla normalita' del-"_cp437,
         "l'acido, occorre conoscerne anche la"_cp437,
         "costante di dissociazione Ka."_cp437,
         "Fino al punto di equivalenza, essen-"_cp437,
         "do presenti soluzioni tampone, il pH"_cp437,
         "viene calcolato con la formula:"_cp437,
         "      pH = pKa + log Cs - log Ca"_cp437,
         "Dopo  il  punto di equivalenza il pH"_cp437,
         "dipende praticamente solo dalla base"_cp437,
         "forte  aggiunta  in eccesso, per cui"_cp437,
         "la  formula  da usare diventa quella"_cp437,
         "delle basi forti:"_cp437,
         "           pH = 14 + log Cb"_cp437,
         ""_cp437,
     }},
    {"    AVVERTENZE      "_cp437,
     {
         ""_cp437,
         "Nella titolazione acido debole - ba-"_cp437,
         "se forte le equazioni riportate sono"_cp437,
         "quelle  semplificate, che trascurano"_cp437,
         "gli [H+] provenienti dalla dissocia-"_cp437,
         "zione  dell'acqua. Di solito, quando"_cp437,
         "Ka  non e' troppo grande e Ca non e'"_cp437,
         "troppo piccola, [H+] diventa trascu-"_cp437,
         "rabile  rispetto a Ca e allora si ha"_cp437,
         "l'equazione semplificata:"_cp437,
         "          [H+] = (Ka * Ca)^1/2"_cp437,
         ""_cp437,
         "In realta' il programma tiene sempre"_cp437,
         "conto di [H+] e l'equazione usata:"_cp437,
         "      [H+]^2 = Ka * (Ca - [H+])"_cp437,
         "viene  risolta  con  il metodo delle"_cp437,
         "approssimazioni successive."_cp437,
         ""_cp437,
     }},
    {"    AVVERTENZE      "_cp437,
     {
         ""_cp437,
         "Inoltre, nella titolazione acido de-"_cp437,
         "bole  -  base  forte, nei limiti del"_cp437,
         "rigore matematico, per ottenere cur-"_cp437,
         "ve  di titolazione significative oc-"_cp437,
         "corre usare valori opportuni di Ka e"_cp437,
         "di Ca. Uno schema indicativo dei va-"_cp437,
         "lori  da  usare, ricavato dall'espe-"_cp437,
         "rienza, e' il seguente:"_cp437,
         ""_cp437,
         " Valori Ka            Valori Ca"_cp437,
         ""_cp437,
         "   1E-4                 1 - 0.5"_cp437,
         "   1E-5               0.5 - 0.1"_cp437,
         "   1E-6               0.1 - 0.05"_cp437,
         ""_cp437,
         ""_cp437,
         ""_cp437,
     }},
}};

}  // namespace

// Page 1 is entry 0. A number of 0 becomes -1, which the cast turns into a huge index, so at()
// throws std::out_of_range for it just as for a number past the last page. The reference stays
// valid for the whole run because the table is static.
const TheoryPage& theoryPage(int number) { return kPages.at(static_cast<size_t>(number - 1)); }

}  // namespace bremola
