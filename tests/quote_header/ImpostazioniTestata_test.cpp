// The settings the header window reads at load, without a window: defaults, values out of range, the fallbacks
// from one section to another, the workstation's price flags and the base list's VAT flag of the demo company.
#include "ImpostazioniTestata.h"

#include "DittaDemoServizi.h"
#include "ValoriTestata.h"

namespace {

using quote_header::ImpostazioniTestata;
using quote_header::LeggiImpostazioniTestata;
using quote_header::ValoriTestata;

class ImpostazioniDellaTestata : public ProvaDittaDemoServizi {
protected:
    ImpostazioniTestata Leggi() { return LeggiImpostazioniTestata(programma); }
    void Personale(const char* sezione, const char* chiave, const char* valore) {
        primo.menu.ImpostaParPersonale(QString::fromLatin1(sezione), QString::fromLatin1(chiave),
                                       QString::fromLatin1(valore));
    }
    ValoriTestata programma;
};

// Nothing set: every setting takes its default, no price is locked or hidden, the header has its
// declaration-of-intent account.
TEST_P(ImpostazioniDellaTestata, SenzaParametriIPredefiniti) {
    const ImpostazioniTestata s = Leggi();
    EXPECT_EQ(s.miPosPicLiv, 4);
    EXPECT_EQ(s.miCodBarLunArt, 7);
    EXPECT_EQ(s.msLiv1VertOriz, QStringLiteral("O"));
    EXPECT_EQ(s.miRidPercAgenti, -1);
    EXPECT_EQ(s.miGestFoldIns, -1);
    EXPECT_EQ(s.msCauzAttNoSconti, QStringLiteral("N"));
    EXPECT_FALSE(s.mbCercaListBase);
    EXPECT_TRUE(s.mbLivGestTab);
    EXPECT_TRUE(s.mbLivelliInsGest);
    EXPECT_FALSE(s.mbCodBarLostFocusSalva);
    EXPECT_TRUE(s.mbDicIntentiValDef);
    EXPECT_EQ(s.msDicIntentiCalcRes, QStringLiteral("O"));
    EXPECT_TRUE(s.mbPdcDicIntenti);
    EXPECT_TRUE(s.msMagaNoGiac.isEmpty());
    EXPECT_FALSE(s.mbOrdIns);
    EXPECT_TRUE(s.miOrdInsTxt.isEmpty());
    EXPECT_EQ(s.msColStdAs, (QStringList{"UM", "Quantità", "QtaEvasa", "Prz_Unitario", "Prz_Totale", "Sconto"}));
    EXPECT_EQ(s.msColStdNome.value(3), shell::globali().gsTabDett + QStringLiteral(".ValUnitario"));
    EXPECT_FALSE(programma.gbDisabTermPrz);
    EXPECT_FALSE(programma.gbDisabTermVisPrz);
    EXPECT_TRUE(programma.gsQtaDef.isEmpty());
}

// The level windows' layout: a value out of its range takes the default.
TEST_P(ImpostazioniDellaTestata, LivelliFuoriIntervalloAlPredefinito) {
    const struct {
        const char *posPic, *lunArt, *direzione;
        int attesaPos, attesaLun;
        const char* attesaDirezione;
    } casi[] = {{"0", "12", "V", 0, 12, "V"},
                {"3", "1", "v", 3, 1, "v"},
                {"5", "0", "X", 4, 7, "O"},
                {"-1", "-3", "", 4, 7, "O"},
                {"abc", "", "O", 0, 7, "O"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.posPic) + "/" + c.lunArt + "/" + c.direzione);
        Personale("Livelli", "PosPicLiv", c.posPic);
        Personale("Livelli", "CodBarLunArt", c.lunArt);
        Personale("Livelli", "Liv1VertOriz", c.direzione);
        const ImpostazioniTestata s = Leggi();
        EXPECT_EQ(s.miPosPicLiv, c.attesaPos);
        EXPECT_EQ(s.miCodBarLunArt, c.attesaLun);
        EXPECT_EQ(s.msLiv1VertOriz, QString::fromLatin1(c.attesaDirezione));
    }
}

// A setting read under a second section takes the first one's value unless it has its own.
TEST_P(ImpostazioniDellaTestata, LaSecondaSezioneSostituisceLaPrima) {
    Personale("Livelli", "GestTab", "N");
    Personale("CodBar", "CodBarSalva", "S");
    Personale("Preventivi", "DettOrdCol", "Articolo,Descrizione");
    Personale("Tutti", "DicIntentiCalcRes", "F");
    ImpostazioniTestata s = Leggi();
    EXPECT_FALSE(s.mbLivGestTab);
    EXPECT_TRUE(s.mbCodBarLostFocusSalva);
    EXPECT_EQ(s.msDettOrdColTest, QStringLiteral("Articolo,Descrizione"));
    EXPECT_EQ(s.msDicIntentiCalcRes, QStringLiteral("F"));

    Personale("Preventivi", "GestTab", "S");
    Personale("Preventivi", "CodBarSalva", "N");
    Personale("Preventivi", "DettOrdColTest", "Articolo");
    Personale("Preventivi", "DicIntentiCalcRes", "D");
    s = Leggi();
    EXPECT_TRUE(s.mbLivGestTab);
    EXPECT_FALSE(s.mbCodBarLostFocusSalva);
    EXPECT_EQ(s.msDettOrdColTest, QStringLiteral("Articolo"));
    EXPECT_EQ(s.msDettOrdCol, QStringLiteral("Articolo,Descrizione"));
    EXPECT_EQ(s.msDicIntentiCalcRes, QStringLiteral("D"));
}

// The stores without stock end in a comma, once; the workstation's price flags follow its terminal's name.
TEST_P(ImpostazioniDellaTestata, MagazziniETerminaliDeiPrezzi) {
    for (const auto& [elenco, atteso] : {std::pair{"01,02", "01,02,"}, std::pair{"01,", "01,"}, std::pair{"", ""}}) {
        Personale("Tutti", "MagaNoGiac", elenco);
        EXPECT_EQ(Leggi().msMagaNoGiac, QString::fromLatin1(atteso)) << elenco;
    }
    Personale("Preventivi", "DisabTermVisPrz", "altro;terminale");
    Personale("Preventivi", "DisabTermPrz", "altro");
    Personale("Preventivi", "QtaDef", "1");
    Leggi();
    EXPECT_TRUE(programma.gbDisabTermVisPrz);
    EXPECT_FALSE(programma.gbDisabTermPrz);
    EXPECT_EQ(programma.gsQtaDef, QStringLiteral("1"));
}

// The base list and whether its prices include VAT, as the demo company's list table says.
TEST_P(ImpostazioniDellaTestata, IlListinoBaseConIlSuoIvato) {
    dbProva->Esegui("UPDATE Listini SET Ivato = 'S' WHERE Listino = '02'");
    Personale("Tutti", "CercaListBase", "S");
    for (const auto& [listino, ivato] : {std::pair{"02", "S"}, std::pair{"01", "N"}, std::pair{"", ""}}) {
        primo.menu.ImpostaParametro(QStringLiteral("Mag.ListinoPrincipale"), QString::fromLatin1(listino));
        const ImpostazioniTestata s = Leggi();
        EXPECT_TRUE(s.mbCercaListBase);
        EXPECT_EQ(s.msListBase, QString::fromLatin1(listino));
        EXPECT_EQ(s.msListBaseIvato, QString::fromLatin1(ivato)) << listino;
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ImpostazioniDellaTestata);

} // namespace
