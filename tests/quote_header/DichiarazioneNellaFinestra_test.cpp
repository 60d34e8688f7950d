// The frame "Dichiarazione d'intenti" on the header's form, without the window: the figures in the Euro's
// decimals, blue while the declaration holds and red, with the caption in the error colour, once it is passed.
#include "DichiarazioneNellaFinestra.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoTestata.h"
#include "ClienteTestata.h"
#include "ControlliTestata.h"
#include "DichiarazioneIntenti.h"
#include "Globali.h"
#include "ImpostazioniTestata.h"
#include "UtilGenerali.h"

namespace {

using namespace quote_header;

class QuadroDichiarazione : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, finestra);
        dichiarazione.RicordaColore();
        coloreDisegnato = UtilGenerali::ColoreSfondo(didascalia());
    }
    QString testo(int etichetta) const { return ui.lab.value(etichetta)->text(); }
    QColor colore(int etichetta) const { return ui.lab.value(etichetta)->palette().color(QPalette::WindowText); }
    QLabel* didascalia() const { return ui.label1.value(DidascaliaTestata::PdcDicIntenti); }

    QWidget finestra;
    AspettoTestata ui;
    ClienteRicordato cliente;
    ImpostazioniTestata imp;
    DichiarazioneNellaFinestra dichiarazione{ui, cliente, imp};
    long coloreDisegnato = 0;
};

const int kUtilizzi[] = {EtichettaTestata::DicIntentiFatture, EtichettaTestata::DicIntentiDdt,
                         EtichettaTestata::DicIntentiOrdini, EtichettaTestata::DicIntentiResiduo};

// Passed, the figures turn red and the caption takes the error colour; back within the declaration, they turn blue
// and the caption gets its designed colour back, as it does when the page is cleared.
TEST_F(QuadroDichiarazione, SuperataInRossoPoiDiNuovoInBlu) {
    QuadroDicIntenti quadro;
    quadro.utilizzi = quadro.dichiarazione = true;
    quadro.testo = QStringLiteral("Art. 8 c. 1 lett. c");
    quadro.dichiarato = 11000;
    quadro.fatture = 9000;
    quadro.ddt = 2500.5;
    quadro.ordini = 0;
    quadro.residuo = -500.5;
    quadro.superata = true;
    dichiarazione.MostraQuadro(quadro);
    EXPECT_EQ(testo(EtichettaTestata::DicIntentiImporto), QStringLiteral("11.000,00"));
    EXPECT_EQ(testo(EtichettaTestata::DicIntentiFatture), QStringLiteral("9.000,00"));
    EXPECT_EQ(testo(EtichettaTestata::DicIntentiDdt), QStringLiteral("2.500,50"));
    EXPECT_EQ(testo(EtichettaTestata::DicIntentiResiduo), QStringLiteral("-500,50"));
    EXPECT_EQ(testo(EtichettaTestata::DicIntentiEsenzione), quadro.testo);
    for (int etichetta : kUtilizzi)
        EXPECT_EQ(colore(etichetta), QColor(Qt::red)) << etichetta;
    EXPECT_EQ(UtilGenerali::ColoreSfondo(didascalia()), shell::globali().glColoreErrore);

    quadro.superata = false;
    quadro.residuo = 1000;
    dichiarazione.MostraQuadro(quadro);
    for (int etichetta : kUtilizzi)
        EXPECT_EQ(colore(etichetta), QColor(Qt::blue)) << etichetta;
    EXPECT_EQ(UtilGenerali::ColoreSfondo(didascalia()), coloreDisegnato);

    quadro.superata = true;
    dichiarazione.MostraQuadro(quadro);
    dichiarazione.RipristinaColore();
    EXPECT_EQ(UtilGenerali::ColoreSfondo(didascalia()), coloreDisegnato);
}

// Without the used amounts the frame's figures and the declaration's description go blank; without a declaration
// its amount does too, while the exemption text stays as it reads.
TEST_F(QuadroDichiarazione, SenzaUtilizziNeDichiarazioneLeCifreSonoVuote) {
    for (int etichetta : kUtilizzi)
        ui.lab.value(etichetta)->setText(QStringLiteral("1,00"));
    ui.lab.value(EtichettaTestata::DescDicIntenti)->setText(QStringLiteral("Dichiarazione 3/2024"));
    QuadroDicIntenti quadro;
    quadro.testo = QStringLiteral("NO");
    quadro.dichiarato = 500;
    dichiarazione.MostraQuadro(quadro);
    for (int etichetta : kUtilizzi)
        EXPECT_TRUE(testo(etichetta).isEmpty()) << etichetta;
    EXPECT_TRUE(testo(EtichettaTestata::DescDicIntenti).isEmpty());
    EXPECT_TRUE(testo(EtichettaTestata::DicIntentiImporto).isEmpty());
    EXPECT_EQ(testo(EtichettaTestata::DicIntentiEsenzione), QStringLiteral("NO"));
}

} // namespace
