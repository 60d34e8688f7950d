#include "Scorrimento.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace shell {

namespace {

constexpr char kNomeArea[] = "quotixAreaScorrimento";

// Keeps the scroll area over the whole window. The window's own layout code is not run on a resize: the controls
// stay where the full size put them, and the scroll bars reach them.
class GuardiaScorrimento : public QObject {
public:
    GuardiaScorrimento(QWidget& finestra, QScrollArea& area) : QObject(&finestra), m_area(area) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Resize || oggetto != parent())
            return false;
        m_area.setGeometry(static_cast<QWidget*>(oggetto)->rect());
        return true;
    }

private:
    QScrollArea& m_area;
};

QScrollArea* CreaArea(QWidget& finestra) {
    // the window lays its controls out at its full size now: a hidden window has not done it yet
    QResizeEvent piena(finestra.size(), finestra.size());
    QCoreApplication::sendEvent(&finestra, &piena);
    auto* area = new QScrollArea(&finestra);
    area->setObjectName(QLatin1String(kNomeArea));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    auto* contenuto = new QWidget;
    contenuto->setObjectName(QStringLiteral("contenutoScorrimento"));
    contenuto->setFont(finestra.font());
    // every control moves inside with its place, its visibility and its order (the focus chain follows it)
    const QObjectList figli = finestra.children();
    for (QObject* figlio : figli) {
        auto* w = qobject_cast<QWidget*>(figlio);
        if (!w || w == area || w->isWindow())
            continue;
        const bool nascosto = w->isHidden();
        const QRect posto = w->geometry();
        w->setParent(contenuto);
        w->setGeometry(posto);
        w->setVisible(!nascosto);
    }
    contenuto->resize(finestra.size());
    area->setWidget(contenuto);
    finestra.installEventFilter(new GuardiaScorrimento(finestra, *area));
    return area;
}

} // namespace

QScrollArea* AreaScorrimento(const QWidget& finestra) {
    return finestra.findChild<QScrollArea*>(QLatin1String(kNomeArea), Qt::FindDirectChildrenOnly);
}

bool RendiScorrevole(QWidget& finestra, const QSize& spazio) {
    QScrollArea* area = AreaScorrimento(finestra);
    if (!area && finestra.layout())
        return false;
    if (!area)
        area = CreaArea(finestra);
    else
        area->widget()->resize(finestra.size());
    const QSize contenuto = area->widget()->size();
    QSize dimensioni = contenuto.boundedTo(spazio);
    // the scroll bar of one direction takes room from the other: the window widens (or heightens) by it where the
    // screen allows, rather than scroll both ways
    const int barra = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (contenuto.height() > dimensioni.height())
        dimensioni.setWidth(std::min(spazio.width(), contenuto.width() + barra));
    if (contenuto.width() > dimensioni.width())
        dimensioni.setHeight(std::min(spazio.height(), contenuto.height() + barra));
    if (finestra.minimumSize() == finestra.maximumSize())
        finestra.setFixedSize(dimensioni);
    else
        finestra.resize(dimensioni);
    area->setGeometry(finestra.rect());
    area->show();
    return true;
}

} // namespace shell
