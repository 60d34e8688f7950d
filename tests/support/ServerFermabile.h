#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "ServerDiProva.h"
#include "TitolariBlocchi.h"

// A test fixture `Base` (one that has `dbProva`) whose test stops and starts the cluster: skipped where the cluster
// cannot be driven (failed in CI, where it must be), the server always started again at the end, and the test's own
// connection opened again with it. Such tests run alone (quotix_add_test ... DA_SOLO).
template <typename Base> class ServerFermabile : public Base {
protected:
    void SetUp() override {
        const QString motivo = ServerDiProva::Motivo();
        if (!motivo.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "in CI il server di prova deve potersi fermare: " << motivo.toStdString();
            GTEST_SKIP() << motivo.toStdString();
        }
        Base::SetUp();
    }
    void TearDown() override {
        if (fermato)
            Avvia();
        Base::TearDown();
    }
    void Ferma() {
        ASSERT_TRUE(ServerDiProva::Ferma());
        fermato = true;
    }
    // The server back; the test's own connection, ended with it, opened again.
    void Avvia() {
        ASSERT_TRUE(ServerDiProva::Avvia());
        fermato = false;
        QSqlDatabase db = this->dbProva->db();
        db.close();
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    // Read on the test's own connection: the program's connection reconnects only by the program's own doing.
    QVariant Valore(const QString& sql) {
        QSqlQuery q(this->dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    // Sessions other than the test's that hold the advisory lock of quote 2024/`numero`.
    int AvvisiTenuti(int numero = 1) {
        const auto [k1, k2] = shell::ChiaveAvviso(QStringLiteral("P"), 2024, numero);
        return Valore(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
                                     "classid::bigint = %1 AND objid::bigint = %2 AND pid <> pg_backend_pid()")
                          .arg(k1)
                          .arg(k2))
            .toInt();
    }
    bool fermato = false;
};
