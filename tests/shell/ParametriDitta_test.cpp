// The company settings and the services that read the same sources on demand.
#include "ParametriDitta.h"

#include <QStyle>
#include <QDir>
#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "DittaDemoDiProva.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"
#include "RegistroFinestre.h"
#include "StatoProgramma.h"
#include "Schema.h"
#include "frmConn.h"

namespace {

// Puts the fixture's own menu and connection manager behind shell::globali(), so that the code
// under test reads the parameters set here and queries the test database. LeggiParametriDitta
// leaves its results in the same globals, where the tests read them back.
class ParametriDitta : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone. Without
        // this check the lines below would go on and use a database that may not have been
        // prepared.
        if (IsSkipped() || HasFailure())
            return;
        auto& g = shell::globali();
        g.ggMenuClient = &menu;
        g.ggGestConn = &gestore;
        g.gsConnPrimaria = gestore.ApriConnessione(dbProva->testoConnessione());
        // LeggiParametriDitta stops with a type mismatch when this parameter is not a number, so
        // every test starts with a valid value and the one about that error overwrites it.
        menu.ImpostaParametro("Mag.NumDecQta", "2");
    }
    // Undoes the setup from the outside in: first the window a test may have opened, then the
    // program state that points at this fixture's members, and the database last. The members
    // themselves are destroyed only after this method.
    void TearDown() override {
        shell::frmConn::Scarica();
        AzzeraStatoProgramma();
        ProvaSuDatabase::TearDown();
    }

    MenuClientDiProva menu;
    GestConnessioni gestore;
};

TEST_P(ParametriDitta, IParametriVuotiOBianchiPrendonoIPredefiniti) {
    menu.ImpostaParametro("Ditta.Moneta", "   ");
    menu.ImpostaParametro("Ditta.CodLira", "");
    shell::LeggiParametriDitta();
    const auto& g = shell::globali();
    EXPECT_EQ(g.gsMonetaDitta, "Euro");
    EXPECT_EQ(g.gsCodLira, "L.");
    EXPECT_EQ(g.gsCodEuro, "Euro");
    EXPECT_EQ(g.gsOperCambio, "/");
    EXPECT_EQ(g.gsCambioLiraEuro, "1936,27");
    EXPECT_EQ(g.giNumDecLire, 0); // the demo's Lira has no decimals
    EXPECT_EQ(g.giNumDecMonDitta, 2);
    EXPECT_EQ(g.glColoreFocus, 0xFFFF80L);
    EXPECT_EQ(g.glColoreNoFocus, g.glColoreSfondo);
    EXPECT_TRUE(g.ggDbDao.isOpen());
    EXPECT_EQ(g.gsPrefBarCode, QStringList(5, QStringLiteral("§ç°@^")));
}

TEST_P(ParametriDitta, UnaLiraFuoriDaMoneteHaDueDecimaliEVale_ConAltreMaiuscole) {
    // ITL is a code without a row among the currencies, hence the two decimals instead of the 0
    // that the demo's Lira has. The company currency differs from it only in case and must still
    // get the Lira's input mask.
    menu.ImpostaParametro("Ditta.CodLira", "ITL");
    menu.ImpostaParametro("Ditta.Moneta", "itl");
    shell::LeggiParametriDitta();
    const auto& g = shell::globali();
    EXPECT_EQ(g.giNumDecLire, 2);
    EXPECT_EQ(g.gsMascMonDittaIns, g.gsMascLireIns);
}

TEST_P(ParametriDitta, IColoriDelMenuSiConvertonoOppureFermanoLaLettura) {
    menu.ImpostaParametro("ColBackGotFocus", "255");
    menu.ImpostaParametro("ColBacklostFocus", "&HFF00");
    // This colour is a personal parameter of the section Tutti. Its leading number is taken and
    // rounded, so "12.6 pixel" becomes 12.6 and then 13, while the "&H" value above is read as
    // hexadecimal.
    menu.ImpostaParPersonale("Tutti", "ColBackForm", "12.6 pixel");
    shell::LeggiParametriDitta();
    EXPECT_EQ(shell::globali().glColoreFocus, 255);
    EXPECT_EQ(shell::globali().glColoreNoFocus, 0xFF00);
    EXPECT_EQ(shell::globali().glColoreForm, 13);

    // The other two colours keep their valid values, so the error can come only from this word,
    // which has no number in it.
    menu.ImpostaParametro("ColBackGotFocus", "rosso");
    EXPECT_THROW(shell::LeggiParametriDitta(), ErroreEsecuzione);
}

TEST_P(ParametriDitta, UnNumeroDiDecimaliNonNumericoFermaLaLettura) {
    // Replaces the "2" of SetUp. Unlike the currency settings, an empty value here gets no default
    // and ends the reading.
    menu.ImpostaParametro("Mag.NumDecQta", "");
    try {
        shell::LeggiParametriDitta();
        FAIL() << "nessun errore";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::TipoNonCorrispondente);
    }
}

TEST_P(ParametriDitta, OgniLetturaEseguePoiGliAgganci) {
    // The hook captures this local by reference, so it must be gone before another test reads the
    // company parameters.
    int chiamate = 0;
    shell::AggiungiDopoParametriDitta([&chiamate] { ++chiamate; }); // forgotten by the reset after the test
    shell::LeggiParametriDitta();
    shell::LeggiParametriDitta();
    EXPECT_EQ(chiamate, 2);
}

TEST_P(ParametriDitta, LeggiMonetaSenzaRigaDaIPredefiniti) {
    int gest = 0, dec = 0;
    QString op, cee;
    // The apostrophe matters: placed raw in an SQL text it would close the string literal early,
    // and the call would end in a syntax error instead of finding no row and returning the
    // defaults.
    EXPECT_EQ(shell::LeggiMoneta("O'Brien", gest, dec, op, cee), 2);
    EXPECT_EQ(gest, 2);
    EXPECT_EQ(op, "/");
    EXPECT_EQ(cee, "N");
}

TEST_P(ParametriDitta, MostraVersioneScriveLeEtichetteDiFrmConn) {
    menu.ImpostaParametro("Versione", "3.1");
    menu.ImpostaParametro("DataVersione", "05/05/2024");
    shell::MostraVersione(true, false);
    shell::frmConn* f = shell::frmConn::Istanza();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->labVersione->text(), "Versione 3.1");
    EXPECT_EQ(f->LabDataVer->text(), "del 05/05/2024");
    EXPECT_FALSE(f->imgAccess->isVisibleTo(f));
    EXPECT_TRUE(f->labTitolo->isVisibleTo(f));

    // The logo's picture leaves the title, the version and its date readable.
    f->show();
    // Lets the pending show and layout events run, so that the geometries read below are the final
    // ones.
    QCoreApplication::processEvents();
    const QSize figura = f->imgLogo->pixmap().size();
    // Works out where the picture itself is drawn inside its label, from its size and the label's
    // alignment. The label boxes may overlap without harm; only the drawn picture and the drawn
    // texts must stay apart. geometry() is relative to the parent, so the comparison needs the
    // labels and the logo to share the form as parent.
    const QRect logo = QStyle::alignedRect(Qt::LeftToRight, f->imgLogo->alignment(), figura, f->imgLogo->geometry());
    for (QLabel* l : {f->labTitolo, f->LabDataVer, f->labVersione}) {
        const QSize testo = l->fontMetrics().size(0, l->text());
        const QRect scritta = QStyle::alignedRect(Qt::LeftToRight, l->alignment(), testo, l->geometry());
        EXPECT_FALSE(scritta.intersects(logo)) << l->objectName().toStdString();
        EXPECT_TRUE(f->rect().contains(scritta)) << l->objectName().toStdString();
    }
    // QPixmap::save does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE));
    f->grab().save(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE "/frmConn-versione.png"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ParametriDitta);

// Services that need only the menu.
class ServiziMenu : public ::testing::Test {
protected:
    void SetUp() override { shell::globali().ggMenuClient = &menu; }
    // Replaces the whole structure, so neither the pointer to the menu, which is about to be
    // destroyed, nor a value that a service stored there reaches the next test.
    void TearDown() override { shell::globali() = shell::Globali{}; }
    MenuClientDiProva menu;
};

// The window state from "Massimizzato": whole entries only.
struct CasoLista {
    QString lista, voce;
    bool attesa;
};

class ListaTerminali : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaTerminali, ConfrontaVociIntere) {
    // The function returns a text, and "2" stands for a match; comparing with it turns the result
    // into the expected bool.
    EXPECT_EQ(shell::StatoFinestraDaLista(GetParam().lista, GetParam().voce) == "2", GetParam().attesa);
}

// "Tutti" matches whatever the terminal, in either case and with a trailing comma. "PC10" holds
// neither "PC1" nor "C10" as an entry, and an empty name or an empty list matches nothing.
INSTANTIATE_TEST_SUITE_P(ParametriDitta, ListaTerminali,
                         ::testing::Values(CasoLista{"Tutti", "pc1", true}, CasoLista{"TUTTI,", "pc1", true},
                                           CasoLista{"PC1,PC2", "pc2", true}, CasoLista{"PC10,PC2", "PC1", false},
                                           CasoLista{"PC10", "C10", false}, CasoLista{"PC1,PC2", "", false},
                                           CasoLista{"", "PC1", false}));

// The payment discount on the rows: the code must be a whole entry of the list ("01" is not in "101").
struct CasoSconto {
    QString lista, codice;
    bool atteso;
};

// ServiziMenu already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ScontoPag : public ServiziMenu, public ::testing::WithParamInterface<CasoSconto> {};

TEST_P(ScontoPag, ConfrontaCodiciInteri) {
    menu.ImpostaParPersonale("Preventivi", "ScontoPagInDet", GetParam().lista);
    EXPECT_EQ(shell::ScontoPagInRighe(GetParam().codice, "Preventivi", "C001"), GetParam().atteso);
}

// Case is ignored ("bb2" matches "BB2") and a trailing comma does no harm, but an empty code does
// not match, whatever the list holds.
INSTANTIATE_TEST_SUITE_P(ParametriDitta, ScontoPag,
                         ::testing::Values(CasoSconto{"RB1,bb2", "BB2", true}, CasoSconto{"RB1,BB2,", "RB1", true},
                                           CasoSconto{"101,02", "01", false}, CasoSconto{"", "RB1", false},
                                           CasoSconto{"RB1", "", false}));

TEST_F(ServiziMenu, PrefissoBarCodeLeggeUnaVoltaPerTipo) {
    menu.ImpostaParPersonale("BarCode", "CodIniLivUA", "27");
    EXPECT_EQ(shell::PrefissoBarCode("ua"), "27");
    EXPECT_EQ(shell::PrefissoBarCode("UA"), "27");
    EXPECT_EQ(shell::PrefissoBarCode("ZZ"), "");
    // One read for three calls: "ua" and "UA" share the stored prefix, and the unknown type "ZZ"
    // gets its empty answer without asking the menu.
    EXPECT_EQ(menu.chiamateDi("LeggiParametro").size(), 1);
}

// The stock year of a date, with the period 1/1/2024 - 31/12/2024 of year 2024.
struct CasoAnno {
    QDate data;
    int codice, anno;
};

class AnnoMag : public ServiziMenu, public ::testing::WithParamInterface<CasoAnno> {};

TEST_P(AnnoMag, TrovaLAnnoDelPeriodoODiQuelliVicini) {
    menu.ImpostaParametro("Mag.AnnoCorr", "2024");
    menu.ImpostaParametro("Mag.DataInizio", "01/01/2024");
    menu.ImpostaParametro("Mag.DataFine", "31/12/2024");
    // Starts at a value the function does not return, so the check below proves that the year is
    // written on failure too, as 0.
    int anno = -1;
    QString messaggio = "prima";
    EXPECT_EQ(shell::AnnoMagDaData(GetParam().data, anno, messaggio), GetParam().codice);
    EXPECT_EQ(anno, GetParam().anno);
    if (GetParam().codice == 4) {
        EXPECT_EQ(messaggio, "La data di stampa è precedente all' esercizio");
    }
    if (GetParam().codice == 5) {
        EXPECT_EQ(messaggio, "La data di stampa è successiva all' esercizio");
    }
}

// The years next to the current one count in full: 1/1/2023 and 31/12/2025 still give their own
// year with code 0. One day further out, 31/12/2022 gives 4 and 1/1/2026 gives 5. An invalid date
// gives 3.
INSTANTIATE_TEST_SUITE_P(ParametriDitta, AnnoMag,
                         ::testing::Values(CasoAnno{QDate(2024, 6, 1), 0, 2024}, CasoAnno{QDate(2023, 1, 1), 0, 2023},
                                           CasoAnno{QDate(2022, 12, 31), 4, 0}, CasoAnno{QDate(2025, 12, 31), 0, 2025},
                                           CasoAnno{QDate(2026, 1, 1), 5, 0}, CasoAnno{QDate(), 3, 0}));

TEST_F(ServiziMenu, AnnoMagConParametriIllegibiliDaTre) {
    // A year that is not a number gives the same code 3 as an invalid date, even though the date
    // passed here is valid; no exception reaches the caller.
    menu.ImpostaParametro("Mag.AnnoCorr", "anno");
    int anno = -1;
    QString messaggio;
    EXPECT_EQ(shell::AnnoMagDaData(QDate(2024, 1, 1), anno, messaggio), 3);
    EXPECT_EQ(anno, 0);
}

} // namespace
