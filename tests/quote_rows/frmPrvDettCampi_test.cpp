// The rows window's fields while they hold the focus: the snapshot and hints on entry, the lookups of F2 to F7
// and of the ".." buttons, the price-list search with the zone discount and the VAT of the list, VAT in and out
// of the unit price, and the long description or a fixed note put into the notes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>

#include "FinestraRicerca.h"
#include "ControlliRighe.h"
#include "FinestraRigheDiProva.h"
#include "Schermate.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

// Windows virtual-key codes, in which F1 is 112, and not Qt's key values: the rows window's
// handler is called with these directly. A test that sends a real key press uses Qt::Key_F2
// instead.
constexpr int kF2 = 113, kF3 = 114, kF4 = 115, kF5 = 116, kF7 = 118;

// Fixture for the tests below, run once for each database engine. Most tests call the window's
// handlers directly through Tasto and Lascia; the few that depend on real focus or real key events
// go through Fuoco and the pilot.
class CampiRiga : public ProvaFinestraRighe {
protected:
    // The rows window now open. PrezziIvati and one of the tests replace it by opening the window
    // again, so a reference taken from it, to its context or its row under edit, must be taken
    // again afterwards.
    frmPrvDett* f = nullptr;

    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        // The base SetUp can skip or fail, and in GoogleTest that ends only the base function.
        // Without this return the lines below would go on with no window or database ready.
        if (IsSkipped() || HasFailure())
            return;
        // The two personal settings are made different on purpose, "A" for the note above and
        // blank for the note below. The test on notes and printing expects "A" and "N" from them.
        primo.menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoSopra"),
                                       QStringLiteral("A"));
        primo.menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoSotto"), QString());
        shell::globali().gsDecodHelpAbil = QStringLiteral("N"); // a code that does not exist opens no list
        f = Apri(1);
        // A fatal failure here ends SetUp, and GoogleTest then does not run the test body, so the
        // tests can use f without checking it first.
        ASSERT_NE(f, nullptr);
        ValoriDiProva();
        shell::globali().gbArrUnitIntermedio = false;
        // an article of a size group on both levels, one priced 10 and one -5 (with a price that is no longer
        // valid and one not yet valid), a list whose prices include VAT, and two used goods
        Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, LivGruppo1, LivGruppo2, IvaVendite) VALUES "
               "('PROVA-TAGLIE', 'Maglia da lavoro', 'PZ', 'TAG', 'TAG', '22')");
        // This article and the next are stored without size groups, unlike the one above, so their
        // prices need no level codes.
        Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, IvaVendite) VALUES "
               "('PROVA-DIECI', 'Articolo da dieci', 'PZ', '22')");
        Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, IvaVendite) VALUES "
               "('PROVA-RESO', 'Articolo in accredito', 'PZ', '22')");
        // The only list added here has prices that include VAT. With list 01 it gives the price
        // tests both kinds of list to bring into both kinds of quote.
        Esegui("INSERT INTO Listini (Listino, Descrizione, Moneta, Ivato) VALUES ('PI', 'Listino ivato', 'Euro', "
               "'S')");
        // Article, list, first day of validity and price. With the reference day at 20/05/2024,
        // the price of 10 is the current one on list 01, 8 is an older one and 11 has not started.
        // The 122 on list PI is 100 plus 22% VAT.
        const char* const prezzi[][4] = {
            {"PROVA-DIECI", "01", "2024-01-01", "10"}, {"PROVA-DIECI", "01", "2023-01-01", "8"},
            {"PROVA-DIECI", "01", "2024-12-01", "11"}, {"PROVA-DIECI", "PI", "2024-01-01", "122"},
            {"PROVA-RESO", "01", "2024-01-01", "-5"},
        };
        // The price is used twice, once for each of the two price columns, and is put into the
        // statement without quotes as a number; the other three values are quoted text.
        for (const auto& p : prezzi)
            Esegui(QStringLiteral("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, "
                                  "Prezzo, PrezzoLire) VALUES ('%1', '%2', '~ç~', '~ç~', '%3', %4, %4)")
                       .arg(QLatin1String(p[0]), QLatin1String(p[1]), QLatin1String(p[2]), QLatin1String(p[3])));
        Esegui("INSERT INTO BeniUsati (BeneUsato, Descrizione, DescLib1) VALUES ('PROVA-BU1', 'Furgone usato', '')");
        Esegui("INSERT INTO BeniUsati (BeneUsato, Descrizione, DescLib1) VALUES ('PROVA-BU2', 'Auto usata', 'S')");
    }
    // Unit prices to the cent (the quote's currency, as stored, keeps four decimals for them) on the demo's day.
    void ValoriDiProva() {
        // These values belong to the context of one window, so they have to be written again each
        // time the window is reopened.
        auto& c = f->Contesto();
        c.oiNumDecMonGes = 2;
        // The day lies between the starts of the price of 10 (1 January 2024) and the price of 11
        // (1 December 2024). Moving it past either date changes which prices the F3 lookup offers.
        c.osDataRif = QStringLiteral("20/05/2024");
    }
    // Quote 1 stored with its prices with VAT or without (the header lets it change only while the quote has no
    // rows), and the rows window opened on it again.
    void PrezziIvati(bool ivati) {
        // Nothing to do when the header already shows the wanted setting: the window stays open
        // and f stays the same. Callers still have to act as if it had been replaced, since they
        // cannot tell.
        if ((testata->txt(CampoTestata::PrezziIvati)->text() == QLatin1String("S")) == ivati)
            return;
        // The argument is an SQL assignment on the quote's record. The window that comes back is a
        // new one, so anything typed into the old one is gone, and callers set this before filling
        // the row.
        f = RiapriCon(ivati ? QStringLiteral("PrezziIvati = 'S'") : QStringLiteral("PrezziIvati = 'N'"));
        ASSERT_NE(f, nullptr);
        ValoriDiProva();
    }
    bool InErrore(int indice) {
        // A field's error state is read from its background colour. The colour outlives a test
        // case, so a loop over cases has to put back the normal colour, or be sure the handler
        // does, before it reads this.
        return UtilGenerali::ColoreSfondo(f->CampoTxt(indice)) == shell::globali().glColoreErrore;
    }
    // Calls the key handler straight away, with no focus and no key event, so the field's entry
    // code does not run first. A shift of 1 stands for the Shift key held down. The wait lets
    // queued work finish before the caller checks anything.
    void Tasto(int indice, int codice, int shift = 0) {
        int k = codice;
        f->txt_KeyUp(indice, k, shift);
        PilotaFinestra::Attendi();
    }
    // The column of the lookup's grid named `nome` (any case); -1 when none.
    static int Colonna(const QAbstractItemModel& modello, const QString& nome) {
        for (int c = 0; c < modello.columnCount(); ++c)
            if (modello.headerData(c, Qt::Horizontal).toString().compare(nome, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    // Answers the next lookup by choosing the row whose column `colonna` holds `valore` (the first row when
    // `valore` is empty); the lookup's caption and its rows' values of that column are kept.
    void Scegli(const QString& colonna, const QString& valore) {
        // The answer is only queued here and runs when the next dialog opens, so this must be
        // called before the key or click that opens it. The two texts are captured by value
        // because the caller's temporaries are gone by then.
        pilota->Dialoghi().RispondiCon([this, colonna, valore](QDialog& d) {
            // The cast is not checked, so the answer may be queued only where the next dialog is a
            // lookup window.
            auto& r = static_cast<FinestraRicerca&>(d);
            titolo = r.windowTitle();
            // The lists are emptied first, so after the dialog they describe this lookup alone and
            // not an earlier one.
            righe.clear();
            const QAbstractItemModel& m = *r.dbgRicerca()->model();
            // When the column is missing this is -1 and each row then counts as an empty text: a
            // named value matches nothing, while an empty `valore` still takes the first row.
            const int c = Colonna(m, colonna);
            intestazioni.clear();
            for (int k = 0; k < m.columnCount(); ++k)
                intestazioni << m.headerData(k, Qt::Horizontal).toString().toLower();
            bool trovata = false; // the first row that matches: a list's latest price comes first
            // The loop runs to the end even after a match, because the tests also check the full
            // list of rows offered.
            for (int riga = 0; riga < m.rowCount(); ++riga) {
                const QString v = c >= 0 ? m.index(riga, c).data().toString().trimmed() : QString();
                righe << v;
                // Only the first match is selected. With PROVA-DIECI and list 01 the rows priced
                // 10 and 8 both match; without the flag the later one, 8, would end up selected.
                if (!trovata && (valore.isEmpty() ? riga == 0 : v.compare(valore, Qt::CaseInsensitive) == 0)) {
                    r.dbgRicerca()->selectRow(riga);
                    trovata = true;
                }
            }
            // The choice goes through the window's own button, so the code behind it runs just as
            // it does for a user. The button is pressed even if no row matched.
            r.findChild<QPushButton*>(QStringLiteral("cmdScegli"))->click();
            return 1;
        });
    }
    // The focus on a control of the rows window, as a click would give it.
    void Fuoco(QWidget* w) {
        // Qt reports a focus widget only for the active window, so the window has to be activated
        // before the control is given the focus.
        f->activateWindow();
        w->setFocus(Qt::TabFocusReason);
        PilotaFinestra::Attendi();
        // Stops here if the focus went elsewhere, since a key sent afterwards would reach another
        // control. A fatal assertion in a helper ends only the helper, not the test that called
        // it.
        ASSERT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
    QWidget* Controllo(const QString& nome) {
        // Finds a control by its object name whatever its class, so the same call serves for a
        // label, a text box or the message panel.
        auto* w = f->findChild<QWidget*>(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w;
    }
    // Defined further down, beside the tests on leaving a field.
    void Lascia(int indice, const QString& prima, const QString& dopo);
    // Queues an answer that closes the next dialog with nothing chosen. It keeps only the caption;
    // the lists of rows and columns still hold what the last Scegli found.
    void Annulla() {
        pilota->Dialoghi().RispondiCon([this](QDialog& d) {
            titolo = d.windowTitle();
            return 0;
        });
    }

    // Caption of the last dialog answered. It is copied while the dialog is open, as the dialog
    // may no longer exist when the test reads it.
    QString titolo;
    // The texts of the searched column, trimmed and in the order the lookup shows them. One price
    // test fills it itself with "list:price" pairs.
    QStringList righe;
    // Column headings in lower case, so a test must look for a heading in lower case too.
    QStringList intestazioni;
};

// ---- entering a field ------------------------------------------------------------------------------------

TEST_P(CampiRiga, EntrandoSiFotografaIlTestoOIlSegnoDellErrore) {
    // Entering a field stores in msValPrec what leaving it will later compare with: the text
    // itself, or a fixed marker when the field is shown in the error colour.
    const auto& g = shell::globali();
    f->txt(Campo::Iva)->setText(QStringLiteral("22"));
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Iva), g.glColoreSfondo);
    f->txt_GotFocus(Campo::Iva);
    EXPECT_EQ(f->msValPrec.value(Campo::Iva), QStringLiteral("22"));
    // Same text, now in red. The snapshot becomes the marker instead of "22", so that on leaving
    // the field counts as changed and is checked again although nobody retyped it.
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Iva), g.glColoreErrore);
    f->txt_GotFocus(Campo::Iva);
    EXPECT_EQ(f->msValPrec.value(Campo::Iva), frmPrvDett::kValPrecErrore);
    // Pins the text of the marker itself. It has to be one that no real field value can equal, or
    // a field in error could be taken for an unchanged one.
    EXPECT_EQ(frmPrvDett::kValPrecErrore, QStringLiteral("~ç§@*+"));
    EXPECT_TRUE(InErrore(Campo::Iva)); // the error colour stays: the focus colour does not cover it
    // the account is edited without its dashes, and that is its text on entry
    f->txt(Campo::ContoRicavo)->setText(QStringLiteral("40-01-0001"));
    // The dashes have to go before the snapshot is taken. If the snapshot kept 40-01-0001 while
    // the box held 40010001, leaving the account untouched would look like a change.
    f->txt_GotFocus(Campo::ContoRicavo);
    EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QStringLiteral("40010001"));
    EXPECT_EQ(f->msValPrec.value(Campo::ContoRicavo), QStringLiteral("40010001"));
}

TEST_P(CampiRiga, IlPannelloMessaggioMostraIlSuggerimentoDelCampo) {
    const std::pair<int, const char*> casi[] = {
        {Campo::PrezzoUnitario, "F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario"},
        {Campo::NotaSopra, "F7=Inserisce nella nota la descrizione lunga"},
        {Campo::NotaSotto, "F7=Inserisce nella nota la descrizione lunga"},
    };
    for (const auto& [indice, suggerimento] : casi) {
        // The panel is emptied before each entry, so the hint read next can only come from this
        // field and not from the one before.
        f->Messaggio(QString());
        f->txt_GotFocus(indice);
        EXPECT_EQ(f->Messaggio(), QString::fromUtf8(suggerimento)) << indice;
    }
    // A field without a hint of its own must not clear the panel, or an error message would vanish
    // as soon as the user moved on.
    f->Messaggio(QStringLiteral("resta"));
    f->txt_GotFocus(Campo::Quantita);
    EXPECT_EQ(f->Messaggio(), QStringLiteral("resta"));
}

TEST_P(CampiRiga, IlFuocoSulCampoFaLaFotografiaEIlContatoreLoPassaAvanti) {
    f->txt(Campo::Quantita)->setText(QStringLiteral("7"));
    // Here the snapshot comes from a real change of focus, which shows that the widget's focus
    // event reaches the handler the other tests call by hand.
    Fuoco(f->txt(Campo::Quantita));
    EXPECT_EQ(f->msValPrec.value(Campo::Quantita), QStringLiteral("7"));
    // The snapshot is removed first, so the value found afterwards can only come from
    // GotTxtActive, which repeats the entry code for the field that has the focus.
    f->msValPrec.remove(Campo::Quantita);
    f->GotTxtActive();
    EXPECT_EQ(f->msValPrec.value(Campo::Quantita), QStringLiteral("7"));
    // the record counter never keeps the focus
    f->txtRiga()->setFocus();
    // Two rounds of waiting leave room for a focus change that is itself queued while the first
    // round is handled.
    PilotaFinestra::Attendi();
    PilotaFinestra::Attendi();
    EXPECT_NE(QApplication::focusWidget(), f->txtRiga());
}

// ---- lookups -------------------------------------------------------------------------------------------

TEST_P(CampiRiga, OgniTastoApreLaSuaRicercaELaSceltaVaNelCampo) {
    // One case per field: the end of the lookup's caption, the code to choose in it, the text the
    // box must then hold, and the object name of the control that shows the description. Only the
    // account differs between chosen and expected text, as it is edited without dashes.
    struct Caso {
        int indice;
        const char *ricerca, *codice, *atteso, *descrizione;
    } const casi[] = {
        {Campo::Articolo, "Articolo", "MON-27", "MON-27", "txt_26"},
        {Campo::Livello1, "Livello", "M", "M", "lab_21"},
        {Campo::Livello2, "Livello", "XL", "XL", "lab_22"},
        {Campo::Iva, "Iva", "10", "10", "lab_130"},
        {Campo::Um, "ArtUm", "KG", "KG", "lab_140"},
        {Campo::ContoRicavo, "Conto", "40-01-0001", "40010001", "lab_160"},
        {Campo::CentroDiCosto, "CentroDiCosto", "LOG", "LOG", "lab_165"},
        {Campo::BeneUsato, "BeniUsati:BeneUsato", "PROVA-BU2", "PROVA-BU2", "lab_195"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.indice);
        // The two levels need an article with a size group, or there are no level codes to offer.
        // For the other fields the article is blank, which also clears the box in the article's
        // own case.
        f->txt(Campo::Articolo)
            ->setText(k.indice == Campo::Livello1 || k.indice == Campo::Livello2 ? QStringLiteral("PROVA-TAGLIE")
                                                                                 : QString());
        if (k.indice != Campo::Articolo)
            f->txt(k.indice)->clear();
        Scegli(QStringLiteral("Codice"), QString::fromUtf8(k.codice));
        Tasto(k.indice, kF2);
        // An empty queue proves that the lookup really opened and used the answer. Without this
        // check a key that did nothing could go unnoticed where the caption is left from the case
        // before.
        EXPECT_TRUE(pilota->Dialoghi().codaVuota());
        EXPECT_EQ(titolo, QStringLiteral("Ricerca ") + QString::fromLatin1(k.ricerca));
        EXPECT_EQ(f->txt(k.indice)->text().trimmed(), QString::fromUtf8(k.atteso));
        // The text is read as a Qt property because the description sits in a text box for the
        // article and in labels for the others, which share no class with a text() method.
        EXPECT_FALSE(Controllo(QString::fromLatin1(k.descrizione))->property("text").toString().isEmpty());
    }
    // the levels offered are those of the article's group; the used goods show whether they are closed
    f->txt(Campo::Articolo)->setText(QStringLiteral("PROVA-TAGLIE"));
    f->txt(Campo::Livello1)->clear();
    Scegli(QStringLiteral("Codice"), QStringLiteral("S"));
    Tasto(Campo::Livello1, kF2);
    // The comparison includes the order: the codes come sorted as text, so L stands before S, and
    // not from the smallest size to the largest.
    EXPECT_EQ(righe, (QStringList{"L", "M", "S", "XL"}));
    // The empty value takes the first row, as this step is about the columns shown and not about
    // which used good is chosen.
    Scegli(QStringLiteral("Codice"), QString());
    Tasto(Campo::BeneUsato, kF2);
    EXPECT_TRUE(intestazioni.contains(QStringLiteral("chiuso"))) << intestazioni.join(',').toStdString();
    // the ".." button of a field opens the same lookup
    f->txt(Campo::CentroDiCosto)->clear();
    Scegli(QStringLiteral("Codice"), QStringLiteral("COMM"));
    f->ComHlp(Campo::CentroDiCosto)->click();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    EXPECT_EQ(f->txt(Campo::CentroDiCosto)->text(), QStringLiteral("COMM"));
}

TEST_P(CampiRiga, IlTastoRilasciatoSulCampoApreLaRicerca) {
    Scegli(QStringLiteral("Codice"), QStringLiteral("COMM"));
    f->txt(Campo::CentroDiCosto)->clear();
    Fuoco(f->txt(Campo::CentroDiCosto));
    // A real key event sent to the focused box with Qt's key value. Unlike the Tasto helper it
    // also covers the way from the widget to the handler, including the change to the codes used
    // there.
    pilota->Tasto(Qt::Key_F2);
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    EXPECT_EQ(f->txt(Campo::CentroDiCosto)->text(), QStringLiteral("COMM"));
}

TEST_P(CampiRiga, ArticoloConMaiuscoloEAltriTasti) {
    auto& g = shell::globali();
    // Pictures are switched on first, so that the "N" seen while the lookup is open, and the "S"
    // found after it, show that the setting is changed only for that time.
    g.gsImmaginiArt = QStringLiteral("S");
    QString immaginiDurante;
    bool aiutoDurante = false;
    // what leaving the article reads: whether its lookup is running
    const quote_rows::frmPrvDett& uscita = *f;
    // Shift+F2 opens the article lookup of F5, without pictures, and marks the article lookup as running
    pilota->Dialoghi().RispondiCon([&](QDialog& d) {
        immaginiDurante = g.gsImmaginiArt;
        aiutoDurante = uscita.AiutoArticoloAperto();
        titolo = d.windowTitle();
        return 0;
    });
    Tasto(Campo::Articolo, kF2, 1);
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    EXPECT_EQ(titolo, QStringLiteral("Ricerca Articolo"));
    EXPECT_EQ(immaginiDurante, QStringLiteral("N"));
    EXPECT_TRUE(aiutoDurante);
    // The setting and the running mark are put back even though the lookup was closed with nothing
    // chosen.
    EXPECT_EQ(g.gsImmaginiArt, QStringLiteral("S"));
    EXPECT_FALSE(uscita.AiutoArticoloAperto());
    // Shift+F7 too; F5 without Shift, and Shift on any other field, open nothing
    Annulla();
    Tasto(Campo::Articolo, kF7, 1);
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    // No answer is queued for the next three keys, so the check is on the number of dialogs shown,
    // which must not grow.
    const int mostrati = pilota->Dialoghi().mostrati().size();
    Tasto(Campo::Articolo, kF5);
    Tasto(Campo::Iva, kF2, 1);
    Tasto(Campo::Articolo, 112); // F1 is not a lookup key
    EXPECT_EQ(pilota->Dialoghi().mostrati().size(), mostrati);
    // F3 and F4 open it without Shift
    for (int tasto : {kF3, kF4}) {
        Annulla();
        Tasto(Campo::Articolo, tasto);
        EXPECT_TRUE(pilota->Dialoghi().codaVuota()) << tasto;
    }
}

TEST_P(CampiRiga, ConLaRicercaPerCodiceABarreArrivaIlCodiceABarre) {
    // The article is still chosen by its code, MON-27. The setting decides what reaches the box:
    // with 1 the article's barcode, with 0 the code that was chosen.
    Esegui("UPDATE Articoli SET BarCode = '8001234567897' WHERE Articolo = 'MON-27'");
    for (const auto& [barre, atteso] : {std::pair{1, "8001234567897"}, std::pair{0, "MON-27"}}) {
        shell::globali().giRicCodBar = barre;
        f->txt(Campo::Articolo)->clear();
        Scegli(QStringLiteral("Codice"), QStringLiteral("MON-27"));
        Tasto(Campo::Articolo, kF2);
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QString::fromLatin1(atteso)) << barre;
    }
}

// ---- unit price ------------------------------------------------------------------------------------------

TEST_P(CampiRiga, F3CercaNeiListiniConScontoZonaEIva) {
    // The zone discount is an amount taken off the list price and not a percentage, and VAT is
    // added or removed only when list and quote differ. The last two texts are the unit price and
    // the row total for a quantity of 2.
    struct Caso {
        const char* nome;
        const char *articolo, *listino, *settore;
        bool prezziIvati;
        double zona, iva;
        const char *prezzo, *totale;
    } const casi[] = {
        {"senza sconto zona", "PROVA-DIECI", "01", "", false, 0, 22, "10,00", "20,00"},
        {"zona oltre il prezzo", "PROVA-DIECI", "01", "", false, 12, 22, "0,00", "0,00"},
        {"prezzo negativo", "PROVA-RESO", "01", "", false, 1, 22, "-6,00", "-12,00"},
        {"settore senza zona", "PROVA-DIECI", "01", "N", false, 12, 22, "10,00", "20,00"},
        {"listino ivato, documento netto", "PROVA-DIECI", "PI", "N", false, 0, 22, "100,00", "200,00"},
        {"listino netto, documento ivato", "PROVA-DIECI", "01", "N", true, 0, 22, "12,20", "24,40"},
        {"listino e documento ivati", "PROVA-DIECI", "PI", "N", true, 0, 22, "122,00", "244,00"},
    };
    // Traced cases: 10 less a zone discount of 12 stops at 0, but -5 less 1 gives -6, as a price
    // already negative is not held at zero. Sector "N" leaves the zone out. 122 / 1.22 = 100
    // brings a VAT list into a net quote, and 10 x 1.22 = 12.20 does the reverse.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // This comes first because it may open a new window, which would lose the fields and
        // values set below.
        PrezziIvati(k.prezziIvati);
        Digita(Campo::Articolo, QString::fromLatin1(k.articolo));
        Digita(Campo::Quantita, QStringLiteral("2"));
        // A starting price that none of the cases expects, so the price found at the end must come
        // from the lookup.
        Digita(Campo::PrezzoUnitario, QStringLiteral("1,00"));
        f->Ricordato().settore = QString::fromLatin1(k.settore);
        f->odPercIva = k.iva;
        // The zone discount belongs to the customer held by the quote's header window and not to
        // the row, so it is set there.
        testata->Cliente().odZonaSconto = k.zona;
        // The row is chosen by its list code. On list 01 PROVA-DIECI has two valid prices with
        // that code, and the first one offered, 10, is taken.
        Scegli(QStringLiteral("Codice"), QString::fromLatin1(k.listino));
        Tasto(Campo::PrezzoUnitario, kF3);
        EXPECT_TRUE(pilota->Dialoghi().codaVuota());
        EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QString::fromLatin1(k.prezzo));
        EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QString::fromLatin1(k.totale));
        // The chosen row comes from a lookup on lists, so its code must end up in the price only
        // and leave the article box as it was.
        EXPECT_EQ(f->txt(Campo::Articolo)->text(), QString::fromLatin1(k.articolo));
    }
}

TEST_P(CampiRiga, F3MostraSoloIPrezziValidiAllaDataENienteSceltoNonCambiaNulla) {
    f->txt(Campo::Articolo)->setText(QStringLiteral("PROVA-DIECI"));
    // With this sector no zone discount applies, so the prices shown are those stored.
    f->Ricordato().settore = QStringLiteral("N");
    // An answer of its own instead of Scegli, because each row has to be kept with its price: the
    // list code alone would not tell the two prices on list 01 apart.
    pilota->Dialoghi().RispondiCon([this](QDialog& d) {
        auto& r = static_cast<FinestraRicerca&>(d);
        const QAbstractItemModel& m = *r.dbgRicerca()->model();
        righe.clear();
        for (int riga = 0; riga < m.rowCount(); ++riga)
            righe << m.index(riga, Colonna(m, QStringLiteral("Codice"))).data().toString() + QLatin1Char(':') +
                         QString::number(m.index(riga, Colonna(m, QStringLiteral("Prezzo"))).data().toDouble());
        return 0;
    });
    // The total of 9,00 is an arbitrary text, not one worked out from the row, so any
    // recalculation after the cancelled lookup would show.
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("3,00"));
    f->txt(Campo::TotaleRiga)->setText(QStringLiteral("9,00"));
    Tasto(Campo::PrezzoUnitario, kF3);
    // Sorted as text, so "01:10" comes before "01:8". The check is on which prices are offered;
    // 01:11 is missing because it starts on 1 December 2024.
    righe.sort();
    // the prices starting after the quote's date are not offered; the earlier ones are, the latest first
    EXPECT_EQ(righe, (QStringList{"01:10", "01:8", "PI:122"}));
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("3,00"));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("9,00"));
    EXPECT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("PROVA-DIECI"));
}

TEST_P(CampiRiga, F7SulPrezzoScorporaOAggiungeLIva) {
    // The quote decides the direction. In a quote without VAT F7 takes it off, 122 / 1.22 = 100
    // and 110 / 1.10 = 100; in one with VAT it adds it, 100 x 1.22 = 122. At a rate of 0 the
    // amount stays and is only formatted, from 50 to 50,00.
    struct Caso {
        bool ivati;
        const char *prima, *dopo;
        double iva;
    } const casi[] = {{false, "122,00", "100,00", 22},
                      {false, "110", "100,00", 10},
                      {false, "50", "50,00", 0},
                      {true, "100,00", "122,00", 22}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.prima);
        PrezziIvati(k.ivati);
        // Set after PrezziIvati, since the rate is kept in the window and a reopened one would not
        // have it.
        f->odPercIva = k.iva;
        Digita(Campo::Quantita, QStringLiteral("3"));
        Digita(Campo::PrezzoUnitario, QString::fromLatin1(k.prima));
        Tasto(Campo::PrezzoUnitario, kF7);
        EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QString::fromLatin1(k.dopo));
        // The price must reach the row under edit as well as the box, and the total has to follow
        // it: with a quantity of 3, a price of 122 gives 366.
        EXPECT_EQ(f->Legame().Riga().Riga().prezzoUnitario, ggUtil().ValoreDouble(QString::fromLatin1(k.dopo)));
        EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga)),
                  3 * ggUtil().ValoreDouble(QString::fromLatin1(k.dopo)));
    }
}

TEST_P(CampiRiga, F2RileggeIlPrezzoEGliSconti) {
    Digita(Campo::Articolo, QStringLiteral("MON-27"));
    // The context is set by hand to list 01, without VAT and with no customer discount, so the
    // price read again is the plain list price and the total is simply twice that.
    auto& c = f->Contesto();
    c.osQualeImporto = QStringLiteral("V");
    c.osListino = QStringLiteral("01");
    c.osListIvato = QStringLiteral("N");
    c.osScontoClie.clear();
    f->Ricordato().settore = QStringLiteral("N");
    Digita(Campo::Um, QStringLiteral("PZ"));
    Digita(Campo::FatCon, QStringLiteral("1"));
    Digita(Campo::Quantita, QStringLiteral("2"));
    // Price, total and article discount start at values that are wrong for this article, so each
    // one is seen to be replaced.
    Digita(Campo::PrezzoUnitario, QStringLiteral("1,00"));
    Digita(Campo::TotaleRiga, QStringLiteral("2,00"));
    Digita(Campo::ScontoArt, QStringLiteral("50"));
    // F2 reads the price and the discounts together: 1,00 becomes 239,00, the discount of 50 is
    // emptied, and the total is 2 x 239 = 478.
    Tasto(Campo::PrezzoUnitario, kF2);
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("239,00"));
    EXPECT_EQ(f->txt(Campo::ScontoArt)->text(), QString()); // the article has no discount of its own
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("478,00"));
    // the ".." button does the same and takes the new price as the text on entry
    Digita(Campo::PrezzoUnitario, QStringLiteral("5,00"));
    f->ComHlp(Campo::PrezzoUnitario)->click();
    PilotaFinestra::Attendi();
    EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::PrezzoUnitario)), 239.0);
    // With the snapshot moved to the new price, leaving the box straight away does not count as a
    // change made by the user.
    EXPECT_EQ(f->msValPrec.value(Campo::PrezzoUnitario), f->txt(Campo::PrezzoUnitario)->text());
    // on the total discount only F2 reads the discounts again
    c.osScontoClie = QStringLiteral("5");
    Digita(Campo::ScontoTot, QStringLiteral("30"));
    for (int tasto : {kF3, kF4, kF5, kF7}) {
        Tasto(Campo::ScontoTot, tasto);
        EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("30")) << tasto;
    }
    Tasto(Campo::ScontoTot, kF2);
    EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("454,10"));
}

// ---- notes -----------------------------------------------------------------------------------------------

TEST_P(CampiRiga, F7NelleNoteInserisceLaDescrizioneLunga) {
    // F7 takes the text from what the window remembers of the article, so the test sets it there
    // and needs no article with a long description.
    f->Ricordato().desLunga = QStringLiteral("Monitor IPS");
    for (int indice : {Campo::NotaSopra, Campo::NotaSotto}) {
        SCOPED_TRACE(indice);
        auto* nota = qobject_cast<QPlainTextEdit*>(f->CampoTxt(indice));
        ASSERT_NE(nota, nullptr);
        // nothing selected: at the cursor
        nota->setPlainText(QStringLiteral("Prima  dopo"));
        QTextCursor cursore = nota->textCursor();
        // Position 6 is between the two spaces of the text, so the description lands with one
        // space on each side.
        cursore.setPosition(6);
        // textCursor() returns a copy; moving it does nothing in the editor until it is set back.
        nota->setTextCursor(cursore);
        Tasto(indice, kF7);
        EXPECT_EQ(nota->toPlainText(), QStringLiteral("Prima Monitor IPS dopo"));
        // a selection is replaced
        cursore.setPosition(0);
        // Keeping the anchor at 0 while moving to 5 selects "Prima", the word that F7 then
        // replaces.
        cursore.setPosition(5, QTextCursor::KeepAnchor);
        nota->setTextCursor(cursore);
        Tasto(indice, kF7);
        EXPECT_EQ(nota->toPlainText(), QStringLiteral("Monitor IPS Monitor IPS dopo"));
        // other keys leave it alone
        Tasto(indice, kF2);
        EXPECT_EQ(nota->toPlainText(), QStringLiteral("Monitor IPS Monitor IPS dopo"));
    }
}

TEST_P(CampiRiga, F7NellaRigaDescrittivaInserisceUnaNotaFissa) {
    auto* testo = qobject_cast<QPlainTextEdit*>(f->CampoTxt(Campo::DescrizioneRigaDes));
    ASSERT_NE(testo, nullptr);
    testo->setPlainText(QStringLiteral("Condizioni: "));
    // setPlainText leaves the cursor at the start, and the note goes in at the cursor, so it is
    // moved to the end first.
    testo->moveCursor(QTextCursor::End);
    Scegli(QStringLiteral("Codice"), QStringLiteral("GAR"));
    Tasto(Campo::DescrizioneRigaDes, kF7);
    EXPECT_EQ(titolo, QStringLiteral("Ricerca NotaFissa"));
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("Condizioni: Garanzia di 24 mesi dalla data di consegna."));
    // A lookup closed with nothing chosen adds no text; without the second run a note inserted
    // twice, or a blank one, would not be noticed.
    Annulla();
    Tasto(Campo::DescrizioneRigaDes, kF7);
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("Condizioni: Garanzia di 24 mesi dalla data di consegna."));
}

TEST_P(CampiRiga, LaFinestraConIPulsantiDiRicercaEIlPannelloMessaggio) {
    for (int indice : {Campo::Articolo, Campo::Livello1, Campo::Livello2, Campo::PrezzoUnitario, Campo::ScontoTot,
                       Campo::Iva, Campo::Um, Campo::ContoRicavo, Campo::CentroDiCosto, Campo::BeneUsato}) {
        QToolButton* b = f->ComHlp(indice);
        ASSERT_NE(b, nullptr) << indice;
        // Button and field need the same parent, because the next check compares their x
        // positions, which are relative to the parent.
        EXPECT_EQ(b->parentWidget(), f->txt(indice)->parentWidget()) << indice;
        EXPECT_GE(b->x(), f->txt(indice)->geometry().right()) << indice;
    }
    // Entering the price puts its hint in the panel, so the panel has something to show when it is
    // checked and when the screenshot is taken.
    f->txt_GotFocus(Campo::PrezzoUnitario);
    const QWidget* pannello = Controllo(QStringLiteral("Messaggio"));
    EXPECT_TRUE(pannello->isVisible());
    // The panel's top is brought into the window's coordinates, while picTotPrz gives its position
    // within its own parent, so the comparison counts on that parent being laid out from the
    // window's top.
    EXPECT_GE(pannello->mapTo(f, QPoint(0, 0)).y(), f->picTotPrz()->geometry().bottom());
    // The engine's name is part of the file name, so the runs on the two engines do not overwrite
    // each other's picture.
    EXPECT_TRUE(SalvaSchermata(*f, QStringLiteral("frmPrvDett_campi_") + NomeMotore(GetParam())));
}

// ---- leaving a field -------------------------------------------------------------------------------------

// Leaving a field as a user does: the text on entry is the snapshot, then the new text is typed.
void CampiRiga::Lascia(int indice, const QString& prima, const QString& dopo) {
    // Sets the snapshot by hand without calling the entry code, so no hint is shown, no dashes are
    // removed and a red field does not get the error marker. Tests that need any of these call
    // txt_GotFocus themselves. The text is set by a helper that serves both one-line and
    // multi-line boxes.
    UtilGenerali::ImpostaTestoControllo(f->CampoTxt(indice), prima);
    f->msValPrec[indice] = prima;
    UtilGenerali::ImpostaTestoControllo(f->CampoTxt(indice), dopo);
    // The handler is called directly and the focus does not move; a test about where the focus
    // goes next has to use real focus changes.
    f->txt_LostFocus(indice);
}

TEST_P(CampiRiga, UnCampoInvariatoERiformattatoSoltanto) {
    f->txt(Campo::Articolo)->setText(QStringLiteral("MON-27"));
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), shell::globali().glColoreSfondo);
    // The expected text is built with the field's own mask, so the test does not depend on how
    // many decimals the quote shows.
    const QString maschera = Ctrl().MascheraCampo(f->masNomeCampo(Campo::PrezzoUnitario));
    // 99 is a marker: any working out of the amounts would replace it.
    f->txt(Campo::TotaleRiga)->setText(QStringLiteral("99"));
    Lascia(Campo::PrezzoUnitario, QStringLiteral("1234,5"), QStringLiteral("1234,5"));
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), ggUtil().FormattaValore(QVariant(1234.5), maschera));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("99")); // no amounts worked out
    // Leaving the account puts back the dashes that entering it took away, even when nothing was
    // changed.
    Lascia(Campo::ContoRicavo, QStringLiteral("40010001"), QStringLiteral("40010001"));
    EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QStringLiteral("40-01-0001"));
    // coded fields are left alone: nothing is decoded
    f->lab(Dato::DescIva)->setText(QStringLiteral("vecchia"));
    Lascia(Campo::Iva, QStringLiteral("10"), QStringLiteral("10"));
    EXPECT_EQ(f->lab(Dato::DescIva)->text(), QStringLiteral("vecchia"));
    f->lab(Dato::DescLivello1)->setText(QStringLiteral("vecchia"));
    Lascia(Campo::Livello1, QStringLiteral("M"), QStringLiteral("M"));
    EXPECT_EQ(f->lab(Dato::DescLivello1)->text(), QStringLiteral("vecchia"));
    // a field that was in red on entry counts as changed, even with the same text
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Iva), shell::globali().glColoreErrore);
    // The real entry code is needed here, as it is what stores the error marker. Leaving then
    // decodes the code 10 again and takes the red away.
    f->txt_GotFocus(Campo::Iva);
    f->txt_LostFocus(Campo::Iva);
    EXPECT_EQ(f->lab(Dato::DescIva)->text(), QStringLiteral("Imponibile con aliquota ridotta 10%"));
    EXPECT_FALSE(InErrore(Campo::Iva));
}

TEST_P(CampiRiga, QuantitaEvasa) {
    // The warning comes when the quantity is at or below what was evaded, and only if something
    // was evaded: 5 against 5 and 3 against 5 warn, 6 against 5 and 0 against 0 do not. An article
    // row warns even when unchanged, a descriptive row has slightly different wording, and an
    // unchanged command row stays silent.
    struct Caso {
        const char* nome;
        const char *tipo, *prima, *dopo, *evasa;
        const char* messaggio;
    } const casi[] = {
        {"uguale all'evasa, senza cambiarla", "A", "5", "5", "5",
         "Quantità preventivo inferiore o uguale a quella evasa"},
        {"sotto l'evasa", "A", "8", "3", "5", "Quantità preventivo inferiore o uguale a quella evasa"},
        {"sopra l'evasa", "A", "8", "6", "5", ""},
        {"niente evaso, quantita 0", "A", "8", "0", "0", ""},
        {"niente evaso, senza cambiarla", "A", "0", "0", "", ""},
        {"riga descrittiva cambiata", "D", "8", "3", "5", "Quantità in preventivo inferiore o uguale a quella evasa"},
        {"riga comando invariata", "C", "3", "3", "5", ""},
    };
    // while a new row is inserted the quantity is not checked against what was evaded
    Comando("Nuovo");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    f->lab(Dato::QtaEvasa)->setText(QStringLiteral("5"));
    Lascia(Campo::Quantita, QStringLiteral("8"), QStringLiteral("3"));
    EXPECT_EQ(f->Messaggio(), QString());
    EXPECT_FALSE(InErrore(Campo::Quantita));
    // Inserting has to be cancelled before the cases below, since in that state the same
    // quantities give no warning.
    f->AnnullaIns();
    PilotaFinestra::Attendi();
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        f->txt(Campo::TipoRiga)->setText(QString::fromLatin1(k.tipo));
        f->txt(Campo::Articolo)->clear();
        f->lab(Dato::QtaEvasa)->setText(QString::fromLatin1(k.evasa));
        // The previous case may have left the box red, and the last check of the loop reads that
        // colour.
        UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Quantita), shell::globali().glColoreSfondo);
        // This has to come after the type, article and evaded quantity are written and before the
        // field is left, as it takes the row from what the boxes show.
        f->Legame().RigaMostrata(); // a row shown with this type and this quantity evaded
        Lascia(Campo::Quantita, QString::fromLatin1(k.prima), QString::fromLatin1(k.dopo));
        EXPECT_EQ(f->Messaggio(), QString::fromUtf8(k.messaggio));
        EXPECT_EQ(InErrore(Campo::Quantita), *k.messaggio != '\0');
    }
}

TEST_P(CampiRiga, LaQuantitaCercaLoScontoQuantitaEICalcoliDellaRiga) {
    // The row is written through Legame(), which holds the row under edit, so the boxes and that
    // row start out with the same values.
    f->Legame().ScriviTesto(Campo::Articolo, QStringLiteral("CAR-A4"));
    f->Legame().ScriviTesto(Campo::StatoRiga, QString());
    f->Legame().ScriviTesto(Campo::Promozione, QStringLiteral("N"));
    f->Legame().ScriviTesto(Campo::PrezzoUnitario, QStringLiteral("10,00"));
    f->Legame().ScriviTesto(Campo::TotaleRiga, QStringLiteral("50,00"));
    // a quantity of 0 on a row priced by the unit leaves it no amount
    Lascia(Campo::Quantita, QStringLiteral("5"), QStringLiteral("0"));
    EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga)), 0.0);
    // The quantity of 60 brings in a quantity discount of 5: 60 x 10,00 = 600, less 5% is 570.
    Lascia(Campo::Quantita, QStringLiteral("5"), QStringLiteral("60"));
    EXPECT_EQ(f->txt(Campo::ScontoQuant)->text(), QStringLiteral("5"));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("570,00"));
    // a row already in promotion keeps its discounts
    f->Legame().ScriviTesto(Campo::Promozione, QStringLiteral("S"));
    f->Legame().ScriviTesto(Campo::ScontoQuant, QString());
    // Another change of quantity, but with the promotion set no quantity discount is looked up, so
    // the emptied box stays empty.
    Lascia(Campo::Quantita, QStringLiteral("60"), QStringLiteral("70"));
    EXPECT_EQ(f->txt(Campo::ScontoQuant)->text(), QString());
}

TEST_P(CampiRiga, ColliDallaQuantitaEQuantitaDaiColli) {
    // Packages are rounded up: 10 pieces at 4 per package need 3, at 5 per package exactly 2. With
    // 0 or no pieces per package nothing is divided and the box stays empty.
    struct DaQuantita {
        const char *pezzi, *colli;
    } const daQuantita[] = {{"4", "3"}, {"5", "2"}, {"0", ""}, {"", ""}};
    for (const DaQuantita& k : daQuantita) {
        SCOPED_TRACE(k.pezzi);
        f->Legame().ScriviDato(Dato::PezziConf, QString::fromLatin1(k.pezzi));
        f->Legame().ScriviTesto(Campo::Colli, QString());
        Lascia(Campo::Quantita, QStringLiteral("1"), QStringLiteral("10"));
        EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::Colli)), ggUtil().ValoreDouble(QString::fromLatin1(k.colli)));
        // Checked apart from the number, because an empty box and a box showing 0 are different
        // results that a numeric comparison may not tell apart.
        EXPECT_EQ(f->txt(Campo::Colli)->text().isEmpty(), *k.colli == '\0');
    }
    // Packages go from 2 to 3 with 6 pieces each. A quantity of 12 matches the old 2 x 6 and
    // becomes 18; 13 does not match, so it is kept as typed by hand; 0 is filled in with 18. With
    // no pieces per package the quantity stays.
    struct DaColli {
        const char *pezzi, *qta, *attesa;
    } const daColli[] = {{"6", "12", "18"}, {"6", "13", "13"}, {"6", "0", "18"}, {"0", "12", "12"}};
    for (const DaColli& k : daColli) {
        SCOPED_TRACE(k.qta);
        f->Legame().ScriviDato(Dato::PezziConf, QString::fromLatin1(k.pezzi));
        f->Legame().ScriviTesto(Campo::Quantita, QString::fromLatin1(k.qta));
        f->msValPrec[30] = QString::fromLatin1(k.qta);
        Lascia(Campo::Colli, QStringLiteral("2"), QStringLiteral("3"));
        EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::Quantita)), ggUtil().ValoreDouble(QString::fromLatin1(k.attesa)));
    }
}

TEST_P(CampiRiga, ValoriNumericiNonValidi) {
    for (int indice : {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::PercProvv1,
                       Campo::PercProvv2}) {
        SCOPED_TRACE(indice);
        // With nothing evaded the check on the evaded quantity stays silent, so the message read
        // below is the one about the number.
        f->lab(Dato::QtaEvasa)->clear();
        // "12x" starts like a number; it must be refused as a whole and not read as 12.
        Lascia(indice, QStringLiteral("1"), QStringLiteral("12x"));
        EXPECT_TRUE(InErrore(indice));
        EXPECT_EQ(f->Messaggio(), QStringLiteral("Campo numerico: valore non valido"));
        EXPECT_EQ(f->txt(indice)->text(), QStringLiteral("12x")); // the text typed stays
        UtilGenerali::ImpostaColoreSfondo(f->txt(indice), shell::globali().glColoreSfondo);
    }
}

TEST_P(CampiRiga, UnitaDiMisuraEFattoreDiConversione) {
    f->txt(Campo::Articolo)->setText(QStringLiteral("PROVA-DIECI"));
    // Three units with a known factor: the article's own, which counts as 1, the purchase unit
    // with 12 and the sales unit with 0,5.
    f->Ricordato().um = QStringLiteral("PZ");
    f->Ricordato().umAcquisti = QStringLiteral("CF");
    f->Ricordato().umVendite = QStringLiteral("KG");
    f->Ricordato().fattoreAcquisti = QStringLiteral("12");
    f->Ricordato().fattoreVendite = QStringLiteral("0,5");
    // The factor follows the new unit whatever its case: kg gives 0,5 and pz gives 1. MT is a
    // valid unit but none of the article's three, so the factor is emptied. PZ to pz is no change,
    // and XX does not exist; in both the factor stays.
    struct Caso {
        const char *prima, *dopo, *fattore, *messaggio;
    } const casi[] = {
        {"PZ", "kg", "0,5", ""}, {"PZ", "CF", "12", ""}, {"KG", "pz", "1", ""},
        {"PZ", "MT", "", ""},    {"PZ", "pz", "7", ""},  {"PZ", "XX", "7", "Codice Unità di Misura non valido"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.dopo);
        // None of the units proposes 7, so finding it afterwards means the factor was left alone.
        f->txt(Campo::FatCon)->setText(QStringLiteral("7"));
        Lascia(Campo::Um, QString::fromLatin1(k.prima), QString::fromLatin1(k.dopo));
        EXPECT_EQ(f->txt(Campo::FatCon)->text(), QString::fromLatin1(k.fattore));
        EXPECT_EQ(f->Messaggio(), QString::fromUtf8(k.messaggio));
        EXPECT_EQ(InErrore(Campo::Um), *k.messaggio != '\0');
        if (QString::fromLatin1(k.fattore) != QStringLiteral("7")) {
            EXPECT_EQ(f->msValPrec.value(Campo::FatCon),
                      QStringLiteral("7")); // the factor's old value before the proposal
        }
    }
}

TEST_P(CampiRiga, ContoConTrattinoECodiciDecodificati) {
    // An account typed with dashes is refused before it is looked up: the text stays as typed and
    // the description does not turn into the one for a missing code, although this account exists.
    Lascia(Campo::ContoRicavo, QString(), QStringLiteral("40-01-0001"));
    EXPECT_EQ(f->Messaggio(), QStringLiteral("Non usare - nel campo conto"));
    EXPECT_TRUE(InErrore(Campo::ContoRicavo));
    EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QStringLiteral("40-01-0001"));
    EXPECT_NE(f->lab(Dato::DescContoRicavo)->text(), QStringLiteral("** INESISTENTE **"));
    // The same account without dashes is accepted, and its dashes are then added for display.
    Lascia(Campo::ContoRicavo, QString(), QStringLiteral("40010001"));
    EXPECT_EQ(f->Messaggio(), QString());
    EXPECT_FALSE(InErrore(Campo::ContoRicavo));
    EXPECT_EQ(f->txt(Campo::ContoRicavo)->text(), QStringLiteral("40-01-0001"));
    // An unknown code gives the fixed description and the error colour. An emptied field is no
    // error: it just has no description.
    struct Caso {
        int indice;
        const char *codice, *descrizione;
        bool errore;
    } const casi[] = {
        {Campo::CentroDiCosto, "LOG", "Logistica e magazzino", false},
        {Campo::CentroDiCosto, "NO", "** INESISTENTE **", true},
        {Campo::BeneUsato, "PROVA-BU1", "Furgone usato", false},
        {Campo::BeneUsato, "NO", "** INESISTENTE **", true},
        {Campo::BeneUsato, "", "", false},
        {Campo::ContoRicavo, "99999999", "** INESISTENTE **", true},
        {Campo::Iva, "10", "Imponibile con aliquota ridotta 10%", false},
        {Campo::Iva, "99", "** INESISTENTE **", true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        // The old text "prima" is equal to none of the codes, so each case counts as a change and
        // is decoded.
        Lascia(k.indice, QStringLiteral("prima"), QString::fromLatin1(k.codice));
        EXPECT_EQ(f->lab(k.indice)->text(), QString::fromLatin1(k.descrizione));
        EXPECT_EQ(InErrore(k.indice), k.errore);
    }
}

TEST_P(CampiRiga, CodiciDeiLivelli) {
    f->txt(Campo::Articolo)->setText(QStringLiteral("PROVA-TAGLIE"));
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("3,00"));
    // An unknown code is marked red on both levels, but only the second one also gives a message.
    // In the last case l becomes L: a change of case alone is decoded again, which takes away the
    // error left by the case before.
    struct Caso {
        int indice;
        const char *prima, *dopo, *descrizione, *messaggio;
        bool errore;
    } const casi[] = {
        {Campo::Livello1, "", "M", "Taglia M", "", false},
        {Campo::Livello2, "", "L", "Taglia L", "", false},
        {Campo::Livello1, "", "ZZ", "** INESISTENTE **", "", true},
        {Campo::Livello2, "", "ZZ", "** INESISTENTE **", "Codice Livello non valido", true},
        {Campo::Livello2, "l", "L", "Taglia L", "", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.dopo);
        Lascia(k.indice, QString::fromLatin1(k.prima), QString::fromLatin1(k.dopo));
        EXPECT_EQ(f->lab(k.indice)->text(), QString::fromLatin1(k.descrizione));
        EXPECT_EQ(f->Messaggio(), QString::fromLatin1(k.messaggio));
        EXPECT_EQ(InErrore(k.indice), k.errore);
    }
}

TEST_P(CampiRiga, LaDescrizioneDellaRiga) {
    // The typed text is compared with the article's description without regard to case. When they
    // match, the changed description is emptied; when they differ, it is stored and its label
    // shown. Without an article the text is stored but the label stays hidden.
    struct Caso {
        const char *articolo, *descrizione, *salvata;
        bool modificata;
    } const casi[] = {
        {"MON-27", "Monitor 27 pollici IPS", "", false},
        {"MON-27", "monitor 27 POLLICI ips", "", false},
        {"MON-27", "Monitor 27 pollici IPS opaco", "Monitor 27 pollici IPS opaco", true},
        {"", "Servizio di consulenza", "Servizio di consulenza", false},
    };
    f->Ricordato().descrizione = QStringLiteral("Monitor 27 pollici IPS");
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        f->txt(Campo::Articolo)->setText(QString::fromLatin1(k.articolo));
        // An old value is planted so that emptying the box can be told from never writing to it.
        f->txt(Campo::DescrizioneModificata)->setText(QStringLiteral("vecchia"));
        Lascia(Campo::Descrizione, QString(), QString::fromLatin1(k.descrizione));
        EXPECT_EQ(f->txt(Campo::DescrizioneModificata)->text(), QString::fromLatin1(k.salvata));
        // isVisibleTo asks whether the label would be seen with the window shown, so the result
        // does not depend on the window being on screen.
        EXPECT_EQ(f->label1(Etichetta::DescrizioneModificata)->isVisibleTo(f), k.modificata);
        EXPECT_EQ(f->ArtDescrToApp(), *k.salvata != '\0');
    }
}

TEST_P(CampiRiga, NoteEStampa) {
    // personal settings: a note above is printed on this document, a note below has no default
    for (const auto& [indice, stampa, attesa, combo] : {std::tuple{420, 410, "A", 1}, std::tuple{440, 430, "N", 0}}) {
        SCOPED_TRACE(indice);
        // Both start from "no print", in the box and in the combo, so the "A" of the note above
        // can only come from the personal setting made in SetUp. The note below has a blank
        // setting and stays at "N".
        f->txt(stampa)->setText(QStringLiteral("N"));
        f->cob(stampa)->setCurrentIndex(0);
        Lascia(indice, QString(), QStringLiteral("Consegna al piano"));
        EXPECT_EQ(f->txt(stampa)->text(), QString::fromLatin1(attesa));
        EXPECT_EQ(f->cob(stampa)->currentIndex(), combo);
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f->CampoTxt(indice))->toPlainText(),
                  QStringLiteral("Consegna al piano"));
    }
    EXPECT_EQ(f->cob(Campo::NotaSopraStamp)->currentText(), QStringLiteral("Solo su doc. Attuale"));
    // a blank note keeps "no print"
    f->txt(Campo::NotaSopraStamp)->setText(QStringLiteral("N"));
    // The note goes from a text to blank. The setting for the note above is still "A", but it is
    // proposed only when there is something to print.
    Lascia(Campo::NotaSopra, QStringLiteral("x"), QString());
    EXPECT_EQ(f->txt(Campo::NotaSopraStamp)->text(), QStringLiteral("N"));
    // the descriptive row's text and a command's parameter are kept in the note above
    for (int indice : {Campo::DescrizioneRigaDes, Campo::ParametroComando}) {
        // The field's number is part of the text, so the second field cannot pass thanks to what
        // the first one left in the note.
        Lascia(indice, QString(), QStringLiteral("Testo %1").arg(indice));
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f->CampoTxt(Campo::NotaSopra))->toPlainText(),
                  QStringLiteral("Testo %1").arg(indice));
    }
}

TEST_P(CampiRiga, DataDiConsegnaNonValida) {
    // February 2024 has 29 days, so the text has the form of a date but names no day.
    Lascia(Campo::DataCons, QString(), QStringLiteral("31/02/2024"));
    EXPECT_TRUE(InErrore(Campo::DataCons));
    EXPECT_FALSE(f->Messaggio().isEmpty());
    // the box keeps the text; the row has no date
    EXPECT_EQ(f->txt(Campo::DataCons)->text(), QStringLiteral("31/02/2024"));
    // The row under edit takes no date at all, neither the last valid one nor a day moved into
    // March.
    EXPECT_TRUE(f->Legame().Riga().Riga().dataConsegna.isNull());
    Lascia(Campo::DataCons, QString(), QStringLiteral("28/02/2024"));
    EXPECT_FALSE(InErrore(Campo::DataCons));
    EXPECT_EQ(f->Messaggio(), QString());
    EXPECT_EQ(f->Legame().Riga().Riga().dataConsegna, QDate(2024, 2, 28));
}

TEST_P(CampiRiga, ArticoloNonValidoEFuocoOltreLaDescrizione) {
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), shell::globali().glColoreErrore);
    // The text does not change here; the red already on the box is enough for leaving it to report
    // the article again.
    Lascia(Campo::Articolo, QStringLiteral("NON-ESISTE"), QStringLiteral("NON-ESISTE"));
    EXPECT_EQ(f->Messaggio(), QStringLiteral("Codice Articolo non valido"));
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), shell::globali().glColoreSfondo);
    // a new code typed and the description entered: the focus goes on to the quantity
    f->txt(Campo::Descrizione)->setEnabled(true);
    // Real focus is needed in this part. The code is written after the box is entered, so the
    // snapshot holds the old article and the new one counts as typed.
    Fuoco(f->txt(Campo::Articolo));
    f->txt(Campo::Articolo)->setText(QStringLiteral("MON-27"));
    f->txt(Campo::Descrizione)->setFocus();
    PilotaFinestra::Attendi();
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Quantita));
    // the same code again: the description keeps the focus
    Fuoco(f->txt(Campo::Articolo));
    f->txt(Campo::Descrizione)->setFocus();
    PilotaFinestra::Attendi();
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Descrizione));
}

TEST_P(CampiRiga, ConIlCodiceABarreLaRigaSiSalvaDaSola) {
    auto& g = shell::globali();
    // Saving needs four things together: the switch on, the barcode search on, a valid article and
    // a price found. Each case takes away one of them, and no row may be saved.
    struct Caso {
        const char* nome;
        int ricCodBar;
        bool salva;
        const char* articolo;
    } const casi[] = {
        {"interruttore spento", 1, false, "MON-27"},
        {"ricerca per codice", 0, true, "MON-27"},
        {"articolo non valido", 1, true, "NON-ESISTE"},
        {"articolo senza prezzo", 1, true, "PROVA-SENZA"},
    };
    Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, IvaVendite) VALUES "
           "('PROVA-SENZA', 'Articolo senza prezzo', 'PZ', '22')");
    // the quote prices at the list the demo articles' prices are found on
    f = RiapriCon(QStringLiteral("Listino = '01'"));
    ASSERT_NE(f, nullptr);
    // Counted before the new row is begun, as the base for the checks that nothing, and later
    // exactly one row, was added.
    const int prima = Righe(QStringLiteral("QuotixDettApp")).size();
    Comando("Nuovo");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    Completa();
    f->txt(Campo::DescrizioneModificata)
        ->setText(QStringLiteral("Monitor 27 pollici IPS")); // as the article loading shows it
    f->txt(Campo::Quantita)->setText(QStringLiteral("1"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        g.giRicCodBar = k.ricCodBar;
        SalvaAllUscita(k.salva);
        // Article and price left by the previous case are removed; a leftover price would make the
        // article without a price look like one that has it.
        f->txt(Campo::Articolo)->clear();
        f->txt(Campo::PrezzoUnitario)->clear();
        Lascia(Campo::Articolo, QString(), QString::fromLatin1(k.articolo));
        // Saving may run from the event queue, so the wait is needed before concluding that
        // nothing was written.
        PilotaFinestra::Attendi();
        EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")).size(), prima);
        EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    }
    // a barcode read with its price found: the row is saved once and the next one started
    g.giRicCodBar = 1;
    SalvaAllUscita(true);
    f->txt(Campo::Articolo)->clear();
    Lascia(Campo::Articolo, QString(), QStringLiteral("MON-27"));
    PilotaFinestra::Attendi();
    const QStringList dopo = Righe(QStringLiteral("QuotixDettApp"));
    // On failure the texts of the dialogs shown are printed, as a message that stopped the saving
    // explains a missing row best.
    ASSERT_EQ(dopo.size(), prima + 1) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_TRUE(dopo.last().contains(QStringLiteral("MON-27")));
    // The state is again inserting, although the row was saved: the window has gone on to the next
    // new row.
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
}

// A discount and a unit price typed into their boxes reach the row under edit, which then holds what the boxes
// show; a price that is no number keeps its reason there, and the total stays as it was.
TEST_P(CampiRiga, LaRigaInModificaTieneCioCheLeCaselleMostrano) {
    namespace Campo = quote_rows::Campo;
    Batti(Campo::ScontoCli, QStringLiteral("10"));
    // A reference and not a copy, so the checks further down see each change made to the row in
    // the meantime.
    const quote_rows::RigaInModifica& riga = f->Legame().Riga();
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("1.560,60"));
    EXPECT_EQ(riga.Riga().sconti.cliente, QStringLiteral("10"));
    EXPECT_EQ(riga.Riga().importo, 1560.6);
    // A copy of the price, taken because the row read through the reference may change; it is what
    // the row must still hold after the invalid text.
    const std::optional<double> prezzo = riga.Riga().prezzoUnitario;
    ASSERT_TRUE(prezzo.has_value());

    Batti(Campo::PrezzoUnitario, QStringLiteral("abc"));
    EXPECT_TRUE(InErrore(Campo::PrezzoUnitario));
    // The reason is kept with the row under edit for that one field, so it can be read without
    // looking at the colour or the message panel.
    EXPECT_EQ(riga.Validita().Motivo(quote_rows::CampoRigaPreventivo::PrezzoUnitario),
              QStringLiteral("Campo numerico: valore non valido"));
    // the box keeps what was typed; the row keeps its price
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("abc"));
    EXPECT_EQ(riga.Riga().prezzoUnitario, prezzo);
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("1.560,60"));
    EXPECT_TRUE(SalvaSchermata(*f, QStringLiteral("frmPrvDett_riga_in_modifica_") + NomeMotore(GetParam())));
}

// The payment discount's check box ticked by the user stays in the row under edit while other boxes are left,
// and goes with it unticked.
TEST_P(CampiRiga, LaSpuntaDelloScontoPagamentoRestaNellaRigaInModifica) {
    // quote 1 works out no payment discount on its rows: only the tick reaches the row
    ASSERT_FALSE(f->Contesto().obScontoPagInDet);
    const quote_rows::RigaInModifica& riga = f->Legame().Riga();
    QCheckBox* spunta = f->che(Campo::SoggScontoPag);
    // Both values are worked out before the loop starts: first the opposite of the present state,
    // then the present state. Each click therefore makes a change, and the box ends as it began.
    for (bool spuntata : {!spunta->isChecked(), spunta->isChecked()}) {
        SCOPED_TRACE(spuntata);
        spunta->click();
        ASSERT_EQ(spunta->isChecked(), spuntata);
        // Leaving another field brings the boxes into the row again, which is where a tick that
        // had not been kept would be lost. The old text is blank each time, so the date counts as
        // changed in both rounds.
        Lascia(Campo::DataCons, QString(), QStringLiteral("28/02/2024"));
        EXPECT_EQ(riga.Riga().sconti.conScontoPagamento, spuntata);
        EXPECT_EQ(riga.Riga().dataConsegna, QDate(2024, 2, 28));
        EXPECT_EQ(f->txt(Campo::SoggScontoPag)->text(), spuntata ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

// A new row turned descriptive with its button and written: the row under edit holds its type and text, and none
// of the article row's quantity; turned back to an article row it takes the default quantity. Saved, the row shown
// again from the grid is the row under edit, the article row shown after it too.
TEST_P(CampiRiga, IlTipoDiRigaELaRigaMostrataEntranoNellaRigaInModifica) {
    const quote_rows::RigaInModifica& riga = f->Legame().Riga();
    // The number a box shows, with an empty box read as no value and not as 0, which is how the
    // row under edit keeps the difference.
    const auto cifraNelBox = [this](int indice) {
        const QString testo = f->txt(indice)->text();
        return testo.trimmed().isEmpty() ? std::nullopt : UtilGenerali::LeggiNumero(testo);
    };
    Premi("Inserisci");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    f->ComTipoRiga(1)->click();
    ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("A"));
    Lascia(Campo::DataCons, QString(), QStringLiteral("28/02/2024"));
    EXPECT_EQ(riga.Riga().tipoRiga, QStringLiteral("A"));
    EXPECT_EQ(riga.Riga().quantita, cifraNelBox(Campo::Quantita));
    f->ComTipoRiga(0)->click();
    ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("D"));
    // The descriptive text has no field of its own in the row: it is kept as the note above, and
    // the quantity of the former article row has to go.
    Lascia(Campo::DescrizioneRigaDes, QString(), QStringLiteral("Consegna al piano"));
    EXPECT_EQ(riga.Riga().tipoRiga, QStringLiteral("D"));
    EXPECT_EQ(riga.Riga().notaSopra, QStringLiteral("Consegna al piano"));
    EXPECT_EQ(riga.Riga().quantita, std::nullopt);
    EXPECT_EQ(riga.Riga().stampaNotaSopra, f->txt(Campo::NotaSopraStamp)->text());
    EXPECT_TRUE(
        SalvaSchermata(*f, QStringLiteral("frmPrvDett_riga_descrittiva_in_modifica_") + NomeMotore(GetParam())));

    Premi("Salva");
    int descrittiva = 0, articolo = 0;
    // Grid rows are counted from 1, which leaves 0 free to mean not found in the two variables.
    for (int linea = 1; linea <= f->dbgRiga()->model()->rowCount(); ++linea) {
        ClickRiga(linea);
        // The reference picks which variable this row may fill, and only the first row of each
        // kind is kept. Any type other than D counts as the article row here.
        int& trovata = f->txt(Campo::TipoRiga)->text() == QLatin1String("D") ? descrittiva : articolo;
        if (!trovata)
            trovata = linea;
    }
    ASSERT_NE(descrittiva, 0);
    ASSERT_NE(articolo, 0);
    // The article row is shown first, so its article and quantity are in the row under edit when
    // the descriptive one replaces them; anything left behind would show in the checks below.
    ClickRiga(articolo);
    ClickRiga(descrittiva);
    // the row's own text left as it was shown
    Lascia(Campo::DescrizioneRigaDes, QStringLiteral("Consegna al piano"), QStringLiteral("Consegna al piano"));
    EXPECT_EQ(riga.Riga().tipoRiga, QStringLiteral("D"));
    EXPECT_EQ(riga.Riga().articolo, QString());
    EXPECT_EQ(riga.Riga().notaSopra, QStringLiteral("Consegna al piano"));
    EXPECT_EQ(riga.Riga().quantita, std::nullopt);

    // Back the other way: the article row must fill the row under edit again with its own values,
    // and the descriptive text must not remain in its note.
    ClickRiga(articolo);
    Lascia(Campo::DataCons, QString(), QStringLiteral("28/02/2024"));
    EXPECT_EQ(riga.Riga().tipoRiga, QStringLiteral("A"));
    EXPECT_EQ(riga.Riga().articolo, f->txt(Campo::Articolo)->text());
    EXPECT_EQ(riga.Riga().quantita, cifraNelBox(Campo::Quantita));
    EXPECT_EQ(riga.Riga().prezzoUnitario, cifraNelBox(Campo::PrezzoUnitario));
    EXPECT_EQ(riga.Riga().notaSopra, UtilGenerali::TestoControllo(f->CampoTxt(Campo::NotaSopra)));
}

// Runs the whole suite on both database engines. Tests written with TEST_P do not run until the
// fixture is instantiated, and this has to stay after the fixture's definition.
QUOTIX_SU_ENTRAMBI_I_MOTORI(CampiRiga);

} // namespace
