/*
 * Replaces a document's rows in one table with its rows from another, inside the database: it
 * checks the source, deletes from the destination, then inserts from a SELECT. The three
 * statements share one filter and go through esegui, which binds the key. Exceptions end up in the
 * returned EsitoTrasferimento. No transaction is opened here, so undoing the delete after a failed
 * insert rests on the caller.
 */
#include "TrasferimentoInBlocco.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "TabelleDocumento.h"

namespace documents {

namespace {

const QString kOrigine = QStringLiteral("TrasferisciInBlocco");

// The columns of a table, as a query without rows reports them (the same way on every engine).
QSqlRecord colonne(const QSqlDatabase& db, const QString& tabella) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE 1 = 0")))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    return q.record();
}

// The destination's columns that the source also has, in the destination's order.
QStringList colonneComuni(const QSqlDatabase& db, const QString& origine, const QString& destinazione) {
    const QSqlRecord sorgente = colonne(db, origine);
    const QSqlRecord arrivo = colonne(db, destinazione);
    QStringList comuni;
    // A column found in only one table is left out: source Anno, NumRif, X and destination NumRif,
    // Anno, Y give NumRif, Anno.
    for (int c = 0; c < arrivo.count(); ++c)
        if (sorgente.contains(arrivo.fieldName(c)))
            comuni.append(arrivo.fieldName(c));
    return comuni;
}

// Runs the statement with the document's key bound; throws ErroreEsecuzione on failure.
QSqlQuery esegui(const QSqlDatabase& db, const QString& sql, qint16 anno, qint32 numero) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    // The values are bound by position, so the filter must name Anno first and the document number
    // second.
    q.addBindValue(anno);
    q.addBindValue(numero);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    return q;
}

} // namespace

EsitoTrasferimento TrasferisciInBlocco(qint16 anno, qint32 numero, const QVariant& tabellaOrigine,
                                       const QVariant& tabellaDestinazione, bool chiaveNumRif) {
    EsitoTrasferimento esito;
    // Tells a failure of the insert from one in the earlier steps.
    bool copiando = false;
    try {
        const QString origine = TabellaAmmessa(tabellaOrigine);
        const QString destinazione = TabellaAmmessa(tabellaDestinazione);
        const QString filtro = QStringLiteral(" WHERE Anno = ? AND ") +
                               (chiaveNumRif ? QStringLiteral("NumRif") : QStringLiteral("NumReg")) +
                               QStringLiteral(" = ?");
        const QSqlDatabase db = Gestore().DatabaseConnessione(shell::globali().gsConnPrimaria);

        // Tested before the delete, because an empty source would otherwise wipe the destination's
        // rows.
        if (!esegui(db, QStringLiteral("SELECT 1 FROM ") + origine + filtro, anno, numero).next()) {
            esito.risultato = 0; // nothing to copy: the destination stays as it is
            return esito;
        }
        esegui(db, QStringLiteral("DELETE FROM ") + destinazione + filtro, anno, numero);
        // The same list serves the INSERT and the SELECT, so values are paired by name even when
        // the tables order their columns differently.
        const QString comuni = colonneComuni(db, origine, destinazione).join(QStringLiteral(", "));
        copiando = true;
        const QSqlQuery inserite =
            esegui(db,
                   QStringLiteral("INSERT INTO ") + destinazione + QStringLiteral(" (") + comuni +
                       QStringLiteral(") SELECT ") + comuni + QStringLiteral(" FROM ") + origine + filtro,
                   anno, numero);
        // Qt answers -1 here when the driver cannot tell the number of rows.
        esito.righe = inserite.numRowsAffected();
        esito.risultato = 0;
    } catch (...) {
        const ErroreCatturato e = CatturaErrore();
        esito.erroreCopia = copiando;
        esito.numero = e.numero;
        esito.descrizione = e.descrizione;
        // The duplicate is looked for only when the insert itself failed.
        if (copiando)
            esito.doppione = DoppioneDocumento(e.numero, tabellaDestinazione.toString(), anno, numero);
    }
    return esito;
}

} // namespace documents
