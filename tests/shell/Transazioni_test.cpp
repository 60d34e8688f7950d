/*
 * Runs the shell's transaction and schema routines against a test database. The fixture opens the
 * primary connection through its own manager, publishes both in the globals and binds workspace 0
 * to them; writes go through that connection and counts through the test database's own. The last
 * test needs the manager to be absent.
 */
#include "Transazioni.h"

#include <QSqlQuery>

#include "AreaLavoro.h"
#include "DatabaseDiProva.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"

namespace {

// The shell's routines on the program-wide manager and primary connection, bound to workspace 0.
class TransazioniSuDatabase : public ProvaSuDatabase {
protected:
    // The order matters: the workspace is bound by connection name, which exists only once the
    // connection is open.
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE QuotixTest (Anno INTEGER, NumRif INTEGER, PdcDicIntenti VARCHAR(20), "
                        "PRIMARY KEY (Anno, NumRif))");
        auto& g = shell::globali();
        g.ggGestConn = &gc;
        g.gsConnPrimaria = gc.ApriConnessione(dbProva->testoConnessione());
        AreaLavoro::Imposta(0, gc, g.gsConnPrimaria);
    }
    // The manager is a member of the fixture, so the global pointer has to be cleared before it is
    // destroyed.
    void TearDown() override {
        shell::globali().ggGestConn = nullptr;
        shell::globali().gsConnPrimaria.clear();
        ProvaSuDatabase::TearDown();
    }
    // Reads over a separate connection, so a row counts only once it is committed.
    int righe() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM QuotixTest") && q.next());
        return q.value(0).toInt();
    }

    GestConnessioni gc;
};

// The final count of 1 also shows that the rolled-back row did not come back with the later
// commit.
TEST_P(TransazioniSuDatabase, AnnullaTransTogliePoiConfermaTransScrive) {
    const QString conn = shell::globali().gsConnPrimaria;
    shell::IniziaTrans(0, true, nullptr, true, QString());
    gc.EseguiSql(conn, "INSERT INTO QuotixTest VALUES (2024, 1, NULL)");
    EXPECT_FALSE(shell::AnnullaTrans(0, true, nullptr, true, QString()).isValid());
    EXPECT_EQ(righe(), 0);

    shell::IniziaTrans();
    gc.EseguiSql(conn, "INSERT INTO QuotixTest VALUES (2024, 2, NULL)");
    shell::ConfermaTrans();
    EXPECT_EQ(righe(), 1);
}

TEST_P(TransazioniSuDatabase, UnaConfermaSenzaInizioSolleva) {
    EXPECT_THROW(shell::ConfermaTrans(), ErroreEsecuzione);
}

struct CasoSchema {
    const char* tabella;
    const char* campo; // nullptr: ask for the table
    const char* connessione;
    bool atteso;
};

TEST_P(TransazioniSuDatabase, EsisteTabellaEEsisteCampo) {
    const CasoSchema casi[] = {
        {"QuotixTest", nullptr, "", true},
        {"quotixtest", nullptr, "", true},
        {"PdcDicIntenti", nullptr, "", false},
        {"QuotixTest", nullptr, "ConnessioneIgnota", false},
        {"QuotixTest", "PdcDicIntenti", "", true},
        {"QUOTIXTEST", "pdcdicintenti", "", true},
        {"QuotixTest", "ScoPagSuDett", "", false},
        {"TabellaAssente", "Anno", "", false},
        {"QuotixTest", "Anno", "ConnessioneIgnota", false},
    };
    // Table and field names match in any case, and an unknown connection answers false instead of
    // throwing.
    for (const CasoSchema& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + "." + (c.campo ? c.campo : "") + "@" + c.connessione);
        const bool esito = c.campo ? shell::EsisteCampo(c.tabella, c.campo, c.connessione)
                                   : shell::EsisteTabella(c.tabella, c.connessione);
        EXPECT_EQ(esito, c.atteso);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(TransazioniSuDatabase);

TEST(Transazioni, SchemaSenzaGestoreRispondeFalso) {
    // Relies on the fixture's TearDown having reset the pointer when its tests ran first.
    ASSERT_EQ(shell::globali().ggGestConn, nullptr);
    EXPECT_FALSE(shell::EsisteTabella("QuotixTest"));
    EXPECT_FALSE(shell::EsisteCampo("QuotixTest", "Anno"));
}

} // namespace
