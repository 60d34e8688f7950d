// What the rows window's load shows on its controls, without the window: the fixed strip of the quote's header,
// the custom captions, the price boxes a terminal must not see, and the toolbar's words the quote allows.
#include "PreparazioneRighe.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "FinestraDettaglioPreventivo.h"
#include "Globali.h"

using namespace quote_rows;

namespace {

class Preparazione : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        salvate = shell::globali();
    }
    void TearDown() override { shell::globali() = salvate; }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    shell::Globali salvate;
};

ContestoDettaglio contestoDiProva(const QString& ragSoc2) {
    ContestoDettaglio c;
    c.osAnno = QStringLiteral("2026");
    c.osNumRif = QStringLiteral("41");
    c.osDataRif = QStringLiteral("15/12/2026");
    c.osFattDocum = QStringLiteral("PRV");
    c.osLabFattDocum = QStringLiteral("Preventivo");
    c.osIntest = QStringLiteral("C  1");
    c.osIntRagSoc = QStringLiteral("Mobilificio Rossi e Figli S.n.c. di Rossi Mario");
    c.osIntRagSoc2 = ragSoc2;
    c.osListino = QStringLiteral("1");
    c.osMoneta = QStringLiteral("Euro");
    c.osCambio = QStringLiteral("1");
    return c;
}

// The strip shows the header as given; a customer without a second name line lends its place to the first.
TEST_F(Preparazione, TestataFissaConESenzaSecondaRagioneSociale) {
    QLabel* nome = ui.lab.value(Dato::IntRagSoc);
    QLabel* nome2 = ui.lab.value(Dato::IntRagSoc2);
    const QRect primaDisegnata = nome->geometry();
    const int fineSeconda = nome2->geometry().right();

    PreparazioneRighe::MostraTestataFissa(ui, contestoDiProva(QStringLiteral("Via Roma 1")));
    EXPECT_EQ(ui.Testo(Campo::NumRif)->text(), QStringLiteral("41"));
    EXPECT_EQ(ui.Testo(Campo::Intest)->text(), QStringLiteral("C  1"));
    EXPECT_EQ(ui.lab.value(Dato::DescFattDocum)->text(), QStringLiteral("Preventivo"));
    EXPECT_EQ(nome2->text(), QStringLiteral("Via Roma 1"));
    EXPECT_FALSE(nome2->isHidden());
    EXPECT_EQ(nome->geometry(), primaDisegnata);

    PreparazioneRighe::MostraTestataFissa(ui, contestoDiProva(QString()));
    EXPECT_TRUE(nome2->isHidden());
    EXPECT_EQ(nome->geometry().left(), primaDisegnata.left());
    EXPECT_EQ(nome->geometry().right(), fineSeconda);
}

// The other total's caption and currency follow the quote's currency: the Lira beside a Euro quote, the Euro
// beside a Lira one.
TEST_F(Preparazione, AltroTotaleDallaMonetaDelPreventivo) {
    const std::tuple<QString, QString, QString> casi[] = {
        {QStringLiteral("Euro"), QStringLiteral("L."), QStringLiteral("Totale in Lire:")},
        {QStringLiteral("L."), QStringLiteral("Euro"), QStringLiteral("Totale in Euro:")}};
    for (const auto& [moneta, altra, didascalia] : casi) {
        SCOPED_TRACE(moneta.toStdString());
        ContestoDettaglio c = contestoDiProva(QString());
        c.osMoneta = moneta;
        const PreparazioneRighe::TestataFissa fissa = PreparazioneRighe::MostraTestataFissa(ui, c);
        EXPECT_EQ(ui.Testo(Campo::Moneta)->text(), moneta);
        EXPECT_EQ(fissa.monetaAltroTotale, altra);
        EXPECT_EQ(ui.label1.value(Etichetta::TotaleEuro)->text(), didascalia);
    }
}

// Only the custom fields the user gave a caption come into sight, with that caption.
TEST_F(Preparazione, DescrizioniPersonaliSoloConDidascalia) {
    shell::globali().gsDescPersDet1 = QStringLiteral("Colore telaio");
    shell::globali().gsDescPersDet3 = QStringLiteral("Finitura");
    PreparazioneRighe::MostraDescrizioniPersonali(ui);
    const std::tuple<int, bool, QString> attesi[] = {{250, true, QStringLiteral("Colore telaio")},
                                                     {260, false, QString()},
                                                     {265, true, QStringLiteral("Finitura")},
                                                     {267, false, QString()}};
    for (const auto& [indice, visibile, didascalia] : attesi) {
        SCOPED_TRACE(indice);
        EXPECT_EQ(!ui.Testo(indice)->isHidden(), visibile);
        EXPECT_EQ(!ui.label1.value(indice)->isHidden(), visibile);
        if (visibile) {
            EXPECT_EQ(ui.label1.value(indice)->text(), didascalia);
        }
    }
}

// Every price and discount box goes with its caption and look-up button; quantity and article stay.
TEST_F(Preparazione, PrezziNascostiAlTerminale) {
    PreparazioneRighe::NascondiPrezzi(ui);
    for (int i : {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoTot, Campo::ScontoTab, Campo::ScontoCli,
                  Campo::ScontoArt, Campo::ScontoQuant}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ui.Testo(i)->isHidden());
        EXPECT_TRUE(ui.label1.value(i)->isHidden());
    }
    EXPECT_TRUE(ui.comHlp.value(Campo::PrezzoUnitario)->isHidden());
    EXPECT_TRUE(ui.comHlp.value(Campo::ScontoTot)->isHidden());
    EXPECT_TRUE(ui.che.value(Campo::SoggScontoPag)->isHidden());
    EXPECT_TRUE(ui.lab.value(Dato::ScontoTotPerc)->isHidden());
    EXPECT_TRUE(ui.picTotPrz->isHidden());
    EXPECT_FALSE(ui.Testo(Campo::Quantita)->isHidden());
    EXPECT_FALSE(ui.Testo(Campo::Articolo)->isHidden());
}

struct CasoBarra {
    const char* nome;
    int aggTest;
    int gestDupl;
    const char* stato;
    const char* gesTaglie;
    bool esciNoSalva;
    bool copiaIncolla;
    bool livelli;
};

class BarraDelPreventivo : public Preparazione, public ::testing::WithParamInterface<CasoBarra> {};

// Leaving without saving is refused where the header's change must reach the rows (a new price list or currency)
// or a duplication runs; cut and paste only on a quote without a state; the level words where sizes are kept,
// disabled until a row needs them; "Inserisci" out of sight, reached by its key.
TEST_P(BarraDelPreventivo, ParoleSecondoIlPreventivo) {
    const CasoBarra& caso = GetParam();
    shell::globali().gsGesTaglie = QString::fromLatin1(caso.gesTaglie);
    ContestoDettaglio c;
    c.oiAggTest = caso.aggTest;
    c.oiGestDupl = caso.gestDupl;
    c.osStato = QString::fromLatin1(caso.stato);
    PreparazioneRighe::ImpostaBarra(ui, c);

    const QAction* esci = ui.Pulsante(QStringLiteral("EsciNoSalva"));
    ASSERT_NE(esci, nullptr);
    EXPECT_EQ(esci->isVisible(), caso.esciNoSalva);
    EXPECT_EQ(esci->isEnabled(), caso.esciNoSalva);
    for (const char* parola : {"Copia", "Taglia", "Incolla"}) {
        const QAction* a = ui.Pulsante(QString::fromLatin1(parola));
        ASSERT_NE(a, nullptr) << parola;
        EXPECT_EQ(a->isVisible(), caso.copiaIncolla) << parola;
        EXPECT_EQ(a->isEnabled(), caso.copiaIncolla) << parola; // a hidden action is never enabled
    }
    for (const char* parola : {"Livelli", "LivelliCrea"}) {
        const QAction* a = ui.Pulsante(QString::fromLatin1(parola));
        ASSERT_NE(a, nullptr) << parola;
        EXPECT_EQ(a->isVisible(), caso.livelli) << parola;
        EXPECT_FALSE(a->isEnabled()) << parola;
    }
    const QAction* inserisci = ui.Pulsante(QStringLiteral("Inserisci"));
    ASSERT_NE(inserisci, nullptr);
    EXPECT_FALSE(inserisci->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Casi, BarraDelPreventivo,
                         ::testing::Values(CasoBarra{"Normale", 0, 0, "", "", true, true, false},
                                           CasoBarra{"NuovoListino", 2, 0, "", "S", false, true, true},
                                           CasoBarra{"NuovaMoneta", 3, 0, "", "", false, true, false},
                                           CasoBarra{"Duplicazione", 0, 1, "", "N", false, true, false},
                                           CasoBarra{"ConStato", 0, 0, "C", "S", true, false, true},
                                           CasoBarra{"TaglieInMinuscolo", 0, 0, "", "s", true, true, true}),
                         [](const ::testing::TestParamInfo<CasoBarra>& info) { return std::string(info.param.nome); });

} // namespace
