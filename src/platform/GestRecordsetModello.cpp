/*
 * Answers a grid's questions straight from an open record-set and keeps no rows of its own, so
 * counts, cells and column names are asked for again at every call. Bookmarks are translated both
 * ways, from row to identity with idRiga and back with rigaDaId. Inserts and removals must be
 * enclosed between the matching inizio and fine calls, or attached views lose track of their rows.
 */
#include "GestRecordsetModello.h"

#include "GestRecordsetDati.h"

ModelloRecordset::ModelloRecordset(RecordsetAperto* recordset) : m_recordset(recordset) {}

// A table has no children: a valid parent is a cell, and it has no rows below it.
int ModelloRecordset::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_recordset->NumeroRecord();
}

int ModelloRecordset::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_recordset->colonne();
}

QVariant ModelloRecordset::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole))
        return QVariant();
    const QVariant v = m_recordset->cella(indice.row(), indice.column());
    // A typed null is still a valid variant; turning it into an invalid one tells the reader
    // plainly that there is no value.
    return v.isNull() ? QVariant() : v;
}

QVariant ModelloRecordset::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole)
        return QVariant();
    if (orientamento == Qt::Horizontal)
        return sezione >= 0 && sezione < m_recordset->colonne() ? QVariant(m_recordset->nomeColonna(sezione))
                                                                 : QVariant();
    // Row headings count from 1, while rows count from 0.
    return sezione + 1;
}

int ModelloRecordset::Bookmark() const {
    const int pos = m_recordset->Posizione();
    return pos < 0 ? -1 : m_recordset->idRiga(pos);
}

bool ModelloRecordset::ImpostaBookmark(int bookmark) {
    const int riga = m_recordset->rigaDaId(bookmark);
    if (riga < 0)
        return false;
    m_recordset->VaiARiga(riga);
    return true;
}

int ModelloRecordset::BookmarkRiga(int riga) const {
    return riga >= 0 && riga < m_recordset->NumeroRecord() ? m_recordset->idRiga(riga) : -1;
}

int ModelloRecordset::PosizioneAssoluta() const { return m_recordset->Posizione(); }

int ModelloRecordset::ContaRecord() const { return m_recordset->NumeroRecord(); }

// To be called before the row enters the record-set, with fineInserimento after it; removals
// follow the same order.
void ModelloRecordset::inizioInserimento(int riga) { beginInsertRows(QModelIndex(), riga, riga); }
void ModelloRecordset::fineInserimento() { endInsertRows(); }
void ModelloRecordset::inizioRimozione(int riga) { beginRemoveRows(QModelIndex(), riga, riga); }
void ModelloRecordset::fineRimozione() { endRemoveRows(); }

void ModelloRecordset::rigaCambiata(int riga) {
    // qMax keeps the last column from becoming -1 when there are no columns.
    emit dataChanged(index(riga, 0), index(riga, qMax(0, columnCount() - 1)));
}
