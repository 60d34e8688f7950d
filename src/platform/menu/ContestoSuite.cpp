/*
 * Holds the session's mode flag and menu link; the link is a QPointer, so it reads null once the
 * menu object is destroyed.
 */
#include "ContestoSuite.h"

#include "MenuClient.h"

ContestoSuite::ContestoSuite(QObject* parent) : QObject(parent) {}

ContestoSuite::~ContestoSuite() = default;

void ContestoSuite::ImpostaModoContesto(bool attivo) {
    m_attivo = attivo;
}

void ContestoSuite::ImpostaMenuClient(MenuClient* menu) {
    m_menu = menu;
}

MenuClient* ContestoSuite::MenuClientContesto() const {
    return m_menu.data();
}
