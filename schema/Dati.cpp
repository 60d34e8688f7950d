/*
 * Writes rows into the tables that the schema description knows. Inserisci checks the table and
 * the column names against it, builds an INSERT with a placeholder for each column, and passes
 * each value through ValoreLegato for the engine in use before binding it. An unknown name throws
 * before any SQL is run.
 */
#include "Dati.h"

#include <ErroreEsecuzione.h>
#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace schema {

QVariant ValoreLegato(Dialetto dialetto, const Colonna& colonna, const QVariant& valore) {
    // Nulls go through untouched, so a missing date is bound as NULL and not as empty text.
    if (dialetto != Dialetto::SQLite || !valore.isValid() || valore.isNull())
        return valore;
    if (colonna.tipo == TipoColonna::Data && valore.canConvert<QDate>())
        return valore.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    // A bare date given to a date-time column gets midnight: 2 January 2024 becomes '2024-01-02
    // 00:00:00'.
    if (colonna.tipo == TipoColonna::DataOra && valore.canConvert<QDateTime>())
        return valore.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return valore;
}

void Inserisci(QSqlDatabase& db, const QString& tabella, const ValoriRiga& valori) {
    const Tabella* t = TrovaTabella(tabella);
    if (!t)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Tabella sconosciuta: %1").arg(tabella),
                               QStringLiteral("Inserisci"));
    QStringList nomi;
    QStringList segnaposto;
    QList<const Colonna*> colonne;
    for (const auto& [nome, valore] : valori) {
        const Colonna* c = t->colonna(nome);
        if (!c)
            throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato,
                                   QStringLiteral("Colonna sconosciuta: %1.%2").arg(t->nome, nome),
                                   QStringLiteral("Inserisci"));
        // Names come from the description, never from the caller's text.
        nomi << c->nome;
        segnaposto << QStringLiteral("?");
        colonne << c;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(t->nome, nomi.join(QStringLiteral(", ")), segnaposto.join(QStringLiteral(", "))));
    const Dialetto dialetto = DialettoDi(db);
    // Position ties the lists together: colonne[i], the i-th name and the i-th '?' all come from
    // valori[i].
    for (int i = 0; i < valori.size(); ++i)
        q.addBindValue(ValoreLegato(dialetto, *colonne[i], valori[i].second));
    if (!q.exec())
        throw ErroreEsecuzione(
            q.lastError().nativeErrorCode().toLong(),
            QStringLiteral("Impossibile scrivere nella tabella %1: %2").arg(t->nome, q.lastError().text()),
            QStringLiteral("Inserisci"));
}

} // namespace schema
