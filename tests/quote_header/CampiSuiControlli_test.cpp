// The header's boxes as the window's collaborators and the decoders reach them, on the header's own controls laid
// out on a bare widget: the boxes a layout lacks.
#include "CampiSuiControlli.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "CampiDiProva.h"
#include "ControlliTestata.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;

class Campi : public ::testing::Test, protected CampiDiProva {};

// A box the layout lacks reads as empty and locked, and takes no text.
TEST_F(Campi, UnaCasellaCheLAspettoNonHa) {
    const int nessuna = 99999;
    ASSERT_EQ(ui.txt(nessuna), nullptr);
    EXPECT_TRUE(campi.TestoCampo(nessuna).isEmpty());
    EXPECT_FALSE(campi.CampoAbilitato(nessuna));
    campi.ScriviCampo(nessuna, QStringLiteral("x"));
    campi.ScriviCampo(CampoTestata::Pagamento, QStringLiteral("RB"));
    EXPECT_EQ(campi.TestoCampo(CampoTestata::Pagamento), "RB");
}

} // namespace
