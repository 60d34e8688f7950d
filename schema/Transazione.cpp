/*
 * Ties a database transaction to an object's lifetime: the constructor begins it, and m_aperta,
 * set once that succeeds, tells the destructor whether a rollback is still due.
 */
#include "Transazione.h"

#include <ErroreEsecuzione.h>
#include <QSqlError>

namespace schema {

Transazione::Transazione(QSqlDatabase& db, const QString& origine) : m_db(db), m_origine(origine) {
    if (!m_db.transaction())
        throw ErroreEsecuzione(m_db.lastError().nativeErrorCode().toLong(),
                               QStringLiteral("Impossibile iniziare la transazione: %1").arg(m_db.lastError().text()),
                               m_origine);
    m_aperta = true;
}

Transazione::~Transazione() {
    if (m_aperta)
        m_db.rollback();
}

void Transazione::conferma() {
    if (!m_db.commit())
        throw ErroreEsecuzione(m_db.lastError().nativeErrorCode().toLong(),
                               QStringLiteral("Impossibile confermare la transazione: %1").arg(m_db.lastError().text()),
                               m_origine);
    // Reached only after a successful commit; when the commit fails, the flag stays true and the
    // destructor rolls back.
    m_aperta = false;
}

} // namespace schema
