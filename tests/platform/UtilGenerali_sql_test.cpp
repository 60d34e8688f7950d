/*
 * Checks how values are turned into SQL literals, how records are counted and what RiparaDatabase
 * returns. The first fixture compares the literal as text, with no database, so a wrong character
 * shows directly. The second builds whole statements from such literals and runs them through
 * dbProva on the engine given as test parameter, then reads the rows back. The last test works on
 * SQLite files in a temporary folder.
 */
#include "UtilGenerali.h"

#include "DatabaseDiProva.h"
#include "ErroreEsecuzione.h"
#include "Varianti.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Literals must not follow the user's locale: every case runs with Italian as the default locale.
class LetteraliSql : public ::testing::Test {
protected:
    void SetUp() override {
        // A default-made QLocale copies the current default, so it has to be taken before
        // setDefault. The other way round Italian would be saved as the previous locale and would
        // stay in force for later tests in the same process.
        m_precedente = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // GoogleTest runs this even after a failed assertion, so the locale is put back in that case
    // too.
    void TearDown() override { QLocale::setDefault(m_precedente); }

private:
    QLocale m_precedente;
};

TEST_F(LetteraliSql, ByKind) {
    // Inside a text just the quote is changed, by doubling it; a backslash stays as it is, as
    // standard SQL expects. A blank or impossible date becomes NULL, while a blank or unreadable
    // number becomes 0, so none of the input text reaches a numeric literal. A time of midnight is
    // left out, and the decimal sign is a point although the input has a comma.
    const struct {
        QVariant valore;
        TipoLetterale tipo;
        const char* atteso;
    } casi[] = {
        {QStringLiteral("abc"), TipoLetterale::Testo, "'abc'"},
        {QStringLiteral("O'Brien"), TipoLetterale::Testo, "'O''Brien'"},
        {QStringLiteral("''"), TipoLetterale::Testo, "''''''"},
        {QStringLiteral(""), TipoLetterale::Testo, "''"},
        {ValoreNull(), TipoLetterale::Testo, "''"},
        {QStringLiteral("a\\'b"), TipoLetterale::Testo, "'a\\''b'"},
        {QDate(2024, 3, 1), TipoLetterale::Data, "'2024-03-01'"},
        {QStringLiteral("01/03/2024"), TipoLetterale::Data, "'2024-03-01'"},
        {QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9)), TipoLetterale::Data, "'2024-03-01 14:05:09'"},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), TipoLetterale::Data, "'2024-03-01'"},
        {QStringLiteral("2024-03-01 14:05:09"), TipoLetterale::Data, "'2024-03-01 14:05:09'"},
        {QStringLiteral(""), TipoLetterale::Data, "NULL"},
        {ValoreNull(), TipoLetterale::Data, "NULL"},
        {QStringLiteral("31/02/2024"), TipoLetterale::Data, "NULL"},
        {QStringLiteral("1.234,56"), TipoLetterale::Doppio, "1234.56"},
        {1234.56, TipoLetterale::Doppio, "1234.56"},
        {12.2 * 0.9, TipoLetterale::Doppio, "10.98"},
        {-0.5, TipoLetterale::Doppio, "-0.5"},
        {QStringLiteral(""), TipoLetterale::Doppio, "0"},
        {QStringLiteral("x; DROP TABLE t"), TipoLetterale::Doppio, "0"},
        {QStringLiteral("12"), TipoLetterale::Intero, "12"},
        {QStringLiteral("1.000"), TipoLetterale::Lungo, "1000"},
        {QStringLiteral("abc"), TipoLetterale::Lungo, "0"},
        {ValoreNull(), TipoLetterale::Intero, "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ggUtil().LetteraleSql(c.valore, c.tipo), QString::fromUtf8(c.atteso)) << c.atteso;
    // 40000 is above the 16-bit limit of 32767. It is refused with an exception, not cut to fit.
    EXPECT_THROW(ggUtil().LetteraleSql(QStringLiteral("40000"), TipoLetterale::Intero), ErroreEsecuzione);
}

TEST_F(LetteraliSql, TextBoxGivesItsText) {
    QLineEdit box;
    box.setText(QStringLiteral("l'albero"));
    EXPECT_EQ(ggUtil().LetteraleSql(&box, TipoLetterale::Testo), QStringLiteral("'l''albero'"));
    box.setText(QStringLiteral("-1.234,5"));
    EXPECT_EQ(ggUtil().LetteraleSql(&box, TipoLetterale::Doppio), QStringLiteral("-1234.5"));
}

// The parameter of these tests is the database engine, read with GetParam(), and dbProva comes
// from the base class.
class LetteraliSuDatabase : public ProvaSuDatabase {};

TEST_P(LetteraliSuDatabase, HostileTextsRoundTripAndTheTableStands) {
    dbProva->Esegui(
        QStringLiteral("CREATE TABLE t (n INTEGER PRIMARY KEY, testo VARCHAR(80), d DATE, v DOUBLE PRECISION)"));
    // The first text would close the literal at its quote and turn the rest into a statement and a
    // comment if the quote were not doubled.
    const QString testi[] = {QStringLiteral("x'; DROP TABLE t; --"), QStringLiteral("O'Brien"), QStringLiteral("a\\b")};
    int n = 0;
    for (const QString& testo : testi) {
        ++n;
        // The values are joined into the statement on purpose, not bound, since the literals are
        // what is under test. 29/02/2024 exists only in a leap year, so a date read wrongly is
        // noticed.
        dbProva->Esegui(
            QStringLiteral("INSERT INTO t (n, testo, d, v) VALUES (") + ggUtil().LetteraleSql(n, TipoLetterale::Lungo) +
            QStringLiteral(", ") + ggUtil().LetteraleSql(testo, TipoLetterale::Testo) + QStringLiteral(", ") +
            ggUtil().LetteraleSql(QStringLiteral("29/02/2024"), TipoLetterale::Data) + QStringLiteral(", ") +
            ggUtil().LetteraleSql(QStringLiteral("-1.234,56"), TipoLetterale::Doppio) + QStringLiteral(")"));
        QSqlQuery q(dbProva->db());
        // The same literal that was inserted is now the search key, so the row is found only if
        // both are understood alike.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT n, d, v FROM t WHERE testo = ") +
                           ggUtil().LetteraleSql(testo, TipoLetterale::Testo)));
        ASSERT_TRUE(q.next()) << testo.toStdString();
        EXPECT_EQ(q.value(0).toInt(), n);
        // SQLite has no date type of its own and may hand back text, so the value goes through
        // ValoreData on both engines.
        EXPECT_EQ(ggUtil().ValoreData(q.value(1)), QDate(2024, 2, 29));
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), -1234.56);
    }
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM t")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    // The search above would also succeed if a literal were altered in the same way both times.
    // Reading the stored text through its number rules that out.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT testo FROM t WHERE n = 1")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), testi[0]);
    // A blank date goes in as NULL.
    dbProva->Esegui(QStringLiteral("INSERT INTO t (n, d) VALUES (9, ") +
                    ggUtil().LetteraleSql(QString(), TipoLetterale::Data) + QStringLiteral(")"));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE d IS NULL")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_P(LetteraliSuDatabase, CountsRecordsWithoutLosingThePosition) {
    dbProva->Esegui(QStringLiteral("CREATE TABLE c (n INTEGER PRIMARY KEY)"));
    // For drivers that cannot tell the size of a result, such as SQLite, QSqlQueryModel loads 255
    // rows at first. With 300 rows the count is right only if it goes past that first batch.
    for (int i = 1; i <= 300; ++i)
        dbProva->Esegui(QStringLiteral("INSERT INTO c (n) VALUES (%1)").arg(i));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT n FROM c ORDER BY n")));
    // seek counts from zero, so 4 is the fifth row, where n is 5. ContaRecord may move through the
    // result but has to come back to this row.
    ASSERT_TRUE(q.seek(4));
    EXPECT_EQ(ggUtil().ContaRecord(q), 300);
    EXPECT_EQ(q.value(0).toInt(), 5);
    QSqlQueryModel modello;
    modello.setQuery(QStringLiteral("SELECT n FROM c"), dbProva->db());
    EXPECT_EQ(ggUtil().ContaRecord(modello), 300);
    // Other engines than SQLite have nothing to repair here.
    if (GetParam() == Motore::PostgreSQL) {
        EXPECT_EQ(ggUtil().RiparaDatabase(dbProva->nomeConnessione()), 0);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LetteraliSuDatabase);

TEST(RiparaDatabase, ChecksAndCompactsAnSqliteFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ditta.db"));
    {
        // The handle lives in its own block because Qt wants no QSqlDatabase object left for a
        // connection when removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ripara-prova"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE a (x TEXT)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO a VALUES ('uno')"));
        // The argument can be the name of an open connection, as here, or the path of a file, as
        // below once the connection is gone.
        EXPECT_EQ(ggUtil().RiparaDatabase(QStringLiteral("ripara-prova"), true), 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ripara-prova"));
    EXPECT_EQ(ggUtil().RiparaDatabase(file), 0);
    EXPECT_EQ(ggUtil().RiparaDatabase(file, true), 0);
    // Opening a missing path with SQLite would normally create an empty file. Here the missing
    // file has to be reported instead.
    EXPECT_NE(ggUtil().RiparaDatabase(dir.filePath(QStringLiteral("manca.db"))), 0);
    const QString rotto = dir.filePath(QStringLiteral("rotto.db"));
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file filled with one letter lacks the SQLite header, so it cannot be opened as a database.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(ggUtil().RiparaDatabase(rotto), 3343);
    // Connection text for PostgreSQL is recognised as such and gives 0, not the error of a missing
    // file.
    EXPECT_EQ(ggUtil().RiparaDatabase(QStringLiteral("PG;HOST=h;PORT=1;DATABASE=d;UID=u")), 0);
}

} // namespace
