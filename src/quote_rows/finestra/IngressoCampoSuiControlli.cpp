// Entering a row field on the rows window's controls, and the focus steps of whichever text box holds the focus.
#include "IngressoCampoSuiControlli.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "AspettoRighe.h"
#include "ContrattiFinestre.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "LegameRigaCampi.h"
#include "FrameworkFinestre.h"
#include "PrezziNeiCampi.h"
#include "PrezzoListinoRiga.h"

namespace quote_rows {

int IngressoCampoSuiControlli::SegnaCampoAttivo() {
    QWidget* attivo = QApplication::focusWidget();
    if (!attivo || attivo->window() != &m_widget)
        attivo = m_widget.focusWidget();
    m_richiami.registraCampoTestoAttivo(util::ECampoTxt(attivo));
    return util::IndiceTxt(attivo);
}

void IngressoCampoSuiControlli::EntraNelCampoAttivo() {
    try {
        const int indice = SegnaCampoAttivo();
        if (indice >= 0)
            m_con.ingresso.Entra(indice);
    } catch (const ErroreEsecuzione&) {
        // a field step that fails here is not the caller's concern: the grid or the timer goes on
    }
}

void IngressoCampoSuiControlli::LasciaCampoAttivo() {
    try {
        const int indice = SegnaCampoAttivo();
        if (indice >= 0)
            m_richiami.lasciaCampo(indice);
    } catch (const ErroreEsecuzione&) {
        // a field step that fails here is not the caller's concern: the grid or the timer goes on
    }
}

void IngressoCampoSuiControlli::ContatoreConFuoco() {
    if (QApplication::focusWidget() != m_ui.txtRiga)
        return;
    try {
        shell::SpostaFocus(1);
    } catch (const ErroreEsecuzione&) {
        // no active window: the counter keeps the focus it was given
    }
}

QWidget* IngressoCampoSuiControlli::Casella(int indice) const {
    return m_ui.txt.value(indice);
}

QLineEdit* IngressoCampoSuiControlli::CasellaTesto(int indice) const {
    return m_ui.Testo(indice);
}

QLabel* IngressoCampoSuiControlli::EtichettaDato(int indice) const {
    return m_ui.lab.value(indice);
}

QToolButton* IngressoCampoSuiControlli::PulsanteAiuto(int indice) const {
    return m_ui.comHlp.value(indice);
}

void IngressoCampoSuiControlli::PremiTasto(int indice, int tasto) {
    shell::RichiamaKeyUp(m_con.campi, indice, tasto);
}

void IngressoCampoSuiControlli::ScriviTesto(int indice, const QString& testo) {
    m_con.legame.ScriviTesto(indice, testo);
}

double IngressoCampoSuiControlli::PrezzoMenoZona(double prezzo) const {
    return MenoScontoZona(prezzo, m_con.prezzi.ScontoZona());
}

void IngressoCampoSuiControlli::RileggiPrezzo() {
    m_con.legame.ScriviTesto(Campo::TotaleRiga, QString());
    m_con.prezzi.AzzRicSconto();
    m_con.prezzi.CercaListino();
    m_con.prezzi.ElaboraSconti(true, true, true, false);
}

void IngressoCampoSuiControlli::RileggiSconti() {
    m_con.prezzi.AzzRicSconto();
    m_con.prezzi.ElaboraSconti(true, true, true, false);
}

void IngressoCampoSuiControlli::CalcolaImporti(util::BaseCalcolo base) {
    m_con.prezzi.CalcPrezzo(base);
}

} // namespace quote_rows
