// The expenses window driven from the header window's "Spese" on the demo company: the rows of a quote added,
// changed and deleted in the grid, every check of a cell and of a row, the customer's expense, the read-only
// opening, and the return to the header.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "FinestraRicerca.h"
#include "FinestraSpeseDiProva.h"
#include "GestElenco.h"
#include "GestPaginaScheda.h"
#include "PaginaSchedaTestata.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmSpeseDoc.h"

namespace {

using lists::frmSpeseDoc;
namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
using quote_header::frmPrvTest;

class FinestraSpeseDoc : public ProvaFinestraSpese {
protected:
    void SetUp() override {
        ProvaFinestraSpese::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // Expenses of every kind and currency besides the demo company's own.
        struct {
            const char *codice, *descrizione, *tipo, *moneta, *iva, *cassa;
            double percentuale, importo, minimo, massimo, importoLire;
        } const spese[] = {
            {"PES", "Trasporto a peso", "T", "Euro", "22", "N", 1.5, 0, 10, 80, 0},
            {"BAN", "Commissioni bancarie", "S", "", "22", "N", 0, 3, 1, 0, 5800},
            {"DOG", "Sdoganamento", "I", "USD", "22", "N", 0, 40, 0, 0, 0},
            {"LIR", "Diritti fissi", "I", "L.", "22", "N", 0, 5, 0, 0, 10000},
            {"CAS", "Contributo cassa previdenza", "P", "Euro", "22", "S", 4, 0, 0, 0, 0},
            {"NIV", "Spesa senza Iva nel listino", "I", "Euro", "", "N", 0, 9, 0, 0, 0},
            {"LIM", "Incasso con limiti in lire", "S", "", "22", "N", 0, 4, 2, 50, 7000},
        };
        for (const auto& s : spese)
            Inserisci(QStringLiteral("Spese"), {{"Spesa", s.codice},
                                                {"Descrizione", s.descrizione},
                                                {"TipoAddebito", s.tipo},
                                                {"Moneta", s.moneta},
                                                {"Iva", s.iva},
                                                {"CassaPrev", s.cassa},
                                                {"SoggRitAcc", "S"},
                                                {"Percentuale", s.percentuale},
                                                {"Importo", s.importo},
                                                {"ImportoMin", s.minimo},
                                                {"ImportoMax", s.massimo},
                                                {"ImportoLire", s.importoLire},
                                                // Only the last expense has bounds in lire, unlike each other.
                                                {"ImportoMinLire", s.importoLire == 7000 ? 3000.0 : 0.0},
                                                {"ImportoMaxLire", s.importoLire == 7000 ? 90000.0 : 0.0}});
    }
    // Types `testo` over the refused value that the open cell editor still holds, and leaves the cell.
    void Correggi(frmSpeseDoc& f, const QString& testo) {
        PilotaFinestra::Attendi();
        QLineEdit* editor = f.ogCtrlEle()->EditorCella();
        ASSERT_NE(editor, nullptr) << "nessuna cella in modifica";
        editor->setText(testo);
        f.ogCtrlEle()->ChiudiEditorCella();
        PilotaFinestra::Attendi();
    }
    QString Cella(frmSpeseDoc& f, const char* colonna) {
        return f.ogCtrlEle()->ValoreCella(QString::fromLatin1(colonna)).toString();
    }
    // The stored expense rows of a quote of 2024: "Riga Spesa Iva Importo Percentuale Min Max SoggRitAcc".
    QStringList Righe(int numero) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Riga, Spesa, Iva, Importo, Percentuale, ImportoMin, ImportoMax, "
                                          "SoggRitAcc FROM QuotixSpese WHERE Anno = 2024 AND NumRif = %1 ORDER BY Riga")
                               .arg(numero)));
        QStringList righe;
        while (q.next()) {
            QStringList campi;
            for (int i = 0; i < 8; ++i)
                campi << (i >= 3 && i <= 6 ? QString::number(q.value(i).toDouble()) : q.value(i).toString());
            righe << campi.join(QLatin1Char(' '));
        }
        return righe;
    }
    int Conta(const QString& sql) {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    QAction* Pulsante(frmSpeseDoc& f, const char* chiave) {
        return f.tolCtrlEle()->findChild<QAction*>(QString::fromLatin1(chiave));
    }
    // The next message shown must be `testo`, answered "&Ok".
    void Atteso(const QString& testo) {
        pilota->Dialoghi().Rispondi(1);
        m_attesi << testo;
    }
    void VerificaMessaggi() {
        const QStringList testi = pilota->Dialoghi().testi();
        EXPECT_EQ(testi.mid(qMax(0, testi.size() - m_attesi.size())), m_attesi);
        m_attesi.clear();
    }

    QStringList m_attesi;
};

// A quote without expenses: the window opens on an empty grid, the header waits disabled and locked; the first
// row saved is number 1, filled from the master, and the master's description is never written into the row.
TEST_P(FinestraSpeseDoc, IlPrimoImportoFissoSiSalvaConRigaUnoEDatiDelListino) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiLoadOk(), 1);
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Spese Preventivo"))) << f->windowTitle().toStdString();
    EXPECT_EQ(f->ogCtrlEle()->RecordsetElenco()->ContaRecord(), 0);
    EXPECT_EQ(f->txtRiga()->text(), QStringLiteral("0 / 0"));
    EXPECT_FALSE(t->isEnabled());
    EXPECT_EQ(t->miInDett, FiglioTestata::Spese);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest WHERE Tipo = 'P' AND Anno = 2024 AND NumReg = 2 AND Stato = 'S'"),
              1);
    for (const char* nascosta : {"Anno", "NumRif", "Riga"})
        EXPECT_TRUE(f->dbgRiga()->isColumnHidden(f->IndiceColonna(QString::fromLatin1(nascosta)))) << nascosta;

    f->ButtonComando(QStringLiteral("Nuovo"));
    EXPECT_EQ(f->ogCtrlEle()->ColonnaCorrente(), f->IndiceColonna(QStringLiteral("Spesa")));
    Scrivi(*f, "Spesa", QStringLiteral("tra"));
    EXPECT_EQ(Cella(*f, "Descrizione"), QStringLiteral("Spese di trasporto"));
    EXPECT_EQ(Cella(*f, "TipoAddebito"), QStringLiteral("I"));
    EXPECT_EQ(Cella(*f, "Iva"), QStringLiteral("22"));
    EXPECT_EQ(Cella(*f, "SoggRitAcc"), QStringLiteral("N"));
    PilotaFinestra::AttendiTimer(f, 1); // the columns stretched by the resize's timer
    EXPECT_TRUE(
        f->grab().save(CartellaSchermate() + QStringLiteral("/frmSpeseDoc_%1.png").arg(NomeMotore(GetParam()))));
    // Every caption of the grid whole ("TipoAddebito", "SoggRitAcc"), also on the screens of 1600x1000 and 1280x800.
    const QHeaderView* testata = f->dbgRiga()->horizontalHeader();
    for (int c = 0; c < testata->count(); ++c) {
        const QString titolo = f->dbgRiga()->model()->headerData(c, Qt::Horizontal).toString();
        if (!testata->isSectionHidden(c)) {
            EXPECT_GE(testata->sectionSize(c), QFontMetrics(testata->font()).horizontalAdvance(titolo))
                << titolo.toStdString();
        }
    }
    for (const QSize& schermo : {QSize(1600, 1000), QSize(1280, 800)}) {
        f->resize(schermo);
        PilotaFinestra::AttendiTimer(f, 1);
        EXPECT_TRUE(f->grab().save(CartellaSchermate() + QStringLiteral("/frmSpeseDoc_%1_%2x%3.png")
                                                             .arg(NomeMotore(GetParam()))
                                                             .arg(schermo.width())
                                                             .arg(schermo.height())));
    }
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2), (QStringList{"1 tra 22 25 0 0 0 N"}));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 2 AND Descrizione IS NULL"), 1);
    EXPECT_EQ(f->txtRiga()->text(), QStringLiteral("1 / 1"));

    // a stored row changed: only its own columns are written
    Scrivi(*f, "Importo", QStringLiteral("30,50"));
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2), (QStringList{"1 tra 22 30.5 0 0 0 N"}));
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// New rows take the highest stored number plus one: numbers of deleted rows are not used again.
TEST_P(FinestraSpeseDoc, LaRigaNuovaSegueLaPiuAltaAncheDopoUnaCancellazione) {
    for (int riga : {1, 2, 3})
        Inserisci(QStringLiteral("QuotixSpese"), {{"Anno", 2024},
                                                  {"NumRif", 2},
                                                  {"Riga", riga},
                                                  {"Spesa", riga == 2 ? "INC" : "TRA"},
                                                  {"Iva", "22"},
                                                  {"Importo", 10.0 * riga},
                                                  {"Percentuale", 0.0},
                                                  {"SoggRitAcc", "N"}});
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->ogCtrlEle()->RecordsetElenco()->ContaRecord(), 3);
    f->ogCtrlEle()->VaiARiga(1);
    // "No" keeps the row
    pilota->Dialoghi().Rispondi(Msg::No);
    f->ButtonComando(QStringLiteral("Cancella"));
    EXPECT_EQ(Righe(2).size(), 3);
    pilota->Dialoghi().Rispondi(Msg::Si);
    f->ButtonComando(QStringLiteral("Cancella"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(Righe(2), (QStringList{"1 TRA 22 10 0 0 0 N", "3 TRA 22 30 0 0 0 N"}));
    EXPECT_EQ(f->txtRiga()->text(), QStringLiteral("2 / 2"));

    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("INC"));
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2).last(), QStringLiteral("4 INC 22 2.5 0 0 0 N"));

    // Delete with the whole text of the cell selected deletes the row; with part of it selected it edits the cell
    f->ogCtrlEle()->VaiARiga(0);
    f->ogCtrlEle()->ImpostaColonnaCorrente(f->IndiceColonna(QStringLiteral("Importo")));
    f->dbgRiga()->edit(f->dbgRiga()->currentIndex());
    QLineEdit* editor = f->ogCtrlEle()->EditorCella();
    ASSERT_NE(editor, nullptr);
    editor->setSelection(0, 1);
    pilota->Tasto(Qt::Key_Delete);
    EXPECT_EQ(Righe(2).size(), 3);
    editor->selectAll();
    pilota->Dialoghi().Rispondi(Msg::Si);
    pilota->Tasto(Qt::Key_Delete);
    PilotaFinestra::Attendi();
    EXPECT_EQ(Righe(2).size(), 2);
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// Percentage and weight expenses: the master's percentage and bounds come with the code; an amount is refused at
// the cell, a zero percentage and a minimum above the maximum when the row is saved.
TEST_P(FinestraSpeseDoc, SpesePercentualiEAPesoConLimiti) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("PES"));
    EXPECT_EQ(Cella(*f, "TipoAddebito"), QStringLiteral("T"));
    EXPECT_EQ(Cella(*f, "Percentuale").toDouble(), 1.5);
    EXPECT_EQ(Cella(*f, "ImportoMin").toDouble(), 10);
    EXPECT_EQ(Cella(*f, "ImportoMax").toDouble(), 80);
    EXPECT_EQ(Cella(*f, "SoggRitAcc"), QStringLiteral("S"));

    Atteso(QStringLiteral("Addebito in percentuale: impossibile inserire importo spesa"));
    Scrivi(*f, "Importo", QStringLiteral("12"));
    VerificaMessaggi();
    // the refused value stays in edit; a command does not run meanwhile
    PilotaFinestra::Attendi();
    ASSERT_NE(f->ogCtrlEle()->EditorCella(), nullptr);
    Atteso(QStringLiteral("Addebito in percentuale: impossibile inserire importo spesa"));
    f->ButtonComando(QStringLiteral("Salva"));
    VerificaMessaggi();
    EXPECT_TRUE(Righe(2).isEmpty());
    Correggi(*f, QStringLiteral("0"));

    Scrivi(*f, "ImportoMin", QStringLiteral("90"));
    Atteso(QStringLiteral("Importo Minimo maggiore dell'Importo Massimo"));
    f->ButtonComando(QStringLiteral("Salva"));
    VerificaMessaggi();
    EXPECT_EQ(f->ogCtrlEle()->ColonnaCorrente(), f->IndiceColonna(QStringLiteral("ImportoMin")));
    Scrivi(*f, "ImportoMin", QStringLiteral("20"));
    Scrivi(*f, "Percentuale", QString());
    EXPECT_EQ(Cella(*f, "Percentuale").toDouble(), 0); // a blank percentage that passes becomes 0
    Atteso(QStringLiteral("Percentuale obbligatoria per questo tipo spesa"));
    f->ButtonComando(QStringLiteral("Salva"));
    VerificaMessaggi();
    EXPECT_EQ(f->ogCtrlEle()->ColonnaCorrente(), f->IndiceColonna(QStringLiteral("Percentuale")));
    Scrivi(*f, "Percentuale", QStringLiteral("2,5"));
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2), (QStringList{"1 PES 22 0 2.5 20 80 S"}));
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// A quote whose rows were all deleted keeps its expenses: when the window closes, the footer shows them with their
// VAT and the header stores those totals.
TEST_P(FinestraSpeseDoc, UnPreventivoConSoleSpeseNeMostraESalvaITotali) {
    Esegui(QStringLiteral("DELETE FROM QuotixLiv WHERE Anno = 2024 AND NumRif = 2"));
    Esegui(QStringLiteral("DELETE FROM QuotixDett WHERE Anno = 2024 AND NumRif = 2"));
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("TRA"));
    Scrivi(*f, "Importo", QStringLiteral("40"));
    f->ButtonComando(QStringLiteral("Chiudi"));
    PilotaFinestra::Attendi();
    VerificaMessaggi();
    EXPECT_EQ(t->lab(EtichettaTestata::TotSpese)->text(), QStringLiteral("40,00"));
    EXPECT_EQ(t->lab(EtichettaTestata::TotIva)->text(), QStringLiteral("8,80"));
    EXPECT_EQ(t->lab(EtichettaTestata::TotDocum)->text(), QStringLiteral("48,80"));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TotMerce, TotSpese, TotIva, TotDocum, TotImpon FROM QuotixTest WHERE "
                                      "Anno = 2024 AND NumRif = 2")));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 40);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 8.8);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 48.8);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 40);
}

// The amount columns show every decimal of the quote's currency (euro: two), as the header shows its amounts.
TEST_P(FinestraSpeseDoc, GliImportiHannoIDecimaliDellaMoneta) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("PES"));
    Scrivi(*f, "Percentuale", QStringLiteral("1,5"));
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("TRA"));
    Scrivi(*f, "Importo", QStringLiteral("25"));
    f->ButtonComando(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    const QAbstractItemModel* griglia = f->dbgRiga()->model();
    ASSERT_EQ(griglia->rowCount(), 2);
    auto vista = [&](int riga, const char* colonna) {
        return griglia->data(griglia->index(riga, f->IndiceColonna(QString::fromLatin1(colonna)))).toString();
    };
    EXPECT_EQ(vista(0, "Importo"), QStringLiteral("0,00"));
    EXPECT_EQ(vista(0, "ImportoMin"), QStringLiteral("10,00"));
    EXPECT_EQ(vista(0, "ImportoMax"), QStringLiteral("80,00"));
    EXPECT_EQ(vista(1, "Importo"), QStringLiteral("25,00"));
}

// An amount typed with more decimals than the quote's currency is kept as the grid shows it, rounded half away
// from zero to the currency's decimals (euro two, lire none), and a percentage to its two: the row stored and the
// footer the header works out when the window closes read those figures.
TEST_P(FinestraSpeseDoc, UnImportoSiTieneConIDecimaliDellaMoneta) {
    struct Caso {
        const char* moneta;
        const char* spesa;
        const char* colonna;
        const char* digitato;
        double tenuto;
        const char* mostrato;
        const char* riga;     // the stored row
        const char* totSpese; // the header's footer
    };
    const Caso casi[] = {
        {"L.", "TRA", "Importo", "12,5", 13, "13", "1 TRA 22 13 0 0 0 N", "13"},
        {"Euro", "TRA", "Importo", "12,345", 12.35, "12,35", "1 TRA 22 12.35 0 0 0 N", "12,35"},
        {"Euro", "TRA", "Importo", "-12,345", -12.35, "-12,35", "1 TRA 22 -12.35 0 0 0 N", "-12,35"},
        {"Euro", "TRA", "Importo", "99999999999,999", 100000000000.0, "100.000.000.000,00", "1 TRA 22 1e+11 0 0 0 N",
         "100.000.000.000,00"},
        // a charge of kind "S" comes to its minimum in the footer
        {"Euro", "BAN", "ImportoMax", "80,125", 80.13, "80,13", "1 BAN 22 3 0 1 80.13 S", "1,00"},
        {"Euro", "BAN", "ImportoMin", "1,004", 1, "1,00", "1 BAN 22 3 0 1 0 S", "1,00"},
        // a percentage keeps the two decimals the grid shows
        {"Euro", "PES", "Percentuale", "1,555", 1.56, "1,56", "1 PES 22 0 1.56 10 80 S", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.moneta) + " " + c.colonna + " " + c.digitato);
        Esegui(QStringLiteral("DELETE FROM QuotixSpese WHERE Anno = 2024 AND NumRif = 4"));
        Esegui(QStringLiteral("UPDATE QuotixTest SET Moneta = '%1' WHERE Anno = 2024 AND NumRif = 4")
                   .arg(QString::fromUtf8(c.moneta)));
        frmPrvTest* t = Testata(4);
        ASSERT_NE(t, nullptr);
        frmSpeseDoc* f = Spese(*t);
        ASSERT_NE(f, nullptr) << pilota->Dialoghi().testi().join('|').toStdString();
        f->ButtonComando(QStringLiteral("Nuovo"));
        Scrivi(*f, "Spesa", QString::fromUtf8(c.spesa));
        Scrivi(*f, c.colonna, QString::fromUtf8(c.digitato));
        EXPECT_DOUBLE_EQ(f->ogCtrlEle()->ValoreCella(QString::fromUtf8(c.colonna)).toDouble(), c.tenuto);
        f->ButtonComando(QStringLiteral("Salva"));
        PilotaFinestra::Attendi();
        EXPECT_EQ(Righe(4), QStringList{QString::fromUtf8(c.riga)});
        const QAbstractItemModel* griglia = f->dbgRiga()->model();
        ASSERT_EQ(griglia->rowCount(), 1);
        // the columns captioned by their fields' names, as written, on every engine
        QStringList titoli;
        for (int col = 0; col < griglia->columnCount(); ++col)
            if (!f->dbgRiga()->isColumnHidden(col))
                titoli << griglia->headerData(col, Qt::Horizontal).toString();
        EXPECT_EQ(titoli, (QStringList{"Spesa", "Descrizione", "TipoAddebito", "Iva", "Importo", "Percentuale",
                                       "ImportoMin", "ImportoMax", "SoggRitAcc"}));
        EXPECT_EQ(griglia->data(griglia->index(0, f->IndiceColonna(QString::fromUtf8(c.colonna)))).toString(),
                  QString::fromUtf8(c.mostrato));
        if (&c == &casi[1]) {
            f->show();
            f->resize(1280, 800);
            PilotaFinestra::AttendiTimer(f, 1);
            EXPECT_TRUE(f->grab().save(
                CartellaSchermate() +
                QStringLiteral("/frmSpeseDoc_importo_arrotondato_%1_1280x800.png").arg(NomeMotore(GetParam()))));
        }
        f->ButtonComando(QStringLiteral("Chiudi"));
        PilotaFinestra::Attendi();
        VerificaMessaggi();
        if (!c.totSpese)
            continue; // a charge on the goods: the footer's own rules
        EXPECT_EQ(t->lab(EtichettaTestata::TotSpese)->text(), QString::fromUtf8(c.totSpese));
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT TotSpese FROM QuotixTest WHERE Anno = 2024 AND NumRif = 4")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(UtilGenerali::LeggiNumero(QString::fromUtf8(c.totSpese).remove(QLatin1Char('.'))).value_or(-1),
                  q.value(0).toDouble());
    }
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// A stored row read back keeps its figures when another of its cells is changed; one stored with more decimals
// than its currency (written before, or by another program) is written as the grid shows it.
TEST_P(FinestraSpeseDoc, UnaRigaMemorizzataCambiataTieneLeSueCifre) {
    Inserisci(QStringLiteral("QuotixSpese"), {{"Anno", 2024},
                                              {"NumRif", 2},
                                              {"Riga", 1},
                                              {"Spesa", "TRA"},
                                              {"Iva", "22"},
                                              {"Importo", 1234.5},
                                              {"Percentuale", 0.0},
                                              {"ImportoMin", 12.345},
                                              {"ImportoMax", 0.0},
                                              {"SoggRitAcc", "N"}});
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    const QAbstractItemModel* griglia = f->dbgRiga()->model();
    EXPECT_EQ(griglia->data(griglia->index(0, f->IndiceColonna(QStringLiteral("ImportoMin")))).toString(),
              QStringLiteral("12,35"));
    Scrivi(*f, "SoggRitAcc", QStringLiteral("s"));
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2), (QStringList{"1 TRA 22 1234.5 0 12.35 0 S"}));
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// A maximum of 0 means no maximum: a minimum alone never refuses the row.
TEST_P(FinestraSpeseDoc, UnMassimoZeroNonLimitaIlMinimo) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("BAN"));
    EXPECT_EQ(Cella(*f, "ImportoMin").toDouble(), 1);
    EXPECT_EQ(Cella(*f, "ImportoMax").toDouble(), 0);
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2), (QStringList{"1 BAN 22 3 0 1 0 S"}));
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

// A quote in lire takes the master's amounts in lire: the amount, the minimum and the maximum each from its own
// column; in euro the euro ones.
TEST_P(FinestraSpeseDoc, LeSpeseInLirePrendonoIValoriInLire) {
    struct Caso {
        const char* moneta;
        double importo, minimo, massimo;
    };
    for (const Caso& c : {Caso{"L.", 7000, 3000, 90000}, Caso{"Euro", 4, 2, 50}}) {
        SCOPED_TRACE(c.moneta);
        Esegui(QStringLiteral("UPDATE QuotixTest SET Moneta = '%1' WHERE Anno = 2024 AND NumRif = 4")
                   .arg(QString::fromUtf8(c.moneta)));
        frmPrvTest* t = Testata(4);
        ASSERT_NE(t, nullptr);
        frmSpeseDoc* f = Spese(*t);
        ASSERT_NE(f, nullptr);
        f->ButtonComando(QStringLiteral("Nuovo"));
        Scrivi(*f, "Spesa", QStringLiteral("LIM"));
        EXPECT_EQ(Cella(*f, "Importo").toDouble(), c.importo);
        EXPECT_EQ(Cella(*f, "ImportoMin").toDouble(), c.minimo);
        EXPECT_EQ(Cella(*f, "ImportoMax").toDouble(), c.massimo);
        PilotaFinestra::Attendi();
        f->ogCtrlEle()->EseguiComandoElenco(QStringLiteral("Annulla"));
        f->ButtonComando(QStringLiteral("Chiudi"));
        PilotaFinestra::Attendi();
    }
}

// Every refusal of a cell or of a row, with its message: each case starts a new row with an expense code and
// types into the cells; the last step either leaves a cell or saves.
TEST_P(FinestraSpeseDoc, OgniControlloHaIlSuoMessaggio) {
    struct Caso {
        const char* spesa;
        std::vector<std::pair<const char*, const char*>> celle;
        bool salva;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"XYZ", {}, false, "Codice Spesa non valido"},
        {"DOG", {}, false, "Codice Spesa con moneta non valida"},
        {"TRA", {{"Percentuale", "3"}}, false, "Addebito NON in percentuale: inserire soltanto l'importo spesa"},
        {"IMB", {{"Importo", "7"}}, false, "Addebito in percentuale: impossibile inserire importo spesa"},
        {"TRA", {{"SoggRitAcc", "x"}}, false, "Soggetto a ritenuto d'acconto non valido: inserire S o N"},
        {"TRA", {{"SoggRitAcc", ""}}, false, "Soggetto a ritenuto d'acconto non valido: inserire S o N"},
        {"", {}, true, "Codice Spesa obbligatoria"},
        {"TRA", {{"Importo", "0"}}, true, "Importo obbligatorio per questo tipo spesa"},
        {"IMB", {{"Percentuale", "0"}}, true, "Percentuale obbligatoria per questo tipo spesa"},
        {"BAN", {{"ImportoMax", "2"}, {"ImportoMin", "5"}}, true, "Importo Minimo maggiore dell'Importo Massimo"},
        // past the digits the footer keeps exact, whatever the engine would store
        {"TRA", {{"Importo", "9999999999999999"}}, false, "Il valore del campo Importo è troppo grande"},
        {"TRA", {{"Importo", "-10000000000000"}}, false, "Il valore del campo Importo è troppo grande"},
        {"BAN", {{"ImportoMax", "10000000000000"}}, false, "Il valore del campo ImportoMax è troppo grande"},
        {"BAN", {{"ImportoMin", "99999999999999,99"}}, false, "Il valore del campo ImportoMin è troppo grande"},
    };
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        f->ButtonComando(QStringLiteral("Nuovo"));
        const bool ultimoSuSpesa = c.celle.empty() && !c.salva;
        if (ultimoSuSpesa)
            Atteso(QString::fromUtf8(c.messaggio));
        if (*c.spesa)
            Scrivi(*f, "Spesa", QString::fromUtf8(c.spesa));
        for (size_t i = 0; i < c.celle.size(); ++i) {
            if (i + 1 == c.celle.size() && !c.salva)
                Atteso(QString::fromUtf8(c.messaggio));
            Scrivi(*f, c.celle[i].first, QString::fromUtf8(c.celle[i].second));
        }
        if (c.salva) {
            Atteso(QString::fromUtf8(c.messaggio));
            f->ButtonComando(QStringLiteral("Salva"));
        }
        VerificaMessaggi();
        EXPECT_TRUE(Righe(2).isEmpty());
        // the refused row goes away
        PilotaFinestra::Attendi();
        f->ogCtrlEle()->EseguiComandoElenco(QStringLiteral("Annulla"));
        PilotaFinestra::Attendi();
        EXPECT_EQ(f->ogCtrlEle()->RecordsetElenco()->rowCount(), 0);
    }
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// F2 on a blank expense code offers the expenses in the quote's currency (for a quote in Euro, also those in
// Lire); the code chosen fills the row as if typed.
TEST_P(FinestraSpeseDoc, LaRicercaOffreLeSpeseDellaMonetaEPortaLaScelta) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    QStringList offerte;
    pilota->Dialoghi().RispondiCon([&offerte](QDialog& d) {
        auto& ricerca = static_cast<FinestraRicerca&>(d);
        QAbstractItemModel* righe = ricerca.dbgRicerca()->model();
        int scelta = -1;
        for (int r = 0; r < righe->rowCount(); ++r) {
            offerte << righe->index(r, 0).data().toString();
            if (offerte.last() == QLatin1String("PES"))
                scelta = r;
        }
        ricerca.dbgRicerca()->selectRow(scelta);
        ricerca.findChild<QPushButton*>(QStringLiteral("cmdScegli"))->click();
        return 1;
    });
    int tasto = 113;
    f->dbgRiga_KeyDown(tasto, 0);
    EXPECT_EQ(tasto, 0);
    offerte.sort();
    EXPECT_EQ(offerte, (QStringList{"CAS", "IMB", "INC", "LIR", "NIV", "PES", "TRA"}));
    EXPECT_EQ(Cella(*f, "Spesa"), QStringLiteral("PES"));
    EXPECT_EQ(Cella(*f, "Percentuale").toDouble(), 1.5);
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(2), (QStringList{"1 PES 22 0 1.5 10 80 S"}));
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// The currency of the master against the quote's: equal passes; a Lira or Euro quote also takes a master in the
// other of the two or with no currency; a quote in Lire takes the master's Lire amounts.
TEST_P(FinestraSpeseDoc, LaMonetaDellaSpesaDeveAccordarsiConQuellaDelPreventivo) {
    struct Caso {
        const char* monetaPreventivo;
        const char* spesa;
        bool accettata;
        double importo;
    };
    const Caso casi[] = {
        {"Euro", "TRA", true, 25},  {"Euro", "LIR", true, 5}, {"Euro", "BAN", true, 3}, {"L.", "TRA", true, 48407},
        {"L.", "LIR", true, 10000}, {"USD", "TRA", false, 0}, {"USD", "DOG", true, 40}, {"USD", "BAN", false, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.monetaPreventivo) + " " + c.spesa);
        Esegui(QStringLiteral("UPDATE QuotixTest SET Moneta = '%1' WHERE Anno = 2024 AND NumRif = 4")
                   .arg(QString::fromUtf8(c.monetaPreventivo)));
        frmPrvTest* t = Testata(4);
        ASSERT_NE(t, nullptr);
        frmSpeseDoc* f = Spese(*t);
        ASSERT_NE(f, nullptr);
        f->ButtonComando(QStringLiteral("Nuovo"));
        if (!c.accettata)
            Atteso(QStringLiteral("Codice Spesa con moneta non valida"));
        Scrivi(*f, "Spesa", QString::fromUtf8(c.spesa));
        VerificaMessaggi();
        if (c.accettata) {
            EXPECT_EQ(Cella(*f, "Importo").toDouble(), c.importo);
        }
        PilotaFinestra::Attendi();
        f->ogCtrlEle()->EseguiComandoElenco(QStringLiteral("Annulla"));
        f->ButtonComando(QStringLiteral("Chiudi"));
        PilotaFinestra::Attendi();
    }
}

// The VAT code: a header with one locks the column and gives it to every expense; a header without one leaves
// the column to the user, filled from the master and checked.
TEST_P(FinestraSpeseDoc, IlCodiceIvaDellaTestataBloccaLaColonna) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    const int iva = f->IndiceColonna(QStringLiteral("Iva"));
    f->ButtonComando(QStringLiteral("Nuovo"));
    EXPECT_FALSE(f->ogCtrlEle()->RecordsetElenco()->flags(f->ogCtrlEle()->RecordsetElenco()->index(0, iva)) &
                 Qt::ItemIsEditable);
    Scrivi(*f, "Spesa", QStringLiteral("INC"));
    EXPECT_EQ(Cella(*f, "Iva"), QStringLiteral("22")); // the header's, not the master's E15
    f->ogCtrlEle()->EseguiComandoElenco(QStringLiteral("Annulla"));
    f->ButtonComando(QStringLiteral("Chiudi"));
    PilotaFinestra::Attendi();

    Esegui(QStringLiteral("UPDATE QuotixTest SET Iva = NULL WHERE Anno = 2024 AND NumRif = 4"));
    t = Testata(4);
    ASSERT_NE(t, nullptr);
    f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("INC"));
    EXPECT_EQ(Cella(*f, "Iva"), QStringLiteral("E15"));
    Atteso(QStringLiteral("Codice Iva non valido"));
    Scrivi(*f, "Iva", QStringLiteral("99"));
    VerificaMessaggi();
    Correggi(*f, QStringLiteral("10"));
    Atteso(QStringLiteral("Codice Iva non valido"));
    Scrivi(*f, "Iva", QString());
    VerificaMessaggi();
    Correggi(*f, QStringLiteral("10"));
    f->ButtonComando(QStringLiteral("Salva"));
    // an expense whose master has no VAT code cannot be saved without one
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("NIV"));
    Atteso(QStringLiteral("Codice IVA obbligatoria"));
    f->ButtonComando(QStringLiteral("Salva"));
    VerificaMessaggi();
    EXPECT_EQ(f->ogCtrlEle()->ColonnaCorrente(), iva);
    Scrivi(*f, "Iva", QStringLiteral("4"));
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(4), (QStringList{"1 INC 10 2.5 0 0 0 N", "2 NIV 4 9 0 0 0 S"}));
}

// With "CassaPrevNoImpon" on, a pension-fund expense keeps its VAT cell as it is and may have none.
TEST_P(FinestraSpeseDoc, LaCassaPrevidenzaPuoRestareSenzaIva) {
    primo.menu.ImpostaParPersonale("Tutti", "CassaPrevNoImpon", "s");
    Esegui(QStringLiteral("UPDATE QuotixTest SET Iva = NULL WHERE Anno = 2024 AND NumRif = 4"));
    frmPrvTest* t = Testata(4);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("CAS"));
    EXPECT_EQ(f->msCassaPrevCorrente(), QStringLiteral("S"));
    EXPECT_EQ(Cella(*f, "Iva"), QString());
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_EQ(Righe(4), (QStringList{"1 CAS  0 4 0 0 S"}));
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// "SpeseClie" adds the customer's expense as a saved row; without a code the button is hidden, and a code that
// the master lacks leaves the new row open with its message.
TEST_P(FinestraSpeseDoc, LaSpesaDelClienteSiAggiungeConUnPulsante) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(Pulsante(*f, "SpeseClie")->isVisible());
    EXPECT_FALSE(Pulsante(*f, "SpeseClie")->isEnabled());
    pilota->Tasto(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(f->ogCtrlEle()->RecordsetElenco()->rowCount(), 0);
    Atteso(QStringLiteral("Non c'è nessuna spesa associata al cliente"));
    f->AggSpesaClie();
    VerificaMessaggi();
    f->ButtonComando(QStringLiteral("Chiudi"));
    PilotaFinestra::Attendi();

    t->Cliente().msSpesa = QStringLiteral("TRA");
    f = Spese(*t);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Pulsante(*f, "SpeseClie")->isEnabled());
    Pulsante(*f, "SpeseClie")->trigger();
    PilotaFinestra::Attendi();
    EXPECT_EQ(Righe(2), (QStringList{"1 TRA 22 25 0 0 0 N"}));
    // a row that cannot be written makes "Nuovo" refuse: the customer's code does not go into that row
    Scrivi(*f, "Importo", QStringLiteral("0"));
    Atteso(QStringLiteral("Importo obbligatorio per questo tipo spesa"));
    Pulsante(*f, "SpeseClie")->trigger();
    VerificaMessaggi();
    EXPECT_FALSE(f->ogCtrlEle()->RecordsetElenco()->RigaNuova());
    EXPECT_EQ(f->ogCtrlEle()->RecordsetElenco()->rowCount(), 1);
    EXPECT_EQ(Cella(*f, "Spesa"), QStringLiteral("TRA"));
    f->ButtonComando(QStringLiteral("Annulla"));
    f->ButtonComando(QStringLiteral("Chiudi"));
    PilotaFinestra::Attendi();

    t->Cliente().msSpesa = QStringLiteral("NONCE");
    f = Spese(*t);
    ASSERT_NE(f, nullptr);
    Atteso(QStringLiteral("Codice Spesa non valido"));
    f->ButtonComando(QStringLiteral("SpeseClie"));
    VerificaMessaggi();
    EXPECT_TRUE(f->ogCtrlEle()->RecordsetElenco()->RigaNuova());
    EXPECT_EQ(Cella(*f, "Spesa"), QStringLiteral("NONCE"));
    EXPECT_EQ(Righe(2).size(), 1);
}

// A quote in state "E" opens read only: no edit word, no customer expense, no cell to change, and the footer is
// not recomputed on return; the lock is released all the same.
TEST_P(FinestraSpeseDoc, UnPreventivoEvasoSiApreInSolaLettura) {
    Inserisci(QStringLiteral("QuotixSpese"), {{"Anno", 2024},
                                              {"NumRif", 3},
                                              {"Riga", 1},
                                              {"Spesa", "TRA"},
                                              {"Iva", "22"},
                                              {"Importo", 25.0},
                                              {"SoggRitAcc", "N"}});
    frmPrvTest* t = Testata(3);
    ASSERT_NE(t, nullptr);
    t->Cliente().msSpesa = QStringLiteral("TRA");
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->oiAbilRW(), 0);
    EXPECT_EQ(f->ogCtrlEle()->ModoElenco(), 0);
    for (const char* parola : {"Nuovo", "Salva", "Cancella", "Annulla", "SpeseClie"})
        EXPECT_FALSE(Pulsante(*f, parola)->isEnabled()) << parola;
    EXPECT_EQ(f->ogCtrlEle()->EseguiComandoElenco(QStringLiteral("Nuovo")), -1);
    f->AggSpesaClie();
    EXPECT_FALSE(f->ogCtrlEle()->RecordsetElenco()->flags(f->ogCtrlEle()->RecordsetElenco()->index(0, 3)) &
                 Qt::ItemIsEditable);
    EXPECT_EQ(Righe(3).size(), 1);
    f->ButtonComando(QStringLiteral("Chiudi"));
    PilotaFinestra::Attendi();
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(t->miInDett, FiglioTestata::Nessuno);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// The header refuses "Spese" on a quote not saved and on a quote that another user holds; it does nothing while
// a child window is open.
TEST_P(FinestraSpeseDoc, LaTestataRifiutaSpeseSuUnPreventivoNonSalvato) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    t->txt(CampoTestata::Descrizione)->setText(QStringLiteral("Descrizione cambiata"));
    t->Scheda()->SegnalaModifica(t->txt(CampoTestata::Descrizione));
    Atteso(QStringLiteral("Salvare la testata prima di passare alla gestione Spese"));
    EXPECT_EQ(Spese(*t), nullptr);
    VerificaMessaggi();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
}

TEST_P(FinestraSpeseDoc, LaTestataInRicercaRifiutaSpese) {
    pilota = std::make_unique<PilotaFinestra>();
    auto* t = static_cast<frmPrvTest*>(pilota->Apri(QStringLiteral("frmPrvTest")));
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Scheda()->StatoPagina(), StatoScheda::Ricerca);
    Atteso(QStringLiteral("Salvare la testata prima di passare alla gestione Spese"));
    EXPECT_EQ(Spese(*t), nullptr);
    VerificaMessaggi();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    PilotaFinestra::AttendiTimer(t);
    EXPECT_FALSE(t->InComando()); // the refused command has ended
}

TEST_P(FinestraSpeseDoc, UnPreventivoBloccatoDaAltriNonApreLeSpese) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    Esegui(QStringLiteral("INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato, Gestione) "
                          "VALUES ('P', 2024, 2, 'bianchi', 'S', 'P')"));
    pilota->Dialoghi().Rispondi(1);
    EXPECT_EQ(Spese(*t), nullptr);
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(t->miInDett, FiglioTestata::Nessuno);
    Esegui(QStringLiteral("DELETE FROM LockGest"));
    t->miInDett = FiglioTestata::Righe; // the rows window open
    EXPECT_EQ(Spese(*t), nullptr);
    t->miInDett = FiglioTestata::Nessuno;
}

// Closing gives the header back: enabled, the lock released, the footer saved; a row that its checks refuse keeps
// the window open.
TEST_P(FinestraSpeseDoc, LaChiusuraRestituisceLaTestata) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("TRA"));
    Scrivi(*f, "Importo", QStringLiteral("0"));
    Atteso(QStringLiteral("Importo obbligatorio per questo tipo spesa"));
    f->ButtonComando(QStringLiteral("Chiudi"));
    VerificaMessaggi();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(t->isEnabled());
    Scrivi(*f, "Importo", QStringLiteral("40"));
    QPointer<frmSpeseDoc> chiusa(f);
    f->ButtonComando(QStringLiteral("Chiudi"));
    PilotaFinestra::Attendi();
    EXPECT_TRUE(chiusa.isNull());
    EXPECT_EQ(Righe(2), (QStringList{"1 TRA 22 40 0 0 0 N"}));
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(t->miInDett, FiglioTestata::Nessuno);
    EXPECT_EQ(t->PerRighe().olPosDett, -1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
    EXPECT_EQ(t->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// A write that the database refuses is told and leaves the row pending; nothing is written.
TEST_P(FinestraSpeseDoc, UnaScritturaRifiutataDalDatabaseLasciaLaRigaInSospeso) {
    frmPrvTest* t = Testata(2);
    ASSERT_NE(t, nullptr);
    frmSpeseDoc* f = Spese(*t);
    ASSERT_NE(f, nullptr);
    IniettaGuasto(*dbProva, QStringLiteral("QuotixSpese"), QStringLiteral("INSERT"));
    f->ButtonComando(QStringLiteral("Nuovo"));
    Scrivi(*f, "Spesa", QStringLiteral("TRA"));
    pilota->Dialoghi().Rispondi(1);
    f->ButtonComando(QStringLiteral("Salva"));
    EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Errore(")));
    EXPECT_TRUE(f->ogCtrlEle()->RecordsetElenco()->RigaNuova());
    EXPECT_TRUE(Righe(2).isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(FinestraSpeseDoc);

} // namespace
