#include "GuardiaTransazione.h"

#include <QSqlQuery>
#include <stdexcept>

#include "AreaLavoro.h"
#include "DatabaseDiProva.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"

namespace {

constexpr int kArea = 6;

// Writes inside a guard: a failed statement rolls back only itself (PostgreSQL would otherwise abort the
// whole transaction), a failure that ends the scope leaves nothing written.
class GuardiaSuDatabase : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE Numeri (Numero INTEGER PRIMARY KEY, Testo VARCHAR(20))");
        dbProva->Esegui("INSERT INTO Numeri VALUES (1, 'esistente')");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        AreaLavoro::Imposta(kArea, gc, conn);
    }

    // Rows committed, as another connection sees them.
    int righe() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM Numeri") && q.next());
        return q.value(0).toInt();
    }
    void inserisci(int numero) {
        gc.EseguiSql(conn, QStringLiteral("INSERT INTO Numeri (Numero, Testo) VALUES (%1, 'nuovo')").arg(numero));
    }

    GestConnessioni gc;
    GestRecordset rs;
    QString conn;
};

TEST_P(GuardiaSuDatabase, ChiaveDuplicataConEseguiSqlSiRitentaSottoUnNuovoNumero) {
    GuardiaTransazione guardia(kArea);
    inserisci(2);
    EXPECT_EQ(numeroDi([&] { inserisci(1); }), NumeriErrore::ChiaveDuplicata);
    inserisci(3);
    guardia.Conferma();
    EXPECT_EQ(righe(), 3);
}

TEST_P(GuardiaSuDatabase, ChiaveDuplicataDalRecordsetSiRitentaSottoUnNuovoNumero) {
    GuardiaTransazione guardia(kArea);
    const QString h = rs.ApriRecordset(gc, conn, QString(), "SELECT * FROM Numeri WHERE 1=0", false, 2);
    rs.NuovoRecord(h);
    rs.ImpostaCampo(h, "Numero", 1);
    rs.ImpostaCampo(h, "Testo", "riprova");
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(h); }), NumeriErrore::ChiaveDuplicata);
    rs.ImpostaCampo(h, "Numero", 2); // the pending record keeps its other fields
    rs.AggiornaRecord(h);
    guardia.Conferma();
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT Testo FROM Numeri WHERE Numero = 2") && q.next());
    EXPECT_EQ(q.value(0).toString(), "riprova");
}

TEST_P(GuardiaSuDatabase, UnErroreAMetaNonLasciaNienteScritto) {
    try {
        GuardiaTransazione guardia(kArea);
        inserisci(2);
        inserisci(3);
        throw std::runtime_error("interrotto");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(righe(), 1);
    // The connection is usable again, outside any transaction.
    inserisci(4);
    EXPECT_EQ(righe(), 2);
}

TEST_P(GuardiaSuDatabase, UnaGuardiaInternaAnnullaSoloIlSuoLavoro) {
    GuardiaTransazione esterna(kArea);
    inserisci(2);
    {
        GuardiaTransazione interna(kArea);
        inserisci(3);
        EXPECT_EQ(numeroDi([&] { inserisci(1); }), NumeriErrore::ChiaveDuplicata);
    } // not confirmed: the inner level goes
    inserisci(4);
    esterna.Conferma();
    EXPECT_EQ(righe(), 3);
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM Numeri WHERE Numero = 3") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// SQLite ends the whole transaction when its file cannot grow: the inner guard steps out without an error of its
// own (the full disk is the one reported), the outer one can no longer confirm anything, and the next transaction
// starts clean.
TEST_P(GuardiaSuDatabase, UnDiscoPienoChiudeTuttaLaTransazioneSenzaErroriDiRitorno) {
    if (GetParam() != Motore::SQLite)
        GTEST_SKIP() << "solo SQLite: PostgreSQL lascia la transazione al programma";
    dbProva->Esegui("CREATE TABLE Grande (Dati BLOB)");
    {
        QSqlQuery q(gc.DatabaseConnessione(conn));
        ASSERT_TRUE(q.exec("PRAGMA page_count") && q.next());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt() + 2)));
    }
    long numero = 0;
    GuardiaTransazione esterna(kArea);
    inserisci(2);
    try {
        GuardiaTransazione interna(kArea);
        gc.EseguiSql(conn, QStringLiteral("INSERT INTO Grande VALUES (randomblob(400000))"));
        interna.Conferma();
    } catch (const ErroreEsecuzione& e) {
        numero = e.numero();
    }
    EXPECT_EQ(numero, NumeriErroreDb::DiscoPieno);
    EXPECT_THROW(esterna.Conferma(), ErroreEsecuzione);
    EXPECT_EQ(righe(), 1);
    {
        QSqlQuery q(gc.DatabaseConnessione(conn));
        ASSERT_TRUE(q.exec("PRAGMA max_page_count = 1073741823"));
    }
    GuardiaTransazione poi(kArea);
    inserisci(3);
    poi.Conferma();
    EXPECT_EQ(righe(), 2);
}

TEST_P(GuardiaSuDatabase, AnnullaEConfermaChiudonoLaGuardia) {
    GuardiaTransazione guardia(kArea);
    EXPECT_TRUE(guardia.Aperta());
    inserisci(2);
    guardia.Annulla();
    EXPECT_FALSE(guardia.Aperta());
    EXPECT_EQ(righe(), 1);
    // A second end of the same work is the caller's mistake, reported as such.
    EXPECT_EQ(numeroDi([&] { guardia.Conferma(); }), NumeriErroreDb::TransazioneNonAvviata);
}

TEST_P(GuardiaSuDatabase, SuUnaConnessioneSenzaAreaDiLavoro) {
    QSqlDatabase db = dbProva->db();
    {
        GuardiaTransazione guardia(db);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("INSERT INTO Numeri VALUES (2, 'a')"));
    }
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM Numeri") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_P(GuardiaSuDatabase, LaConnessioneChiusaSottoLaGuardiaNonFaFallireLaDistruzione) {
    auto breve = std::make_unique<GestConnessioni>();
    AreaLavoro::Imposta(kArea, *breve, breve->ApriConnessione(dbProva->testoConnessione()));
    {
        GuardiaTransazione guardia(kArea);
        breve.reset();
    }
    EXPECT_EQ(righe(), 1);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GuardiaSuDatabase);

} // namespace
