#include "GestConnessioni.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "DatabaseDiProva.h"
#include "ErroriProva.h"
#include "Dialetto.h"
#include "ErroriDatabase.h"

namespace {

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
    EXPECT_EQ(gc.EseguiSql(nome, "CREATE TABLE T (Codice VARCHAR(10) PRIMARY KEY)"), 0);
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('A')");
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('B')");
    EXPECT_EQ(gc.EseguiSql(nome, "Delete from T"), 2);
    gc.ChiudiConnessione(nome);
    EXPECT_FALSE(gc.EsisteConnessione(nome));
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "DELETE FROM T"); }), NumeriErrore::OggettoNonTrovato);
    EXPECT_EQ(numeroDi([&] { gc.DatabaseConnessione(nome); }), NumeriErrore::OggettoNonTrovato);
}

TEST_P(GestConnessioniSuDatabase, ErroriDelDatabaseMappati) {
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    gc.EseguiSql(nome, "CREATE TABLE T (Codice VARCHAR(10) PRIMARY KEY, Altro VARCHAR(10) UNIQUE)");
    gc.EseguiSql(nome, "INSERT INTO T VALUES ('A', 'x')");
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "INSERT INTO T VALUES ('A', 'y')"); }), NumeriErrore::ChiaveDuplicata);
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "INSERT INTO T VALUES ('B', 'x')"); }), NumeriErrore::ChiaveDuplicata);
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "DELETE FROM TabellaCheNonEsiste"); }),
              NumeriErroreDb::ErroreDatabase);
}

TEST_P(GestConnessioniSuDatabase, CodiciCaseInsensitiveNelWhere) {
    const bool pg = GetParam() == Motore::PostgreSQL;
    GestConnessioni gc;
    const QString nome = gc.ApriConnessione(dbProva->testoConnessione());
    gc.EseguiSql(nome, QStringLiteral("CREATE TABLE Clienti (Codice %1 PRIMARY KEY)")
                           .arg(pg ? "citext" : "TEXT COLLATE NOCASE"));
    gc.EseguiSql(nome, "INSERT INTO Clienti VALUES ('Rossi')");
    EXPECT_EQ(gc.EseguiSql(nome, "UPDATE Clienti SET Codice = Codice WHERE Codice = 'ROSSI'"), 1);
    EXPECT_EQ(numeroDi([&] { gc.EseguiSql(nome, "INSERT INTO Clienti VALUES ('rossi')"); }),
              NumeriErrore::ChiaveDuplicata);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GestConnessioniSuDatabase);

TEST(GestConnessioni, TestiDiConnessioneSQLite) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("ditta.db");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    GestConnessioni gc;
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

TEST(GestConnessioni, FileMancanteNonVieneCreato) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("manca.db");
    GestConnessioni gc;
    EXPECT_EQ(numeroDi([&] { gc.ApriConnessione(file); }), NumeriErroreDb::FileNonTrovato);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(GestConnessioni, LaPasswordNonEsceMai) {
    GestConnessioni gc;
    gc.ScriviProprieta("DbSqlPubUID", 12, "mario");
    gc.ScriviProprieta("DbSqlPubPWD", 12, "Segreto#91");
    gc.ScriviProprieta("DbAccPWD", 12, "Chiave#77");
    EXPECT_EQ(gc.LeggiProprieta("DbSqlPubUID", 12).toString(), "mario");
    EXPECT_EQ(gc.LeggiProprieta("DbSqlPubPWD", 12).toString(), "***");
    EXPECT_EQ(gc.LeggiProprieta("DbAccPWD", 12).toString(), "***");
    EXPECT_TRUE(GestConnessioni().LeggiProprieta("DbSqlPubPWD", 12).toString().isEmpty());

    // Opens that fail, on every kind of connect text: no error text carries a password.
    const QStringList testi = {
        QStringLiteral("PG;HOST=127.0.0.1;PORT=1;DATABASE=x;UID=u;PWD=Segreto#91"),
        QStringLiteral("ODBC;DSN=NessunaFonte;UID=u;PWD=Segreto#91"),
        QStringLiteral("NessunaFonte"),
        QStringLiteral("/percorso/che/non/esiste/Chiave#77.db"),
    };
    for (const QString& testo : testi) {
        SCOPED_TRACE(testo.toStdString());
        const QString testoErrore = descrizioneDi([&] { gc.ApriConnessione(testo); });
        EXPECT_FALSE(testoErrore.isEmpty());
        EXPECT_FALSE(testoErrore.contains("Segreto#91"));
        EXPECT_FALSE(testoErrore.contains("Chiave#77"));
    }
    EXPECT_EQ(ErroriDatabase::MascheraPassword("DSN=a;pwd=x;UID=b"), "DSN=a;PWD=***;UID=b");
}

TEST(GestConnessioni, RilasciareIlGestoreChiudeLeConnessioni) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath("ditta.db");
    QFile(file).open(QIODevice::WriteOnly);
    QString qtNome;
    {
        GestConnessioni gc;
        qtNome = gc.ApriConnessione(file);
        EXPECT_TRUE(QSqlDatabase::contains(qtNome));
    }
    EXPECT_FALSE(QSqlDatabase::contains(qtNome));
}

} // namespace
