/*
 * Lays a table model out on pages and paints them one at a time. ColonneDaTabella takes the
 * columns from a view; the constructor then fixes row height, rows per page and column widths in
 * points, and DisegnaPagina scales that geometry to the device it paints on. Rows are loaded
 * through RigheCaricate as pages need them, so asking EsistePagina before each page avoids reading
 * the whole table, whereas Pagine loads all of it.
 */
#include "ImpaginazioneGriglia.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPaintDevice>
#include <QPainter>
#include <QTableView>
#include <QImage>
#include <algorithm>
#include <limits>

namespace {

// At 96 pixels and 72 points to the inch, a column of 100 pixels is 75 points wide.
constexpr double PuntiPerPixelSchermo = 72.0 / 96.0;
constexpr double Interlinea = 1.25; // row height as a multiple of the font's height

// Measures of a font in points: on a 72 dpi device a pixel is a point.
QFontMetricsF Metriche(const QFont& font) {
    // Built once and kept, since only its resolution counts: a font measured against it takes its
    // size from these dots per metre and not from the screen.
    static const QImage a72 = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(72 / 0.0254));
        i.setDotsPerMeterY(qRound(72 / 0.0254));
        return i;
    }();
    return QFontMetricsF(font, &a72);
}

} // namespace

QList<ColonnaStampa> ColonneDaTabella(const QTableView& tabella, bool soloVisibili) {
    QList<ColonnaStampa> colonne;
    const QAbstractItemModel* modello = tabella.model();
    if (!modello)
        return colonne;
    const QHeaderView* testata = tabella.horizontalHeader();
    // Walks the headings in the order seen on screen, which differs from the model's order once
    // columns have been moved; logicalIndex gives the model's column.
    for (int visuale = 0; visuale < testata->count(); ++visuale) {
        const int logica = testata->logicalIndex(visuale);
        if (soloVisibili && testata->isSectionHidden(logica))
            continue;
        ColonnaStampa c;
        c.colonna = logica;
        c.intestazione = modello->headerData(logica, Qt::Horizontal, Qt::DisplayRole).toString();
        // A hidden section reports size 0, so when hidden columns are wanted they get the default
        // width.
        c.larghezza = testata->isSectionHidden(logica) || testata->sectionSize(logica) <= 0
                          ? testata->defaultSectionSize()
                          : testata->sectionSize(logica);
        // The first row speaks for the whole column. With no rows, or no alignment given,
        // ColonnaStampa's own default stays.
        if (modello->rowCount() > 0) {
            const QVariant a = modello->data(modello->index(0, logica), Qt::TextAlignmentRole);
            if (a.isValid())
                c.allineamento = Qt::Alignment(a.toInt());
        }
        colonne << c;
    }
    return colonne;
}

ImpaginazioneGriglia::ImpaginazioneGriglia(const QAbstractItemModel& modello, QList<ColonnaStampa> colonne,
                                           const QFont& font, const QPageLayout& pagina, const QString& titolo)
    : m_modello(modello), m_colonne(std::move(colonne)), m_font(font), m_pagina(pagina), m_titolo(titolo) {
    const QRectF area = m_pagina.paintRect(QPageLayout::Point);
    const QFontMetricsF fm = Metriche(m_font);
    m_altezzaRiga = fm.height() * Interlinea;
    QFont titoloFont(m_font);
    titoloFont.setBold(true);
    titoloFont.setPointSizeF(m_font.pointSizeF() * 1.3);
    const double altezzaTitolo = Metriche(titoloFont).height() * 1.6;
    // DisegnaPagina goes back from this point to find the headings, so the 1.2 here and the one
    // there must change together.
    m_inizioRighe = area.top() + altezzaTitolo + m_altezzaRiga * 1.2; // title, headings, a little air
    // With rows starting at 82, a bottom at 800 and a row height of 15, 718 / 15 gives 47 whole
    // rows. The minimum of 1 also keeps the division in Pagine from having a zero divisor.
    m_righePerPagina = std::max(1, static_cast<int>((area.bottom() - m_inizioRighe) / m_altezzaRiga));

    // Widths keep the screen's proportions and shrink to the paper's width when wider.
    double totale = 0;
    for (const ColonnaStampa& c : m_colonne)
        totale += std::max(1, c.larghezza) * PuntiPerPixelSchermo;
    // Columns totalling 900 points on a width of 540 are scaled by 0.6; a narrower table is not
    // stretched.
    const double scala = totale > area.width() ? area.width() / totale : 1.0;
    for (const ColonnaStampa& c : m_colonne)
        m_larghezze << std::max(1, c.larghezza) * PuntiPerPixelSchermo * scala;
}

// Asks the model for more rows until it has at least this many or has no more to give, so the
// answer may be above or below the request. The const_cast is needed because fetchMore changes the
// model, and views on the same model see the added rows.
int ImpaginazioneGriglia::RigheCaricate(int almeno) {
    auto& modello = const_cast<QAbstractItemModel&>(m_modello);
    while (modello.rowCount() < almeno && modello.canFetchMore(QModelIndex()))
        modello.fetchMore(QModelIndex());
    return modello.rowCount();
}

bool ImpaginazioneGriglia::EsistePagina(int pagina) {
    if (pagina < 1)
        return false;
    // The first page exists even without rows, so an empty table still prints its title and
    // headings.
    if (pagina == 1)
        return true;
    // With 47 rows to a page, page 3 starts at row 94 and exists only if a 95th row can be loaded.
    const int prima = (pagina - 1) * m_righePerPagina;
    return RigheCaricate(prima + 1) > prima;
}

int ImpaginazioneGriglia::Pagine() {
    int righe = RigheCaricate(std::numeric_limits<int>::max());
    // Rounds up: 95 rows at 47 to a page give (95 + 46) / 47 = 3 pages, and 94 rows give 2.
    return std::max(1, (righe + m_righePerPagina - 1) / m_righePerPagina);
}

QString ImpaginazioneGriglia::Testo(int riga, const ColonnaStampa& colonna) const {
    // A cell prints on one line: the breaks of a note become blanks.
    QString testo = m_modello.data(m_modello.index(riga, colonna.colonna), Qt::DisplayRole).toString();
    // The pair goes first; otherwise each of its two characters would leave a blank.
    testo.replace(QLatin1String("\r\n"), QLatin1String(" "));
    testo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    testo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return testo;
}

// Pages count from 1. Positions are worked out in points and multiplied by k just before drawing:
// at 600 dpi a 15-point row is 125 pixels high. A page past the last row gets its title and
// headings only.
void ImpaginazioneGriglia::DisegnaPagina(QPainter& pittore, const QPaintDevice& dispositivo, int pagina) {
    const double k = dispositivo.logicalDpiY() / 72.0; // device pixels in a point
    const QRectF area = m_pagina.paintRect(QPageLayout::Point);
    auto px = [k](double punti) { return punti * k; };

    pittore.save();
    pittore.setPen(Qt::black);

    // Heading: title on the left, date and page on the right.
    QFont titoloFont(m_font);
    titoloFont.setBold(true);
    titoloFont.setPointSizeF(m_font.pointSizeF() * 1.3);
    // Binding the font to the device makes its point size resolve at the device's resolution, in
    // step with px.
    pittore.setFont(QFont(titoloFont, &dispositivo));
    const double altezzaTitolo = Metriche(titoloFont).height();
    const QRectF rigaTitolo(px(area.left()), px(area.top()), px(area.width()), px(altezzaTitolo));
    pittore.drawText(rigaTitolo, Qt::AlignLeft | Qt::AlignVCenter, m_titolo);
    pittore.setFont(QFont(m_font, &dispositivo));
    pittore.drawText(rigaTitolo, Qt::AlignRight | Qt::AlignVCenter,
                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral("   Pag. %1").arg(pagina));

    // Column headings, underlined.
    const double altoIntestazioni = m_inizioRighe - m_altezzaRiga * 1.2;
    QFont intestazioniFont(m_font);
    intestazioniFont.setBold(true);
    pittore.setFont(QFont(intestazioniFont, &dispositivo));
    const double spazio = 2; // points of air inside each cell
    double x = area.left();
    for (int i = 0; i < m_colonne.size(); ++i) {
        const QRectF cella(px(x + spazio), px(altoIntestazioni), px(m_larghezze[i] - 2 * spazio), px(m_altezzaRiga));
        // Only the horizontal part of the column's alignment is used; when it has none, the text
        // goes left.
        const Qt::Alignment oriz = m_colonne[i].allineamento & Qt::AlignHorizontal_Mask;
        pittore.drawText(cella, (oriz ? oriz : Qt::AlignLeft) | Qt::AlignVCenter,
                         pittore.fontMetrics().elidedText(m_colonne[i].intestazione, Qt::ElideRight,
                                                          static_cast<int>(cella.width())));
        x += m_larghezze[i];
    }
    QPen linea(Qt::black);
    linea.setWidthF(px(0.5));
    pittore.setPen(linea);
    const double yLinea = px(altoIntestazioni + m_altezzaRiga + 1);
    pittore.drawLine(QPointF(px(area.left()), yLinea), QPointF(px(x), yLinea));
    pittore.setPen(Qt::black);

    // Rows.
    pittore.setFont(QFont(m_font, &dispositivo));
    const int prima = (pagina - 1) * m_righePerPagina;
    // Loads no further than this page asks; on the last page fewer rows come back, and ultima
    // stops there.
    const int righe = RigheCaricate(prima + m_righePerPagina);
    const int ultima = std::min(righe, prima + m_righePerPagina);
    for (int r = prima; r < ultima; ++r) {
        const double y = m_inizioRighe + (r - prima) * m_altezzaRiga;
        double xc = area.left();
        for (int i = 0; i < m_colonne.size(); ++i) {
            const QRectF cella(px(xc + spazio), px(y), px(m_larghezze[i] - 2 * spazio), px(m_altezzaRiga));
            const Qt::Alignment oriz = m_colonne[i].allineamento & Qt::AlignHorizontal_Mask;
            pittore.drawText(cella, (oriz ? oriz : Qt::AlignLeft) | Qt::AlignVCenter,
                             pittore.fontMetrics().elidedText(Testo(r, m_colonne[i]), Qt::ElideRight,
                                                              static_cast<int>(cella.width())));
            xc += m_larghezze[i];
        }
    }
    pittore.restore();
}
