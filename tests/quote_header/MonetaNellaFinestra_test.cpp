// The currency's check before a save on the header's form, without the window: a currency other than the
// company's needs a typed rate unless its rate is fixed, and a cleared page forgets the fixed rate but keeps the
// decimals until another currency is decoded.
#include "MonetaNellaFinestra.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "CampiDiProva.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "DialoghiScriptati.h"
#include "ValiditaCampi.h"

namespace {

using namespace quote_header;

// The quote's values are the case's, typed in its boxes; the check decodes nothing.
class CambioSulModulo : public ::testing::Test, protected CampiDiProva {
protected:
    QLineEdit* cambio() const { return ui.txt(CampoTestata::Cambio); }
    void Scrivi(const char* moneta, const char* cambioScritto) {
        ui.txt(CampoTestata::Moneta)->setText(QString::fromLatin1(moneta));
        cambio()->setText(QString::fromLatin1(cambioScritto));
    }

    DialoghiDiProva dialoghi;
};

TEST_F(CambioSulModulo, IlCambioServeSalvoCheSiaFisso) {
    const struct {
        const char* caso;
        const char* moneta;
        const char* cee;
        const char* cambio;
        bool valido;
    } casi[] = {
        {"moneta della ditta", "Euro", "", "", true}, {"nessuna moneta", "", "", "", true},
        {"cambio scritto", "USD", "", "1,08", true},  {"cambio fisso", "USD", "S", "", true},
        {"cambio mancante", "USD", "", "", false},    {"cambio mancante, flag diverso", "USD", "N", "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        messaggio.TogliMessaggioStato();
        dialoghi->Azzera();
        ValiditaCampi::TogliErrore(cambio(), -1);
        Scrivi(c.moneta, c.cambio);
        moneta.Decodificata().cee = QString::fromLatin1(c.cee);
        dialoghi->Rispondi(1);
        EXPECT_EQ(moneta.CambioEListinoValidi(), c.valido);
        EXPECT_EQ(ValiditaCampi::InErrore(cambio()), !c.valido);
        if (c.valido) {
            EXPECT_TRUE(Messaggio().isEmpty());
            EXPECT_EQ(messaggio.CausaMessaggio(), nullptr);
            EXPECT_TRUE(dialoghi->mostrati().isEmpty());
            continue;
        }
        const QString atteso = QStringLiteral("Cambio mancante o a zero per la moneta USD: inserirlo prima di salvare");
        EXPECT_EQ(Messaggio(), atteso);
        // the message is about the rate's box
        EXPECT_EQ(messaggio.CausaMessaggio(), cambio());
        EXPECT_EQ(dialoghi->testi(), QStringList{atteso});
    }
}

// A page cleared forgets the fixed rate: the same quote without a typed rate is refused; the decimals stay.
TEST_F(CambioSulModulo, LaPaginaSvuotataDimenticaIlCambioFisso) {
    Scrivi("USD", "");
    moneta.Decodificata().cee = QStringLiteral("S");
    moneta.Decodificata().numDec = 2;
    EXPECT_TRUE(moneta.CambioEListinoValidi());
    moneta.Dimentica();
    dialoghi->Rispondi(1);
    EXPECT_FALSE(moneta.CambioEListinoValidi());
    EXPECT_EQ(moneta.Decodificata().numDec, 2);
}

} // namespace
