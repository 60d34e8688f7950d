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
        m_precedente = QLocale();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void TearDown() override { QLocale::setDefault(m_precedente); }

private:
    QLocale m_precedente;
};

TEST_F(LetteraliSql, ByKind) {
    const struct {
        QVariant valore;
        int tipo;
        const char* atteso;
    } casi[] = {
        {QStringLiteral("abc"), 8, "'abc'"},
        {QStringLiteral("O'Brien"), 8, "'O''Brien'"},
        {QStringLiteral("''"), 8, "''''''"},
        {QStringLiteral(""), 8, "''"},
        {ValoreNull(), 8, "''"},
        {QStringLiteral("a\\'b"), 8, "'a\\''b'"},
        {QDate(2024, 3, 1), 7, "'2024-03-01'"},
        {QStringLiteral("01/03/2024"), 7, "'2024-03-01'"},
        {QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9)), 7, "'2024-03-01 14:05:09'"},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), 7, "'2024-03-01'"},
        {QStringLiteral("2024-03-01 14:05:09"), 7, "'2024-03-01 14:05:09'"},
        {QStringLiteral(""), 7, "NULL"},
        {ValoreNull(), 7, "NULL"},
        {QStringLiteral("31/02/2024"), 7, "NULL"},
        {QStringLiteral("1.234,56"), 5, "1234.56"},
        {1234.56, 5, "1234.56"},
        {12.2 * 0.9, 5, "10.98"},
        {-0.5, 5, "-0.5"},
        {QStringLiteral(""), 5, "0"},
        {QStringLiteral("x; DROP TABLE t"), 5, "0"},
        {QStringLiteral("12"), 2, "12"},
        {QStringLiteral("1.000"), 3, "1000"},
        {QStringLiteral("abc"), 3, "0"},
        {ValoreNull(), 2, "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ggUtil().LetteraleSql(c.valore, c.tipo), QString::fromUtf8(c.atteso)) << c.atteso;
    EXPECT_THROW(ggUtil().LetteraleSql(QStringLiteral("40000"), 2), ErroreEsecuzione);
}

TEST_F(LetteraliSql, TextBoxGivesItsText) {
    QLineEdit box;
    box.setText(QStringLiteral("l'albero"));
    EXPECT_EQ(ggUtil().LetteraleSql(&box, 8), QStringLiteral("'l''albero'"));
    box.setText(QStringLiteral("-1.234,5"));
    EXPECT_EQ(ggUtil().LetteraleSql(&box, 5), QStringLiteral("-1234.5"));
}

class LetteraliSuDatabase : public ProvaSuDatabase {};

TEST_P(LetteraliSuDatabase, HostileTextsRoundTripAndTheTableStands) {
    dbProva->Esegui(
        QStringLiteral("CREATE TABLE t (n INTEGER PRIMARY KEY, testo VARCHAR(80), d DATE, v DOUBLE PRECISION)"));
    const QString testi[] = {QStringLiteral("x'; DROP TABLE t; --"), QStringLiteral("O'Brien"), QStringLiteral("a\\b")};
    int n = 0;
    for (const QString& testo : testi) {
        ++n;
        dbProva->Esegui(QStringLiteral("INSERT INTO t (n, testo, d, v) VALUES (") + ggUtil().LetteraleSql(n, 3) +
                        QStringLiteral(", ") + ggUtil().LetteraleSql(testo, 8) + QStringLiteral(", ") +
                        ggUtil().LetteraleSql(QStringLiteral("29/02/2024"), 7) + QStringLiteral(", ") +
                        ggUtil().LetteraleSql(QStringLiteral("-1.234,56"), 5) + QStringLiteral(")"));
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT n, d, v FROM t WHERE testo = ") + ggUtil().LetteraleSql(testo, 8)));
        ASSERT_TRUE(q.next()) << testo.toStdString();
        EXPECT_EQ(q.value(0).toInt(), n);
        EXPECT_EQ(ggUtil().ValoreData(q.value(1)), QDate(2024, 2, 29));
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), -1234.56);
    }
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM t")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT testo FROM t WHERE n = 1")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), testi[0]);
    // A blank date goes in as NULL.
    dbProva->Esegui(QStringLiteral("INSERT INTO t (n, d) VALUES (9, ") + ggUtil().LetteraleSql(QString(), 7) +
                    QStringLiteral(")"));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM t WHERE d IS NULL")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_P(LetteraliSuDatabase, CountsRecordsWithoutLosingThePosition) {
    dbProva->Esegui(QStringLiteral("CREATE TABLE c (n INTEGER PRIMARY KEY)"));
    for (int i = 1; i <= 300; ++i)
        dbProva->Esegui(QStringLiteral("INSERT INTO c (n) VALUES (%1)").arg(i));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT n FROM c ORDER BY n")));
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
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ripara-prova"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE a (x TEXT)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO a VALUES ('uno')"));
        EXPECT_EQ(ggUtil().RiparaDatabase(QStringLiteral("ripara-prova"), true), 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ripara-prova"));
    EXPECT_EQ(ggUtil().RiparaDatabase(file), 0);
    EXPECT_EQ(ggUtil().RiparaDatabase(file, true), 0);
    EXPECT_NE(ggUtil().RiparaDatabase(dir.filePath(QStringLiteral("manca.db"))), 0);
    const QString rotto = dir.filePath(QStringLiteral("rotto.db"));
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(ggUtil().RiparaDatabase(rotto), 3343);
    EXPECT_EQ(ggUtil().RiparaDatabase(QStringLiteral("PG;HOST=h;PORT=1;DATABASE=d;UID=u")), 0);
}

} // namespace
