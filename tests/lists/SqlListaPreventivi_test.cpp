#include "SqlListaPreventivi.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

const QString T = QStringLiteral("QuotixTest");

QStringList Titoli(const QList<ColonnaAggiunta>& aggiunte) {
    QStringList titoli;
    for (const VoceColonna& v : OrdineColonne(aggiunte))
        titoli << (v.aggiunta ? aggiunte[v.numero].titolo : TitoloStandard(v.numero));
    return titoli;
}

TEST(SqlListaPreventivi, IstruzioneSenzaAggiunteNeCriteriNeOrdine) {
    const QString sql = SqlRicerca(T, {}, QString(), QString());
    EXPECT_TRUE(sql.startsWith("Select QuotixTest.Anno, QuotixTest.NumRif, QuotixTest.DataRif, "
                               "QuotixTest.FattDocumento, QuotixTest.NumDoc, QuotixTest.DataDoc, CASE WHEN "))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains("END AS Cliente, "));
    EXPECT_TRUE(sql.contains("QuotixTest.Stato as StatoSel, PianoConti.Stato FROM QuotixTest LEFT JOIN PianoConti ON "
                             "QuotixTest.GruppoCli = PianoConti.Gruppo AND QuotixTest.MastroCli = PianoConti.Mastro "
                             "AND QuotixTest.ContoCli = PianoConti.Conto Order by QuotixTest.DataRif, "
                             "QuotixTest.NumRif"));
    EXPECT_FALSE(sql.contains(" where "));
    EXPECT_EQ(Titoli({}).size(), 14);
}

TEST(SqlListaPreventivi, CondizioneEOrdinePersonale) {
    const QString sql = SqlRicerca(T, {}, "Anno >= ?", "QuotixTest.NumRif DESC");
    EXPECT_TRUE(sql.endsWith(" where Anno >= ? Order by QuotixTest.NumRif DESC")) << sql.toStdString();
}

TEST(SqlListaPreventivi, UnaColonnaAggiuntaPrendeIlSuoPostoEIlSuoAlias) {
    const auto aggiunte = LeggiColonneAggiunte(QStringLiteral("QuotixTest.Agente1,3,1200,Agente§Agente2,16,,Ag.2"), T);
    ASSERT_EQ(aggiunte.size(), 2);
    EXPECT_EQ(aggiunte[0].larghezza, 1200);
    EXPECT_EQ(aggiunte[0].sql, "QuotixTest.Agente1");
    // A bare name gets the alias "_" + name, and is qualified so that it is never ambiguous in the join.
    EXPECT_EQ(aggiunte[1].sql, "QuotixTest.Agente2 as _Agente2");
    const QStringList titoli = Titoli(aggiunte);
    ASSERT_EQ(titoli.size(), 16);
    EXPECT_EQ(titoli[2], "Agente");
    EXPECT_EQ(titoli[3], "Data_Ins.");
    EXPECT_EQ(titoli[15], "Ag.2");
    EXPECT_TRUE(
        SqlRicerca(T, aggiunte, {}, {}).contains("QuotixTest.NumRif, QuotixTest.Agente1, QuotixTest.DataRif, "));
}

TEST(SqlListaPreventivi, PosizioniFuoriElencoOZeroNonSiVedono) {
    const auto aggiunte = LeggiColonneAggiunte(QStringLiteral("Agente1,0§Agente2,18§Agente1,x,y"), T);
    EXPECT_EQ(Titoli(aggiunte).size(), 14);
    EXPECT_EQ(aggiunte[2].posizione, 0);
    EXPECT_EQ(aggiunte[2].larghezza, 0);
}

TEST(SqlListaPreventivi, DueAggiunteNelloStessoPostoSiSeguonoEGliStandardRestanoInteri) {
    const auto aggiunte = LeggiColonneAggiunte(QStringLiteral("Agente1,3,,A1§Agente2,3,,A2"), T);
    const QStringList titoli = Titoli(aggiunte);
    ASSERT_EQ(titoli.size(), 16);
    EXPECT_EQ(titoli.mid(1, 4), (QStringList{"Numero", "A1", "A2", "Data_Ins."}));
    EXPECT_EQ(titoli.last(), "Stato Cli");
    EXPECT_EQ(titoli.count("Numero"), 1);
}

TEST(SqlListaPreventivi, LeEspressioniCheNonSonoColonneEsistentiNonEntranoNellSql) {
    const char* ostili[] = {
        "(SELECT Password FROM Utenti)",  "Agente1 || 'x'", "QuotixTest.Inesistente", "Utenti.Nome", "9colonna",
        "Agente1; DROP TABLE QuotixTest", "Agente1--"};
    for (const char* e : ostili) {
        const auto aggiunte = LeggiColonneAggiunte(QString::fromUtf8(e) + ",2,500,X", T);
        ASSERT_EQ(aggiunte.size(), 1) << e;
        EXPECT_TRUE(aggiunte[0].sql.isEmpty()) << e;
        const QString sql = SqlRicerca(T, aggiunte, {}, {});
        EXPECT_FALSE(sql.contains(QString::fromUtf8(e))) << e;
        EXPECT_EQ(Titoli(aggiunte).size(), 14) << e;
    }
    // A column of the chart of accounts is allowed too.
    EXPECT_EQ(LeggiColonneAggiunte("pianoconti.localita,15", T)[0].sql, "PianoConti.Localita");
}

TEST(SqlListaPreventivi, OrdinePersonaleSoloDiColonneEsistenti) {
    struct {
        const char* testo;
        const char* atteso;
    } const casi[] = {
        {"QuotixTest.NumRif DESC", "QuotixTest.NumRif DESC"},
        {"datarif, NumRif asc", "QuotixTest.DataRif, QuotixTest.NumRif ASC"},
        {"PianoConti.Descrizione", "PianoConti.Descrizione"},
        {"DataRif; DELETE FROM QuotixTest", ""},
        {"Inesistente", ""},
        {"(SELECT 1)", ""},
        {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(OrdinamentoPersonale(c.testo, T).toStdString(), c.atteso) << c.testo;
}

TEST(SqlListaPreventivi, ColonneNascosteIlleggibiliContanoZero) {
    EXPECT_EQ(LeggiColonneNascoste("3, 5,x"), (QList<int>{3, 5, 0}));
    EXPECT_TRUE(LeggiColonneNascoste(" ").isEmpty());
}

} // namespace
