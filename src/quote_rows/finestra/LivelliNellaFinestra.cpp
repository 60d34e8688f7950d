// The level link of a row on the rows window's controls: the opening of a level window over the rows window and
// the return from it, the level codes of the row as shown, and the controls the level panel works on.
#include "LivelliNellaFinestra.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

#include "ArticoloRiga.h"
#include "AspettoRighe.h"
#include "BlocchiNeiControlli.h"
#include "ComandiRighe.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "LegameRigaCampi.h"
#include "TimerPassi.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

bool Vuoto(const QWidget* box) {
    return ggUtil().EVuoto(box);
}

// A null widget is skipped: the panels come from a lookup by index, which gives null where there
// is none.
void Abilita(QWidget* controllo, bool abilitato) {
    if (controllo)
        controllo->setEnabled(abilitato);
}

} // namespace

// The result can be null, so each caller here tests it and answers false or does nothing without a
// controller.
GestPaginaRighe* LivelliNellaFinestra::controller() const {
    return m_ctrl.Fatto();
}

// Forgets the return place and the kind of level work only; the command to resume, the
// saving-from-levels flag and the remembered level codes keep their values.
void LivelliNellaFinestra::Azzera() {
    m_rigaRitorno = 0;
    m_colonnaRitorno = 0;
    oiLivelliCrea = LavoroLivelli::Nessuno;
}

// Row 0 stands for "nowhere to go back to", so only a row above 0 has an effect later, in
// TornaAllaRigaSalvata.
void LivelliNellaFinestra::RicordaRitorno(long riga, int colonna) {
    m_rigaRitorno = riga;
    m_colonnaRitorno = colonna;
}

// ---- the level window (AperturaLivelliRiga) ------------------------------------------------------------------

ArticoloPerLivelli LivelliNellaFinestra::ArticoloLivelli() const {
    // Joins the window's own values, read through references at the moment of the call, with those
    // remembered for the article. The kind of level work is copied too, so ImpostaLivelliCrea must
    // run before this to be seen.
    ArticoloPerLivelli a;
    a.keySec = m_valori.keySec;
    a.param = m_valori.param;
    a.abilRW = m_valori.modo.oiAbilRW();
    a.iva = m_valori.iva;
    const ArticoloRicordato& ricordato = m_ricordato;
    a.livGruppo1 = ricordato.livGruppo1;
    a.livGruppo2 = ricordato.livGruppo2;
    a.flagLivLis = ricordato.flagLivLis;
    a.artGruppo = ricordato.gruppo;
    a.artSottoGru = ricordato.sottoGruppo;
    a.segnalGiac = ricordato.segnalazione;
    a.livelliCrea = oiLivelliCrea;
    return a;
}

// Takes the row from the texts on screen, so edits not yet saved are included.
RigaPerLivelli LivelliNellaFinestra::RigaLivelli() const {
    RigaPerLivelli r;
    r.annoMag = m_valori.annoMag;
    r.rigLiv = m_ui.lab.value(Dato::RigLiv)->text();
    r.articolo = m_ui.Testo(Campo::Articolo)->text();
    r.descrizione = m_ui.Testo(Campo::Descrizione)->text();
    r.um = m_ui.Testo(Campo::Um)->text();
    // The unit's description label is optional; without it the description is left empty.
    r.descUm = m_ui.lab.value(Dato::DescUm) ? m_ui.lab.value(Dato::DescUm)->text() : QString();
    r.percIva = m_valori.percIva;
    r.fatCon = ggUtil().ValoreDouble(m_ui.Testo(Campo::FatCon), true);
    r.scontoCli = m_ui.Testo(Campo::ScontoCli)->text();
    r.scontoTab = m_ui.Testo(Campo::ScontoTab)->text();
    r.scontoArt = m_ui.Testo(Campo::ScontoArt)->text();
    r.scontoQta = m_ui.Testo(Campo::ScontoQuant)->text();
    r.scontoTot = m_ui.Testo(Campo::ScontoTot)->text();
    r.promozione = m_ui.Testo(Campo::Promozione)->text();
    // The two commission reductions come from the row's discount memory, the same two values
    // ScriviRitornoLivelli writes back.
    r.percRidProvv = m_con.legame.Riga().MemoriaSconti().ridProvvTab;
    r.percRidProvvQta = m_con.legame.Riga().MemoriaSconti().ridProvvQta;
    return r;
}

QString LivelliNellaFinestra::StatoRiga() const {
    return m_ui.Testo(Campo::StatoRiga)->text();
}

void LivelliNellaFinestra::BloccaRighe() {
    for (int i : {0, 1})
        Abilita(m_ui.picDett.value(i), false);
    m_widget.setEnabled(false);
}

// Undoes BloccaRighe in reverse, the window first and then its two panels, and also shows the
// window again. The Livelli command is enabled whatever its state was before the lock.
void LivelliNellaFinestra::SbloccaRighe() {
    m_widget.setEnabled(true);
    m_widget.show();
    for (int i : {0, 1})
        Abilita(m_ui.picDett.value(i), true);
    if (QAction* livelli = m_ui.Pulsante(QStringLiteral("Livelli")))
        livelli->setEnabled(true);
}

void LivelliNellaFinestra::ScriviRitornoLivelli(const RitornoLivelli& r) {
    // The table holds pointers into r, not copies, so it must not outlive this call.
    const std::pair<int, const QString*> ritorno[] = {
        {Campo::Quantita, &r.quantita},   {Campo::TotaleRiga, &r.totale},     {Campo::ScontoArt, &r.scontoArt},
        {Campo::ScontoCli, &r.scontoCli}, {Campo::ScontoQuant, &r.scontoQta}, {Campo::ScontoTab, &r.scontoTab},
        {Campo::ScontoTot, &r.scontoTot},
    };
    for (const auto& [campo, testo] : ritorno)
        m_con.legame.ScriviTesto(campo, *testo);
    m_con.legame.Riga().MemoriaSconti().ridProvvTab = r.percRidProvv;
    m_con.legame.Riga().MemoriaSconti().ridProvvQta = r.percRidProvvQta;
    // Runs last because the unit price is worked out from the row total, which the loop above has
    // just written.
    m_f.prezzoDalTotale();
}

// The insert-before flag is read before the save and put back after it, so a save made from the
// level window leaves the flag as it found it.
QVariant LivelliNellaFinestra::SalvaRigaDaLivelli() {
    const bool inserisciPrima = m_con.comandi.InsPrimaComando();
    const QVariant esito = m_con.comandi.Esegui(QStringLiteral("Salva"));
    m_con.comandi.ImpostaInsPrimaComando(inserisciPrima);
    return esito;
}

void LivelliNellaFinestra::AbilitaPulsanteCreaLivelli() {
    if (QAction* crea = m_ui.Pulsante(QStringLiteral("LivelliCrea")))
        crea->setEnabled(true);
}

bool LivelliNellaFinestra::InInserimento() const {
    GestPaginaRighe* ctrl = controller();
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
}

void LivelliNellaFinestra::TornaAllaRigaSalvata() {
    GestPaginaRighe* ctrl = controller();
    // Works once per remembered place. After RicordaRitorno(7, 2), the first call repositions on
    // row 7, column 2 and zeroes both fields; a second call finds row 0 and does nothing. Without
    // a controller the place is kept.
    if (m_rigaRitorno > 0 && ctrl) {
        ctrl->Riposiziona(false, m_rigaRitorno, m_colonnaRitorno);
        m_rigaRitorno = 0;
        m_colonnaRitorno = 0;
        ctrl->ImpostaRigaRitorno(1);
    }
}

QString LivelliNellaFinestra::ParolaRigaSeguente() {
    const int mostrata = ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true);
    // The position after the row shown must be set before the word is completed, since the word is
    // for the row that follows.
    m_con.comandi.PosizioneDopo(mostrata);
    QString parola;
    m_con.comandi.CompletaInserisci(parola);
    return parola;
}

// True means only that a controller was there to take the command; its outcome is not reported.
bool LivelliNellaFinestra::ComandoRighe(const QString& parola) {
    GestPaginaRighe* ctrl = controller();
    if (!ctrl)
        return false;
    ctrl->EseguiComandoRighe(parola);
    return true;
}

void LivelliNellaFinestra::Comando(const QString& chiave) {
    m_con.comandi.Esegui(chiave);
}

void LivelliNellaFinestra::RiprendiPassi() {
    // A closing window does not get its row check timer started again, but the position is
    // confirmed in either case.
    if (!m_ctrl.InChiusura())
        m_ui.timCtrlRig->start();
    m_con.comandi.ConfermaPosizione();
}

void LivelliNellaFinestra::FermaPassi() {
    m_con.timer.Imposta(StatoDifferito::Nessuno);
}

// ---- FinestraLivelliRiga: the row as the level work reads it -----------------------------------------------------

bool LivelliNellaFinestra::ArticoloInErrore() const {
    return m_con.legame.Validita().InErrore(CampoRigaPreventivo::Articolo);
}

bool LivelliNellaFinestra::ArticoloConLivelli() const {
    // The namespace is needed: inside the class the bare name finds this method, which hides the
    // free function.
    return quote_rows::ArticoloConLivelli(m_ricordato);
}

bool LivelliNellaFinestra::ArticoloMemorizzato() const {
    GestPaginaRighe* ctrl = controller();
    GestRecordset* righe = ctrl ? ctrl->AccessoDatiRighe() : nullptr;
    // A row being inserted has no stored article to compare with, so it answers false. Case is
    // ignored: a stored "ab12" matches "AB12" in the box.
    return righe && ctrl->StatoRighe() != GestPaginaRighe::Inserimento &&
           righe->ValoreCampo(ctrl->HandleRighe(), QStringLiteral("Articolo"), TipoValore::Testo)
                   .toString()
                   .compare(m_ui.Testo(Campo::Articolo)->text(), Qt::CaseInsensitive) == 0;
}

bool LivelliNellaFinestra::RigaDaSalvare() const {
    GestPaginaRighe* ctrl = controller();
    return ctrl && !ctrl->ModifichePendenti(false).isEmpty();
}

// Sets the baseline for ModificheFuoriCampi. It has to be taken again when the boxes get another
// row's codes, or those would count as a change.
void LivelliNellaFinestra::RicordaLivelliMostrati() {
    msLivello1Riga = m_ui.Testo(Campo::Livello1)->text();
    msLivello2Riga = m_ui.Testo(Campo::Livello2)->text();
}

// With an empty baseline, a code present in either box counts as a change while the panel is
// shown.
void LivelliNellaFinestra::DimenticaLivelliMostrati() {
    msLivello1Riga.clear();
    msLivello2Riga.clear();
}

bool LivelliNellaFinestra::ModificheFuoriCampi() const {
    // isHidden tells whether the panel itself was hidden, so one inside a window not currently
    // visible still counts. With "M" remembered, "m" is no change and "L" is one; with the panel
    // hidden the codes are not compared.
    return m_ui.picLivelli && !m_ui.picLivelli->isHidden() &&
           (m_ui.Testo(Campo::Livello1)->text().compare(msLivello1Riga, Qt::CaseInsensitive) != 0 ||
            m_ui.Testo(Campo::Livello2)->text().compare(msLivello2Riga, Qt::CaseInsensitive) != 0);
}

// ---- FinestraPannelloLivelli: the controls the level panel works on ---------------------------------------------

QWidget* LivelliNellaFinestra::Casella(int indice) const {
    // An index without a box gives null, as in the lookups below.
    return m_ui.txt.value(indice);
}

QLineEdit* LivelliNellaFinestra::CasellaTesto(int indice) const {
    return m_ui.Testo(indice);
}

QLabel* LivelliNellaFinestra::EtichettaDato(int indice) const {
    return m_ui.lab.value(indice);
}

QLabel* LivelliNellaFinestra::Didascalia(int indice) const {
    return m_ui.label1.value(indice);
}

QToolButton* LivelliNellaFinestra::PulsanteAiuto(int indice) const {
    return m_ui.comHlp.value(indice);
}

// Goes through the row's field link, as ScriviRitornoLivelli does, instead of setting the box
// directly.
void LivelliNellaFinestra::ScriviCasella(int indice, const QString& testo) {
    m_con.legame.ScriviTesto(indice, testo);
}

QWidget* LivelliNellaFinestra::picLivelli() const {
    return m_ui.picLivelli;
}

void LivelliNellaFinestra::AbilitaCampiPerStato(bool fuoco) {
    // The first argument is true when the row's state box is empty, and the locks are chosen from
    // that.
    m_con.blocchi.AbilDisabVariaz(Vuoto(m_ui.Testo(Campo::StatoRiga)), fuoco);
}

void LivelliNellaFinestra::BloccaPrezziTerminale() {
    m_con.blocchi.DisabCampiTerminale();
}

} // namespace quote_rows
