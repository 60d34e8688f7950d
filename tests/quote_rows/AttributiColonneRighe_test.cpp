// The attributes of the rows grid's columns, without a window: each read from the table of the grid's query that
// holds the column (working rows, then articles, then header), only the working rows' columns writable, and the
// attribute's default for what cannot be read.
#include "AttributiColonneRighe.h"

#include <gtest/gtest.h>

#include "ProvaProgramma.h"

namespace {

using quote_rows::AttributiColonneRighe;

class ColonneGrigliaRighe : public ProvaProgramma {};

TEST_P(ColonneGrigliaRighe, CiascunaColonnaDiceIlSuoCampo) {
    struct Caso {
        const char* colonna;
        const char* attributo;
        QVariant atteso;
    } const casi[] = {
        {"Qta", "Type", 7},
        {"QuotixDettApp.Qta", "NAME", "Qta"}, // a qualified column, an attribute in capitals
        {"qta", "name", "Qta"},               // the schema's spelling of a name folded by the engine
        {"Qta", "sourcetable", "QuotixDettApp"},
        {"Qta", "sourcefield", "Qta"},
        {"Qta", "dataupdatable", true},
        {"Qta", "fieldsize", 0},
        {"Descrizione", "FieldSize", 200},
        {"Articoli.LivGruppo1", "sourcetable", "Articoli"}, // an article's column, not writable
        {"LivGruppo1", "dataupdatable", false},
        {"LivGruppo1", "fieldsize", 10},
        {"NonEsiste", "name", "NonEsiste"},
        {"NonEsiste", "type", 10}, // what the schema does not say answers the default
        {"NonEsiste", "dataupdatable", false},
        {"", "type", 10}, // no such column in the grid
        {"", "fieldsize", 0},
        {"Qta", "colore", QVariant()}, // an attribute not known
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.colonna) + " " + c.attributo);
        EXPECT_EQ(AttributiColonneRighe::Attributo(c.colonna, QString::fromLatin1(c.attributo)), c.atteso);
    }
    EXPECT_EQ(AttributiColonneRighe::Attributo("Qta", " type "), QVariant(7));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ColonneGrigliaRighe);

} // namespace
