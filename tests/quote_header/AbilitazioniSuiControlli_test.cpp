// Which header controls the user may change, applied to the header's own controls laid out on a bare widget: the
// price list a document type leaves open, the groups a state locks, and the list's currency forgotten with them.
#include "AbilitazioniSuiControlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoTestata.h"
#include "ControlliTestata.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
using quote_header::AbilitazioniSuiControlli;
using quote_header::AbilitazioniTestata;
using quote_header::GruppoTestata;

class Abilitazioni : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, finestra);
        ui.txt(CampoTestata::Listino)->setText(QStringLiteral("01"));
        ui.lab.value(EtichettaTestata::DescListino)->setText(QStringLiteral("Listino base"));
    }

    QWidget finestra;
    quote_header::AspettoTestata ui;
    QString qualeImporto = QStringLiteral("L"); // the window's values the class reads and clears
    QString monetaListino = QStringLiteral("USD");
    AbilitazioniSuiControlli abilitazioni{ui, qualeImporto, monetaListino};
};

// The list stays open only for a document type pricing from the lists ("L", in any case and spacing) on a quote
// without a state; any other pricing forgets the list's currency, and a changed quote loses its list too.
TEST_F(Abilitazioni, IlListinoSecondoComeSiPrezzaIlDocumento) {
    struct Caso {
        const char* quale;
        bool modifica, statoVuoto;
        bool aperto, listinoResta, monetaResta;
    } const casi[] = {
        {"L", true, true, true, true, true},    {" l ", true, true, true, true, true},
        {"L", false, false, false, true, true}, {"U", false, true, false, true, false},
        {"U", true, true, false, false, false}, {"", true, false, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("quale '") + c.quale + "' modifica " + std::to_string(c.modifica));
        ui.txt(CampoTestata::Listino)->setText(QStringLiteral("01"));
        ui.lab.value(EtichettaTestata::DescListino)->setText(QStringLiteral("Listino base"));
        monetaListino = QStringLiteral("USD");
        qualeImporto = QString::fromUtf8(c.quale);
        abilitazioni.Listino(c.modifica, c.statoVuoto);
        EXPECT_EQ(ui.txt(CampoTestata::Listino)->isEnabledTo(&finestra), c.aperto);
        EXPECT_EQ(ui.txt(CampoTestata::Listino)->text() == "01", c.listinoResta);
        EXPECT_EQ(ui.lab.value(EtichettaTestata::DescListino)->text() == "Listino base", c.listinoResta);
        EXPECT_EQ(monetaListino == "USD", c.monetaResta);
    }
}

// Each rule reaches its own control: the strip, a page, a box, a code's lookup button, a check box. A state locks
// them; a processed quote ("E", any case) locks its customer page and keeps the rest and the list's currency,
// which any other quote loses when the list does not price it.
TEST_F(Abilitazioni, LoStatoRaggiungeOgniControlloDellaSuaRegola) {
    // the control's own setting, whatever its page's
    auto aperto = [](const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); };
    struct Caso {
        const char* stato;
        const char* quale;
        int pagina;
        bool striscia, pagina0, pagina1, iva, monetaResta;
    } const casi[] = {
        {"", "L", 1, true, false, true, true, true},     {"", "U", 0, true, true, false, true, false},
        {"P", "L", 1, false, false, false, false, true}, {"P", "U", 0, false, true, false, false, false},
        {"e", "U", 0, false, false, false, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("stato '") + c.stato + "' quale '" + c.quale + "'");
        for (QWidget* w : finestra.findChildren<QWidget*>())
            w->setEnabled(true);
        monetaListino = QStringLiteral("USD");
        qualeImporto = QString::fromUtf8(c.quale);
        ui.txt(CampoTestata::Stato)->setText(QString::fromUtf8(c.stato));
        abilitazioni.PerStato(QString::fromUtf8(c.stato).isEmpty(), c.pagina);
        EXPECT_EQ(aperto(ui.picMain), c.striscia);
        EXPECT_EQ(aperto(ui.pagine.value(0)), c.pagina0);
        EXPECT_EQ(aperto(ui.pagine.value(1)), c.pagina1);
        EXPECT_EQ(aperto(ui.txt(CampoTestata::Iva)), c.iva);
        EXPECT_EQ(aperto(ui.comHlp.value(CampoTestata::Iva)), c.iva);
        EXPECT_EQ(aperto(ui.che.value(quote_header::CasellaTestata::ConsTotale)), c.iva);
        EXPECT_EQ(monetaListino == "USD", c.monetaResta);
    }
}

// A coded address locks its own boxes only; a cleared page opens every group again.
TEST_F(Abilitazioni, IGruppiDegliIndirizzi) {
    const GruppoTestata gruppi[] = {GruppoTestata::Cliente, GruppoTestata::Destinazione, GruppoTestata::Vettore,
                                    GruppoTestata::Resa, GruppoTestata::Trasporto};
    auto aperti = [&](GruppoTestata gruppo) {
        int n = 0;
        for (int i : AbilitazioniTestata::Gruppo(gruppo))
            n += ui.txt(i)->isEnabledTo(&finestra) ? 1 : 0;
        return n;
    };
    abilitazioni.Gruppo(GruppoTestata::Vettore, false);
    for (GruppoTestata g : gruppi)
        EXPECT_EQ(aperti(g), g == GruppoTestata::Vettore ? 0 : AbilitazioniTestata::Gruppo(g).size());
    for (GruppoTestata g : gruppi)
        abilitazioni.Gruppo(g, false);
    abilitazioni.ApriGruppi();
    for (GruppoTestata g : gruppi)
        EXPECT_EQ(aperti(g), AbilitazioniTestata::Gruppo(g).size());
}

} // namespace
