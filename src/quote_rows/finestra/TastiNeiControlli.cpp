/*
 * Carries out on the real widgets what the key handling asks through its abstract window:
 * captions, focus, pages, the level panel and the toolbar's state. The caption's colour and the
 * panel's place have to be recorded before the steps that restore them, since those steps use the
 * recorded values. The switch for saving on exit lives in the quote's context, which is shared by
 * reference, and the caption is repainted from it after a change. The general keys and the
 * navigation are passed to shared helpers together with the window.
 */
#include "TastiNeiControlli.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

#include "AperturaFinestre.h"
#include "AspettoRighe.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "FinestraDettaglioPreventivo.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "PagineRighe.h"
#include "TastiFinestra.h"
#include "Twips.h"
#include "UtilGenerali.h"

namespace quote_rows {

GestPaginaRighe* TastiNeiControlli::Controller() {
    return m_ctrl.Controller();
}

// The colour is kept as a BGR number because the error colour in the global settings has that form
// too, and ColBackAutoSalva converts either one the same way.
void TastiNeiControlli::RicordaColoreArticolo() {
    m_coloreArticolo =
        UtilGenerali::BgrDaColore(m_ui.label1.value(Etichetta::Articolo)->palette().color(QPalette::WindowText));
}

// The position is read in pixels, so the panel must already stand in its final place when this
// runs.
void TastiNeiControlli::RicordaPostoLivelli() {
    m_altoLivelli = m_ui.picLivelli->y();
    m_sinistraLivelli = m_ui.picLivelli->x();
}

void TastiNeiControlli::ColBackAutoSalva() {
    const auto& g = shell::globali();
    QLabel* articolo = m_ui.label1.value(Etichetta::Articolo);
    QPalette tavolozza = articolo->palette();
    // Both conditions are needed for the error colour. The palette is written in the other case
    // too, which is what takes the mark away again.
    const bool rosso = g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva;
    tavolozza.setColor(QPalette::WindowText, UtilGenerali::ColoreDaBgr(rosso ? g.glColoreErrore : m_coloreArticolo));
    articolo->setPalette(tavolozza);
}

QLineEdit* TastiNeiControlli::CasellaTesto(int indice) const {
    return m_ui.Testo(indice);
}

void TastiNeiControlli::ComTipoRic_Click() {
    m_ui.comTipoRic->setText(shell::CambiaTipoRicerca());
    shell::SetFocusSicuro(m_ui.Testo(Campo::Articolo));
    // The caption is worked out last, once the search mode has changed.
    ColBackAutoSalva();
}

bool TastiNeiControlli::ConNotaLingua() const {
    return !ggUtil().EVuoto(QVariant(m_f.notaLinguaStampa()));
}

void TastiNeiControlli::CambiaSalvaInUscita() {
    m_c.obCodBarLostFocusSalva = !m_c.obCodBarLostFocusSalva;
    ColBackAutoSalva();
}

// A horizontal move keeps the y and a vertical move keeps the x, so the moves combine:
// LivelliInizio followed by LivelliSu leaves the panel at the left and under the grid's top. Other
// commands move nothing.
void TastiNeiControlli::SpostaPannelloLivelli(ComandoTasto dove) {
    QWidget* livelli = m_ui.picLivelli;
    if (dove == ComandoTasto::LivelliInizio)
        livelli->move(Twips::InPixel(60), livelli->y());
    else if (dove == ComandoTasto::LivelliFine)
        livelli->move(m_sinistraLivelli, livelli->y());
    else if (dove == ComandoTasto::LivelliSu)
        livelli->move(livelli->x(), m_ui.dbgRiga->y() + Twips::InPixel(100));
    else if (dove == ComandoTasto::LivelliGiu)
        livelli->move(livelli->x(), m_altoLivelli);
}

int TastiNeiControlli::TastiDellaFinestra(int& tasto, int& shift) {
    return util::GestisciTastiForm(tasto, shift, m_widget);
}

bool TastiNeiControlli::PagineInVista() const {
    return m_pagine.InVista();
}

void TastiNeiControlli::MostraScheda(int pagina) {
    m_pagine.MostraScheda(pagina);
}

bool TastiNeiControlli::ParolaAmmessa(const QString& parola) const {
    const QAction* pulsante = m_ui.Pulsante(parola);
    // An unknown word has no button and is refused, and a disabled button refuses its word even
    // for "Inserisci", which is excused from visibility alone.
    return pulsante && pulsante->isEnabled() && (pulsante->isVisible() || util::UgualeA(parola, "Inserisci"));
}

int TastiNeiControlli::NotaConFuoco() const {
    const QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco)
        return -1;
    // The notes are recognised by object name, "txt_" followed by the field's number, so renaming
    // those widgets would make a focused note count as another control.
    for (int nota : {Campo::NotaSopra, Campo::NotaSotto})
        if (fuoco->objectName() == QStringLiteral("txt_%1").arg(nota))
            return nota;
    return 0;
}

void TastiNeiControlli::Naviga(int& tasto, int shift, QString& parola) {
    // The helper also reports a button, which is not used here; the key and the word go back to
    // the caller by reference.
    QString pulsante;
    util::TastiNavigazione(tasto, shift, m_widget, false, false, true, false, parola, pulsante);
}

} // namespace quote_rows
