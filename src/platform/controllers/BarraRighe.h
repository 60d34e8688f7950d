#pragma once

#include <QPointer>
#include <QString>

class QToolBar;

// The rows page's toolbar: its icon size, the words that write rows enabled only while rows may be written, and
// the word an Alt + letter stands for. Without a toolbar every call does nothing.
class BarraRighe {
public:
    void Imposta(QToolBar* barra);
    // Icon size in pixels ("16", "24", "32"); a text that is no positive number leaves it.
    void ImpostaImmagini(const QString& dimensione);
    // Enables or disables the words that write rows ("Nuovo", "Salva", "Cancella", ...).
    void AbilitaScrittura(bool abilita);
    // The word of the enabled, visible button whose tip starts with "(letter)", as "(N) Nuovo"; "" when none.
    QString ParolaDelTasto(int codiceTasto) const;

private:
    QPointer<QToolBar> m_barra;
};
