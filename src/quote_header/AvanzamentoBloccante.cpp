/*
 * Reuses the registered frmInElab window or registers a new one, then ties its application-wide
 * modality to the lifetime of the object whose gest() drives the progress.
 */
#include "AvanzamentoBloccante.h"

#include "RegistroFinestre.h"
#include "frmInElab.h"

namespace quote_header {

namespace {

QWidget* FinestraInElab() {
    auto& registro = shell::finestre();
    // Index 0 is a valid entry, so only a negative one leads to a new window.
    if (const int i = registro.IndiceForm(QStringLiteral("frmInElab")); i >= 0)
        return registro.Finestra(i);
    auto* finestra = new shell::frmInElab;
    registro.Registra(finestra);
    return finestra;
}

} // namespace

AvanzamentoBloccante::AvanzamentoBloccante() : m_finestra(FinestraInElab()) {
    m_modalita = m_finestra->windowModality();
    m_finestra->hide(); // the modality of a window can change only while it is hidden
    m_finestra->setWindowModality(Qt::ApplicationModal);
    m_gest.FinestraAvanzamento(m_finestra);
}

AvanzamentoBloccante::~AvanzamentoBloccante() {
    // The QPointer is null if the window was destroyed meanwhile.
    if (!m_finestra)
        return;
    m_gest.ChiudiAvanzamento(true);
    m_finestra->hide();
    m_finestra->setWindowModality(m_modalita);
}

} // namespace quote_header
