/*
 * Builds a toolbar from a table of entries and routes its buttons to one callback that receives
 * the key.
 */
#include "BarraComandi.h"

#include <QAction>
#include <QToolBar>
#include <algorithm>

QToolBar* CostruisciBarraComandi(QWidget* finestra, const QString& nome, std::span<const VoceBarra> voci,
                                 const std::function<void(const QString& chiave)>& comando) {
    auto* barra = new QToolBar(finestra);
    barra->setObjectName(nome);
    // The style holds for the whole bar, so a single entry with an image makes it icon-only.
    const bool immagini =
        std::any_of(voci.begin(), voci.end(), [](const VoceBarra& v) { return v.immagine != QStyle::SP_CustomBase; });
    barra->setToolButtonStyle(immagini ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    for (const VoceBarra& v : voci) {
        if (v.EUnSeparatore()) {
            barra->addSeparator();
            continue;
        }
        const QString chiave = QString::fromUtf8(v.chiave);
        QAction* a = v.immagine != QStyle::SP_CustomBase
                         ? barra->addAction(finestra->style()->standardIcon(v.immagine), chiave)
                         : barra->addAction(v.didascalia ? QString::fromUtf8(v.didascalia) : chiave);
        a->setObjectName(chiave);
        a->setToolTip(QString::fromUtf8(v.suggerimento));
        // An empty function would throw when called, so it is not connected. The lambda copies
        // comando and the key to outlive this call, and the connection ends with finestra.
        if (comando)
            QObject::connect(a, &QAction::triggered, finestra, [comando, chiave] { comando(chiave); });
    }
    return barra;
}
