// The language notes on the rows window's controls.
#include "NotaLinguaNellaFinestra.h"

#include <QLineEdit>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "NotaLingua.h"

namespace quote_rows {

// Article and description are read from the boxes at the moment of the call, so text typed but not
// yet saved counts.
void NotaLinguaNellaFinestra::Chiedi() {
    m_nota.ChiediNotaLingua(m_widget, *this, m_ui.Testo(Campo::Articolo)->text(),
                            m_ui.Testo(Campo::Descrizione)->text(), m_keySec);
}

void NotaLinguaNellaFinestra::DopoChiediNotaLingua() {
    m_nota.DopoChiediNotaLingua(m_widget, [this](const NotaLinguaScelta& scelta) { Scrivi(scelta); });
}

// `scelta.sotto` picks both boxes, so a note and its print choice stay together.
// m_mostraCodificati comes last because it reads the boxes just written.
void NotaLinguaNellaFinestra::Scrivi(const NotaLinguaScelta& scelta) {
    m_scriviCampo(scelta.sotto ? Campo::NotaSotto : Campo::NotaSopra, scelta.nota);
    m_scriviCampo(scelta.sotto ? Campo::NotaSottoStamp : Campo::NotaSopraStamp, scelta.stampa);
    m_mostraCodificati();
}

} // namespace quote_rows
