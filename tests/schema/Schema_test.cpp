/*
 * Checks the database schema from its description up to a filled company. The first tests look
 * only at the table description and at the SQL scripts generated from it, without a connection.
 * The SchemaSuDatabase tests then take a connection from their base fixture, call CreaSchema,
 * write rows with Inserisci or raw SQL, and read them back through leggi. Two of them provoke a
 * failure part-way to see that creation and demo data are all or nothing. The last test creates a
 * demo company as a file on disk.
 */
#include "Dati.h"
#include "Schema.h"

#include <DatabaseDiProva.h>
#include <ErroreEsecuzione.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace schema;

namespace {

// Gives the first column of the first row. A refused statement or an empty result is recorded as a
// test failure and returns an invalid QVariant; its toInt() is 0, so without ADD_FAILURE a check
// that expects 0 would pass on a broken query.
QVariant leggi(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << "SQL fallito o vuoto: " << sql.toStdString() << " -> " << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

// Answers false instead of failing the test, because several tests need a statement to be refused
// by a key.
bool esegui(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
}

// The tables that exist in db, lower-cased.
QStringList tabelleEsistenti(const QSqlDatabase& db) {
    QStringList nomi;
    // PostgreSQL folds unquoted names to lower case while SQLite keeps them as written, so lists
    // from the two engines compare only after toLower().
    for (const QString& t : db.tables())
        nomi << t.toLower();
    return nomi;
}

} // namespace

// The description itself, whatever the engine.
TEST(DescrizioneSchema, OgniTabellaHaUnaChiavePrimariaFattaDiSueColonneENomiUnici) {
    QStringList visti;
    for (const Tabella& t : Tabelle()) {
        // Names are compared in lower case because unquoted SQL names ignore case: "Anno" and
        // "ANNO" would be one column to the engine, and the CREATE TABLE would fail.
        EXPECT_FALSE(visti.contains(t.nome.toLower())) << "tabella doppia: " << t.nome.toStdString();
        visti << t.nome.toLower();
        EXPECT_FALSE(t.chiave.isEmpty()) << t.nome.toStdString();
        for (const QString& c : t.chiave)
            EXPECT_NE(t.colonna(c), nullptr) << t.nome.toStdString() << "." << c.toStdString();
        QStringList colonne;
        for (const Colonna& c : t.colonne) {
            EXPECT_FALSE(colonne.contains(c.nome.toLower())) << t.nome.toStdString() << "." << c.nome.toStdString();
            colonne << c.nome.toLower();
            // Codice and Testo need a length, since it becomes the limit on the characters a
            // column accepts. The other types are not checked for one.
            if (c.tipo == TipoColonna::Codice || c.tipo == TipoColonna::Testo) {
                EXPECT_GT(c.dimensione, 0) << t.nome.toStdString() << "." << c.nome.toStdString();
            }
        }
    }
}

TEST(DescrizioneSchema, TrovaTabellaIgnoraMaiuscoleERispondeNullPerUnNomeIgnoto) {
    ASSERT_NE(TrovaTabella("quotixtest"), nullptr);
    EXPECT_EQ(TrovaTabella("quotixtest")->nome, "QuotixTest");
    // The key lists are compared in order too: Anno must come before NumRif.
    EXPECT_EQ(TrovaTabella("QuotixTest")->chiave, (QStringList{"Anno", "NumRif"}));
    EXPECT_EQ(TrovaTabella("LockGest")->chiave, (QStringList{"Tipo", "Anno", "NumReg"}));
    EXPECT_EQ(TrovaTabella("NonEsiste"), nullptr);
}

// For this dialect the call must throw rather than return an empty list, which a caller could take
// for a schema with nothing to create.
TEST(DescrizioneSchema, OdbcNonHaUnoSchema) {
    EXPECT_THROW(IstruzioniDdl(Dialetto::Odbc), ErroreEsecuzione);
}

// The scripts kept in the tree are what the tool writes from the description today.
class ScriptGenerati : public ::testing::TestWithParam<std::pair<Dialetto, const char*>> {};

TEST_P(ScriptGenerati, SonoAggiornatiAllaDescrizione) {
    QFile file(QStringLiteral(QUOTIX_CARTELLA_SCHEMA "/") + QLatin1String(GetParam().second));
    // Opened without QIODevice::Text, so line endings are compared as they stand on disk: a script
    // saved with CRLF would differ from a generated text that uses LF.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(file.readAll()), ScriptDdl(GetParam().first))
        << file.fileName().toStdString() << " non è aggiornato: riscriverlo con quotix-schema sqlite|postgresql > "
        << GetParam().second;
}

// Ties each dialect to the file that holds its script. A script that is not listed here is not
// compared with the description.
INSTANTIATE_TEST_SUITE_P(Motori, ScriptGenerati,
                         ::testing::Values(std::make_pair(Dialetto::SQLite, "sqlite.sql"),
                                           std::make_pair(Dialetto::PostgreSQL, "postgresql.sql")));

// Runs each test on the connection opened by ProvaSuDatabase, and keeps its own handle so that
// tests can write db directly.
class SchemaSuDatabase : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so this one
        // must look for it before it uses dbProva.
        if (IsSkipped() || HasFatalFailure())
            return;
        db = dbProva->db();
    }
    void TearDown() override {
        db = QSqlDatabase(); // the fixture removes the connection: no copy of it may outlive the test
        ProvaSuDatabase::TearDown();
    }
    // A handle on the fixture's connection, not a second connection: what one copy writes, the
    // others see.
    QSqlDatabase db;
};

TEST_P(SchemaSuDatabase, CreaOgniTabellaConLaSuaChiavePrimaria) {
    ASSERT_NO_THROW(CreaSchema(db));
    const QStringList esistenti = tabelleEsistenti(db);
    for (const Tabella& t : Tabelle()) {
        ASSERT_TRUE(esistenti.contains(t.nome.toLower())) << t.nome.toStdString();
        const QSqlIndex chiave = db.primaryIndex(t.nome.toLower());
        // Must stop the test when the sizes differ: with a longer index the loop below would read
        // t.chiave past its end. The loop then checks the order of the key fields as well.
        ASSERT_EQ(chiave.count(), t.chiave.size()) << t.nome.toStdString();
        for (int i = 0; i < chiave.count(); ++i)
            EXPECT_EQ(chiave.fieldName(i).toLower(), t.chiave[i].toLower()) << t.nome.toStdString();
        // Every column of the description answers to its unquoted name.
        QSqlQuery q(db);
        QStringList colonne;
        for (const Colonna& c : t.colonne)
            colonne << c.nome;
        // The tables are still empty; a successful exec is enough, since an unknown column makes
        // the statement fail.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2").arg(colonne.join(", "), t.nome)))
            << t.nome.toStdString() << ": " << q.lastError().text().toStdString();
    }
}

// Agente ignores case for =, for LIKE and for the primary key, so "abc" collides with "ABC".
// RagSoc compares exactly, and 'MARIO ROSSI' does not find 'Mario Rossi'.
TEST_P(SchemaSuDatabase, UnCodiceSiConfrontaSenzaBadareAlleMaiuscoleUnaDescrizioneNo) {
    CreaSchema(db);
    Inserisci(db, "Agenti", {{"Agente", "ABC"}, {"RagSoc", "Mario Rossi"}});
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Agenti WHERE Agente = 'abc'").toInt(), 1);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Agenti WHERE Agente LIKE 'ab%'").toInt(), 1);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Agenti WHERE RagSoc = 'Mario Rossi'").toInt(), 1);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Agenti WHERE RagSoc = 'MARIO ROSSI'").toInt(), 0);
    // A code differing only in case is the same key.
    EXPECT_THROW(Inserisci(db, "Agenti", {{"Agente", "abc"}, {"RagSoc", "Altro"}}), ErroreEsecuzione);
}

TEST_P(SchemaSuDatabase, LaDimensioneContaICaratteriSuEntrambiIMotori) {
    CreaSchema(db);
    // "Operatore" holds one character: an accented letter is one character, two letters are too many.
    EXPECT_NO_THROW(Inserisci(db, "Monete", {{"Moneta", "èàù"}, {"Operatore", "è"}}));
    EXPECT_THROW(Inserisci(db, "Monete", {{"Moneta", "X"}, {"Operatore", "**"}}), ErroreEsecuzione);
    // The letter é takes two bytes in UTF-8. The limit of 100 therefore has to accept 100 of them,
    // which are 200 bytes, and refuse 101; a limit counted in bytes would refuse both.
    EXPECT_THROW(Inserisci(db, "Agenti", {{"Agente", "A1"}, {"RagSoc", QString(101, QChar(u'é'))}}), ErroreEsecuzione);
    EXPECT_NO_THROW(Inserisci(db, "Agenti", {{"Agente", "A2"}, {"RagSoc", QString(100, QChar(u'é'))}}));
    // Only the first currency is there: the refused row "X" left nothing behind.
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Monete").toInt(), 1);
}

TEST_P(SchemaSuDatabase, LaChiaveDiLockGestRifiutaUnDoppione) {
    CreaSchema(db);
    const ValoriRiga blocco{{"Tipo", "P"},       {"Anno", 2024}, {"NumReg", 15},
                            {"Utente", "mario"}, {"Stato", "0"}, {"Ora", QDateTime(QDate(2024, 3, 1), QTime(9, 30, 0))},
                            {"Gestione", "P"}};
    ASSERT_NO_THROW(Inserisci(db, "LockGest", blocco));
    // Differs from the first row only in Utente, which is outside the key. The next insert differs
    // also in the case of Tipo, and the key still treats 'p' as 'P'.
    EXPECT_FALSE(esegui(db, "INSERT INTO LockGest (Tipo, Anno, NumReg, Utente) VALUES ('P', 2024, 15, 'luigi')"));
    EXPECT_FALSE(esegui(db, "INSERT INTO LockGest (Tipo, Anno, NumReg, Utente) VALUES ('p', 2024, 15, 'luigi')"));
    // Another number, year or kind is another document.
    EXPECT_TRUE(esegui(db, "INSERT INTO LockGest (Tipo, Anno, NumReg) VALUES ('P', 2024, 16)"));
    EXPECT_TRUE(esegui(db, "INSERT INTO LockGest (Tipo, Anno, NumReg) VALUES ('P', 2023, 15)"));
    EXPECT_TRUE(esegui(db, "INSERT INTO LockGest (Tipo, Anno, NumReg) VALUES ('F', 2024, 15)"));
    // The refused inserts must not have replaced the first holder of the lock.
    EXPECT_EQ(leggi(db, "SELECT Utente FROM LockGest WHERE Tipo = 'P' AND Anno = 2024 AND NumReg = 15").toString(),
              "mario");
}

TEST_P(SchemaSuDatabase, LaTestataHaUnSoloPreventivoPerAnnoENumero) {
    CreaSchema(db);
    EXPECT_TRUE(esegui(db, "INSERT INTO QuotixTest (Anno, NumRif) VALUES (2024, 1)"));
    EXPECT_FALSE(esegui(db, "INSERT INTO QuotixTest (Anno, NumRif) VALUES (2024, 1)"));
    // The number may repeat in another year, because the key is the pair Anno and NumRif.
    EXPECT_TRUE(esegui(db, "INSERT INTO QuotixTest (Anno, NumRif) VALUES (2025, 1)"));
}

TEST_P(SchemaSuDatabase, LaCodaDiStampaNumeraDaSolaLeRighe) {
    CreaSchema(db);
    // Both rows carry the same values and neither gives an Id. Two distinct values prove that the
    // database fills the column, as COUNT(DISTINCT) skips nulls.
    Inserisci(db, "DocDaElab", {{"Utente", "mario"}, {"Programma", "QuotixP1"}, {"Anno", 2024}, {"NumReg", 3}});
    Inserisci(db, "DocDaElab", {{"Utente", "mario"}, {"Programma", "QuotixP1"}, {"Anno", 2024}, {"NumReg", 3}});
    EXPECT_EQ(leggi(db, "SELECT COUNT(DISTINCT Id) FROM DocDaElab").toInt(), 2);
}

TEST_P(SchemaSuDatabase, UnaCreazioneFallitaNonLasciaNulla) {
    // A table already there with another shape makes the creation fail part-way.
    dbProva->Esegui("CREATE TABLE QuotixTest (Qualcosa INTEGER)");
    try {
        CreaSchema(db);
        FAIL() << "CreaSchema doveva fallire";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_TRUE(e.descrizione().startsWith("Impossibile creare lo schema del database")) << e.what();
        EXPECT_TRUE(e.descrizione().contains("QuotixTest")) << e.what();
    }
    // The whole list is compared, so a single table left from before the error would show. On
    // PostgreSQL a failed transaction still open would also refuse the insert that follows.
    EXPECT_EQ(tabelleEsistenti(db), QStringList{"quotixtest"});
    // The connection is usable afterwards and no transaction is left open.
    EXPECT_TRUE(esegui(db, "INSERT INTO QuotixTest (Qualcosa) VALUES (1)"));
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM QuotixTest").toInt(), 1);
}

TEST_P(SchemaSuDatabase, LaDittaDemoRiempieLeTabelleELeggeGliStessiValori) {
    CreaSchema(db);
    // A fixed day keeps the expected years, numbers and promotion dates the same whenever the test
    // runs.
    const QDate oggi(2024, 5, 20);
    ASSERT_NO_THROW(CreaDittaDemo(db, oggi));
    for (const char* tabella :
         {"Monete", "ArrotLire", "ArrotEuro", "TabIva", "Pagamenti", "PagTipi", "Spese", "TaBolli", "PianoConti",
          "Articoli", "Listini", "ArtListini", "ArtLisPromozioni", "Agenti", "Zona", "NumerPrev", "FattDocumenti"})
        EXPECT_GT(leggi(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella)).toInt(), 0) << tabella;
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Articoli").toInt(), 13);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM TabIva").toInt(), 4);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM PianoConti WHERE Tipo = '3'").toInt(), 5);

    // An amount and a date read back the same on both engines.
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT Prezzo, DataInizio FROM ArtListini WHERE Articolo = 'sed-erg' AND Listino = '01'"));
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 199.90);
    EXPECT_EQ(q.value(1).toDate(), QDate(2024, 1, 1));
    EXPECT_DOUBLE_EQ(leggi(db, "SELECT Cambio FROM Monete WHERE Moneta = 'L.'").toDouble(), 1936.27);
    // The demo quotes took the numbers 1 to 6.
    EXPECT_EQ(leggi(db, "SELECT Numero FROM NumerPrev WHERE Anno = 2024").toInt(), 6);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024").toInt(), 6);
    // The promotion runs on the demo's day.
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM ArtLisPromozioni WHERE DataInizioProm <= '2024-05-20' "
                        "AND DataFineProm >= '2024-05-20'")
                  .toInt(),
              1);
    // A letter outside ASCII has to survive both the write and the read.
    EXPECT_EQ(leggi(db, "SELECT Livello1 FROM ArtListini WHERE Articolo = 'SCR-160' AND Listino = '01'").toString(),
              QStringLiteral("~ç~"));
}

TEST_P(SchemaSuDatabase, UnaDittaDemoFallitaNonScriveNulla) {
    CreaSchema(db);
    // An agent already there makes the demo fail after currencies, VAT codes and payments were written.
    Inserisci(db, "Agenti", {{"Agente", "A02"}, {"RagSoc", "Occupato"}});
    // The demo data must be written as one unit: the rows stored before the clash on A02
    // disappear, and the single agent counted below is the one inserted above.
    EXPECT_THROW(CreaDittaDemo(db, QDate(2024, 5, 20)), ErroreEsecuzione);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Monete").toInt(), 0);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM TabIva").toInt(), 0);
    EXPECT_EQ(leggi(db, "SELECT COUNT(*) FROM Agenti").toInt(), 1);
}

TEST_P(SchemaSuDatabase, InserisciRifiutaNomiCheLaDescrizioneNonConosce) {
    CreaSchema(db);
    // Table and column names cannot be bound as parameters, so Inserisci must refuse a name that
    // is not in the description before it reaches the SQL text.
    EXPECT_THROW(Inserisci(db, "Agenti; DROP TABLE Monete", {{"Agente", "A"}}), ErroreEsecuzione);
    EXPECT_THROW(Inserisci(db, "Agenti", {{"Agente) VALUES ('x'); --", "A"}}), ErroreEsecuzione);
    // Values are bound: quotes are data.
    Inserisci(db, "Agenti", {{"Agente", "O'B"}, {"RagSoc", "Dell'Orto'); DROP TABLE Monete; --"}});
    // In SQL 'o''b' is the text o'b; it finds O'B because codes ignore case.
    EXPECT_EQ(leggi(db, "SELECT RagSoc FROM Agenti WHERE Agente = 'o''b'").toString(),
              "Dell'Orto'); DROP TABLE Monete; --");
    EXPECT_TRUE(tabelleEsistenti(db).contains("monete"));
}

// The SchemaSuDatabase tests are only patterns until this line instantiates them for the engines.
QUOTIX_SU_ENTRAMBI_I_MOTORI(SchemaSuDatabase);

// The demo company file holds customers' data: readable by its owner only, and only ever a new file.
TEST(FileDittaDemo, SiCreaLeggibileSoloDalProprietarioESoloNuovo) {
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("ditta-demo.db"));
    ASSERT_NO_THROW(CreaFileDittaDemo(percorso));
    // Covers reading and writing for group and others; the execute bits are not part of the check.
    const auto altri = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFileInfo(percorso).permissions() & altri, QFileDevice::Permissions());
    EXPECT_GT(QFileInfo(percorso).size(), 0);
    // A second call on the same path must throw instead of overwriting the file.
    EXPECT_THROW(CreaFileDittaDemo(percorso), ErroreEsecuzione);
    EXPECT_GT(QFileInfo(percorso).size(), 0); // the existing company is left as it was
}
