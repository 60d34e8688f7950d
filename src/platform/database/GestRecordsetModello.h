#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "GestRecordset.h"

class QItemSelectionModel;
class RecordsetAperto;

// What a grid binds to in place of a DAO record-set: a table model over an open record-set's rows, with its
// bookmarks (row identities that survive inserts and deletes) and absolute position. There is one model per
// handle: a record-set opened again under the same handle keeps it (a bound view keeps showing rows, and
// the record that was current stays current), and it goes away when the handle is closed (a bound view is
// then emptied). A column of the record-set's table is editable in the cell when the record-set is updatable;
// the edit writes the record at once.
class ModelloRecordset : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloRecordset(RecordsetAperto* recordset);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // Writes the cell's record (the record becomes current). False, with ErroreScrittura emitted, when the
    // database refuses it (the record keeps its former value); false without a signal for a cell that
    // cannot be edited or while the record-set has an insert or edit of its own pending.
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;

    // The current record's bookmark; -1 when there is no current record.
    int Bookmark() const;
    // Makes the record of the bookmark current; false (nothing moved) for a bookmark no longer there.
    bool ImpostaBookmark(int bookmark);
    // The bookmark of a grid row; -1 outside the rows.
    int BookmarkRiga(int riga) const;
    // 0-based position of the current record, -1 when none.
    int PosizioneAssoluta() const;
    // Number of records.
    int ContaRecord() const;
    // Makes the record of a grid row current (a row outside the rows: no current record).
    void ImpostaRigaCorrente(int riga);
    // The bookmarks of the rows selected in a view bound to this model, in row order, each once.
    QList<int> BookmarkSelezione(const QItemSelectionModel& selezione) const;
    // The attributes of the field under a column (see AttributiCampo); default attributes outside the columns.
    AttributiCampo Attributi(int colonna) const;
    // The attributes of a field by name; default attributes for a field the record-set does not have.
    AttributiCampo Attributi(const QString& campo) const;
    // One attribute of a field as the grid windows answer it (`proprieta` in any case): "type" (10 by default),
    // "name", "sourcefield", "sourcetable" (blank), "dataupdatable" (false), "size", "fieldsize" (0: characters
    // a text box takes); any other name an empty value. A field the record-set lacks answers the default.
    QVariant Attributo(const QString& campo, const QString& proprieta) const;

signals:
    // The current record moved: its grid row (-1 none) and bookmark (-1 none).
    void RecordCorrenteCambiato(int riga, int bookmark);
    // An in-cell edit was refused by the database: the run-time error number and its Italian description.
    void ErroreScrittura(long numero, const QString& descrizione);

private:
    friend class RecordsetAperto;
    void inizioInserimento(int riga);
    void fineInserimento();
    void inizioRimozione(int riga);
    void fineRimozione();
    void rigaCambiata(int riga);
    void posizioneCambiata();
    // The record-set opened again under the same handle takes the model over.
    void ricollega(RecordsetAperto* recordset);

    RecordsetAperto* m_recordset;
};
