#include "GuardiaTransazione.h"

#include <QSqlDatabase>

#include "AreaLavoro.h"
#include "ErroreEsecuzione.h"
#include "TransazioniConnessione.h"

namespace {
QSqlDatabase connessione(const QString& nome) {
    return QSqlDatabase::database(nome, false);
}
} // namespace

GuardiaTransazione::GuardiaTransazione(int areaLavoro) : GuardiaTransazione(AreaLavoro::Database(areaLavoro)) {}

GuardiaTransazione::GuardiaTransazione(const QSqlDatabase& db) : m_connessione(db.connectionName()) {
    TransazioniConnessione::Avvia(db);
}

GuardiaTransazione::~GuardiaTransazione() {
    if (!m_aperta)
        return;
    try {
        TransazioniConnessione::Annulla(connessione(m_connessione));
    } catch (const ErroreEsecuzione&) {
        // The error being reported is the one that ended the scope; a lost connection has rolled back anyway.
    }
}

void GuardiaTransazione::Conferma() {
    m_aperta = false; // a failed commit has already rolled back, so there is nothing left to undo
    TransazioniConnessione::Conferma(connessione(m_connessione));
}

void GuardiaTransazione::Annulla() {
    m_aperta = false;
    TransazioniConnessione::Annulla(connessione(m_connessione));
}
