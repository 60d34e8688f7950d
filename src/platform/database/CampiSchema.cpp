/*
 * Holds the schema's columns in one process-wide hash and translates each column's kind into the
 * numbers a grid or text box asks for. Registra fills the hash and Trova reads it, both through
 * the same key function, so a lookup made before registration finds nothing.
 */
#include "CampiSchema.h"

#include <QHash>

namespace {

// Both halves are trimmed and lowered, so " Clienti" and "NOME" give "clienti.nome".
QString chiave(const QString& tabella, const QString& colonna) {
    return tabella.trimmed().toLower() + QLatin1Char('.') + colonna.trimmed().toLower();
}

QHash<QString, CampoSchema>& campi() {
    static QHash<QString, CampoSchema> tutti;
    return tutti;
}

} // namespace

int CampoSchema::TipoDao() const {
    // Several kinds share a number (a counter answers 4 like a 32-bit integer), so the kind cannot
    // be recovered from the answer.
    switch (tipo) {
    case TipoColonna::Codice:
    case TipoColonna::Testo:
        return 10;
    case TipoColonna::Memo:
        return 12;
    case TipoColonna::Intero16:
        return 3;
    case TipoColonna::Intero32:
    case TipoColonna::Contatore:
        return 4;
    case TipoColonna::Doppio:
        return 7;
    case TipoColonna::Importo:
        return 5;
    case TipoColonna::Data:
    case TipoColonna::DataOra:
        return 8;
    }
    return 10;
}

int CampoSchema::Dimensione() const {
    switch (tipo) {
    case TipoColonna::Codice:
    case TipoColonna::Testo:
        return dimensione;
    case TipoColonna::Memo:
        return 0;
    case TipoColonna::Intero16:
        return 2;
    case TipoColonna::Intero32:
    case TipoColonna::Contatore:
        return 4;
    case TipoColonna::Doppio:
    case TipoColonna::Importo:
    case TipoColonna::Data:
    case TipoColonna::DataOra:
        return 8;
    }
    return 0;
}

int CampoSchema::Caratteri() const {
    return tipo == TipoColonna::Codice || tipo == TipoColonna::Testo ? dimensione : 0;
}

namespace CampiSchema {

void Registra(const QList<CampoSchema>& nuovi) {
    for (const CampoSchema& c : nuovi)
        campi().insert(chiave(c.tabella, c.colonna), c);
}

const CampoSchema* Trova(const QString& tabella, const QString& colonna) {
    const auto it = campi().constFind(chiave(tabella, colonna));
    // The pointer leads into the hash itself. A later Registra may move or replace entries, so it
    // must not be kept across one.
    return it == campi().constEnd() ? nullptr : &it.value();
}

bool Registrato() {
    return !campi().isEmpty();
}

} // namespace CampiSchema
