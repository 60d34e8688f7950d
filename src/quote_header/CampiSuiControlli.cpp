/*
 * Adapts the header's controls to index-based calls for the window's collaborators and the
 * decoders. Texts go through AspettoTestata, whole-header reads and writes through the
 * LegameTestata functions, and group opening through the enabling collaborator.
 */
#include "CampiSuiControlli.h"

#include <QLabel>
#include <QLineEdit>

#include "AbilitazioniSuiControlli.h"
#include "AspettoTestata.h"
#include "ClienteTestata.h"
#include "LegameTestata.h"
#include "UtilFinestre.h"
#include "ValiditaCampi.h"

namespace quote_header {

QLineEdit* CampiSuiControlli::txt(int indice) const {
    return m_ui.txt(indice);
}

// ---- the boxes ----

QString CampiSuiControlli::TestoCampo(int indice) const {
    return m_ui.Testo(indice);
}

void CampiSuiControlli::ScriviCampo(int indice, const QString& testo) {
    m_ui.ScriviTesto(indice, testo);
}

bool CampiSuiControlli::CampoAbilitato(int indice) const {
    // Since txt yields line edits only, the note's text area reads as locked here, though
    // TestoCampo still reaches its text.
    const QLineEdit* box = txt(indice);
    return box && box->isEnabled();
}

bool CampiSuiControlli::CampoInErrore(int indice) const {
    return ValiditaCampi::InErrore(txt(indice));
}

TestataPreventivo CampiSuiControlli::TestataDaiCampi() const {
    return LeggiTestata(m_finestra);
}

// In a staged write each call's `testata` becomes the next call's `prima`, as CaricamentoCliente
// does with prima, codici and dopo.
void CampiSuiControlli::CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima) {
    ScriviTestata(m_finestra, testata, prima);
}

void CampiSuiControlli::MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo) {
    MostraValiditaTestata(m_finestra, validita, campo);
}

// ---- what the decoders need ----

QLineEdit* CampiSuiControlli::CasellaDecodifica(int indice) const {
    return txt(indice);
}

QLabel* CampiSuiControlli::EtichettaDecodifica(int indice) const {
    // value() gives null for an index without a label and, unlike operator[], adds no entry to the
    // map.
    return m_ui.lab.value(indice);
}

void CampiSuiControlli::ApriGruppo(GruppoTestata gruppo, bool aperto) {
    m_c.abilitazioni.Gruppo(gruppo, aperto);
}

void CampiSuiControlli::FuocoSu(int indice) {
    ggFinestre().MettiFuoco(txt(indice));
}

QString CampiSuiControlli::ProvvigioneCliente(bool secondo) const {
    // The customer is held by reference, so this follows whichever one was remembered last.
    return secondo ? m_c.cliente.msProvv2Cli : m_c.cliente.msProvv1Cli;
}

} // namespace quote_header
