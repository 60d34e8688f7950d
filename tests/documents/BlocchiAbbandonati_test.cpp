// The question a lock left behind puts before the document is locked: whose it is, whether its holder is known to be
// gone or may still run, and what may be done with the working rows it left (taken back only when the holder had
// a complete copy of them).
#include "BlocchiAbbandonati.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "DocumentiDiProva.h"
#include "BloccoDocumenti.h"
#include "TitolariBlocchi.h"

namespace {

const QDateTime kOra(QDate(2024, 5, 20), QTime(10, 30, 0));

class BlocchiAbbandonati : public ProvaDocumenti {
protected:
    // Quote 2024/1 locked by "bianchi" in `stato` at kOra, by a holder on `postazione` (process `processo`), with
    // one working row.
    void Blocco(const QString& stato, const QString& postazione, qint64 processo) {
        dbProva->Esegui(QStringLiteral("DELETE FROM LockGest"));
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixBlocchi"));
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        Inserisci(QStringLiteral("LockGest"), {{"Tipo", "P"},
                                               {"Anno", 2024},
                                               {"NumReg", 1},
                                               {"Utente", "bianchi"},
                                               {"Stato", stato},
                                               {"Ora", kOra},
                                               {"Gestione", "P"}});
        Inserisci(QStringLiteral("QuotixBlocchi"),
                  {{"Tipo", "P"},
                   {"Anno", 2024},
                   {"NumReg", 1},
                   {"Ora", kOra},
                   {"Postazione", postazione},
                   {"Processo", static_cast<qint32>(processo)},
                   {"AvvioProcesso", shell::IdentitaProcesso::Questa(processo).Testo()}});
        Riga(2024, 1, 1, QStringLiteral("In modifica"), QStringLiteral("QuotixDettApp"));
    }
};

// A holder that is gone: with the copy complete (opened, or being written back in either mode, or its rows
// replaced) its rows may be taken back or dropped; a copy still being filled, or a deletion, can only be dropped.
TEST_P(BlocchiAbbandonati, LeRigheSiRiportanoSoloDaUnaCopiaCompleta) {
    struct Caso {
        const char* stato;
        bool completa;
    };
    const Caso casi[] = {{"7", true}, {"A", true},  {"B", true},  {"I", true}, {"8", true},
                         {"P", true}, {"0", false}, {"9", false}, {"6", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stato);
        Blocco(QString::fromLatin1(c.stato), QSysInfo::machineHostName(), ProcessoInesistente());
        const documents::BloccoAbbandonato b =
            documents::EsaminaBloccoAbbandonato(QStringLiteral("Il Preventivo"), 2024, 1);
        ASSERT_TRUE(b.trovato);
        EXPECT_FALSE(b.incerto);
        EXPECT_EQ(b.copiaCompleta, c.completa);
        EXPECT_TRUE(b.domanda.contains(QStringLiteral("non è più in esecuzione"))) << b.domanda.toStdString();
        EXPECT_EQ(b.pulsanti, c.completa ? QStringList({"&Riporta", "&Scarta", "&Annulla"})
                                         : QStringList({"&Sblocca", "&Annulla"}));
    }
}

// A holder that cannot be known to run (another workstation on a shared SQLite file, or on PostgreSQL one whose lock
// was taken before the server's last start) is named, and the user is told that the document may still be in use
// before choosing; a holder that runs (this very program) is never offered. On PostgreSQL a holder whose session
// ended while the server ran is gone wherever it ran.
TEST_P(BlocchiAbbandonati, UnTitolareIncertoSiDiceEUnoVivoNonSiOffre) {
    Blocco(QStringLiteral("7"), QStringLiteral("altro-pc"), 1234);
    documents::BloccoAbbandonato b = documents::EsaminaBloccoAbbandonato(QStringLiteral("Il Preventivo"), 2024, 1);
    ASSERT_TRUE(b.trovato);
    EXPECT_TRUE(b.incerto);
    EXPECT_TRUE(b.domanda.contains(QStringLiteral("bianchi\r\nsulla postazione altro-pc dal 20/05/2024 10:30")))
        << b.domanda.toStdString();
    EXPECT_TRUE(b.domanda.contains(QStringLiteral("non è possibile sapere se il programma che lo blocca è ancora in "
                                                  "esecuzione")))
        << b.domanda.toStdString();
    EXPECT_EQ(b.pulsanti, QStringList({"&Riporta", "&Scarta", "&Annulla"}));
    util::MessaggiServizio messaggi;
    EXPECT_EQ(documents::RecuperaBloccoAbbandonato(b, 3, messaggi), documents::EsitoRecupero::Annullato);
    EXPECT_EQ(StatoBlocco(2024, 1), QStringLiteral("7"));

    if (dbProva->motore() == Motore::PostgreSQL) {
        shell::IdentitaProcesso sottoIlServer = shell::IdentitaProcesso::Questa(1234);
        sottoIlServer.avvioServer = shell::AvvioServer(dbProva->db());
        dbProva->Esegui(QStringLiteral("UPDATE QuotixBlocchi SET AvvioProcesso = '%1'").arg(sottoIlServer.Testo()));
        b = documents::EsaminaBloccoAbbandonato(QStringLiteral("Il Preventivo"), 2024, 1);
        ASSERT_TRUE(b.trovato);
        EXPECT_FALSE(b.incerto);
        EXPECT_TRUE(b.domanda.contains(QStringLiteral("non è più in esecuzione"))) << b.domanda.toStdString();
    }

    Blocco(QStringLiteral("7"), QSysInfo::machineHostName(), QCoreApplication::applicationPid());
    b = documents::EsaminaBloccoAbbandonato(QStringLiteral("Il Preventivo"), 2024, 1);
    EXPECT_FALSE(b.trovato);
}

// A lock this very program could not release (its row's deletion failed) is given up: the program offers it back
// to its own user, saying that it was left by this program after an operation that failed, never that its program
// no longer runs, and "Sblocca" frees it.
TEST_P(BlocchiAbbandonati, UnBloccoLasciatoDaQuestoProgrammaSiRiprende) {
    QString alias = QStringLiteral("Standard"), utente, gestione = QStringLiteral("P"), varie, stato;
    ASSERT_EQ(shell::BloccaDocumento(QStringLiteral("S"), QStringLiteral("P"), 2024, 1, true, false, alias,
                                     QStringLiteral("il preventivo"), utente, gestione, varie, false, QString(), 0, 0,
                                     0, stato),
              shell::EsitoBlocco::Ottenuto);
    IniettaGuasto(QStringLiteral("LockGest"), QStringLiteral("DELETE"));
    shell::SbloccaDocumento(nullptr, true);
    ASSERT_EQ(StatoBlocco(2024, 1), QStringLiteral("S"));
    dbProva->Esegui(dbProva->motore() == Motore::SQLite ? QStringLiteral("DROP TRIGGER guasto_LockGest_DELETE")
                                                        : QStringLiteral("DROP TRIGGER guasto_LockGest_DELETE ON "
                                                                         "LockGest"));

    const documents::BloccoAbbandonato b =
        documents::EsaminaBloccoAbbandonato(QStringLiteral("Il Preventivo"), 2024, 1);
    ASSERT_TRUE(b.trovato);
    EXPECT_FALSE(b.incerto);
    EXPECT_TRUE(b.domanda.startsWith(QStringLiteral("Il Preventivo (anno: 2024 - Num.: 1) è rimasto bloccato da "
                                                    "questo programma dal ")))
        << b.domanda.toStdString();
    EXPECT_FALSE(b.domanda.contains(QStringLiteral("non è più in esecuzione"))) << b.domanda.toStdString();
    EXPECT_EQ(b.pulsanti, QStringList({"&Sblocca", "&Annulla"}));
    util::MessaggiServizio messaggi;
    EXPECT_EQ(documents::RecuperaBloccoAbbandonato(b, 1, messaggi), documents::EsitoRecupero::Scartate);
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(StatoBlocco(2024, 1), QString());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(BlocchiAbbandonati);

} // namespace
