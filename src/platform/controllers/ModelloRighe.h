#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <vector>

#include "CelleRighe.h"

// The rows grid's model: the rows of the grid's query, read once with a forward-only query and kept in
// memory, so that a single row can be read again after it was saved without reading the others.
// A new row being typed shows as an empty line ("*" in the row header) at its insert position.
class ModelloRighe : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloRighe(QObject* parent = nullptr);

    // True for a value held as a number.
    static bool Numerico(const QVariant& v);
    // How a value shows, in the grid and in the field boxes: numbers by `mascheraNumeri` (none: all their
    // digits, decimal comma), dates (also ISO texts) by `formatoData`, Null as blank.
    static QString TestoDi(const QVariant& v, const QString& mascheraNumeri, const QString& formatoData);

    // Reads every row of `sql`; throws ErroreEsecuzione on a database error (the rows shown stay).
    void Carica(const QSqlDatabase& db, const QString& sql);
    // Reads again the one row of `sql` whose columns `colonne` hold `valori` and puts it at `riga`.
    // False (nothing changed) when the query does not give exactly that one row.
    bool RileggiRiga(const QSqlDatabase& db, const QString& sql, int riga, const QStringList& colonne,
                     const QVariantList& valori);
    // True when the numbers of column `colonna` grow strictly from row to row: the grid is in that column's order.
    bool InOrdine(int colonna) const;
    // The first stored row whose value in column `colonna` (in order, see InOrdine) is `valore` or more;
    // Righe() when none.
    int PrimaDa(int colonna, const QVariant& valore) const;
    // Reads again the rows of `sql` whose column `colonna` is `da` or more and puts them, in that column's
    // order, in place of the stored rows from the first of them on: the rows written since are read alone.
    // False (nothing changed) when the column is not in order, the new row's line shows or the query fails.
    bool RileggiDa(const QSqlDatabase& db, const QString& sql, int colonna, const QVariant& da);

    // What the rows kept here become when the table's order column moved under them, without reading them again:
    // the stored rows deleted (grid order not needed), then the column of every row from value `da` on moved by
    // `quanto`, or (rinumera) numbered 1, 2, 3 ... in the grid's order. False (the caller reads the rows again) when
    // the column is not in order, the new row's line shows, or the column would be out of order afterwards.
    bool TogliRighe(QList<int> righe);
    bool SpostaOrdine(int colonna, const QVariant& da, double quanto);
    bool RinumeraOrdine(int colonna);
    // Reads the one row of `sql` whose columns `colonne` hold `valori` and puts it at its place in the order of
    // column `colonna`. False (nothing changed) when the query does not give exactly that one row, or the column
    // is not in order.
    bool InserisciRigaLetta(const QSqlDatabase& db, const QString& sql, const QStringList& colonne,
                            const QVariantList& valori, int colonna);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

    // Stored rows (the new row's line not counted).
    int Righe() const { return m_celle.Righe(); }
    // The stored value of a cell (grid row, column); invalid outside the rows or on the new row's line.
    QVariant Valore(int riga, int colonna) const;
    // The stored row of a grid line: the grid line less the new row's line before it; -1 for that line.
    int RigaDati(int rigaGriglia) const;
    // The grid line of a stored row.
    int RigaGriglia(int rigaDati) const;

    // The column of a name: the query's column name (or its part after the last "."), or a caption given
    // by ImpostaTitolo; a number text is a 0-based position. -1 when none.
    int Colonna(const QVariant& nomeOPosizione) const;
    QString NomeColonna(int colonna) const;
    void ImpostaTitolo(int colonna, const QString& titolo);
    // Display mask of a column's numbers and dates ("#,##0.00", "dd/mm/yyyy").
    void ImpostaFormato(int colonna, const QString& maschera);
    void ImpostaFormatoData(const QString& maschera);

    // The new row's line at grid line `riga` (-1 or past the end: after the last row); one at most.
    void MostraRigaNuova(int riga);
    void TogliRigaNuova();
    int RigaNuova() const { return m_rigaNuova; }
    // Rows fetched from the database since the model was made (what a refresh costs).
    long long RigheLette() const { return m_righeLette; }

private:
    QString testo(int riga, int colonna) const;
    // The values of the one row of `sql` whose `colonne` hold `valori`; empty when not exactly one.
    std::vector<QVariant> rigaLetta(const QSqlDatabase& db, const QString& sql, const QStringList& colonne,
                                    const QVariantList& valori);

    QStringList m_nomi;
    QStringList m_intestazioni; // the captions of the columns without a title of their own
    QHash<int, QString> m_titoli;
    QHash<int, QString> m_formati;
    QString m_formatoData = QStringLiteral("dd/mm/yyyy");
    CelleRighe m_celle;
    int m_rigaNuova = -1;               // grid line of the new row, -1 none
    mutable int m_colonnaInOrdine = -1; // the column last found in order (InOrdine), -1 none known
    long long m_righeLette = 0;
};
