/*
 * Measures texts against the column sizes in the schema description and words the refusal; it only
 * returns the message, and stopping the write is up to the caller.
 */
#include "LunghezzaColonne.h"

#include "CampiSchema.h"

namespace LunghezzaColonne {

int Massimo(const QString& tabella, const QString& colonna) {
    const CampoSchema* campo = CampiSchema::Trova(tabella, colonna);
    return campo ? campo->Caratteri() : 0;
}

int LimitePiuStretto(int a, int b) {
    // 0 means no limit, so a plain minimum would let it win: 30 and 50 give 30, but 0 and 50 give
    // 50 through qMax.
    return a > 0 && b > 0 ? qMin(a, b) : qMax(a, b);
}

QString Eccedenza(const QString& campo, const QVariant& valore, int massimo) {
    // Only a variant holding a QString is measured; numbers, dates and byte arrays pass whatever
    // their length.
    if (massimo <= 0 || valore.typeId() != QMetaType::QString)
        return QString();
    // a column's size counts characters, not the halves of a character outside the basic plane
    const qsizetype lunghezza = valore.toString().toUcs4().size();
    if (lunghezza <= massimo)
        return QString();
    if (campo.trimmed().isEmpty())
        return QStringLiteral("Un testo di %1 caratteri supera i %2 consentiti: il dato non è stato salvato")
            .arg(lunghezza)
            .arg(massimo);
    return QStringLiteral("Il campo %1 accetta al massimo %2 caratteri: il testo inserito ne contiene %3")
        .arg(campo.trimmed())
        .arg(massimo)
        .arg(lunghezza);
}

} // namespace LunghezzaColonne
