#pragma once

#include <QSqlDatabase>
#include <QString>

namespace schema {

// A transaction on db that rolls back when it goes out of scope unless conferma() was called.
// The constructor and conferma() throw ErroreEsecuzione when the database refuses them.
class Transazione {
public:
    Transazione(QSqlDatabase& db, const QString& origine);
    ~Transazione();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;

    void conferma();

private:
    QSqlDatabase& m_db;
    QString m_origine;
    bool m_aperta = false;
};

} // namespace schema
