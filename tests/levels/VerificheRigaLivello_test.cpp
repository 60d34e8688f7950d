// What the level-row list window's hooks decide from a level row's values, without a window: the level code that
// stops a save, what a save changed, the state in words and the totals' texts.
#include "VerificheRigaLivello.h"

#include <gtest/gtest.h>

#include "ProgrammaDiProva.h"

namespace {

using levels::ConfrontoRigaLivello;
using levels::RigaLivelloPrima;
using levels::VerificheRigaLivello;

TEST(VerificheRigaLivello, IlPrimoLivelloNonValidoFermaIlSalvataggio) {
    struct Caso {
        bool errore1, errore2, dueGruppi;
        const char* campo;
    };
    const Caso casi[] = {
        {false, false, true, ""},        {true, false, true, "Livello1"},
        {false, true, true, "Livello2"}, {true, true, true, "Livello1"}, // the first one found is the one reported
        {false, true, false, ""}, // one group: the second level holds the marker, never a code
        {true, true, false, "Livello1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.errore1 << c.errore2 << c.dueGruppi);
        EXPECT_EQ(VerificheRigaLivello::LivelloNonValido(c.errore1, c.errore2, c.dueGruppi), c.campo);
    }
}

TEST(VerificheRigaLivello, IlSalvataggioConfrontaIlPrezzoELoScontoConQuelliMemorizzati) {
    struct Caso {
        const char* nome;
        std::optional<RigaLivelloPrima> prima;
        double prezzo;
        const char* sconto;
        ConfrontoRigaLivello atteso;
    };
    const Caso casi[] = {
        {"nulla cambiato", RigaLivelloPrima{10.0, "10+5"}, 10, "10+5", {false, false}},
        {"oltre l'ottavo decimale", RigaLivelloPrima{10.0, "10+5"}, 10.000000001, "10+5", {false, false}},
        {"all'ottavo decimale", RigaLivelloPrima{10.0, "10+5"}, 10.00000002, "10+5", {true, false}},
        {"sconto in minuscolo", RigaLivelloPrima{10.0, "5+s"}, 10, "5+S", {false, false}},
        {"sconto cambiato", RigaLivelloPrima{10.0, "10+5"}, 10, "10", {false, true}},
        {"riga nuova con lo sconto della riga", std::nullopt, 10, "10+5", {true, false}},
        {"riga nuova con un altro sconto", std::nullopt, 10, "", {true, true}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(VerificheRigaLivello::Confronta(c.prima, c.prezzo, c.sconto, QStringLiteral("10+5")), c.atteso);
    }
}

TEST(VerificheRigaLivello, LoStatoInParole) {
    const std::pair<const char*, const char*> casi[] = {{"E", "Evaso"},      {" e ", "Evaso"}, {"P", "Parz.Evaso"},
                                                        {"p", "Parz.Evaso"}, {"", ""},         {"X", ""}};
    for (const auto& [stato, parole] : casi)
        EXPECT_EQ(VerificheRigaLivello::DescrizioneStato(stato), parole) << stato;
}

// The totals with the menu's quantity decimals: a count after a write keeps its zero, one after a recount or a
// removal leaves an empty total empty.
class TotaliLivelliProva : public ProvaProgramma {};

TEST_P(TotaliLivelliProva, ITestiDeiTotali) {
    primo.menu.ImpostaParametro("Mag.NumDecQta", 2);
    struct Caso {
        double qta;
        bool fisse;
        const char* testo;
    };
    const Caso casi[] = {{2, true, "2,00"}, {1234.5, false, "1.234,5"}, {0, false, ""}, {0, true, "0,00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.qta);
        EXPECT_EQ(VerificheRigaLivello::TestoQta(c.qta, c.fisse), c.testo);
    }
    EXPECT_EQ(VerificheRigaLivello::TestoImporto(62.5, 2), "62,50");
    EXPECT_EQ(VerificheRigaLivello::TestoImporto(-1234.5, 0), "-1.235");
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(TotaliLivelliProva);
