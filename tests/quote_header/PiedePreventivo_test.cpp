// The footer of a stored quote without a window: the engine's totals of the demo quotes, the withholding tax at
// the percentage given, and a quote the engine cannot find reported with no totals.
#include "PiedePreventivo.h"

#include <QSqlQuery>

#include "DittaDemoServizi.h"

namespace {

using quote_header::CalcolaPiede;
using quote_header::PiedePreventivo;

class PiedeDelPreventivo : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
    double Memorizzato(const char* colonna, int numero) const {
        QSqlQuery q(dbProva->db());
        return q.exec(QStringLiteral("SELECT %1 FROM QuotixTest WHERE Anno = 2024 AND NumRif = %2")
                          .arg(QString::fromLatin1(colonna))
                          .arg(numero)) &&
                       q.next()
                   ? q.value(0).toDouble()
                   : -1;
    }
};

// The demo quotes' totals as the demo stored them, to the cent, in the currency's two decimals; a quote without
// rows has a footer of nothing.
TEST_P(PiedeDelPreventivo, ITotaliComeIlPreventivoMemorizzato) {
    for (const int numero : {1, 5, 6}) {
        SCOPED_TRACE(numero);
        const PiedePreventivo piede = CalcolaPiede(2024, numero, -1);
        ASSERT_TRUE(piede.calcolato) << piede.errori.toStdString();
        EXPECT_EQ(piede.decimali, 2);
        const std::pair<const char*, double> attesi[] = {{"TotDocum", piede.totDocum},
                                                         {"TotImpon", piede.totImpon},
                                                         {"TotIva", piede.totIva},
                                                         {"TotMerce", piede.totMerce},
                                                         {"TotSpese", piede.totSpese}};
        for (const auto& [colonna, valore] : attesi)
            EXPECT_NEAR(valore, Memorizzato(colonna, numero), 0.005) << colonna;
        EXPECT_GT(piede.totDocum, 0);
    }
    const PiedePreventivo vuoto = CalcolaPiede(2024, 4, -1);
    ASSERT_TRUE(vuoto.calcolato) << vuoto.errori.toStdString();
    EXPECT_DOUBLE_EQ(vuoto.totDocum, 0);
    EXPECT_DOUBLE_EQ(vuoto.totMerce, 0);
}

// The withholding tax at the percentage given, on the rows that bear it; the stored percentage of none gives none.
TEST_P(PiedeDelPreventivo, LaRitenutaAlPercentualeDato) {
    const PiedePreventivo conRitenuta = CalcolaPiede(2024, 1, 20);
    ASSERT_TRUE(conRitenuta.calcolato) << conRitenuta.errori.toStdString();
    EXPECT_GT(conRitenuta.imponRitAcc, 0);
    EXPECT_NEAR(conRitenuta.ritAcc, qRound64(conRitenuta.imponRitAcc * 20) / 100.0, 0.005);
    EXPECT_DOUBLE_EQ(CalcolaPiede(2024, 1, -1).ritAcc, 0);
}

// A quote the engine cannot find: no totals, and its reason in lines that end with a line break.
TEST_P(PiedeDelPreventivo, UnPreventivoIntrovabileNonHaTotali) {
    const PiedePreventivo piede = CalcolaPiede(2024, 999, -1);
    EXPECT_FALSE(piede.calcolato);
    EXPECT_TRUE(piede.errori.contains(QStringLiteral("Non è stata trovata la testata"))) << piede.errori.toStdString();
    EXPECT_TRUE(piede.errori.endsWith(QStringLiteral("\r\n")));
    EXPECT_DOUBLE_EQ(piede.totDocum, 0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PiedeDelPreventivo);

} // namespace
