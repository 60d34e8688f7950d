/*
 * Drives the quote list window on a demo company database and checks the rows it finds, the SQL it
 * builds and the keys it hands to the header window. The fixture creates the window, gives it an
 * order and a recording page controller before loading it, and shows it. Tests then fill criterion
 * boxes, send command words through ButtonComando or emit the grid's signals by hand, and read the
 * outcome from the list's model or the recorder. Row clicks take effect only once the window's
 * timers have run. The suite is parameterised by engine, so the expected rows must hold whichever
 * one sorts them.
 */
#include "frmPrvTestLis.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <functional>

#include "AiutiDecodifiche.h"
#include "DialoghiScriptati.h"
#include "FinestreStampa.h"
#include "Globali.h"
#include "PilotaFinestra.h"
#include "ProgrammaDiProva.h"
#include "Schema.h"
#include "SqlElenco.h"
#include "UtilGenerali.h"

namespace CriterioLista = lists::CriterioLista;
using lists::frmPrvTestLis;

namespace {

// The header window's page controller, as the list sees it: it records the keys handed over.
class SchedaFinta : public PaginaSchedaLista {
public:
    void ApriChiaveDaLista(const QVariantList& chiave) override {
        // The key arrives as year, then number. value() gives an empty QVariant for a position
        // that is not there, so an empty key would be recorded as "0/0" and show up in a
        // comparison instead of crashing.
        chiavi << QStringLiteral("%1/%2").arg(chiave.value(0).toInt()).arg(chiave.value(1).toInt());
    }
    void TornaDaLista() override { ++ritorni; }
    void AvvisoChiusuraLista(int) override { ++chiusure; }
    QStringList chiavi;
    int ritorni = 0, chiusure = 0;
};

// The demo company of 20 May 2024 (six quotes of 2024, one of 2023) and the quote list loaded on it.
class ListaPreventiviTest : public ProvaDittaDemo {
protected:
    // The window's one-shot timers (a click is handled on the next turn of the event loop) have run: on a busy
    // machine that can take longer than any fixed pause.
    void AttendiTimer() { PilotaFinestra::AttendiTimer(finestra.get()); }
    // The window goes first, while the controller it points to and the base fixture's database are
    // still there. The two globals outlive a test: without the reset, a click setting or a print
    // flag raised by one test would carry over into the next.
    void TearDown() override {
        finestra.reset();
        shell::globali().gbLisClickNoSel = false;
        giStampaAttiva() = 0;
        ProvaDittaDemo::TearDown();
    }
    // The order and the page controller are set before the window's own Carica. make_unique builds
    // the new window before the assignment destroys the old one, so a test that loads twice resets
    // `finestra` first to avoid having two lists alive together.
    void Carica(const QString& ordine = QString()) {
        finestra = std::make_unique<frmPrvTestLis>();
        finestra->osListaOrdin = ordine;
        finestra->impOggBase(&scheda);
        finestra->Carica();
        finestra->show();
        QApplication::processEvents();
    }
    // Every criterion box and the state emptied.
    void Svuota() {
        // The StatoSel box is cleared here along with the rest, because setCurrentIndex(-1) on the
        // combo does not emit activated and so cannot be relied on to empty the box behind it.
        for (int i :
             {CriterioLista::AnnoDa, CriterioLista::AnnoA, CriterioLista::NumRifDa, CriterioLista::NumRifA,
              CriterioLista::DataRifDa, CriterioLista::DataRifA, CriterioLista::FattDocumento, CriterioLista::Cliente,
              CriterioLista::RagSocCli, CriterioLista::Descrizione, CriterioLista::StatoSel, CriterioLista::RifCli,
              CriterioLista::StatoCliente, CriterioLista::Articolo})
            finestra->txt(i)->clear();
        finestra->Cob150()->setCurrentIndex(-1);
    }
    // Picks a state as a user would. QComboBox emits activated only for user actions, so it is
    // emitted by hand after the index is set; that is how the choice reaches the StatoSel box
    // ("Normale" puts "1" there). A text missing from the combo makes findText return -1, which
    // deselects it.
    void Stato(const QString& voce) {
        finestra->Cob150()->setCurrentIndex(finestra->Cob150()->findText(voce));
        emit finestra->Cob150()->activated(finestra->Cob150()->currentIndex());
    }
    // The quotes of the list, "year/number", in order.
    QStringList Trovati() {
        // Columns 0 and 1 are read from the model, not from the grid, so the year is available
        // although its column is hidden. A custom column inserted before them would break this
        // helper.
        QStringList trovati;
        ModelloElenco* dati = finestra->ogCtrlEle()->RecordsetElenco();
        for (int r = 0; r < dati->ContaRecord(); ++r)
            trovati << QStringLiteral("%1/%2").arg(dati->Valore(r, 0).toInt()).arg(dati->Valore(r, 1).toInt());
        return trovati;
    }
    // A search refused by VerSelez leaves the earlier rows in the model, and they are what comes
    // back here. An unchanged result therefore does not prove that a search ran.
    QStringList Cerca() {
        finestra->ButtonComando("Ricerca");
        return Trovati();
    }
    // Counts the header table with a query of its own, independent of the list and its filters. A
    // failed query gives -1, which cannot be mistaken for a real count.
    int RigheTestate() {
        QSqlQuery q(dbProva->db());
        q.exec("SELECT COUNT(*) FROM QuotixTest");
        return q.next() ? q.value(0).toInt() : -1;
    }

    DialoghiDiProva dialoghi;
    SchedaFinta scheda;
    // Declared after the controller so that it is destroyed before it: the window holds a plain
    // pointer to `scheda`.
    std::unique_ptr<frmPrvTestLis> finestra;
};

// Loading sets both year boxes to 2024 and leaves the state combo without a choice, so the first
// search drops the 2023 quote and keeps the six others whatever their state.
TEST_P(ListaPreventiviTest, DopoIlCaricamentoCercaLAnnoDiMagazzinoPerDataENumero) {
    Carica();
    // The expected text is exactly 24 characters long; whatever the title carries after it is left
    // out of the comparison.
    EXPECT_EQ(finestra->windowTitle().left(24), "Lista Testate Preventivi");
    EXPECT_EQ(finestra->txt(CriterioLista::AnnoDa)->text(), "2024");
    EXPECT_EQ(finestra->txt(CriterioLista::AnnoA)->text(), "2024");
    EXPECT_EQ(finestra->Cob150()->currentIndex(), -1);
    EXPECT_TRUE(finestra->tolCtrlEle()->findChild<QAction*>("Stampa")->isVisible());
    EXPECT_EQ(Cerca(), (QStringList{"2024/1", "2024/2", "2024/3", "2024/4", "2024/5", "2024/6"}));
    EXPECT_EQ(finestra->txtRiga()->text(), "1 / 6");
    // The columns as designed: captions, the customer joined by "-", the name of a quote without customer.
    ModelloElenco* dati = finestra->ogCtrlEle()->RecordsetElenco();
    EXPECT_EQ(dati->headerData(1, Qt::Horizontal).toString(), "Numero");
    EXPECT_EQ(dati->headerData(7, Qt::Horizontal).toString(), "Rag.Soc.Cliente");
    EXPECT_EQ(dati->Valore(0, 6).toString(), "06-01-0001");
    EXPECT_EQ(dati->Valore(0, 7).toString(), "Rossi Arredamenti S.r.l.");
    // Row 3 is quote 2024/4, which has no customer code: the code column is empty and the name
    // comes from the one typed on the quote, not from the chart of accounts.
    EXPECT_EQ(dati->Valore(3, 6).toString(), "");
    EXPECT_EQ(dati->Valore(3, 7).toString(), "Studio Legale Marini");
    EXPECT_EQ(dati->Valore(1, 8).toString(), "Parz.Evaso");
    // data() with its default display role gives the text the grid paints, so this checks the
    // day/month/year format and not just the stored date.
    EXPECT_EQ(dati->data(dati->index(0, 2)).toString(), "15/01/2024");
    EXPECT_TRUE(finestra->dbgRiga()->isColumnHidden(0));
    EXPECT_TRUE(finestra->dbgRiga()->isColumnHidden(12));
    EXPECT_FALSE(finestra->dbgRiga()->isColumnHidden(1));
}

struct Criterio {
    const char* nome;
    int casella; // the box typed in; StatoSel: the state combo's entry `testo`
    const char* testo;
    // Compared in order, not as a set. An empty list means that the search must run and find
    // nothing.
    QStringList attesi;
};

// Every case starts from empty boxes, so the default year no longer applies and 2023/1 can turn up
// as well. It comes first because the default order is by date and then number.
TEST_P(ListaPreventiviTest, OgniCriterioDaSolo) {
    Carica();
    // Bounds include their own value: number from 5 finds 2024/5, and number to 1 finds both
    // quotes numbered 1. Text matches in either case, as "pre" and "marini" show. A quote is
    // listed once even when the article is on two of its rows. The customer's state leaves out
    // 2024/4, which has no customer to take a state from.
    const Criterio casi[] = {
        {"anno da", CriterioLista::AnnoDa, "2024", {"2024/1", "2024/2", "2024/3", "2024/4", "2024/5", "2024/6"}},
        {"anno a", CriterioLista::AnnoA, "2023", {"2023/1"}},
        {"numero da", CriterioLista::NumRifDa, "5", {"2024/5", "2024/6"}},
        {"numero a", CriterioLista::NumRifA, "1", {"2023/1", "2024/1"}},
        {"data da", CriterioLista::DataRifDa, "10/03/2024", {"2024/3", "2024/4", "2024/5", "2024/6"}},
        {"data a", CriterioLista::DataRifA, "03/02/2024", {"2023/1", "2024/1", "2024/2"}},
        {"tipo documento",
         CriterioLista::FattDocumento,
         "pre",
         {"2023/1", "2024/1", "2024/2", "2024/3", "2024/4", "2024/5", "2024/6"}},
        {"tipo inesistente", CriterioLista::FattDocumento, "XYZ", {}},
        {"cliente con trattini", CriterioLista::Cliente, "06-01-0001", {"2023/1", "2024/1", "2024/6"}},
        {"cliente senza trattini", CriterioLista::Cliente, "06010001", {"2023/1", "2024/1", "2024/6"}},
        {"ragione sociale manuale", CriterioLista::RagSocCli, "marini", {"2024/4"}},
        {"descrizione", CriterioLista::Descrizione, "led", {"2024/3"}},
        {"riferimento cliente", CriterioLista::RifCli, "BIANCHI", {"2024/2"}},
        {"articolo in due righe", CriterioLista::Articolo, "SED-ERG", {"2024/1"}},
        {"stato Normale (nessuno o vuoto)",
         CriterioLista::StatoSel,
         "Normale",
         {"2024/1", "2024/4", "2024/5", "2024/6"}},
        {"stato Parzialmente Evasa", CriterioLista::StatoSel, "Parzialmente Evasa", {"2024/2"}},
        {"stato Evasa", CriterioLista::StatoSel, "Evasa", {"2023/1", "2024/3"}},
        {"stato Tutti",
         CriterioLista::StatoSel,
         "Tutti",
         {"2023/1", "2024/1", "2024/2", "2024/3", "2024/4", "2024/5", "2024/6"}},
        {"stato del cliente",
         CriterioLista::StatoCliente,
         "it",
         {"2023/1", "2024/1", "2024/2", "2024/3", "2024/5", "2024/6"}},
        {"stato del cliente senza clienti", CriterioLista::StatoCliente, "FR", {}},
    };
    for (const Criterio& c : casi) {
        SCOPED_TRACE(c.nome);
        Svuota();
        // The state goes through the combo, because StatoSel holds a code and not the entry's
        // text; the other criteria are typed straight into their boxes.
        if (c.casella == CriterioLista::StatoSel)
            Stato(c.testo);
        else
            finestra->txt(c.casella)->setText(c.testo);
        EXPECT_EQ(Cerca(), c.attesi);
    }
}

// Criteria narrow each other. Customer 06-01-0001 alone has 2023/1, 2024/1 and 2024/6; year from
// 2024 removes the first, and "Normale" keeps the other two.
TEST_P(ListaPreventiviTest, CriteriCombinati) {
    Carica();
    Svuota();
    finestra->txt(CriterioLista::AnnoDa)->setText("2024");
    finestra->txt(CriterioLista::Cliente)->setText("06-01-0001");
    Stato("Normale");
    EXPECT_EQ(Cerca(), (QStringList{"2024/1", "2024/6"}));
    Svuota();
    finestra->txt(CriterioLista::DataRifDa)->setText("01/01/2024");
    finestra->txt(CriterioLista::DataRifA)->setText("31/03/2024");
    finestra->txt(CriterioLista::Articolo)->setText("lam-led");
    EXPECT_EQ(Cerca(), (QStringList{"2024/3"}));
    // "Tutti" and a cleared state: every state, no state condition at all.
    Svuota();
    finestra->txt(CriterioLista::Cliente)->setText("06-01-0001");
    Stato("Tutti");
    const QStringList tutti = Cerca();
    finestra->Cob150()->setFocus();
    // Delete on the combo must empty the StatoSel box too. If the code stayed behind, the next
    // search would still filter by the state chosen earlier.
    QTest::keyClick(finestra->Cob150(), Qt::Key_Delete);
    EXPECT_EQ(finestra->txt(CriterioLista::StatoSel)->text(), "");
    EXPECT_EQ(Cerca(), tutti);
    // Guards the comparison above, which would also hold if both searches had found nothing.
    EXPECT_EQ(tutti.size(), 3);
}

// Two kinds of refusal are covered: no criterion at all, and a range whose start is past its end.
// A refused search keeps the rows already shown, which is why one is run first to have something
// to compare with.
TEST_P(ListaPreventiviTest, RicercheRifiutateDaVerSelez) {
    Carica();
    Cerca();
    const QStringList prima = Trovati();
    Svuota();
    EXPECT_FALSE(finestra->VerSelez());
    EXPECT_EQ(Cerca(), prima);
    // Equal ends are a valid range, so 2024 to 2024 passes while 2024 to 2023 does not. Dates are
    // compared as dates typed day first.
    struct {
        int da, a;
        const char *primo, *secondo;
        bool ammessa;
    } const intervalli[] = {
        {CriterioLista::AnnoDa, CriterioLista::AnnoA, "2024", "2023", false},
        {CriterioLista::AnnoDa, CriterioLista::AnnoA, "2024", "2024", true},
        {CriterioLista::NumRifDa, CriterioLista::NumRifA, "9", "2", false},
        {CriterioLista::DataRifDa, CriterioLista::DataRifA, "02/02/2024", "01/02/2024", false},
        {CriterioLista::DataRifDa, CriterioLista::DataRifA, "01/02/2024", "01/02/2024", true},
    };
    for (const auto& i : intervalli) {
        Svuota();
        finestra->txt(i.da)->setText(i.primo);
        finestra->txt(i.a)->setText(i.secondo);
        EXPECT_EQ(finestra->VerSelez(), i.ammessa) << i.primo << " " << i.secondo;
    }
    // A refusal is silent: VerSelez returns false and no message box opens.
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// Quote marks, SQL comment signs and LIKE wildcards must be matched as ordinary characters. No
// demo quote contains these texts, so each search must come back empty; an unescaped "%" would
// instead match the descriptions of the whole table.
TEST_P(ListaPreventiviTest, TestiOstiliNonTrovanoNullaENonRomponoNulla) {
    Carica();
    const struct {
        int casella;
        const char* testo;
    } ostili[] = {
        {CriterioLista::Descrizione, "%' OR 1=1 --"},
        {CriterioLista::RagSocCli, "x' OR 'a'='a"},
        {CriterioLista::Cliente, "06-01-0001' OR '1'='1"},
        {CriterioLista::Articolo, "x'); DROP TABLE QuotixTest; --"},
        {CriterioLista::StatoCliente, "IT' OR 1=1 --"},
        {CriterioLista::RifCli, "_"},
        {CriterioLista::Descrizione, "%"},
        {CriterioLista::FattDocumento, "PRE' --"},
    };
    for (const auto& o : ostili) {
        SCOPED_TRACE(o.testo);
        Svuota();
        finestra->txt(o.casella)->setText(o.testo);
        EXPECT_TRUE(Cerca().isEmpty());
    }
    // A number box holding text is painted in the error colour and runs no search.
    Svuota();
    finestra->txt(CriterioLista::NumRifDa)->setText("1 OR 1=1");
    finestra->ButtonComando("Ricerca");
    EXPECT_EQ(UtilGenerali::ColoreSfondo(finestra->txt(CriterioLista::NumRifDa)), 255);
    // Seven is the whole demo set, six quotes of 2024 and one of 2023, so the count shows that
    // none of the texts above altered the table.
    EXPECT_EQ(RigheTestate(), 7);
}

// VaiARiga counts from zero, so row 2 of the list is its third quote, 2024/3. "Seleziona" hands
// the key over at once, while a double click waits for the timer.
TEST_P(ListaPreventiviTest, SelezionaPassaLaChiaveAllaTestata) {
    Carica();
    Cerca();
    finestra->ogCtrlEle()->VaiARiga(2);
    finestra->ButtonComando("Seleziona");
    EXPECT_EQ(scheda.chiavi, QStringList{"2024/3"});
    // A double click selects through the window's timer, once the click has ended.
    const QModelIndex cella = finestra->ogCtrlEle()->RecordsetElenco()->index(4, 2);
    finestra->dbgRiga()->setCurrentIndex(cella);
    emit finestra->dbgRiga()->doubleClicked(cella);
    // Still one key: the signal has been emitted, but the selection is pending until the event
    // loop turns.
    EXPECT_EQ(scheda.chiavi.size(), 1);
    AttendiTimer();
    EXPECT_EQ(scheda.chiavi, (QStringList{"2024/3", "2024/5"}));
    finestra->ButtonComando("Torna");
    EXPECT_EQ(scheda.ritorni, 1);
}

// With the flag on, a single click on a row hands over nothing and a double click still selects.
// The flag is raised before loading so that it is in force for the window's whole life.
TEST_P(ListaPreventiviTest, ConLisClickNoSelIlClicNonSeleziona) {
    shell::globali().gbLisClickNoSel = true;
    Carica();
    Cerca();
    const QModelIndex cella = finestra->ogCtrlEle()->RecordsetElenco()->index(1, 2);
    emit finestra->dbgRiga()->clicked(cella);
    AttendiTimer();
    EXPECT_TRUE(scheda.chiavi.isEmpty());
    emit finestra->dbgRiga()->doubleClicked(cella);
    AttendiTimer();
    EXPECT_EQ(scheda.chiavi.size(), 1);
}

// A click on a column heading makes the list ignore the next row click, once. The same click
// repeated must select again, otherwise sorting would leave the list deaf to the mouse. The timers
// are allowed to run after each click so that the two are handled separately.
TEST_P(ListaPreventiviTest, UnClicDopoIlClicSullIntestazioneNonSeleziona) {
    Carica();
    Cerca();
    QHeaderView* intestazione = finestra->dbgRiga()->horizontalHeader();
    emit intestazione->sectionClicked(1);
    const QModelIndex cella = finestra->ogCtrlEle()->RecordsetElenco()->index(1, 2);
    emit finestra->dbgRiga()->clicked(cella);
    AttendiTimer();
    EXPECT_TRUE(scheda.chiavi.isEmpty());
    emit finestra->dbgRiga()->clicked(cella);
    AttendiTimer();
    EXPECT_EQ(scheda.chiavi.size(), 1);
}

// The first click on a heading sorts ascending and a second click on the same one reverses it;
// moving to another heading starts ascending again. The end of the statement is checked as well as
// the rows.
TEST_P(ListaPreventiviTest, OrdinaPerColonnaAncheSulleEspressioni) {
    Carica();
    Cerca();
    QHeaderView* intestazione = finestra->dbgRiga()->horizontalHeader();
    emit intestazione->sectionClicked(1); // "Numero"
    EXPECT_EQ(Trovati().first(), "2024/1");
    emit intestazione->sectionClicked(1);
    EXPECT_EQ(Trovati().first(), "2024/6");
    EXPECT_TRUE(finestra->osSql().endsWith("Order by NumRif DESC", Qt::CaseInsensitive))
        << finestra->osSql().toStdString();
    // The customer column sorts by the customer code (the engines put the quote without one at either end).
    emit intestazione->sectionClicked(6);
    QStringList perCliente = Trovati();
    // The engines place a null customer code at opposite ends, so 2024/4 is taken out before the
    // order is compared. The return value of 1 still proves that the quote was in the list exactly
    // once.
    EXPECT_EQ(perCliente.removeAll("2024/4"), 1);
    EXPECT_EQ(perCliente, (QStringList{"2024/1", "2024/6", "2024/2", "2024/3", "2024/5"}));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    // The name and state columns are expressions: sorted by their place in the statement.
    emit intestazione->sectionClicked(7);
    // Column 7 counted from zero is the eighth in the statement, hence "Order by 8". The names
    // sorted are the ones shown, so 2024/4 takes its place by its typed name, between the two
    // Rossi quotes and Verdi.
    EXPECT_EQ(Trovati(), (QStringList{"2024/2", "2024/3", "2024/1", "2024/6", "2024/4", "2024/5"}));
    EXPECT_TRUE(finestra->osSql().endsWith("Order by 8", Qt::CaseInsensitive)) << finestra->osSql().toStdString();
    emit intestazione->sectionClicked(8);
    // Sorted by the state text shown: the four quotes without one, then 2024/3, then 2024/2 with
    // "Parz.Evaso".
    EXPECT_EQ(Trovati(), (QStringList{"2024/1", "2024/4", "2024/5", "2024/6", "2024/3", "2024/2"}));
    emit intestazione->sectionClicked(8);
    EXPECT_TRUE(finestra->osSql().endsWith("Order by 9 DESC", Qt::CaseInsensitive)) << finestra->osSql().toStdString();
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
}

// The quote's description, a column of the header table that the chart of accounts also has, sorts the list
// both ways.
TEST_P(ListaPreventiviTest, OrdinaPerDescrizioneDelPreventivo) {
    // Both joined tables have a Descrizione column, so an unqualified name in the order clause
    // would be ambiguous and the engine would reject the statement. The absence of dialogs at the
    // end covers that failure.
    Carica();
    Cerca();
    QHeaderView* intestazione = finestra->dbgRiga()->horizontalHeader();
    const QAbstractItemModel* griglia = finestra->dbgRiga()->model();
    int colonna = -1;
    // The column is found by its caption, so the test does not depend on its position.
    for (int c = 0; c < griglia->columnCount(); ++c)
        if (griglia->headerData(c, Qt::Horizontal).toString() == QLatin1String("Descriz.Preventivo"))
            colonna = c;
    // Stops the test here, since a heading signal for section -1 would not sort anything and the
    // later failures would mislead.
    ASSERT_GE(colonna, 0);
    const QStringList crescente{"2024/6", "2024/1", "2024/4", "2024/3", "2024/5", "2024/2"};
    emit intestazione->sectionClicked(colonna);
    EXPECT_EQ(Trovati(), crescente);
    emit intestazione->sectionClicked(colonna);
    QStringList decrescente = crescente;
    // An exact reversal can be expected only because the six descriptions differ; tied rows would
    // not be sure to swap.
    std::reverse(decrescente.begin(), decrescente.end());
    EXPECT_EQ(Trovati(), decrescente);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
}

// 250 more quotes of 2024 over three pages: dates shared by many, customers known, unknown and none, every state.
// Each search is read as the list reads it, page by page (customers joined for the page's rows only where filter
// and order allow it), and must show the rows of the whole statement in its order, with their names.
TEST_P(ListaPreventiviTest, OgniPaginaHaLeRigheDellIstruzioneInteraNelSuoOrdine) {
    // Row i becomes quote 100 + i, clear of the demo numbers, and borrows one of six dates. For i
    // = 7: number 107, the date of quote 2 (7 % 6 + 1), a null state because the CASE has no
    // branch for 3, and no customer group. For i = 12 the state is 'E' and the account 0099. With
    // the demo's six, 2024 has 256 quotes: pages of 100, 100 and 56.
    QSqlQuery genera(dbProva->db());
    ASSERT_TRUE(genera.exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
        "INSERT INTO QuotixTest (Anno, NumRif, DataRif, FattDocumento, Stato, GruppoCli, MastroCli, ContoCli, "
        "RagSocCli, Descrizione, RifCli) SELECT 2024, 100 + i, (SELECT DataRif FROM QuotixTest WHERE Anno = 2024 AND "
        "NumRif = i % 6 + 1), 'PRE', CASE i % 4 WHEN 0 THEN 'E' WHEN 1 THEN 'P' WHEN 2 THEN '' END, CASE WHEN "
        "i % 7 = 0 THEN NULL ELSE '06' END, '01', CASE i % 6 WHEN 0 THEN '0099' ELSE '000' || (i % 5 + 1) END, "
        "'Manuale ' || i, 'Generato ' || i, 'Rif ' || (i % 3) FROM n"))
        << genera.lastError().text().toStdString();
    // The minimum row counts make most cases cross a page boundary: 101 needs a second page and
    // 201 a third. "Normale" takes i % 4 equal to 2 or 3, that is 63 + 62 = 125 rows, plus four of
    // the demo. The customer case stays within one page.
    struct {
        const char* caso;
        QString ordinePersonale;
        std::function<void()> prepara;
        bool soloTestata; // the pages are cut on the header table alone
        int almeno;       // rows found at least
    } const casi[] = {
        {"predefinita", {}, [] {}, true, 201},
        {"stato normale", {}, [this] { Stato("Normale"); }, true, 101},
        {"cliente", {}, [this] { finestra->txt(CriterioLista::Cliente)->setText("06-01-0001"); }, true, 30},
        {"stato del cliente", {}, [this] { finestra->txt(CriterioLista::StatoCliente)->setText("IT"); }, true, 101},
        {"ordine personale sul nome del cliente", "PianoConti.Descrizione DESC", [] {}, false, 201},
    };
    // Declared outside the loop because both lambdas capture it by reference. It must be set again
    // after every load: the model belongs to the window, and the old one goes with it.
    ModelloElenco* dati = nullptr;
    // Year/number, name and customer state of every row, as the grid reads them page by page.
    auto righeLista = [&] {
        QStringList righe;
        // Walking through the rows makes the model fetch its pages in turn. Name and customer
        // state are included because they depend on the join, so a page joined wrongly would show
        // even with the right keys.
        for (int r = 0; r < dati->ContaRecord(); ++r)
            righe << QStringLiteral("%1/%2 %3 %4")
                         .arg(dati->Valore(r, 0).toInt())
                         .arg(dati->Valore(r, 1).toInt())
                         .arg(dati->Valore(r, 7).toString(), dati->Valore(r, 13).toString());
        return righe;
    };
    // The same read at once from the whole statement, in the list's order and then by its key columns.
    auto righeIstruzione = [&] {
        QSqlQuery q(dbProva->db());
        // Many quotes share a date or a state, and SQL leaves tied rows in no fixed order. Adding
        // columns 1 and 2, year and number, makes the order complete, so that the whole statement
        // and the pages can be compared row by row.
        q.prepare(SqlElenco::ConOrdinamento(dati->Sql(), SqlElenco::Ordinamento(dati->Sql()) + ", 1, 2"));
        for (const QVariant& v : dati->Valori())
            q.addBindValue(v);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda
        // returning a list does not allow.
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList righe;
        while (q.next())
            righe << QStringLiteral("%1/%2 %3 %4")
                         .arg(q.value(0).toInt())
                         .arg(q.value(1).toInt())
                         .arg(q.value(7).toString(), q.value(13).toString());
        return righe;
    };
    for (const auto& c : casi) {
        finestra.reset();
        Carica(c.ordinePersonale);
        // Runs after loading, since it writes into the boxes of the new window, and before the
        // search that reads them. The default year stays in place.
        c.prepara();
        Cerca();
        dati = finestra->ogCtrlEle()->RecordsetElenco();
        EXPECT_GE(dati->ContaRecord(), c.almeno) << c.caso;
        // Pages count from zero, so page 1 starts at offset 100. The closing bracket right after
        // the offset shows that the page is cut in a subquery on the header table and joined
        // afterwards. Ordering by a chart of accounts column needs the join first, so there the
        // text must be missing.
        EXPECT_EQ(dati->SqlPagina(1).contains("OFFSET 100) QuotixTest LEFT JOIN"), c.soloTestata) << c.caso;
        EXPECT_EQ(righeLista(), righeIstruzione()) << c.caso;
        EXPECT_EQ(finestra->txtRiga()->text(), QStringLiteral("1 / %1").arg(righeIstruzione().size())) << c.caso;
        if (!c.ordinePersonale.isEmpty())
            continue;
        // Sorted by a column, each way, then by the customer code, by the quote's state each way (an expression
        // on the header table) and by the customer's name (which needs the chart of accounts for every row).
        QHeaderView* intestazione = finestra->dbgRiga()->horizontalHeader();
        // Column 1 twice gives both directions, as does 8; only 7, the customer's name, rules out
        // cutting the page before the join. Page 2 is requested just for its SQL text, so the
        // check also holds for a filter with fewer than 200 rows.
        for (int colonna : {1, 1, 6, 8, 8, 7}) {
            emit intestazione->sectionClicked(colonna);
            EXPECT_EQ(dati->SqlPagina(2).contains("OFFSET 200) QuotixTest LEFT JOIN"), colonna != 7)
                << c.caso << " " << colonna;
            EXPECT_EQ(righeLista(), righeIstruzione()) << c.caso << " " << colonna;
        }
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// A valid order takes the place of the default one, so the highest number comes first. A text
// carrying a second statement is not applied: the list falls back to its default order, with
// 2024/1 first, and the table keeps its seven rows.
TEST_P(ListaPreventiviTest, UnOrdinePersonaleSostituisceQuelloPredefinito) {
    Carica("QuotixTest.NumRif DESC");
    EXPECT_EQ(Cerca().first(), "2024/6");
    finestra.reset();
    Carica("NumRif; DELETE FROM QuotixTest");
    EXPECT_EQ(Cerca().first(), "2024/1");
    EXPECT_EQ(RigheTestate(), 7);
}

// Starting from the fifth row, one step forward reaches the last and hands over 2024/6. A further
// step returns false and records no key, and the step back hands over 2024/5 and leaves the
// counter on row 5.
TEST_P(ListaPreventiviTest, ListaAvantiEIndietroScorronoLeTestate) {
    Carica();
    Cerca();
    finestra->ogCtrlEle()->VaiARiga(4);
    EXPECT_TRUE(finestra->ListaAvanti());
    EXPECT_FALSE(finestra->ListaAvanti());
    EXPECT_TRUE(finestra->ListaIndietro());
    EXPECT_EQ(scheda.chiavi, (QStringList{"2024/6", "2024/5"}));
    EXPECT_EQ(finestra->txtRiga()->text(), "5 / 6");
}

TEST_P(ListaPreventiviTest, StampaSuUnaListaVuotaNonFaNulla) {
    Carica();
    finestra->ButtonComando("Stampa");
    // Before any search the list has no rows, so the print command must not start the timer. After
    // a search only the absence of message boxes is checked.
    EXPECT_FALSE(finestra->findChild<QTimer*>("timVarie")->isActive());
    Cerca();
    finestra->ButtonComando("Stampa");
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

// The reset is not the same as a fresh load: the year returns to 2024 in both, but here the state
// becomes "Normale", code "1", instead of staying unselected. The search that follows therefore
// finds four quotes and not six.
TEST_P(ListaPreventiviTest, AzzSelRimetteLAnnoESceglieNormale) {
    Carica();
    Svuota();
    finestra->txt(CriterioLista::Descrizione)->setText("led");
    finestra->ButtonComando("AzzSel");
    EXPECT_EQ(finestra->txt(CriterioLista::AnnoDa)->text(), "2024");
    EXPECT_EQ(finestra->txt(CriterioLista::Descrizione)->text(), "");
    EXPECT_EQ(finestra->Cob150()->currentText(), "Normale");
    EXPECT_EQ(finestra->txt(CriterioLista::StatoSel)->text(), "1");
    EXPECT_EQ(Cerca(), (QStringList{"2024/1", "2024/4", "2024/5", "2024/6"}));
}

TEST_P(ListaPreventiviTest, ColonnePersonaliEColonneNascoste) {
    // Entries are separated by "§" and hold the column, its place counted from one, its width in
    // twips and its caption; the width may be left empty. Both ask for place 3 and end up side by
    // side in the order given, at indexes 2 and 3. The settings must be stored before the window
    // loads.
    primo.menu.ImpostaParPersonale("Preventivi", "ListaAggEle", "QuotixTest.Agente1,3,1200,Agente§Agente2,3,,Ag.2");
    // Places are counted from one on the final layout, extra columns included: 4 is "Ag.2" at
    // index 3, and 13 is "Rif.Cliente" at index 12.
    primo.menu.ImpostaParPersonale("Preventivi", "ListaHideCol", "4,1,13");
    Carica();
    Cerca();
    ModelloElenco* dati = finestra->ogCtrlEle()->RecordsetElenco();
    // Fourteen columns of the list plus the two added.
    ASSERT_EQ(dati->columnCount(), 16);
    EXPECT_EQ(dati->headerData(2, Qt::Horizontal).toString(), "Agente");
    EXPECT_EQ(dati->headerData(3, Qt::Horizontal).toString(), "Ag.2");
    EXPECT_EQ(dati->headerData(4, Qt::Horizontal).toString(), "Data_Ins.");
    EXPECT_EQ(dati->headerData(15, Qt::Horizontal).toString(), "Stato Cli");
    // 1200 twips, against the 1500 of "Rif.Cliente" (place 13 of 16, hidden here, so measured on its neighbour "Note").
    EXPECT_NEAR(finestra->dbgRiga()->columnWidth(2) * 5000.0 / 1200, finestra->dbgRiga()->columnWidth(13), 6);
    EXPECT_TRUE(finestra->dbgRiga()->isColumnHidden(3));
    EXPECT_FALSE(finestra->dbgRiga()->isColumnHidden(2));
    // "Anno" and "StatoSel" stay hidden wherever they are; the key still reads year and number.
    EXPECT_TRUE(finestra->dbgRiga()->isColumnHidden(0));
    // StatoSel is normally at index 12; the two columns inserted before it move it to 14.
    EXPECT_TRUE(finestra->dbgRiga()->isColumnHidden(14));
    EXPECT_EQ(Trovati().first(), "2024/1");
    // The state, moved two places on by the extra columns, sorts by its own place.
    ASSERT_EQ(dati->headerData(10, Qt::Horizontal).toString(), "Stato Prev.");
    // The state goes from index 8 to 10, so the statement must sort by place 11. A position fixed
    // at 9 would sort by another column.
    emit finestra->dbgRiga()->horizontalHeader()->sectionClicked(10);
    EXPECT_EQ(Trovati(), (QStringList{"2024/1", "2024/4", "2024/5", "2024/6", "2024/3", "2024/2"}));
    EXPECT_TRUE(finestra->osSql().endsWith("Order by 11", Qt::CaseInsensitive)) << finestra->osSql().toStdString();
}

// "VaiA" is enabled only while a bookmark exists. "Punta" marks row index 3, shown as "4 / 6";
// "Fine" moves away so that the jump back is a real one. An empty bookmark disables the command
// again.
TEST_P(ListaPreventiviTest, SegnalibroELaParolaVaiA) {
    Carica();
    QAction* vaiA = finestra->tolCtrlEle()->findChild<QAction*>("VaiA");
    EXPECT_FALSE(vaiA->isEnabled());
    Cerca();
    finestra->ogCtrlEle()->VaiARiga(3);
    finestra->ButtonComando("Punta");
    EXPECT_TRUE(vaiA->isEnabled());
    finestra->ButtonComando("Fine");
    finestra->ButtonComando("VaiA");
    EXPECT_EQ(finestra->txtRiga()->text(), "4 / 6");
    finestra->ovfrmBookmark(QString());
    EXPECT_FALSE(vaiA->isEnabled());
}

// The second window is never loaded, yet it reads the value set through the first, so the print
// state is held once for all lists and not per window. TearDown puts it back to zero.
TEST_P(ListaPreventiviTest, oiStaAttEComuneATutteLeListe) {
    Carica();
    frmPrvTestLis altra;
    finestra->oiStaAtt(1);
    EXPECT_EQ(altra.oiStaAtt(), 1);
    EXPECT_EQ(giStampaAttiva(), 1);
}

TEST_P(ListaPreventiviTest, LaChiusuraAvvisaLaTestata) {
    Carica();
    finestra->ButtonComando("Chiudi");
    // Lets the event loop finish the closing before the notice to the controller is counted.
    QApplication::processEvents();
    EXPECT_EQ(scheda.chiusure, 1);
}

// "Trova" opens the search bar and, given again, hides it. "Cerca" moves the current row to the
// match and "Seleziona" hands over its key, which is how the test sees where the search stopped.
TEST_P(ListaPreventiviTest, TrovaECercaNellaColonnaScelta) {
    Carica();
    Cerca();
    finestra->ButtonComando("Trova");
    QWidget* barra = finestra->findChild<QWidget*>("FraCerca");
    ASSERT_TRUE(barra->isVisible());
    auto* colonne = finestra->findChild<QComboBox*>("CobCerca");
    EXPECT_EQ(colonne->findText("Anno"), -1); // hidden columns are not offered
    colonne->setCurrentIndex(colonne->findText("Rag.Soc.Cliente"));
    finestra->findChild<QLineEdit*>("txtCerca")->setText("bianchi");
    finestra->ButtonComando("Cerca");
    finestra->ButtonComando("Seleziona");
    finestra->findChild<QLineEdit*>("txtCerca")->setText("Rossi");
    // Set through the generic property, so the test needs no knowledge of the button's class.
    // Rossi is the customer of both 2024/1 and 2024/6; with this direction the search from 2024/2
    // must stop at 2024/6.
    finestra->findChild<QWidget*>("optDirez_1")->setProperty("checked", true);
    finestra->ButtonComando("Cerca");
    finestra->ButtonComando("Seleziona");
    EXPECT_EQ(scheda.chiavi, (QStringList{"2024/2", "2024/6"}));
    finestra->ButtonComando("Trova");
    EXPECT_FALSE(barra->isVisible());
}

TEST_P(ListaPreventiviTest, IlClienteSiControllaEDecodificaPrimaDelComando) {
    Carica();
    Svuota();
    // The customer box must really have the focus, which Qt grants only inside an active window.
    // Calling ButtonComando does not move the focus as leaving the box would, so the command
    // itself has to check and decode the code before it searches.
    QApplication::setActiveWindow(finestra.get());
    finestra->txt(CriterioLista::Cliente)->setFocus();
    QApplication::processEvents();
    finestra->txt(CriterioLista::Cliente)->setText("06010005");
    finestra->ButtonComando("Ricerca");
    EXPECT_EQ(finestra->txt(CriterioLista::Cliente)->text(), "06-01-0005");
    EXPECT_EQ(finestra->Lab(CriterioLista::Cliente)->text(), "Verdi Costruzioni S.p.A.");
    EXPECT_EQ(Trovati(), QStringList{"2024/5"});
    // A code that does not exist.
    finestra->txt(CriterioLista::Cliente)->setFocus();
    finestra->txt(CriterioLista::Cliente)->setText("06019999");
    finestra->ButtonComando("Ricerca");
    // An unknown code does not block the search: it runs, finds nothing and replaces the row of
    // the previous one.
    EXPECT_EQ(finestra->Lab(CriterioLista::Cliente)->text(), "** INESISTENTE **");
    EXPECT_TRUE(Trovati().isEmpty());
}

TEST_P(ListaPreventiviTest, AltEUnaLetteraLanciaLaParolaDelPulsante) {
    Carica();
    QApplication::setActiveWindow(finestra.get());
    finestra->txt(CriterioLista::Descrizione)->setFocus();
    QApplication::processEvents();
    // The key goes to the criterion box and not to the toolbar, so the window has to catch Alt+R
    // before the box takes it as text. Six rows are the result of a search with the default year.
    QTest::keyClick(finestra->txt(CriterioLista::Descrizione), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(Trovati().size(), 6);
    // Down in a criterion box moves the list's current row.
    QTest::keyClick(finestra->txt(CriterioLista::Descrizione), Qt::Key_Down);
    EXPECT_EQ(finestra->txtRiga()->text(), "2 / 6");
}

TEST_P(ListaPreventiviTest, Schermata) {
    Carica();
    Stato("Tutti");
    // The year's upper box still says 2024, so the picture shows both years and, with "Tutti", the
    // quotes in every state.
    finestra->txt(CriterioLista::AnnoDa)->setText("2023");
    Cerca();
    finestra->resize(finestra->size());
    PilotaFinestra::AttendiTimer(finestra.get(), 1); // the columns stretched by the resize's timer
    // The image could not be saved into a folder that does not exist; mkpath creates the missing
    // levels and accepts one already there.
    QDir().mkpath(QStringLiteral(QUOTIX_SCHERMATE));
    // The engine's name is part of the file name, so the runs on different engines do not
    // overwrite each other's picture.
    const QString nome = QStringLiteral(QUOTIX_SCHERMATE "/frmPrvTestLis_%1.png").arg(NomeMotore(GetParam()));
    EXPECT_TRUE(finestra->grab().save(nome));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ListaPreventiviTest);

} // namespace
