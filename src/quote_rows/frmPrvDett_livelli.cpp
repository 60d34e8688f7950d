// The level link of a row: which rows are level rows and which fields their level rows drive, the opening of
// a level window over the rows window and the return from it, and the rows with a single level row, whose
// level codes are typed and written in the row itself.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "AperturaFinestre.h"
#include "Confronti.h"
#include "ArticoliRoutine.h"
#include "ControlliCampo.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

bool Vuoto(const QString& testo) {
    return ggUtil().EVuoto(QVariant(testo), 8, 1, false);
}

bool Vuoto(const QWidget* box) {
    return ggUtil().EVuoto(box, 8, 1, false);
}

// Shows or hides a control that may not be there (the ".." buttons belong to the field lookups).
void Visibile(QWidget* controllo, bool visibile) {
    if (controllo)
        controllo->setVisible(visibile);
}

void Abilita(QWidget* controllo, bool abilitato) {
    if (controllo)
        controllo->setEnabled(abilitato);
}

} // namespace

// The panel's description labels and the red "Livelli" label; each made only when no other part of the window
// made it already.
void frmPrvDett::costruisciLivelli() {
    m_picLivelli->setAutoFillBackground(true); // it lies over the grid
    if (!m_lab.contains(21))
        nuovoLab(m_picLivelli, Dato::DescLivello1, 2650, 60, 2550);
    if (!m_lab.contains(22))
        nuovoLab(m_picLivelli, Dato::DescLivello2, 2650, 420, 2550);
    if (!m_label1.contains(20)) {
        QWidget* riga = txt(Campo::Articolo)->parentWidget();
        QLabel* livelli = nuovaEtichetta(riga, Etichetta::Livelli, QStringLiteral("Livelli"), 10800, 45, 900);
        QPalette rosso = livelli->palette();
        rosso.setColor(QPalette::WindowText, Qt::red);
        livelli->setPalette(rosso);
        QFont grassetto = livelli->font();
        grassetto.setBold(true);
        livelli->setFont(grassetto);
        livelli->hide();
    }
}

// ---- the level window (AperturaLivelliRiga) ------------------------------------------------------------------

bool frmPrvDett::GestLivelli(bool pbMessaggi) {
    return m_aperturaLivelli.Apri(pbMessaggi);
}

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
    r.percRidProvv = m_legame.MemoriaSconti().ridProvvTab;
    r.percRidProvvQta = m_legame.MemoriaSconti().ridProvvQta;
    return r;
}

QString frmPrvDett::StatoRiga() const {
    return txt(Campo::StatoRiga)->text();
}

void frmPrvDett::BloccaRighe() {
    for (int i : {0, 1})
        Abilita(PicDett(i), false);
    setEnabled(false);
}

void frmPrvDett::SbloccaRighe() {
    setEnabled(true);
    show();
    for (int i : {0, 1})
        Abilita(PicDett(i), true);
    if (QAction* livelli = Pulsante(QStringLiteral("Livelli")))
        livelli->setEnabled(true);
}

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

QVariant frmPrvDett::SalvaRigaDaLivelli() {
    const bool inserisciPrima = m_mbInsPrimaCom;
    const QVariant esito = EseguiButtonComando(QStringLiteral("Salva"));
    m_mbInsPrimaCom = inserisciPrima;
    return esito;
}

void frmPrvDett::AbilitaPulsanteCreaLivelli() {
    if (QAction* crea = Pulsante(QStringLiteral("LivelliCrea")))
        crea->setEnabled(true);
}

bool frmPrvDett::InInserimento() const {
    return m_ctrl && m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
}

void frmPrvDett::TornaAllaRigaSalvata() {
    GestPaginaRighe* ctrl = m_ctrl.get();
    if (m_mlRigaRit > 0 && ctrl) {
        ctrl->Riposiziona(false, m_mlRigaRit, m_miColRit);
        m_mlRigaRit = 0;
        m_miColRit = 0;
        ctrl->ImpostaRigaRitorno(1);
    }
}

bool frmPrvDett::ComandoRighe(const QString& parola) {
    if (!m_ctrl)
        return false;
    m_ctrl->EseguiComandoRighe(parola);
    return true;
}

void frmPrvDett::RiprendiPassi() {
    if (!m_mbInUscita)
        m_timCtrlRig->start();
    m_mbInsPrima = m_mbInsPrimaCom;
}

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

QString frmPrvDett::ParolaRigaSeguente() {
    const int mostrata = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    m_miRigaIns = m_mbInsPrimaCom ? mostrata : mostrata + 1;
    QString parola;
    CompletaInserisci(parola);
    return parola;
}

// ---- level display and locks ----------------------------------------------------------------------------------

void frmPrvDett::DisabSeLivelli(bool pbFocus, bool pbModArt) {
    m_livelli.MostraLivelliRiga(pbFocus, pbModArt);
}

void frmPrvDett::DisCampiLiv(bool pbAbilDisab, bool pbSetFocus) {
    // the row's fields as its state allows
    AbilDisabVariaz(Vuoto(txt(Campo::StatoRiga)), pbSetFocus);
    // the quantity and the packs come from the level rows; the article stays free
    txt(Campo::Quantita)->setEnabled(pbAbilDisab);
    txt(Campo::Colli)->setEnabled(pbAbilDisab);
    txt(Campo::Articolo)->setEnabled(true);
    // The level rows give the quantity, the prices and the discounts: enabling them again is the locks' work.
    if (!pbAbilDisab) {
        for (int i : {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoCli, Campo::ScontoTab, Campo::ScontoArt,
                      Campo::ScontoQuant, Campo::ScontoTot, Campo::Um, Campo::FatCon})
            Abilita(CampoTxt(i), false);
        for (int i : {Campo::PrezzoUnitario, Campo::ScontoTot, Campo::Um})
            Abilita(m_comHlp.value(i), false);
    }
    // a terminal that must not change prices keeps them locked
    m_mbCampiLivAbil = pbAbilDisab;
    if (quote_header::valoriTestata().gbDisabTermPrz)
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

// ---- FinestraLivelliRiga: the row and its level display as the level work reads and writes them ---------------

bool frmPrvDett::ArticoloInErrore() const {
    return ValiditaDaiCampi().InErrore(CampoRigaPreventivo::Articolo);
}

bool frmPrvDett::ArticoloMemorizzato() const {
    GestPaginaRighe* ctrl = m_ctrl.get();
    GestRecordset* righe = ctrl ? ctrl->AccessoDatiRighe() : nullptr;
    return righe && ctrl->StatoRighe() != GestPaginaRighe::Inserimento &&
           righe->ValoreCampo(ctrl->HandleRighe(), QStringLiteral("Articolo"), 8)
                   .toString()
                   .compare(txt(Campo::Articolo)->text(), Qt::CaseInsensitive) == 0;
}

bool frmPrvDett::RigaDaSalvare() const {
    return m_ctrl && !m_ctrl->ModifichePendenti(false).isEmpty();
}

ChiaveLivelliRiga frmPrvDett::ChiaveLivelli() const {
    const UtilGenerali& u = ggUtil();
    return {u.ValoreInteger(txt(Campo::Anno)), u.ValoreLong(txt(Campo::NumRif)), u.ValoreLong(lab(Dato::RigLiv))};
}

DatiLivelloUnico frmPrvDett::DatiLivello() const {
    const UtilGenerali& u = ggUtil();
    DatiLivelloUnico d;
    d.chiave = ChiaveLivelli();
    d.livello1 = txt(Campo::Livello1)->text();
    d.livello2 = txt(Campo::Livello2)->text();
    d.um = txt(Campo::Um)->text();
    d.fatCon = u.ValoreDouble(txt(Campo::FatCon), true);
    d.qta = u.ValoreDouble(txt(Campo::Quantita), true);
    d.valUnitario = u.ValoreDouble(txt(Campo::PrezzoUnitario), true);
    d.valTotale = u.ValoreDouble(txt(Campo::TotaleRiga), true);
    d.scontoTot = txt(Campo::ScontoTot)->text();
    d.valLire = u.ValoreDouble(lab(Dato::ValLire), true);
    d.valEuro = u.ValoreDouble(lab(Dato::ValEuro), true);
    return d;
}

void frmPrvDett::MostraLivelli(const LivelloRiga& livelli) {
    txt(Campo::Livello1)->setText(livelli.livello1);
    lab(Dato::DescLivello1)->setText(livelli.descrizione1);
    txt(Campo::Livello2)->setText(livelli.livello2);
    lab(Dato::DescLivello2)->setText(livelli.descrizione2);
}

bool frmPrvDett::MostraGruppiLivelli() {
    QString articolo = txt(Campo::Articolo)->text();
    int gruppi = 0;
    util::DescrLivelliArticolo(articolo, label1(Etichetta::Livello1), label1(Etichetta::Livello2), gruppi);
    return !Vuoto(m_ricordato.livGruppo2);
}

void frmPrvDett::MostraSecondoLivello(bool visibile) {
    for (QWidget* w :
         {static_cast<QWidget*>(label1(Etichetta::Livello2)), static_cast<QWidget*>(txt(Campo::Livello2)),
          static_cast<QWidget*>(lab(Dato::DescLivello2)), static_cast<QWidget*>(m_comHlp.value(Campo::Livello2))})
        Visibile(w, visibile);
    if (!visibile)
        txt(Campo::Livello2)->setText(LivelliRiga::kNessunSecondoLivello);
}

void frmPrvDett::RicordaLivelliMostrati() {
    msLivello1Riga = txt(Campo::Livello1)->text();
    msLivello2Riga = txt(Campo::Livello2)->text();
}

void frmPrvDett::DimenticaLivelliMostrati() {
    msLivello1Riga.clear();
    msLivello2Riga.clear();
}

void frmPrvDett::MostraPannelloLivelli() {
    m_picLivelli->show();
    m_picLivelli->raise();
}

void frmPrvDett::MostraSegnoLivelli(bool visibile) {
    label1(Etichetta::Livelli)->setVisible(visibile);
}

void frmPrvDett::FuocoSuQuantita() {
    shell::SetFocusSicuro(txt(Campo::Quantita));
}

bool frmPrvDett::ModificheFuoriCampi() const {
    return m_picLivelli && !m_picLivelli->isHidden() &&
           (txt(Campo::Livello1)->text().compare(msLivello1Riga, Qt::CaseInsensitive) != 0 ||
            txt(Campo::Livello2)->text().compare(msLivello2Riga, Qt::CaseInsensitive) != 0);
}

void frmPrvDett::LivQtaDef() {
    if (const auto qta =
            LivelliRiga::QuantitaProposta(txt(Campo::Quantita)->text(), txt(Campo::Livello1)->text(),
                                          txt(Campo::Livello2)->text(), quote_header::valoriTestata().gsQtaDef))
        txt(Campo::Quantita)->setText(*qta);
}

void frmPrvDett::NascondiPicLiv() {
    m_picLivelli->hide();
    for (int i : {Campo::Livello1, Campo::Livello2}) {
        UtilGenerali::ImpostaColoreSfondo(txt(i), shell::globali().glColoreSfondo);
        txt(i)->clear();
    }
}

} // namespace quote_rows
