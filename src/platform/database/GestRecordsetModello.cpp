/*
 * Shows the rows of an open record-set to Qt views without keeping a copy: each count, cell and
 * header is asked of the RecordsetAperto at that moment. Edits go the other way, through setData
 * to ScriviCella, and a refusal comes back as a signal. The record-set in turn calls the private
 * methods to announce inserted, removed and changed rows and a moved position, which keeps views
 * in step. Rows are positions that shift, while bookmarks are the record-set's row ids, and the
 * methods here translate between the two.
 */
#include "GestRecordsetModello.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "ErroreEsecuzione.h"
#include "GestRecordsetDati.h"

// The pointer is not owned and is used without a null check, so it must point to a live record-set
// whenever a view can ask for data.
ModelloRecordset::ModelloRecordset(RecordsetAperto* recordset) : m_recordset(recordset) {}

int ModelloRecordset::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a table have no children: Qt expects 0 for them.
    return parent.isValid() ? 0 : m_recordset->NumeroRecord();
}

int ModelloRecordset::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_recordset->colonne();
}

QVariant ModelloRecordset::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid() || (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole))
        return QVariant();
    const QVariant v = m_recordset->cella(indice.row(), indice.column());
    // A database Null carries a type, such as a null QString; views get a plain empty QVariant
    // instead.
    return v.isNull() ? QVariant() : v;
}

QVariant ModelloRecordset::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole)
        return QVariant();
    if (orientamento == Qt::Horizontal)
        return sezione >= 0 && sezione < m_recordset->colonne() ? QVariant(m_recordset->nomeColonna(sezione))
                                                                : QVariant();
    // Row headers count from 1: row 0 shows 1.
    return sezione + 1;
}

Qt::ItemFlags ModelloRecordset::flags(const QModelIndex& indice) const {
    if (!indice.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_recordset->colonnaScrivibile(indice.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModelloRecordset::setData(const QModelIndex& indice, const QVariant& valore, int ruolo) {
    // flags is asked again because setData can be called by code as well as by an editor. A
    // pending insert or edit holds the record-set's own buffer, which a cell edit must not cross.
    if (!indice.isValid() || ruolo != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable) ||
        m_recordset->InModifica())
        return false;
    try {
        m_recordset->ScriviCella(indice.row(), indice.column(), valore);
        return true;
    } catch (const ErroreEsecuzione& e) {
        // The exception stops here, since Qt's views and delegates call setData and are not
        // written to let one pass through them.
        emit ErroreScrittura(e.numero(), e.descrizione());
        return false;
    }
}

int ModelloRecordset::Bookmark() const {
    const int pos = m_recordset->Posizione();
    return pos < 0 ? -1 : m_recordset->idRiga(pos);
}

bool ModelloRecordset::ImpostaBookmark(int bookmark) {
    // The id is looked up first, so that an unknown bookmark leaves the current record where it
    // is.
    const int riga = m_recordset->rigaDaId(bookmark);
    if (riga < 0)
        return false;
    m_recordset->VaiARiga(riga);
    return true;
}

int ModelloRecordset::BookmarkRiga(int riga) const {
    return riga >= 0 && riga < m_recordset->NumeroRecord() ? m_recordset->idRiga(riga) : -1;
}

int ModelloRecordset::PosizioneAssoluta() const {
    return m_recordset->Posizione();
}

int ModelloRecordset::ContaRecord() const {
    return m_recordset->NumeroRecord();
}

void ModelloRecordset::ImpostaRigaCorrente(int riga) {
    m_recordset->VaiARiga(riga);
}

QList<int> ModelloRecordset::BookmarkSelezione(const QItemSelectionModel& selezione) const {
    QList<int> righe;
    // Indexes of another model, a sorting proxy for instance, number their rows differently and
    // would give the bookmarks of other records.
    if (selezione.model() != this)
        return righe;
    for (const QModelIndex& i : selezione.selectedIndexes())
        righe.append(i.row());
    // The selection holds one index per cell, in no set row order: cells in rows 4, 1, 4 sort to
    // 1, 4, 4 and leave 1, 4. std::unique drops only neighbouring duplicates, hence the sort
    // before it.
    std::sort(righe.begin(), righe.end());
    righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    QList<int> bookmark;
    for (int riga : righe)
        if (const int b = BookmarkRiga(riga); b >= 0)
            bookmark.append(b);
    return bookmark;
}

AttributiCampo ModelloRecordset::Attributi(int colonna) const {
    if (colonna < 0 || colonna >= m_recordset->colonne())
        return AttributiCampo();
    return m_recordset->attributi(colonna);
}

AttributiCampo ModelloRecordset::Attributi(const QString& campo) const {
    const int colonna = m_recordset->indiceColonna(campo);
    return colonna >= 0 ? m_recordset->attributi(colonna) : AttributiCampo();
}

QVariant ModelloRecordset::Attributo(const QString& campo, const QString& proprieta) const {
    const QString nome = proprieta.trimmed().toLower();
    const int colonna = m_recordset->indiceColonna(campo);
    const AttributiCampo a = colonna >= 0 ? m_recordset->attributi(colonna) : AttributiCampo();
    // The casts fix the integer type inside the variant, so the caller finds a 16-bit or 32-bit
    // value whatever type the attribute's field has.
    if (nome == QLatin1String("type"))
        return qint16(a.tipo);
    if (nome == QLatin1String("name"))
        return colonna >= 0 ? a.nome : QString();
    if (nome == QLatin1String("sourcefield"))
        return a.colonnaOrigine;
    if (nome == QLatin1String("sourcetable"))
        return a.tabellaOrigine;
    if (nome == QLatin1String("dataupdatable"))
        return a.aggiornabile;
    if (nome == QLatin1String("size"))
        return qint32(a.dimensione);
    if (nome == QLatin1String("fieldsize"))
        return qint16(a.caratteri);
    return QVariant();
}

// Qt wants the begin call before the rows change and the end call after, so the record-set must
// add its row between inizioInserimento and fineInserimento. The removal pair works the same way.
void ModelloRecordset::inizioInserimento(int riga) {
    beginInsertRows(QModelIndex(), riga, riga);
}
void ModelloRecordset::fineInserimento() {
    endInsertRows();
}
void ModelloRecordset::inizioRimozione(int riga) {
    beginRemoveRows(QModelIndex(), riga, riga);
}
void ModelloRecordset::fineRimozione() {
    endRemoveRows();
}

void ModelloRecordset::rigaCambiata(int riga) {
    // With 5 columns the range runs from column 0 to 4; qMax keeps the last column from becoming
    // -1 when there are none.
    emit dataChanged(index(riga, 0), index(riga, qMax(0, columnCount() - 1)));
}

void ModelloRecordset::posizioneCambiata() {
    emit RecordCorrenteCambiato(PosizioneAssoluta(), Bookmark());
}

void ModelloRecordset::ricollega(RecordsetAperto* recordset) {
    beginResetModel();
    // The pointer changes inside the reset, so views drop their old indexes and read rows and
    // columns afresh from the new record-set.
    m_recordset = recordset;
    endResetModel();
}
