// The currency's check before a save on the header's form, without the window: a currency other than the
// company's needs a typed rate unless its rate is fixed, and a cleared page forgets the fixed rate but keeps the
// decimals until another currency is decoded.
#include "MonetaNellaFinestra.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

#include "AspettoTestata.h"
#include "ControlliTestata.h"
#include "DialoghiScriptati.h"
#include "TestataPreventivo.h"
#include "ValiditaCampi.h"

namespace {

using namespace quote_header;

// Records the status messages; the quote's values are the case's. The check decodes nothing.
class FinestraRegistra : public FinestraMoneta {
public:
    PaginaSchedaTestata* Scheda() override { return nullptr; }
    void MessaggioStato(const QString& testo, QWidget* causa) override { messaggi.append({testo, causa}); }
    TestataPreventivo TestataDaiCampi() const override { return testata; }
    void FormatColDett() override {}
    QString MonetaListino() const override { return QString(); }
    DecodificheTestata& Decodifiche() override { throw std::logic_error("nessuna decodifica"); }
    void MostraTotali() override {}

    TestataPreventivo testata;
    QList<std::pair<QString, QWidget*>> messaggi;
};

class CambioSulModulo : public ::testing::Test {
protected:
    void SetUp() override { ui.Costruisci(finestra, finestra); }
    QLineEdit* cambio() const { return ui.txt(CampoTestata::Cambio); }

    QWidget finestra;
    AspettoTestata ui;
    FinestraRegistra registra;
    MonetaNellaFinestra moneta{ui, registra};
    DialoghiDiProva dialoghi;
};

TEST_F(CambioSulModulo, IlCambioServeSalvoCheSiaFisso) {
    const struct {
        const char* caso;
        const char* moneta;
        const char* cee;
        double cambio;
        bool valido;
    } casi[] = {
        {"moneta della ditta", "Euro", "", 0, true}, {"nessuna moneta", "", "", 0, true},
        {"cambio scritto", "USD", "", 1.08, true},   {"cambio fisso", "USD", "S", 0, true},
        {"cambio mancante", "USD", "", 0, false},    {"cambio mancante, flag diverso", "USD", "N", 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        registra.messaggi.clear();
        dialoghi->Azzera();
        ValiditaCampi::TogliErrore(cambio(), -1);
        registra.testata.moneta = QString::fromLatin1(c.moneta);
        registra.testata.cambio = c.cambio;
        moneta.Decodificata().cee = QString::fromLatin1(c.cee);
        dialoghi->Rispondi(1);
        EXPECT_EQ(moneta.CambioEListinoValidi(), c.valido);
        EXPECT_EQ(ValiditaCampi::InErrore(cambio()), !c.valido);
        if (c.valido) {
            EXPECT_TRUE(registra.messaggi.isEmpty());
            EXPECT_TRUE(dialoghi->mostrati().isEmpty());
            continue;
        }
        const QString atteso = QStringLiteral("Cambio mancante o a zero per la moneta USD: inserirlo prima di salvare");
        ASSERT_EQ(registra.messaggi.size(), 1);
        EXPECT_EQ(registra.messaggi[0].first, atteso);
        EXPECT_EQ(registra.messaggi[0].second, cambio());
        EXPECT_EQ(dialoghi->testi(), QStringList{atteso});
    }
}

// A page cleared forgets the fixed rate: the same quote without a typed rate is refused; the decimals stay.
TEST_F(CambioSulModulo, LaPaginaSvuotataDimenticaIlCambioFisso) {
    registra.testata.moneta = QStringLiteral("USD");
    moneta.Decodificata().cee = QStringLiteral("S");
    moneta.Decodificata().numDec = 2;
    EXPECT_TRUE(moneta.CambioEListinoValidi());
    moneta.Dimentica();
    dialoghi->Rispondi(1);
    EXPECT_FALSE(moneta.CambioEListinoValidi());
    EXPECT_EQ(moneta.Decodificata().numDec, 2);
}

} // namespace
