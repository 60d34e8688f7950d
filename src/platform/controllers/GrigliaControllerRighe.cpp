/*
 * Drives the table view of a rows window on behalf of its controller: column widths, captions,
 * formats, visibility, current line and selection. Columns arrive as names or numbers and are
 * resolved by the model, where a negative index means not found. Imposta comes first, since it
 * joins view and model. The view is held through a QPointer, so it reads as null once the window
 * has destroyed it, and the checks at the head of the methods then apply.
 */
#include "GrigliaControllerRighe.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "CampoRiga.h"
#include "ModelloRighe.h"
#include "Twips.h"
#include "VistaGriglia.h"

namespace {

// The narrowest a grid column may be: its whole caption and the header's margins. The captions of the
// selected row's columns are drawn in bold, so the bold caption is what has to fit.
int LarghezzaTitolo(const QTableView& griglia, int colonna) {
    const QHeaderView* testa = griglia.horizontalHeader();
    const QString titolo = griglia.model()->headerData(colonna, Qt::Horizontal).toString();
    const int margine = testa->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, testa);
    QFont grassetto = testa->font();
    grassetto.setBold(true);
    // With a bold caption of 60 pixels and a margin of 4, the text needs 60 + 8 + 4 = 72; a larger
    // size hint from the header wins.
    return qMax(testa->sectionSizeHint(colonna), QFontMetrics(grassetto).horizontalAdvance(titolo) + 2 * margine + 4);
}

} // namespace

void GrigliaControllerRighe::Imposta(QTableView* griglia) {
    // The pointer is stored even when null, which detaches this object from an earlier grid
    // without touching that grid.
    m_griglia = griglia;
    if (!griglia)
        return;
    griglia->setModel(&m_modello);
    griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia->setSelectionMode(QAbstractItemView::ExtendedSelection);
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_griglia::NumeriInteri(*griglia);
}

QTableView* GrigliaControllerRighe::Griglia() const {
    return m_griglia;
}

// The view may outlive the model, so it must let go of it first. The pointer itself stays set.
void GrigliaControllerRighe::Scollega() {
    if (m_griglia)
        m_griglia->setModel(nullptr);
}

void GrigliaControllerRighe::LarghezzaColonna(const QVariant& colonna, double twips) {
    const int c = m_modello.Colonna(colonna);
    if (!m_griglia || c < 0)
        return;
    // A positive width does not show a hidden column again; MostraColonna does that.
    if (twips <= 0)
        m_griglia->setColumnHidden(c, true);
    else
        m_griglia->setColumnWidth(c, qMax(Twips::InPixel(twips), LarghezzaTitolo(*m_griglia, c)));
}

void GrigliaControllerRighe::TitoliInteri() {
    if (!m_griglia || !m_griglia->model())
        return;
    // Hidden columns are skipped because a view reports their width as 0, which would look like a
    // cut caption.
    for (int c = 0; c < m_griglia->model()->columnCount(); ++c)
        if (!m_griglia->isColumnHidden(c) && m_griglia->columnWidth(c) < LarghezzaTitolo(*m_griglia, c))
            m_griglia->setColumnWidth(c, LarghezzaTitolo(*m_griglia, c));
}

void GrigliaControllerRighe::ImpostaTitoloColonna(const QVariant& colonna, const QString& titolo) {
    const int c = m_modello.Colonna(colonna);
    m_modello.ImpostaTitolo(c, titolo);
    if (m_griglia && c >= 0 && m_griglia->columnWidth(c) < LarghezzaTitolo(*m_griglia, c))
        m_griglia->setColumnWidth(c, LarghezzaTitolo(*m_griglia, c));
}

void GrigliaControllerRighe::MostraColonna(const QVariant& colonna, bool visibile) {
    const int c = m_modello.Colonna(colonna);
    if (m_griglia && c >= 0)
        m_griglia->setColumnHidden(c, !visibile);
}

void GrigliaControllerRighe::ApplicaColonneRegistrate(const CampiRighe& campi) {
    if (!m_griglia)
        return;
    for (const auto& c : campi) {
        QStringList nomi = c->Colonne();
        // The explicit column name goes first, so it decides which column receives the caption and
        // the format.
        if (!c->vColonna.toString().trimmed().isEmpty())
            nomi.prepend(c->vColonna.toString().trimmed());
        const int colonna = m_modello.Colonna(nomi.first());
        // The value -1 hides the columns of the field under each of its names, and its caption and
        // format are then not applied.
        if (c->iNascosto == -1) {
            for (const QString& n : std::as_const(nomi))
                if (const int i = m_modello.Colonna(n); i >= 0)
                    m_griglia->setColumnHidden(i, true);
            continue;
        }
        if (colonna < 0)
            continue;
        if (!c->vTitolo.toString().trimmed().isEmpty())
            m_modello.ImpostaTitolo(colonna, c->vTitolo.toString().trimmed());
        if (!c->vFormato.toString().trimmed().isEmpty())
            m_modello.ImpostaFormato(colonna, c->vFormato.toString().trimmed());
    }
}

void GrigliaControllerRighe::SelezionaLinea(int linea, int colonnaFuoco) {
    if (!m_griglia || linea < 0 || linea >= m_modello.rowCount())
        return;
    const QModelIndex attuale = m_griglia->currentIndex();
    // Returning here keeps a multiple selection: setting the current index again with
    // ClearAndSelect would reduce it to one row.
    if (attuale.isValid() && attuale.row() == linea)
        return;
    RimettiLinea(linea, colonnaFuoco);
}

void GrigliaControllerRighe::RimettiLinea(int linea, int colonnaFuoco) {
    if (!m_griglia || linea < 0 || linea >= m_modello.rowCount())
        return;
    const QModelIndex attuale = m_griglia->currentIndex();
    // Without a requested column the current one is kept, or the first when nothing is current.
    const int colonna = colonnaFuoco >= 0 ? colonnaFuoco : (attuale.isValid() ? attuale.column() : 0);
    // The column is kept inside the model: 9 in a grid of 5 columns becomes 4. The inner qMax
    // stops the upper bound from falling below 0 when there are no columns.
    const QModelIndex indice = m_modello.index(linea, qBound(0, colonna, qMax(0, m_modello.columnCount() - 1)));
    m_griglia->selectionModel()->setCurrentIndex(indice,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    vista_griglia::MostraLinea(*m_griglia, linea);
}

// Grid rows are mapped to stored rows through RigaDati; rows without a stored one (negative) are
// left out and repeated ones are kept once.
QList<int> GrigliaControllerRighe::RigheSelezionate() const {
    QList<int> righe;
    if (m_griglia && m_griglia->selectionModel())
        for (const QModelIndex& i : m_griglia->selectionModel()->selectedRows())
            if (const int r = m_modello.RigaDati(i.row()); r >= 0 && !righe.contains(r))
                righe.append(r);
    // The selection model gives rows in no guaranteed order, so they are sorted.
    std::sort(righe.begin(), righe.end());
    return righe;
}

void GrigliaControllerRighe::Ridimensiona() {
    if (m_griglia)
        m_griglia->updateGeometry();
}
