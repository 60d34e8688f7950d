/*
 * Checks how GestConnessioni opens, uses and closes database connections, and how engine errors
 * become numbered errors with Italian texts. The TEST_P tests run against the database that the
 * fixture's dbProva provides for the engine in GetParam(); the plain TEST ones make their own
 * SQLite files, local ports or QSqlError values. A typical test opens a connection, keeps the
 * returned name and passes it to later calls, since that name is the handle for running SQL,
 * reaching the QSqlDatabase and closing. Failures are read through numeroDi, which gives the
 * error's number or 0, and descrizioneDi, which gives its texts.
 */
#include "GestConnessioni.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>

#include "DatabaseDiProva.h"
#include "ErroriProva.h"
#include "LocaleItaliano.h"
#include "Dialetto.h"
#include "DefinizioniRicerca.h"
#include "ErroriDatabase.h"
#include "UtilGenerali.h"

namespace {

// Joins description, origin and what() with blanks, so one search covers each text the error
// carries, and a prefix check that runs on into the origin proves that nothing stands between the
// two. An empty result means nothing was thrown; other exception types pass through.
QString descrizioneDi(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const ErroreEsecuzione& e) {
        return e.descrizione() + QLatin1Char(' ') + e.origine() + QLatin1Char(' ') + QString::fromStdString(e.what());
    }
    return QString();
}

class GestConnessioniSuDatabase : public ProvaSuDatabase {};

TEST_P(GestConnessioniSuDatabase, ApreEseguiEChiude) {
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    ASSERT_FALSE(nome.isEmpty());
    EXPECT_FALSE(nome.startsWith("Err:"));
    EXPECT_TRUE(gc.DatabaseConnessione(nome).isOpen());
    EXPECT_EQ(gc.LeggiProprieta(nome + ":DbTipoSql", 12).toBool(), false);
    // The result is the number of rows touched: 0 for a CREATE, and 2 below for the DELETE that
    // removes both rows.
    EXPECT_EQ(gc.EseguiSql(nome, "CREATE TABLE T (Codice VARCHAR(10) PRIMARY KEY)"), 0);
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('A')");
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('B')");
    EXPECT_EQ(gc.EseguiSql(nome, "Delete from T"), 2);
    gc.ChiudiConnessione(nome);
    EXPECT_FALSE(gc.EsisteConnessione(nome));
    // Once closed, the name is unknown: using it is an error and does not open the connection
    // again.
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "DELETE FROM T"); }), NumeriErrore::OggettoNonTrovato);
    EXPECT_EQ(numeroDi([&] { gc.DatabaseConnessione(nome); }), NumeriErrore::OggettoNonTrovato);
}

// The literals the program writes double their quotes only, which PostgreSQL reads as the standard says only with
// standard_conforming_strings on: every connection sets it, whatever the database or the role was given.
TEST_P(GestConnessioniSuDatabase, UnLetteraleRestaUnTestoAncheSeIlServerNonSegueLoStandard) {
    if (GetParam() != Motore::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    QSqlQuery q(dbProva->db());
    // ALTER DATABASE needs the name of the database, so the server is asked for it.
    ASSERT_TRUE(q.exec("SELECT current_database()") && q.next());
    const QString database = q.value(0).toString();
    // A database default reaches only sessions that start afterwards, so this must come before the
    // connection under test is opened; the fixture's own session keeps the value it has.
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER DATABASE \"%1\" SET standard_conforming_strings = off").arg(database)))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec("CREATE TABLE Clienti (Nome VARCHAR(40))"));
    ASSERT_TRUE(q.exec("INSERT INTO Clienti VALUES ('Rossi'), ('Bianchi')"));
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    QSqlQuery p(gc.DatabaseConnessione(nome));
    // Reads the value in force in the new session, which shows that the connection's own setting
    // wins over the database default.
    ASSERT_TRUE(p.exec("SHOW standard_conforming_strings") && p.next());
    EXPECT_EQ(p.value(0).toString(), QStringLiteral("on"));
    // The value is x\' OR 1=1 -- and becomes 'x\'' OR 1=1 --' once its quote is doubled. Under the
    // standard that is one text, which no row equals, so the count is 0. With the setting off, \'
    // would be a quote inside the text, the next quote would end it, and OR 1=1 would count both
    // rows.
    const QString valore = QStringLiteral("x\\' OR 1=1 --");
    ASSERT_TRUE(p.exec(QStringLiteral("SELECT COUNT(*) FROM Clienti WHERE Nome = ") +
                       ggUtil().LetteraleSql(valore, TipoLetterale::Testo)))
        << p.lastError().text().toStdString();
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toInt(), 0);
    // Ends the active query before its connection is closed.
    p.finish();
    gc.ChiudiConnessione(nome);
}

TEST_P(GestConnessioniSuDatabase, ErroriDelDatabaseMappati) {
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    gc.EseguiSql(nome, "CREATE TABLE T (Codice VARCHAR(10) PRIMARY KEY, Altro VARCHAR(10) UNIQUE)");
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('A', 'x')");
    // This row clashes on the primary key alone and the next one on the UNIQUE column alone, so
    // each kind of constraint is checked by itself; both give the same number.
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "INSERT INTO T VALUES ('A', 'y')"); }), NumeriErrore::ChiaveDuplicata);
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "INSERT INTO T VALUES ('B', 'x')"); }), NumeriErrore::ChiaveDuplicata);
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "DELETE FROM TabellaCheNonEsiste"); }), NumeriErroreDb::ErroreDatabase);
}

// A cause the program recognises is told in Italian alone; any other keeps the engine's text after the Italian.
TEST_P(GestConnessioniSuDatabase, IlMessaggioDiUnaCausaRiconosciutaEInItalianoSoltanto) {
    const bool pg = GetParam() == Motore::PostgreSQL;
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    gc.EseguiSql(nome, "CREATE TABLE T (Codice VARCHAR(10) PRIMARY KEY, Nota VARCHAR(3))");
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('A', 'x')");
    const QString duplicato = descrizioneDi([&] { gc.EseguiSql(nome, "INSERT INTO T VALUES ('A', 'y')"); });
    // The expected text runs on into the origin, "GestConnessioni", so it also proves that nothing
    // was added after the Italian description.
    EXPECT_TRUE(duplicato.startsWith(QStringLiteral("Valore duplicato in un indice univoco o nella chiave primaria "
                                                    "GestConnessioni")))
        << duplicato.toStdString();
    // An engine's text is added in parentheses, so the lack of "(" shows that there is none.
    EXPECT_FALSE(duplicato.contains(QLatin1Char('('))) << duplicato.toStdString();
    const QString ignoto = descrizioneDi([&] { gc.EseguiSql(nome, "DELETE FROM TabellaCheNonEsiste"); });
    EXPECT_TRUE(ignoto.startsWith(QStringLiteral("Errore del database ("))) << ignoto.toStdString();
    // PostgreSQL folds unquoted names to lower case while SQLite reports them as written, hence
    // the comparison without regard to case.
    EXPECT_TRUE(ignoto.contains(QStringLiteral("tabellachenonesiste"), Qt::CaseInsensitive)) << ignoto.toStdString();
    if (!pg)
        return; // SQLite keeps any length in a VARCHAR
    const ErroreEsecuzione lungo = [&] {
        try {
            // Twelve characters go into a VARCHAR(3), which PostgreSQL refuses instead of cutting
            // the text.
            gc.EseguiSql(nome, "UPDATE T SET Nota = 'troppo lunga' WHERE Codice = 'A'");
        } catch (const ErroreEsecuzione& e) {
            return e;
        }
        return ErroreEsecuzione(0, QString());
    }();
    EXPECT_EQ(lungo.numero(), NumeriErroreDb::ValoreTroppoLungo);
    EXPECT_EQ(lungo.descrizione(), QStringLiteral("Un testo è più lungo di quanto il database possa contenere: le "
                                                  "modifiche non sono state salvate. Accorciarlo e riprovare"));
}

// The mapping of the engines' codes and texts: each recognised cause gets its number and an Italian text without
// the engine's words; an unknown one keeps them.
TEST(ErroriDatabase, OgniCausaRiconosciutaHaNumeroETestoItaliano) {
    // One made-up engine error with the number and the opening of the text it must map to; no
    // database is needed, as QSqlError can be built by hand.
    struct Caso {
        const char* nome;
        QSqlError errore;
        long numero;
        const char* inizio; // the Italian text begins so
    };
    // The last argument is the native code, here PostgreSQL's five-character SQLSTATE; the mapping
    // has it to go by besides the words.
    const auto pg = [](const char* codice, const char* testo) {
        return QSqlError(QStringLiteral("QPSQL: Unable to create query"), QString::fromLatin1(testo),
                         QSqlError::StatementError, QString::fromLatin1(codice));
    };
    // The same for SQLite, whose native code is a result number written as text.
    const auto sqlite = [](const char* codice, const char* testo) {
        return QSqlError(QStringLiteral("Unable to fetch row"), QString::fromLatin1(testo), QSqlError::StatementError,
                         QString::fromLatin1(codice));
    };
    // An extended SQLite code keeps the primary code in its low byte: 517 is 2 * 256 + 5, so it
    // must map like 5. The refusal about the role is of type ConnectionError, yet the server did
    // answer, so it must not be told as a lost connection and keeps the generic number with the
    // server's words.
    const Caso casi[] = {
        {"disco pieno SQLite", sqlite("13", "database or disk is full"), NumeriErroreDb::DiscoPieno,
         "Spazio su disco esaurito per il database"},
        {"disco pieno PostgreSQL", pg("53100", "could not extend file"), NumeriErroreDb::DiscoPieno,
         "Spazio su disco esaurito per il database"},
        {"chiave doppia", pg("23505", "duplicate key value violates unique constraint"), NumeriErrore::ChiaveDuplicata,
         "Valore duplicato"},
        {"testo troppo lungo", pg("22001", "value too long for type character varying(3)"),
         NumeriErroreDb::ValoreTroppoLungo, "Un testo è più lungo"},
        {"server fermato", pg("57P01", "FATAL:  terminating connection due to administrator command"),
         NumeriErroreDb::ConnessionePersa, "Connessione al database interrotta: "},
        // without a state code and without a broken connection the client library's words decide nothing: they
        // follow the desktop's language
        {"parole di connessione caduta, nessuna connessione interrotta",
         QSqlError(QStringLiteral("QPSQL: Unable to create query"),
                   QStringLiteral("server closed the connection unexpectedly\n\tThis probably means the server "
                                  "terminated abnormally"),
                   QSqlError::StatementError),
         NumeriErroreDb::ErroreDatabase, "Errore del database (server closed"},
        {"il server risponde con un rifiuto suo",
         QSqlError(QStringLiteral("Unable to connect"),
                   QStringLiteral("connection to server at \"127.0.0.1\", port 5 failed: FATAL:  role \"x\" does "
                                  "not exist"),
                   QSqlError::ConnectionError),
         NumeriErroreDb::ErroreDatabase, "Errore del database (connection to server"},
        {"attesa di un blocco PostgreSQL", pg("55P03", "canceling statement due to lock timeout"),
         NumeriErroreDb::RecordBloccato, "I dati sono occupati da un'altra postazione"},
        {"stallo PostgreSQL", pg("40P01", "deadlock detected"), NumeriErroreDb::RecordBloccato,
         "I dati sono occupati da un'altra postazione"},
        {"file occupato SQLite", sqlite("5", "database is locked"), NumeriErroreDb::RecordBloccato,
         "I dati sono occupati da un'altra postazione"},
        {"file occupato SQLite, codice esteso", sqlite("517", "database is locked"), NumeriErroreDb::RecordBloccato,
         "I dati sono occupati da un'altra postazione"},
        {"sconosciuto", pg("42P01", "relation \"x\" does not exist"), NumeriErroreDb::ErroreDatabase,
         "Errore del database (relation \"x\" does not exist)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const ErroreEsecuzione e = ErroriDatabase::Errore(c.errore, QStringLiteral("Prova"));
        EXPECT_EQ(e.numero(), c.numero);
        EXPECT_TRUE(e.descrizione().startsWith(QString::fromUtf8(c.inizio))) << e.descrizione().toStdString();
        EXPECT_EQ(e.origine(), QStringLiteral("Prova"));
        // A recognised cause must not let the engine's words through; the generic error is left
        // out because it quotes them on purpose.
        if (c.numero != NumeriErroreDb::ErroreDatabase) {
            EXPECT_FALSE(e.descrizione().contains(c.errore.databaseText())) << e.descrizione().toStdString();
        }
    }
    // a lost connection names what was not done, when the caller says it
    EXPECT_TRUE(ErroriDatabase::Errore(pg("57P01", "terminating connection"), QStringLiteral("Prova"),
                                       QStringLiteral("la riga non è stata salvata"))
                    .descrizione()
                    .startsWith(QStringLiteral("Connessione al database interrotta: la riga non è stata salvata.")));
}

TEST_P(GestConnessioniSuDatabase, CodiciCaseInsensitiveNelWhere) {
    const bool pg = GetParam() == Motore::PostgreSQL;
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    // Case is ignored by the column's type or collation, not by the statement: citext comes from a
    // PostgreSQL extension, NOCASE is a SQLite collation.
    gc.EseguiSql(
        nome,
        QStringLiteral("CREATE TABLE Clienti (Codice %1 PRIMARY KEY)").arg(pg ? "citext" : "TEXT COLLATE NOCASE"));
    gc.EseguiSql(nome, "INSERT INTO Clienti VALUES ('Rossi')");
    // Setting the code to itself changes no data, but the row count of 1 shows that 'ROSSI' found
    // 'Rossi'.
    EXPECT_EQ(gc.EseguiSql(nome, "UPDATE Clienti SET Codice = Codice WHERE Codice = 'ROSSI'"), 1);
    // The primary key uses the same comparison, so a code that differs only in case is a
    // duplicate.
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "INSERT INTO Clienti VALUES ('rossi')"); }),
              NumeriErrore::ChiaveDuplicata);
}

// Italian letters compare without regard to case on both engines: in the lookup's search (UPPER ... LIKE) and in
// the equality of code columns.
TEST_P(GestConnessioniSuDatabase, ITestiItalianiSiConfrontanoSenzaBadareAlleMaiuscole) {
    // SQLite's built-in NOCASE and UPPER fold ASCII letters only, so on that engine À and Ù match
    // à and ù only if the opened connection brings wider comparisons of its own.
    const bool pg = GetParam() == Motore::PostgreSQL;
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    gc.EseguiSql(nome, QStringLiteral("CREATE TABLE Comuni (Codice %1 PRIMARY KEY, Descrizione VARCHAR(60))")
                           .arg(pg ? "citext" : "VARCHAR(20) COLLATE NOCASE"));
    gc.EseguiSql(nome, QStringLiteral("INSERT INTO Comuni VALUES ('CITTÀ', 'CITTÀ DI CASTELLO')"));
    gc.EseguiSql(nome, QStringLiteral("INSERT INTO Comuni VALUES ('PERÙ', 'Perù')"));
    gc.EseguiSql(nome, QStringLiteral("INSERT INTO Comuni VALUES ('ROMA', 'Roma')"));
    // The least a lookup needs here: the table, the code column and the description column that
    // CondizioneRicerca builds its condition on.
    DefinizioneRicerca def;
    def.nome = def.tabella = QStringLiteral("Comuni");
    def.colonneCodice = {QStringLiteral("Codice")};
    def.colonnaDescrizione = QStringLiteral("Descrizione");
    // Runs a condition as the lookup would: its text goes into the WHERE and its values are bound
    // in order, one for each "?". The ORDER BY makes the list comparable. A failed query is
    // reported and gives an empty list.
    const auto trovati = [&](const CondizioneSql& c) {
        QSqlQuery q(gc.DatabaseConnessione(nome));
        q.prepare(QStringLiteral("SELECT Codice FROM Comuni WHERE ") + c.testo + QStringLiteral(" ORDER BY Codice"));
        for (const QVariant& v : c.valori)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList codici;
        while (q.next())
            codici << q.value(0).toString();
        return codici;
    };
    // perDescrizione says whether the text is sought in the description or in the code; attesi
    // lists the codes of the rows found.
    struct Caso {
        QString testo;
        bool perDescrizione;
        QStringList attesi;
    };
    // "città" finds 'CITTÀ DI CASTELLO' by its description and "cit" finds the code 'CITTÀ', so a
    // part of the value is enough. Both "perù" and "PERÙ" reach the mixed-case 'Perù'. In the last
    // case "ro", NUL, "m" is sought as "rom" and finds 'Roma'.
    const QList<Caso> casi{
        {QStringLiteral("città"), true, {QStringLiteral("CITTÀ")}},
        {QStringLiteral("perù"), true, {QStringLiteral("PERÙ")}},
        {QStringLiteral("PERÙ"), true, {QStringLiteral("PERÙ")}},
        {QStringLiteral("cit"), false, {QStringLiteral("CITTÀ")}},
        {QStringLiteral("Città"), false, {QStringLiteral("CITTÀ")}},
        // a NUL typed in the search box is dropped, not sent to the database
        {QStringLiteral("ro") + QChar(0) + QStringLiteral("m"), true, {QStringLiteral("ROMA")}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo.toStdString());
        EXPECT_EQ(trovati(DefinizioniRicerca::CondizioneRicerca(def, caso.testo, caso.perDescrizione)), caso.attesi);
    }
    // A plain equality without UPPER, so the match rests on the code column's own comparison.
    EXPECT_EQ(trovati({QStringLiteral("Codice = ?"), {QStringLiteral("città")}}), QStringList{QStringLiteral("CITTÀ")});
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, QStringLiteral("INSERT INTO Comuni VALUES ('perù', 'doppio')")); }),
              NumeriErrore::ChiaveDuplicata);
}

// Gives the TEST_P tests above their engine parameter; without it they would not run. The tests
// below are plain TEST ones.
QUOTIX_SU_ENTRAMBI_I_MOTORI(GestConnessioniSuDatabase);

TEST(GestConnessioni, TestiDiConnessioneSQLite) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("ditta.db");
    {
        // An empty file is a valid SQLite database. It has to exist beforehand, because opening a
        // missing path is an error, and the inner block closes it before it is opened as a
        // database.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    GestConnessioni gc;
    // The same file is named by its bare path and by a connect text with the SQLITE prefix; both
    // must lead to the SQLite dialect and to the same path.
    for (const QString& testo : {file, QStringLiteral("SQLITE;DATABASE=") + file}) {
        SCOPED_TRACE(testo.toStdString());
        const QString nome = gc.ApriConnessione(testo);
        EXPECT_EQ(DialettoDi(gc.DatabaseConnessione(nome)), Dialetto::SQLite);
        EXPECT_EQ(gc.DatabaseConnessione(nome).databaseName(), file);
    }
    // The connect text, when given, says how to reach the named database.
    const QString nome = gc.ApriConnessione("ignorato.db", 0, false, false, QStringLiteral("SQLITE;DATABASE=") + file);
    EXPECT_EQ(gc.DatabaseConnessione(nome).databaseName(), file);
}

// SQLite's usual open mode creates a missing file, so a mistyped path would give a new empty
// database. The open must fail with its own number and leave nothing on the disk.
TEST(GestConnessioni, FileMancanteNonVieneCreato) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("manca.db");
    GestConnessioni gc;
    EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(file); }), NumeriErroreDb::FileNonTrovato);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(GestConnessioni, LaPasswordNonEsceMai) {
    GestConnessioni gc;
    // The user name can be read back as written, while both passwords come back as "***".
    gc.ScriviProprieta("DbSqlPubUID", 12, "mario");
    gc.ScriviProprieta("DbSqlPubPWD", 12, "Segreto#91");
    gc.ScriviProprieta("DbAccPWD", 12, "Chiave#77");
    EXPECT_EQ(gc.LeggiProprieta("DbSqlPubUID", 12).toString(), "mario");
    EXPECT_EQ(gc.LeggiProprieta("DbSqlPubPWD", 12).toString(), "***");
    EXPECT_EQ(gc.LeggiProprieta("DbAccPWD", 12).toString(), "***");
    // On a manager where no password was set the property is empty, not "***", so a caller can
    // still tell set from unset.
    EXPECT_TRUE(GestConnessioni().LeggiProprieta("DbSqlPubPWD", 12).toString().isEmpty());

    // Opens that fail, on every kind of connect text: no error text carries a password.
    const QStringList testi = {
        QStringLiteral("PG;HOST=127.0.0.1;PORT=1;DATABASE=x;UID=u;PWD=Segreto#91"),
        QStringLiteral("ODBC;DSN=NessunaFonte;UID=u;PWD=Segreto#91"),
        QStringLiteral("NessunaFonte"),
        QStringLiteral("/percorso/che/non/esiste/Chiave#77.db"),
    };
    // The text must not be empty: that proves the open did fail, since the two password checks
    // would also pass on an empty string.
    for (const QString& testo : testi) {
        SCOPED_TRACE(testo.toStdString());
        const QString testoErrore = descrizioneDi([&] { gc.ApriConnessione(testo); });
        EXPECT_FALSE(testoErrore.isEmpty());
        EXPECT_FALSE(testoErrore.contains("Segreto#91"));
        EXPECT_FALSE(testoErrore.contains("Chiave#77"));
    }
    // The key is recognised in any case and written back as PWD; the other parts keep their text
    // and order.
    EXPECT_EQ(ErroriDatabase::MascheraPassword("DSN=a;pwd=x;UID=b"), "DSN=a;PWD=***;UID=b");
}

TEST(GestConnessioni, RilasciareIlGestoreChiudeLeConnessioni) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("ditta.db");
    QFile(file).open(QIODevice::WriteOnly);
    // Declared outside the block so that the name outlives the manager and can still be looked up
    // in Qt's list of connections.
    QString qtNome;
    {
        GestConnessioni gc;
        qtNome = gc.ApriConnessione(file);
        // The name that ApriConnessione returns is also the one Qt registers the connection under.
        // Finding it here gives the check after the block its meaning: it is the manager's
        // destruction that removes it.
        EXPECT_TRUE(QSqlDatabase::contains(qtNome));
    }
    EXPECT_FALSE(QSqlDatabase::contains(qtNome));
}

// A damaged SQLite file is told apart as it opens (3343), whatever the damage.
TEST(GestConnessioni, UnFileSQLiteDanneggiatoSiRiconosceAllApertura) {
    QTemporaryDir cartella;
    const QString sano = cartella.filePath(QStringLiteral("sano.db"));
    {
        QFile(sano).open(QIODevice::WriteOnly);
        GestConnessioni gc;
        const QString nome = gc.ApriConnessione(sano);
        gc.EseguiSql(nome, QStringLiteral("CREATE TABLE Righe (Id INTEGER PRIMARY KEY, Testo VARCHAR(300))"));
        gc.EseguiSql(nome, QStringLiteral("CREATE INDEX RigheTesto ON Righe (Testo)"));
        // Writes 400 rows of 300 characters each, the number padded with zeros. That is about
        // 120,000 bytes in the table and as many again in the index, so the file spans many pages.
        gc.EseguiSql(nome, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                          "400) INSERT INTO Righe SELECT i, printf('%0300d', i) FROM n"));
    }
    // Read after the block above has released its connection, so the bytes are those of a closed
    // database.
    QFile file(sano);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray buono = file.readAll();
    file.close();
    // 20 * 4096 is 81,920 bytes. The pages damaged below end at byte 24,576, so they lie well
    // inside the file.
    ASSERT_GT(buono.size(), 20 * 4096);
    {
        GestConnessioni gc;
        // The healthy file must open first; otherwise the failures below could come from the file
        // itself and not from the damage.
        EXPECT_NO_THROW(gc.ApriConnessione(sano));
    }
    QByteArray pagineGuaste = buono;
    // Overwrites bytes 12,288 to 24,575 and leaves the start of the file whole. The SQLite header
    // still looks right, so the damage is found only by a check that goes beyond it.
    for (qsizetype i = 4096 * 3; i < 4096 * 6; ++i)
        pagineGuaste[i] = static_cast<char>(i * 37 % 251);
    // A fixed formula stands for random bytes, so each run sees the same content. The first byte
    // is 13, not the "S" that a SQLite header begins with.
    QByteArray casuale(8192, '\0');
    for (qsizetype i = 0; i < casuale.size(); ++i)
        casuale[i] = static_cast<char>((i * 7919 + 13) % 256);
    // The truncated copy keeps a good header too, but half of the pages are gone.
    const QList<QPair<const char*, QByteArray>> casi{
        {"byte a caso", casuale},
        {"troncato", buono.left(buono.size() / 2)},
        {"pagine guaste", pagineGuaste},
    };
    // Each damage goes into a file of its own, closed before the open so that its bytes are
    // written out.
    for (const auto& [nomeCaso, contenuto] : casi) {
        SCOPED_TRACE(nomeCaso);
        const QString percorso = cartella.filePath(QString::fromUtf8(nomeCaso) + QStringLiteral(".db"));
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        f.close();
        GestConnessioni gc;
        EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(percorso); }), NumeriErroreDb::DatabaseNonRiconosciuto);
    }
}

// A server that takes the connection and never answers fails the open within the time limit.
TEST(GestConnessioni, UnServerCheNonRispondeFallisceEntroIlTempoLimite) {
    // The system completes the TCP connection for a listening socket, so the client gets through
    // and then waits. listen() without a port lets the system pick a free one, read below with
    // serverPort().
    QTcpServer muto; // its connections wait in the queue and never hear an answer
    ASSERT_TRUE(muto.listen(QHostAddress::LocalHost));
    GestConnessioni gc;
    gc.ImpostaTempoLimite(2);
    QElapsedTimer orologio;
    orologio.start();
    const long numero = numeroDi([&] {
        gc.ApriConnessione(QStringLiteral("PG;HOST=127.0.0.1;PORT=%1;DATABASE=x;UID=u").arg(muto.serverPort()));
    });
    // The test asks for a failure without fixing its number. The bound of 30,000 milliseconds is
    // far wider than the limit of 2, so a slow machine does not fail it, while an endless wait
    // does.
    EXPECT_NE(numero, 0);
    EXPECT_LT(orologio.elapsed(), 30000);
}

// No server on the port: the open fails with 3151 and says so in Italian, without the client library's English.
// Also on an Italian desktop, where the client library says it in Italian.
TEST(GestConnessioni, NessunServerSullaPortaSiDiceInItaliano) {
    quint16 porta = 0;
    {
        // Listening for a moment finds a port that is free; the end of the block closes the
        // server, so a connection to that port is refused.
        QTcpServer libero; // a port just freed: nothing listens on it
        ASSERT_TRUE(libero.listen(QHostAddress::LocalHost));
        porta = libero.serverPort();
    }
    // Each run uses a new manager, so the second attempt carries nothing over from the first.
    const auto apri = [porta] {
        GestConnessioni gc;
        try {
            gc.ApriConnessione(QStringLiteral("PG;HOST=127.0.0.1;PORT=%1;DATABASE=x;UID=u").arg(porta));
            // Reached only if the open does not throw, which would otherwise let the test pass
            // without a check.
            ADD_FAILURE() << "aperta senza server";
        } catch (const ErroreEsecuzione& e) {
            EXPECT_EQ(e.numero(), NumeriErroreDb::ConnessionePersa);
            // The whole text is compared, not its beginning, so any words added from the client
            // library would fail the test.
            EXPECT_EQ(e.descrizione(), QStringLiteral("Impossibile collegarsi al server del database: verificare che "
                                                      "sia avviato e raggiungibile in rete"));
        }
    };
    // Once under the locale the test starts with and once under the Italian one: the client
    // library's words differ between the two, but the number and the text must not.
    apri();
    LocaleItaliano italiano;
    QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
    apri();
}

// A cluster that asks for passwords: a password left out of the connect text comes from the SQL login or the
// database password; a wrong or missing one is 3031.
TEST(GestConnessioniPassword, LaPasswordFuoriDalTestoArrivaAlServer) {
    const QString utente = qEnvironmentVariable("QUOTIX_PG_UTENTE_PWD");
    const QString password = qEnvironmentVariable("QUOTIX_PG_PASSWORD_PWD");
    // Without the credentials the test is skipped on a developer's machine but fails when CI is
    // "true", so a missing cluster there cannot pass unnoticed.
    if (utente.isEmpty() || password.isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "in CI il cluster PostgreSQL con password è obbligatorio";
        GTEST_SKIP() << "nessun cluster PostgreSQL con password (QUOTIX_PG_UTENTE_PWD)";
    }
    // The connect text names the user but has no PWD, so a password can reach the server only from
    // the manager's properties.
    const QString testo = QStringLiteral("PG;HOST=%1;PORT=%2;DATABASE=%3;UID=%4")
                              .arg(qEnvironmentVariable("QUOTIX_PG_HOST"), qEnvironmentVariable("QUOTIX_PG_PORT"),
                                   qEnvironmentVariable("QUOTIX_PG_DB"), utente);
    {
        // Each block makes its own manager, so a password set in one cannot help the next. Here it
        // comes from the SQL login's property, in the next block from the database password; 0
        // means that the open did not throw.
        GestConnessioni gc;
        gc.ScriviProprieta(QStringLiteral("DbSqlPubPWD"), 12, password);
        EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(testo); }), 0);
    }
    {
        GestConnessioni gc;
        gc.ScriviProprieta(QStringLiteral("DbAccPWD"), 12, password);
        EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(testo); }), 0);
    }
    {
        // With no password set anywhere, and then with a wrong one in the connect text, the number
        // is the same.
        GestConnessioni gc;
        EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(testo); }), NumeriErroreDb::PasswordNonValida);
        EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(testo + QStringLiteral(";PWD=sbagliata")); }),
                  NumeriErroreDb::PasswordNonValida);
        const QString descrizione =
            descrizioneDi([&] { gc.ApriConnessione(testo + QStringLiteral(";PWD=sbagliata")); });
        // The error text must not repeat the wrong password either, although it was part of the
        // connect text.
        EXPECT_FALSE(descrizione.contains(QStringLiteral("sbagliata")));
    }
    // a password left out, on an Italian desktop, where the client library says so in Italian
    LocaleItaliano italiano;
    QUOTIX_RICHIEDE_LOCALE_ITALIANO(italiano);
    GestConnessioni gc;
    // With no password to send, the complaint comes from the client library in the desktop's
    // language, so recognising it cannot depend on English words.
    EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(testo); }), NumeriErroreDb::PasswordNonValida);
}

} // namespace
