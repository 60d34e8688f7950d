/*
 * Checks that field types, sizes, origins and update flags come from the described schema, both
 * through open record-sets and through direct lookups. The database fixture creates the tables,
 * registers the field descriptions and opens a connection, whose key conn the tests use to open
 * record-sets. Two further tests need no database: one pins the type and size numbers for each
 * listed column kind, the other checks lookup by table and column name.
 */
#include "CampiSchema.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "DatabaseDiProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "Schema.h"
#include "UtilGenerali.h"

using namespace schema;

namespace {

// The field metadata of the company database as the grid windows and the field registration read it: every
// column of every table answers its described kind and size on both engines, whatever the driver tells.
class CampiSuDatabase : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that method alone, so it is
        // tested here before dbProva is used.
        if (IsSkipped() || HasFailure())
            return;
        QSqlDatabase db = dbProva->db();
        // The tables and the field descriptions must both be in place before a test opens a
        // record-set and asks for its attributes.
        CreaSchema(db);
        RegistraCampi();
        conn = gc.ApriConnessione(dbProva->testoConnessione());
    }

    GestConnessioni gc;
    GestRecordset rs;
    UtilGenerali util;
    QString conn;
};

TEST_P(CampiSuDatabase, OgniColonnaDiOgniTabellaRispondeTipoEDimensioneDescritti) {
    for (const Tabella& t : Tabelle()) {
        // The condition 1 = 0 yields no rows but still describes the columns, so empty tables are
        // enough.
        const QString h =
            rs.ApriRecordset(gc, conn, QString(), QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t.nome), false, 2);
        ModelloRecordset* m = rs.RecordsetDao(h);
        // The same statement is run directly too, because DimensioneCampo also accepts a plain
        // QSqlRecord and must give the same width as for the record-set model.
        QSqlQuery q(gc.DatabaseConnessione(conn));
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t.nome)));
        const QSqlRecord record = q.record();
        for (const Colonna& c : t.colonne) {
            SCOPED_TRACE((t.nome + QLatin1Char('.') + c.nome).toStdString());
            // The expected values come from CampoSchema itself, so this test proves agreement with
            // the description; the actual numbers are pinned in TipiEDimensioniDelleFinestre.
            const CampoSchema atteso{t.nome, c.nome, c.tipo, c.dimensione};
            const AttributiCampo a = rs.Attributi(h, c.nome);
            EXPECT_EQ(a.tipo, atteso.TipoDao());
            EXPECT_EQ(a.dimensione, atteso.Dimensione());
            EXPECT_EQ(a.caratteri, atteso.Caratteri());
            EXPECT_EQ(a.tabellaOrigine, t.nome);
            EXPECT_EQ(a.colonnaOrigine, c.nome);
            // Counter columns are the one kind that must answer as not updatable.
            EXPECT_EQ(a.aggiornabile, c.tipo != TipoColonna::Contatore);
            EXPECT_EQ(util.DimensioneCampo(*m, c.nome), atteso.Caratteri());
            EXPECT_EQ(util.DimensioneCampo(record, c.nome), atteso.Caratteri());
        }
        rs.ChiudiRecordset(h);
    }
}

TEST_P(CampiSuDatabase, InUnaJoinLeColonneVengonoDallaLoroTabellaEUnEspressioneDalDriver) {
    const QString h = rs.ApriRecordset(gc, conn, QString(),
                                       "SELECT t.Anno, t.NumRif, a.RagSoc, t.Anno + 1 AS Prossimo FROM QuotixTest t "
                                       "LEFT JOIN Agenti a ON a.Agente = t.FattDocumento WHERE 1 = 0",
                                       false, 2);
    const AttributiCampo cliente = rs.Attributi(h, "RagSoc");
    const Colonna* ragSoc = TrovaTabella("Agenti")->colonna("RagSoc");
    ASSERT_NE(ragSoc, nullptr);
    // The width is that of the column in Agenti, although the query starts from QuotixTest and
    // reaches Agenti through an alias.
    EXPECT_EQ(cliente.caratteri, ragSoc->dimensione);
    EXPECT_FALSE(cliente.aggiornabile); // a join is not written through the record-set
    const AttributiCampo prossimo = rs.Attributi(h, "Prossimo");
    // A computed column has no described origin: it answers its own alias, compared without regard
    // to case, and a width of 0 characters.
    EXPECT_EQ(prossimo.colonnaOrigine.toLower(), "prossimo");
    EXPECT_EQ(prossimo.caratteri, 0);
    EXPECT_FALSE(prossimo.aggiornabile);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CampiSuDatabase);

TEST(CampiSchema, TipiEDimensioniDelleFinestre) {
    struct Caso {
        TipoColonna tipo;
        int dimensione, tipoDao, size, caratteri;
    };
    // Values run in the order of the members of Caso. Codice with dimension 8 gives type 10, size
    // 8 and 8 characters; Importo gives type 5 and size 8 but 0 characters, since the last number
    // is filled for text of limited length and stays 0 for Memo, numbers and dates.
    const Caso casi[] = {
        {TipoColonna::Codice, 8, 10, 8, 8},  {TipoColonna::Testo, 40, 10, 40, 40}, {TipoColonna::Memo, 0, 12, 0, 0},
        {TipoColonna::Intero16, 0, 3, 2, 0}, {TipoColonna::Intero32, 0, 4, 4, 0},  {TipoColonna::Contatore, 0, 4, 4, 0},
        {TipoColonna::Doppio, 0, 7, 8, 0},   {TipoColonna::Importo, 0, 5, 8, 0},   {TipoColonna::Data, 0, 8, 8, 0},
        {TipoColonna::DataOra, 0, 8, 8, 0},
    };
    for (const Caso& c : casi) {
        const CampoSchema campo{"T", "C", c.tipo, c.dimensione};
        SCOPED_TRACE(int(c.tipo));
        EXPECT_EQ(campo.TipoDao(), c.tipoDao);
        EXPECT_EQ(campo.Dimensione(), c.size);
        EXPECT_EQ(campo.Caratteri(), c.caratteri);
    }
}

TEST(CampiSchema, TrovaIgnoraLeMaiuscoleERispondeNullPerUnaColonnaIgnota) {
    // Registers the fields itself, so the test also passes when run alone, without the database
    // fixture.
    RegistraCampi();
    ASSERT_TRUE(CampiSchema::Registrato());
    const CampoSchema* c = CampiSchema::Trova("quotixtest", "conTOCli");
    ASSERT_NE(c, nullptr);
    // The answer carries the spelling of the schema, not that of the request.
    EXPECT_EQ(c->tabella, "QuotixTest");
    EXPECT_EQ(CampiSchema::Trova("QuotixTest", "Inesistente"), nullptr);
    EXPECT_EQ(CampiSchema::Trova("", ""), nullptr);
}

} // namespace

namespace {

// The attributes a grid window answers for the field under a column, by name, with their defaults.
class AttributiSuDatabase : public CampiSuDatabase {};

TEST_P(AttributiSuDatabase, OgniAttributoConIlSuoValoreOIlSuoPredefinito) {
    const QString h = rs.ApriRecordset(gc, conn, QString(), "SELECT Agente, RagSoc, Provv FROM Agenti", false, 2);
    const ModelloRecordset* m = rs.RecordsetDao(h);
    // For Provv, size is 8 while fieldsize is 0, as the latter counts characters. Manca is not in
    // the query and shows the defaults: type 10, empty name, not updatable. An unknown property
    // such as colore answers an invalid QVariant, even on an existing field.
    const struct {
        const char* campo;
        const char* proprieta;
        QVariant atteso;
    } casi[] = {
        {"RagSoc", "TYPE", 10},
        {"RagSoc", "name", "RagSoc"},
        {"ragsoc", "SourceField", "RagSoc"},
        {"RagSoc", "sourcetable", "Agenti"},
        {"RagSoc", "dataupdatable", true},
        {"RagSoc", "size", 100},
        {"RagSoc", "fieldsize", 100},
        {"Provv", "type", 7},
        {"Provv", "size", 8},
        {"Provv", "fieldsize", 0},
        {"Manca", "type", 10},
        {"Manca", "name", ""},
        {"Manca", "dataupdatable", false},
        {"Manca", "fieldsize", 0},
        {"RagSoc", "colore", QVariant()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.proprieta);
        const QVariant v = m->Attributo(c.campo, c.proprieta);
        EXPECT_EQ(v.isValid(), c.atteso.isValid());
        if (c.atteso.isValid()) {
            // Comparing as lower-case text leaves out the variant's inner type and the letter
            // case, so an integer 10 and a text "10" count as equal.
            EXPECT_EQ(v.toString().toLower(), c.atteso.toString().toLower());
        }
    }
}

// A derived fixture is a parameterised suite of its own, so it needs its own instantiation for its
// tests to run.
QUOTIX_SU_ENTRAMBI_I_MOTORI(AttributiSuDatabase);

} // namespace
