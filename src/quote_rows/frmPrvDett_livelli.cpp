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

// ---- the level window ---------------------------------------------------------------------------------------

bool frmPrvDett::GestLivelli(bool pbMessaggi) {
    const QString motivo = motivoSenzaLivelli();
    if (!motivo.isEmpty()) {
        if (pbMessaggi)
            shell::frmMsgCom::msgCom(motivo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                                     QVariant(), 1);
        return false;
    }
    // The level windows are opened by name: the rows window does not know their classes.
    const bool matrice = m_c.obLivGestTab && oiLivelliCrea == 1;
    const QString nome = matrice ? QStringLiteral("frmGestLivelli") : QStringLiteral("frmPrvDeLiv");
    QWidget* finestra = shell::finestre().Crea(nome);
    auto* livelli = dynamic_cast<FinestraLivelli*>(finestra);
    if (!livelli) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        if (pbMessaggi)
            shell::frmMsgCom::msgCom(QStringLiteral("Gestione dei livelli non disponibile"));
        return false;
    }
    shell::Clessidra(true);
    // The values the level window reads stay as they are now while it is open.
    riempiValoriLivelli();
    const MembriLivelli m = membriLivelli();
    const int abilRw = AbilRwLivelli(m_c.osStato, txt(Campo::StatoRiga)->text(), oiAbilRW());
    m_oiInDeLiv = matrice ? 2 : 1;
    m_finestraLivelli = finestra;
    shell::finestre().Registra(finestra);
    // A load that fails must not leave the rows window disabled behind a window that never opened.
    try {
        ApriFinestraLivelli(*livelli, *this, m, abilRw, [this] {
            for (int i : {0, 1})
                Abilita(PicDett(i), false);
            setEnabled(false);
        });
    } catch (...) {
        shell::Clessidra(false);
        DopoGestLivelli();
        throw;
    }
    shell::Clessidra(false);
    return true;
}

// Why the level window cannot open on the current row ("" when it can).
QString frmPrvDett::motivoSenzaLivelli() const {
    return m_livelli.MotivoSenzaLivelli();
}

// The quote's and the row's values the level window reads while it is open.
void frmPrvDett::riempiValoriLivelli() {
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
    m_valoriLivelli = LivelliRiga::ValoriPerLivelli(m_c, a);
}

// The row's values and the quote's rules handed to the level window as it opens.
MembriLivelli frmPrvDett::membriLivelli() const {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const auto& testata = quote_header::valoriTestata();
    MembriLivelli m;
    m.osKeySec = osKeySec;
    m.osParam = osParam;
    m.oiAnnoMag = static_cast<qint16>(m_miAnnoMag);
    m.osRigLiv = lab(Dato::RigLiv)->text();
    m.osArticolo = txt(Campo::Articolo)->text();
    m.osDescArt = txt(Campo::Descrizione)->text();
    m.osUm = txt(Campo::Um)->text();
    m.osDescUm = lab(Dato::DescUm) ? lab(Dato::DescUm)->text() : QString();
    m.odPercIva = odPercIva;
    m.odFatCon = FattoreConversioneLivelli(u.ValoreDouble(txt(Campo::FatCon), true));
    m.osDetScontoClie = txt(Campo::ScontoCli)->text();
    m.osDetScontoTab = txt(Campo::ScontoTab)->text();
    m.osDetScontoArt = txt(Campo::ScontoArt)->text();
    m.osDetScontoQta = txt(Campo::ScontoQuant)->text();
    m.osDetScontoTot = txt(Campo::ScontoTot)->text();
    m.osPromozione = txt(Campo::Promozione)->text();
    m.odPercRidProvv = m_memoriaSconti.ridProvvTab;
    m.odPercRidProvvQta = m_memoriaSconti.ridProvvQta;
    m.osFileDocLiv = g.gsTabLivApp.isEmpty() ? QStringLiteral("QuotixLivApp") : g.gsTabLivApp;
    m.oiTipoGest = 0;
    m.obDisabTermPrz = testata.gbDisabTermPrz;
    m.obDisabTermVisPrz = testata.gbDisabTermVisPrz;
    m.osLiv1VertOriz = m_c.osLiv1VertOriz;
    return m;
}

QVariant frmPrvDett::AggQtaPrzLivelli(double pdQta, double pdPrezzo, FinestraLivelli& pfrm) {
    const UtilGenerali& u = ggUtil();
    // The flag goes back down however the save ends.
    struct Bandiera {
        bool& b;
        explicit Bandiera(bool& valore) : b(valore) { b = true; }
        ~Bandiera() { b = false; }
    } salvaDaLivelli(mbDaLivelli);
    // the level window has written its rows, whatever becomes of the row's save
    m_mbRigheScritte = true;
    // the quantity, the total and the discounts the level rows give
    txt(Campo::Quantita)
        ->setText(u.MascheraNumero(pdQta, shell::globali().giNumDecQta, QString(), false, QStringLiteral("#,###"), 0,
                                   QString(), QStringLiteral("^")));
    txt(Campo::TotaleRiga)
        ->setText(u.MascheraNumero(pdPrezzo, m_c.oiNumDecMon, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                   QStringLiteral("0")));
    const MembriLivelli& m = pfrm.Membri();
    txt(Campo::ScontoArt)->setText(m.osDetScontoArt);
    txt(Campo::ScontoCli)->setText(m.osDetScontoClie);
    txt(Campo::ScontoQuant)->setText(m.osDetScontoQta);
    txt(Campo::ScontoTab)->setText(m.osDetScontoTab);
    txt(Campo::ScontoTot)->setText(m.osDetScontoTot);
    m_memoriaSconti.ridProvvTab = m.odPercRidProvv;
    m_memoriaSconti.ridProvvQta = m.odPercRidProvvQta;
    // The unit price follows from the total just written.
    MostraScontoTot(false, true);
    CalcPrezzo(2);
    // the row is saved; where the next new row goes stays as it was
    const bool inserisciPrima = m_mbInsPrimaCom;
    const QVariant esito = EseguiButtonComando(QStringLiteral("Salva"));
    m_mbInsPrimaCom = inserisciPrima;
    return esito;
}

void frmPrvDett::DopoGestLivelli() {
    GestPaginaRighe* ctrl = m_ctrl.get();
    // the level window goes and the rows window is usable again
    m_oiInDeLiv = 0;
    if (m_finestraLivelli) {
        // the closing level window goes once its own close is over
        m_finestraLivelli->deleteLater();
        m_finestraLivelli = nullptr;
    }
    setEnabled(true);
    show();
    oiLivelliCrea = 0;
    for (int i : {0, 1})
        Abilita(PicDett(i), true);
    if (QAction* livelli = Pulsante(QStringLiteral("Livelli")))
        livelli->setEnabled(true);
    // the level commands and the locks as the row now stands
    AbilLivelliCrea();
    DisabSeLivelli(true, true);
    // back to the row the save left
    if (m_mlRigaRit > 0 && ctrl) {
        ctrl->Riposiziona(false, m_mlRigaRit, m_miColRit);
        m_mlRigaRit = 0;
        m_miColRit = 0;
        ctrl->ImpostaRigaRitorno(1);
    }
    // The command the level window interrupted goes on.
    auto fineComune = [this] {
        if (!m_mbInUscita)
            m_timCtrlRig->start();
        m_mbInsPrima = m_mbInsPrimaCom;
    };
    switch (miDopoLivelli) {
    case 0:
        miStatoTimer = 0;
        break;
    case 1:
    case 4: {
        const QString parola = ParolaRigaSeguente();
        if (miDopoLivelli == 4) {
            EseguiButtonComando(parola);
            miDopoLivelli = 0;
        } else if (ctrl) {
            ctrl->EseguiComandoRighe(parola);
            fineComune();
        }
        break;
    }
    case 2:
    case 3:
        if (ctrl)
            ctrl->EseguiComandoRighe(miDopoLivelli == 2 ? QStringLiteral("LivelliCrea") : QStringLiteral("Livelli"));
        fineComune();
        break;
    default:
        break;
    }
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
    QAction* crea = Pulsante(QStringLiteral("LivelliCrea"));
    if (!crea)
        return;
    const bool inserisce = m_ctrl && m_ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    if (LivelliRiga::CreaLivelliDaAbilitare(m_c.obLivGestTab, txt(Campo::StatoRiga)->text(), inserisce, m_c.osStato))
        crea->setEnabled(true);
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
