/*
 * Writes rows through record-sets on both database engines and checks the outcome in the tables
 * with separate SQL counts. A write goes in a fixed order: NuovoRecord or ModificaRecord opens an
 * edit, ImpostaCampo fills it and AggiornaRecord sends it. Record-sets opened with type 2 take
 * writes, while type 4 serves as a refused target and as the source of copies. Refusals are
 * compared by error number, which numeroDi takes from the failing call, except for the copy
 * methods, which return a code.
 */
#include "GestRecordset.h"

#include <QDate>
#include <QSqlQuery>

#include "CampiSchema.h"
#include "DatabaseDiProva.h"
#include "ErroriProva.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GuardiaTransazione.h"
#include "LunghezzaColonne.h"
#include "Varianti.h"

namespace {

// Writing through updatable record-sets, and the copies between record-sets.
class GestRecordsetScrittura : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or failure in the base SetUp returns only from that function, so it has to be
        // tested here before dbProva is used.
        if (IsSkipped() || HasFailure())
            return;
        const bool pg = GetParam() == Motore::PostgreSQL;
        // Both types compare without regard to case, which is why the tests can write 'INC' and
        // count 'inc'.
        const QString codice = pg ? QStringLiteral("citext") : QStringLiteral("TEXT COLLATE NOCASE");
        // Either type numbers the row itself when an insert leaves Id out.
        const QString contatore = pg ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
        dbProva->Esegui(QStringLiteral("CREATE TABLE Spese (Anno INTEGER NOT NULL, NumRif INTEGER NOT NULL, "
                                       "Riga INTEGER NOT NULL, Spesa %1, Importo DOUBLE PRECISION, DataRif DATE, "
                                       "PRIMARY KEY (Anno, NumRif, Riga))")
                            .arg(codice));
        dbProva->Esegui(QStringLiteral("CREATE TABLE SpeseApp (Anno INTEGER NOT NULL, NumRif INTEGER NOT NULL, "
                                       "Riga INTEGER NOT NULL, Spesa %1, Importo DOUBLE PRECISION, DataRif DATE, "
                                       "PRIMARY KEY (Anno, NumRif, Riga))")
                            .arg(codice));
        dbProva->Esegui(QStringLiteral("CREATE TABLE Note (Id %1, Testo VARCHAR(40))").arg(contatore));
        dbProva->Esegui("CREATE TABLE SenzaChiave (Testo VARCHAR(40))");
        // The %1 is replaced everywhere, so riga 2 gives the row 2024, 7, 2, 'TR2', 2.5,
        // '2024-01-02'. The tests below rely on these values.
        for (int riga = 1; riga <= 3; ++riga)
            dbProva->Esegui(
                QStringLiteral("INSERT INTO Spese VALUES (2024, 7, %1, 'TR%1', %1.5, '2024-01-0%1')").arg(riga));
        conn = gc.ApriConnessione(dbProva->testoConnessione());
    }

    QString apri(const QString& sql, int tipo) { return rs.ApriRecordset(gc, conn, QString(), sql, false, tipo); }
    // Runs on the record-sets' own connection, so it also sees rows of a transaction still open. A
    // failing query returns 0, but the EXPECT has already failed the test, so it can't pass for an
    // expected 0.
    int conta(const QString& sql) {
        QSqlQuery q(gc.DatabaseConnessione(conn));
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toInt();
    }

    GestConnessioni gc;
    GestRecordset rs;
    QString conn;
};

TEST_P(GestRecordsetScrittura, UnaFotografiaRifiutaOgniScrittura) {
    // Spese is a single table with a key, so only the type 4 can be the reason for the refusals.
    const QString h = apri("SELECT * FROM Spese", 4);
    EXPECT_EQ(numeroDi([&] { rs.NuovoRecord(h); }), NumeriErroreDb::SolaLettura);
    EXPECT_EQ(numeroDi([&] { rs.ModificaRecord(h); }), NumeriErroreDb::SolaLettura);
    EXPECT_EQ(numeroDi([&] { rs.EliminaRecord(h); }), NumeriErroreDb::SolaLettura);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese"), 3);
}

TEST_P(GestRecordsetScrittura, InserisceModificaEliminaSullaTabella) {
    // The condition matches no row: the record-set starts empty but knows its columns, which is
    // enough to insert.
    const QString h = apri("SELECT * FROM Spese WHERE 1=0", 2);
    rs.NuovoRecord(h);
    rs.ImpostaCampo(h, "Anno", 2024);
    // A field is found in any letter case, and also with its table in front, as in the next call.
    rs.ImpostaCampo(h, "numrif", 8);
    rs.ImpostaCampo(h, "Spese.Riga", 1);
    rs.ImpostaCampo(h, "Spesa", QStringLiteral("INC"));
    rs.ImpostaCampo(h, "Importo", ValoreNull());
    rs.ImpostaCampo(h, "DataRif", QDate(2024, 12, 31));
    rs.AggiornaRecord(h);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese WHERE NumRif = 8 AND Spesa = 'inc' AND Importo IS NULL "
                    "AND DataRif = '2024-12-31'"),
              1);

    // The edit and the delete that follow work on the current record, so the inserted row must be
    // made current first.
    rs.PosizionaSuAggiunto(h);
    rs.ModificaRecord(h);
    rs.ImpostaCampo(h, "Importo", 9.25);
    rs.AggiornaRecord(h);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese WHERE NumRif = 8 AND Importo = 9.25"), 1);
    // The edit set Importo alone; the other fields keep their values.
    EXPECT_EQ(rs.ValoreCampo(h, "DataRif").toDate(), QDate(2024, 12, 31));

    rs.EliminaRecord(h);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese WHERE NumRif = 8"), 0);
}

TEST_P(GestRecordsetScrittura, UnTestoInseritoPrendeLaChiaveDalDatabaseEPoiCambia) {
    const QString h = apri("SELECT * FROM Note WHERE 1=0", 2);
    rs.NuovoRecord(h);
    rs.ImpostaCampo(h, "Testo", QStringLiteral("dalla casella"));
    rs.AggiornaRecord(h);
    rs.PosizionaSuAggiunto(h);
    EXPECT_EQ(rs.ValoreCampo(h, "Testo").toString(), "dalla casella");
    EXPECT_GT(rs.ValoreCampo(h, "Id", TipoValore::Lungo).toInt(), 0); // the key the database gave
    rs.ModificaRecord(h);
    rs.ImpostaCampo(h, "Testo", "cambiato");
    rs.AggiornaRecord(h);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Note WHERE Testo = 'cambiato'"), 1);
}

// A text longer than the schema sizes its column is refused before the database, inserting or changing, and the
// row stays as it was; the transaction it ran in goes on (PostgreSQL has seen no failed statement), and a text of
// exactly the size is written.
TEST_P(GestRecordsetScrittura, UnTestoTroppoLungoNonArrivaAlDatabase) {
    // SQLite doesn't enforce the 40 in VARCHAR(40), so the size has to come from the registered
    // schema.
    CampiSchema::Registra({CampoSchema{QStringLiteral("Note"), QStringLiteral("Testo"), TipoColonna::Testo, 40}});
    GuardiaTransazione guardia(gc.DatabaseConnessione(conn));
    const QString h = apri("SELECT * FROM Note WHERE 1=0", 2);
    rs.NuovoRecord(h);
    rs.ImpostaCampo(h, "Testo", QString(41, QLatin1Char('x')));
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(h); }), LunghezzaColonne::TestoTroppoLungo);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Note"), 0);
    // The refused insert is still open, so a new text is enough and NuovoRecord isn't called
    // again. These 40 characters take 80 bytes in UTF-8 and still fit.
    rs.ImpostaCampo(h, "Testo", QString(40, QChar(0x00E8))); // "è": a size counts characters
    rs.AggiornaRecord(h);
    rs.PosizionaSuAggiunto(h);
    rs.ModificaRecord(h);
    rs.ImpostaCampo(h, "Testo", QString(12500, QLatin1Char('y')));
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(h); }), LunghezzaColonne::TestoTroppoLungo);
    // The refused change is still pending too; this drops it before the commit.
    rs.AnnullaModifica(h);
    guardia.Conferma();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Note WHERE Testo LIKE 'y%'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Note"), 1);
}

TEST_P(GestRecordsetScrittura, EliminaPoiPrimoRecordFinoAlVuoto) {
    const QString h = apri("SELECT * FROM Spese WHERE Anno = 2024 AND NumRif = 7 ORDER BY Riga", 2);
    int giri = 0;
    // The limit of 10 ends the loop if a delete ever stops removing rows.
    while (!rs.FineRecordset(h) && giri < 10) {
        rs.EliminaRecord(h);
        // After a delete there is no current record until the record-set is moved.
        EXPECT_EQ(numeroDi([&] { rs.ValoreCampo(h, "Riga"); }), NumeriErrore::NessunRecordCorrente);
        rs.PrimoRecord(h);
        if (!rs.FineRecordset(h)) {
            // giri is not yet incremented: in the first round it is 0 and Riga 1 is gone, so the
            // first record is Riga 2.
            EXPECT_EQ(rs.ValoreCampo(h, "Riga", TipoValore::Lungo).toInt(), giri + 2);
        }
        ++giri;
    }
    EXPECT_EQ(giri, 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese"), 0);
}

TEST_P(GestRecordsetScrittura, EliminaPoiRecordSuccessivoRaggiungeIlSeguente) {
    const QString h = apri("SELECT * FROM Spese ORDER BY Riga", 2);
    rs.EliminaRecord(h);
    // The deleted record keeps its place in the walk, so one step reaches Riga 2 and doesn't skip
    // to 3.
    rs.RecordSuccessivo(h);
    EXPECT_EQ(rs.ValoreCampo(h, "Riga", TipoValore::Lungo).toInt(), 2);
}

TEST_P(GestRecordsetScrittura, ChiaveDuplicataDa3022) {
    const QString h = apri("SELECT * FROM Spese WHERE 1=0", 2);
    rs.NuovoRecord(h);
    rs.ImpostaCampo(h, "Anno", 2024);
    rs.ImpostaCampo(h, "NumRif", 7);
    rs.ImpostaCampo(h, "Riga", 1);
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(h); }), NumeriErrore::ChiaveDuplicata);
}

TEST_P(GestRecordsetScrittura, RigaEliminataDaAltriDaConflitto) {
    const QString h = apri("SELECT * FROM Spese ORDER BY Riga", 2);
    // The row goes after the record-set has read it: ModificaRecord still works on the copy held,
    // and the conflict appears at AggiornaRecord.
    dbProva->Esegui("DELETE FROM Spese WHERE Riga = 1");
    rs.ModificaRecord(h);
    rs.ImpostaCampo(h, "Importo", 1);
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(h); }), NumeriErrore::ConflittoScrittura);
}

TEST_P(GestRecordsetScrittura, ErroriDiScritturaChiari) {
    const QString h = apri("SELECT * FROM Spese ORDER BY Riga", 2);
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(h); }), NumeriErroreDb::AggiornaSenzaModifica);
    EXPECT_EQ(numeroDi([&] { rs.ImpostaCampo(h, "Importo", 1); }), NumeriErroreDb::AggiornaSenzaModifica);
    rs.ModificaRecord(h);
    // An unknown field is refused when it is set, without waiting for AggiornaRecord.
    EXPECT_EQ(numeroDi([&] { rs.ImpostaCampo(h, "Manca", 1); }), NumeriErrore::OggettoNonTrovato);
    const QString s = apri("SELECT * FROM SenzaChiave", 2);
    rs.NuovoRecord(s);
    rs.ImpostaCampo(s, "Testo", "ok");
    rs.AggiornaRecord(s); // inserting needs no key
    rs.PosizionaSuAggiunto(s);
    // Without a key nothing identifies the row to delete.
    EXPECT_EQ(numeroDi([&] { rs.EliminaRecord(s); }), NumeriErroreDb::TabellaSenzaChiave);
    // Opening a join with type 2 is allowed; the refusal comes at the first write.
    const QString j = apri("SELECT * FROM Spese JOIN SpeseApp ON Spese.Riga = SpeseApp.Riga", 2);
    EXPECT_EQ(numeroDi([&] { rs.NuovoRecord(j); }), NumeriErroreDb::TabellaSenzaChiave);
}

TEST_P(GestRecordsetScrittura, CopiaTuttiRecordCopiaOgniRiga) {
    const QString src = apri("SELECT * FROM Spese ORDER BY Riga", 4);
    const QString dst = apri("SELECT * FROM SpeseApp WHERE 1=0", 2);
    EXPECT_EQ(rs.CopiaTuttiRecord(src, dst, true, true, false), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SpeseApp WHERE Anno = 2024 AND NumRif = 7 AND Spesa = 'tr2' "
                    "AND Importo = 2.5 AND DataRif = '2024-01-02'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SpeseApp"), 3);
    // A second copy collides on the key: the failure code gives the error number back as -c - 100.
    const long codice = rs.CopiaTuttiRecord(src, dst, true, true, false);
    // With error 3022 the code is -3122, and 3122 - 100 gives 3022 again.
    EXPECT_EQ(-codice - 100, NumeriErrore::ChiaveDuplicata);
}

TEST_P(GestRecordsetScrittura, CopiaRecordCorrenteLasciaApertoPerLeModifiche) {
    // Segno exists only in the source; the third argument, true, makes the copy pass over it.
    const QString src = apri("SELECT Spese.*, 99 AS Segno FROM Spese ORDER BY Riga", 4);
    const QString dst = apri("SELECT * FROM Spese WHERE Anno = 2025", 2);
    // The loop adds rows to the table it reads from, but the source keeps the three it opened
    // with.
    for (rs.PrimoRecord(src); !rs.FineRecordset(src); rs.RecordSuccessivo(src)) {
        // The fourth argument, false, leaves the new record open. The copied key 2024, 7, Riga
        // already exists in Spese, so Anno and NumRif must change before AggiornaRecord.
        ASSERT_EQ(rs.CopiaRecordCorrente(src, dst, true, false, true), 0);
        rs.ImpostaCampo(dst, "Anno", 2025);
        rs.ImpostaCampo(dst, "NumRif", 1);
        rs.AggiornaRecord(dst);
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese WHERE Anno = 2025 AND NumRif = 1"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese WHERE Anno = 2024 AND NumRif = 7"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Spese WHERE Anno = 2025 AND Spesa = 'TR3' AND Importo = 3.5"), 1);
    // A column the destination lacks is refused when only common fields are not asked for.
    rs.PrimoRecord(src);
    EXPECT_NE(rs.CopiaRecordCorrente(src, dst, false, false, false), 0);
    // The refused copy leaves no edit open on the destination.
    EXPECT_EQ(numeroDi([&] { rs.AggiornaRecord(dst); }), NumeriErroreDb::AggiornaSenzaModifica);
}

TEST_P(GestRecordsetScrittura, CopiaSenzaContatoriLasciaNumerareIlDatabase) {
    dbProva->Esegui("INSERT INTO Note (Testo) VALUES ('uno')");
    const QString src = apri("SELECT * FROM Note", 4);
    const QString dst = apri("SELECT * FROM Note WHERE 1=0", 2);
    // The last argument leaves Id out, since the source's Id would collide in the same table. The
    // fourth, true, writes the record at once, so no AggiornaRecord follows.
    EXPECT_EQ(rs.CopiaRecordCorrente(src, dst, true, true, true), 0);
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT Id) FROM Note WHERE Testo = 'uno'"), 2);
}

// Supplies the engine that GetParam returns; without it these parameterised tests would have no
// instance to run.
QUOTIX_SU_ENTRAMBI_I_MOTORI(GestRecordsetScrittura);

} // namespace
