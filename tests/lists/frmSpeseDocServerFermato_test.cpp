// The database server stops or restarts while the expenses window of quote 2 is open ("Spese" on the header of the
// demo company, on PostgreSQL): a change is written once the server is back, the window closes with the server down
// telling what was not saved, and the quote's lock it left is offered back to the same running program.
#include <QSqlQuery>

#include "DialoghiScriptati.h"
#include "FinestraSpeseDiProva.h"
#include "ServerFermabile.h"

namespace {

using lists::frmSpeseDoc;

class SpeseServerFermato : public ServerFermabile<ProvaFinestraSpese> {
protected:
    void SetUp() override {
        ServerFermabile<ProvaFinestraSpese>::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Inserisci(QStringLiteral("QuotixSpese"), {{"Anno", 2024},
                                                  {"NumRif", 2},
                                                  {"Riga", 1},
                                                  {"Spesa", "TRA"},
                                                  {"Iva", "22"},
                                                  {"Importo", 12.5},
                                                  {"Percentuale", 0.0},
                                                  {"ImportoMin", 0.0},
                                                  {"ImportoMax", 0.0},
                                                  {"SoggRitAcc", "N"}});
    }
    QString SoggRitAcc() {
        return Valore(
                   QStringLiteral("SELECT SoggRitAcc FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 2 AND Riga = 1"))
            .toString();
    }
    QStringList DettiDa(int da) { return pilota->Dialoghi().testi().mid(da); }
    static void NessunoStrumentoNeProgrammaFinito(const QStringList& detti) {
        for (const QString& t : detti)
            for (const char* vietato : {"Interrotti", "utility", "non è più in esecuzione", "Errore(3000)"})
                EXPECT_FALSE(t.contains(QString::fromUtf8(vietato))) << t.toStdString();
    }
    void Fotografie(QWidget& finestra, const QString& nome) {
        FotografaAlleMisure(finestra, nome, NomeMotore(GetParam()),
                            {finestra.size(), QSize(1600, 1000), QSize(1280, 800)});
    }
};

// Restarted while the window is open: the row changed afterwards is written on the session opened again, with no
// error.
TEST_P(SpeseServerFermato, DopoIlRiavvioLaRigaSiSalva) {
    quote_header::frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    Ferma();
    Avvia();
    const int prima = pilota->Dialoghi().testi().size();
    Scrivi(*f, "SoggRitAcc", QStringLiteral("S"));
    f->ButtonComando(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    EXPECT_TRUE(DettiDa(prima).isEmpty()) << DettiDa(prima).join('|').toStdString();
    EXPECT_EQ(SoggRitAcc(), QStringLiteral("S"));
}

// With the server down, the window with a change not yet saved closes by its close box: one message says that the
// change was not saved, and the header takes commands again. With the server back the same program's "Spese" offers
// the quote's lock it left, in the words for a lock of this program; "Sblocca" opens the window.
TEST_P(SpeseServerFermato, ConIlServerFermoLaFinestraSiChiudeEIlBloccoSiRiprende) {
    quote_header::frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    QPointer<frmSpeseDoc> f = Spese(*t);
    ASSERT_FALSE(f.isNull());
    Scrivi(*f, "SoggRitAcc", QStringLiteral("S"));
    Ferma();
    const int prima = pilota->Dialoghi().testi().size();
    f->close();
    PilotaFinestra::Attendi();
    const QStringList detti = DettiDa(prima);
    ASSERT_TRUE(f.isNull() || !f->isVisible()) << detti.join('|').toStdString();
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().startsWith(QStringLiteral("Connessione al database interrotta: la modifica della riga "
                                                        "non è stata salvata")))
        << detti.join('|').toStdString();
    NessunoStrumentoNeProgrammaFinito(detti);
    EXPECT_TRUE(t->isEnabled());
    Fotografie(*t, QStringLiteral("frmPrvTest-spese-server-fermo"));

    Avvia();
    EXPECT_EQ(SoggRitAcc(), QStringLiteral("N"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT Utente FROM LockGest")).toString(), QStringLiteral("anna"));
    const int riavvio = pilota->Dialoghi().testi().size();
    pilota->Dialoghi().Rispondi(1); // "&Sblocca"
    f = Spese(*t);
    const QStringList domanda = DettiDa(riavvio);
    ASSERT_FALSE(f.isNull()) << domanda.join('|').toStdString();
    ASSERT_FALSE(domanda.isEmpty());
    EXPECT_TRUE(domanda.first().contains(QStringLiteral("è rimasto bloccato da questo programma")))
        << domanda.first().toStdString();
    NessunoStrumentoNeProgrammaFinito(domanda);
    ASSERT_TRUE(f->isVisible()) << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    Scrivi(*f, "SoggRitAcc", QStringLiteral("S"));
    f->close();
    PilotaFinestra::Attendi();
    EXPECT_EQ(SoggRitAcc(), QStringLiteral("S"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM LockGest")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motori, SpeseServerFermato, ::testing::Values(Motore::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motore>& i) { return NomeMotore(i.param).toStdString(); });

} // namespace
