#include "GuardiaTransazione.h"

#include "AreaLavoro.h"
#include "ErroreEsecuzione.h"

GuardiaTransazione::GuardiaTransazione(int areaLavoro) : m_area(areaLavoro) { AreaLavoro::Avvia(m_area); }

GuardiaTransazione::~GuardiaTransazione() {
    if (!m_aperta)
        return;
    try {
        AreaLavoro::Annulla(m_area);
    } catch (const ErroreEsecuzione&) {
        // The error being reported is the one that ended the scope; a lost connection has rolled back anyway.
    }
}

void GuardiaTransazione::Conferma() {
    m_aperta = false; // a failed commit has already rolled back (AreaLavoro), so there is nothing left to undo
    AreaLavoro::Conferma(m_area);
}

void GuardiaTransazione::Annulla() {
    m_aperta = false;
    AreaLavoro::Annulla(m_area);
}
