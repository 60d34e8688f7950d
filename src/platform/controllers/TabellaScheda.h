#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "GestRecordset.h"

class CampiScheda;
class GestConnessioni;
class QSqlDatabase;

// The record page's table: the connection and the table's columns, the stored record the page shows (a
// record-set of that one row), the keys a search finds, and the writes of one row by its key. A write over a
// stored row goes only over the row as the page read it, and only with what the page changed.
class TabellaScheda {
public:
    explicit TabellaScheda(const CampiScheda& campi) : m_campi(campi) {}
    ~TabellaScheda();
    TabellaScheda(const TabellaScheda&) = delete;
    TabellaScheda& operator=(const TabellaScheda&) = delete;

    void ImpostaConnessione(GestConnessioni* gestore, const QString& connessione);
    void ImpostaTabella(const QString& tabella) { m_tabella = tabella; }
    const QString& Tabella() const { return m_tabella; }

    // The kind of each of the table's columns, by lower-case name. Throws ErroreEsecuzione without a
    // connection, for a table name that is no plain identifier, or when the table does not exist.
    QHash<QString, QMetaType> TipiColonne() const;
    // The key fields' columns, in registration order.
    QStringList ColonneChiave() const;
    // The keys of the rows meeting `condizioni` (bound to `valori`) in `ordine`; at most `limite` when above 0.
    QList<QVariantList> CercaChiavi(const QString& condizioni, const QVariantList& valori, const QString& ordine,
                                    int limite) const;

    // The stored record of `chiave` becomes the one shown; false (none shown) when there is no such row.
    bool Apri(const QVariantList& chiave);
    void Chiudi();
    GestRecordset& Recordset() { return m_recordset; }
    const QString& Handle() const { return m_handle; }
    // The stored value of a column of the record shown.
    QVariant Valore(const QString& colonna) const;
    // The key of the record shown; empty when none is.
    QVariantList ChiaveMostrata() const;

    // Inserts the row, or writes over the stored row of `chiaveVecchia` the columns whose value differs from the
    // record shown. Throws ErroreEsecuzione (ConflittoScrittura) when that row is gone or another workstation
    // changed, since it was read, a column the page shows; on PostgreSQL the row then stays locked until the
    // write's transaction ends.
    void ScriviRiga(const QStringList& colonne, const QVariantList& valori, bool nuovo,
                    const QVariantList& chiaveVecchia);
    // Throws ErroreEsecuzione (NessunRecordCorrente) when no row had that key.
    void CancellaRiga(const QVariantList& chiave);

private:
    QSqlDatabase database() const;
    void verificaRigaLetta(const QVariantList& chiave);
    // The key as SQL text for the record-set component: typed literals (numbers, dates, quoted texts).
    QString condizioniChiave(const QVariantList& chiave) const;

    const CampiScheda& m_campi;
    GestConnessioni* m_gestore = nullptr;
    QString m_connessione;
    QString m_tabella;
    GestRecordset m_recordset;
    QString m_handle;
};
