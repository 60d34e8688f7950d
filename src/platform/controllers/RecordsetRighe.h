#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "Varianti.h"

class CampoRiga;
class GestConnessioni;
class GestRecordset;
class QSqlDatabase;
class QSqlRecord;

// The rows controller's side of the working table: the connection and the table's columns, the record-set the
// current row is read from and written through (every row in key order, or the current row alone read by its
// key), and the values written from the registered fields' texts.
class RecordsetRighe {
public:
    using CampiRighe = std::vector<std::unique_ptr<CampoRiga>>;
    // `soloRigaCorrente` is the controller's switch of a record-set that holds the current row alone.
    RecordsetRighe(const CampiRighe& campi, const bool& soloRigaCorrente);
    ~RecordsetRighe();
    RecordsetRighe(const RecordsetRighe&) = delete;
    RecordsetRighe& operator=(const RecordsetRighe&) = delete;

    void ImpostaGestConnessioni(GestConnessioni* gestore) { m_gestore = gestore; }
    void ImpostaConnessione(const QString& nome) { m_connessione = nome; }
    void ImpostaTabella(const QString& tabella);
    const QString& Tabella() const { return m_tabella; }
    // True when the connection is set and open.
    bool Collegato() const;
    QSqlDatabase Database() const;
    // The working table's columns (names as the database folds them), read once.
    const QSqlRecord& Struttura() const;

    GestRecordset* Recordset() const { return m_recordset.get(); }
    const QString& Handle() const { return m_handle; }
    // The record-set of every row; with a record-set of the current row alone, of the row whose key columns
    // `colonne` hold `valori` (none: an empty one, for a new row).
    void Apri(const QStringList& colonne = {}, const QVariantList& valori = {});
    // A record-set that may hold what the table no longer does is dropped (the current row's alone) or read again.
    void Scarta();
    // On stored row `rigaDati` (0-based, data order), whose key columns `colonne` the grid shows `attesi` in;
    // false when the record-set does not hold it.
    bool Posiziona(int rigaDati, const QStringList& colonne, const QVariantList& attesi);
    // On the row whose key columns `colonne` hold `chiave`, looked through every row held.
    bool PosizionaSuChiave(const QStringList& colonne, const QVariantList& chiave);
    // The record-set again with the row just inserted: the row alone as the table holds it now, or every row
    // in key order; positioned on it (else on the first row).
    void RiapriSullaRigaNuova(const QStringList& colonne, const QVariantList& chiave);
    QVariant Valore(const QString& colonna) const;
    // The values of columns `colonne` in the record-set's current row.
    QVariantList Valori(const QStringList& colonne) const;
    // The value a field is written with when its owner holds one beside the control's text (nothing: the text).
    using ValoreDelCampo = std::function<std::optional<QVariant>(const CampoRiga& campo)>;
    // Writes the fields on the current row (a new one when `inserimento`): the value `valore` answers for a field,
    // else its text; a stored row's field whose text is still as `fotografia` holds it keeps its stored value
    // exactly.
    void ScriviCampi(bool inserimento, const QStringList& fotografia, const ValoreDelCampo& valore = {});

private:
    // The kind of literal a value of the working table's column is written as in a condition.
    TipoLetterale tipoLetterale(const QString& colonna) const;
    QVariant valoreDaScrivere(const CampoRiga& campo, const QString& colonna, const QString& testo) const;
    // A value given as such (not a text): a null is a blank, a number goes to an integer column rounded.
    QVariant valoreDato(const CampoRiga& campo, const QString& colonna, const QVariant& valore) const;
    bool colonnaIntera(const QString& colonna) const;

    const CampiRighe& m_campi;
    const bool& m_soloRigaCorrente;
    GestConnessioni* m_gestore = nullptr;
    QString m_connessione;
    QString m_tabella;
    std::unique_ptr<GestRecordset> m_recordset;
    QString m_handle;
    mutable std::unique_ptr<QSqlRecord> m_struttura;
    mutable QHash<QString, bool> m_colonneData;
};
