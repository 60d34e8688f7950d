// The header's boxes reached by index on the header's own controls laid out on a bare widget: their texts and
// states, and the boxes a layout lacks.
#include "AspettoTestata.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "ControlliTestata.h"
#include "ValiditaCampi.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;

class Caselle : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, finestra); }

    QWidget finestra;
    quote_header::AspettoTestata ui;
};

// A box the layout lacks reads as empty, locked and valid, and takes no text.
TEST_F(Caselle, UnaCasellaCheLAspettoNonHa) {
    const int nessuna = 99999;
    ASSERT_EQ(ui.txt(nessuna), nullptr);
    EXPECT_TRUE(ui.Testo(nessuna).isEmpty());
    EXPECT_FALSE(ui.Abilitato(nessuna));
    EXPECT_FALSE(ui.InErrore(nessuna));
    ui.ScriviTesto(nessuna, QStringLiteral("x"));
    ui.ScriviTesto(CampoTestata::Pagamento, QStringLiteral("RB"));
    EXPECT_EQ(ui.Testo(CampoTestata::Pagamento), "RB");
}

// A box's state as its control has it: locked or open, in the error colour or out of it again.
TEST_F(Caselle, LoStatoDiUnaCasella) {
    QLineEdit* sconto = ui.txt(CampoTestata::ScontoPag);
    ASSERT_NE(sconto, nullptr);
    sconto->setEnabled(false);
    EXPECT_FALSE(ui.Abilitato(CampoTestata::ScontoPag));
    sconto->setEnabled(true);
    EXPECT_TRUE(ui.Abilitato(CampoTestata::ScontoPag));
    ValiditaCampi::SegnaErrore(sconto);
    EXPECT_TRUE(ui.InErrore(CampoTestata::ScontoPag));
    EXPECT_FALSE(ui.InErrore(CampoTestata::ScontoCli));
    ValiditaCampi::TogliErrore(sconto, 0xFFFFFF);
    EXPECT_FALSE(ui.InErrore(CampoTestata::ScontoPag));
}

} // namespace
