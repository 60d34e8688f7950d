// The header's boxes as the window's collaborators and the decoders reach them, on the header's own controls laid
// out on a bare widget: the status bar's message kept while it is about a box still in error, and the boxes a layout
// lacks.
#include "CampiSuiControlli.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "CampiDiProva.h"
#include "ControlliTestata.h"
#include "ValiditaCampi.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;

class Campi : public ::testing::Test, protected CampiDiProva {};

// Leaving a box takes the panel's message away unless it is about another box that is still in error; a message
// about the quote as a whole goes with any box left.
TEST_F(Campi, IlMessaggioRestaFinchéLaSuaCasellaÈInErrore) {
    const int a = CampoTestata::Pagamento;
    const int b = CampoTestata::Banca;
    struct Caso {
        const char* nome;
        int causa; // the box the message is about; -1 the quote
        bool causaInErrore;
        int lasciata;
        bool resta;
    } const casi[] = {
        {"un'altra casella ancora in errore", a, true, b, true},
        {"un'altra casella ormai corretta", a, false, b, false},
        {"la sua stessa casella", a, true, a, false},
        {"il preventivo", -1, false, b, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int i : {a, b})
            ValiditaCampi::TogliErrore(ui.txt(i), 0);
        if (c.causa < 0)
            campi.MessaggioStato(QStringLiteral("Avviso"));
        else
            campi.MessaggioCampo(QStringLiteral("Avviso"), c.causa);
        if (c.causaInErrore)
            ValiditaCampi::SegnaErrore(ui.txt(c.causa));
        campi.MessaggioSuperato(c.lasciata);
        EXPECT_EQ(Messaggio() == "Avviso", c.resta);
    }
}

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
