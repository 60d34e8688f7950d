#include "Valute.h"

#include "DatabaseDiProva.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"

#include <gtest/gtest.h>

#include <functional>

using namespace util;

namespace {

// Company settings of a Euro company with the Lira at 0 decimals, put back afterwards.
class ImpostazioniValute : public ::testing::Test {
protected:
    void SetUp() override {
        m_prima = shell::globali();
        auto& g = shell::globali();
        g.gsMonetaDitta = QStringLiteral("Euro");
        g.gsCodLira = QStringLiteral("L.");
        g.gsCodEuro = QStringLiteral("Euro");
        g.gsOperCambio = QStringLiteral("/");
        g.gsCambioLiraEuro = QStringLiteral("1936,27");
        g.giNumDecLire = 0;
        g.giNumDecEuro = 2;
        AzzeraTabArrot();
    }
    void TearDown() override {
        shell::globali() = m_prima;
        AzzeraTabArrot();
    }
    shell::Globali m_prima;
};

using ConversioniSenzaTabelle = ImpostazioniValute;

TEST_F(ConversioniSenzaTabelle, LireAndEuroBothWays) {
    EXPECT_DOUBLE_EQ(ImportoInEuro(1936270, false, true), 1000);
    EXPECT_DOUBLE_EQ(ImportoInEuro(QStringLiteral("1.936.270"), false, true), 1000);
    EXPECT_DOUBLE_EQ(ImportoInLire(1000, false, true), 1936270);
    EXPECT_DOUBLE_EQ(ImportoInLire(1.5, false, true), 2904);   // 2904.405
    EXPECT_DOUBLE_EQ(ImportoInEuro(10000, false, true), 5.16); // 5.1645...
    EXPECT_NEAR(ImportoInEuro(10000, false, false), 10000 / 1936.27, 1e-12);
}

TEST_F(ConversioniSenzaTabelle, OtherCurrencyUsesItsRateAndOperator) {
    EXPECT_DOUBLE_EQ(ConvertiInEuro(100, 2, QStringLiteral("/"), QStringLiteral("USD"), true), 50);
    EXPECT_DOUBLE_EQ(ConvertiInEuro(100, 2, QStringLiteral("*"), QStringLiteral("USD"), true), 200);
    EXPECT_DOUBLE_EQ(ConvertiInEuro(100, 0, QStringLiteral("*"), QStringLiteral("USD")), 0);
    EXPECT_DOUBLE_EQ(ConvertiInEuro(100, 7, QStringLiteral("/"), QStringLiteral("euro")), 100); // Euro: rate 1
    EXPECT_DOUBLE_EQ(ConvertiInLire(50, 2, QStringLiteral("/"), QStringLiteral("USD"), true), 100);
    EXPECT_DOUBLE_EQ(ConvertiInLire(50, QString(), QStringLiteral("/"), QStringLiteral("USD")), 50); // blank rate: 1
}

TEST_F(ConversioniSenzaTabelle, EuroAndLiraIgnoreTheRateTheDocumentCarries) {
    // a document in Euro or Lire may carry any text as its rate: it is never read
    const QVariant illeggibile = QStringLiteral("abc");
    EXPECT_DOUBLE_EQ(ConvertiInEuro(100, illeggibile, QStringLiteral("/"), QStringLiteral("euro")), 100);
    EXPECT_DOUBLE_EQ(ConvertiInLire(100, illeggibile, QStringLiteral("*"), QStringLiteral("euro")), 100);
    EXPECT_DOUBLE_EQ(ConvertiInEuro(1936270, illeggibile, QStringLiteral("*"), QStringLiteral("l."), true), 1000);
    EXPECT_DOUBLE_EQ(ConvertiInLire(1000, illeggibile, QStringLiteral("/"), QStringLiteral("l."), true), 1936270);
}

TEST_F(ConversioniSenzaTabelle, ZeroRateToDivideByIsReportedNotPassedOffAsConverted) {
    for (const auto& f :
         {std::function<void()>([] { ConvertiInEuro(100, 0, QStringLiteral("/"), QStringLiteral("USD")); }),
          std::function<void()>([] { ConvertiInEuro(100, QString(), QStringLiteral("/"), QStringLiteral("USD")); }),
          std::function<void()>([] { ConvertiInLire(100, 0, QStringLiteral("*"), QStringLiteral("USD")); })}) {
        try {
            f();
            ADD_FAILURE() << "a zero rate must be refused";
        } catch (const ErroreEsecuzione& e) {
            EXPECT_EQ(e.numero(), NumeriErrore::DivisionePerZero);
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral("USD")));
        }
    }
}

TEST_F(ConversioniSenzaTabelle, ConvertiValutaKindsAndChain) {
    ValoriValuta v;
    // Kind "E", a Euro amount: Euro as given, Lire converted and rounded.
    EXPECT_DOUBLE_EQ(ConvertiValuta(1.5, 1, QStringLiteral("/"), QStringLiteral("Euro"), v, true, true, true), 1.5);
    EXPECT_DOUBLE_EQ(v.lire, 2904);
    EXPECT_DOUBLE_EQ(v.documento, 1.5);
    // With the chain the Euro value comes back from the rounded Lire: 2904 / 1936.27 = 1.49979...
    ConvertiValuta(1.5, 1, QStringLiteral("/"), QStringLiteral("Euro"), v, true, true, true, {}, {}, {}, false, false,
                   QStringLiteral("E"), QStringLiteral("E"), true);
    EXPECT_DOUBLE_EQ(v.euro, 1.5);
    ConvertiValuta(0.01, 1, QStringLiteral("/"), QStringLiteral("Euro"), v, true, true, true, {}, {}, {}, false, false,
                   QStringLiteral("E"), QStringLiteral("E"), true);
    EXPECT_DOUBLE_EQ(v.lire, 19);
    EXPECT_DOUBLE_EQ(v.euro, 0.01); // 19 / 1936.27 = 0.00981

    // A document in another currency: the document value is the amount itself.
    EXPECT_DOUBLE_EQ(ConvertiValuta(100, 2, QStringLiteral("/"), QStringLiteral("USD"), v, true, true, true), 50);
    EXPECT_DOUBLE_EQ(v.lire, 96814); // 50 * 1936.27 = 96813.5
    EXPECT_DOUBLE_EQ(v.documento, 100);

    // Kind "M", base "L": the Lire are the amount and the Euro value is not rounded.
    ConvertiValuta(10000, 2, QStringLiteral("*"), QStringLiteral("USD"), v, true, true, true, {}, {}, {}, false, false,
                   QStringLiteral("M"), QStringLiteral("L"));
    EXPECT_DOUBLE_EQ(v.lire, 10000);
    EXPECT_NEAR(v.euro, 10000 / 1936.27, 1e-12);
    EXPECT_DOUBLE_EQ(v.documento, 2.58); // Euro / 2 for operator "*", rounded to 2 decimals
}

// The kinds other than "E" and "M" (the Lire value leads) and kind "M" with base "E", each with and without chain.
struct CasoValuta {
    const char* nome;
    double importo, cambio;
    const char* operatore;
    const char* moneta;
    const char* tipo;
    const char* base;
    bool catena;
    double lire, euro, documento, risposta;
};

class ConvertiValutaTipi : public ImpostazioniValute, public ::testing::WithParamInterface<CasoValuta> {};

TEST_P(ConvertiValutaTipi, ValoriERisposta) {
    const CasoValuta& c = GetParam();
    ValoriValuta v;
    const double risposta =
        ConvertiValuta(c.importo, c.cambio, QLatin1String(c.operatore), QLatin1String(c.moneta), v, true, true, true,
                       {}, {}, {}, false, false, QLatin1String(c.tipo), QLatin1String(c.base), c.catena);
    EXPECT_NEAR(v.lire, c.lire, 1e-9);
    EXPECT_NEAR(v.euro, c.euro, 1e-9);
    EXPECT_NEAR(v.documento, c.documento, 1e-9);
    EXPECT_NEAR(risposta, c.risposta, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Valute, ConvertiValutaTipi,
    ::testing::Values(
        // another kind on a Euro document: the Lire converted, the Euro as given or, chained, back from the Lire
        CasoValuta{"AltroEuro", 1.5, 1, "/", "Euro", "L", "E", false, 2904, 1.5, 1.5, 1.5},
        CasoValuta{"AltroEuroCatena", 1.5, 1, "/", "euro", "x", "E", true, 2904, 1.5, 1.5, 1.5},
        CasoValuta{"AltroEuroCatenaCent", 0.01, 1, "/", "Euro", "L", "E", true, 19, 0.01, 0.01, 0.01},
        // another kind on a Lire document: the Euro converted, the Lire as given or, chained, back from the Euro
        CasoValuta{"AltroLire", 10000, 1, "/", "L.", "L", "E", false, 10000, 5.16, 10000, 5.16},
        CasoValuta{"AltroLireCatena", 10000, 1, "/", "L.", "L", "E", true, 9991, 5.16, 9991, 5.16},
        // another kind in another currency: the Lire from the unrounded Euro (33.333..), the document as given
        CasoValuta{"AltraMoneta", 100, 3, "/", "USD", "L", "E", false, 64542, 33.33, 100, 33.33},
        CasoValuta{"AltraMonetaCatena", 100, 3, "/", "USD", "L", "E", true, 64542, 33.33, 100, 33.33},
        // kind "M" with base "E": a Euro price turned into the document currency
        CasoValuta{"BaseEuroPer", 10, 2, "*", "USD", "M", "E", false, 19363, 10, 5, 5},
        CasoValuta{"BaseEuroDiviso", 10, 2, "/", "USD", "m", "X", false, 19363, 10, 20, 20},
        CasoValuta{"BaseEuroSuEuro", 12.345, 1, "/", "Euro", "M", "E", false, 23903, 12.345, 12.35, 12.35}),
    [](const ::testing::TestParamInfo<CasoValuta>& i) { return std::string(i.param.nome); });

TEST_F(ConversioniSenzaTabelle, LiraCompanyAnswersTheLireValue) {
    shell::globali().gsMonetaDitta = QStringLiteral("l.");
    ValoriValuta v;
    EXPECT_DOUBLE_EQ(ConvertiValuta(1000, 1, QStringLiteral("/"), QStringLiteral("Euro"), v, true, true, true),
                     1936270);
}

// ---- rounding tables ----

class TabelleArrotondamento : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_prima = shell::globali();
        for (const char* t : {"ArrotLire", "ArrotEuro"})
            dbProva->Esegui(QStringLiteral("CREATE TABLE %1 (FinoA DOUBLE PRECISION PRIMARY KEY, "
                                           "ValArrot DOUBLE PRECISION, TipoArrot VARCHAR(10))")
                                .arg(QString::fromLatin1(t)));
        dbProva->Esegui(QStringLiteral("INSERT INTO ArrotLire VALUES (5000, 50, 'A')"));
        dbProva->Esegui(QStringLiteral("INSERT INTO ArrotLire VALUES (1000, 10, 'A')"));
        auto& g = shell::globali();
        g.ggGestConn = &m_gestore;
        g.gsConnPrimaria = m_gestore.ApriConnessione(dbProva->testoConnessione());
        g.giNumDecLire = 0;
        g.giNumDecEuro = 2;
        g.gsCambioLiraEuro = QStringLiteral("1936,27");
        g.gsOperCambio = QStringLiteral("/");
        AzzeraTabArrot();
    }
    void TearDown() override {
        if (dbProva && dbProva->disponibile())
            shell::globali() = m_prima;
        AzzeraTabArrot();
        ProvaSuDatabase::TearDown();
    }

    GestConnessioni m_gestore;
    shell::Globali m_prima;
};

TEST_P(TabelleArrotondamento, FirstBandNotBelowTheAmountDecides) {
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1234, QStringLiteral("L")), 1250);
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1000, QStringLiteral("l")), 1000); // bound inclusive
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1004, QStringLiteral("L")), 1000);
    EXPECT_DOUBLE_EQ(ArrotondaValuta(7777, QStringLiteral("L")), 7800);   // above every bound: last band
    EXPECT_DOUBLE_EQ(ArrotondaValuta(-1234, QStringLiteral("L")), -1230); // first band
    EXPECT_DOUBLE_EQ(ImportoInLire(1.5, true, false), 2900);              // 2904.405 by the table
}

TEST_P(TabelleArrotondamento, EmptyOrNessunoTableRoundsToTheCurrencyDecimals) {
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1.005, QStringLiteral("E")), 1.01);
    dbProva->Esegui(QStringLiteral("INSERT INTO ArrotEuro VALUES (100, 1, 'nessuno')"));
    AzzeraTabArrot();
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1.005, QStringLiteral("E")), 1.01);
}

TEST_P(TabelleArrotondamento, TablesAreKeptUntilReset) {
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1234, QStringLiteral("L")), 1250);
    dbProva->Esegui(QStringLiteral("UPDATE ArrotLire SET ValArrot = 100 WHERE FinoA = 5000"));
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1234, QStringLiteral("L")), 1250);
    AzzeraTabArrot(); // what the settings reader calls when it reads the settings again
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1234, QStringLiteral("L")), 1200);
}

TEST_P(TabelleArrotondamento, FailedReadIsTriedAgain) {
    dbProva->Esegui(QStringLiteral("DROP TABLE ArrotLire"));
    EXPECT_THROW(ArrotondaValuta(1234, QStringLiteral("L")), ErroreEsecuzione);
    dbProva->Esegui(QStringLiteral("CREATE TABLE ArrotLire (FinoA DOUBLE PRECISION, ValArrot DOUBLE PRECISION, "
                                   "TipoArrot VARCHAR(10))"));
    dbProva->Esegui(QStringLiteral("INSERT INTO ArrotLire VALUES (9999999, 100, 'S')"));
    EXPECT_DOUBLE_EQ(ArrotondaValuta(1201, QStringLiteral("L")), 1300);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(TabelleArrotondamento);

} // namespace
