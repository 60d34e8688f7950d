/*
 * Checks the SQL text and column order behind the quote list by comparing strings, without
 * executing any statement. Added columns are parsed from a settings text, placed among the
 * standard ones and handed to SqlRicerca, whose statement then goes to the page and count
 * builders. Those two must receive the same column list the statement was built with, because they
 * answer with an empty string for a statement they do not recognise. An empty result therefore
 * means "use the whole statement", and several cases expect exactly that.
 */
#include "SqlListaPreventivi.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

const QString T = QStringLiteral("QuotixTest");

// Headings in display order. The meaning of numero depends on the aggiunta flag: an index into the
// list passed in when set, otherwise the number of a standard column. The lookup must therefore
// use the same list that OrdineColonne received.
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
    // Both tables have a Stato column, so the header's one goes out as StatoSel, an alias a sort
    // can name without ambiguity. With no order given, the statement falls back to DataRif, then
    // NumRif.
    EXPECT_TRUE(sql.contains("QuotixTest.Stato as StatoSel, PianoConti.Stato FROM QuotixTest LEFT JOIN PianoConti ON "
                             "QuotixTest.GruppoCli = PianoConti.Gruppo AND QuotixTest.MastroCli = PianoConti.Mastro "
                             "AND QuotixTest.ContoCli = PianoConti.Conto Order by QuotixTest.DataRif, "
                             "QuotixTest.NumRif"));
    EXPECT_FALSE(sql.contains(" where "));
    // The 14 standard columns are the baseline for the counts in the tests below.
    EXPECT_EQ(Titoli({}).size(), 14);
}

TEST(SqlListaPreventivi, CondizioneEOrdinePersonale) {
    const QString sql = SqlRicerca(T, {}, "Anno >= ?", "QuotixTest.NumRif DESC");
    EXPECT_TRUE(sql.endsWith(" where Anno >= ? Order by QuotixTest.NumRif DESC")) << sql.toStdString();
}

TEST(SqlListaPreventivi, UnaColonnaAggiuntaPrendeIlSuoPostoEIlSuoAlias) {
    // Entries are split by § and hold expression, position, width and heading. Positions count
    // from 1 in the finished list: 3 puts "Agente" at index 2 and pushes "Data_Ins." to index 3,
    // while 16 is the last place once both additions join the 14 standard columns.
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
    // Zero, a position past the end (18, where 14 + 3 columns make 17 at most) and the unreadable
    // "x", which is read as 0, all hide the column. The entries still stay in the parsed list, so
    // later indexes do not shift.
    const auto aggiunte = LeggiColonneAggiunte(QStringLiteral("Agente1,0§Agente2,18§Agente1,x,y"), T);
    EXPECT_EQ(Titoli(aggiunte).size(), 14);
    EXPECT_EQ(aggiunte[2].posizione, 0);
    EXPECT_EQ(aggiunte[2].larghezza, 0);
}

TEST(SqlListaPreventivi, DueAggiunteNelloStessoPostoSiSeguonoEGliStandardRestanoInteri) {
    // Both ask for place 3: the first listed takes it, the second follows at 4, and "Data_Ins."
    // moves from third to fifth. Nothing standard is replaced or repeated.
    const auto aggiunte = LeggiColonneAggiunte(QStringLiteral("Agente1,3,,A1§Agente2,3,,A2"), T);
    const QStringList titoli = Titoli(aggiunte);
    ASSERT_EQ(titoli.size(), 16);
    EXPECT_EQ(titoli.mid(1, 4), (QStringList{"Numero", "A1", "A2", "Data_Ins."}));
    EXPECT_EQ(titoli.last(), "Stato Cli");
    EXPECT_EQ(titoli.count("Numero"), 1);
}

TEST(SqlListaPreventivi, LeEspressioniCheNonSonoColonneEsistentiNonEntranoNellSql) {
    // An expression must be the plain name of an existing column of one of the two joined tables.
    // A well-formed name is refused too when the column does not exist or belongs to another
    // table, as with Utenti.Nome.
    const char* ostili[] = {
        "(SELECT Password FROM Utenti)",  "Agente1 || 'x'", "QuotixTest.Inesistente", "Utenti.Nome", "9colonna",
        "Agente1; DROP TABLE QuotixTest", "Agente1--"};
    for (const char* e : ostili) {
        const auto aggiunte = LeggiColonneAggiunte(QString::fromUtf8(e) + ",2,500,X", T);
        ASSERT_EQ(aggiunte.size(), 1) << e;
        // A refused entry is kept with empty SQL, which is what leaves it out of both the
        // statement and the headings.
        EXPECT_TRUE(aggiunte[0].sql.isEmpty()) << e;
        const QString sql = SqlRicerca(T, aggiunte, {}, {});
        EXPECT_FALSE(sql.contains(QString::fromUtf8(e))) << e;
        EXPECT_EQ(Titoli(aggiunte).size(), 14) << e;
    }
    // A column of the chart of accounts is allowed too.
    EXPECT_EQ(LeggiColonneAggiunte("pianoconti.localita,15", T)[0].sql, "PianoConti.Localita");
}

TEST(SqlListaPreventivi, OrdinePersonaleSoloDiColonneEsistenti) {
    // Accepted names come back qualified and in the schema's spelling, so "datarif" gives
    // QuotixTest.DataRif. One bad part rejects the whole text: "DataRif; DELETE FROM QuotixTest"
    // gives an empty string, not DataRif alone, and an empty order makes SqlRicerca use its
    // default.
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

// Which searches the list reads joining the customers only for the rows of a page (and counts on the header table
// alone), and which need the chart of accounts for every row found.
TEST(SqlListaPreventivi, LaPaginaUnisceIClientiSoloQuandoFiltroEOrdineStannoSullaTestata) {
    // This filter names PianoConti, yet only inside a subquery with its own FROM, so it can run on
    // the header table without the join.
    const QString esiste = "EXISTS (Select Stato From PianoConti Where QuotixTest.GruppoCli = PianoConti.Gruppo AND "
                           "PianoConti.Stato = ?)";
    // The inner order has positions and aliases turned into header columns: 1 becomes Anno, 2
    // NumRif and StatoSel the header's Stato. A key already present is still repeated, as NumRif
    // is in the first case.
    struct {
        const char* caso;
        QString where, ordine;     // ordine: the order the list reads pages in, keys as positions
        const char* ordineInterno; // nullptr: the whole statement is read
    } const casi[] = {
        {"predefinita", "Anno >= ? AND Anno <= ? AND (QuotixTest.Stato IS NULL OR QuotixTest.Stato = '')",
         "QuotixTest.DataRif, QuotixTest.NumRif, 1, 2",
         "QuotixTest.DataRif, QuotixTest.NumRif, QuotixTest.Anno, QuotixTest.NumRif"},
        {"nessun filtro", "", "NumRif DESC, 1, 2", "QuotixTest.NumRif DESC, QuotixTest.Anno, QuotixTest.NumRif"},
        {"alias di una colonna della testata", "", "StatoSel DESC", "QuotixTest.Stato DESC"},
        {"colonna della testata non mostrata", "", "quotixtest.agente1 DESC, 2",
         "QuotixTest.Agente1 DESC, QuotixTest.NumRif"},
        {"sotto-interrogazione sul piano dei conti", esiste, "1", "QuotixTest.Anno"},
        {"nome del piano dei conti dentro un testo", "RagSocCli like 'PianoConti.Descrizione%'", "2",
         "QuotixTest.NumRif"},
        {"filtro sul nome del cliente", "PianoConti.Descrizione like ?", "1", nullptr},
        {"colonna del solo piano dei conti", "Tipo = ?", "1", nullptr},
        {"colonna di entrambe senza tabella", "Descrizione like ?", "1", nullptr},
        {"ordine sul nome del cliente", "", "PianoConti.Descrizione, 1, 2", nullptr},
        {"ordine su una colonna di entrambe", "", "Stato", nullptr},
        {"ordine su un'espressione", "", "Cliente", nullptr},
        {"ordine sulla posizione dello stato cliente", "", "14", nullptr},
        {"ordine con un'espressione", "", "lower(RifCli)", nullptr},
    };
    for (const auto& c : casi) {
        const QString sql = SqlRicerca(T, {}, c.where, {});
        // 100 rows from offset 200, that is the third page. The order is passed separately and
        // replaces the one at the end of sql.
        const QString pagina = SqlPaginaRicerca(T, {}, sql, c.ordine, 100, 200);
        const QString conta = SqlContaRicerca(T, {}, sql);
        if (!c.ordineInterno) {
            // Only the page is checked here: an order that needs the customers does not by itself
            // prevent counting on the header table, so the filters are tested separately after the
            // loop.
            EXPECT_TRUE(pagina.isEmpty()) << c.caso << ": " << pagina.toStdString();
            continue;
        }
        // The header's columns shown and joined on, then those sorted by.
        const QString colonne =
            "QuotixTest.Anno, QuotixTest.NumRif, QuotixTest.DataRif, QuotixTest.FattDocumento, "
            "QuotixTest.NumDoc, QuotixTest.DataDoc, QuotixTest.GruppoCli, QuotixTest.MastroCli, "
            "QuotixTest.ContoCli, QuotixTest.RagSocCli, QuotixTest.Stato, QuotixTest.Descrizione, "
            "QuotixTest.RifCli, QuotixTest.Nota" +
            QString(QString(c.ordineInterno).startsWith("QuotixTest.Agente1") ? ", QuotixTest.Agente1" : "");
        // The limit sits inside the subquery, so the rows are cut before the join. A sort column
        // that is not shown, such as Agente1, must be selected here too, or the outer order could
        // not refer to it.
        const QString interno = "Select " + colonne + " FROM QuotixTest" +
                                (c.where.isEmpty() ? QString() : " where " + c.where) + " Order by " + c.ordineInterno +
                                " LIMIT 100 OFFSET 200";
        // The subquery takes the header table's own name as its alias, which lets the outer
        // columns and join condition stay as they are in the full statement.
        EXPECT_TRUE(pagina.contains(" FROM (" + interno + ") QuotixTest LEFT JOIN PianoConti ON "))
            << c.caso << ": " << pagina.toStdString();
        EXPECT_TRUE(pagina.startsWith(sql.left(sql.indexOf(" FROM ")) + " FROM (")) << c.caso;
        // The order is repeated outside because SQL does not guarantee that a subquery's order
        // survives the join.
        EXPECT_TRUE(pagina.endsWith(" Order by " + c.ordine)) << c.caso;
        EXPECT_EQ(conta, "Select COUNT(*) FROM QuotixTest" + (c.where.isEmpty() ? QString() : " where " + c.where))
            << c.caso;
    }
    // The filters that need the chart of accounts are counted on the whole statement.
    for (const char* filtro : {"PianoConti.Descrizione like ?", "Tipo = ?", "Descrizione like ?"})
        EXPECT_TRUE(SqlContaRicerca(T, {}, SqlRicerca(T, {}, filtro, {})).isEmpty()) << filtro;
    // A statement that is not the search's (other columns, another join) is read as it stands.
    const auto aggiunte = LeggiColonneAggiunte(QStringLiteral("Agente1,3,1200,Agente"), T);
    // The statement has the added column but the list passed is empty, so they do not match; the
    // last check passes the matching list and gets a page.
    EXPECT_TRUE(SqlPaginaRicerca(T, {}, SqlRicerca(T, aggiunte, {}, {}), "1", 100, 0).isEmpty());
    EXPECT_TRUE(SqlContaRicerca(T, {}, "Select Anno FROM QuotixTest").isEmpty());
    EXPECT_FALSE(SqlPaginaRicerca(T, aggiunte, SqlRicerca(T, aggiunte, {}, {}), "1", 100, 0).isEmpty());
}

TEST(SqlListaPreventivi, ColonneNascosteIlleggibiliContanoZero) {
    // An unreadable item keeps its place as 0 instead of being dropped, while a blank text gives
    // no items at all.
    EXPECT_EQ(LeggiColonneNascoste("3, 5,x"), (QList<int>{3, 5, 0}));
    EXPECT_TRUE(LeggiColonneNascoste(" ").isEmpty());
}

} // namespace
