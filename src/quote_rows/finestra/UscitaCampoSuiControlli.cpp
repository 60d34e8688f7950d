// Leaving a row field: the boxes, the focus and the row's work that a changed value sets off, on the rows window's
// controls.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "AperturaFinestre.h"
#include "ArticoloNellaFinestra.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "IngressoCampoRiga.h"
#include "LivelliRiga.h"
#include "PannelloLivelliRiga.h"
#include "PrezziNeiCampi.h"
#include "UscitaCampoSuiControlli.h"
#include "UtilGenerali.h"

namespace quote_rows {

// m_ui.txt holds plain widgets, so the text is read through a helper that takes any of them
// instead of through QLineEdit.
QString UscitaCampoSuiControlli::TestoCampo(int indice) const {
    return UtilGenerali::TestoControllo(m_ui.txt.value(indice));
}

// Does not itself update the remembered previous value; that takes a separate
// ImpostaValorePrecedente().
void UscitaCampoSuiControlli::ScriviCampo(int indice, const QString& testo) {
    UtilGenerali::ImpostaTestoControllo(m_ui.txt.value(indice), testo);
}

// An index without a box counts as disabled.
bool UscitaCampoSuiControlli::CampoAbilitato(int indice) const {
    const QWidget* box = m_ui.txt.value(indice);
    return box && box->isEnabled();
}

// A missing label reads as empty text, so a caller cannot tell it from a label that shows nothing.
QString UscitaCampoSuiControlli::TestoDato(int indice) const {
    const QLabel* dato = m_ui.lab.value(indice);
    return dato ? dato->text() : QString();
}

void UscitaCampoSuiControlli::TogliEvidenza(int indice) {
    util::TogliEvidenzaCampo(m_ui.txt.value(indice), false);
}

// The empty optional means there is no rows controller to ask, which callers must keep apart from
// false, the controller's own answer.
std::optional<bool> UscitaCampoSuiControlli::FormattaCampo(int indice) {
    GestPaginaRighe* ctrl = m_con.ctrl.Fatto();
    if (!ctrl)
        return std::nullopt;
    const QString nome = m_valori.nomiCampi.value(indice);
    return ctrl->FormattaCampo(nome, ctrl->MascheraCampo(nome));
}

// Without a controller this is false, so DigitaNellaRiga() then passes true as its last argument,
// as for a row not being inserted.
bool UscitaCampoSuiControlli::InInserimento() const {
    const GestPaginaRighe* ctrl = m_con.ctrl.Fatto();
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
}

bool UscitaCampoSuiControlli::ArticoloInErrore() const {
    return m_con.legame.Validita().InErrore(CampoRigaPreventivo::Articolo);
}

// Qt also reports a widget as disabled while one of its parents is.
bool UscitaCampoSuiControlli::FinestraAbilitata() const {
    return m_widget.isEnabled();
}

// the level display of a row whose article changed, with the focus
void UscitaCampoSuiControlli::MostraLivelliArticolo() {
    m_con.livelli.MostraLivelliRiga(true, true);
}

bool UscitaCampoSuiControlli::ArticoloGiaMostrato() const {
    return m_con.articolo.GiaMostrato();
}

void UscitaCampoSuiControlli::BloccaDescrizioneArticolo() {
    m_con.articolo.AbilDescArt(false);
}

void UscitaCampoSuiControlli::MostraSegnoDescrizione(bool visibile) {
    m_ui.label1.value(Etichetta::DescrizioneModificata)->setVisible(visibile);
}

// The null test matters: with no focus anywhere and no box at this index both pointers would be
// null and compare equal, giving true.
bool UscitaCampoSuiControlli::FuocoSuCampo(int indice) const {
    const QWidget* attivo = QApplication::focusWidget();
    return attivo && attivo == m_ui.txt.value(indice);
}

void UscitaCampoSuiControlli::PortaFuoco(int indice) {
    shell::SetFocusSicuro(m_ui.txt.value(indice));
}

// False also while the window around the panel is hidden, since isVisible() depends on the
// ancestors too.
bool UscitaCampoSuiControlli::PannelloLivelliVisibile() const {
    return m_ui.picLivelli->isVisible();
}

// The order counts: the price list is searched before the discounts are worked out, and the price
// is calculated last, from the unit price, after the panel's LivQtaDef().
void UscitaCampoSuiControlli::RipreziaPerLivello() {
    m_con.prezzi.MostraDispGiac();
    m_con.prezzi.CercaListino();
    m_con.prezzi.ElaboraSconti(true, true, true, false);
    m_con.pannelloLivelli.LivQtaDef();
    m_con.prezzi.CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
}

// Only the article path gets a ready-made "changed" flag: "A1" on entry and "A1" now give false.
// Other fields hand over both texts.
EsitoPasso UscitaCampoSuiControlli::DigitaNellaRiga(int indice, const QString& testo, const QString& prima) {
    if (indice == Campo::Articolo)
        return m_con.articolo.DigitaArticolo(testo, m_con.ingresso.AiutoArticoloAperto(),
                                             !util::StessoNome(testo, prima), !InInserimento());
    return m_con.articolo.DigitaNellaRiga(indice, testo, prima, !InInserimento());
}

// Any index other than NotaSopra gets the setting of the note below.
QString UscitaCampoSuiControlli::DoveStampoPredefinito(int nota) const {
    return nota == Campo::NotaSopra ? m_valori.impostazioni.doveStampoSopra : m_valori.impostazioni.doveStampoSotto;
}

bool UscitaCampoSuiControlli::DataValida(int indice, QString& messaggio) {
    // no colour and no focus: the check only judges
    constexpr int kSoloGiudizio = 0;
    // The check writes its hint straight into the caller's messaggio.
    const long esito =
        shell::ControllaCampo(*m_ui.Testo(indice), TipoValore::Data, kSoloGiudizio, std::nullopt, &messaggio, false);
    // Only these two results reject the date; any other result passes.
    return esito != shell::CampoNonValido && esito != shell::CampoNonValidoBreve;
}

} // namespace quote_rows
