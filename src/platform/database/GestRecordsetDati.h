#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QSqlQuery>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Dialetto.h"
#include "GestRecordsetCelle.h"

#include "GestRecordset.h"

class ModelloRecordset;
class QSqlRecord;

// Two texts alike; at once when they are the same text (a name a loop passes row after row).
inline bool StessoTesto(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
class RisultatoPg;

// One open record-set: the rows of a SELECT held in memory (copied whole when it opens, or for a read-only one on
// PostgreSQL the driver's own result), a current record, and for an updatable
// record-set (single-table SELECT) the writes as INSERT / UPDATE / DELETE by primary key on the same
// connection (so they join its transaction). Every failure throws ErroreEsecuzione.
class RecordsetAperto {
public:
    // Runs the query; `aggiornabile` allows writes. Positioned on the first record.
    RecordsetAperto(const QSqlDatabase& db, const QString& sql, bool aggiornabile);
    ~RecordsetAperto();
    RecordsetAperto(const RecordsetAperto&) = delete;
    RecordsetAperto& operator=(const RecordsetAperto&) = delete;

    bool Vuoto() const { return m_righe == 0; }
    bool Fine() const { return m_pos >= m_righe; }
    int NumeroRecord() const { return m_righe; }
    // 0-based position of the current record; -1 when there is none.
    int Posizione() const { return haCorrente() ? m_pos : -1; }

    void Primo();
    // Throws 3021 when already past the last record.
    void Successivo();
    // Moves to a 0-based row; past the end means no current record.
    void VaiARiga(int riga);

    // The field's value by value kind (see GestRecordset::ValoreCampo); Null kept when `grezzo`.
    QVariant Valore(const QString& campo, int tipo, bool grezzo) const;
    // Sets a field of the record being inserted or edited.
    void Imposta(const QString& campo, const QVariant& valore);

    void Nuovo();
    void Modifica();
    void Aggiorna();
    void AnnullaModifica();
    void Elimina();
    void PosizionaSuAggiunto();

    // Copies the current record of `sorgente` into a new record of this record-set (left open).
    // `soloComuni`: source fields this record-set lacks are skipped (else 3265); `senzaContatori`: the
    // columns the database numbers itself are left to it.
    void CopiaDa(const RecordsetAperto& sorgente, bool soloComuni, bool senzaContatori);

    // True while an insert or edit is pending.
    bool InModifica() const { return m_modo != Modo::Nessuno; }
    // Writes one cell of a row at once (the row becomes current): edit, set, store; on failure the pending
    // edit is dropped and the error thrown.
    void ScriviCella(int riga, int colonna, const QVariant& valore);
    // Takes over the grid model of the record-set this one replaces under the same handle and, when there
    // is one, makes current the record that was current there (same key, else same values, else same row).
    void SubentraA(RecordsetAperto& vecchio);

    // For the grid model.
    int colonne() const { return m_colonne; }
    const QString& nomeColonna(int c) const { return m_nomi.at(c); }
    QVariant cella(int riga, int colonna) const;
    int idRiga(int riga) const { return m_id.empty() ? riga : m_id.at(riga); }
    int rigaDaId(int id) const;
    ModelloRecordset* modello();
    // The attributes of a column (see AttributiCampo); the column by name throws 3265 when unknown.
    AttributiCampo attributi(int colonna) const;
    AttributiCampo attributi(const QString& campo) const;
    // True when an in-cell edit may write the column (an updatable record-set, a column of its table that
    // the database does not fill itself).
    bool colonnaScrivibile(int colonna) const;
    // The column of a field name, -1 when the record-set has none.
    int indiceColonna(const QString& campo) const { return trovaSenzaErrore(campo); }

private:
    // Names, source tables, date columns, driver types and lengths of the query's columns.
    void descriviColonne(const QSqlRecord& record, bool multipla);
    // Reads every row of the query into the record-set's own cells.
    void leggiRighe(QSqlQuery& q);
    static constexpr int kAssente = -2; // a column of a queried table that the query did not select

    bool haCorrente() const { return m_pos >= 0 && m_pos < m_righe && !m_cancellato; }
    void richiediCorrente() const;
    void richiediScrittura() const;
    int indiceCampo(const QString& nome) const;
    int risolvi(const QString& nome) const;
    int trovaSenzaErrore(const QString& nome) const;
    QVariant leggibile(int colonna, const QVariant& grezzo) const;
    // A row's cell as the driver gave it.
    QVariant grezza(int riga, int colonna) const;
    // The cell of the current record (or of the record being edited) for a resolved column.
    QVariant cellaCorrente(int colonna) const;
    void preparaScrittura();
    QString condizioneChiave(std::vector<QVariant>& valori) const;
    void inserisci();
    void aggiornaEsistente();
    AttributiCampo calcolaAttributi(int colonna) const;
    int rigaCorrispondente(const RecordsetAperto& vecchio, int riga);
    void notificaPosizione(int prima);
    // The bookmarks written out, before rows are added or taken away.
    void fissaBookmark();

    QSqlDatabase m_db;
    Dialetto m_dialetto;
    bool m_aggiornabile;
    QString m_tabella;          // the table written; empty when the query reads several
    QStringList m_tabelleQuery; // lower-case tables named after FROM / JOIN
    int m_colonne = 0;
    QStringList m_nomi;
    std::vector<QString> m_origine; // lower-case table of each column, when the driver tells it
    std::vector<bool> m_data;       // SQLite: column declared as a date
    std::vector<int> m_tipoDriver;  // the driver's value type of each column (QMetaType id)
    std::vector<int> m_lunghezza;   // the driver's length of each column, -1 when it does not tell
    // Every row, read when the record-set opens: the statement is done before the caller moves on, so what the
    // caller writes meanwhile (on the same table too) never shows in the rows, or changes how they are read.
    CelleRecordset m_celle;
    // A read-only record-set on a driver that holds the whole result in client memory reads its cells from
    // that result, without a copy of its own (m_celle stays empty).
    mutable std::optional<QSqlQuery> m_risultato;
    std::unique_ptr<RisultatoPg> m_lettorePg; // that result read straight, when the driver's types allow
    // Stable row identities (bookmarks); empty while every row is where it was read, its identity its place.
    std::vector<int> m_id;
    int m_prossimoId = 0;
    int m_righe = 0;
    int m_pos = 0;
    bool m_cancellato = false;
    int m_idAggiunto = -1;
    mutable QHash<QString, int> m_cache;
    // The names read so far in the order they were asked for, with their columns: a loop asks for the same
    // fields in the same order on every record, so the name after the last one asked is tried first.
    mutable std::vector<std::pair<QString, int>> m_nomiLetti;
    mutable std::size_t m_nomeAtteso = 0;

    enum class Modo { Nessuno, Nuovo, Modifica };
    Modo m_modo = Modo::Nessuno;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_impostato;
    bool m_schemaLetto = false;
    std::vector<int> m_chiave;     // record-set columns of the primary key
    std::vector<bool> m_contatore; // record-set columns numbered by the database
    std::vector<bool> m_diTabella; // record-set columns that are columns of the table

    mutable std::vector<AttributiCampo> m_attributi; // per column, worked out on first use

    std::unique_ptr<ModelloRecordset> m_modello;
    friend class ModelloRecordset;
};
