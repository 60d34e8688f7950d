// The level link of a row: the opening of a level window over the rows window and the return from it, the rows
// with a single level row, whose level codes are typed and written in the row itself, and the locks that the
// level panel (PannelloLivelliRiga) asks of the window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

bool Vuoto(const QWidget* box) {
    return ggUtil().EVuoto(box, 8, 1, false);
}

// A null control is passed over, so the result of a lookup such as PicDett(i) can be handed in
// unchecked.
void Abilita(QWidget* controllo, bool abilitato) {
    if (controllo)
        controllo->setEnabled(abilitato);
}

} // namespace

// ---- the level window (AperturaLivelliRiga) ------------------------------------------------------------------

bool frmPrvDett::GestLivelli(bool pbMessaggi) {
    return m_aperturaLivelli.Apri(pbMessaggi);
}

// Joins what the window holds for the article (key, parameter, VAT) with what m_ricordato keeps of
// it (groups, list flag, stock signal), so both must belong to the row shown when this is called.
ArticoloPerLivelli frmPrvDett::ArticoloLivelli() const {
    ArticoloPerLivelli a;
    a.keySec = osKeySec;
    a.param = osParam;
    a.abilRW = oiAbilRW();
    a.iva = osIva;
    a.livGruppo1 = m_ricordato.livGruppo1;
    a.livGruppo2 = m_ricordato.livGruppo2;
    a.flagLivLis = m_ricordato.flagLivLis;
    a.artGruppo = m_ricordato.gruppo;
    a.artSottoGru = m_ricordato.sottoGruppo;
    a.segnalGiac = m_ricordato.segnalazione;
    a.livelliCrea = oiLivelliCrea;
    return a;
}

// Takes the texts as they stand in the boxes, unsaved typing included. Only the unit's description
// label may be missing, and then gives an empty text; the other controls are used unchecked and
// must exist.
RigaPerLivelli frmPrvDett::RigaLivelli() const {
    RigaPerLivelli r;
    r.annoMag = m_miAnnoMag;
    r.rigLiv = lab(Dato::RigLiv)->text();
    r.articolo = txt(Campo::Articolo)->text();
    r.descrizione = txt(Campo::Descrizione)->text();
    r.um = txt(Campo::Um)->text();
    r.descUm = lab(Dato::DescUm) ? lab(Dato::DescUm)->text() : QString();
    r.percIva = odPercIva;
    r.fatCon = ggUtil().ValoreDouble(txt(Campo::FatCon), true);
    r.scontoCli = txt(Campo::ScontoCli)->text();
    r.scontoTab = txt(Campo::ScontoTab)->text();
    r.scontoArt = txt(Campo::ScontoArt)->text();
    r.scontoQta = txt(Campo::ScontoQuant)->text();
    r.scontoTot = txt(Campo::ScontoTot)->text();
    r.promozione = txt(Campo::Promozione)->text();
    // The two commission reductions are read from the discount memory, not from a box;
    // ScriviRitornoLivelli puts the level window's values back in the same place.
    r.percRidProvv = m_legame.MemoriaSconti().ridProvvTab;
    r.percRidProvvQta = m_legame.MemoriaSconti().ridProvvQta;
    return r;
}

QString frmPrvDett::StatoRiga() const {
    return txt(Campo::StatoRiga)->text();
}

// Disables the two panels on their own as well as the whole window. A child disabled explicitly
// stays disabled when its parent is enabled again, so each call must be matched by SbloccaRighe,
// which enables them one by one.
void frmPrvDett::BloccaRighe() {
    for (int i : {0, 1})
        Abilita(PicDett(i), false);
    setEnabled(false);
}

// Undoes BloccaRighe in reverse order: the window first, since a panel can't become enabled inside
// a disabled parent, then the panels.
void frmPrvDett::SbloccaRighe() {
    setEnabled(true);
    show();
    for (int i : {0, 1})
        Abilita(PicDett(i), true);
    // An action keeps an enabled state of its own, so enabling the window doesn't bring this one
    // back.
    if (QAction* livelli = Pulsante(QStringLiteral("Livelli")))
        livelli->setEnabled(true);
}

// The order matters: boxes and commission reductions are filled first, then the total discount is
// shown and the amounts are worked out, so that both steps start from the figures brought back by
// the level window.
void frmPrvDett::ScriviRitornoLivelli(const RitornoLivelli& r) {
    txt(Campo::Quantita)->setText(r.quantita);
    txt(Campo::TotaleRiga)->setText(r.totale);
    txt(Campo::ScontoArt)->setText(r.scontoArt);
    txt(Campo::ScontoCli)->setText(r.scontoCli);
    txt(Campo::ScontoQuant)->setText(r.scontoQta);
    txt(Campo::ScontoTab)->setText(r.scontoTab);
    txt(Campo::ScontoTot)->setText(r.scontoTot);
    m_legame.MemoriaSconti().ridProvvTab = r.percRidProvv;
    m_legame.MemoriaSconti().ridProvvQta = r.percRidProvvQta;
    MostraScontoTot(false, true);
    CalcPrezzo(2);
}

// The insert-before flag is read ahead of the save and put back after it, so a change made to it
// by the command doesn't last. The result is that of the Salva command; CompletaRiga takes an
// invalid or non-empty one as a row not saved.
QVariant frmPrvDett::SalvaRigaDaLivelli() {
    const bool inserisciPrima = m_comandi.InsPrimaComando();
    const QVariant esito = EseguiButtonComando(QStringLiteral("Salva"));
    m_comandi.ImpostaInsPrimaComando(inserisciPrima);
    return esito;
}

void frmPrvDett::AbilitaPulsanteCreaLivelli() {
    if (QAction* crea = Pulsante(QStringLiteral("LivelliCrea")))
        crea->setEnabled(true);
}

// Also false when there is no controller, so a false answer doesn't prove that a stored row is
// shown.
bool frmPrvDett::InInserimento() const {
    return m_ctrl && m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
}

// The position set by RicordaRitorno serves once: it is zeroed after the move, so a second call
// does nothing. Row 0 means that there is nowhere to return to.
void frmPrvDett::TornaAllaRigaSalvata() {
    GestPaginaRighe* ctrl = m_ctrl.get();
    if (m_mlRigaRit > 0 && ctrl) {
        ctrl->Riposiziona(false, m_mlRigaRit, m_miColRit);
        m_mlRigaRit = 0;
        m_miColRit = 0;
        ctrl->ImpostaRigaRitorno(1);
    }
}

// True means only that a controller was there to take the command, not that the command succeeded.
bool frmPrvDett::ComandoRighe(const QString& parola) {
    if (!m_ctrl)
        return false;
    m_ctrl->EseguiComandoRighe(parola);
    return true;
}

// The timer starts again with the step left in miStatoTimer, but not while the window is closing;
// the position is confirmed in both cases.
void frmPrvDett::RiprendiPassi() {
    if (!m_mbInUscita)
        m_ui.timCtrlRig->start();
    m_comandi.ConfermaPosizione();
}

// At most one timer step is started, the RAEE row before the file row. The level windows of file
// rows are put off to the event loop, so this call returns before one opens; with the window as
// context, the call is dropped if the window is destroyed first.
void frmPrvDett::ProseguiDopoLivelli() {
    // a RAEE companion row or a row read from a file takes its next step
    if (m_raee.DaCreare())
        AvviaTimer(9);
    else if (mbLetturaFile())
        AvviaTimer(5);
    // rows read from a file may wait for their level windows too
    if (!m_alRigLivLivelliDaFile.isEmpty())
        QTimer::singleShot(0, this, [this] { ApriLivelliDaFile(); });
}

// The position after the row shown must be set before CompletaInserisci fills in the command word:
// with row 5 shown, PosizioneDopo gets 5. The word is only returned here, and running it is left
// to the caller.
QString frmPrvDett::ParolaRigaSeguente() {
    const int mostrata = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    m_comandi.PosizioneDopo(mostrata);
    QString parola;
    CompletaInserisci(parola);
    return parola;
}

// ---- level display and locks (PannelloLivelliRiga) ------------------------------------------------------------

void frmPrvDett::DisabSeLivelli(bool pbFocus, bool pbModArt) {
    m_livelli.MostraLivelliRiga(pbFocus, pbModArt);
}

// An empty StatoRiga passes true to AbilDisabVariaz, the same value a new row gets in
// MostraValoriNuovaRiga.
void frmPrvDett::AbilitaCampiPerStato(bool fuoco) {
    AbilDisabVariaz(Vuoto(txt(Campo::StatoRiga)), fuoco);
}

void frmPrvDett::BloccaPrezziTerminale() {
    DisabCampiTerminale();
}

void frmPrvDett::AbilLivelliCrea() {
    m_aperturaLivelli.AbilitaCreaLivelli();
}

// ---- single-level rows ----------------------------------------------------------------------------------------

bool frmPrvDett::LivelloUnico() {
    return m_livelli.LivelloUnico();
}

bool frmPrvDett::SalDatiLiv() {
    return m_livelli.SalvaLivelloUnico();
}

// ---- FinestraLivelliRiga: the row as the level work reads it -----------------------------------------------------

bool frmPrvDett::ArticoloInErrore() const {
    return ValiditaDaiCampi().InErrore(CampoRigaPreventivo::Articolo);
}

// Compares the article in the box with the one in the controller's record, ignoring case: "ab1"
// typed over a stored "AB1" still counts as stored. False without a controller or a recordset, and
// during an insertion.
bool frmPrvDett::ArticoloMemorizzato() const {
    GestPaginaRighe* ctrl = m_ctrl.get();
    GestRecordset* righe = ctrl ? ctrl->AccessoDatiRighe() : nullptr;
    return righe && ctrl->StatoRighe() != GestPaginaRighe::Inserimento &&
           righe->ValoreCampo(ctrl->HandleRighe(), QStringLiteral("Articolo"), 8)
                   .toString()
                   .compare(txt(Campo::Articolo)->text(), Qt::CaseInsensitive) == 0;
}

// Without a controller nothing counts as pending.
bool frmPrvDett::RigaDaSalvare() const {
    return m_ctrl && !m_ctrl->ModifichePendenti(false).isEmpty();
}

// Snapshot of the two level codes. ModificheFuoriCampi compares the boxes with it and RigaNeiCampi
// passes it on, so it must be taken again whenever the codes shown become the row's own.
void frmPrvDett::RicordaLivelliMostrati() {
    msLivello1Riga = txt(Campo::Livello1)->text();
    msLivello2Riga = txt(Campo::Livello2)->text();
}

// With the snapshot empty, a level code in a visible panel counts as a change.
void frmPrvDett::DimenticaLivelliMostrati() {
    msLivello1Riga.clear();
    msLivello2Riga.clear();
}

// Level codes count only while their panel isn't hidden. Case is ignored: with "R1" remembered,
// "r1" is no change and "R2" is one. isHidden tells an explicit hide, so a panel lying on a tab
// page not in front still counts.
bool frmPrvDett::ModificheFuoriCampi() const {
    return m_ui.picLivelli && !m_ui.picLivelli->isHidden() &&
           (txt(Campo::Livello1)->text().compare(msLivello1Riga, Qt::CaseInsensitive) != 0 ||
            txt(Campo::Livello2)->text().compare(msLivello2Riga, Qt::CaseInsensitive) != 0);
}

} // namespace quote_rows
