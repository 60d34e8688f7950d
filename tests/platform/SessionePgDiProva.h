#pragma once

#include <QSqlQuery>
#include <QStringList>

#include "DatabaseDiProva.h"
#include "GestConnessioni.h"
#include "Riconnessione.h"

// The program's connection to a PostgreSQL test database, with a table `Righe` holding ('A', 1), and every reopen of
// a connection noted in `riaperture` (the connection's name; "altro gestore" for another manager's). Skipped on
// SQLite, which has no server session to lose.
class ProvaSessionePg : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        if (GetParam() != Motore::PostgreSQL)
            GTEST_SKIP() << "solo PostgreSQL: un file SQLite non ha una sessione col server";
        nome = gc.ApriConnessione(dbProva->testoConnessione());
        gc.EseguiSql(nome, QStringLiteral("CREATE TABLE Righe (Codice VARCHAR(10) PRIMARY KEY, Qta INTEGER)"));
        gc.EseguiSql(nome, QStringLiteral("INSERT INTO Righe VALUES ('A', 1)"));
        azione = Riconnessione::AllaRiconnessione([this](GestConnessioni& g, const QString& n) {
            riaperture << (&g == &gc ? n : QStringLiteral("altro gestore"));
        });
    }
    void TearDown() override {
        if (azione)
            Riconnessione::Togli(azione);
        if (!nome.isEmpty())
            gc.ChiudiConnessione(nome);
        ProvaSuDatabase::TearDown();
    }
    // The server process of the program's session.
    int Pid() {
        QSqlQuery q(gc.DatabaseConnessione(nome));
        return q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() ? q.value(0).toInt() : 0;
    }
    // The quantity of `codice`, read on the test's own connection; -1 when the row is not there.
    int Qta(const QString& codice) {
        QSqlQuery q(dbProva->db());
        q.prepare(QStringLiteral("SELECT Qta FROM Righe WHERE Codice = ?"));
        q.addBindValue(codice);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    GestConnessioni gc;
    QString nome;
    int azione = 0;
    QStringList riaperture;
};
