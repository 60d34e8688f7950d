// The header's footer on the header's own controls laid out on a bare widget, without the window: the engine's
// figures for quote 2024/1 of the demo company typed in the boxes, the withholding tax while its code is edited,
// and the total in the company currency.
#include "PiedeTestata.h"

#include <QLabel>
#include <QLineEdit>

#include "CampiDiProva.h"
#include "ControlliTestata.h"
#include "DialoghiScriptati.h"
#include "PiedePreventivo.h"
#include "ProgrammaDiProva.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;
namespace DidascaliaTestata = quote_header::DidascaliaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

// Quote 2024/1 in the company's currency, decoded with two decimals; the withholding code is the case's.
class PiedeSenzaFinestra : public ProvaDittaDemo, protected CampiDiProva {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        ui.txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
        ui.txt(CampoTestata::NumRif)->setText(QStringLiteral("1"));
        ui.txt(CampoTestata::Moneta)->setText(shell::globali().gsMonetaDitta);
        moneta.Decodificata().numDec = 2;
        moneta.Decodificata().numDecTesto = QStringLiteral("#,##0.00");
    }
    QLabel* Lab(int indice) const { return ui.lab.value(indice); }
    QLineEdit* imponRitAcc() const { return ui.txt(CampoTestata::ImponRitAcc); }

    DialoghiDiProva dialoghi;
};

// Grouped, with two decimals; a zero figure shows blank.
QString DueDecimali(double valore) {
    return valore == 0 ? QString() : QLocale(QLocale::Italian).toString(valore, 'f', 2);
}

// The engine's figures, each in its control in the currency's decimals (a zero blank); a caption the user left alone
// keeps the engine's exact figure when it is formatted again.
TEST_P(PiedeSenzaFinestra, IlPiedeMostraLeCifreDelMotore) {
    const quote_header::PiedePreventivo atteso = quote_header::CalcolaPiede(2024, 1, -1);
    ASSERT_TRUE(atteso.calcolato) << atteso.errori.toStdString();
    ASSERT_TRUE(piede.AggPiede(false));
    const std::pair<int, double> cifre[] = {
        {EtichettaTestata::TotDocum, atteso.totDocum}, {EtichettaTestata::TotImpon, atteso.totImpon},
        {EtichettaTestata::TotIva, atteso.totIva},     {EtichettaTestata::TotMerce, atteso.totMerce},
        {EtichettaTestata::TotSpese, atteso.totSpese}, {EtichettaTestata::RitAcc, atteso.ritAcc}};
    for (const auto& [etichetta, cifra] : cifre)
        EXPECT_EQ(Lab(etichetta)->text(), DueDecimali(cifra)) << etichetta;
    EXPECT_EQ(imponRitAcc()->text(), DueDecimali(atteso.imponRitAcc));
    EXPECT_TRUE(Lab(EtichettaTestata::TotMonetaDitta)->isHidden());
    EXPECT_TRUE(ui.label1.value(DidascaliaTestata::TotMonetaDitta)->isHidden());
    EXPECT_TRUE(dialoghi->testi().isEmpty()) << dialoghi->testi().join('|').toStdString();

    moneta.Decodificata().numDec = 0;
    piede.AggTotali(false);
    EXPECT_EQ(Lab(EtichettaTestata::TotDocum)->text(), QLocale(QLocale::Italian).toString(atteso.totDocum, 'f', 0));
}

// The tax shown from the stored taxable amount and the code on the screen; none without a code, or when it rounds
// to nothing.
TEST_P(PiedeSenzaFinestra, LaRitenutaDalCodiceSulloSchermo) {
    const struct {
        const char* codice;
        const char* imponibile;
        const char* atteso;
    } casi[] = {{"0", "1000", ""}, {"20", "1.000,00", "200,00"}, {"2000,5", "1000", "100,00"}, {"4", "0,10", ""}};
    QLabel* ritAcc = Lab(EtichettaTestata::RitAcc);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        ritAcc->setText(QStringLiteral("prima"));
        ui.txt(CampoTestata::PercRitAcc)->setText(QString::fromLatin1(c.codice));
        imponRitAcc()->setText(QString::fromLatin1(c.imponibile));
        piede.MostraRitAcc();
        EXPECT_EQ(ritAcc->text(), QString::fromLatin1(c.atteso));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PiedeSenzaFinestra);

} // namespace
