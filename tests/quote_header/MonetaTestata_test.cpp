// The quote's currency as its decoding gives it, and the price list's currency against the quote's, without a
// window.
#include "MonetaTestata.h"

#include <gtest/gtest.h>

#include "Globali.h"
#include "UtilGenerali.h"

namespace {

using quote_header::MonetaDiversaDalListino;
using quote_header::MonetaTestata;

// The masks follow each column's decimals and group thousands: the "Pers" mask keeps every decimal, the other
// shows them up to that many; the operator and the fixed-rate flag are read trimmed.
TEST(MonetaTestata, DecimaliEMaschereDallaDecodifica) {
    const MonetaTestata euro =
        MonetaTestata::DaColonne({2, QStringLiteral("4"), QStringLiteral(" * "), QStringLiteral("S ")});
    EXPECT_EQ(euro.numDec, 2);
    EXPECT_EQ(euro.numDecGes, 4);
    EXPECT_EQ(euro.operatore, QStringLiteral("*"));
    EXPECT_TRUE(euro.CambioFisso());
    const UtilGenerali& u = ggUtil();
    EXPECT_EQ(u.FormattaValore(QVariant(1234.5), euro.numDecPers), QStringLiteral("1.234,50"));
    EXPECT_EQ(u.FormattaValore(QVariant(1234.5), euro.numDecGesPers), QStringLiteral("1.234,5000"));
    EXPECT_EQ(u.FormattaValore(QVariant(1234.5), euro.numDecTesto), QStringLiteral("1.234,5"));
    EXPECT_EQ(u.FormattaValore(QVariant(1234.56789), euro.numDecGesTesto), QStringLiteral("1.234,5679"));

    const MonetaTestata yen = MonetaTestata::DaColonne({0, QVariant(), QStringLiteral("/"), QString()});
    EXPECT_EQ(yen.numDec, 0);
    EXPECT_EQ(yen.numDecGes, 0);
    EXPECT_FALSE(yen.CambioFisso());
    EXPECT_EQ(u.FormattaValore(QVariant(1234.0), yen.numDecTesto), QStringLiteral("1.234"));
    // nothing decoded: no decimals, no operator
    const MonetaTestata nessuna = MonetaTestata::DaColonne({});
    EXPECT_EQ(nessuna.numDec, 0);
    EXPECT_TRUE(nessuna.operatore.isEmpty());
    EXPECT_FALSE(nessuna.CambioFisso());
}

// The rate's date on its label: none for no rate found, whatever empty date the decoder gives.
TEST(MonetaTestata, LaDataDelCambio) {
    EXPECT_EQ(quote_header::TestoDataCambio(QDate(2024, 1, 2)), QStringLiteral("02/01/2024"));
    EXPECT_EQ(quote_header::TestoDataCambio(QDate(100, 1, 1)), QString());
    EXPECT_EQ(quote_header::TestoDataCambio(QVariant()), QString());
    EXPECT_EQ(quote_header::TestoDataCambio(QDate()), QString());
}

TEST(MonetaTestata, LaMonetaDelListinoControQuellaDelPreventivo) {
    const auto& g = shell::globali();
    const QString lira = g.gsCodLira, euro = g.gsCodEuro;
    struct Caso {
        QString listino, moneta;
        bool diversa;
    } const casi[] = {
        {QString(), QStringLiteral("USD"), false},
        {QStringLiteral("  "), QStringLiteral("USD"), false},
        {QStringLiteral("USD"), QStringLiteral("usd"), false},
        {QStringLiteral("USD"), QStringLiteral("CHF"), true},
        {lira, euro, false},
        {euro, lira, false},
        {lira, QStringLiteral("USD"), true},
        {QStringLiteral("USD"), euro, true},
        {QStringLiteral("USD"), QString(), true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(MonetaDiversaDalListino(k.listino, k.moneta), k.diversa)
            << k.listino.toStdString() << " / " << k.moneta.toStdString();
}

} // namespace
