#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class QSqlQuery;

#include "Dialetto.h"

// The rows of a list statement for a grid, read a page at a time: opening counts the rows and reads the
// columns; a row is read (with its whole page) only when the grid or a caller asks for it, so a list of a
// million quotes opens as fast as its first page. Values are bound, never written into the text.
class ModelloElenco : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RighePagina = 100;

    explicit ModelloElenco(QObject* parent = nullptr);

    // Opens the statement with its bound values (positional "?"). On failure throws ErroreEsecuzione and
    // keeps the rows it showed before.
    void Apri(const QSqlDatabase& db, const QString& sql, const QVariantList& valori = {});
    // Reads the same statement again (the rows may have changed).
    void Rileggi();
    // Empties the list.
    void Chiudi();

    bool Aperto() const { return m_aperto; }
    const QString& Sql() const { return m_sql; }
    const QVariantList& Valori() const { return m_valori; }
    // Number of rows of the statement.
    int ContaRecord() const { return m_righe; }
    // The columns of the statement (names, types, tables they come from, when the driver tells them).
    const QSqlRecord& Record() const { return m_record; }
    // The column of that name (any case; "Table.Column" also matches a column named "Column" of that table), -1 when
    // none.
    int IndiceColonna(const QString& nome) const;
    // True when the column holds dates that SQLite keeps as texts.
    bool ColonnaData(int colonna) const { return colonna >= 0 && colonna < int(m_data.size()) && m_data[colonna]; }
    // The statement that reads a page of the open list (0-based), with the same bound values.
    QString SqlPagina(int pagina) const { return sqlPagina(m_sql, pagina); }
    // The value of a cell as read (dates as QDate on every engine, Null as an invalid QVariant).
    QVariant Valore(int riga, int colonna) const;
    // The value as stored, without a pending change (Null for the new row).
    QVariant ValoreLetto(int riga, int colonna) const;

    // Columns (0-based) that make a row unique: pages are read in the statement's order and then by them, so
    // rows that tie in that order never move from one page to another.
    void ImpostaColonneChiave(const QList<int>& colonne) { m_chiavi = colonne; }

    // A cheaper reading of the statement that its window may know, giving the same rows in the same order with
    // the same bound values (e.g. a joined table read only for the rows of the page). `pagina` answers the
    // statement of `righe` rows from row `salto` in the order `ordine` (the statement's own order followed by the
    // key columns, as positions in the select list); `conteggio` the statement that counts the rows. An empty
    // answer reads the statement as it stands.
    struct Lettura {
        std::function<QString(const QString& sql, const QString& ordine, int righe, qint64 salto)> pagina;
        std::function<QString(const QString& sql)> conteggio;
    };
    void ImpostaLettura(Lettura lettura) { m_lettura = std::move(lettura); }

    // Date format of the display ("dd/mm/yyyy": the program's letters, "nn" for minutes).
    void ImpostaFormatoData(const QString& formato);
    // Caption of a column; an empty caption shows the field's name.
    void ImpostaTitolo(int colonna, const QString& titolo);
    QString Titolo(int colonna) const;

    // True when the column holds numbers (by the driver's type).
    bool numerico(int colonna) const;
    // A number as read (some drivers give NUMERIC columns as C-locale texts).
    static double numero(const QVariant& valore);
    // Display mask of a column's numbers (UtilGenerali::FormattaValore); blank: as read.
    void ImpostaFormato(int colonna, const QString& maschera);

    // ---- edit mode: one pending row at a time, written by the list engine -------------------------------
    // Cells may be edited (except the locked columns). Off by default: the list is only read.
    void ImpostaModificabile(bool modificabile);
    bool Modificabile() const { return m_modificabile; }
    void BloccaColonna(int colonna, bool bloccata);
    bool ColonnaBloccata(int colonna) const { return m_bloccate.contains(colonna); }
    // What an edit of a cell goes through (the engine's conversion and the window's check); without it the
    // value is taken as it comes.
    void ImpostaControlloCella(std::function<bool(const QModelIndex&, const QVariant&)> controllo) {
        m_controllo = std::move(controllo);
    }
    // The pending row (-1 none): a stored row with changed cells, or the new row after the stored ones.
    int RigaInModifica() const { return m_rigaMod; }
    bool RigaNuova() const { return m_nuova; }
    // True when the cell of the pending row was given a value not yet written.
    bool CellaCambiata(int riga, int colonna) const { return riga == m_rigaMod && m_valoriMod.contains(colonna); }
    // The values given to the pending row, by column.
    const QHash<int, QVariant>& ValoriInModifica() const { return m_valoriMod; }
    // Appends an empty row after the stored ones as the pending row; answers its index.
    int AggiungiRigaNuova();
    // Gives a cell a value (the row becomes the pending one). False when another row is pending.
    bool ImpostaValore(int riga, int colonna, const QVariant& valore);
    // Forgets the pending row's values (a new row goes away).
    void AnnullaModifica();

    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

signals:
    // A page could not be read (its cells show blank); `numero` is the database error's number.
    void erroreDati(int numero);

private:
    QString sqlPagina(const QString& sql, int pagina) const;
    QString sqlConteggio(const QString& sql) const;
    QList<QVariantList> leggiRighe(QSqlQuery& q, const std::vector<bool>& date) const;
    void caricaPagina(int pagina) const;
    QVariant leggibile(bool data, const QVariant& grezzo) const;

    QSqlDatabase m_db;
    QString m_sql;
    QVariantList m_valori;
    QList<int> m_chiavi;
    Lettura m_lettura;
    QSqlRecord m_record;
    std::vector<bool> m_data;               // SQLite: the column is declared as a date
    QHash<QString, QSet<QString>> m_dateDi; // SQLite: date columns of each table read so far
    QString m_connessioneDate;
    bool m_aperto = false;
    int m_righe = 0;
    QString m_formatoQt = QStringLiteral("dd/MM/yyyy");
    QHash<int, QString> m_titoli;
    QHash<int, QString> m_formati;
    bool m_modificabile = false;
    QSet<int> m_bloccate;
    std::function<bool(const QModelIndex&, const QVariant&)> m_controllo;
    int m_rigaMod = -1;
    bool m_nuova = false;
    QHash<int, QVariant> m_valoriMod;
    // Pages read, most recent last; only a few are kept.
    mutable QHash<int, QList<QVariantList>> m_pagine;
    mutable QList<int> m_recenti;
};
