/*
 * Creates a table, writes one row and counts it back; the fixed table name works only if every run
 * starts from a database that does not hold it yet.
 */
#include "DatabaseDiProva.h"

#include <QSqlQuery>

class DatabaseDiProvaTest : public ProvaSuDatabase {};

TEST_P(DatabaseDiProvaTest, GivesAFreshWritableDatabaseEachTime) {
    dbProva->Esegui(QStringLiteral("CREATE TABLE Prova (Codice VARCHAR(10) PRIMARY KEY)"));
    dbProva->Esegui(QStringLiteral("INSERT INTO Prova (Codice) VALUES ('A')"));
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Prova")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_FALSE(dbProva->testoConnessione().isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DatabaseDiProvaTest);
