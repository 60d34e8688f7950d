/*
 * Table-driven checks of the SqlElenco functions, which take a statement or a sort text as a
 * string and need no database. One group finds, removes and replaces the ORDER BY of a statement,
 * another turns sort text into a list of keys, and the last splits a select list into its items.
 * Every row pairs an input with the exact text expected, so spacing and letter case count in the
 * comparison.
 */
#include "SqlElenco.h"

#include <gtest/gtest.h>

namespace {

struct CasoOrdine {
    const char* sql;
    const char* ordine; // expected ORDER BY text
    const char* senza;  // expected statement without it
};

class OrdineSql : public ::testing::TestWithParam<CasoOrdine> {};

// Both functions run on the same statement, so a row also shows that the text found and the text
// left over belong to the same clause.
TEST_P(OrdineSql, TrovaSoloLOrdinamentoDellIstruzione) {
    const CasoOrdine& c = GetParam();
    EXPECT_EQ(SqlElenco::Ordinamento(c.sql).toStdString(), c.ordine);
    EXPECT_EQ(SqlElenco::SenzaOrdinamento(c.sql).toStdString(), c.senza);
}

// An ORDER BY inside brackets or quotes is part of the body: the third row yields "a DESC" and
// keeps the subquery's own ordering. The keyword matches in any letter case and across tabs and
// line breaks, and the white space before it goes with it.
INSTANTIATE_TEST_SUITE_P(
    Casi, OrdineSql,
    ::testing::Values(CasoOrdine{"Select a FROM t Order by t.a, t.b", "t.a, t.b", "Select a FROM t"},
                      CasoOrdine{"Select a FROM t", "", "Select a FROM t"},
                      CasoOrdine{"Select a FROM t WHERE x IN (SELECT y FROM u ORDER BY y) ORDER BY a DESC", "a DESC",
                                 "Select a FROM t WHERE x IN (SELECT y FROM u ORDER BY y)"},
                      CasoOrdine{"Select a FROM t WHERE n = ' order by b'", "",
                                 "Select a FROM t WHERE n = ' order by b'"},
                      CasoOrdine{"Select a FROM t\n order\tby a", "a", "Select a FROM t"}));

TEST(OrdineSql, SostituisceOTogliereLOrdinamento) {
    EXPECT_EQ(SqlElenco::ConOrdinamento("Select a FROM t Order by a", "b DESC"), "Select a FROM t Order by b DESC");
    EXPECT_EQ(SqlElenco::ConOrdinamento("Select a FROM t", "b"), "Select a FROM t Order by b");
    // Blank sort text removes the clause instead of leaving a bare "Order by" behind.
    EXPECT_EQ(SqlElenco::ConOrdinamento("Select a FROM t Order by a", " "), "Select a FROM t");
}

struct CasoChiavi {
    const char* testo;
    std::vector<const char*> chiavi; // empty: refused
    bool posizioni = false;          // positions in the select list allowed
};

class ChiaviOrdine : public ::testing::TestWithParam<CasoChiavi> {};

TEST_P(ChiaviOrdine, AccettaSoloNomiDiColonnaConVerso) {
    const CasoChiavi& c = GetParam();
    QStringList attese;
    for (const char* k : c.chiavi)
        attese << k;
    EXPECT_EQ(SqlElenco::ChiaviOrdinamento(c.testo, c.posizioni), attese) << c.testo;
}

// One bad item refuses the whole text: "DataRif, " gives an empty list, not DataRif alone. One
// qualifier is accepted and two are not, and the direction comes back in capitals while names keep
// their spelling. Where positions are allowed, 8 passes but 0, -1 and 8.5 do not.
INSTANTIATE_TEST_SUITE_P(Casi, ChiaviOrdine,
                         ::testing::Values(CasoChiavi{"QuotixTest.DataRif, NumRif", {"QuotixTest.DataRif", "NumRif"}},
                                           CasoChiavi{"DataRif desc ,  NumRif Asc", {"DataRif DESC", "NumRif ASC"}},
                                           CasoChiavi{"_Agente1", {"_Agente1"}}, CasoChiavi{"", {}},
                                           CasoChiavi{"DataRif; DROP TABLE QuotixTest", {}},
                                           CasoChiavi{"(SELECT 1)", {}}, CasoChiavi{"DataRif DESC NULLS FIRST", {}},
                                           CasoChiavi{"DataRif, ", {}}, CasoChiavi{"a.b.c", {}}, CasoChiavi{"1", {}},
                                           CasoChiavi{"Nome -- commento", {}}, CasoChiavi{"CASE WHEN a THEN b END", {}},
                                           CasoChiavi{"8", {"8"}, true},
                                           CasoChiavi{"9 desc, NumRif", {"9 DESC", "NumRif"}, true},
                                           CasoChiavi{"0", {}, true}, CasoChiavi{"-1", {}, true},
                                           CasoChiavi{"8 OR 1=1", {}, true}, CasoChiavi{"8.5", {}, true}));

} // namespace

// The select list of a statement: items at the top level only, whatever the brackets and quotes hold.
TEST(ColonneSql, LeVociDellElencoDiSelect) {
    // Without a FROM there is no list to return, so "SELECT a, b" gives nothing, just as the
    // UPDATE does.
    struct {
        const char* sql;
        QStringList colonne;
    } const casi[] = {
        {"SELECT Anno,NumRif, T.Spesa, Spese.Descrizione FROM Spese INNER JOIN T ON Spese.Spesa = T.Spesa",
         {"Anno", "NumRif", "T.Spesa", "Spese.Descrizione"}},
        {"select coalesce(a, ', from ') AS x, (SELECT MAX(b) FROM u) y\nfrom t",
         {"coalesce(a, ', from ') AS x", "(SELECT MAX(b) FROM u) y"}},
        {"UPDATE t SET a = 1", {}},
        {"SELECT a, b", {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(SqlElenco::ColonneSelect(QString::fromUtf8(c.sql)), c.colonne) << c.sql;
}
