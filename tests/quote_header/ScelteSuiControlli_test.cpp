// The header's lists over their hidden boxes, on the header's own controls laid out on a bare widget: the Delete key
// clears a list and its code.
#include "ScelteSuiControlli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoTestata.h"
#include "ControlliTestata.h"
#include "CodiciInesistenti.h"
#include "DecodificheTestata.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;

// No decoding is reached by the key.
class DecodificheFinte : public quote_header::FinestraDecodifiche {
public:
    QLineEdit* CasellaDecodifica(int) const override { return nullptr; }
    QLabel* EtichettaDecodifica(int) const override { return nullptr; }
    util::CodiciInesistenti& Inesistenti() override { return codici; }
    void ApriGruppo(quote_header::GruppoTestata, bool) override {}
    void FuocoSu(int) override {}
    QString ProvvigioneCliente(bool) const override { return {}; }

    util::CodiciInesistenti codici;
};

// Delete alone (key 46) leaves the list without a choice and its hidden box empty; another key, or Delete with
// Shift, Ctrl or Alt, leaves both as they were.
TEST(ScelteSuiControlli, CancLasciaLaListaSenzaScelta) {
    struct Caso {
        int tasto, shift;
        bool svuota;
    } const casi[] = {{46, 0, true}, {46, 1, false}, {46, 2, false}, {45, 0, false}, {8, 0, false}};
    QWidget finestra;
    quote_header::AspettoTestata ui;
    ui.Costruisci(finestra, finestra);
    DecodificheFinte finta;
    quote_header::DecodificheTestata decodifiche{finta};
    quote_header::ScelteSuiControlli scelte{ui, decodifiche};
    const int indice = CampoTestata::RagOrd;
    QComboBox* lista = ui.cob.value(indice);
    ASSERT_NE(lista, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tasto) + " shift " + std::to_string(c.shift));
        lista->setCurrentIndex(1);
        ui.txt(indice)->setText(QStringLiteral("N"));
        scelte.TastoGiu(indice, c.tasto, c.shift);
        EXPECT_EQ(lista->currentIndex(), c.svuota ? -1 : 1);
        EXPECT_EQ(ui.txt(indice)->text().isEmpty(), c.svuota);
    }
}

} // namespace
