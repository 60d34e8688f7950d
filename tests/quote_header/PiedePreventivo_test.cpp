// The footer of a stored quote without a window: the engine's totals of the demo quotes, the withholding tax at
// the percentage given, and a quote the engine cannot find reported with no totals.
#include "PiedePreventivo.h"

#include <QSqlQuery>
#include <optional>
#include <string>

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

// The withholding tax shown while its code is edited: rounded to the quote currency's decimals; none without a
// code, or when it comes to nothing.
TEST_P(PiedeDelPreventivo, LaRitenutaMostrata) {
    const struct {
        double imponibile, codice;
        std::optional<double> attesa;
    } casi[] = {
        {1000, 0, std::nullopt}, {1000, 20, 200}, {1000, 2000.5, 100}, {12.34, 20, 2.47}, {0.10, 4, std::nullopt}};
    for (const auto& c : casi) {
        SCOPED_TRACE(QString::number(c.imponibile).toStdString() + " " + QString::number(c.codice).toStdString());
        const std::optional<double> ritenuta = quote_header::RitenutaMostrata(c.imponibile, c.codice, 2);
        ASSERT_EQ(ritenuta.has_value(), c.attesa.has_value());
        if (ritenuta) {
            EXPECT_NEAR(*ritenuta, *c.attesa, 1e-9);
        }
    }
}

// The document total in the company currency only for a quote in another one (letter case aside), at the quote's
// rate by the currency's operator.
TEST_P(PiedeDelPreventivo, IlTotaleInMonetaDellaDitta) {
    const struct {
        const char* moneta;
        double cambio;
        const char* operatore;
        std::optional<double> atteso;
    } casi[] = {{"Euro", 1, "/", std::nullopt},
                {" EURO ", 2, "/", std::nullopt},
                {"USD", 2, "/", 50},
                {"USD", 1.085, "*", 108.5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.moneta);
        quote_header::TestataPreventivo testata;
        testata.moneta = QString::fromLatin1(c.moneta);
        testata.cambio = c.cambio;
        const std::optional<double> totale =
            quote_header::TotaleInMonetaDitta(testata, 100, QString::fromLatin1(c.operatore));
        ASSERT_EQ(totale.has_value(), c.atteso.has_value());
        if (totale) {
            EXPECT_NEAR(*totale, *c.atteso, 1e-9);
        }
    }
}

// An amount of the company currency as the header shows it: a number or the database's text with its decimal
// point; zero, null or no number shows nothing.
TEST_P(PiedeDelPreventivo, UnImportoDellaDitta) {
    const std::pair<QVariant, const char*> casi[] = {{1234.5, "1.234,50"},
                                                     {QStringLiteral("1500.25"), "1.500,25"},
                                                     {0, ""},
                                                     {QVariant(), ""},
                                                     {QStringLiteral("x"), ""},
                                                     {-7, "-7,00"}};
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(quote_header::ImportoDitta(valore), QString::fromLatin1(atteso)) << valore.toString().toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(PiedeDelPreventivo);

} // namespace
