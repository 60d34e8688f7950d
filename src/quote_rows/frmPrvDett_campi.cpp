// A row field while it holds the focus: the status-bar panel, the zone discount the price keys take off, and
// the steps of entering a field and of its keys (IngressoCampoRiga) with what they need of the window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

QString frmPrvDett::Messaggio() const {
    const auto* pannello = findChild<QLabel*>(QStringLiteral("Messaggio"));
    return pannello ? pannello->text() : QString();
}

void frmPrvDett::Messaggio(const QString& testo) {
    shell::MostraMessaggioStato(*this, testo);
}

double frmPrvDett::PrezzoMenoZona(double prezzo) const {
    return MenoScontoZona(prezzo, ScontoZona());
}

double frmPrvDett::ScontoZona() const {
    return m_prezzi.ScontoZona();
}

void frmPrvDett::PremiTasto(int indice, int tasto) {
    shell::RichiamaKeyUp(*this, indice, tasto);
}

void frmPrvDett::RileggiPrezzo() {
    txt(Campo::TotaleRiga)->clear();
    AzzRicSconto();
    CercaListino();
    ElaboraSconti(true, true, true, false);
}

void frmPrvDett::RileggiSconti() {
    AzzRicSconto();
    ElaboraSconti(true, true, true, false);
}

void frmPrvDett::txtRiga_GotFocus() {
    if (QApplication::focusWidget() != m_ui.txtRiga)
        return;
    try {
        shell::SpostaFocus(1);
    } catch (const ErroreEsecuzione&) {
        // no active window: the counter keeps the focus it was given
    }
}

int frmPrvDett::segnaCampoAttivo() {
    QWidget* attivo = QApplication::focusWidget();
    if (!attivo || attivo->window() != this)
        attivo = focusWidget();
    m_msCtrlAttivo = util::ECampoTxt(attivo) ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
    return m_msCtrlAttivo == QLatin1String("txt") ? util::IndiceTxt(attivo) : -1;
}

void frmPrvDett::GotTxtActive() {
    try {
        const int indice = segnaCampoAttivo();
        if (indice >= 0)
            txt_GotFocus(indice);
    } catch (const ErroreEsecuzione&) {
        // a field step that fails here is not the caller's concern: the grid or the timer goes on
    }
}

void frmPrvDett::LostTxtActive() {
    try {
        const int indice = segnaCampoAttivo();
        if (indice >= 0)
            txt_LostFocus(indice);
    } catch (const ErroreEsecuzione&) {
        // a field step that fails here is not the caller's concern: the grid or the timer goes on
    }
}

} // namespace quote_rows
