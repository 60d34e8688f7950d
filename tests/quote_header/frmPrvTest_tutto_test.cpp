/*
 * Drives the quote header window against test data and checks what it displays once a stored quote
 * is loaded: decoded descriptions, customer values, declaration-of-intent amounts and the list of
 * documents made from the quote. A test usually prepares rows and settings first, opens the window
 * with Apri, loads a quote with Mostra, then reads labels, fields and the grid back. Rows changed
 * after a load are picked up by a further read, so some tests alternate database changes with
 * another load, a page change or a direct call. The fixture supplies the helpers that write linked
 * sales documents and turn the grid into comparable strings.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

#include "DichIntentiUtilizzo.h"
#include "TestataDiProva.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace DidascaliaTestata = quote_header::DidascaliaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;

namespace {

// Fixture shared by the tests below. Testa and Riga write the two halves of a sales document,
// joined by year and NumRif; Righe and Ordinate bring the grid and the expected rows to the same
// sorted form.
class TuttoTestata : public TestataDiProva {
protected:
    void TearDown() override {
        // The cache of declaration amounts lives outside the fixture, so it is replaced by an
        // empty one after each test; otherwise the sums read in one test could still be there in
        // the next, whose invoices differ.
        totals::cacheDichIntenti() = totals::CacheDichIntenti();
        TestataDiProva::TearDown();
    }
    // isHidden looks at the widget's own hidden state, not at its ancestors, so a label on a page
    // that is not in front still counts as visible. A null pointer, such as a findChild that found
    // nothing, counts as not visible.
    static bool Visibile(const QWidget* w) { return w && !w->isHidden(); }
    // The index counts from 0: page 6 is Pagina(f, 5).
    void Pagina(frmPrvTest& f, int pagina) {
        f.TasPagine()->setCurrentIndex(pagina);
        PilotaFinestra::Attendi();
    }
    // The lines of page 6 as "order|delivery note|invoice" (document numbers), sorted.
    static QStringList Righe(frmPrvTest& f) {
        // An empty result has several causes: grid not found, no query model set yet, grid hidden,
        // or no rows. A test that means "no documents" therefore also checks the labDest label.
        auto* griglia = f.findChild<QTableView*>(QStringLiteral("dbgDestin"));
        QStringList righe;
        auto* modello = griglia ? qobject_cast<QSqlQueryModel*>(griglia->model()) : nullptr;
        if (!modello || griglia->isHidden())
            return righe;
        // The record gives the field names, so cells are found by name and a change in column
        // order does not disturb the rows built here.
        const QSqlRecord r = modello->record();
        // what the grid shows: an empty group blank
        auto cella = [&](int riga, const char* nome) {
            const QModelIndex i = modello->index(riga, r.indexOf(QString::fromLatin1(nome)));
            // The text goes through the grid's own delegate, because the raw model value would not
            // have the blanking the user sees. If the delegate is not a QStyledItemDelegate, the
            // cell comes back empty.
            auto* formato = qobject_cast<QStyledItemDelegate*>(griglia->itemDelegateForIndex(i));
            return formato ? formato->displayText(modello->data(i), QLocale()) : QString();
        };
        for (int i = 0; i < modello->rowCount(); ++i)
            righe << cella(i, "OrdNum") + '|' + cella(i, "DdtPref") + cella(i, "DdtNum") + '|' + cella(i, "FatPref") +
                         cella(i, "FatNum");
        // Sorting keeps the comparison independent of the order in which the query returns the
        // rows.
        righe.sort();
        return righe;
    }
    // Expected rows need the same sort as Righe, since "|" sorts after letters: "15|B21|A31" comes
    // before "15||", the reverse of how a test may list them.
    static QStringList Ordinate(QStringList righe) {
        righe.sort();
        return righe;
    }
    // A sales document header of the demo customer 06-01-0001.
    void Testa(const char* tabella, int numero, const char* prefisso, int numDoc, const QDate& data) {
        // numero is the internal key that rows refer to, numDoc the number the grid shows: the
        // order with NumRif 1 appears as 15. The one date fills both DataRif and DataDoc.
        Inserisci(QString::fromLatin1(tabella), {{"Anno", 2024},
                                                 {"NumRif", numero},
                                                 {"DataRif", data},
                                                 {"PreDoc", prefisso},
                                                 {"NumDoc", numDoc},
                                                 {"DataDoc", data},
                                                 {"GruppoCli", "06"},
                                                 {"MastroCli", "01"},
                                                 {"ContoCli", "0001"},
                                                 {"FattDocumento", "FAT"},
                                                 {"Moneta", "Euro"}});
    }
    // A row made from another document: its source's kind, number and row (the source's RigLiv).
    void Riga(const char* tabella, int numero, int rigDet, int rigLiv, const char* tipo, int numRifProv,
              int rigaRifProv) {
        // tipo names the kind of source: "P" for a quote, "O" for an order, "D" for a delivery
        // note. rigLiv is the value a later document must quote in its own rigaRifProv, which is
        // how a chain is built.
        Inserisci(QString::fromLatin1(tabella), {{"Anno", 2024},
                                                 {"NumRif", numero},
                                                 {"RigDet", rigDet},
                                                 {"RigLiv", rigLiv},
                                                 {"TipoRiga", "A"},
                                                 {"TipoProv", tipo},
                                                 {"AnnoRifProv", 2024},
                                                 {"NumRifProv", numRifProv},
                                                 {"RigaRifProv", rigaRifProv}});
    }
};

// A stored quote is decoded whole: descriptions, the customer's data and the window's attributes.
TEST_P(TuttoTestata, UnPreventivoMemorizzatoSiMostraDecodificato) {
    // The codes are written before the window opens, so the load has to decode them. The quote
    // gets price list 02 while the customer's list is expected to be 01, which keeps the two apart
    // in the checks.
    Esegui("UPDATE QuotixTest SET Pagamento = 'RB3060', Banca = 'BI01', Agente1 = 'A01', Listino = '02', "
           "Lingua = 'EN', Vettore = 'V01', Resa = 'FF', Trasporto = 'VET', IndSped = 'D01', "
           "Contratto = 'CQ-2024-01', MagazzProv = '01' WHERE Anno = 2024 AND NumRif = 1");
    // These are the customer's own values, read back further down through Cliente() and the note
    // field; the stored "S" of CassaPrev is expected as a true flag.
    Esegui("UPDATE PianoConti SET Spesa = 'INC', CassaPrev = 'S', RagOrd = 'S', NoteCF = 'Nota' "
           "WHERE Conto = '0001'");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    // ASSERT stops the test here because the checks that follow make sense only for a loaded
    // quote; the EXPECT lines go on after a failure and report every wrong field in one run.
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->lab(EtichettaTestata::DescFattDocumento)->text(), "Preventivo");
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), "Rossi Arredamenti S.r.l.");
    EXPECT_EQ(f->txt(CampoTestata::LocalitaVista)->text(), "20121 Milano MI IT");
    EXPECT_EQ(f->txt(CampoTestata::PartIvaVista)->text(), "IT 03912450165");
    // With a customer code the name comes from the master data, so it cannot be typed over; the
    // next test covers the opposite case.
    EXPECT_FALSE(f->txt(CampoTestata::RagSocCliVista)->isEnabled());
    EXPECT_EQ(f->lab(EtichettaTestata::DescListino)->text(), "Listino rivenditori");
    EXPECT_EQ(f->lab(EtichettaTestata::DescPagamento)->text(), "Ricevuta bancaria 30/60 gg f.m.");
    EXPECT_EQ(f->lab(EtichettaTestata::DescBanca)->text(), "Banca Intesa - Filiale di Milano Centro");
    EXPECT_EQ(f->lab(EtichettaTestata::DescIva)->text(), "Imponibile con aliquota ordinaria 22%");
    EXPECT_EQ(f->lab(EtichettaTestata::DescMagazzProv)->text(), "Magazzino centrale di Milano");
    EXPECT_EQ(f->lab(EtichettaTestata::DescMoneta)->text(), "Euro");
    EXPECT_EQ(f->lab(EtichettaTestata::DescAgente1)->text(), "Marco Galli");
    EXPECT_EQ(f->lab(EtichettaTestata::ProvvAgente1)->text(), "5");
    EXPECT_EQ(f->lab(EtichettaTestata::DescLingua)->text(), "Inglese");
    EXPECT_EQ(f->lab(EtichettaTestata::DescContratto)->text(), "Convenzione arredi uffici comunali");
    EXPECT_EQ(f->txt(CampoTestata::RagSocSpedVista)->text(), "Rossi Arredamenti S.r.l. - Deposito");
    EXPECT_EQ(f->txt(CampoTestata::RagSocVettVista)->text(), "Trasporti Lombardi S.r.l.");
    EXPECT_EQ(f->txt(CampoTestata::DescResaVista)->text(), "Franco fabbrica");
    EXPECT_EQ(f->txt(CampoTestata::DescTrasportoVista)->text(), "A mezzo vettore");
    EXPECT_EQ(f->txt(CampoTestata::NotaCliente)->text(), "Nota");
    EXPECT_EQ(f->che(CasellaTestata::AddebitoBolli)->checkState(), Qt::Checked);
    EXPECT_EQ(f->lab(EtichettaTestata::Fido)->text(), "20.000,00");
    EXPECT_EQ(f->msSegno, "+");
    EXPECT_EQ(f->msListSconto, "10");
    EXPECT_EQ(f->msListinoDoc, "01");
    EXPECT_EQ(f->Cliente().msListinoCli, "01");
    EXPECT_EQ(f->Cliente().msSpesa, "INC");
    EXPECT_TRUE(f->Cliente().mbCassaPrevCli);
    EXPECT_EQ(f->Cliente().msRagOrd, "S");
    EXPECT_EQ(f->msQualeImporto, "L");
    EXPECT_EQ(f->Moneta().Decodificata().numDec, 2);
    EXPECT_FALSE(f->InVar()); // showing changes nothing
    // The engine's name is part of the picture's name, so the runs of the same test on different
    // engines stay apart.
    pilota->Fotografa(QStringLiteral("frmPrvTest_tutto_%1").arg(NomeMotore(GetParam())));
}

// Without a customer code the stored hand-typed name shows and can be typed; the customer's values are those
// of no customer.
TEST_P(TuttoTestata, UnPreventivoSenzaCodiceCliente) {
    // List 02 differs from the 01 of quote 1's customer. Finding 02 in msListinoCli later shows
    // both that the general setting is used and that the previous customer's list is gone.
    primo.menu.ImpostaParametro("Mag.ListinoPrincipale", "02");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    // Quote 1 has a customer, so loading it first fills the window with values that quote 4 must
    // replace; opening quote 4 directly would not reveal leftovers.
    Mostra(*f, 1);
    Mostra(*f, 4);
    EXPECT_EQ(f->txt(CampoTestata::RagSocCliVista)->text(), "Studio Legale Marini");
    EXPECT_TRUE(f->txt(CampoTestata::RagSocCliVista)->isEnabled());
    EXPECT_EQ(f->Cliente().msListinoCli, "02");
    EXPECT_EQ(f->Cliente().msRagOrd, "N");
    EXPECT_TRUE(f->Cliente().msSpesa.isEmpty());
    EXPECT_FALSE(f->Cliente().mbCassaPrevCli);
    EXPECT_EQ(f->che(CasellaTestata::AddebitoBolli)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f->lab(EtichettaTestata::Fido)->text().isEmpty());
    EXPECT_FALSE(Visibile(f->lab(EtichettaTestata::ContoChiuso)));
}

// A code whose master row is gone shows an empty description, is not taken for a code not found and lets the
// quote be saved; a class-attribute setting that names no column is left out of the query.
TEST_P(TuttoTestata, UnCodiceSenzaAnagraficaSiMostraVuoto) {
    // The setting is in place before the window opens. Its text cannot be a column name, and the
    // quote must still load and save without it.
    primo.menu.ImpostaParPersonale("Conferim", "ClasseRegConf", "X; DROP TABLE PianoConti");
    Esegui("UPDATE QuotixTest SET Banca = 'ZZ99' WHERE Anno = 2024 AND NumRif = 6");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::Banca)->text(), "ZZ99");
    EXPECT_TRUE(f->lab(EtichettaTestata::DescBanca)->text().isEmpty());
    // The empty description alone is not an error state: the field keeps ZZ99 and stays unmarked,
    // otherwise an old quote could not be saved.
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::Banca)));
    EXPECT_TRUE(f->Cliente().msConaseSocio.isEmpty());
    EXPECT_EQ(f->lab(EtichettaTestata::DescFattDocumento)->text(), "Preventivo");
    // Changing the description gives the save something to write, which can then be looked up in
    // the table.
    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Armadi"));
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    // No message may have appeared during load or save; if one did, its text is printed with the
    // failure.
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
    // The value is read from the database, not from the window, which would show the typed text
    // even if nothing had been saved.
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), "Armadi");
    // The customer table still exists and has its seven rows after the odd setting has been
    // through the load and the save.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM PianoConti"), 7);
}

// A stored rate is shown as stored: the whole-header decoding does not read the rate again.
TEST_P(TuttoTestata, IlCambioMemorizzatoNonSiRilegge) {
    Esegui("UPDATE QuotixTest SET Moneta = 'USD', Cambio = 1.25, Listino = NULL WHERE Anno = 2024 AND NumRif = 6");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    EXPECT_EQ(f->lab(EtichettaTestata::DescMoneta)->text(), "Dollaro statunitense");
    // Comparing the number instead of the text keeps the display format of the rate out of this
    // check.
    EXPECT_DOUBLE_EQ(ggUtil().ValoreDouble(f->txt(CampoTestata::Cambio), true), 1.25);
    // isEnabled is false as soon as an ancestor is disabled. isEnabledTo stops at the page, so the
    // check still passes when the field itself is enabled but the page, or something above it, is
    // not.
    EXPECT_TRUE(f->txt(CampoTestata::Cambio)->isEnabled() ||
                f->txt(CampoTestata::Cambio)->isEnabledTo(f->PicPagine(1)));
}

// The declaration of intent: description, text, declared amount, what the documents used and the residual;
// red when the documents together pass the declared amount.
TEST_P(TuttoTestata, DichiarazioneDIntentiResiduoEColore) {
    Inserisci("FattDocumenti", {{"FattDocumento", "FAT"}, {"Descrizione", "Fattura"}, {"Segno", "+"}});
    Inserisci("PdcDicIntenti", {{"Gruppo", "06"},
                                {"Mastro", "01"},
                                {"Conto", "0001"},
                                {"PdcDicIntenti", 1},
                                {"Attivo", "S"},
                                {"Descrizione", "Dichiarazione 2024"},
                                {"NrDichIntenti", 12},
                                {"DataDichIntenti", QDate(2024, 1, 10)},
                                {"ImportoDichIntenti", 10000.0}});
    // Tax is zero, so document, goods and taxable totals are the same figure and the expected sums
    // do not depend on which of them is added up.
    auto fattura = [this](int numero, double totale) {
        Inserisci("FatTest", {{"Anno", 2024},
                              {"NumRif", numero},
                              {"DataRif", QDate(2024, 3, 1)},
                              {"GruppoCli", "06"},
                              {"MastroCli", "01"},
                              {"ContoCli", "0001"},
                              {"PdcDicIntenti", 1},
                              {"FattDocumento", "FAT"},
                              {"Moneta", "Euro"},
                              {"PrezziIvati", "N"},
                              {"ScoPagSuDett", "N"},
                              {"TotDocum", totale},
                              {"TotMerce", totale},
                              {"TotIva", 0.0},
                              {"TotImpon", totale}});
    };
    fattura(1, 4000);
    // Linking the quote to declaration 1 makes the load show the amounts: 10,000 declared less
    // 4,000 invoiced leaves 6,000.
    Esegui("UPDATE QuotixTest SET PdcDicIntenti = '1' WHERE Anno = 2024 AND NumRif = 6");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    EXPECT_EQ(f->lab(EtichettaTestata::DescDicIntenti)->text(), "Dichiarazione 2024");
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiFatture)->text(), "4.000,00");
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiImporto)->text(), "10.000,00");
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiResiduo)->text(), "6.000,00");
    EXPECT_FALSE(f->lab(EtichettaTestata::DicIntentiEsenzione)->text().isEmpty());
    EXPECT_FALSE(InErrore(f->label1(DidascaliaTestata::PdcDicIntenti)));

    // The second invoice takes the sum to 4,000 + 7,000.55 = 11,000.55, so the residual is 10,000
    // - 11,000.55 = -1,000.55 and the caption must turn to its error state. The quote is not
    // loaded again; the direct call has to bring in the new invoice.
    fattura(2, 7000.55);
    f->MostraPdcDicIntenti(true, false);
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiFatture)->text(), "11.000,55");
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiResiduo)->text(), "-1.000,55");
    EXPECT_TRUE(InErrore(f->label1(DidascaliaTestata::PdcDicIntenti)));
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiResiduo)->palette().color(QPalette::WindowText), QColor(Qt::red));
    f->lab(EtichettaTestata::DicIntentiOrdini)
        ->setText(QStringLiteral("999.999,99")); // the frame's amounts show whole up to hundreds of thousands
    // A size hint wider than the label would mean cut text. The orders label was filled by hand
    // because this test enters no orders; the index printed on failure tells which label is too
    // narrow.
    for (int i : {EtichettaTestata::DicIntentiFatture, EtichettaTestata::DicIntentiDdt,
                  EtichettaTestata::DicIntentiOrdini, EtichettaTestata::DicIntentiImporto,
                  EtichettaTestata::DicIntentiResiduo, EtichettaTestata::Fido, EtichettaTestata::Rischio})
        EXPECT_LE(f->lab(i)->sizeHint().width(), f->lab(i)->width()) << i;
    pilota->Fotografa(QStringLiteral("frmPrvTest_dic_intenti_%1").arg(NomeMotore(GetParam())));

    // no declaration code: only the customer's active declaration's text and amount
    f->txt(CampoTestata::PdcDicIntenti)->clear();
    // The used and residual amounts go with the code, while the declared 10,000 stays because it
    // can still be found through the customer. The next step clears the customer as well, so the
    // order of the two steps matters.
    f->MostraPdcDicIntenti(true, false);
    EXPECT_TRUE(f->lab(EtichettaTestata::DicIntentiFatture)->text().isEmpty());
    EXPECT_TRUE(f->lab(EtichettaTestata::DicIntentiResiduo)->text().isEmpty());
    EXPECT_EQ(f->lab(EtichettaTestata::DicIntentiImporto)->text(), "10.000,00");
    EXPECT_FALSE(InErrore(f->label1(DidascaliaTestata::PdcDicIntenti)));
    // no customer: nothing
    f->txt(CampoTestata::Intestatario)->clear();
    f->MostraPdcDicIntenti(true, false);
    EXPECT_TRUE(f->lab(EtichettaTestata::DicIntentiImporto)->text().isEmpty());
    EXPECT_TRUE(f->lab(EtichettaTestata::DicIntentiEsenzione)->text().isEmpty());
}

// Page 6 lists the orders, delivery notes and invoices made from each quote; the rows are matched by their
// source's RigLiv, and an order row not yet delivered shows the order alone.
TEST_P(TuttoTestata, IDocumentiFattiDalPreventivo) {
    // quote 1 -> order 15 (two rows) -> delivery note B21 of its first row -> invoice A31
    Testa("OrdVenTest", 1, "", 15, QDate(2024, 2, 1));
    // RigLiv 7 and 8 deliberately differ from RigDet 1 and 2, so matching a later row on the wrong
    // field would find nothing.
    Riga("OrdVenDett", 1, 1, 7, "P", 1, 1);
    Riga("OrdVenDett", 1, 2, 8, "P", 1, 2);
    Testa("DdtTest", 1, "B", 21, QDate(2024, 2, 10));
    // Only order row 7 is delivered. It gives "15|B21|A31" by way of delivery row 4 and the
    // invoice row that quotes it, while order row 8 has no follower and gives "15||".
    Riga("DdtDett", 1, 1, 4, "O", 1, 7);
    Testa("FatTest", 1, "A", 31, QDate(2024, 2, 28));
    Riga("FatDett", 1, 1, 1, "D", 1, 4);
    // quote 2 -> delivery note B22 not invoiced, and invoice A32 made directly
    Testa("DdtTest", 2, "B", 22, QDate(2024, 3, 1));
    // Neither document passes through an order, so the order part stays blank: "|B22|" for the
    // delivery note and "||A32" for the direct invoice.
    Riga("DdtDett", 2, 1, 9, "P", 2, 1);
    Testa("FatTest", 2, "A", 32, QDate(2024, 3, 5));
    Riga("FatDett", 2, 1, 1, "P", 2, 1);

    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 1);
    // another page in front: nothing is read yet
    EXPECT_TRUE(Righe(*f).isEmpty());
    // Bringing the page to the front is what fills the grid.
    Pagina(*f, 5);
    EXPECT_EQ(Righe(*f), Ordinate({"15||", "15|B21|A31"}));
    EXPECT_FALSE(Visibile(f->findChild<QLabel*>(QStringLiteral("labDest"))));
    // Italian headings, each whole
    auto* griglia = f->findChild<QTableView*>(QStringLiteral("dbgDestin"));
    const QAbstractItemModel* modello = griglia->model();
    // Checking positions 0 and 13 fixes the column order too, so inserting a column before the
    // invoice date means updating this index.
    EXPECT_EQ(modello->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ordine\nAnno"));
    EXPECT_EQ(modello->headerData(13, Qt::Horizontal).toString(), QStringLiteral("Fattura\nData"));
    for (int c = 0; c < modello->columnCount(); ++c)
        EXPECT_GE(griglia->columnWidth(c), griglia->horizontalHeader()->sectionSizeHint(c)) << c;
    pilota->Fotografa(QStringLiteral("frmPrvTest_doc_evasione_%1").arg(NomeMotore(GetParam())));

    // Page 6 is already in front, so loading another quote must refill the grid without a page
    // change.
    Mostra(*f, 2);
    EXPECT_EQ(Righe(*f), Ordinate({"|B22|", "||A32"}));

    // once invoiced, the delivery note shows with its invoice
    Testa("FatTest", 3, "A", 33, QDate(2024, 3, 9));
    Riga("FatDett", 3, 1, 1, "D", 2, 9);
    // The new invoice was added after quote 2's rows had been read. Here the quote is loaded again
    // with another page in front, then page 6 returns, and "|B22|" must have become "|B22|A33".
    Pagina(*f, 0);
    Mostra(*f, 2);
    Pagina(*f, 5);
    EXPECT_EQ(Righe(*f), Ordinate({"|B22|A33", "||A32"}));

    Mostra(*f, 5);
    // The rows of the previous quote must be gone; the label checked next tells an empty list from
    // a grid that was not filled.
    EXPECT_TRUE(Righe(*f).isEmpty());
    EXPECT_TRUE(Visibile(f->findChild<QLabel*>(QStringLiteral("labDest"))));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("labDest"))->text(), "Non ci sono documenti di destinazione");
}

// A query that fails leaves the page to be filled again the next time it comes to the front.
TEST_P(TuttoTestata, UnaLetturaFallitaSiRipete) {
    // A valid invoice is in place from the start, so the first, empty result can come only from
    // the failed query and the second read has a row to find.
    Testa("FatTest", 2, "A", 32, QDate(2024, 3, 5));
    Riga("FatDett", 2, 1, 1, "P", 2, 1);
    // With the table renamed, the query for page 6 fails while the quote itself can still be
    // loaded.
    Esegui("ALTER TABLE FatDett RENAME TO FatDettAltrove");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 2);
    Pagina(*f, 5);
    // This has to be an ASSERT: the next line calls last(), which is not valid on an empty list.
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_TRUE(pilota->Dialoghi().testi().last().contains(QStringLiteral("Errore(")));
    EXPECT_TRUE(Righe(*f).isEmpty());
    Esegui("ALTER TABLE FatDettAltrove RENAME TO FatDett");
    // Setting the current index again would not signal a page change, so the test leaves page 6
    // and comes back. The quote is not reloaded, which shows that the page itself remembered it
    // was still to be filled.
    Pagina(*f, 0);
    Pagina(*f, 5);
    EXPECT_EQ(Righe(*f), (QStringList{"||A32"}));
}

// TEST_P only defines the tests; this line supplies the parameter values they run with, which
// GetParam returns.
QUOTIX_SU_ENTRAMBI_I_MOTORI(TuttoTestata);

} // namespace
