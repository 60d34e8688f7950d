#include "EtichettaElisa.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

bool EtichettaElisa::testoSemplice() const {
    return !wordWrap() && pixmap().isNull() && textFormat() != Qt::RichText &&
           !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text())) && !text().contains(QLatin1Char('\n'));
}

// Where the text goes, as QLabel places it: inside the margin and, on the side it is aligned to, inside the indent,
// which a framed label without one of its own takes as half an "x".
QRect EtichettaElisa::areaTesto() const {
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int rientro = indent();
    if (rientro < 0 && frameWidth() > 0)
        rientro = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (rientro > 0) {
        const Qt::Alignment allineamento = QStyle::visualAlignment(layoutDirection(), alignment());
        if (allineamento & Qt::AlignLeft)
            area.setLeft(area.left() + rientro);
        if (allineamento & Qt::AlignRight)
            area.setRight(area.right() - rientro);
    }
    return area;
}

bool EtichettaElisa::Elisa() const {
    return testoSemplice() && fontMetrics().horizontalAdvance(text()) > areaTesto().width();
}

QString EtichettaElisa::TestoMostrato() const {
    if (!Elisa())
        return text();
    return fontMetrics().elidedText(text(), m_modo, areaTesto().width());
}

void EtichettaElisa::paintEvent(QPaintEvent* evento) {
    if (!Elisa()) {
        QLabel::paintEvent(evento);
        return;
    }
    QFrame::paintEvent(evento); // the frame only
    QPainter pittore(this);
    const QRect area = areaTesto();
    style()->drawItemText(&pittore, area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), TestoMostrato(), foregroundRole());
}

bool EtichettaElisa::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip && toolTip().isEmpty() && Elisa()) {
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(evento);
}
