/*
 * Checks the withholding tax worked out from a coded rate, the key joining cost centre and period,
 * and the reduction of an agent's commission. The reduction is tested first with percentages
 * passed in, then with the ScontiProvv table, which is read through the connection named in the
 * shared globals. Those globals point to objects owned by a test or its fixture and are cleared
 * before these go away. Scripted dialogs catch any message, so a test can tell a silent result
 * from a reported failure.
 */
#include "RitenuteProvvigioni.h"

#include "DatabaseDiProva.h"
#include "DialoghiScriptati.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"

#include <gtest/gtest.h>

using namespace util;

namespace {

// ---- withholding tax ----

struct CasoRitenuta {
    double importo;
    // Below 100 the code is the rate itself. From 100 up, its whole part divided by 100 is the
    // rate and its decimals are the share of the amount it applies to.
    double codice;
    double ritenuta;
    double importoDopo; // the amount as CalcolaRitenuta leaves it
};

class CalcolaRitenutaCasi : public ::testing::TestWithParam<CasoRitenuta> {};

TEST_P(CalcolaRitenutaCasi, AppliesTheRateToTheShareOfTheAmount) {
    const auto& c = GetParam();
    Importo importo = Importo::daDouble(c.importo);
    // The amount is passed by reference and comes back reduced to the taxed share, so both the
    // result and the amount are checked.
    EXPECT_DOUBLE_EQ(CalcolaRitenuta(importo, c.codice, 2), c.ritenuta) << c.codice;
    EXPECT_EQ(importo, Importo::daDouble(c.importoDopo)) << c.codice;
}

// With 2000.5 the amount 1000 becomes 500 and 20 % of it is 100. With 333.33 half is 166.665,
// rounded to 166.67, and the tax of 33.334 is left unrounded. 99.99 and 100 sit on the two sides
// of the limit: the first is a rate of 99.99 %, the second a rate of 1 %.
INSTANTIATE_TEST_SUITE_P(Casi, CalcolaRitenutaCasi,
                         ::testing::Values(CasoRitenuta{1000, 20, 200, 1000},            // plain rate, whole amount
                                           CasoRitenuta{1000, 99.99, 999.9, 1000},       // still a plain rate
                                           CasoRitenuta{1000, 100, 10, 1000},            // 1 % of 100 %
                                           CasoRitenuta{1000, 2000, 200, 1000},          // 20 % of 100 %
                                           CasoRitenuta{1000, 2000.5, 100, 500},         // 20 % of 50 %
                                           CasoRitenuta{1000, 400.2, 8, 200},            // 4 % of 20 %
                                           CasoRitenuta{333.33, 2000.5, 33.334, 166.67}, // share rounded to cents
                                           CasoRitenuta{1000, 0, 0, 1000}));

struct CasoCodice {
    double codice;
    double aliquota;
    double quota;
};

class DividiCodRitenutaCasi : public ::testing::TestWithParam<CasoCodice> {};

TEST_P(DividiCodRitenutaCasi, SplitsRateAndShare) {
    // Both start at -1, which no case expects, so an output left unwritten would fail.
    double aliquota = -1, quota = -1;
    DividiCodRitenuta(GetParam().codice, aliquota, quota);
    EXPECT_DOUBLE_EQ(aliquota, GetParam().aliquota) << GetParam().codice;
    EXPECT_DOUBLE_EQ(quota, GetParam().quota) << GetParam().codice;
}

// The decimals are read as four digits, two of them after the point: .5 is 5000, thus 50.00, and
// .0001 is 0.01. Digits 0000 mean the whole amount. 2000.99999 rounds up to that, but the rate
// stays 20.
INSTANTIATE_TEST_SUITE_P(Casi, DividiCodRitenutaCasi,
                         ::testing::Values(CasoCodice{100, 1, 100}, CasoCodice{2000, 20, 100},
                                           CasoCodice{2000.5, 20, 50}, CasoCodice{400.2, 4, 20},
                                           CasoCodice{2000.9999, 20, 99.99}, CasoCodice{2000.0001, 20, 0.01},
                                           CasoCodice{2000.99999, 20, 100})); // writes 1.0000: digits 0000

TEST(ChiaveControP, JoinsCostCentreAndPeriod) {
    EXPECT_EQ(ChiaveControP(QStringLiteral("CC1"), QStringLiteral("2024")), QStringLiteral("CCC1D2024"));
    // Blank parts still leave the two letters, so the key is never empty.
    EXPECT_EQ(ChiaveControP(QString(), QString()), QStringLiteral("CD"));
}

// ---- commission reduction without the table ----

struct CasoRiduzione {
    const char* nome;
    // A QVariant, because a commission may also be blank text, which has to come back exactly as
    // it was given.
    QVariant provvigione;
    QVariant decimali;
    // Both reductions are percentages, and -1 means that there is none. A table reduction of -2 or
    // 0 instead asks for a lookup, as the table tests further down show.
    double rt;
    double rq;
    const char* modo;
    QVariant atteso;
};

class RiduzioneSenzaTabella : public ::testing::TestWithParam<CasoRiduzione> {};

TEST_P(RiduzioneSenzaTabella, ReducesByTheGivenReductions) {
    const auto& c = GetParam();
    DialoghiDiProva dialoghi;
    const QVariant r =
        RiduzioneProvvigione(QStringLiteral("10"), c.provvigione, c.decimali, c.rt, c.rq, QString::fromLatin1(c.modo));
    EXPECT_EQ(r, c.atteso) << c.nome;
    EXPECT_TRUE(dialoghi->testi().isEmpty()) << c.nome;
}

// On a commission of 5, 10 % leaves 4.5 and a further 20 % leaves 3.6. Modes 2 and 3 apply only
// the quantity reduction, giving 4.0, and mode t ignores it. With no decimals 6.3 becomes 6. A
// reduction of 120 % stops at 0 and does not go negative, and decimals of -1 turn the reduction
// off.
INSTANTIATE_TEST_SUITE_P(Casi, RiduzioneSenzaTabella,
                         ::testing::Values(CasoRiduzione{"table reduction", 5, 2, 10, -1, "0", 4.5},
                                           CasoRiduzione{"both in cascade", 5, 2, 10, 20, "0", 3.6},
                                           CasoRiduzione{"quantity replaces", 5, 2, 10, 20, "2", 4.0},
                                           CasoRiduzione{"quantity replaces 3", 5, 2, 10, 20, "3", 4.0},
                                           CasoRiduzione{"no quantity discount", 5, 2, 10, 20, "t", 4.5},
                                           CasoRiduzione{"not looked up", 5, 2, 10, -2, "0", 4.5},
                                           CasoRiduzione{"whole units", 7, 0, 10, -1, "N", 6.0},
                                           CasoRiduzione{"100 % or more", 5, 2, 120, -1, "T", 0.0},
                                           CasoRiduzione{"no reduction defined", 5, 2, -1, -1, "T", 5},
                                           CasoRiduzione{"switched off", 5, -1, 10, -1, "T", 5},
                                           CasoRiduzione{"blank commission", QStringLiteral(" "), 2, 10, -1, "T",
                                                         QStringLiteral(" ")}));

TEST(RiduzionePersonale, ParameterNotSetLeavesTheCommission) {
    DialoghiDiProva dialoghi;
    MenuClientDiProva menu;
    shell::globali().ggMenuClient = &menu;
    // No decimals are passed, so the personal parameter decides: while it is not set the
    // commission stays 5, and once it is "1" the 10 % is applied.
    EXPECT_EQ(RiduzioneProvvigione(QStringLiteral("10"), 5, QVariant(), 10, -1, QStringLiteral("T")), QVariant(5));
    menu.ImpostaParPersonale(QStringLiteral("Tutti"), QStringLiteral("RidPercAgenti"), QStringLiteral("1"));
    EXPECT_EQ(RiduzioneProvvigione(QStringLiteral("10"), 5, QVariant(), 10, -1, QStringLiteral("T")), QVariant(4.5));
    shell::globali().ggMenuClient = nullptr;
}

// ---- commission reduction by the ScontiProvv table ----

class RiduzioneDaTabella : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each row gives the discount from which it applies and the commission reduction that
        // follows: 50 % from 10, 80 % from 20.
        dbProva->Esegui(QStringLiteral("CREATE TABLE ScontiProvv (APartireDa DOUBLE PRECISION PRIMARY KEY, "
                                       "PercRidProvv DOUBLE PRECISION)"));
        dbProva->Esegui(QStringLiteral("INSERT INTO ScontiProvv VALUES (10, 50)"));
        dbProva->Esegui(QStringLiteral("INSERT INTO ScontiProvv VALUES (20, 80)"));
        m_connessione = m_gestore.ApriConnessione(dbProva->testoConnessione());
        // The function under test takes no connection argument; it finds the manager and the
        // connection name here, so both must be set before riduci is called.
        shell::globali().ggGestConn = &m_gestore;
        shell::globali().gsConnPrimaria = m_connessione;
    }
    void TearDown() override {
        shell::globali().ggGestConn = nullptr;
        shell::globali().gsConnPrimaria.clear();
        ProvaSuDatabase::TearDown();
    }

    // The default of -2 sends the call to the table, and -1 rules out a quantity reduction, so the
    // result depends on the discount alone.
    QVariant riduci(const char* sconto, double rt = -2) {
        return RiduzioneProvvigione(QString::fromLatin1(sconto), 5, 2, rt, -1, QStringLiteral("T"));
    }

    GestConnessioni m_gestore;
    QString m_connessione;
    DialoghiDiProva m_dialoghi;
};

TEST_P(RiduzioneDaTabella, UsesTheRowWithTheGreatestThresholdNotAboveTheDiscount) {
    EXPECT_EQ(riduci("15"), QVariant(2.5));
    EXPECT_EQ(riduci("10"), QVariant(2.5));    // threshold inclusive
    // Discounts in a chain are compounded before the search: 0.90 x 0.85 leaves 76.5 %, and 80 %
    // off a commission of 5 gives 1.
    EXPECT_EQ(riduci("10+15"), QVariant(1.0)); // 23.5 % equivalent: the 20 % row
    EXPECT_EQ(riduci("15", 0), QVariant(2.5)); // a zero reduction also asks the table
    EXPECT_TRUE(m_dialoghi->testi().isEmpty());
}

TEST_P(RiduzioneDaTabella, DiscountBelowEveryThresholdLeavesTheCommission) {
    EXPECT_EQ(riduci("5"), QVariant(5));
    // An empty discount is treated like one below the first threshold, without any error.
    EXPECT_EQ(riduci(""), QVariant(5));
}

TEST_P(RiduzioneDaTabella, DatabaseFailureIsShownAndLeavesTheCommission) {
    // Dropped after the connection was opened, so it is the query that fails and not the
    // connection.
    dbProva->Esegui(QStringLiteral("DROP TABLE ScontiProvv"));
    EXPECT_EQ(riduci("15"), QVariant(5));
    // Must be an ASSERT: with no message recorded, the next line would index an empty list.
    ASSERT_EQ(m_dialoghi->testi().size(), 1);
    EXPECT_TRUE(m_dialoghi->testi()[0].contains(QStringLiteral("Errore("))) << m_dialoghi->testi()[0].toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RiduzioneDaTabella);

} // namespace
