/*
 * Reads and drives the controls of a row whose figures come from its level rows. Codes and figures
 * are taken straight from the boxes and labels at each call, so what is on screen is what the
 * callers get. The one state kept here is whether the level-driven fields are free: DisCampiLiv
 * sets it, and later relocking depends on it. Locking works on top of the row's own state locks,
 * which therefore have to be applied first.
 */
#include "PannelloLivelliRiga.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "AperturaFinestre.h"
#include "ArticoliRoutine.h"
#include "LivelliArticolo.h"
#include "ControlliRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"

namespace quote_rows {

namespace {

// The boxes the level rows give their values to, locked while they do, and the ".." buttons among them.
constexpr int kGuidatiDaiLivelli[] = {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoCli,
                                      Campo::ScontoTab,      Campo::ScontoArt,  Campo::ScontoQuant,
                                      Campo::ScontoTot,      Campo::Um,         Campo::FatCon};
// The boxes of the list above that also have a ".." button to lock.
constexpr int kAiutiGuidati[] = {Campo::PrezzoUnitario, Campo::ScontoTot, Campo::Um};

// Shows, hides or enables a control that may not be there (the ".." buttons belong to the field lookups).
void Visibile(QWidget* controllo, bool visibile) {
    if (controllo)
        controllo->setVisible(visibile);
}

void Abilita(QWidget* controllo, bool abilitato) {
    if (controllo)
        controllo->setEnabled(abilitato);
}

} // namespace

// The order of the braces is the order of the key's fields: year, quote number, then the row's
// level number, which is held in a label and not in a box.
ChiaveLivelliRiga PannelloLivelliRiga::ChiaveLivelli() const {
    const UtilGenerali& u = ggUtil();
    return {u.ValoreInteger(m_f.CasellaTesto(Campo::Anno)), u.ValoreLong(m_f.CasellaTesto(Campo::NumRif)),
            u.ValoreLong(m_f.EtichettaDato(Dato::RigLiv))};
}

// A snapshot of the fields at this moment. The level codes, the unit and the total discount stay
// text as typed, while the other figures are converted to numbers. It has to be taken before
// NascondiPicLiv, which empties both level codes.
DatiLivelloUnico PannelloLivelliRiga::DatiLivello() const {
    const UtilGenerali& u = ggUtil();
    DatiLivelloUnico d;
    d.chiave = ChiaveLivelli();
    d.livello1 = m_f.CasellaTesto(Campo::Livello1)->text();
    d.livello2 = m_f.CasellaTesto(Campo::Livello2)->text();
    d.um = m_f.CasellaTesto(Campo::Um)->text();
    d.fatCon = u.ValoreDouble(m_f.CasellaTesto(Campo::FatCon), true);
    d.qta = u.ValoreDouble(m_f.CasellaTesto(Campo::Quantita), true);
    d.valUnitario = u.ValoreDouble(m_f.CasellaTesto(Campo::PrezzoUnitario), true);
    d.valTotale = u.ValoreDouble(m_f.CasellaTesto(Campo::TotaleRiga), true);
    d.scontoTot = m_f.CasellaTesto(Campo::ScontoTot)->text();
    d.valLire = u.ValoreDouble(m_f.EtichettaDato(Dato::ValLire), true);
    d.valEuro = u.ValoreDouble(m_f.EtichettaDato(Dato::ValEuro), true);
    return d;
}

// The codes go through ScriviCasella so that the row under edit takes them too; the descriptions
// are only shown, so their labels are set directly.
void PannelloLivelliRiga::MostraLivelli(const LivelloRiga& livelli) {
    m_f.ScriviCasella(Campo::Livello1, livelli.livello1);
    m_f.EtichettaDato(Dato::DescLivello1)->setText(livelli.descrizione1);
    m_f.ScriviCasella(Campo::Livello2, livelli.livello2);
    m_f.EtichettaDato(Dato::DescLivello2)->setText(livelli.descrizione2);
}

bool PannelloLivelliRiga::MostraGruppiLivelli() {
    QString articolo = m_f.CasellaTesto(Campo::Articolo)->text();
    int gruppi = 0;
    // The captions are looked up from the code in the article box, but the result below comes from
    // the article last loaded. The two agree only once the article in the box has been loaded.
    util::DescrLivelliArticolo(articolo, m_f.Didascalia(Etichetta::Livello1), m_f.Didascalia(Etichetta::Livello2),
                               gruppi);
    return !ggUtil().EVuoto(QVariant(m_f.Ricordato().livGruppo2));
}

void PannelloLivelliRiga::MostraSecondoLivello(bool visibile) {
    // The casts give the list one element type, as the four controls are of different classes.
    // Visibile skips a missing one.
    for (QWidget* w : {static_cast<QWidget*>(m_f.Didascalia(Etichetta::Livello2)),
                       static_cast<QWidget*>(m_f.CasellaTesto(Campo::Livello2)),
                       static_cast<QWidget*>(m_f.EtichettaDato(Dato::DescLivello2)),
                       static_cast<QWidget*>(m_f.PulsanteAiuto(Campo::Livello2))})
        Visibile(w, visibile);
    // Hiding the second level also stores the code that stands for none, so the row does not keep
    // a code nobody can see. Showing it writes nothing and leaves the box's text as it is.
    if (!visibile)
        m_f.ScriviCasella(Campo::Livello2, LivelliRiga::kNessunSecondoLivello);
}

void PannelloLivelliRiga::MostraPannelloLivelli() {
    // Raising is needed besides showing, as the panel shares its place with the grid and could
    // otherwise lie beneath it.
    m_f.picLivelli()->show();
    m_f.picLivelli()->raise();
}

void PannelloLivelliRiga::NascondiPicLiv() {
    m_f.picLivelli()->hide();
    for (int i : {Campo::Livello1, Campo::Livello2}) {
        UtilGenerali::ImpostaColoreSfondo(m_f.CasellaTesto(i), shell::globali().glColoreSfondo);
        // Written through ScriviCasella, so the row under edit loses its codes along with the
        // boxes.
        m_f.ScriviCasella(i, QString());
    }
}

void PannelloLivelliRiga::MostraSegnoLivelli(bool visibile) {
    m_f.Didascalia(Etichetta::Livelli)->setVisible(visibile);
}

bool PannelloLivelliRiga::FuocoSuUnGuidato() const {
    const QWidget* fuoco = QApplication::focusWidget();
    // With no focused widget in the application the answer is false. Past this point a missing
    // control, being nullptr, cannot match by mistake.
    if (!fuoco)
        return false;
    // Quantity and packs are tested apart because they are not in the list: DisCampiLiv sets them
    // both ways, whereas the listed boxes are only ever locked there.
    for (int i : {Campo::Quantita, Campo::Colli})
        if (m_f.Casella(i) == fuoco)
            return true;
    for (int i : kGuidatiDaiLivelli)
        if (m_f.Casella(i) == fuoco)
            return true;
    for (int i : kAiutiGuidati)
        if (m_f.PulsanteAiuto(i) == fuoco)
            return true;
    return false;
}

void PannelloLivelliRiga::DisCampiLiv(bool pbAbilDisab, bool pbSetFocus) {
    // a box locked while it takes the focus (clicked as the article was left) hands it back to the article:
    // left to itself, the focus would run on to the next free box with its text selected for overwrite
    if (!pbAbilDisab && FuocoSuUnGuidato())
        shell::SetFocusSicuro(m_f.CasellaTesto(Campo::Articolo));
    // This must come before the locks below, since it enables fields by the row's state and would
    // free again what they lock.
    m_f.AbilitaCampiPerStato(pbSetFocus);
    // the quantity and the packs come from the level rows; the article stays free
    m_f.CasellaTesto(Campo::Quantita)->setEnabled(pbAbilDisab);
    m_f.CasellaTesto(Campo::Colli)->setEnabled(pbAbilDisab);
    m_f.CasellaTesto(Campo::Articolo)->setEnabled(true);
    // Nothing is enabled here in the opposite case: with pbAbilDisab true the listed boxes stay as
    // the state locks above left them.
    if (!pbAbilDisab) {
        for (int i : kGuidatiDaiLivelli)
            Abilita(m_f.Casella(i), false);
        for (int i : kAiutiGuidati)
            Abilita(m_f.PulsanteAiuto(i), false);
    }
    // BloccaDiNuovo reads this to know whether the locks have to be set again after the row's
    // state has been applied.
    m_campiAbilitati = pbAbilDisab;
    // a terminal that must not change prices keeps them locked
    if (quote_header::valoriTestata().gbDisabTermPrz)
        m_f.BloccaPrezziTerminale();
}

void PannelloLivelliRiga::FuocoSuQuantita() {
    shell::SetFocusSicuro(m_f.CasellaTesto(Campo::Quantita));
}

void PannelloLivelliRiga::LivQtaDef() {
    QLineEdit* quantita = m_f.CasellaTesto(Campo::Quantita);
    // An empty result means there is nothing to propose, and the quantity in the box is left
    // alone.
    if (const auto qta = LivelliRiga::QuantitaProposta(quantita->text(), m_f.CasellaTesto(Campo::Livello1)->text(),
                                                       m_f.CasellaTesto(Campo::Livello2)->text(),
                                                       quote_header::valoriTestata().gsQtaDef))
        m_f.ScriviCasella(Campo::Quantita, *qta);
}

} // namespace quote_rows
