// What a price list chosen on a quote brings to it, without a window: the VAT-inclusive flag, the mismatch of a
// stored quote's flag, the list's discount rules and currency, and when the quote's currency follows the list.
#include "ListinoTestata.h"

#include <gtest/gtest.h>

#include "DittaDemoServizi.h"

namespace {

using quote_header::EsitoListino;
using quote_header::ListinoScelto;
using quote_header::MonetaDaRivedere;

TEST(ListinoTestata, IlFlagIvatoEIlListinoDelPreventivo) {
    const auto colonne = [](const char* ivato) {
        return QVariantList{QStringLiteral(" USD "), QString::fromLatin1(ivato), QStringLiteral("10+5"),
                            QStringLiteral("N")};
    };
    const QString incongruente = QStringLiteral("Listino con flag ivato non congruente");
    // a flag left blank, on the list or on the quote, reads as "N"
    struct Caso {
        const char* nome;
        bool senza, inserimento;
        const char* ivato;
        QString prezziIvati;
        std::optional<QString> scritto;
        bool nonCongruente;
        QString sconto, modo, moneta;
    } const casi[] = {
        {"nuovo, senza listino", true, true, "s ", QStringLiteral("S"), QStringLiteral("N"), false, {}, "S", {}},
        {"memorizzato, senza listino", true, false, "s ", QStringLiteral("S"), std::nullopt, false, {}, "S", {}},
        {"nuovo, listino ivato", false, true, "s ", QStringLiteral("N"), QStringLiteral("S"), false, "10+5", "N",
         "USD"},
        {"nuovo, listino col flag vuoto", false, true, "", QStringLiteral("S"), QStringLiteral("N"), false, "10+5", "N",
         "USD"},
        {"memorizzato, stesso flag", false, false, "s ", QStringLiteral("s"), std::nullopt, false, "10+5", "N", "USD"},
        {"memorizzato, flag diverso", false, false, "s ", QStringLiteral("N"), std::nullopt, true, "10+5", "N", "USD"},
        {"memorizzato vuoto, listino ivato", false, false, "s ", QString(), std::nullopt, true, "10+5", "N", "USD"},
        {"memorizzato vuoto, listino non ivato", false, false, "N", QString(), std::nullopt, false, "10+5", "N", "USD"},
        {"memorizzato N, listino col flag vuoto", false, false, " ", QStringLiteral("n"), std::nullopt, false, "10+5",
         "N", "USD"},
        {"memorizzato S, listino col flag vuoto", false, false, "", QStringLiteral("S"), std::nullopt, true, "10+5",
         "N", "USD"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const EsitoListino e = ListinoScelto(k.senza, k.inserimento, colonne(k.ivato), k.prezziIvati);
        EXPECT_EQ(e.prezziIvati, k.scritto);
        EXPECT_EQ(e.ivatoNonCongruente, k.nonCongruente);
        EXPECT_EQ(e.messaggio, k.nonCongruente ? incongruente : QString());
        EXPECT_EQ(e.sconto, k.sconto);
        EXPECT_EQ(e.modoSconto, k.modo);
        EXPECT_EQ(e.moneta, k.moneta);
    }
    // a list that names no flag gives a new quote prices net of VAT
    EXPECT_EQ(ListinoScelto(false, true, {}, QStringLiteral("S")).prezziIvati, QStringLiteral("N"));
}

class ListinoDemo : public ProvaDittaDemoServizi {};

// Before a save, a list found out of step with the quote's VAT-inclusive flag is read again: the save waits while
// the two still differ (a blank flag reads as "N"); a list never found out of step, or no list, is not read. The
// message asks for the list only: a stored quote's flag cannot be changed.
TEST_P(ListinoDemo, IlFlagIvatoSiRileggePrimaDiSalvare) {
    const QString messaggio =
        QStringLiteral("Listino con flag ivato non congruente con i Prezzi Ivati del preventivo: scegliere un altro "
                       "listino o svuotarlo prima di salvare");
    const struct {
        bool nonCongruente;
        const char *listino, *prezziIvati;
        bool ferma;
    } casi[] = {
        {true, "01", "S", true},   {true, "01", "N", false}, {true, "01", "n", false}, {true, "01", "", false},
        {false, "01", "S", false}, {true, "  ", "S", false}, {true, "ZZ", "S", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.listino) + "/" + c.prezziIvati + (c.nonCongruente ? " segnato" : ""));
        EXPECT_EQ(quote_header::IvatoListinoDaCorreggere(c.nonCongruente, QString::fromLatin1(c.listino),
                                                         QString::fromLatin1(c.prezziIvati)),
                  c.ferma ? messaggio : QString());
    }
    dbProva->Esegui("UPDATE Listini SET Ivato = 'S' WHERE Listino = '01'");
    EXPECT_TRUE(quote_header::IvatoListinoDaCorreggere(true, QStringLiteral("01"), QStringLiteral("S")).isEmpty());
    EXPECT_EQ(quote_header::IvatoListinoDaCorreggere(true, QStringLiteral("01"), QString()), messaggio);
    // a list whose own flag was left blank has prices net of VAT
    dbProva->Esegui("UPDATE Listini SET Ivato = NULL WHERE Listino = '01'");
    EXPECT_TRUE(quote_header::IvatoListinoDaCorreggere(true, QStringLiteral("01"), QStringLiteral("N")).isEmpty());
    EXPECT_EQ(quote_header::IvatoListinoDaCorreggere(true, QStringLiteral("01"), QStringLiteral("S")), messaggio);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ListinoDemo);

TEST(ListinoTestata, LaMonetaSegueIlListino) {
    EXPECT_TRUE(MonetaDaRivedere(true, true, QStringLiteral("EUR"), QString()));
    EXPECT_FALSE(MonetaDaRivedere(true, false, QStringLiteral("EUR"), QString()));
    EXPECT_FALSE(MonetaDaRivedere(false, false, QStringLiteral("usd"), QStringLiteral("USD")));
    EXPECT_TRUE(MonetaDaRivedere(false, false, QStringLiteral("EUR"), QStringLiteral("USD")));
    EXPECT_TRUE(MonetaDaRivedere(false, false, QString(), QStringLiteral("USD")));
    EXPECT_TRUE(MonetaDaRivedere(false, true, QStringLiteral("USD"), QStringLiteral("USD")));
}

} // namespace
