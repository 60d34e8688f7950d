#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

class GestConnessioni;

// What a grid window answers about a record-set field ("type", "size", "sourcetable", ...): taken from the
// schema's description (CampiSchema) when the field is a column of a described table, from the driver otherwise.
struct AttributiCampo {
    QString nome;              // the field's name in the record-set
    QString tabellaOrigine;    // the table it comes from; blank for an expression or when unknown
    QString colonnaOrigine;    // the column it comes from
    int tipo = 10;             // the field type number (10 text, 12 memo, 3, 4 integers, 7 double, 5 amount, 8 date)
    int dimensione = 0;        // characters of a text, bytes of a number or date
    int caratteri = 0;         // characters a text box may take; 0 no limit (a number, a memo, unknown)
    bool aggiornabile = false; // the record-set can write it (an updatable record-set, a column of its table)
};
class RecordsetAperto;
class ModelloRecordset;

// The record-set component: record-sets opened by SQL on a named connection, addressed by a text handle.
// Kind 4 is a read-only snapshot; kinds 2 (dynaset) and 1 are updatable: a single-table SELECT whose writes
// become INSERT / UPDATE / DELETE by the table's primary key. Field names ignore letter case; in a join the
// SQL aliases ambiguous columns AS "Table.Col". Every failure throws ErroreEsecuzione (3021 no current record,
// 3022 duplicate key, 3197 write conflict, 3027 write on a snapshot, 3265 unknown field, 3420 unknown handle).
// Destroying the object closes every record-set it opened.
class GestRecordset {
public:
    GestRecordset();
    ~GestRecordset();
    GestRecordset(const GestRecordset&) = delete;
    GestRecordset& operator=(const GestRecordset&) = delete;

    // Opens `sql` on the manager's connection and answers the handle, positioned on the first record.
    // A non-blank `nome` becomes the handle; an open record-set of that handle is replaced once the new query
    // has run (when the query fails the old one stays). The handle's grid model, when one was asked for,
    // carries over to the new rows, and the record that was current stays current (same key, else same row);
    // without a model the new record-set starts on its first record.
    QString ApriRecordset(GestConnessioni& gestore, const QString& connessione, const QString& nome, const QString& sql,
                          bool opzione = false, int tipo = 4);
    QString ApriRecordset(GestConnessioni* gestore, const QString& connessione, const QString& nome, const QString& sql,
                          bool opzione = false, int tipo = 4);

    // Closes the record-set and frees the handle; an unknown or blank handle does nothing.
    void ChiudiRecordset(const QString& handle);

    bool RecordsetVuoto(const QString& handle) const;
    // True past the last record.
    bool FineRecordset(const QString& handle) const;
    int NumeroRecord(const QString& handle) const;
    // 0-based position of the current record; -1 when there is none.
    int PosizioneRecord(const QString& handle) const;
    // To the first record (on an empty record-set: past the end, no error).
    void PrimoRecord(const QString& handle);
    // To the next record; 3021 when already past the last.
    void RecordSuccessivo(const QString& handle);

    // The field's value in the current record (or in the record being edited). Kind 5: a double, Null or
    // empty giving 0; 3: a 32-bit integer (Null 0, overflow 6); 2: a 16-bit integer; 8: a text (Null blank);
    // 7: a date or date-time from a date column or an ISO text, a number as stored, Null empty; no kind (-1)
    // or any other: the value as stored, Null giving an empty (invalid) value. Date columns give QDate /
    // QDateTime on every engine. A column of a queried table that the query did not select gives an empty
    // value (0 with the numeric kinds).
    QVariant ValoreCampo(const QString& handle, const QString& campo, int tipo = -1) const;
    // The same; `flag` is not looked at (a loop without it makes no variant for it on every read).
    QVariant ValoreCampo(const QString& handle, const QString& campo, int tipo, const QVariant& flag) const;
    // The field's value with Null kept (ValoreNull()).
    QVariant ValoreCampoGrezzo(const QString& handle, const QString& campo) const;

    // Sets a field of the record being inserted or edited: a number, a text, a date or Null. A window passes
    // what its control holds (a text box's text()), never the control.
    void ImpostaCampo(const QString& handle, const QString& campo, const QVariant& valore);

    void NuovoRecord(const QString& handle);
    void ModificaRecord(const QString& handle);
    // Stores the record being inserted or edited; 3197 when the edited row is no longer in the table.
    void AggiornaRecord(const QString& handle);
    // Drops the pending insert or edit.
    void AnnullaModifica(const QString& handle);
    // Deletes the current record; afterwards RecordSuccessivo or PrimoRecord reach the remaining records.
    void EliminaRecord(const QString& handle);
    // Makes the last added record current.
    void PosizionaSuAggiunto(const QString& handle);

    // Copies every source record, from the first, into new destination records, each stored. Flags:
    // `soloComuni` skips source fields the destination lacks, `salva` stores each copy (always done here),
    // `senzaContatori` leaves the columns the database numbers to it. 0 when all were stored; on failure
    // -(n + 100) where n is the run-time error number, the records stored before staying.
    long CopiaTuttiRecord(const QString& sorgente, const QString& destinazione, bool soloComuni = true,
                          bool salva = true, bool senzaContatori = false);
    // Copies the current source record into a new destination record; with `salva` false it stays open for
    // field changes and AggiornaRecord. 0 on success, -(n + 100) on failure (no record left pending).
    long CopiaRecordCorrente(const QString& sorgente, const QString& destinazione, bool soloComuni = true,
                             bool salva = false, bool senzaContatori = false);

    // The attributes of a field (3265 for an unknown field).
    AttributiCampo Attributi(const QString& handle, const QString& campo) const;

    // The handle's table model a grid binds to, with bookmarks, absolute position, in-cell editing and the
    // current-record signal; it stays the same across re-queries under the handle and goes when it closes.
    ModelloRecordset* RecordsetDao(const QString& handle);

private:
    RecordsetAperto& trova(const QString& handle) const;

    QHash<QString, std::shared_ptr<RecordsetAperto>> m_aperti; // lower-case handle -> record-set
    // The last handle asked for, as the caller spelled it: loops ask for the same one row after row.
    mutable QString m_ultimoHandle;
    mutable RecordsetAperto* m_ultimo = nullptr;
    int m_contatore = 0;
};
