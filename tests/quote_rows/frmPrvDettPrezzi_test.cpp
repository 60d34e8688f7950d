// The rows window's pricing of a row: discounts joined into the total discount, amounts from quantity, price
// and discount (and worked back from a total), the price search with its zone discount and promotions, the
// stock display and the decoded VAT, unit, revenue account and cost centre.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>

#include "CampoRiga.h"
#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "Schermate.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;
using util::BaseCalcolo;

namespace {

// Each test starts on a fresh rows window over quote 1, with price list 01 and fixed decimals,
// then fills boxes and calls the window's pricing methods directly. What the window reads on
// opening has to be in the database or the settings beforehand, so a test that needs other header
// values stores them and reopens through Preventivo.
class PrezziRiga : public ProvaFinestraRighe {
protected:
    // Null until SetUp has opened the window, and replaced by Preventivo on each reopening. Take
    // boxes and contexts from f again after such a call instead of keeping pointers to them.
    frmPrvDett* f = nullptr;

    // The order matters: settings and the stored header first, then the opening that reads them,
    // and last the values laid over the open window.
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that method, so it is
        // checked here before anything uses the database or the window.
        if (IsSkipped() || HasFailure())
            return;
        // Virtual dispatch reaches the derived fixture here, while the header is still closed; the
        // same setting made in a test body would come after the header had read it.
        PrimaDiAprire();
        Esegui(QStringLiteral("UPDATE QuotixTest SET Listino = '01' WHERE Anno = 2024 AND NumRif = 1"));
        f = Apri(1);
        ASSERT_NE(f, nullptr);
        // Decimals and rounding are fixed so that the expected texts do not depend on the
        // company's own settings.
        auto& g = shell::globali();
        g.giNumDecQta = 2;
        g.giNumDecQtaBis = 2;
        g.gbArrUnitIntermedio = false;
        g.gsDecodHelpAbil = QStringLiteral("N"); // a code that does not exist opens no list
        ValoriDiProva();
    }
    // The settings the header reads as it opens, given by the fixtures that need others.
    virtual void PrimaDiAprire() {}
    // Unit prices to the cent (the quote's currency, as stored, keeps four decimals for them).
    void ValoriDiProva() { f->Contesto().oiNumDecMonGes = 2; }
    // The rows window opened again on quote 1 as stored now, or stored first with `valori`.
    void Preventivo(const QString& valori = QString()) {
        // With no argument the quote is only read again, which is what a test wants after changing
        // another table, such as the document types; with an argument the header columns named in
        // it are stored first.
        f = valori.isEmpty() ? Riapri() : RiapriCon(valori);
        ASSERT_NE(f, nullptr);
        // The decimals are set on the context reached through the window just opened, so they have
        // to be set again after every reopening.
        ValoriDiProva();
    }
    // ASSERT_TRUE returns only from this helper: after a failed statement the test itself goes on,
    // with the failure already recorded.
    void Esegui(const QString& sql) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    // The background colour is the error mark itself, with no separate flag. Tests therefore read
    // it here, and elsewhere paint a box with glColoreErrore to simulate a refused code.
    bool InErrore(int indice) { return UtilGenerali::ColoreSfondo(f->txt(indice)) == shell::globali().glColoreErrore; }
    // The row ready for the price search on the quote's list (01 unless a test stored another) at the quote's date,
    // its article typed.
    void RigaArticolo(const char* articolo) {
        // The article is typed before the other values are set, so that they replace whatever the
        // typing brought in. The sector is emptied because a sector of "N" would switch the zone
        // discount off.
        auto& c = f->Contesto();
        c.osQualeImporto = QStringLiteral("V");
        Digita(Campo::Articolo, QString::fromLatin1(articolo));
        f->Ricordato().settore.clear();
        f->odPercIva = 22;
        f->AzzMemSconti();
        // the day the demo promotion starts: it runs then whatever the quote's date
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT DataInizioProm FROM ArtLisPromozioni WHERE Articolo = 'SED-ERG'")));
        ASSERT_TRUE(q.next());
        // The reference date is kept as dd/MM/yyyy text, so the date read from the database is
        // converted to that form.
        c.osDataRif = q.value(0).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
};

// ---- discounts ---------------------------------------------------------------------------------------------

TEST_P(PrezziRiga, IlTotaleScontiUnisceLeQuattroVociEloScontoPagamento) {
    // The first four texts go into the article, customer, quantity and table discount boxes. The
    // payment discount joins only when both the row's box is ticked and the quote works it out on
    // its rows, which is why the second and third cases each switch off one of the two.
    struct Caso {
        const char *art, *cli, *qta, *tab;
        bool spuntato, pagInDet;
        const char *totale, *equivalente;
    } const casi[] = {
        {"10", "5", "", "2", true, true, "10+5+2+3", "18,7237"},
        {"10", "5", "", "2", false, true, "10+5+2", "16,21"},
        {"10", "5", "", "2", true, false, "10+5+2", "16,21"},
        {"10", "-2", "", "", false, false, "10-2", "8,2"},
        {"", "0", "4", "", false, false, "4", "4"},
    };
    // Discounts apply in sequence, each on what the previous one left: 10+5+2+3 takes 100 to 90,
    // 85.5, 83.79 and 81.2763, hence 18,7237. A negative one is a surcharge: 10-2 gives 90 x 1.02
    // = 91.8, hence 8,2. Empty texts and "0" leave no trace in the joined text.
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.totale);
        // the quote's payment discount of 3, worked out on its rows or not
        const QString sulleRighe = k.pagInDet ? QStringLiteral("S") : QStringLiteral("N");
        // The setting is read from the header, so a change needs a reopening; cases that share the
        // value go on in the same window.
        if (testata->txt(CampoTestata::ScoPagSuDett)->text() != sulleRighe)
            Preventivo(QStringLiteral("ScontoPag = '3', ScoPagSuDett = '%1'").arg(sulleRighe));
        f->che(Campo::SoggScontoPag)->setChecked(k.spuntato);
        // All four boxes are written in every case, the empty ones too, otherwise a discount of
        // the case before would enter the total.
        Digita(Campo::ScontoArt, QString::fromLatin1(k.art));
        Digita(Campo::ScontoCli, QString::fromLatin1(k.cli));
        Digita(Campo::ScontoQuant, QString::fromLatin1(k.qta));
        Digita(Campo::ScontoTab, QString::fromLatin1(k.tab));
        f->CalcScontoTot(false);
        EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QString::fromLatin1(k.totale));
        EXPECT_EQ(f->lab(Dato::ScontoTotPerc)->text(), QString::fromLatin1(k.equivalente));
        EXPECT_FALSE(InErrore(Campo::ScontoTot));
    }
}

// Two signs in a row, as in "10+-5", make no valid discount: the equivalent falls to 0 and the box
// turns red. The second half shows that a valid text takes the red off again, so the mark does not
// outlive the mistake.
TEST_P(PrezziRiga, UnoScontoNonValidoSiMostraInRossoEValeZero) {
    Digita(Campo::ScontoTot, QStringLiteral("10+-5"));
    f->MostraScontoTot(false, false);
    EXPECT_EQ(f->lab(Dato::ScontoTotPerc)->text(), QStringLiteral("0"));
    EXPECT_TRUE(InErrore(Campo::ScontoTot));
    Digita(Campo::ScontoTot, QStringLiteral("10"));
    f->MostraScontoTot(false, false);
    EXPECT_EQ(f->lab(Dato::ScontoTotPerc)->text(), QStringLiteral("10"));
    EXPECT_FALSE(InErrore(Campo::ScontoTot));
}

// A deposit article keeps its discounts where the company does not take them off.
TEST_P(PrezziRiga, UnArticoloCauzioneTieneGliScontiSenzaLImpostazione) {
    // The deposit flag is written straight into the remembered article data, so no article has to
    // be typed. The discounts then join as usual, to "10+5".
    f->Ricordato().cauzione = QStringLiteral("S");
    Digita(Campo::ScontoArt, QStringLiteral("10"));
    Digita(Campo::ScontoCli, QStringLiteral("5"));
    f->CalcScontoTot(false);
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("10+5"));
}

// The company's setting that deposit articles have no discount, read as the header opens.
class PrezziCauzioniSenzaSconti : public PrezziRiga {
protected:
    // The setting goes in through this hook because the header reads it while opening, before any
    // test body runs.
    void PrimaDiAprire() override {
        primo.menu.ImpostaParPersonale(QStringLiteral("Articoli"), QStringLiteral("CauzAttNoSconti"),
                                       QStringLiteral("S"));
    }
};

// The same input as in the test above, with only the company setting changed: the total becomes an
// empty text, not "0".
TEST_P(PrezziCauzioniSenzaSconti, UnArticoloCauzioneNonHaSconti) {
    f->Ricordato().cauzione = QStringLiteral("S");
    Digita(Campo::ScontoArt, QStringLiteral("10"));
    Digita(Campo::ScontoCli, QStringLiteral("5"));
    f->CalcScontoTot(false);
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QString());
}

// A derived fixture is a test suite of its own, so it needs this instantiation besides the one for
// PrezziRiga at the end.
QUOTIX_SU_ENTRAMBI_I_MOTORI(PrezziCauzioniSenzaSconti);

// With list mode "P" no discount survives; with "Q" only the customer's does. The total must
// follow, so it is compared with the same expected text as the customer box.
TEST_P(PrezziRiga, UnPrezzoInPromozioneLasciaSoloLoScontoClienteAmmesso) {
    struct Caso {
        const char* modo;
        const char* cliente;
    } const casi[] = {{"P", ""}, {"Q", "5"}};
    // The stored customer discount is 5 while the boxes will hold 7, so the "5" expected for "Q"
    // can only be the customer's own discount read back, not the typed figure left in place.
    Preventivo(QStringLiteral("ScontoCli = '5'"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.modo);
        RigaArticolo("SCR-160");
        Digita(Campo::Quantita, QStringLiteral("1"));
        for (int i : {Campo::ScontoArt, Campo::ScontoCli, Campo::ScontoQuant, Campo::ScontoTab})
            Digita(i, QStringLiteral("7"));
        // The mode is set by hand after RigaArticolo, whose AzzMemSconti puts the modes back to
        // "N"; set earlier, it would be lost.
        f->MemoriaSconti().modoListino = QString::fromLatin1(k.modo);
        f->ElaboraSconti(false, false, true, false);
        EXPECT_EQ(f->txt(Campo::ScontoArt)->text(), QString());
        EXPECT_EQ(f->txt(Campo::ScontoQuant)->text(), QString());
        EXPECT_EQ(f->txt(Campo::ScontoTab)->text(), QString());
        EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), QString::fromLatin1(k.cliente));
        EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QString::fromLatin1(k.cliente));
    }
}

// ElaboraSconti must give up when the article box carries the error colour. The 7 typed as article
// discount is the witness: SCR-160 is a real article, so only the colour can stop the
// recalculation.
TEST_P(PrezziRiga, UnArticoloInErroreNonCambiaGliSconti) {
    RigaArticolo("SCR-160");
    // setText fills the box without the signals of user editing, such as textEdited, so the 7 is
    // simply there when ElaboraSconti runs.
    f->txt(Campo::ScontoArt)->setText(QStringLiteral("7"));
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), shell::globali().glColoreErrore);
    f->ElaboraSconti(true, false, true, false);
    EXPECT_EQ(f->txt(Campo::ScontoArt)->text(), QStringLiteral("7"));
}

TEST_P(PrezziRiga, AzzerareLaMemoriaDegliScontiELoScontoArticoloRiletto) {
    Esegui(QStringLiteral("UPDATE Articoli SET Sconto = '7+3' WHERE Articolo = 'SCR-160'"));
    // Every remembered discount and mode gets a value unlike its reset state, so a member that
    // AzzMemSconti forgot would show up below.
    f->Ricordato().sconto = f->MemoriaSconti().scontoListino = f->MemoriaSconti().scontoQta =
        f->MemoriaSconti().scontoTab = QStringLiteral("9");
    f->MemoriaSconti().modoListino = f->MemoriaSconti().modoQta = f->MemoriaSconti().modoTab = QStringLiteral("S");
    f->txt(Campo::ScontoArt)->setText(QStringLiteral("9"));
    f->AzzMemSconti();
    for (const QString* v : {&f->Ricordato().sconto, &f->MemoriaSconti().scontoListino, &f->MemoriaSconti().scontoQta,
                             &f->MemoriaSconti().scontoTab})
        EXPECT_EQ(*v, QString());
    for (const QString* v : {&f->MemoriaSconti().modoListino, &f->MemoriaSconti().modoQta, &f->MemoriaSconti().modoTab})
        EXPECT_EQ(*v, QStringLiteral("N"));
    // The two commission reductions go back to -2, not to 0, so a reset memory can be told from a
    // reduction of zero.
    EXPECT_EQ(f->mdPercRidProvv(), -2);
    EXPECT_EQ(f->mdPercRidProvvQta(), -2);
    EXPECT_EQ(f->txt(Campo::ScontoArt)->text(), QStringLiteral("9")); // the fields are not touched
    // The unknown article comes second on purpose: the memory holds "7+3" from the first, and
    // AzzRicSconto has to empty it when it finds no article rather than leave the old discount
    // there.
    for (const auto& [articolo, sconto] : {std::pair{"SCR-160", "7+3"}, std::pair{"NON-ESISTE", ""}}) {
        f->txt(Campo::Articolo)->setText(QString::fromLatin1(articolo));
        f->AzzRicSconto();
        EXPECT_EQ(f->Ricordato().sconto, QString::fromLatin1(sconto)) << articolo;
        EXPECT_EQ(f->MemoriaSconti().modoListino, QStringLiteral("N"));
    }
}

// ---- amounts -----------------------------------------------------------------------------------------------

// The amounts worked out from the typed figures are shown in their boxes; each base of the calculation and its
// rounding are the pricing's own cases (PrezziScontiRiga).
TEST_P(PrezziRiga, ImportiDaQuantitaPrezzoEScontoEAllIndietroDalTotale) {
    // With a quantity of 3: 3 x 10 less 10% is 27, less 20% is 24, and 3 x 12 with no discount is
    // 36.
    struct Caso {
        const char *prezzo, *sconto, *attesoTotale;
    } const casi[] = {
        {"10", "10", "27"},
        {"10", "20", "24"},
        {"12", "", "36"},
    };
    Digita(Campo::Quantita, QStringLiteral("3"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.attesoTotale);
        Digita(Campo::ScontoTot, QString::fromLatin1(k.sconto));
        Digita(Campo::PrezzoUnitario, QString::fromLatin1(k.prezzo));
        f->CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
        EXPECT_EQ(f->txt(Campo::Quantita)->text(), QStringLiteral("3"));
        // Price and total are compared as numbers because the boxes may show decimals that the
        // case's text does not have.
        EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::PrezzoUnitario)), ggUtil().ValoreDouble(QVariant(k.prezzo)));
        EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga)), ggUtil().ValoreDouble(QVariant(k.attesoTotale)));
    }
    // a total typed works the unit price back
    Digita(Campo::TotaleRiga, QStringLiteral("93"));
    // The last case left quantity 3 and an empty discount, so 93 / 3 gives 31. A discount left in
    // its box would change the price worked back.
    f->CalcPrezzo(util::BaseCalcolo::Totale);
    EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::PrezzoUnitario)), 31.0);
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("93,00"));
}

// Quantity 1 and no discount make the total equal to the price. At the fixed rate of 1936.27 lire
// to the euro, 100 becomes 193627; both labels show it without decimals.
TEST_P(PrezziRiga, IlTotaleInEuroEInLire) {
    Digita(Campo::ScontoTot, QString());
    Digita(Campo::Quantita, QStringLiteral("1"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("100"));
    f->CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
    EXPECT_EQ(ggUtil().ValoreDouble(f->txt(Campo::TotaleRiga)), 100.0);
    EXPECT_EQ(f->lab(Dato::ValEuro)->text(), QStringLiteral("100"));
    EXPECT_EQ(f->lab(Dato::ValLire)->text(), QStringLiteral("193627"));
}

TEST_P(PrezziRiga, LeCaselleDellaRigaTengonoIlTestoEloScontoPagamento) {
    auto& c = f->Contesto();
    // The payment discount is put into the open window's context, which spares a reopening of the
    // quote.
    c.obScontoPagInDet = true;
    c.osScontoPag = QStringLiteral("3");
    Digita(Campo::ScontoArt, QStringLiteral("10"));
    Digita(Campo::Quantita, QStringLiteral("1"));
    Digita(Campo::PrezzoUnitario, QStringLiteral("100"));
    // A check box signals only a change of state. Unticking it first makes sure that the tick on
    // the next line is a change and starts the recalculation, whatever the row held.
    f->che(Campo::SoggScontoPag)->setChecked(false);
    f->che(Campo::SoggScontoPag)->setChecked(true);
    EXPECT_EQ(f->txt(Campo::SoggScontoPag)->text(), QStringLiteral("S"));
    // No calculation is called here: the tick alone must rebuild the discount and the amount. 100
    // less 10% is 90, less 3% is 87,30; without the tick the total goes back to 90,00.
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("10+3"));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("87,30"));
    f->che(Campo::SoggScontoPag)->setChecked(false);
    EXPECT_EQ(f->txt(Campo::SoggScontoPag)->text(), QStringLiteral("N"));
    EXPECT_EQ(f->txt(Campo::ScontoTot)->text(), QStringLiteral("10"));
    EXPECT_EQ(f->txt(Campo::TotaleRiga)->text(), QStringLiteral("90,00"));
    // For this box only the stored letter is checked: the text box behind it has to follow the
    // tick with "S" or "N".
    f->che(Campo::SoggRitAcc)->setChecked(true);
    EXPECT_EQ(f->txt(Campo::SoggRitAcc)->text(), QStringLiteral("S"));
    f->che(Campo::SoggRitAcc)->setChecked(false);
    EXPECT_EQ(f->txt(Campo::SoggRitAcc)->text(), QStringLiteral("N"));
}

// ---- price search ------------------------------------------------------------------------------------------

TEST_P(PrezziRiga, IlPrezzoDelListino) {
    // The same article costs 239,00 on list 01 and 203,15 on list 02. List 99 has no price for it,
    // and the search then writes 0,00.
    struct Caso {
        const char* nome;
        const char* articolo;
        const char* listino;
        const char* prezzo;
    } const casi[] = {
        {"listino del preventivo", "MON-27", "01", "239,00"},
        {"listino rivenditori", "MON-27", "02", "203,15"},
        {"listino senza prezzo", "MON-27", "99", "0,00"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const QString listino = QString::fromLatin1(k.listino);
        // The list belongs to the header, so another one means storing it and reopening; the first
        // case already finds 01 from SetUp.
        if (testata->txt(CampoTestata::Listino)->text() != listino)
            Preventivo(QStringLiteral("Listino = '%1'").arg(listino));
        RigaArticolo(k.articolo);
        // A price that no list gives is typed first, so the result must come from the search. In
        // the last case it also shows that a missing price overwrites the old one.
        Digita(Campo::PrezzoUnitario, QStringLiteral("1,00"));
        f->CercaListino();
        EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QString::fromLatin1(k.prezzo));
        EXPECT_FALSE(f->che(Campo::Promozione)->isChecked());
        EXPECT_EQ(f->txt(Campo::Promozione)->text(), QStringLiteral("N"));
    }
}

// The company's main price list, searched when the quote's list has no price (settings read as the header opens).
class PrezziConListinoBase : public PrezziRiga {
protected:
    // Both settings are needed: one turns the fallback on, the other says which list to fall back
    // to.
    void PrimaDiAprire() override {
        primo.menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("CercaListBase"), QStringLiteral("S"));
        primo.menu.ImpostaParametro(QStringLiteral("Mag.ListinoPrincipale"), QStringLiteral("01"));
    }
};

// Without these settings the same article on list 99 gets 0,00, as the test above shows; here the
// price comes from list 01. A price found this way must not be taken for a promotion.
TEST_P(PrezziConListinoBase, UnListinoSenzaPrezzoPrendeQuelloDelListinoBase) {
    Preventivo(QStringLiteral("Listino = '99'"));
    RigaArticolo("MON-27");
    Digita(Campo::PrezzoUnitario, QStringLiteral("1,00"));
    f->CercaListino();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("239,00"));
    EXPECT_FALSE(f->che(Campo::Promozione)->isChecked());
    EXPECT_EQ(f->txt(Campo::Promozione)->text(), QStringLiteral("N"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PrezziConListinoBase);

TEST_P(PrezziRiga, LoScontoZonaSiTogliePrezzoMaiSottoZero) {
    // A negative list price is stored to check that the floor at zero concerns only prices the
    // zone discount would push below it.
    Esegui(QStringLiteral("UPDATE ArtListini SET Prezzo = -5 WHERE Articolo = 'RAC-100' AND Listino = '01'"));
    // The zone discount is an amount, not a percentage: 239 - 39 = 200. A positive price smaller
    // than the discount stops at 0,00, while a price already negative is reduced all the same: -5
    // - 2 = -7. A sector marked "N" gets no zone discount and keeps 239,00.
    struct Caso {
        const char* nome;
        const char* articolo;
        double zona;
        const char* settore;
        const char* prezzo;
    } const casi[] = {
        {"prezzo ridotto", "MON-27", 39, "", "200,00"},
        {"mai sotto zero", "CAR-A4", 12, "", "0,00"},
        {"un prezzo negativo resta", "RAC-100", 2, "", "-7,00"},
        {"settore senza sconto zona", "MON-27", 39, "N", "239,00"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RigaArticolo(k.articolo);
        testata->Cliente().odZonaSconto = k.zona;
        testata->Cliente().odZonaScontoLire = 0;
        // Set after RigaArticolo, which empties the sector.
        f->Ricordato().settore = QString::fromLatin1(k.settore);
        f->CercaListino();
        EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QString::fromLatin1(k.prezzo));
    }
}

// CercaPrezzo runs twice on the same article, first with no zone discount for the full price and
// then with both discounts set; only the difference between the two is checked, so the converted
// price itself need not be known.
TEST_P(PrezziRiga, InLireValeLoScontoZonaInLire) {
    Preventivo(QStringLiteral("Moneta = '%1'").arg(shell::globali().gsCodLira));
    RigaArticolo("MON-27");
    testata->Cliente().odZonaSconto = 0;
    testata->Cliente().odZonaScontoLire = 0;
    f->CercaPrezzo();
    const double pieno = ggUtil().ValoreDouble(QVariant(f->Legame().Riga().PrezzoTrovato()));
    // The full price must exceed 1000, otherwise the floor at zero would hide the reduction
    // checked below.
    ASSERT_GT(pieno, 1000);
    // The two amounts differ so that the result tells which was used: the price must fall by 1000,
    // the lira amount, not by 50.
    testata->Cliente().odZonaSconto = 50;
    testata->Cliente().odZonaScontoLire = 1000;
    f->CercaPrezzo();
    EXPECT_DOUBLE_EQ(ggUtil().ValoreDouble(QVariant(f->Legame().Riga().PrezzoTrovato())), pieno - 1000);
}

// The two searches differ: CercaPrezzo finds the price and sets the promotion flag and mode, while
// CercaListino also writes the price into its box. RigaArticolo sets the reference date to the
// promotion's first day, without which it might not apply.
TEST_P(PrezziRiga, UnPrezzoInPromozioneAccendeLaPromozione) {
    RigaArticolo("SED-ERG");
    Digita(Campo::PrezzoUnitario, QStringLiteral("1,00"));
    // Read back from the box, since what it shows may be formatted differently from what was
    // typed.
    const QString digitato = f->txt(Campo::PrezzoUnitario)->text();
    f->CercaPrezzo();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), digitato); // CercaPrezzo leaves the field alone
    EXPECT_EQ(f->MemoriaSconti().modoListino, QStringLiteral("P"));
    EXPECT_TRUE(f->che(Campo::Promozione)->isChecked());
    EXPECT_EQ(f->txt(Campo::Promozione)->text(), QStringLiteral("S"));
    f->CercaListino();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("169,00"));
    // the next lookup, on a list without the promotion, puts the flag out again (the list cannot change while the
    // window is open: the flag is set by hand)
    f->Contesto().osListino = QStringLiteral("02");
    f->CercaListino();
    EXPECT_FALSE(f->che(Campo::Promozione)->isChecked());
    EXPECT_EQ(f->txt(Campo::Promozione)->text(), QStringLiteral("N"));
}

// CercaListino has two reasons here to leave the row alone: an article marked in error, and a
// level article with an incomplete code. In both the 55,00 must stay, although MON-27 has a list
// price of 239,00.
TEST_P(PrezziRiga, UnaRigaNonPrezzabileRestaComE) {
    RigaArticolo("MON-27");
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("55,00"));
    UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Articolo), shell::globali().glColoreErrore);
    f->CercaListino();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("55,00"));
    // a level article without its second level code
    RigaArticolo("MON-27");
    // The level check needs three things together: sizes in use, an article with a first level
    // group, and the first level filled while the second is empty.
    shell::globali().gsGesTaglie = QStringLiteral("S");
    f->Ricordato().livGruppo1 = QStringLiteral("TAG");
    f->txt(Campo::Livello1)->setText(QStringLiteral("M"));
    f->txt(Campo::Livello2)->clear();
    f->CercaListino();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("55,00"));
    f->Ricordato().livGruppo1.clear();
}

// A failed query must not be treated as a list without a price, which writes 0,00: the typed 55,00
// stays and the user gets a message.
TEST_P(PrezziRiga, UnaRicercaFallitaNonScriveZeroSulPrezzo) {
    RigaArticolo("MON-27");
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("55,00"));
    // Dropped only after RigaArticolo, so that the article is typed while the price table still
    // exists and the failure falls in the search under test.
    Esegui(QStringLiteral("DROP TABLE ArtListini"));
    pilota->Dialoghi().Rispondi(1);
    f->CercaListino();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("55,00"));
    EXPECT_FALSE(pilota->Dialoghi().testi().isEmpty()); // the failure was reported
}

// Answer 1 accepts the promotion and 2 declines it. An article without a promotion asks nothing
// and keeps its flag off.
TEST_P(PrezziRiga, LaDomandaDellaPromozioneSuiLivelli) {
    struct Caso {
        const char* articolo;
        int risposta;
        bool domanda;
        bool promozione;
    } const casi[] = {{"SED-ERG", 1, true, true}, {"SED-ERG", 2, true, false}, {"MON-27", 1, false, false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.articolo);
        RigaArticolo(k.articolo);
        // The check box and its text are both put back by hand, since an accepted promotion in the
        // case before leaves them on.
        f->che(Campo::Promozione)->setChecked(false);
        f->txt(Campo::Promozione)->setText(QStringLiteral("N"));
        Digita(Campo::ScontoCli, QStringLiteral("5"));
        f->txt(Campo::Listino)->setText(QStringLiteral("01"));
        pilota->Dialoghi().Azzera();
        if (k.domanda)
            pilota->Dialoghi().Rispondi(k.risposta);
        f->VerificaPromozione();
        const QStringList testi = pilota->Dialoghi().testi();
        EXPECT_EQ(testi.size(), k.domanda ? 1 : 0);
        if (k.domanda) {
            EXPECT_TRUE(testi.first().contains(QStringLiteral("Considero questo dettaglio in promozione?")));
        }
        EXPECT_EQ(f->che(Campo::Promozione)->isChecked(), k.promozione);
        EXPECT_EQ(f->txt(Campo::Promozione)->text(), k.promozione ? QStringLiteral("S") : QStringLiteral("N"));
        // Accepting the promotion removes the customer discount of 5; declining it, or not being
        // asked, keeps it.
        EXPECT_EQ(f->txt(Campo::ScontoCli)->text(), k.promozione ? QString() : QStringLiteral("5"));
    }
}

// ---- stock -------------------------------------------------------------------------------------------------

TEST_P(PrezziRiga, DisponibilitaEGiacenzaDelMagazzinoEDellaDitta) {
    ASSERT_GE(f->miAnnoMag(), 1);
    const QString anno = QString::number(f->miAnnoMag());
    // Warehouse 02 gets 5 pieces in stock and 2 on order from suppliers. With 40 in warehouse 01
    // the company then has 45 in stock and 47 available, which gives the captions "40 / 45" and
    // "40 / 47".
    Esegui(QStringLiteral("INSERT INTO ArticoliProg (Anno, Articolo, Magazzino, Livello1, Livello2, QtaIniziale, "
                          "QtaCarico, QtaSCarico, QtaOrdFor, QtaImpCli) SELECT Anno, Articolo, '02', Livello1, "
                          "Livello2, 5, 0, 0, 2, 0 FROM ArticoliProg WHERE Articolo = 'SED-ERG' AND Magazzino = '01'"));
    Esegui(QStringLiteral("UPDATE ArticoliProg SET QtaSCarico = 45 WHERE Articolo = 'MON-27'"));
    // The first figure is the quote's own warehouse, the second the whole company. noGiac lists
    // warehouses left out of the company figure, each followed by a comma: "02," brings 45 down to
    // 40 and a single figure is shown. Naming 02 twice must not subtract twice, which would give
    // 35, and the own warehouse stays in even when listed. A negative stock raises its warning
    // with "S" or "b", not with "N".
    struct Caso {
        const char *nome, *articolo, *noGiac, *segnala;
        const char *disponibilita, *giacenza;
        bool negativa;
        const char* font;
    } const casi[] = {
        {"ogni magazzino", "SED-ERG", "", "", "40 / 47", "40 / 45", false, "MS Sans Serif"},
        {"tolto un magazzino", "SED-ERG", "02,", "", "40", "40", false, "MS Sans Serif"},
        {"tolto due volte conta una", "SED-ERG", "02,02,", "", "40", "40", false, "MS Sans Serif"},
        {"il proprio magazzino resta", "SED-ERG", "01,", "", "40 / 47", "40 / 45", false, "MS Sans Serif"},
        {"asterisco", "SED-ERG", "*,", "", "40 / 47", "40 / 45", false, "MS Sans Serif"},
        {"giacenza negativa segnalata", "MON-27", "", "S", "-37", "-37", true, "MS Sans Serif"},
        {"giacenza negativa B", "MON-27", "", "b", "-37", "-37", true, "MS Sans Serif"},
        {"giacenza negativa taciuta", "MON-27", "", "N", "-37", "-37", false, "MS Sans Serif"},
        {"giacenza zero", "NON-ESISTE", "", "S", "0", "0", false, "MS Sans Serif"},
    };
    // the quote dispatches from warehouse 01; stock alone matters here, no price list
    Preventivo(QStringLiteral("MagazzProv = '01', Listino = NULL"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        f->txt(Campo::Articolo)->setText(QString::fromLatin1(k.articolo));
        f->Contesto().osMagaNoGiac = QString::fromLatin1(k.noGiac);
        f->Ricordato().segnalazione = QString::fromLatin1(k.segnala);
        f->MostraDispGiac();
        EXPECT_EQ(f->lab(Dato::Disponibilita)->text(), QString::fromLatin1(k.disponibilita));
        EXPECT_EQ(f->lab(Dato::Giacenza)->text(), QString::fromLatin1(k.giacenza));
        // isHidden looks at the label's own state, whereas isVisible would also be false whenever
        // a panel around it is not shown.
        EXPECT_EQ(!f->label1(Etichetta::GiacenzaNegativa)->isHidden(), k.negativa);
        // family() returns the name asked for, not the font actually drawn, so the check holds
        // even where that font is not installed.
        EXPECT_EQ(f->lab(Dato::Disponibilita)->font().family(), QString::fromLatin1(k.font));
    }
    // a long caption takes the narrower font, and the next call the usual one again
    Esegui(QStringLiteral("UPDATE ArticoliProg SET QtaIniziale = 12345.5 WHERE Articolo = 'SED-ERG' AND "
                          "Magazzino = '02'"));
    f->txt(Campo::Articolo)->setText(QStringLiteral("SED-ERG"));
    f->Contesto().osMagaNoGiac.clear();
    f->MostraDispGiac();
    // 40 + 12345.5 = 12385,5. The longer caption switches the font, and leaving warehouse 02 out
    // below shortens it and brings the usual font back.
    EXPECT_EQ(f->lab(Dato::Giacenza)->text(), QStringLiteral("40 / 12385,5"));
    EXPECT_EQ(f->lab(Dato::Giacenza)->font().family(), QStringLiteral("MS Serif"));
    f->Contesto().osMagaNoGiac = QStringLiteral("02,");
    f->MostraDispGiac();
    EXPECT_EQ(f->lab(Dato::Giacenza)->font().family(), QStringLiteral("MS Sans Serif"));
    f->PicDati(1)->show();
    f->MostraDispGiac();
    // The engine's name is part of the picture's name, so that the runs on different engines do
    // not overwrite each other.
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_prezzi_") + NomeMotore(GetParam()));
}

// ---- decoded displays --------------------------------------------------------------------------------------

TEST_P(PrezziRiga, IlCodiceIvaDaAliquotaEControlloDelMargine) {
    // Code 10 gets a margin percentage while 22 stays without one, so each can be tried inside and
    // outside the margin scheme.
    Esegui(QStringLiteral("UPDATE TabIva SET IvaMargine = 22 WHERE Iva = '10'"));
    // A message comes when code and scheme disagree: scheme "S" with a code lacking a margin
    // percentage, or "N" with a code that has one. An unknown code gives rate 0 and the missing
    // description but no message, and an empty code counts as existing even under the scheme.
    struct Caso {
        const char *nome, *codice, *margine;
        double aliquota;
        bool esiste;
        const char* messaggio;
    } const casi[] = {
        {"codice valido", "22", "N", 22, true, ""},
        {"codice sconosciuto", "ZZ", "N", 0, false, ""},
        {"codice vuoto", "", "S", 0, true, ""},
        {"regime margine senza percentuale", "22", "S", 22, true, "Codice iva senza percentuale Iva margine"},
        {"percentuale margine fuori regime", "10", "N", 10, true, "Codice iva solo per gestione Iva margine"},
        {"margine con percentuale", "10", "S", 10, true, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // the quote's document type under the margin scheme or not
        const QString margine = QString::fromLatin1(k.margine);
        // The scheme comes from the quote's document type, read on opening, so it is changed in
        // the table and the quote reopened, and only when the case needs the other value.
        if (f->Contesto().osRegimeMargine != margine) {
            Esegui(QStringLiteral("UPDATE FattDocumenti SET RegimeMargine = '%1' WHERE FattDocumento = 'PRE'")
                       .arg(margine));
            Preventivo();
        }
        f->txt(Campo::Iva)->setText(QString::fromLatin1(k.codice));
        // The colour is reset by hand, so that a red box below can only come from this case.
        UtilGenerali::ImpostaColoreSfondo(f->txt(Campo::Iva), shell::globali().glColoreSfondo);
        f->Legame().RigaMostrata(); // a row shown with this code
        pilota->Dialoghi().Azzera();
        const bool messaggio = *k.messaggio != 0;
        if (messaggio)
            pilota->Dialoghi().Rispondi(1);
        f->MostraIva();
        EXPECT_DOUBLE_EQ(f->odPercIva, k.aliquota);
        EXPECT_EQ(f->osIva, QString::fromLatin1(k.codice));
        EXPECT_EQ(f->lab(Dato::DescIva)->text() == QStringLiteral("** INESISTENTE **"), !k.esiste);
        EXPECT_EQ(pilota->Dialoghi().testi(),
                  messaggio ? QStringList{QString::fromLatin1(k.messaggio)} : QStringList());
        // The box turns red exactly when a message was shown; the refused code stays in it for the
        // user to correct.
        EXPECT_EQ(InErrore(Campo::Iva), messaggio);
        EXPECT_EQ(f->txt(Campo::Iva)->text(), QString::fromLatin1(k.codice));
    }
}

TEST_P(PrezziRiga, UnitaDiMisuraECentroDiCosto) {
    struct Caso {
        int campo;
        const char *codice, *descrizione;
    } const casi[] = {{Campo::Um, "KG", "Chilogrammi"},
                      {Campo::Um, "XX", "** INESISTENTE **"},
                      {Campo::CentroDiCosto, "COMM", "Area commerciale"},
                      {Campo::CentroDiCosto, "ZZZ", "** INESISTENTE **"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        f->txt(Campo::Articolo)->setText(QStringLiteral("MON-27"));
        // "PZ" differs from both unit codes tried, so an article's remembered unit overwritten by
        // the typed one would be noticed.
        f->Ricordato().um = QStringLiteral("PZ");
        f->txt(k.campo)->setText(QString::fromLatin1(k.codice));
        f->Legame().RigaMostrata(); // a row shown with this article and code
        if (k.campo == Campo::Um)
            f->MostraUM();
        else
            f->MostraCentroDiCosto();
        // For these two fields the label with the description has the same index as the box, so
        // k.campo serves for both.
        EXPECT_EQ(f->lab(k.campo)->text(), QString::fromLatin1(k.descrizione));
        EXPECT_EQ(f->Ricordato().um, QStringLiteral("PZ")); // a row with an article keeps the article's units
    }
    // a row without article takes the typed unit as its three units
    f->txt(Campo::Articolo)->clear();
    f->txt(Campo::Um)->setText(QStringLiteral("KG"));
    f->Legame().RigaMostrata();
    f->MostraUM();
    EXPECT_EQ(f->Ricordato().um, QStringLiteral("KG"));
    EXPECT_EQ(f->Ricordato().umAcquisti, QStringLiteral("KG"));
    EXPECT_EQ(f->Ricordato().umVendite, QStringLiteral("KG"));
}

TEST_P(PrezziRiga, IlContoRicaviDecideIlCentroDiCostoObbligatorio) {
    // The account now demands a cost centre, proposes LOG and has type "M", all of which
    // MostraCRicavi has to carry over to the row.
    Esegui(QStringLiteral("UPDATE PianoConti SET CdcObblig = 'S', CDC = 'LOG', CompGiornMens = 'M' WHERE Gruppo = "
                          "'40' AND Mastro = '01' AND Conto = '0001'"));
    // The column's rule object can be held through the loop because no case reopens the window.
    CampoRiga* centro = Ctrl().Campo(f->masNomeCampo(Campo::CentroDiCosto));
    ASSERT_NE(centro, nullptr);
    // The proposed centre replaces COMM only when the account is being changed (modifica true);
    // merely showing a row must not alter it. The accounts without the obligation come after those
    // with it, so they also show that the flag and the type are taken back, an unknown account
    // included.
    struct Caso {
        const char* conto;
        bool modifica;
        bool obbligatorio;
        const char *centroAtteso, *tipo;
    } const casi[] = {
        {"40-01-0001", false, true, "COMM", "M"},
        {"40-01-0001", true, true, "LOG", "M"},
        {"60-05-0010", true, false, "COMM", ""},
        {"99-99-9999", true, false, "COMM", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.conto);
        f->txt(Campo::CentroDiCosto)->setText(QStringLiteral("COMM"));
        f->txt(Campo::ContoRicavo)->setText(QString::fromLatin1(k.conto));
        f->Legame().RigaMostrata(); // a row shown with these codes
        f->MostraCRicavi(k.modifica);
        EXPECT_EQ(centro->oiObblig, k.obbligatorio);
        EXPECT_EQ(f->txt(Campo::CentroDiCosto)->text(), QString::fromLatin1(k.centroAtteso));
        EXPECT_EQ(f->msTipoCompConto(), QString::fromLatin1(k.tipo));
        EXPECT_EQ(f->lab(Dato::DescContoRicavo)->text() == QStringLiteral("** INESISTENTE **"),
                  QLatin1String(k.conto) == "99-99-9999");
    }
    // The label still describes LOG from the second case: the later ones put COMM into the box
    // with setText but propose no centre, so the description is not looked up again.
    EXPECT_EQ(f->lab(Dato::DescCentroDiCosto)->text(), QStringLiteral("Logistica e magazzino"));
}

// Runs the tests declared on PrezziRiga itself; the two derived fixtures have their own
// instantiations above.
QUOTIX_SU_ENTRAMBI_I_MOTORI(PrezziRiga);

} // namespace
