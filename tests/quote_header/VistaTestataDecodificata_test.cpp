// The shipping groups of a decoded header on the form, without the window: a coded address, carrier, delivery
// term or transport shows its decoding with its boxes closed; one without a code shows what the quote registered
// and opens its boxes to typing.
#include "VistaTestataDecodificata.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

#include "AspettoTestata.h"
#include "CodiciInesistenti.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "TestataDecodificata.h"
#include "TestataPreventivo.h"

namespace {

using namespace quote_header;

// Records which group the form opens or closes.
class FinestraRegistra : public FinestraDecodifiche {
public:
    QLineEdit* CasellaDecodifica(int) const override { return nullptr; }
    QLabel* EtichettaDecodifica(int) const override { return nullptr; }
    util::CodiciInesistenti& Inesistenti() override { return inesistenti; }
    void ApriGruppo(GruppoTestata gruppo, bool aperto) override { gruppi[gruppo] = aperto; }
    void FuocoSu(int) override {}
    QString ProvvigioneCliente(bool) const override { return QString(); }
    util::CodiciInesistenti inesistenti;
    std::map<GruppoTestata, bool> gruppi;
};

class SpedizioneSulModulo : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, finestra);
        // what the quote registered, as its hidden boxes hold it
        for (int i : {CampoTestata::RagSocSped, CampoTestata::StatoSped, CampoTestata::RagSocVett, CampoTestata::PrVett,
                      CampoTestata::DescResa, CampoTestata::DescTrasporto})
            ui.txt(i)->setText(QStringLiteral("registrato %1").arg(i));
        d.indSped = {QStringLiteral("Rossi Srl"), QString(), QString(), QString(), QString(), QString(),
                     QStringLiteral("IT")};
        d.vettore = {QStringLiteral("Celere Spa"), QString(), QString(), QString(), QStringLiteral("MI")};
        d.descResa = QStringLiteral("Franco partenza");
        d.descTrasporto = QStringLiteral("Mittente");
    }
    QString vista(int campo) const { return ui.txt(campo)->text(); }
    QString registrato(int campo) const { return QStringLiteral("registrato %1").arg(campo); }

    QWidget finestra;
    AspettoTestata ui;
    FinestraRegistra registra;
    TestataDecodificata d;
};

TEST_F(SpedizioneSulModulo, DaiCodiciOppureComeRegistrata) {
    // coded address and delivery term; carrier and transport without a code
    TestataPreventivo testata;
    testata.indSped = QStringLiteral("1");
    testata.resa = QStringLiteral("FP");
    testata.vettore = QStringLiteral("  ");
    MostraSpedizione(ui, registra, testata, d);

    EXPECT_EQ(vista(CampoTestata::RagSocSpedVista), QStringLiteral("Rossi Srl"));
    EXPECT_EQ(vista(CampoTestata::StatoSpedVista), QStringLiteral("IT"));
    EXPECT_EQ(vista(CampoTestata::DescResaVista), QStringLiteral("Franco partenza"));
    EXPECT_EQ(vista(CampoTestata::RagSocVettVista), registrato(CampoTestata::RagSocVett));
    EXPECT_EQ(vista(CampoTestata::PrVettVista), registrato(CampoTestata::PrVett));
    EXPECT_EQ(vista(CampoTestata::DescTrasportoVista), registrato(CampoTestata::DescTrasporto));
    const std::map<GruppoTestata, bool> attesi{{GruppoTestata::Destinazione, false},
                                               {GruppoTestata::Vettore, true},
                                               {GruppoTestata::Resa, false},
                                               {GruppoTestata::Trasporto, true}};
    EXPECT_EQ(registra.gruppi, attesi);
}

} // namespace
