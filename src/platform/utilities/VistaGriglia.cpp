#include "VistaGriglia.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace vista_griglia {

namespace {

const char* const kNomeCustode = "NumeriInteriGriglia";

// True for a text that is a number as the grids write it: digits with separators, sign, percent ("-1.234,50").
bool TestoNumero(const QString& testo) {
    bool cifre = false;
    for (const QChar c : testo) {
        if (c.isDigit())
            cifre = true;
        else if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('+') &&
                 c != QLatin1Char('%') && c != QLatin1Char(' '))
            return false;
    }
    return cifre;
}

// Keeps the widest number of each column of one grid, and the columns at least that wide. Just before the grid
// paints, after whatever widths the window gave its columns, the rows in sight are measured: a number is only
// ever seen there, and a quote of many thousand rows costs no more than a short one.
class CustodeNumeri : public QObject {
public:
    explicit CustodeNumeri(QTableView& griglia) : QObject(&griglia), m_griglia(griglia) {
        setObjectName(QString::fromLatin1(kNomeCustode));
        griglia.installEventFilter(this);
        griglia.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == &m_griglia && (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)) {
            m_larghezze.clear();
            m_cifre.clear();
        } else if (oggetto == m_griglia.viewport() && evento->type() == QEvent::Paint) {
            Allarga();
        }
        return false;
    }

    // Measures the rows in sight and widens the shown columns narrower than their widest number.
    void Allarga() {
        const QAbstractItemModel* modello = m_griglia.model();
        if (!modello || modello->rowCount() == 0)
            return;
        if (int(m_larghezze.size()) != modello->columnCount())
            m_larghezze.assign(std::size_t(modello->columnCount()), 0);
        const int primaInVista = m_griglia.rowAt(0);
        if (primaInVista >= 0) {
            const int ultimaInVista = m_griglia.rowAt(m_griglia.viewport()->height() - 1);
            misura(primaInVista, ultimaInVista >= 0 ? ultimaInVista : modello->rowCount() - 1);
        }
        for (int c = 0; c < int(m_larghezze.size()); ++c)
            if (!m_griglia.isColumnHidden(c) && m_griglia.columnWidth(c) < m_larghezze[std::size_t(c)])
                m_griglia.setColumnWidth(c, m_larghezze[std::size_t(c)]);
    }

private:
    // The widest number of rows da..a in each shown column, kept when wider than the one known.
    void misura(int da, int a) {
        const QAbstractItemModel* modello = m_griglia.model();
        if (da > a || !modello)
            return;
        // what the style leaves around a cell's text: its margins and the grid's line
        const int margini =
            2 * (m_griglia.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_griglia) + 1) +
            (m_griglia.showGrid() ? 1 : 0) + 1;
        const QLocale locale = m_griglia.locale();
        for (int c = 0; c < modello->columnCount() && c < int(m_larghezze.size()); ++c) {
            if (m_griglia.isColumnHidden(c))
                continue;
            QAbstractItemDelegate* delegato = m_griglia.itemDelegateForColumn(c);
            const auto* stilizzato =
                qobject_cast<const QStyledItemDelegate*>(delegato ? delegato : m_griglia.itemDelegate());
            int piuLarga = 0;
            QString testoPiuLargo;
            for (int r = da; r <= a; ++r) {
                const QVariant valore = modello->data(modello->index(r, c), Qt::DisplayRole);
                if (!valore.isValid() || valore.isNull())
                    continue;
                const QString testo = stilizzato ? stilizzato->displayText(valore, locale) : valore.toString();
                if (!TestoNumero(testo))
                    continue;
                if (const int l = larghezza(testo); l > piuLarga) {
                    piuLarga = l;
                    testoPiuLargo = testo;
                }
            }
            if (testoPiuLargo.isEmpty())
                continue;
            // the widest by its characters, measured again as the text is laid out
            const int esatta = qMax(piuLarga, m_griglia.fontMetrics().horizontalAdvance(testoPiuLargo)) + margini;
            m_larghezze[std::size_t(c)] = qMax(m_larghezze[std::size_t(c)], esatta);
        }
    }

    // A number's width as the sum of its characters' widths (a grid of many rows measures each text once).
    int larghezza(const QString& testo) {
        int l = 0;
        for (const QChar c : testo) {
            auto it = m_cifre.constFind(c);
            if (it == m_cifre.constEnd())
                it = m_cifre.insert(c, m_griglia.fontMetrics().horizontalAdvance(c));
            l += *it;
        }
        return l;
    }

    QTableView& m_griglia;
    std::vector<int> m_larghezze; // the widest number of each column with its margins, in pixels
    QHash<QChar, int> m_cifre;    // the widths of the characters met in the grid's font
};

} // namespace

void MostraLinea(QTableView& griglia, int linea, QAbstractItemView::ScrollHint modo) {
    const QAbstractItemModel* modello = griglia.model();
    if (!modello || linea < 0 || linea >= modello->rowCount())
        return;
    // the current column when shown, else the one at the left edge: the grid does not scroll sideways for it
    int colonna = griglia.currentIndex().isValid() ? griglia.currentIndex().column() : -1;
    if (colonna < 0 || griglia.isColumnHidden(colonna))
        colonna = griglia.columnAt(0);
    for (int c = 0; colonna < 0 && c < modello->columnCount(); ++c)
        if (!griglia.isColumnHidden(c))
            colonna = c;
    if (colonna < 0)
        return;
    // the scroll range follows rows just added only at the grid's next layout: brought up to date first
    griglia.doItemsLayout();
    griglia.scrollTo(modello->index(linea, colonna), modo);
}

void NumeriInteri(QTableView& griglia) {
    if (griglia.findChild<QObject*>(QString::fromLatin1(kNomeCustode), Qt::FindDirectChildrenOnly))
        return;
    new CustodeNumeri(griglia);
    griglia.viewport()->update();
}

} // namespace vista_griglia
