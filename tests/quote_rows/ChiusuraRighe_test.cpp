// The closing of the rows window without a window: when the working copy goes back into the quote, when it is
// dropped and when the user is asked first, and, on both engines, the quote's rows after each.
#include "ChiusuraRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "CopiaLavoro.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_rows::ChiusuraRighe;
using quote_rows::DecisioneChiusura;
using quote_rows::StatoChiusura;

StatoChiusura Stato(bool scrivibile, bool righeScritte, int statoModifica, bool riportaRighe = true, int aggTest = 0,
                    int gestDupl = 0) {
    return StatoChiusura{scrivibile, righeScritte, statoModifica, riportaRighe, aggTest, gestDupl};
}

TEST(ChiusuraRighe, LaDecisioneSegueLeModificheEDaChiViene) {
    struct Caso {
        const char* nome;
        StatoChiusura stato;
        DecisioneChiusura attesa;
    } const casi[] = {
        {"nessuna modifica", Stato(true, false, 0), DecisioneChiusura::Lascia},
        {"righe modificate", Stato(true, false, 1), DecisioneChiusura::Riporta},
        {"righe scritte fuori dal controller", Stato(true, true, 0), DecisioneChiusura::Riporta},
        {"finestra in sola lettura con modifiche", Stato(false, true, 1), DecisioneChiusura::Lascia},
        {"uscita senza salvare", Stato(true, false, 1, false), DecisioneChiusura::ChiediSeLasciare},
        {"uscita senza salvare di righe scritte fuori", Stato(true, true, 0, false),
         DecisioneChiusura::ChiediSeLasciare},
        {"uscita senza salvare, la testata chiede le righe", Stato(true, false, 1, false, 2),
         DecisioneChiusura::Riporta},
        {"uscita senza salvare, testata che non le chiede", Stato(true, false, 1, false, 1),
         DecisioneChiusura::ChiediSeLasciare},
        {"uscita senza salvare durante una duplicazione", Stato(true, false, 1, false, 0, 1),
         DecisioneChiusura::Riporta},
        {"uscita senza salvare senza modifiche", Stato(true, false, 0, false), DecisioneChiusura::Lascia},
        {"stato di modifica non ancora salvato", Stato(true, false, 2), DecisioneChiusura::Lascia},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ChiusuraRighe::Decidi(c.stato), c.attesa);
    }
}

class ChiusuraSuCopia : public ProvaProgramma {
protected:
    void Riga(const QString& tabella, int numero, int rigDet, const QString& descrizione) {
        Inserisci(tabella, {{"Anno", 2024},
                            {"NumRif", numero},
                            {"RigDet", rigDet},
                            {"RigLiv", rigDet},
                            {"TipoRiga", "A"},
                            {"Descrizione", descrizione}});
    }
    QStringList Descrizioni(const QString& tabella, int numero = 1) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT Descrizione FROM %1 WHERE Anno = 2024 AND NumRif = %2 ORDER BY RigDet")
                       .arg(tabella)
                       .arg(numero)))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    // Quote 2024/1 with two rows, opened in its working copy; quote 2024/2 never touched.
    void Apri() {
        Riga(QStringLiteral("QuotixDett"), 1, 1, QStringLiteral("Scarpa"));
        Riga(QStringLiteral("QuotixDett"), 1, 2, QStringLiteral("Giacca"));
        Riga(QStringLiteral("QuotixDett"), 2, 1, QStringLiteral("Altro"));
        util::MessaggiServizio messaggi;
        QString alias = QStringLiteral("Standard");
        ASSERT_TRUE(documents::ApriCopiaLavoro(QStringLiteral("P"), QStringLiteral("Il Preventivo"), 2024, 1,
                                               QStringLiteral("P"), 0, alias, false, messaggi));
        ASSERT_TRUE(messaggi.isEmpty());
    }
    // The closing as the window runs it once the user confirmed, or was not asked.
    bool Chiudi(const StatoChiusura& stato, util::MessaggiServizio& messaggi) {
        if (ChiusuraRighe::Decidi(stato) == DecisioneChiusura::Riporta && !ChiusuraRighe::Riporta(2024, 1, messaggi))
            return false;
        ChiusuraRighe::Svuota(2024, 1, messaggi);
        return true;
    }
};

// The working copy is written back or dropped; either way the working tables are emptied, and the other quote
// keeps its rows.
TEST_P(ChiusuraSuCopia, LaCopiaDiLavoroTornaNelPreventivoOSiPerde) {
    struct Caso {
        const char* nome;
        StatoChiusura stato;
        QStringList attese;
    } const casi[] = {
        {"righe modificate", Stato(true, false, 1), {"Scarpa rossa", "Giacca"}},
        {"righe scritte fuori dal controller", Stato(true, true, 0), {"Scarpa rossa", "Giacca"}},
        {"uscita senza salvare confermata", Stato(true, true, 1, false), {"Scarpa", "Giacca"}},
        {"finestra in sola lettura", Stato(false, true, 1), {"Scarpa", "Giacca"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* tabella : {"QuotixDett", "QuotixDettApp", "QuotixLivApp", "LockGest"})
            dbProva->Esegui(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabella)));
        Apri();
        dbProva->Esegui(
            QStringLiteral("UPDATE QuotixDettApp SET Descrizione = 'Scarpa rossa' WHERE NumRif = 1 AND RigDet = 1"));
        util::MessaggiServizio messaggi;
        ASSERT_TRUE(Chiudi(c.stato, messaggi));
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett")), c.attese);
        EXPECT_TRUE(Descrizioni(QStringLiteral("QuotixDettApp")).isEmpty());
        EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett"), 2), QStringList{"Altro"});
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ChiusuraSuCopia);

} // namespace
