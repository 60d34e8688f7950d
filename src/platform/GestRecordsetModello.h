#pragma once

#include <QAbstractTableModel>

class RecordsetAperto;

// What a grid binds to in place of a DAO record-set: a read-only table model over an open record-set's
// rows, with its bookmarks (row identities that survive inserts and deletes) and absolute position.
// It lives as long as its record-set; a view bound to it is emptied when the record-set closes.
class ModelloRecordset : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloRecordset(RecordsetAperto* recordset);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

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

private:
    friend class RecordsetAperto;
    void inizioInserimento(int riga);
    void fineInserimento();
    void inizioRimozione(int riga);
    void fineRimozione();
    void rigaCambiata(int riga);

    RecordsetAperto* m_recordset;
};
