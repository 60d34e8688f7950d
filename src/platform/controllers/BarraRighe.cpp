/*
 * Sets a toolbar's icon size, switches its writing actions on or off and turns a letter key into
 * an action's word. Actions are recognised by object name or by tooltip prefix, so renaming either
 * changes the behaviour. While the toolbar is null, the methods change nothing and the key lookup
 * gives an empty string.
 */
#include "BarraRighe.h"

#include <QAction>
#include <QStringList>
#include <QToolBar>

namespace {

// The toolbar words that write rows.
const QStringList& paroleScrittura() {
    static const QStringList parole{QStringLiteral("Nuovo"),   QStringLiteral("Salva"),    QStringLiteral("Cancella"),
                                    QStringLiteral("Duplica"), QStringLiteral("VarKey"),   QStringLiteral("Taglia"),
                                    QStringLiteral("Incolla"), QStringLiteral("Inserisci")};
    return parole;
}

} // namespace

void BarraRighe::Imposta(QToolBar* barra) {
    m_barra = barra;
}

void BarraRighe::ImpostaImmagini(const QString& dimensione) {
    bool ok = false;
    const int pixel = dimensione.trimmed().toInt(&ok);
    // Text that is not a positive whole number leaves the icon size as it was.
    if (m_barra && ok && pixel > 0)
        m_barra->setIconSize(QSize(pixel, pixel));
}

void BarraRighe::AbilitaScrittura(bool abilita) {
    if (m_barra)
        for (QAction* a : m_barra->actions())
            if (paroleScrittura().contains(a->objectName(), Qt::CaseInsensitive))
                a->setEnabled(abilita);
}

QString BarraRighe::ParolaDelTasto(int codiceTasto) const {
    if (!m_barra || codiceTasto < 'A' || codiceTasto > 'Z')
        return QString();
    // Key code 83 gives "(S)", which matches a tooltip starting "(s)" too.
    const QString segno = QStringLiteral("(") + QChar(codiceTasto) + QStringLiteral(")");
    for (QAction* a : m_barra->actions())
        if (a->isEnabled() && a->isVisible() && a->toolTip().trimmed().startsWith(segno, Qt::CaseInsensitive))
            return a->objectName();
    return QString();
}
