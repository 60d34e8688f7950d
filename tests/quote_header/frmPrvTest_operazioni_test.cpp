// The header window's work before and after each operation, driven through its toolbar on the demo company.
#include "frmPrvTest.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "Dialoghi.h"
#include "FrameworkFinestre.h"
#include "GestConnessioni.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "frmPrvDett.h"
#include "scCalcPiedeFat.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;
using Passo = frmPrvTest::PassoPropagazione;

namespace {

const QString kAggiorno = QStringLiteral("\r\nAggiorno righe di dettaglio corrispondenti");

// The header window on the demo company of 20 May 2024: quotes 1 to 6 of 2024 (3 processed "E", 2 partly
// "P"), quote 1 of 2023 ("E"); quote 1 has three rows, every quote VAT code 22.
class OperazioniTestata : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
    void TearDown() override {
        // a rows window a first save opened goes first: it hands back to the header as it closes
        if (testata)
            delete testata->FinestraDettaglio();
        pilota.reset();
        ProvaDittaDemo::TearDown();
    }
    // The driver resets the program's state when it goes: the window's maker is registered at each opening.
    frmPrvTest* Apri(const QString& login = QString()) {
        if (pilota) {
            // a window opened again in the same test: the program as the fixture set it up
            pilota.reset();
            Usa(primo);
            shell::globali().ggAiutoDecod = &aiuto;
            shell::globali().gdDataLavoro = QDate(2024, 5, 20);
        }
        if (!login.isEmpty())
            shell::globali().gsLogin = login;
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDett"), [] { return new quote_rows::frmPrvDett; });
        pilota = std::make_unique<PilotaFinestra>();
        testata = static_cast<frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
        return testata;
    }
    void Mostra(frmPrvTest& f, int numero, int anno = 2024) {
        if (Stato(f) != StatoScheda::Ricerca)
            pilota->Premi(QStringLiteral("Annulla"));
        f.txt(CampoTestata::Anno)->setText(QString::number(anno));
        f.txt(CampoTestata::NumRif)->setText(QString::number(numero));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::AttendiTimer(&f);
    }
    // A new quote: number 0 searched.
    void Nuovo(frmPrvTest& f) {
        f.txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        f.txt(CampoTestata::NumRif)->setText(QStringLiteral("0"));
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::AttendiTimer(&f);
    }
    // Runs "Salva" as the toolbar would and answers whether the controller saw it go through.
    bool Salva(frmPrvTest& f) {
        f.ButtonComando(QStringLiteral("Salva"));
        PilotaFinestra::AttendiTimer(&f, 10);
        return esitoUltimo(f);
    }
    bool esitoUltimo(frmPrvTest& f) { return f.Scheda()->UltimoErrore() == 0 && !f.Scheda()->HandleDati().isEmpty(); }
    int Stato(frmPrvTest& f) { return f.Scheda()->StatoPagina(); }
    QVariant Valore(const QString& sql) {
        QSqlQuery q(dbProva->db());
        if (!q.exec(sql) || !q.next()) {
            ADD_FAILURE() << sql.toStdString();
            return {};
        }
        return q.value(0);
    }
    int Conta(const QString& sql) { return Valore(sql).toInt(); }
    bool Abilitata(frmPrvTest& f, const char* parola) {
        return f.tolCtrlSch()->findChild<QAction*>(QString::fromLatin1(parola))->isEnabled();
    }
    void Sostituisci(frmPrvTest& f, Passo passo, frmPrvTest::SostitutoPasso sostituto) {
        f.SostituisciPasso(passo, std::move(sostituto));
    }
    // A statement of the program's own connection: inside the window's transaction when one is open.
    static void EseguiNelProgramma(const QString& sql) {
        shell::globali().ggGestConn->EseguiSql(shell::globali().gsConnPrimaria, sql);
    }

    std::unique_ptr<PilotaFinestra> pilota;
    QPointer<frmPrvTest> testata;
};

// Every refusal of a save comes with its own message and leaves the database as it was; the customer and the
// date refusals put the user on their field.
TEST_P(OperazioniTestata, OgniRifiutoDelSalvataggioHaIlSuoMessaggio) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    struct Caso {
        const char* nome;
        int numero; // 0: a new quote
        std::vector<std::pair<int, const char*>> campi;
        const char* messaggio;
        int campoDelRifiuto; // the box that gets the focus; 0 none
        bool nelPannello;    // the message is also in the status bar
    };
    const std::vector<Caso> casi = {
        {"senza cliente", 0, {{95, "Arredo hall"}}, "Inserire un riferimento ad un cliente", 69, true},
        {"data dopo la data di lavoro",
         0,
         {{70, "Hotel Mare"}, {30, "21/05/2024"}},
         "Data superiore alla data odierna",
         30,
         true},
        {"data memorizzata spostata avanti", 5, {{30, "25/05/2024"}}, "Data superiore alla data odierna", 30, true},
        {"numero stampato senza data",
         5,
         {{60, "12"}},
         "Compilare sia il numero che la data del documento oppure nessuno dei due",
         0,
         false},
        {"data stampata senza numero",
         5,
         {{65, "10/05/2024"}},
         "Compilare sia il numero che la data del documento oppure nessuno dei due",
         0,
         false},
        {"agenti uguali a meno di maiuscole e spazi",
         5,
         {{480, "ag1 "}, {500, " AG1"}},
         "ATTENZIONE: Nel quadro '(2)Altri Dati', i codici Agente 1 e 2 sono UGUALI",
         0,
         false},
        {"preventivo evaso", 3, {{95, "Lampade nuove"}}, "Impossibile Salvare Preventivo con stato Evaso", 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.numero == 0) {
            if (Stato(*f) != StatoScheda::Ricerca)
                pilota->Premi(QStringLiteral("Annulla"));
            Nuovo(*f);
        } else {
            Mostra(*f, c.numero);
        }
        for (const auto& [indice, testo] : c.campi)
            f->txt(indice)->setText(QString::fromUtf8(testo));
        const int statoPrima = Stato(*f);
        f->Pannello(QStringLiteral("Messaggio"))->clear();
        pilota->Dialoghi().Rispondi(1);
        f->ButtonComando(QStringLiteral("Salva"));
        PilotaFinestra::AttendiTimer(f, 10);
        EXPECT_EQ(pilota->Dialoghi().testi().last(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(Stato(*f), statoPrima);
        EXPECT_EQ(f->Pannello(QStringLiteral("Messaggio"))->text(),
                  c.nelPannello ? QString::fromUtf8(c.messaggio) : QString());
        if (c.campoDelRifiuto) {
            EXPECT_EQ(QApplication::focusWidget(), f->txt(c.campoDelRifiuto));
        }
        if (c.numero == 0 && c.campoDelRifiuto == 69)
            pilota->Fotografa(QStringLiteral("frmPrvTest_senza_cliente_%1").arg(NomeMotore(GetParam())));
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest"), 7);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE NumDoc IS NOT NULL OR DataDoc IS NOT NULL OR "
                        "Agente1 IS NOT NULL OR Descrizione = 'Lampade nuove'"),
                  0);
        pilota->Dialoghi().Rispondi(Msg::Si); // "Annulla" asks before dropping the changes
        pilota->Premi(QStringLiteral("Annulla"));
    }
}

// What the checks let through: a customer name without its code, a stored date later than the working date left
// as it is, both agents blank.
TEST_P(OperazioniTestata, IControlliLascianoPassareICasiAmmessi) {
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.prepare("UPDATE QuotixTest SET DataRif = ? WHERE Anno = 2024 AND NumRif = 6"));
    q.addBindValue(QDate(2024, 6, 30));
    ASSERT_TRUE(q.exec());
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    f->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Armadi consegna estiva"));
    f->txt(CampoTestata::Agente1)->clear();
    f->txt(CampoTestata::Agente2)->clear();
    EXPECT_TRUE(Salva(*f));
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              QStringLiteral("Armadi consegna estiva"));

    pilota->Premi(QStringLiteral("Annulla"));
    Nuovo(*f);
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Bar Centrale"));
    EXPECT_TRUE(Salva(*f));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE RagSocCli = 'Bar Centrale' AND NumRif = 7"), 1);
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

// Number 0 in a search asks for a new quote: a blank year becomes the stock year of the working date, a typed
// year stays.
TEST_P(OperazioniTestata, IlNumeroZeroApreUnNuovoPreventivoNellAnnoGiusto) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const auto& [digitato, atteso] : {std::pair{"", "2024"}, std::pair{"2023", "2023"}}) {
        if (Stato(*f) != StatoScheda::Ricerca)
            pilota->Premi(QStringLiteral("Annulla"));
        f->txt(CampoTestata::Anno)->setText(QString::fromLatin1(digitato));
        f->txt(CampoTestata::NumRif)->setText(QStringLiteral("0"));
        pilota->Premi(QStringLiteral("Ricerca"));
        EXPECT_EQ(Stato(*f), StatoScheda::Inserimento) << digitato;
        EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QString::fromLatin1(atteso)) << digitato;
    }
}

// A state changed under the window (by another user, since the quote was read) refuses the save and drops the
// changes without a second question.
TEST_P(OperazioniTestata, UnoStatoCambiatoRifiutaEAnnullaSenzaChiedere) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 5);
    f->txt(CampoTestata::Stato)->setText(QStringLiteral("P"));
    f->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Monitor curvi"));
    pilota->Dialoghi().Rispondi(1);
    f->ButtonComando(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f, 10);
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QStringLiteral("Cambiato lo stato, impossibile salvare")});
    EXPECT_EQ(f->txt(CampoTestata::Stato)->text(), QString());
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Monitor e postazioni operative"));
    EXPECT_EQ(f->Scheda()->ovLeggiPar(QStringLiteral("MsgAnn")).toString(), QStringLiteral("S"));
    EXPECT_TRUE(Valore("SELECT Stato FROM QuotixTest WHERE Anno = 2024 AND NumRif = 5").isNull());
}

// A delete takes the quote with its rows, level rows and expense rows and its lock; answered "Annulla" it
// touches nothing and shows no hourglass.
TEST_P(OperazioniTestata, LaCancellazioneTogliTuttoIlPreventivoEIlSuoBlocco) {
    dbProva->Esegui("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, Qta) VALUES (2024, 5, 1, 'NE', "
                    "'L', 4)");
    dbProva->Esegui("INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa, Importo) VALUES (2024, 5, 1, 'TRA', 25)");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    const QString quanti = QStringLiteral("SELECT (SELECT COUNT(*) FROM QuotixTest WHERE NumRif = 5) + (SELECT "
                                          "COUNT(*) FROM QuotixDett WHERE NumRif = 5) + (SELECT COUNT(*) FROM "
                                          "QuotixLiv WHERE NumRif = 5) + (SELECT COUNT(*) FROM QuotixSpese WHERE "
                                          "NumRif = 5)");
    // held by another user: refused, everything stays, and the other user keeps the lock
    dbProva->Esegui("INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato, Gestione) VALUES ('P', 2024, 5, "
                    "'bianchi', '7', 'P')");
    Mostra(*f, 5);
    pilota->Dialoghi().Rispondi(1);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 2);
    EXPECT_TRUE(pilota->Dialoghi().testi().last().contains(QStringLiteral("bianchi"), Qt::CaseInsensitive))
        << pilota->Dialoghi().testi().last().toStdString();
    EXPECT_EQ(Conta(quanti), 4);
    EXPECT_EQ(Valore("SELECT Utente FROM LockGest").toString(), QStringLiteral("bianchi"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f->Scheda()->TransInterna());
    dbProva->Esegui("DELETE FROM LockGest");

    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(2);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_EQ(Conta(quanti), 4);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);

    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_EQ(pilota->Dialoghi().testi().last(),
              QStringLiteral("Confermi cancellazione di questo preventivo\r\nE di tutti i relativi dettagli"));
    EXPECT_EQ(Conta(quanti), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
    EXPECT_TRUE(f->Scheda()->TransInterna());
}

// The database refuses the deletion of a row of the quote: the whole deletion is rolled back, reported, and the
// quote is not left locked.
TEST_P(OperazioniTestata, UnaCancellazioneFallitaNelleRigheNonLasciaNullaAMeta) {
    IniettaGuasto(*dbProva, QStringLiteral("QuotixDett"), QStringLiteral("DELETE"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    pilota->Dialoghi().Rispondi(1); // the question
    pilota->Dialoghi().Rispondi(1); // the error
    pilota->Premi(QStringLiteral("Cancella"));
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 2) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE NumRif = 6"), 1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE NumRif = 6"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixLiv WHERE NumRif = 6"), 4);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese WHERE NumRif = 6"), 2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f->Scheda()->TransInterna());
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
}

// The disk of the database fills up while the header is saved: the user is told so, not of a savepoint the database
// dropped with the transaction, and nothing of the save is stored; with room again the same save goes through.
TEST_P(OperazioniTestata, UnDiscoPienoAlSalvataggioLoDiceENonSalvaNulla) {
    const auto& g = shell::globali();
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    const QSqlDatabase programma = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    if (dbProva->motore() == Motore::SQLite) {
        // the header's write needs pages the file may not grow to
        dbProva->Esegui("CREATE TABLE Riempitivo (Dati BLOB)");
        dbProva->Esegui("CREATE TRIGGER riempi AFTER UPDATE ON QuotixTest BEGIN INSERT INTO Riempitivo VALUES "
                        "(randomblob(400000)); END");
        QSqlQuery q(programma);
        ASSERT_TRUE(q.exec("PRAGMA page_count") && q.next());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt() + 2)));
    } else {
        dbProva->Esegui("CREATE OR REPLACE FUNCTION disco_pieno() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
                        "EXCEPTION 'could not extend file' USING ERRCODE = 'disk_full'; END $$");
        dbProva->Esegui("CREATE TRIGGER disco_pieno BEFORE UPDATE ON QuotixTest FOR EACH ROW EXECUTE FUNCTION "
                        "disco_pieno()");
    }
    const QString prima = Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString();
    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Arredo hall e sale riunioni"));
    pilota->Dialoghi().Rispondi(1);
    f->ButtonComando(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f, 10);
    const QStringList detti = pilota->Dialoghi().testi();
    ASSERT_EQ(detti.size(), 1) << detti.join('|').toStdString();
    EXPECT_TRUE(detti.first().contains(QStringLiteral("Spazio su disco esaurito"))) << detti.first().toStdString();
    EXPECT_FALSE(detti.first().contains(QStringLiteral("savepoint"), Qt::CaseInsensitive))
        << detti.first().toStdString();
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(), prima);

    if (dbProva->motore() == Motore::SQLite) {
        dbProva->Esegui("DROP TRIGGER riempi");
        QSqlQuery q(programma);
        ASSERT_TRUE(q.exec("PRAGMA max_page_count = 1073741823"));
    } else {
        dbProva->Esegui("DROP TRIGGER disco_pieno ON QuotixTest");
    }
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(1);
    f->ButtonComando(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f, 10);
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
              QStringLiteral("Arredo hall e sale riunioni"))
        << pilota->Dialoghi().testi().join('|').toStdString();
}

// Another workstation has taken the numbers from 7 on: the new quote is written under the next free number,
// at the tenth attempt at most; a tenth refusal ends the save with "Impossibile inserire i dati".
TEST_P(OperazioniTestata, UnNumeroPresoDaUnAltraPostazioneFaRiprovareColSuccessivo) {
    struct Caso {
        int presi;
        int scritto; // 0: not written
    };
    for (const Caso c : {Caso{9, 16}, Caso{10, 0}}) {
        SCOPED_TRACE(c.presi);
        dbProva->Esegui("DELETE FROM QuotixTest WHERE NumRif >= 7");
        auto altra = NuovaPostazione(QStringLiteral("bianchi"));
        for (int n = 7; n < 7 + c.presi; ++n)
            altra->gc.EseguiSql(altra->connessione,
                                QStringLiteral("INSERT INTO QuotixTest (Anno, NumRif, FattDocumento, RagSocCli) "
                                               "VALUES (2024, %1, 'PRE', 'Altra postazione')")
                                    .arg(n));
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Nuovo(*f);
        pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Albergo Sole"));
        f->txt(CampoTestata::NumRif)->setText(QStringLiteral("7"));
        if (!c.scritto)
            pilota->Dialoghi().Rispondi(1);
        f->ButtonComando(QStringLiteral("Salva"));
        PilotaFinestra::AttendiTimer(f, 10);
        if (c.scritto) {
            EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
            EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QString::number(c.scritto));
            EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixTest WHERE NumRif = %1 AND RagSocCli = "
                                           "'Albergo Sole'")
                                .arg(c.scritto)),
                      1);
            EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty());
        } else {
            EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QStringLiteral("Impossibile inserire i dati")});
            EXPECT_EQ(Stato(*f), StatoScheda::Inserimento);
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE RagSocCli = 'Albergo Sole'"), 0);
        }
        EXPECT_EQ(f->TentativiInserimento(), 10);
    }
}

// A write refused for another reason is reported as it is, with no retry under another number.
TEST_P(OperazioniTestata, UnAltroErroreDiScritturaNonCambiaNumero) {
    IniettaGuasto(*dbProva, QStringLiteral("QuotixTest"), QStringLiteral("INSERT"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Albergo Sole"));
    f->txt(CampoTestata::Iva)->setText(QStringLiteral("10"));
    pilota->Dialoghi().Rispondi(1);
    f->ButtonComando(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f, 10);
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_TRUE(pilota->Dialoghi().testi().first().startsWith(QStringLiteral("Errore n")));
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("7"));
    EXPECT_EQ(f->TentativiInserimento(), 1);
    EXPECT_EQ(Stato(*f), StatoScheda::Inserimento);
    // no snapshot of a quote that was not written
    EXPECT_EQ(f->DatiBase().iva, QString());
}

// The first save of a new quote takes the snapshot of what it wrote, so that its next save asks only about
// later changes.
TEST_P(OperazioniTestata, IlPrimoSalvataggioPrendeLIstantanea) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    EXPECT_EQ(f->DatiBase().iva, QString()); // blank while inserting
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Albergo Sole"));
    f->txt(CampoTestata::Iva)->setText(QStringLiteral("10"));
    f->txt(CampoTestata::ScontoCli)->setText(QStringLiteral("5"));
    EXPECT_TRUE(Salva(*f));
    EXPECT_EQ(f->DatiBase().iva, QStringLiteral("10"));
    EXPECT_EQ(f->DatiBase().scontoCli, QStringLiteral("5"));
    // the rows window opens by itself on the quote just written, the header waits for it
    auto* righe = qobject_cast<quote_rows::frmPrvDett*>(f->FinestraDettaglio());
    ASSERT_NE(righe, nullptr);
    EXPECT_EQ(f->oiInDett(), FiglioTestata::Righe);
    EXPECT_TRUE(righe->isVisible());
    EXPECT_FALSE(f->isEnabled());
    delete righe; // it hands back to the header as it closes
    PilotaFinestra::Attendi();
    ASSERT_EQ(f->FinestraDettaglio(), nullptr);
    EXPECT_TRUE(f->isEnabled());
    // a later save of the stored quote opens nothing
    f->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Camere piano primo"));
    EXPECT_TRUE(Salva(*f));
    EXPECT_EQ(f->FinestraDettaglio(), nullptr);
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

// A withholding percentage typed on a stored quote that had none: its taxable amount is computed before the write
// and stored with it. Quote 1's rows are all subject to withholding.
TEST_P(OperazioniTestata, UnaRitenutaScrittaSuUnPreventivoCheNonLAvevaNeMemorizzaLImponibile) {
    const QString imponibile = QStringLiteral("SELECT ImponRitAcc FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1");
    ASSERT_EQ(Valore(imponibile).toDouble(), 0);
    totals::scCalcPiedeFat m;
    m.osTabTesta = "QuotixTest";
    m.osTabDett = "QuotixDett";
    m.osTabLiv = "QuotixLiv";
    m.osTabSpese = "QuotixSpese";
    m.CalcPiedeFat(2024, 1, false, 20);
    ASSERT_EQ(m.oiNumErrori, 0) << m.osErrori.toStdString();
    ASSERT_GT(m.odTotImpRitAcc.inDouble(), 0);

    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    ASSERT_EQ(f->DatiBase().percRitAcc, 0);
    f->TasPagine()->setCurrentIndex(0);
    PilotaFinestra::Attendi();
    pilota->Scrivi(QStringLiteral("txt_275"), QStringLiteral("20"));
    EXPECT_TRUE(Salva(*f));
    EXPECT_NEAR(Valore("SELECT PercRitAcc FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toDouble(), 20, 1e-9);
    EXPECT_NEAR(Valore(imponibile).toDouble(), m.odTotImpRitAcc.inDouble(), 0.0001);
    EXPECT_EQ(f->lab(EtichettaTestata::RitAcc)->text(), m.odRitAcc.testo(2, true));
}

// The save of a stored quote whose changes reach the rows: a failure half-way (a step that stops, a step whose
// write the database refuses, the header's own write refused) leaves header, rows and expenses exactly as stored,
// ends the window's transaction, is a failure for the controller, and the next save asks again.
TEST_P(OperazioniTestata, UnaPropagazioneFallitaRiportaTuttoComEra) {
    enum class Guasto { PassoFallito, ScritturaDelPassoRifiutata, ScritturaTestataRifiutata };
    for (Guasto guasto :
         {Guasto::PassoFallito, Guasto::ScritturaDelPassoRifiutata, Guasto::ScritturaTestataRifiutata}) {
        SCOPED_TRACE(static_cast<int>(guasto));
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        if (guasto == Guasto::ScritturaDelPassoRifiutata)
            IniettaGuasto(*dbProva, QStringLiteral("QuotixSpese"), QStringLiteral("UPDATE"));
        if (guasto == Guasto::ScritturaTestataRifiutata)
            IniettaGuasto(*dbProva, QStringLiteral("QuotixTest"), QStringLiteral("UPDATE"));
        Mostra(*f, 1);
        int passiIva = 0;
        bool ivaDaAggiornare = false;
        // the VAT step rewrites the rows and adds an expense, inside the save's transaction
        Sostituisci(*f, Passo::Iva, [&](bool& modifDett, bool&) {
            ++passiIva;
            ivaDaAggiornare = f->Propagazione().risposte.iva;
            EseguiNelProgramma("UPDATE QuotixDett SET Iva = '10' WHERE Anno = 2024 AND NumRif = 1");
            EseguiNelProgramma(
                "INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa, Importo) VALUES (2024, 1, 4, 'TRA', 10)");
            modifDett = true;
            return true;
        });
        Sostituisci(*f, Passo::Cambio, [&](bool&, bool&) {
            if (guasto == Guasto::ScritturaDelPassoRifiutata)
                EseguiNelProgramma("UPDATE QuotixSpese SET Importo = 20 WHERE Anno = 2024 AND NumRif = 1");
            return false;
        });
        f->txt(CampoTestata::Iva)->setText(QStringLiteral("10"));
        pilota->Dialoghi().Rispondi(1); // "Modificato codice Iva": "&Si"
        if (guasto != Guasto::PassoFallito)
            pilota->Dialoghi().Rispondi(1); // the error report
        QVariant esito;
        EXPECT_FALSE(f->Scheda()->EseguiComandoPagina(QStringLiteral("Salva"), &esito));
        PilotaFinestra::Attendi();
        EXPECT_FALSE(esito.toString().isEmpty());
        EXPECT_EQ(pilota->Dialoghi().testi().first(), QStringLiteral("Modificato codice Iva") + kAggiorno);
        if (guasto != Guasto::PassoFallito) {
            ASSERT_EQ(pilota->Dialoghi().testi().size(), 2);
            EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Errore n")));
        }
        EXPECT_EQ(passiIva, guasto == Guasto::ScritturaTestataRifiutata ? 0 : 1);
        if (passiIva) {
            EXPECT_TRUE(ivaDaAggiornare);
        }
        EXPECT_EQ(Valore("SELECT Iva FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
                  QStringLiteral("22"));
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Iva <> '22'"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese"), 5);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
        EXPECT_TRUE(f->Scheda()->TransInterna());
        EXPECT_EQ(f->DatiBase().iva, QStringLiteral("22"));
        EXPECT_EQ(f->txt(CampoTestata::Iva)->text(), QStringLiteral("10")); // still to be saved

        if (guasto == Guasto::PassoFallito) {
            // the same change saved again: asked again, and this time it all goes through
            Sostituisci(*f, Passo::Cambio, nullptr);
            pilota->Dialoghi().Azzera();
            pilota->Dialoghi().Rispondi(1);
            EXPECT_TRUE(f->Scheda()->EseguiComandoPagina(QStringLiteral("Salva")));
            EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QStringLiteral("Modificato codice Iva") + kAggiorno});
            EXPECT_EQ(Valore("SELECT Iva FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
                      QStringLiteral("10"));
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Iva = '10'"), 3);
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese"), 6);
            EXPECT_FALSE(f->Propagazione().risposte.iva);
            EXPECT_EQ(f->DatiBase().iva, QStringLiteral("10"));
            EXPECT_TRUE(f->Scheda()->TransInterna());
        }
        dbProva->Esegui("DROP TRIGGER IF EXISTS guasto_QuotixSpese_UPDATE" +
                        QString(GetParam() == Motore::PostgreSQL ? " ON QuotixSpese" : ""));
        dbProva->Esegui("DROP TRIGGER IF EXISTS guasto_QuotixTest_UPDATE" +
                        QString(GetParam() == Motore::PostgreSQL ? " ON QuotixTest" : ""));
        // back to the demo's quote for the next case
        dbProva->Esegui("DELETE FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 1 AND Riga = 4");
        dbProva->Esegui("UPDATE QuotixDett SET Iva = '22'");
        dbProva->Esegui("UPDATE QuotixTest SET Iva = '22'");
    }
}

// The footer is stored by the save that changes it: when its write is refused, the header, the rows the change
// was carried into and the stored footer all stay as they were, the user is told, and the change is still there
// to be saved again.
TEST_P(OperazioniTestata, UnPiedeRifiutatoLasciaTestataRigheEPiedeComErano) {
    dbProva->Esegui("UPDATE QuotixTest SET ScontoCli = NULL, TotDocum = -1 WHERE Anno = 2024 AND NumRif = 1");
    const QString righe = QStringLiteral("SELECT COALESCE(ScontoCli, '') || '/' || COALESCE(ScontoTot, '') FROM "
                                         "QuotixDett WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet");
    auto Righe = [&] {
        QStringList elenco;
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(righe));
        while (q.next())
            elenco << q.value(0).toString();
        return elenco.join('|');
    };
    const QString righePrima = Righe();
    IniettaGuasto(*dbProva, QStringLiteral("QuotixTest"), QStringLiteral("UPDATE"),
                  GetParam() == Motore::PostgreSQL ? QStringLiteral("NEW.TotDocum IS DISTINCT FROM OLD.TotDocum")
                                                   : QStringLiteral("NEW.TotDocum IS NOT OLD.TotDocum"));
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    f->txt(CampoTestata::ScontoCli)->setText(QStringLiteral("10"));
    pilota->Dialoghi().Rispondi(1); // "Modificato Sconto Cliente": "&Si"
    pilota->Dialoghi().Rispondi(1); // the error report
    QVariant esito;
    EXPECT_FALSE(f->Scheda()->EseguiComandoPagina(QStringLiteral("Salva"), &esito));
    PilotaFinestra::Attendi();
    EXPECT_FALSE(esito.toString().isEmpty());
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 2);
    EXPECT_EQ(pilota->Dialoghi().testi().first(), QStringLiteral("Modificato Sconto Cliente") + kAggiorno);
    EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Errore n")));
    EXPECT_TRUE(Valore("SELECT ScontoCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").isNull());
    EXPECT_EQ(Valore("SELECT TotDocum FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toDouble(), -1);
    EXPECT_EQ(Righe(), righePrima);
    EXPECT_EQ(f->txt(CampoTestata::ScontoCli)->text(), QStringLiteral("10")); // still to be saved

    // the refusal gone, the same save asks again and stores the header, the rows and the footer together
    dbProva->Esegui("DROP TRIGGER guasto_QuotixTest_UPDATE" +
                    QString(GetParam() == Motore::PostgreSQL ? " ON QuotixTest" : ""));
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(1);
    EXPECT_TRUE(f->Scheda()->EseguiComandoPagina(QStringLiteral("Salva")));
    PilotaFinestra::Attendi();
    EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{QStringLiteral("Modificato Sconto Cliente") + kAggiorno});
    EXPECT_EQ(Valore("SELECT ScontoCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toString(),
              QStringLiteral("10"));
    EXPECT_GT(Valore("SELECT TotDocum FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1").toDouble(), 0);
    EXPECT_NE(Righe(), righePrima);
    EXPECT_TRUE(f->Scheda()->TestoModifiche(-1).isEmpty());
}

// Which changes of a stored quote's save are asked about, with which words, and what each answer asks of the
// rows.
TEST_P(OperazioniTestata, LeDomandeSulleModificheDelSalvataggio) {
    struct Caso {
        const char* nome;
        const char* preparazione; // SQL on the stored quote 5 before it is shown
        std::vector<std::pair<int, const char*>> campi;
        std::vector<int> risposte;
        QStringList domande;
        bool scoCli, scoPag;
        int provv1, provv2;
        bool piede; // the footer worked out again and stored by the same save
    };
    const QString provv = QStringLiteral(
        "Modificato Provvigione\r\nAggiorno tutte le righe di dettaglio, o solo quelle con provvigione uguale");
    const std::vector<Caso> casi = {
        {"codice iva svuotato", "", {{270, ""}}, {}, {}, false, false, 0, 0, false},
        {"flag sconto pagamento acceso",
         "",
         {{235, "S"}},
         {1},
         {"Modificato Sconto Cliente o Flag Sconto pagamento" + kAggiorno},
         false,
         true,
         0,
         0,
         true},
        {"sconto cliente", "", {{240, "10"}}, {1}, {"Modificato Sconto Cliente" + kAggiorno}, true, false, 0, 0, true},
        {"sconto cliente, risposta no",
         "",
         {{240, "10"}},
         {2},
         {"Modificato Sconto Cliente" + kAggiorno},
         false,
         false,
         0,
         0,
         false},
        {"sconto pagamento col flag acceso, risposta no",
         "UPDATE QuotixTest SET ScoPagSuDett = 'S', ScontoPag = '1' WHERE NumRif = 5",
         {{230, "2"}},
         {2},
         {"Modificato Sconto Cliente o Sconto pagamento" + kAggiorno},
         false,
         false,
         0,
         0,
         true},
        {"entrambe le provvigioni",
         "",
         {{470, "P"}, {515, "P"}, {490, "3"}, {510, "2"}},
         {2},
         {provv},
         false,
         false,
         2,
         2,
         false},
        {"provvigione 1 di tipo A", "", {{470, "A"}, {515, "P"}, {490, "3"}}, {}, {}, false, false, 0, 0, false},
        {"provvigione 2 con la 1 di tipo A",
         "",
         {{470, "A"}, {515, "P"}, {510, "4"}},
         {1},
         {provv},
         false,
         false,
         0,
         1,
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui("UPDATE QuotixTest SET ScoPagSuDett = 'N', ScontoPag = NULL, ScontoCli = NULL, TipoProvv = "
                        "NULL, TipoProvv2 = NULL, PercProvv1 = NULL, PercProvv2 = NULL, Iva = '22', TotDocum = -1 "
                        "WHERE NumRif = 5");
        if (*c.preparazione)
            dbProva->Esegui(QString::fromUtf8(c.preparazione));
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Mostra(*f, 5);
        int salvataggi = 0;
        bool scoCli = false, scoPag = false;
        int provv1 = -1, provv2 = -1;
        // the answers as the first step of the first save finds them
        Sostituisci(*f, Passo::Iva, [&](bool&, bool&) {
            if (salvataggi++ == 0) {
                scoCli = f->Propagazione().risposte.scontoCli;
                scoPag = f->Propagazione().risposte.scontoPag;
                provv1 = f->Propagazione().risposte.provv1;
                provv2 = f->Propagazione().risposte.provv2;
            }
            return true;
        });
        for (const auto& [indice, testo] : c.campi)
            f->txt(indice)->setText(QString::fromUtf8(testo));
        for (int r : c.risposte)
            pilota->Dialoghi().Rispondi(r);
        EXPECT_TRUE(f->Scheda()->EseguiComandoPagina(QStringLiteral("Salva")));
        PilotaFinestra::Attendi();
        EXPECT_EQ(pilota->Dialoghi().testi(), c.domande);
        EXPECT_EQ(scoCli, c.scoCli);
        EXPECT_EQ(scoPag, c.scoPag);
        EXPECT_EQ(provv1, c.provv1);
        EXPECT_EQ(provv2, c.provv2);
        EXPECT_EQ(salvataggi, 1);
        EXPECT_EQ(Valore("SELECT TotDocum FROM QuotixTest WHERE Anno = 2024 AND NumRif = 5").toDouble() != -1, c.piede);
        // committed: answers cleared, transaction ended
        EXPECT_FALSE(f->Propagazione().risposte.scontoCli || f->Propagazione().risposte.scontoPag);
        EXPECT_EQ(f->Propagazione().risposte.provv1 + f->Propagazione().risposte.provv2, 0);
        EXPECT_TRUE(f->Scheda()->TransInterna());
    }
}

// The toolbar, the currency and the read/write mode follow the page state and the quote shown.
TEST_P(OperazioniTestata, BarraEModoSeguonoLoStatoEIlPreventivo) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    struct Atteso {
        bool dettaglio, spese, stampa, moneta;
    };
    auto controlla = [&](const Atteso& a) {
        EXPECT_EQ(Abilitata(*f, "Dettaglio"), a.dettaglio);
        EXPECT_EQ(Abilitata(*f, "Spese"), a.spese);
        EXPECT_EQ(Abilitata(*f, "Stampa"), a.stampa);
        EXPECT_EQ(f->txt(CampoTestata::Moneta)->isEnabledTo(f->PicPagine(1)), a.moneta);
    };
    Mostra(*f, 1);
    controlla({true, true, true, false});
    pilota->Premi(QStringLiteral("Annulla"));
    controlla({false, false, false, true});
    Nuovo(*f);
    controlla({true, false, false, true});
    pilota->Premi(QStringLiteral("Annulla"));

    // a processed quote can be neither saved nor deleted, and the page strip has the focus; the next quote can
    Mostra(*f, 3);
    EXPECT_FALSE(Abilitata(*f, "Salva"));
    EXPECT_FALSE(Abilitata(*f, "Cancella"));
    EXPECT_EQ(QApplication::focusWidget(), f->TasPagine());
    pilota->Premi(QStringLiteral("Successivo"));
    PilotaFinestra::AttendiTimer(f);
    ASSERT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("4"));
    EXPECT_TRUE(Abilitata(*f, "Salva"));
    EXPECT_TRUE(Abilitata(*f, "Cancella"));
    pilota->Fotografa(QStringLiteral("frmPrvTest_dopo_evaso_%1").arg(NomeMotore(GetParam())));
}

// The "0" of a new quote is emptied when the number box gets the focus back; leaving the box puts it back, so
// an untouched new quote is dropped without a question and a saved one is numbered.
TEST_P(OperazioniTestata, IlNumeroVuotoDiUnNuovoPreventivoNonEUnaModifica) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    ASSERT_EQ(Stato(*f), StatoScheda::Inserimento);
    ASSERT_EQ(QApplication::focusWidget(), f->txt(CampoTestata::NumRif));
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QString());
    pilota->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty())
        << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
}

// A quote with a description belongs to the login named by the personal "VarPrvDesc": the others only read it.
TEST_P(OperazioniTestata, LaDescrizioneRiservaIlPreventivoAlSuoUtente) {
    struct Caso {
        const char* parametro;
        int modo;
    };
    for (const Caso c : {Caso{"anna", 0}, Caso{"", 1}, Caso{"MARIO", 1}}) {
        SCOPED_TRACE(c.parametro);
        primo.menu.ImpostaParPersonale("AbPrv", "VarPrvDesc", c.parametro);
        frmPrvTest* f = Apri(QStringLiteral("mario"));
        ASSERT_NE(f, nullptr);
        Mostra(*f, 5);
        EXPECT_EQ(f->Scheda()->ModoLetturaScrittura(), c.modo);
    }
}

// In insert state the personal field order holds: its boxes take the first tab positions and the first one the
// focus; back in browse state the designed positions return. Without it the number box gets the focus, on the
// personal page.
TEST_P(OperazioniTestata, LOrdinePersonaleDiInserimento) {
    primo.menu.ImpostaParPersonale("Preventivi", "GestOrdIns", "200,30,95");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    QList<int> progettate;
    for (int i : {CampoTestata::Listino, CampoTestata::DataRif, CampoTestata::Descrizione})
        progettate << util::PosizioneTab(*f, f->txt(i));
    Nuovo(*f);
    PilotaFinestra::Attendi();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            util::PosizioneTab(
                *f, f->txt(QList<int>{CampoTestata::Listino, CampoTestata::DataRif, CampoTestata::Descrizione}.at(i))),
            i);
    EXPECT_EQ(QApplication::focusWidget(), f->txt(CampoTestata::Listino));
    pilota->Premi(QStringLiteral("Annulla"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            util::PosizioneTab(
                *f, f->txt(QList<int>{CampoTestata::Listino, CampoTestata::DataRif, CampoTestata::Descrizione}.at(i))),
            progettate.at(i));

    primo.menu.ImpostaParPersonale("Preventivi", "GestOrdIns", "");
    primo.menu.ImpostaParPersonale("Preventivi", "GestFoldIns", "2");
    f = Apri();
    ASSERT_NE(f, nullptr);
    Nuovo(*f);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->TasPagine()->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), f->txt(CampoTestata::NumRif));
}

// A duplicate is today's quote: working date, its stock year and the next number of that year, without state,
// printed number or origin; the second phase writes it at once.
TEST_P(OperazioniTestata, LaCopiaDiUnPreventivoDellAnnoPrimaEDiOggi) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1, 2023);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    f->txt(CampoTestata::NumDoc)->setText(QStringLiteral("88"));
    pilota->Dialoghi().Rispondi(1); // "Confermi duplicazione del Preventivo"
    f->ButtonComando(QStringLiteral("Duplica"));
    PilotaFinestra::AttendiTimer(f, 10);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::DataRif)->text(), QStringLiteral("20/05/2024"));
    EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("7"));
    for (int i : {CampoTestata::Stato, CampoTestata::NumDoc, CampoTestata::DataDoc, CampoTestata::Provenienza})
        EXPECT_EQ(f->txt(i)->text(), QString()) << i;
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Scrivanie direzionali"));
}

// Cleared with the controller moving between records ("InMuovi" at "S"), the page keeps the number and year the
// controller left; otherwise the year is the stock year of the working date.
TEST_P(OperazioniTestata, LaPaginaVuotaPrendeLAnnoTranneNelloSpostamento) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const auto& [inMuovi, anno] : {std::pair{"S", ""}, std::pair{"N", "2024"}}) {
        Mostra(*f, 5);
        f->Scheda()->ovScriviPar(QStringLiteral("InMuovi"), QString::fromLatin1(inMuovi));
        pilota->Premi(QStringLiteral("Annulla"));
        EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
        EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QString::fromLatin1(anno)) << inMuovi;
        EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QString()) << inMuovi;
        EXPECT_EQ(f->lab(EtichettaTestata::Stato)->text(), QString());
        EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), QString());
    }
}

// Another key typed over the quote shown is searched as typed: clearing the page for it keeps number and year.
TEST_P(OperazioniTestata, UnaChiaveDigitataSulPreventivoMostratoVieneCercata) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    f->txt(CampoTestata::Anno)->setText(QStringLiteral("2023"));
    f->txt(CampoTestata::NumRif)->setText(QStringLiteral("1"));
    if (!f->Scheda()->TestoModifiche().isEmpty())
        pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Premi(QStringLiteral("Ricerca"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QStringLiteral("2023"));
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Scrivanie direzionali"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(OperazioniTestata);

} // namespace
