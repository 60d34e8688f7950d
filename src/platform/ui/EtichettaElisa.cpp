#include "EtichettaElisa.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

bool EtichettaElisa::testoSemplice() const {
    return !wordWrap() && pixmap().isNull() && textFormat() != Qt::RichText &&
           !(textFormat() == Qt::AutoText && Qt::mightBeRichText(text())) && !text().contains(QLatin1Char('\n'));
}

bool EtichettaElisa::Elisa() const {
    return testoSemplice() && fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin();
}

QString EtichettaElisa::TestoMostrato() const {
    if (!Elisa())
        return text();
    return fontMetrics().elidedText(text(), m_modo, contentsRect().width() - 2 * margin());
}

void EtichettaElisa::paintEvent(QPaintEvent* evento) {
    if (!Elisa()) {
        QLabel::paintEvent(evento);
        return;
    }
    QFrame::paintEvent(evento); // the frame only
    QPainter pittore(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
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
