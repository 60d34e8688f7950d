// The row types without a window: the panel each type shows, the type each button gives, the fields each type
// requires, the print command's parameter and the text of a row's state.
#include "TipiRiga.h"

#include <gtest/gtest.h>

using quote_rows::CampiObbligatori;
using quote_rows::ParametroComando;
using quote_rows::TipiRiga;

namespace {

// Case is ignored, and "M" shares panel 0 with "A". An empty, blank or unknown type gives -1, no
// panel; a single space is not treated as a valid type.
TEST(TipiRiga, OgniTipoMostraIlSuoPannello) {
    const std::pair<const char*, int> casi[] = {{"A", 0}, {"a", 0}, {"M", 0},  {"D", 1}, {"d", 1},
                                                {"C", 2}, {"", -1}, {"X", -1}, {" ", -1}};
    for (const auto& [tipo, pannello] : casi)
        EXPECT_EQ(TipiRiga::Pannello(QString::fromLatin1(tipo)), pannello) << tipo;
}

// Indexes 3 to 5 repeat the types of 0 to 2, and an index outside both groups, such as 9, gives
// "D".
TEST(TipiRiga, OgniPulsanteDaIlSuoTipo) {
    const std::pair<int, const char*> casi[] = {{0, "D"}, {1, "A"}, {2, "C"}, {3, "D"}, {4, "A"}, {5, "C"}, {9, "D"}};
    for (const auto& [indice, tipo] : casi)
        EXPECT_EQ(TipiRiga::TipoDelPulsante(indice), QString::fromLatin1(tipo)) << indice;
}

// Quantity and VAT depend on the article flag alone, while unit and factor need the code too. A
// code without the article flag, the third case, requires nothing.
TEST(TipiRiga, UnaRigaArticoloRichiedeQuantitaEIvaEConIlCodiceUnitaEFattore) {
    struct Caso {
        bool articolo, codice;
        bool quantita, iva, unita, fattore;
    } const casi[] = {
        {true, true, true, true, true, true},
        {true, false, true, true, false, false}, // a manual article has no unit nor factor to require
        {false, true, false, false, false, false},
        {false, false, false, false, false, false},
    };
    for (const Caso& k : casi) {
        const CampiObbligatori campi = TipiRiga::Obbligatori(k.articolo, k.codice);
        // The two flags in the failure text print as digits, so "10" points to the article without
        // a code.
        EXPECT_EQ(campi.quantita, k.quantita) << k.articolo << k.codice;
        EXPECT_EQ(campi.iva, k.iva) << k.articolo << k.codice;
        EXPECT_EQ(campi.unita, k.unita) << k.articolo << k.codice;
        EXPECT_EQ(campi.fattore, k.fattore) << k.articolo << k.codice;
    }
}

// A command falls in one of three groups: "SS" takes a subsection and is not enabled, "TD", "NS",
// "PA" and "AZ" are neither, and "SP" or an empty command is enabled. Case is ignored, as "ss" and
// "az" show.
TEST(TipiRiga, IlParametroDelComandoSecondoIlCodice) {
    struct Caso {
        const char* comando;
        bool sottosezione, abilitato;
    } const casi[] = {
        {"SS", true, false},  {"ss", true, false},  {"TD", false, false}, {"NS", false, false},
        {"PA", false, false}, {"az", false, false}, {"SP", false, true},  {"", false, true},
    };
    for (const Caso& k : casi) {
        const ParametroComando parametro = TipiRiga::Parametro(QString::fromLatin1(k.comando));
        EXPECT_EQ(parametro.sottosezione, k.sottosezione) << k.comando;
        EXPECT_EQ(parametro.abilitato, k.abilitato) << k.comando;
    }
}

// An unknown state reads as empty text, just like a row with no state, so the two cannot be told
// apart from the result.
TEST(TipiRiga, LoStatoDellaRigaSiLeggeInChiaro) {
    const std::pair<const char*, const char*> casi[] = {
        {"E", "Evaso"}, {"e", "Evaso"}, {"P", "Parz.Evaso"}, {"", ""}, {"X", ""}};
    for (const auto& [stato, testo] : casi)
        EXPECT_EQ(TipiRiga::TestoStato(QString::fromLatin1(stato)), QString::fromLatin1(testo)) << stato;
}

} // namespace
