// The header's footer on its own controls, without the header window: the engine's figures for quote 2024/1 of
// the demo company, the withholding tax while its code is edited, and the total in the company currency.
#include "PiedeTestata.h"

#include <QLabel>
#include <QLineEdit>

#include "DialoghiScriptati.h"
#include "PiedePreventivo.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_header::PiedeTestata;

// The header as its footer reads it: quote 2024/1 in euro with two decimals, the withholding code set by the test.
class TestataFinta : public quote_header::FinestraPiede {
public:
    quote_header::PaginaSchedaTestata* Scheda() override { return nullptr; }
    quote_header::TestataPreventivo TestataDaiCampi() const override { return testata; }
    quote_header::DecodificheTestataRighe DecodifichePerRighe() const override { return decodifiche; }
    long ColoreStato() const override { return 0; }

    quote_header::TestataPreventivo testata;
    quote_header::DecodificheTestataRighe decodifiche;
};

class PiedeSenzaFinestra : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        finestra.testata.anno = 2024;
        finestra.testata.numero = 1;
        finestra.testata.moneta = shell::globali().gsMonetaDitta;
        finestra.decodifiche.numDecMon = 2;
        finestra.decodifiche.numDecMonTesto = QStringLiteral("#,##0.00");
        piede.Collega(
            {&totDocum, &totImpon, &totIva, &totMerce, &totSpese, &ritAcc, &imponRitAcc, &totMonetaDitta, &didascalia});
    }

    QLabel totDocum, totImpon, totIva, totMerce, totSpese, ritAcc, totMonetaDitta, didascalia;
    QLineEdit imponRitAcc;
    TestataFinta finestra;
    PiedeTestata piede{finestra};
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
    const std::pair<QLabel*, double> cifre[] = {{&totDocum, atteso.totDocum}, {&totImpon, atteso.totImpon},
                                                {&totIva, atteso.totIva},     {&totMerce, atteso.totMerce},
                                                {&totSpese, atteso.totSpese}, {&ritAcc, atteso.ritAcc}};
    for (const auto& [etichetta, cifra] : cifre)
        EXPECT_EQ(etichetta->text(), DueDecimali(cifra));
    EXPECT_EQ(imponRitAcc.text(), DueDecimali(atteso.imponRitAcc));
    EXPECT_TRUE(totMonetaDitta.isHidden());
    EXPECT_TRUE(dialoghi->testi().isEmpty()) << dialoghi->testi().join('|').toStdString();

    finestra.decodifiche.numDecMon = 0;
    piede.AggTotali(false);
    EXPECT_EQ(totDocum.text(), QLocale(QLocale::Italian).toString(atteso.totDocum, 'f', 0));
}

// The tax shown from the stored taxable amount and the code on the screen; none without a code, or when it rounds
// to nothing.
TEST_P(PiedeSenzaFinestra, LaRitenutaDalCodiceSulloSchermo) {
    const struct {
        double codice;
        const char* imponibile;
        const char* atteso;
    } casi[] = {{0, "1000", ""}, {20, "1.000,00", "200,00"}, {2000.5, "1000", "100,00"}, {4, "0,10", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        ritAcc.setText(QStringLiteral("prima"));
        finestra.testata.percRitAcc = c.codice;
        imponRitAcc.setText(QString::fromLatin1(c.imponibile));
        piede.MostraRitAcc();
        EXPECT_EQ(ritAcc.text(), QString::fromLatin1(c.atteso));
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PiedeSenzaFinestra);

} // namespace
