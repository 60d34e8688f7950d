/*
 * Checks that a numbered workspace groups writes into transactions, nested ones included. The
 * fixture creates a table, opens a connection through gc and binds it to the workspace, which the
 * tests then name only by its number. The transaction tests write through that connection and
 * count rows through a second one, so the count rises only once the outermost level is confirmed.
 * Avvia opens a level, and a Conferma or an Annulla closes the innermost one still open.
 */
#include "AreaLavoro.h"

#include <QSqlQuery>

#include "DatabaseDiProva.h"
#include "ErroriProva.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"

namespace {

// Workspace 5 keeps clear of the program's workspace 0.
constexpr int kArea = 5;

class AreaLavoroSuDatabase : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or failure in the base SetUp returns only from that call, so this one has to stop
        // by itself before using dbProva.
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE T (Codice VARCHAR(10) PRIMARY KEY, Valore INTEGER)");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        AreaLavoro::Imposta(kArea, gc, conn);
    }
    void TearDown() override {
        rs.reset();
        ProvaSuDatabase::TearDown();
    }

    int righe() {
        QSqlQuery q(dbProva->db()); // another connection: sees only what was committed
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM T") && q.next());
        return q.value(0).toInt();
    }
    // Adds two rows by two routes, a recordset opened on no rows and a plain SQL insert, since
    // both must belong to the open transaction.
    void scriviConRecordsetESql(const QString& prefisso) {
        const QString h = rs->ApriRecordset(gc, conn, QString(), "SELECT * FROM T WHERE 1=0", false, 2);
        rs->NuovoRecord(h);
        rs->ImpostaCampo(h, "Codice", prefisso + "1");
        rs->AggiornaRecord(h);
        gc.EseguiSql(conn, QStringLiteral("INSERT INTO T VALUES ('%12', 2)").arg(prefisso));
        rs->ChiudiRecordset(h);
    }

    GestConnessioni gc;
    std::unique_ptr<GestRecordset> rs = std::make_unique<GestRecordset>();
    QString conn;
};

TEST_P(AreaLavoroSuDatabase, AnnullaNonLasciaNienteScritto) {
    AreaLavoro::Avvia(kArea);
    scriviConRecordsetESql("A");
    AreaLavoro::Annulla(kArea);
    EXPECT_EQ(righe(), 0);
    // Counted again on the connection that wrote, which would still see its own uncommitted rows.
    QSqlQuery q(gc.DatabaseConnessione(conn));
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM T") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_P(AreaLavoroSuDatabase, ConfermaScriveTutto) {
    AreaLavoro::Avvia(kArea);
    scriviConRecordsetESql("A");
    AreaLavoro::Conferma(kArea);
    EXPECT_EQ(righe(), 2);
}

TEST_P(AreaLavoroSuDatabase, AnnidamentoConPuntiDiSalvataggio) {
    AreaLavoro::Avvia(kArea);
    scriviConRecordsetESql("A");
    AreaLavoro::Avvia(kArea);
    scriviConRecordsetESql("B");
    AreaLavoro::Annulla(kArea); // only the inner level goes
    AreaLavoro::Avvia(kArea);
    scriviConRecordsetESql("C");
    AreaLavoro::Conferma(kArea); // the inner level joins the outer one, still uncommitted
    EXPECT_EQ(righe(), 0);
    AreaLavoro::Conferma(kArea);
    // Two rows each from A and C; the two of B went with the inner Annulla.
    EXPECT_EQ(righe(), 4);
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM T WHERE Codice LIKE 'B%'") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_P(AreaLavoroSuDatabase, AnnullaEsternoTogliePureILivelliConfermati) {
    AreaLavoro::Avvia(kArea);
    AreaLavoro::Avvia(kArea);
    scriviConRecordsetESql("A");
    // Closes the inner level without committing, so the outer Annulla can still take its rows
    // away.
    AreaLavoro::Conferma(kArea);
    AreaLavoro::Annulla(kArea);
    EXPECT_EQ(righe(), 0);
}

TEST_P(AreaLavoroSuDatabase, ErroriDiUso) {
    EXPECT_EQ(numeroDi([] { AreaLavoro::Conferma(kArea); }), NumeriErroreDb::TransazioneNonAvviata);
    EXPECT_EQ(numeroDi([] { AreaLavoro::Annulla(kArea); }), NumeriErroreDb::TransazioneNonAvviata);
    EXPECT_EQ(numeroDi([] { AreaLavoro::Avvia(77); }), NumeriErrore::OggettoNonTrovato);
    {
        // Lives only to the closing brace: workspace 78 has been set up, but its connection
        // manager is gone when Avvia runs.
        GestConnessioni breve;
        AreaLavoro::Imposta(78, breve, breve.ApriConnessione(dbProva->testoConnessione()));
    }
    EXPECT_EQ(numeroDi([] { AreaLavoro::Avvia(78); }), NumeriErrore::OggettoNonTrovato); // manager released
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AreaLavoroSuDatabase);

} // namespace
