/*
 * Exercises shell::ProssimoNumero against the table QuotixTest. The tests insert rows through
 * preventivi, ask for the next number through prossimo, and expect the highest stored number plus
 * one. The last argument chooses which rows count: 0 looks at the given year alone, while -1 lets
 * the parameter Coge.AnnoAzzera decide. Asking for a number reserves nothing, so uniqueness rests
 * on the insert that follows.
 */
#include "Numerazione.h"

#include <QSqlQuery>

#include "ErroreEsecuzione.h"
#include "ProvaProgramma.h"

namespace {

class Numerazione : public ProvaProgramma {
protected:
    // Quotes already numbered, as (year, number) pairs.
    void preventivi(std::initializer_list<std::pair<int, int>> chiavi) {
        for (const auto& [anno, numero] : chiavi)
            dbProva->Esegui(QString("INSERT INTO QuotixTest (Anno, NumRif) VALUES (%1, %2)").arg(anno).arg(numero));
    }
    qint32 prossimo(int anno, int continua) { return shell::ProssimoNumero(anno, "QuotixTest", "numrif", continua); }

    GestConnessioni& gc = primo.gc;
    MenuClientDiProva& menu = primo.menu;
};

TEST_P(Numerazione, PerAnnoIlMassimoDellAnnoPiuUno) {
    EXPECT_EQ(prossimo(2024, 0), 1);
    preventivi({{2023, 5}, {2023, 9}, {2024, 3}, {2024, 12}, {2025, 40}});
    EXPECT_EQ(prossimo(2023, 0), 10);
    EXPECT_EQ(prossimo(2024, 0), 13); // 12 above 3: compared as numbers
    EXPECT_EQ(prossimo(2026, 0), 1);
}

TEST_P(Numerazione, NumerazioneContinuaSecondoLAnnoDiAzzeramento) {
    preventivi({{2022, 7}, {2023, 9}, {2024, 3}, {2025, 2}});
    // The expected 10 is the 9 of 2023 plus one. From the reset year 2024 on, only the 3 of 2024
    // and the 2 of 2025 count, which gives 4, even for 2030, which has no rows.
    const struct {
        const char* annoAzzera; // nullptr: parameter not set
        int anno;
        qint32 atteso;
    } casi[] = {
        {nullptr, 2024, 10}, {"", 2024, 10},    {"0", 2022, 10},   {"2024", 2023, 10},
        {"2024", 2022, 10},  {"2024", 2024, 4}, {"2024", 2030, 4}, {"2030", 2025, 10},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.annoAzzera ? c.annoAzzera : "(assente)") + " / " + std::to_string(c.anno));
        // A parameter stays set for the following cases, so the null entry has to come first in
        // the table.
        if (c.annoAzzera)
            menu.ImpostaParametro("Coge.AnnoAzzera", QString(c.annoAzzera));
        EXPECT_EQ(prossimo(c.anno, -1), c.atteso);
    }
}

// Two workstations are given the same number; the header's key refuses the second save with 3022,
// which reaches the caller unchanged so that it can take the next number and try again.
TEST_P(Numerazione, LoStessoNumeroADuePostazioniIlSecondoSalvataggioRiceveChiaveDuplicata) {
    preventivi({{2024, 4}});
    // This local hides the inherited member primo; gc was bound in the fixture and still refers to
    // that member's connection manager.
    const qint32 primo = prossimo(2024, 0);
    const qint32 secondo = prossimo(2024, 0);
    ASSERT_EQ(primo, secondo);
    const QString insert = QString("INSERT INTO QuotixTest (Anno, NumRif) VALUES (2024, %1)").arg(primo);
    gc.EseguiSql(shell::globali().gsConnPrimaria, insert);
    try {
        gc.EseguiSql(shell::globali().gsConnPrimaria, insert);
        ADD_FAILURE() << "the duplicate number was accepted";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::ChiaveDuplicata);
    }
    // The refused insert left no row: the highest number is 5, stored once, and the next is 6.
    EXPECT_EQ(prossimo(2024, 0), primo + 1);
}

TEST_P(Numerazione, GliErroriDelDatabaseRaggiungonoIlChiamante) {
    EXPECT_THROW(shell::ProssimoNumero(2024, "TabellaAssente", "NumRif", 0), ErroreEsecuzione);
    // The largest 32-bit value, so adding one cannot fit in the qint32 result.
    preventivi({{2024, 2147483647}});
    try {
        prossimo(2024, 0);
        ADD_FAILURE() << "no overflow";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::Overflow);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(Numerazione);

} // namespace
