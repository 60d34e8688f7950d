// The error list of the totals engine: line format, the 30-line limit and the count.
#include "ElencoErrori.h"

#include <gtest/gtest.h>

using totals::AggiungiErrore;

TEST(ElencoErrori, RigaNelFormatoDellaSuite) {
    QString testo;
    int n = 0;
    // The name is passed with a space on either side and is written as given, so two spaces follow
    // "in" and one precedes the line end.
    AggiungiErrore(testo, n, 6, "Overflow", " CalcPiedeFat (Lettura Spese) ");
    EXPECT_EQ(testo, QStringLiteral("Errore n°6 : Overflow in  CalcPiedeFat (Lettura Spese) \r\n"));
    EXPECT_EQ(n, 1);
}

TEST(ElencoErrori, TrentaRighePoiPuntiniPoiSoloIlConteggio) {
    QString testo;
    int n = 0;
    for (int i = 1; i <= 30; ++i)
        AggiungiErrore(testo, n, i, QStringLiteral("e%1").arg(i), "x");
    const QString trenta = testo;
    EXPECT_EQ(trenta.count("\r\n"), 30);
    // The 31st error adds the dots without a line end, and the 32nd adds nothing, yet the count
    // still reaches 32.
    AggiungiErrore(testo, n, 31, "e31", "x");
    EXPECT_EQ(testo, trenta + "..............");
    AggiungiErrore(testo, n, 32, "e32", "x");
    EXPECT_EQ(testo, trenta + "..............");
    EXPECT_EQ(n, 32);
}

TEST(ElencoErrori, NumeroDiComponenteNellaNumerazioneDellaSuite) {
    QString testo;
    int n = 0;
    // The number passed is -2147221413 and the line shows -191, so the number written isn't always
    // the one received.
    AggiungiErrore(testo, n, -2147221504L + 91, "d", "x");
    EXPECT_TRUE(testo.startsWith("Errore n°-191 : d in x"));
}
