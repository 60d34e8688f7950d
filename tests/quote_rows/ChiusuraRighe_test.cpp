// The closing of the rows window without a window: when the working copy goes back into the quote, when it is
// dropped and when the user is asked first, and, on both engines, the quote's rows after each; then the whole
// closing on a window that records what it is asked, shown and handed back, a failed write-back and a fault.
#include "ChiusuraRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "CopiaLavoro.h"
#include "DatabaseDiProva.h"
#include "ProvaProgramma.h"

namespace {

using quote_rows::ChiusuraRighe;
using quote_rows::DecisioneChiusura;
using quote_rows::StatoChiusura;

// The defaults stand for an ordinary close: rows to be brought back, no request from the header,
// no duplication. The braces fill StatoChiusura by position, so swapping two members of the same
// type there would still compile and exchange their values here.
StatoChiusura Stato(bool scrivibile, bool righeScritte, int statoModifica, bool riportaRighe = true, int aggTest = 0,
                    int gestDupl = 0) {
    return StatoChiusura{scrivibile, righeScritte, statoModifica, riportaRighe, aggTest, gestDupl};
}

// Taken together, the cases fix the order of the rule. Rows count as changed when statoModifica is
// 1 or they were written outside the controller; a 2 does not count. A window that cannot write
// always leaves them. With riportaRighe false the changes lead to a question, unless aggTest is 2
// or gestDupl is 1: Stato(true, false, 1, false, 1) asks, while the same state with aggTest 2
// writes back.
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
        // The case name goes into the failure message; the check below does not stop the loop, so
        // one wrong decision still lets the remaining cases run.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ChiusuraRighe::Decidi(c.stato), c.attesa);
    }
}

// Fixture for the closings that touch the database. Year 2024 and quote 1 are fixed in its helpers
// and again in FinestraDiProva, and they have to agree, or the close would work on a quote that
// Apri never opened.
class ChiusuraSuCopia : public ProvaProgramma {
protected:
    // `numero` is the quote's NumRif and `tabella` the table to fill. RigLiv repeats RigDet, so
    // each row has its own value in both columns.
    void Riga(const QString& tabella, int numero, int rigDet, const QString& descrizione) {
        Inserisci(tabella, {{"Anno", 2024},
                            {"NumRif", numero},
                            {"RigDet", rigDet},
                            {"RigLiv", rigDet},
                            {"TipoRiga", "A"},
                            {"Descrizione", descrizione}});
    }
    // The rows come back in RigDet order, so the tests can compare whole lists. The check on the
    // query is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value; a query that fails is reported and gives an empty list.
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
        // Same year and same RigDet as a row of quote 1, but another NumRif: a write-back or an
        // emptying that selected by year alone would show up here.
        Riga(QStringLiteral("QuotixDett"), 2, 1, QStringLiteral("Altro"));
        util::MessaggiServizio messaggi;
        QString alias = QStringLiteral("Standard");
        // Opening fills QuotixDettApp with the rows of quote 1, so the three inserts above must
        // come first. Before any edit the copy reads "Scarpa", "Giacca", like the quote.
        ASSERT_TRUE(documents::ApriCopiaLavoro(QStringLiteral("P"), QStringLiteral("Il Preventivo"), 2024, 1,
                                               QStringLiteral("P"), 0, alias, false, messaggi));
        ASSERT_TRUE(messaggi.isEmpty());
    }
    // The closing as the window runs it once the user confirmed, or was not asked.
    bool Chiudi(const StatoChiusura& stato, util::MessaggiServizio& messaggi) {
        // The short circuit calls Riporta only for that decision. ChiediSeLasciare falls through
        // to the emptying, as if the user had agreed to lose the changes. When the write-back
        // fails the function returns before Svuota, because the working copy is then the only
        // place that holds the edits.
        if (ChiusuraRighe::Decidi(stato) == DecisioneChiusura::Riporta && !ChiusuraRighe::Riporta(2024, 1, messaggi))
            return false;
        ChiusuraRighe::Svuota(2024, 1, messaggi);
        return true;
    }
};

// The working copy is written back or dropped; either way the working tables are emptied, and the other quote
// keeps its rows.
TEST_P(ChiusuraSuCopia, LaCopiaDiLavoroTornaNelPreventivoOSiPerde) {
    // `attese` lists the rows of quote 1 after the close: "Scarpa rossa" can only have come from
    // the working copy, while "Scarpa" means the copy was dropped.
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
        // The cases of the loop share one database, so what the previous one left in these tables
        // has to go before Apri inserts the same rows again.
        for (const char* tabella : {"QuotixDett", "QuotixDettApp", "QuotixLivApp", "LockGest"})
            dbProva->Esegui(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabella)));
        Apri();
        // The edit is made in the working copy alone, so that from here on the copy and the quote
        // differ in their first row and the final text tells which of the two won.
        dbProva->Esegui(
            QStringLiteral("UPDATE QuotixDettApp SET Descrizione = 'Scarpa rossa' WHERE NumRif = 1 AND RigDet = 1"));
        util::MessaggiServizio messaggi;
        ASSERT_TRUE(Chiudi(c.stato, messaggi));
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett")), c.attese);
        // Checked in every case, including those that write nothing back: the close empties the
        // copy whatever the decision was.
        EXPECT_TRUE(Descrizioni(QStringLiteral("QuotixDettApp")).isEmpty());
        EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett"), 2), QStringList{"Altro"});
    }
}

using quote_rows::FinestraChiusuraRighe;

// The header window as the closing hands control back to it: it records the size kept and the hand-back.
class TestataDiProva : public FinestraTestataRighe {
public:
    // The list belongs to the window that owns this header, so the header's steps and the window's
    // fall into one sequence and their relative order can be checked.
    explicit TestataDiProva(QStringList& passi) : m_passi(passi) {}
    long RigaScelta() const override { return -1; }
    double ScontoZona(bool) const override { return 0; }
    DimensioniFinestra DimensioniRighe() const override { return {}; }
    // Only width and height enter the step: the window's {800, 600, 10, 20} is recorded as
    // "Dimensioni:800x600", and the last two values are not checked.
    void ConservaDimensioniRighe(const DimensioniFinestra& d) override {
        m_passi << QStringLiteral("Dimensioni:%1x%2").arg(d.larghezza).arg(d.altezza);
    }
    // The flags are written as 0 or 1. "Testata:1,1" is a close that wrote the rows back,
    // "Testata:0,1" one that left the quote as it was, and "Testata:0,0" one cut short by a fault.
    void DopoGestDettaglio(bool agg, bool ok) override {
        m_passi << QStringLiteral("Testata:%1,%2").arg(int(agg)).arg(int(ok));
    }

private:
    QStringList& m_passi;
};

// The rows window of quote 2024/1 as the closing sees it: it records, in order, what it is asked, shown and
// handed, and answers as the case sets it. `guasto` names the step that faults.
class FinestraDiProva : public FinestraChiusuraRighe {
public:
    // The initial values below describe a writable window with a controller, no changes, no field
    // in focus, a header and a user who agrees to each question. A case therefore sets only what
    // departs from that, and with nothing set the steps are Controller, Rilascia, Dimensioni and
    // Testata:0,1.
    QStringList passi;
    ContestoDettaglio contesto;
    bool inChiusura = false;
    // -1 means that no field has the focus; the close then neither leaves a field nor enters it
    // again.
    int campoConFuoco = -1;
    bool campoTestoAttivo = false;
    bool conController = true;
    bool controllerLascia = true;
    int statoModifica = 0;
    bool scrivibile = true;
    bool righeScritte = false;
    bool riporta = true;
    bool letturaFile = false;
    bool rispostaSiNo = true;
    bool rispostaOkAnnulla = true;
    bool conTestata = true;
    // Compared with the start of the step's name, so "Lascia" also matches "Lascia:30". Empty
    // means that no step faults.
    QString guasto;

    bool InChiusura() const override { return inChiusura; }
    // Not added to `passi`: the tests read `inChiusura` itself, which RilasciaController sets too.
    void SegnaInChiusura() override { inChiusura = true; }
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    int CampoConFuoco() const override { return campoConFuoco; }
    bool CampoTestoAttivo() const override { return campoTestoAttivo; }
    void RegistraCampoTestoAttivo(bool campoTesto) override { campoTestoAttivo = campoTesto; }
    void LasciaCampo(int indice) override { passo(QStringLiteral("Lascia:%1").arg(indice)); }
    void EntraNelCampo(int indice) override { passo(QStringLiteral("Entra:%1").arg(indice)); }
    bool ConController() const override { return conController; }
    bool ControllerLasciaChiudere() override {
        passo(QStringLiteral("Controller"));
        return controllerLascia;
    }
    int StatoModificaRighe() const override { return statoModifica; }
    bool DocumentoScrivibile() const override { return scrivibile; }
    bool ConRigheScritteFuori() const override { return righeScritte; }
    bool RiportaRighe() const override { return riporta; }
    // The value stays in the window between one close and the next, which is how a cancelled exit
    // without saving can change what the following close does.
    void ImpostaRiportaRighe(bool valore) override { riporta = valore; }
    // The step is recorded before the state changes, so a fault set on it would leave the
    // controller in place and the window not marked as closing.
    void RilasciaController() override {
        passo(QStringLiteral("Rilascia"));
        conController = false;
        inChiusura = true;
    }
    bool LetturaDaFileInCorso() const override { return letturaFile; }
    void FermaLetturaFile() override {
        passo(QStringLiteral("FermaFile"));
        letturaFile = false;
    }
    // The text of the question is part of the step, so the expected lists check its exact wording
    // as well as the moment it is asked.
    bool ChiediSiNo(const QString& testo) override {
        passo(QStringLiteral("SiNo:") + testo);
        return rispostaSiNo;
    }
    bool ChiediOkAnnulla(const QString& testo) override {
        passo(QStringLiteral("OkAnnulla:") + testo);
        return rispostaOkAnnulla;
    }
    void MostraMessaggiServizio(const util::MessaggiServizio& messaggi) override {
        for (const util::MessaggioServizio& m : messaggi)
            passi << QStringLiteral("Messaggio:") + m.testo;
    }
    // Written straight into the list and not through passo(), so `guasto` cannot make the showing
    // of an error throw in its turn.
    void MostraErrore() override { passi << QStringLiteral("Errore"); }
    // A null pointer stands for a header that is already closed; the close then ends at Rilascia,
    // with no size kept and nobody to hand back to.
    FinestraTestataRighe* TestataRighe() const override { return conTestata ? &m_testata : nullptr; }
    DimensioniFinestra DimensioniAttuali() const override { return {800, 600, 10, 20}; }

private:
    // The name is recorded before the throw, so the step that faults is itself in the list: with
    // `guasto` "Lascia" the steps begin "Lascia:30", "Errore".
    void passo(const QString& nome) {
        passi << nome;
        // The test for empty is needed because every string starts with the empty one; without it
        // each step would throw when no fault is wanted.
        if (!guasto.isEmpty() && nome.startsWith(guasto))
            throw std::runtime_error("guasto");
    }
    // Mutable because TestataRighe() is const yet hands out a pointer that can be written through.
    // It keeps a reference to this object's `passi`, so a copied window would still record its
    // header's steps in the list of the original.
    mutable TestataDiProva m_testata{passi};
};

// Both constants carry the prefix that the window's question methods put before the text, and so
// can stand in an expected list as they are. The line break inside the first is part of the
// comparison.
const QString kLettura = QStringLiteral("SiNo:Caricamento da file in corso\r\nConfermi annullamento");
const QString kSenzaSalvare = QStringLiteral("OkAnnulla:Confermi Uscita SENZA SALVATAGGIO dei Dettagli");

// The whole closing on the window's answers: what is asked, in which order, what reaches the quote and the
// working copy, and what the header gets back.
TEST_P(ChiusuraSuCopia, LaChiusuraChiedeRiportaERestituisceInOrdine) {
    const QStringList memorizzate{"Scarpa", "Giacca"};
    const QStringList riportate{"Scarpa rossa", "Giacca"};
    // `prepara` changes a fresh window before the close, and `dalController` says whether the
    // controller asked for it. `chiusa` is the expected result of Chiudi(): false means that the
    // window stays open.
    struct Caso {
        const char* nome;
        std::function<void(FinestraDiProva&)> prepara;
        bool dalController;
        bool chiusa;
        QStringList passi;
        QStringList memorizzate; // the quote's rows after the close
        bool copiaSvuotata;      // the working copy emptied
    } const casi[] = {
        {"nessuna modifica, fuoco su un campo",
         [](FinestraDiProva& f) { f.campoConFuoco = 30; },
         false,
         true,
         {"Lascia:30", "Controller", "Rilascia", "Dimensioni:800x600", "Testata:0,1"},
         memorizzate,
         true},
        {"righe modificate",
         [](FinestraDiProva& f) { f.statoModifica = 1; },
         false,
         true,
         {"Controller", "Rilascia", "Dimensioni:800x600", "Testata:1,1"},
         riportate,
         true},
        {"righe scritte fuori dal controller",
         [](FinestraDiProva& f) { f.righeScritte = true; },
         false,
         true,
         {"Controller", "Rilascia", "Dimensioni:800x600", "Testata:1,1"},
         riportate,
         true},
        {"uscita senza salvare confermata",
         [](FinestraDiProva& f) {
             // Modified rows together with `riporta` false are what raises the question; the
             // default answer is yes, so the edits are dropped and the header is told 0,1.
             f.statoModifica = 1;
             f.riporta = false;
         },
         false,
         true,
         {"Controller", kSenzaSalvare, "Rilascia", "Dimensioni:800x600", "Testata:0,1"},
         memorizzate,
         true},
        {"uscita senza salvare annullata",
         [](FinestraDiProva& f) {
             // With the question refused, the list ends there: the controller is not released, the
             // header hears nothing and the working copy keeps the edited row.
             f.statoModifica = 1;
             f.riporta = false;
             f.rispostaOkAnnulla = false;
         },
         false,
         false,
         {"Controller", kSenzaSalvare},
         memorizzate,
         false},
        {"uscita senza salvare, la testata chiede le righe",
         [](FinestraDiProva& f) {
             // The same state as the two cases above, except that the header's context carries 2:
             // the question disappears and the rows are written back.
             f.statoModifica = 1;
             f.riporta = false;
             f.contesto.oiAggTest = 2;
         },
         false,
         true,
         {"Controller", "Rilascia", "Dimensioni:800x600", "Testata:1,1"},
         riportate,
         true},
        {"sola lettura con modifiche",
         [](FinestraDiProva& f) {
             f.scrivibile = false;
             f.statoModifica = 1;
         },
         false,
         true,
         {"Controller", "Rilascia", "Dimensioni:800x600", "Testata:0,1"},
         memorizzate,
         true},
        {"senza controller le modifiche non contano",
         [](FinestraDiProva& f) {
             // Without a controller it is not asked whether the window may close, and a
             // modification state of 1 no longer leads to a write-back. The release is still
             // called.
             f.conController = false;
             f.statoModifica = 1;
         },
         false,
         true,
         {"Rilascia", "Dimensioni:800x600", "Testata:0,1"},
         memorizzate,
         true},
        {"il controller tiene la finestra, il campo torna attivo",
         [](FinestraDiProva& f) {
             // The field is left before the controller is asked, so when the controller refuses,
             // the same field, 30, has to be entered again.
             f.campoConFuoco = 30;
             f.controllerLascia = false;
         },
         false,
         false,
         {"Lascia:30", "Controller", "Entra:30"},
         memorizzate,
         false},
        {"lettura da file che l'utente continua",
         [](FinestraDiProva& f) {
             // The controller is asked before the question about the file. The rows are modified
             // here to show that going on with the reading stops the close before any write-back.
             f.letturaFile = true;
             f.rispostaSiNo = false;
             f.statoModifica = 1;
         },
         false,
         false,
         {"Controller", kLettura},
         memorizzate,
         false},
        {"lettura da file annullata, poi le righe riportate",
         [](FinestraDiProva& f) {
             // The reading is stopped before the controller is released, and the changes are then
             // written back as in a close without a file.
             f.letturaFile = true;
             f.statoModifica = 1;
         },
         false,
         true,
         {"Controller", kLettura, "FermaFile", "Rilascia", "Dimensioni:800x600", "Testata:1,1"},
         riportate,
         true},
        {"chiusa dal controller, il campo non si lascia",
         [](FinestraDiProva& f) { f.campoConFuoco = 30; },
         true,
         true,
         {"Controller", "Rilascia", "Dimensioni:800x600", "Testata:0,1"},
         memorizzate,
         true},
        {"testata già chiusa",
         [](FinestraDiProva& f) { f.conTestata = false; },
         false,
         true,
         {"Controller", "Rilascia"},
         memorizzate,
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* tabella : {"QuotixDett", "QuotixDettApp", "QuotixLivApp", "LockGest"})
            dbProva->Esegui(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabella)));
        Apri();
        dbProva->Esegui(
            QStringLiteral("UPDATE QuotixDettApp SET Descrizione = 'Scarpa rossa' WHERE NumRif = 1 AND RigDet = 1"));
        // A new window for each case: a completed close leaves `inChiusura` set and
        // `conController` false, which would alter the next one.
        FinestraDiProva f;
        c.prepara(f);
        ChiusuraRighe chiusura(f);
        chiusura.ImpostaDalController(c.dalController);
        EXPECT_EQ(chiusura.Chiudi(), c.chiusa);
        EXPECT_EQ(f.passi, c.passi);
        EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett")), c.memorizzate);
        // A close that did not go through must leave the edited text in the working copy, not just
        // some rows, or the user's change would be lost while the window is still open.
        EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDettApp")),
                  c.copiaSvuotata ? QStringList() : QStringList({"Scarpa rossa", "Giacca"}));
    }
}

// Leaving without saving is asked once: kept by Cancel, the next close writes the rows back without asking.
TEST_P(ChiusuraSuCopia, DopoUnUscitaSenzaSalvareAnnullataLeRigheTornano) {
    Apri();
    dbProva->Esegui(
        QStringLiteral("UPDATE QuotixDettApp SET Descrizione = 'Scarpa rossa' WHERE NumRif = 1 AND RigDet = 1"));
    FinestraDiProva f;
    // Nothing in the test puts `riporta` back to true, and the answer to the question remains
    // Cancel. The second close can therefore succeed only if the first one changed the flag
    // through ImpostaRiportaRighe.
    f.statoModifica = 1;
    f.riporta = false;
    f.rispostaOkAnnulla = false;
    ChiusuraRighe chiusura(f);
    EXPECT_FALSE(chiusura.Chiudi());
    // Cleared so that the comparison below covers the second close alone; the missing question in
    // that list is the point of the test.
    f.passi.clear();
    EXPECT_TRUE(chiusura.Chiudi());
    EXPECT_EQ(f.passi, QStringList({"Controller", "Rilascia", "Dimensioni:800x600", "Testata:1,1"}));
    EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett")), QStringList({"Scarpa rossa", "Giacca"}));
}

// A write-back that fails keeps the window open, the edits in the working copy and the quote as it was, and tells
// why; once the cause is gone the same close writes the rows back.
TEST_P(ChiusuraSuCopia, UnaRiscritturaFallitaTieneLeModifiche) {
    Apri();
    dbProva->Esegui(
        QStringLiteral("UPDATE QuotixDettApp SET Descrizione = 'Scarpa rossa' WHERE NumRif = 1 AND RigDet = 1"));
    // The fault is set after Apri, which itself inserts into QuotixDett and would otherwise fail
    // first.
    IniettaGuasto(*dbProva, QStringLiteral("QuotixDett"), QStringLiteral("INSERT"));
    FinestraDiProva f;
    f.statoModifica = 1;
    ChiusuraRighe chiusura(f);
    EXPECT_FALSE(chiusura.Chiudi());
    // Fatal, because the lines below index the list. Two steps also mean that neither Rilascia nor
    // a hand-back to the header took place.
    ASSERT_EQ(f.passi.size(), 2) << f.passi.join('|').toStdString();
    EXPECT_EQ(f.passi[0], QStringLiteral("Controller"));
    // Only the beginning and the end of the message are checked: what lies between them is free to
    // differ, for example from one engine to the other.
    EXPECT_TRUE(f.passi[1].startsWith(QStringLiteral("Messaggio:"))) << f.passi[1].toStdString();
    EXPECT_TRUE(f.passi[1].endsWith(QStringLiteral("premere di nuovo \"Chiudi\""))) << f.passi[1].toStdString();
    EXPECT_FALSE(f.inChiusura);
    // The quote still has both of its old rows, so the failed write-back left no half-done change,
    // and the copy below still has the edit to try again with.
    EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett")), QStringList({"Scarpa", "Giacca"}));
    EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDettApp")), QStringList({"Scarpa rossa", "Giacca"}));

    // This has to match the name that IniettaGuasto gave the trigger, built from the table and the
    // operation passed to it above.
    const QString guasto = QStringLiteral("guasto_QuotixDett_INSERT");
    // SQLite drops a trigger by its name alone, while the other engine also needs the table it is
    // on.
    dbProva->Esegui(GetParam() == Motore::SQLite
                        ? QStringLiteral("DROP TRIGGER ") + guasto
                        : QStringLiteral("DROP TRIGGER ") + guasto + QStringLiteral(" ON QuotixDett"));
    f.passi.clear();
    EXPECT_TRUE(chiusura.Chiudi());
    EXPECT_EQ(f.passi, QStringList({"Controller", "Rilascia", "Dimensioni:800x600", "Testata:1,1"}));
    EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDett")), QStringList({"Scarpa rossa", "Giacca"}));
    EXPECT_TRUE(Descrizioni(QStringLiteral("QuotixDettApp")).isEmpty());
}

// A fault while closing shows its box and hands control back once, without the size and without touching the
// quote's rows; a fault after the controller kept the window leaves it open and the header waiting.
TEST_P(ChiusuraSuCopia, UnGuastoRestituisceLaTestataSenzaRilasciare) {
    Apri();
    FinestraDiProva f;
    f.campoConFuoco = 30;
    // The fault strikes the first step, before the controller is asked. Chiudi() still returns
    // true, and the header is told 0,0 so that it does not go on waiting.
    f.guasto = QStringLiteral("Lascia");
    ChiusuraRighe chiusura(f);
    EXPECT_TRUE(chiusura.Chiudi());
    EXPECT_EQ(f.passi, QStringList({"Lascia:30", "Errore", "Testata:0,0"}));
    // Rilascia is not among the steps, so the mark was set through SegnaInChiusura; the controller
    // is still there for the same reason.
    EXPECT_TRUE(f.inChiusura);
    EXPECT_TRUE(f.conController);
    // No edit was made in this test, so these are the rows as opened: a close that faults does not
    // empty the working copy.
    EXPECT_EQ(Descrizioni(QStringLiteral("QuotixDettApp")), QStringList({"Scarpa", "Giacca"}));
    // the close that follows, and the window's end, find the rows handed back already
    f.passi.clear();
    // The rows have been handed back once already, so both calls must be without effect. An empty
    // list shows that there is no second Testata step.
    EXPECT_TRUE(chiusura.Chiudi());
    chiusura.Restituisci(false, false);
    EXPECT_TRUE(f.passi.isEmpty()) << f.passi.join('|').toStdString();

    FinestraDiProva tenuta;
    tenuta.campoConFuoco = 30;
    tenuta.controllerLascia = false;
    // Here the fault comes while the field is being entered again, after the controller has
    // refused. The error is shown, but the window stays open, so the header must not get its
    // hand-back yet.
    tenuta.guasto = QStringLiteral("Entra");
    ChiusuraRighe chiusuraTenuta(tenuta);
    EXPECT_FALSE(chiusuraTenuta.Chiudi());
    EXPECT_EQ(tenuta.passi, QStringList({"Lascia:30", "Controller", "Entra:30", "Errore"}));
    EXPECT_FALSE(tenuta.inChiusura);
}

// A close the controller asked skips the field once: the next close, asked by the user, leaves it again.
TEST_P(ChiusuraSuCopia, LaRichiestaDelControllerValeUnaVolta) {
    Apri();
    FinestraDiProva f;
    f.campoConFuoco = 30;
    // The controller refuses both closes, so the window stays open and the same ChiusuraRighe can
    // be asked twice.
    f.controllerLascia = false;
    ChiusuraRighe chiusura(f);
    chiusura.ImpostaDalController(true);
    EXPECT_FALSE(chiusura.Chiudi());
    f.passi.clear();
    // ImpostaDalController is not called again: the "Lascia:30" expected below shows that the
    // first close used up the request, even though it was refused.
    EXPECT_FALSE(chiusura.Chiudi());
    EXPECT_EQ(f.passi, QStringList({"Lascia:30", "Controller", "Entra:30"}));
}

// Runs the TEST_P cases of this fixture once on each engine; the decision test at the top is a
// plain TEST, since it needs no database.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ChiusuraSuCopia);

} // namespace
