// The accrual period of the row shown on the rows window's real controls, without the window: a read-only window
// says why nothing opens, a window without a row opens nothing silently, and the dialog reads the row from the
// window's own boxes and values as they stand when it opens, its answer going into the three hidden boxes.
#include "CompetenzaNellaFinestra.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "DialoghiScriptati.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestPaginaRighe.h"

using namespace quote_rows;

namespace {

class Competenza : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, filtro); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    ContestoDettaglio contesto;
    QString keySec;
    QString tipoCompConto;
    FinestraLetturaScritturaSemplice modo;
    util::ControllerSuRichiesta ctrl; // none made until a case asks for one
    CompetenzaNellaFinestra competenza{modo, ctrl, finestra, ui, contesto, keySec, tipoCompConto};
    DialoghiDiProva dialoghi;
};

struct CasoSenzaDialogo {
    const char* nome;
    bool scrivibile;
    bool conController;
    bool avvisa;
};

class SenzaDialogo : public Competenza, public ::testing::WithParamInterface<CasoSenzaDialogo> {};

// A controller that holds no row yet: its state is NessunaRiga.
TEST_P(SenzaDialogo, NonApreIlDialogo) {
    const CasoSenzaDialogo& c = GetParam();
    modo.oiAbilRW(c.scrivibile ? 1 : 0);
    if (c.conController)
        ctrl.Controller();
    competenza.Mostra();
    EXPECT_EQ(competenza.Dialogo(), nullptr);
    EXPECT_TRUE(finestra.isEnabled());
    if (c.avvisa) {
        ASSERT_EQ(dialoghi->testi().size(), 1);
        EXPECT_TRUE(dialoghi->testi().first().contains(
            QStringLiteral("Documento in sola lettura: Impossibile modificare le date di competenza")));
    } else {
        EXPECT_TRUE(dialoghi->testi().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, SenzaDialogo,
                         ::testing::Values(CasoSenzaDialogo{"SolaLetturaConRiga", false, true, true},
                                           CasoSenzaDialogo{"SolaLetturaSenzaController", false, false, true},
                                           CasoSenzaDialogo{"SenzaController", true, false, false},
                                           CasoSenzaDialogo{"ControllerSenzaRighe", true, true, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The window sets its key and the account's accrual kind after building its sides: the dialog takes them as
// they are when it opens, with the row's boxes and the header's values.
TEST_F(Competenza, IlDialogoLeggeLaRigaComeStaEScriveLaRisposta) {
    keySec = QStringLiteral("2026-15");
    tipoCompConto = QStringLiteral("M");
    contesto.osNumRif = QStringLiteral("42");
    contesto.osDataRif = QStringLiteral("15/03/2026");
    contesto.osIntest = QStringLiteral("C001");
    contesto.osIntRagSoc = QStringLiteral("Rossi");
    contesto.osIntRagSoc2 = QStringLiteral("S.r.l.");
    const QList<std::pair<int, QString>> caselle{
        {Campo::Anno, QStringLiteral("2026")},           {Campo::Articolo, QStringLiteral("ART1")},
        {Campo::Descrizione, QStringLiteral("Vite")},    {Campo::TotaleRiga, QStringLiteral("12,50")},
        {Campo::CompGiornMens, QStringLiteral("G")},     {Campo::DataCompDa, QStringLiteral("01/01/2026")},
        {Campo::DataCompA, QStringLiteral("31/12/2026")}};
    for (const auto& [indice, testo] : caselle)
        ui.Testo(indice)->setText(testo);

    DatiCompetenza d = competenza.DatiCompetenzaRiga();
    EXPECT_EQ(d.keySec, QStringLiteral("2026-15"));
    EXPECT_EQ(d.tipoCompConto, QStringLiteral("M"));
    EXPECT_EQ(d.numRif, QStringLiteral("42"));
    EXPECT_EQ(d.dataRif, QStringLiteral("15/03/2026"));
    EXPECT_EQ(d.intest, QStringLiteral("C001"));
    EXPECT_EQ(d.intRagSoc, QStringLiteral("Rossi"));
    EXPECT_EQ(d.intRagSoc2, QStringLiteral("S.r.l."));
    EXPECT_EQ(d.anno, QStringLiteral("2026"));
    EXPECT_EQ(d.articolo, QStringLiteral("ART1"));
    EXPECT_EQ(d.labArticolo, QStringLiteral("Vite"));
    EXPECT_EQ(d.importo, QStringLiteral("12,50"));
    EXPECT_EQ(d.tipoComp, QStringLiteral("G"));
    EXPECT_EQ(d.dataDa, QStringLiteral("01/01/2026"));
    EXPECT_EQ(d.dataA, QStringLiteral("31/12/2026"));

    competenza.ScriviCompetenza(QStringLiteral("M"), QStringLiteral("01/02/2026"), QStringLiteral("31/01/2027"));
    d = competenza.DatiCompetenzaRiga();
    EXPECT_EQ(d.tipoComp, QStringLiteral("M"));
    EXPECT_EQ(d.dataDa, QStringLiteral("01/02/2026"));
    EXPECT_EQ(d.dataA, QStringLiteral("31/01/2027"));
    // the rest of the row stays as it was
    EXPECT_EQ(d.articolo, QStringLiteral("ART1"));
    EXPECT_EQ(d.importo, QStringLiteral("12,50"));
}

} // namespace
