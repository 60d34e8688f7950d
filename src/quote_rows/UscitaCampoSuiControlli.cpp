// Leaving a row field: the boxes, the focus and the row's work that a changed value sets off, on the rows window's
// controls.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "AperturaFinestre.h"
#include "ArticoloNellaFinestra.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "PrezziNeiCampi.h"
#include "UscitaCampoSuiControlli.h"
#include "UtilGenerali.h"

namespace quote_rows {

QString UscitaCampoSuiControlli::TestoCampo(int indice) const {
    return UtilGenerali::TestoControllo(m_ui.txt.value(indice));
}

void UscitaCampoSuiControlli::ScriviCampo(int indice, const QString& testo) {
    UtilGenerali::ImpostaTestoControllo(m_ui.txt.value(indice), testo);
}

// An index without a box counts as disabled, because value() gives a null pointer for it.
bool UscitaCampoSuiControlli::CampoAbilitato(int indice) const {
    const QWidget* box = m_ui.txt.value(indice);
    return box && box->isEnabled();
}

QString UscitaCampoSuiControlli::TestoDato(int indice) const {
    const QLabel* dato = m_ui.lab.value(indice);
    return dato ? dato->text() : QString();
}

void UscitaCampoSuiControlli::TogliEvidenza(int indice) {
    util::TogliEvidenzaCampo(m_ui.txt.value(indice), false);
}

// The field's name is the key to its mask in the rows controller; without a controller the mask is
// empty.
QString UscitaCampoSuiControlli::MascheraCampo(int indice) const {
    const GestPaginaRighe* ctrl = m_f.ControllerRighe();
    return ctrl ? ctrl->MascheraCampo(m_nomiCampi.value(indice)) : QString();
}

// The empty optional means that no formatting was tried for want of a controller, which the caller
// can tell apart from a false answered by the controller itself.
std::optional<bool> UscitaCampoSuiControlli::FormattaCampo(int indice) {
    GestPaginaRighe* ctrl = m_f.ControllerRighe();
    if (!ctrl)
        return std::nullopt;
    const QString nome = m_nomiCampi.value(indice);
    return ctrl->FormattaCampo(nome, ctrl->MascheraCampo(nome));
}

bool UscitaCampoSuiControlli::ArticoloGiaMostrato() const {
    return m_articolo.GiaMostrato();
}

void UscitaCampoSuiControlli::CaricaArticolo(bool dallAiuto, bool cambiato) {
    m_articolo.MostraArticolo(true, dallAiuto, cambiato);
}

// The units come from what was remembered of the article, not from the boxes. The braces match
// values by position, so their order must follow UnitaArticolo: base unit, then purchase unit and
// factor, then sales unit and factor.
UnitaArticolo UscitaCampoSuiControlli::UnitaDellArticolo() const {
    return {m_ricordato.um, m_ricordato.umAcquisti, m_ricordato.fattoreAcquisti, m_ricordato.umVendite,
            m_ricordato.fattoreVendite};
}

void UscitaCampoSuiControlli::BloccaDescrizioneArticolo() {
    m_articolo.AbilDescArt(false);
}

void UscitaCampoSuiControlli::MostraSegnoDescrizione(bool visibile) {
    m_ui.label1.value(Etichetta::DescrizioneModificata)->setVisible(visibile);
}

// The test on `attivo` matters when nothing has the focus: a missing box is null too, and the two
// nulls would otherwise compare equal.
bool UscitaCampoSuiControlli::FuocoSuCampo(int indice) const {
    const QWidget* attivo = QApplication::focusWidget();
    return attivo && attivo == m_ui.txt.value(indice);
}

void UscitaCampoSuiControlli::PortaFuoco(int indice) {
    shell::SetFocusSicuro(m_ui.txt.value(indice));
}

// In Qt isVisible is also false while a parent of the panel is hidden, so this tells what is
// really shown, not just the panel's own setting.
bool UscitaCampoSuiControlli::PannelloLivelliVisibile() const {
    return m_ui.picLivelli->isVisible();
}

// The order follows the dependencies: the list search comes before the discounts, since a list
// discount arrives with the price, and the default level quantity is set before the amounts, so
// that CalcPrezzo works on the new price, discounts and quantity together.
void UscitaCampoSuiControlli::RipreziaPerLivello() {
    m_prezzi.MostraDispGiac();
    m_prezzi.CercaListino();
    m_prezzi.ElaboraSconti(true, true, true, false);
    m_f.QuantitaLivelloPredefinita();
    m_prezzi.CalcPrezzo(1);
}

void UscitaCampoSuiControlli::CalcolaImporti(int base) {
    m_prezzi.CalcPrezzo(base);
}

void UscitaCampoSuiControlli::ApplicaScontoQuantita() {
    m_prezzi.ApplicaScontoQuantita();
}

void UscitaCampoSuiControlli::RicalcolaScontoTotale() {
    m_prezzi.CalcScontoTot(true);
}

void UscitaCampoSuiControlli::MostraScontoTotale() {
    m_prezzi.MostraScontoTot(true, true);
}

// The box of `indice` must exist, since it is dereferenced. An outcome other than the two invalid
// ones counts as valid, and `messaggio` is handed to the check to receive its text.
bool UscitaCampoSuiControlli::DataValida(int indice, QString& messaggio) {
    // mode 0 paints no error: the check only judges
    const long esito = shell::ControllaCampo(*m_ui.Testo(indice), -2, 0, std::nullopt, &messaggio, false);
    return esito != shell::CampoNonValido && esito != shell::CampoNonValidoBreve;
}

} // namespace quote_rows
