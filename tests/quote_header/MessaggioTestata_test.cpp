// The header's status-bar message on the header's own controls laid out on a bare widget: kept while it is about a
// box still in error.
#include "MessaggioTestata.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "CampiDiProva.h"
#include "ControlliTestata.h"
#include "ValiditaCampi.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;

class MessaggioDiStato : public ::testing::Test, protected CampiDiProva {};

// Leaving a box takes the panel's message away unless it is about another box that is still in error; a message
// about the quote as a whole goes with any box left.
TEST_F(MessaggioDiStato, IlMessaggioRestaFinchéLaSuaCasellaÈInErrore) {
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
            messaggio.MessaggioStato(QStringLiteral("Avviso"));
        else
            messaggio.MessaggioCampo(QStringLiteral("Avviso"), c.causa);
        if (c.causaInErrore)
            ValiditaCampi::SegnaErrore(ui.txt(c.causa));
        messaggio.MessaggioSuperato(c.lasciata);
        EXPECT_EQ(Messaggio() == "Avviso", c.resta);
    }
}

} // namespace
