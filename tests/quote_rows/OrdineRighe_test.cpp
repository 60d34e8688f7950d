// The user's own orders of the rows window, without a window: the fields a new row is typed in, by index or by
// tab position, with the order they go back in; the grid's own columns, only real columns of the grid's tables
// or the computed names, since the list reaches the grid's SQL.
#include "OrdineRighe.h"

#include <QMap>
#include <gtest/gtest.h>

#include "ProvaProgramma.h"

namespace {

using quote_rows::ColonneUtente;
using quote_rows::OrdineRighe;

class OrdiniDellUtente : public ProvaProgramma {
protected:
    // the rows window's text boxes: index → design tab position
    const quote_rows::PosizioniTab tab{{10, 110}, {20, 5}, {30, 3}, {40, 140}, {70, 9}};
    OrdineRighe ordine;
};

// The list by index wins over the list by tab position; an item by tab position that no box has is taken as an
// index; items that name no box are skipped. The boxes' design tab positions are remembered with, for each place
// in the order, the place of the box that comes before it by design.
TEST_P(OrdiniDellUtente, IlPercorsoDiInserimento) {
    struct Caso {
        const char *perIndice, *perTab;
        QList<int> campi, tab, precedenti;
    } const casi[] = {
        {"20,30,70", "3,9", {20, 30, 70}, {5, 3, 9}, {2, 0, 1}},
        {"20,x,,9999,30", "", {20, 30}, {5, 3}, {0, 1}},
        {"", "3,9", {30, 70}, {3, 9}, {1, 0}},
        {" ", "5,40", {20, 40}, {5, 140}, {1, 0}},
        {"", "", {}, {}, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.perIndice) + "|" + k.perTab);
        OrdineRighe o;
        o.Leggi(QString::fromLatin1(k.perIndice), QString::fromLatin1(k.perTab), QString(), tab);
        EXPECT_EQ(o.ConOrdineInserimento(), !k.campi.isEmpty());
        EXPECT_EQ(o.Campi(), k.campi);
        EXPECT_EQ(o.TabProgetto(), k.tab);
        EXPECT_EQ(o.Precedenti(), k.precedenti);
        EXPECT_FALSE(o.ConColonne());
    }
}

// Each item is field§width^caption: the stored rows' table is read as the working one, a bare name is a column of
// the working table, the article's and the header's columns may be asked for; anything else is skipped, and a
// caption that is not a plain name is dropped.
TEST_P(OrdiniDellUtente, LeColonneDellaGriglia) {
    struct Caso {
        const char* lista;
        QStringList campi, alias;
        QList<int> larghezze;
    } const casi[] = {
        {"QuotixDett.Qta§1200^Quantita,articoli.Descrizione,_Descrizione§3000",
         {"QuotixDettApp.Qta", "articoli.Descrizione", "_Descrizione"},
         {" as Quantita", "", ""},
         {1200, 0, 3000}},
        {"QuotixTest.DataRif^Data,ValTotale",
         {"QuotixTest.DataRif", "QuotixDettApp.ValTotale"},
         {" as Data", ""},
         {0, 0}},
        {"Qta^Quantita x,Val_Mon_Corr§", {"QuotixDettApp.Qta", "Val_Mon_Corr"}, {"", ""}, {0, 0}},
        {"Clienti.Password,Inesistente,Qta) UNION SELECT 1,QuotixDettApp.,, ,", {}, {}, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.lista);
        const ColonneUtente c = OrdineRighe::Colonne(QString::fromUtf8(k.lista));
        EXPECT_EQ(c.campi, k.campi);
        EXPECT_EQ(c.alias, k.alias);
        EXPECT_EQ(c.larghezze, k.larghezze);
    }
    // read with the user's settings: a blank list leaves the grid's own columns off
    ordine.Leggi(QString(), QString(), QStringLiteral("Qta"), tab);
    EXPECT_TRUE(ordine.ConColonne());
    EXPECT_EQ(ordine.ColonneScelte().campi, QStringList{"QuotixDettApp.Qta"});
    ordine.Leggi(QString(), QString(), QStringLiteral(" "), tab);
    EXPECT_FALSE(ordine.ConColonne());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(OrdiniDellUtente);

} // namespace
