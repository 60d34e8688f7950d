// The settings the rows window reads at its load, through a menu link that answers what the test set, and the
// currency of the second total under the grid.
#include "ImpostazioniRighe.h"

#include <gtest/gtest.h>

#include "Globali.h"
#include "MenuClientDiProva.h"

using namespace quote_rows;

namespace {

class ImpostazioniRigheProva : public ::testing::Test {
protected:
    void SetUp() override { shell::globali().ggMenuClient = &menu; }
    void TearDown() override { shell::globali().ggMenuClient = nullptr; }

    MenuClientDiProva menu;
};

// Nothing set: one piece per pack, no default accounts, descriptive rows printed everywhere ("A").
TEST_F(ImpostazioniRigheProva, SenzaImpostazioniValgonoIPredefiniti) {
    const ImpostazioniRighe i = ImpostazioniRighe::Leggi();
    EXPECT_EQ(i.divPezziConf, 1);
    EXPECT_TRUE(i.contoAcqDef.isEmpty());
    EXPECT_TRUE(i.contoVenDef.isEmpty());
    EXPECT_TRUE(i.doveStampoSopra.isEmpty());
    EXPECT_TRUE(i.doveStampoSotto.isEmpty());
    EXPECT_EQ(i.doveStampoRigaDesc, QStringLiteral("A"));
    EXPECT_TRUE(i.ricavoSoci.isEmpty());
    EXPECT_FALSE(ImpostazioniRighe::LetturaDaFile());
}

// Each value from its own section and key; an account from its three parts, shown in the account form; an
// account whose parts are blank is no account.
TEST_F(ImpostazioniRigheProva, OgniValoreDallaSuaChiave) {
    menu.ImpostaParPersonale(QStringLiteral("Articoli"), QStringLiteral("DivPezziConf"), QStringLiteral("12"));
    menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoSopra"), QStringLiteral("S"));
    menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoSotto"), QStringLiteral("E"));
    menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoRigaDesc"), QStringLiteral("N"));
    menu.ImpostaParPersonale(QStringLiteral("Vendite"), QStringLiteral("RicavoSoci"), QStringLiteral("S"));
    menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("LettArtDafile"), QStringLiteral("s"));
    menu.ImpostaParametro(QStringLiteral("CauCon.GruppoVen"), QStringLiteral("01"));
    menu.ImpostaParametro(QStringLiteral("CauCon.MastroVen"), QStringLiteral("02"));
    menu.ImpostaParametro(QStringLiteral("CauCon.ContoVen"), QStringLiteral("000123"));
    menu.ImpostaParametro(QStringLiteral("CauCon.GruppoAcq"), QStringLiteral("  "));
    const ImpostazioniRighe i = ImpostazioniRighe::Leggi();
    EXPECT_EQ(i.divPezziConf, 12);
    EXPECT_EQ(i.contoVenDef, QStringLiteral("01-02-000123"));
    EXPECT_TRUE(i.contoAcqDef.isEmpty());
    EXPECT_EQ(i.doveStampoSopra, QStringLiteral("S"));
    EXPECT_EQ(i.doveStampoSotto, QStringLiteral("E"));
    EXPECT_EQ(i.doveStampoRigaDesc, QStringLiteral("N"));
    EXPECT_EQ(i.ricavoSoci, QStringLiteral("S"));
    EXPECT_TRUE(ImpostazioniRighe::LetturaDaFile());
}

TEST(AltroTotale, LaLiraAccantoAllEuroEAlleMoneteDiUnaDittaSenzaEuro) {
    struct Caso {
        const char* nome;
        const char* moneta;
        const char* monetaDitta;
        const char* attesa;
    } const casi[] = {
        {"preventivo in euro", "EUR", "EUR", "LIT"},
        {"preventivo in lire", "LIT", "EUR", "EUR"},
        {"preventivo in dollari, ditta in euro", "USD", "EUR", "EUR"},
        {"preventivo in dollari, ditta in lire", "USD", "LIT", "LIT"},
        {"preventivo in lire, ditta in lire", "LIT", "LIT", "EUR"},
        {"codice con spazi", "EUR ", "EUR", "LIT"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const AltroTotale a = AltroTotale::DellaMoneta(QString::fromLatin1(c.moneta), QStringLiteral("LIT"),
                                                       QStringLiteral("EUR"), QString::fromLatin1(c.monetaDitta));
        EXPECT_EQ(a.moneta, QString::fromLatin1(c.attesa));
        EXPECT_EQ(a.etichetta, a.moneta == QLatin1String("LIT") ? QStringLiteral("Totale in Lire:")
                                                                : QStringLiteral("Totale in Euro:"));
    }
}

} // namespace
