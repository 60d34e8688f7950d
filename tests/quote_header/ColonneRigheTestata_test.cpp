// The columns and query of the header's rows grid without a window: the personal column list read item by item,
// and the query run on the rows of quote 2024/4 of the demo company.
#include "ColonneRigheTestata.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "DittaDemoServizi.h"

namespace {

using quote_header::ColonneRigheTestata;

const QStringList kStandard{"QuotixDett.UM", "QuotixDett.Qta", "QuotixDett.ValTotale"};
const QStringList kIntestazioni{"UM", "Quantità", "Prz_Totale"};

class ColonneGriglia : public ProvaDittaDemoServizi {
protected:
    // The headings of the query's columns, run on the program's connection.
    QStringList Intestazioni(const ColonneRigheTestata& colonne) {
        const auto& g = shell::globali();
        QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
        if (!q.exec(colonne.Sql(QStringLiteral("2024"), QStringLiteral("4")))) {
            ADD_FAILURE() << q.lastQuery().toStdString();
            return {};
        }
        QStringList nomi;
        for (int i = 0; i < q.record().count(); ++i)
            nomi << q.record().fieldName(i);
        return nomi;
    }
};

// Each item as "name[§width][^heading]": a column of the joined tables or a computed name is kept with its width
// and heading; a standard column keeps its fixed heading; anything else is left out, so the list cannot change
// what the query does.
TEST_P(ColonneGriglia, OgniVoceDellaListaPersonale) {
    const struct {
        const char* lista;
        bool personali;
        QStringList nomi; // "name|width|alias|computed|price" of each column kept
    } casi[] = {
        {"", false, {}},
        {" - ", false, {}},
        {"QuotixDettApp.Qta§700, Articolo",
         true,
         {"QuotixDett.Qta|700| AS \"Quantità\"|0|0", "QuotixDett.Articolo|0| AS \"Articolo\"|0|0"}},
        {"Articoli.Descrizione^Descrizione anagrafica, ValUnitario§-5",
         true,
         {"Articoli.Descrizione|0| AS \"Descrizione anagrafica\"|0|0",
          "QuotixDett.ValUnitario|0| AS \"ValUnitario\"|0|1"}},
        {"contoricavo§2000^Conto", true, {"ContoRicavo|2000||1|0"}},
        {"Nessuna, Qta; DROP TABLE QuotixDett, Altra.Qta, QuotixTest.TotDocum^Tot \"doc\"",
         true,
         {"QuotixTest.TotDocum|0| AS \"Tot doc\"|0|1"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.lista);
        ColonneRigheTestata colonne;
        colonne.Leggi(QString::fromUtf8(c.lista), kStandard, kIntestazioni);
        EXPECT_EQ(colonne.Personali(), c.personali);
        QStringList nomi;
        for (const auto& k : colonne.Colonne())
            nomi << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(k.nome)
                        .arg(k.larghezza)
                        .arg(k.alias)
                        .arg(int(k.calcolata))
                        .arg(int(k.prezzo));
        EXPECT_EQ(nomi, c.nomi);
    }
}

// The personal columns come first; the standard ones they do not name follow, each once; the query runs on both
// engines.
TEST_P(ColonneGriglia, LaQueryMetteLePersonaliPrima) {
    shell::globali().gsGesTaglie = QStringLiteral("N");
    ColonneRigheTestata colonne;
    EXPECT_EQ(Intestazioni(colonne).mid(0, 4), (QStringList{"Articolo", "_Descrizione", "UM", "Quantità"}));
    colonne.Leggi(QStringLiteral("Qta^Pezzi, ContoRicavo, Articoli.BarCode"), kStandard, kIntestazioni);
    const QStringList nomi = Intestazioni(colonne);
    EXPECT_EQ(nomi.mid(0, 5), (QStringList{"Quantità", "ContoRicavo", "BarCode", "Articolo", "_Descrizione"}));
    for (const QString& nome : nomi)
        EXPECT_EQ(nomi.count(nome), 1) << nome.toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ColonneGriglia);

} // namespace
