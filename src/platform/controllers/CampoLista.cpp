/*
 * Keeps one search criterion and reads its value from the box at each call, so edits count at
 * once.
 */
#include "CampoLista.h"

#include <QLineEdit>

CampoLista::CampoLista(const QString& nome, QLineEdit* casella, const QString& operatore, int tipo,
                       const QString& suffisso)
    : m_nome(nome), m_casella(casella), m_operatore(operatore.trimmed().toLower()), m_tipo(tipo), m_suffisso(suffisso) {
}

QString CampoLista::Valore() const {
    return m_casella ? m_casella->text().trimmed() : QString();
}
