// The rows controller's hooks (OperazioniPaginaRighe) read the row shown and the totals from the window's controls,
// and hand the chores of each step back to them.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "AperturaFinestre.h"
#include "Confronti.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

// A snapshot for one step of the controller: later changes in the boxes don't reach it, so it must
// be taken again after a step that rewrites them. Texts go in as shown, while amounts and row
// numbers are converted from their boxes.
RigaInOperazione frmPrvDett::RigaNeiCampi() const {
    RigaInOperazione r;
    r.tipoRiga = txt(Campo::TipoRiga)->text();
    r.articolo = txt(Campo::Articolo)->text();
    r.descrizione = txt(Campo::Descrizione)->text();
    r.descrizioneModificata = txt(Campo::DescrizioneModificata)->text();
    r.omaggio = txt(Campo::Omaggio)->text();
    r.beneUsato = txt(Campo::BeneUsato)->text();
    r.livello1 = txt(Campo::Livello1)->text();
    r.livello2 = txt(Campo::Livello2)->text();
    // The codes remembered by RicordaLivelliMostrati travel beside the current ones, so that a
    // changed level can be told from the snapshot alone.
    r.livello1Mostrato = msLivello1Riga;
    r.livello2Mostrato = msLivello2Riga;
    // One level box in error is enough to mark the pair.
    r.livelliInErrore = ValiditaCampi::InErrore(txt(Campo::Livello1)) || ValiditaCampi::InErrore(txt(Campo::Livello2));
    r.pannelloLivelli = !picLivelli()->isHidden();
    r.quantita = ggUtil().ValoreDouble(txt(Campo::Quantita), true);
    r.totaleRiga = ggUtil().ValoreDouble(txt(Campo::TotaleRiga), true);
    r.comando = txt(Campo::Comando)->text();
    r.parametroComando = txt(Campo::ParametroComando)->text();
    r.statoRiga = txt(Campo::StatoRiga)->text();
    r.rigDet = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    r.rigLiv = ggUtil().ValoreLong(lab(Dato::RigLiv), true);
    r.anno = ggUtil().ValoreInteger(txt(Campo::Anno), false, true);
    r.numRif = ggUtil().ValoreLong(txt(Campo::NumRif), true);
    return r;
}

// The totals are read back from their labels, so they are no more precise than the figures shown
// there.
CifreTotali frmPrvDett::TotaliMostrati() const {
    return CifreTotali{ggUtil().ValoreDouble(lab(Dato::TotaleMerce), true),
                       ggUtil().ValoreDouble(lab(Dato::TotaleQta), true)};
}

void frmPrvDett::MostraCifreTotali(const CifreTotali& totali) {
    MostraTotali(totali.merce, totali.qta);
}

void frmPrvDett::Avvisa(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

void frmPrvDett::MostraErrore() {
    shell::frmMsgCom::MsgErrfrm();
}

// Nessuno leaves the pointer null, and the focus then stays where it is. For the command type the
// focus goes to the combo box, though RigaNeiCampi reads the command from the text box.
void frmPrvDett::FuocoSuRifiuto(FuocoRifiuto fuoco) {
    QWidget* controllo = nullptr;
    switch (fuoco) {
    case FuocoRifiuto::Articolo:
        controllo = txt(Campo::Articolo);
        break;
    case FuocoRifiuto::BeneUsato:
        controllo = txt(Campo::BeneUsato);
        break;
    case FuocoRifiuto::TipoComando:
        controllo = cob(Campo::Comando);
        break;
    case FuocoRifiuto::ParametroComando:
        controllo = txt(Campo::ParametroComando);
        break;
    case FuocoRifiuto::Nessuno:
        break;
    }
    if (controllo)
        ggFinestre().MettiFuoco(controllo);
}

// Wipes what belongs to the row left: snapshots, decoded labels, warnings, discount memory and the
// article data kept in m_ricordato. Labels are looked up one by one and a missing one is skipped.
void frmPrvDett::SvuotaCampiRiga() {
    msValPrec.clear(); // a new row: every field counts as changed when left
    txt(Campo::Descrizione)->clear();
    for (int i : {Dato::PezziConf, Dato::ScontoTotPerc, Dato::DescIva, Dato::DescUm, Dato::DescContoRicavo,
                  Dato::DescCentroDiCosto, Dato::Disponibilita, Dato::Giacenza})
        if (QLabel* l = lab(i))
            l->clear();
    for (int i : {Etichetta::GiacenzaNegativa, Etichetta::Raee})
        if (QLabel* l = label1(i))
            l->hide();
    NascondiPicLiv();
    AzzMemSconti();
    m_ricordato.livGruppo1.clear();
    m_ricordato.livGruppo2.clear();
    // Comes after the level groups are emptied, so the last article's groups are gone by the time
    // the level display is worked out again.
    DisabSeLivelli(false, true);
    m_msTipoCompConto.clear();
    m_ricordato.raee.clear();
}

void frmPrvDett::NumeroRigaSenzaEvidenza() {
    UtilGenerali::ImpostaColoreSfondo(txt(Campo::RigDet), shell::globali().glColoreSfondo);
}

void frmPrvDett::DimenticaPosizioneInserimento() {
    m_comandi.DimenticaPosizione();
}

// Links each box to the last one found before it, so the list must already be in tab order:
// posto.tab is stored but not sorted on. A missing box is bridged: of A, B and C without B, A
// leads straight to C.
void frmPrvDett::OrdinaTab(const QList<PostoTab>& posti) {
    QWidget* precedente = nullptr;
    for (const PostoTab& posto : posti)
        if (QWidget* box = CampoTxt(posto.campo)) {
            box->setProperty("TabIndex", posto.tab);
            if (precedente)
                QWidget::setTabOrder(precedente, box);
            precedente = box;
        }
}

// Pending events run first, so that a focus change they cause comes before this one instead of
// undoing it.
void frmPrvDett::FuocoDopoGliEventi(int campo) {
    QApplication::processEvents();
    shell::SetFocusSicuro(CampoTxt(campo));
}

void frmPrvDett::FuocoSulPrimoCampo() {
    if (GestPaginaRighe* ctrl = Controller())
        shell::SetFocusSicuro(ctrl->PrimoCampo());
}

// Each key must be the name that Pulsante knows; one without a button is skipped.
void frmPrvDett::AbilitaPulsanti(const PulsantiStato& pulsanti) {
    auto abilita = [this](const char* chiave, bool si) {
        if (QAction* a = Pulsante(QString::fromLatin1(chiave)))
            a->setEnabled(si);
    };
    abilita("Copia", pulsanti.copia);
    abilita("Taglia", pulsanti.taglia);
    abilita("Inserisci", pulsanti.inserisci);
    abilita("Incolla", pulsanti.incolla);
    // Permission to create levels isn't enough to switch the button on here: AbilLivelliCrea hands
    // that to the level opening. Only a refusal is applied directly.
    if (pulsanti.livelliCrea)
        AbilLivelliCrea();
    else
        abilita("LivelliCrea", false);
    // The level button stays on whatever the row's state.
    abilita("Livelli", true);
}

// The sales orders of the page 3 belong to the row left: none are shown until they are asked for again.
void frmPrvDett::svuotaDocumentiDestinazione() {
    m_miDocDestCaricati = 0;
    m_mbDocDestFatto = false;
    if (QWidget* destin = findChild<QWidget*>(QStringLiteral("dbgDestin")))
        destin->hide();
    if (QWidget* nessuno = findChild<QWidget*>(QStringLiteral("labDest")))
        nessuno->show();
}

// Runs for a row being inserted and clears what the last row left outside its boxes: decodings,
// the cost-centre requirement, the remembered article, commissions and deposit mark. Something new
// remembered per article needs clearing here too, or a manual row would inherit it.
void frmPrvDett::MostraValoriNuovaRiga(const ValoriNuovaRiga& valori) {
    txt(Campo::TipoRiga)->setText(valori.tipoRiga);
    m_ricordato.desLunga = QString(); // F7 in a note of the new row has no article to take it from
    // An optional value: when it isn't set, the box keeps what it holds.
    if (valori.doveStampoDesLung)
        txt(Campo::DoveStampoDesLung)->setText(*valori.doveStampoDesLung);
    if (QLabel* l = lab(Dato::DescBeneUsato))
        l->clear();
    svuotaDocumentiDestinazione();
    // the last revenue account's cost-centre requirement is not the new row's
    msCdcObblig.clear();
    GestPaginaRighe* ctrl = Controller();
    // The requirement is also kept on the controller's field, so clearing msCdcObblig alone would
    // leave the cost centre mandatory.
    if (CampoRiga* centro = ctrl ? ctrl->Campo(masNomeCampo(Campo::CentroDiCosto)) : nullptr)
        centro->oiObblig = false;
    AggNonText();
    VisualDettDescr(true);
    AbilDescArt(true);
    m_articolo.Dimentica();
    for (int i : {Etichetta::Livelli, Etichetta::ArticoloManuale, Etichetta::DescrizioneModificata})
        if (QLabel* l = label1(i))
            l->hide();
    // A new row has no state yet, so it gets the value that AbilitaCampiPerStato passes for an
    // empty StatoRiga.
    AbilDisabVariaz(true, true);
    // the last article's commissions and deposit mark: a manual row must not inherit them
    m_ricordato.provvBase1.clear();
    m_ricordato.provvBase2.clear();
    m_ricordato.cauzione.clear();
    m_mbSalvaCodBar = false;
}

// The positions are renumbered before the rows are shown again, so the view picks up the new
// numbers.
void frmPrvDett::RinumeraERimostra() {
    RinumeraPosizioni(QStringLiteral("RigDet"), shell::globali().gsTabDettApp);
    m_mbContatoreSospeso = false;
    AggVisRighe(-1);
}

// Kept until TornaAllaRigaSalvata uses it; a row of 0 or less makes that call do nothing.
void frmPrvDett::RicordaRitorno(long riga, int colonna) {
    m_mlRigaRit = riga;
    m_miColRit = colonna;
}

void frmPrvDett::SvuotaRigaMostrata() {
    m_ricordato.livGruppo1.clear();
    m_ricordato.livGruppo2.clear();
    svuotaDocumentiDestinazione();
    NascondiPicLiv();
    AggNonText();
}

// The decodings of a stored article row: VAT, article, unit, revenue account, cost centre, used goods, discount.
void frmPrvDett::MostraArticoloRiga() {
    MostraIva();
    MostraArticolo(false, false, true);
    MostraUM();
    MostraCRicavi(false);
    MostraCentroDiCosto();
    MostraBeneUsato();
    MostraScontoTot(false, false);
    // The sales orders are loaded at once only if their page is in front.
    if (m_ui.tasPagine && m_ui.tasPagine->currentIndex() == 3)
        MostraDocDestProv();
}

// The command's quantity field is its combo box, not the text box of the same index.
void frmPrvDett::ImpostaCampoQuantita(int campo) {
    if (GestPaginaRighe* ctrl = Controller())
        ctrl->ImpostaCampoQuantita(campo == Campo::Comando ? static_cast<QWidget*>(cob(Campo::Comando))
                                                           : CampoTxt(campo));
}

void frmPrvDett::MostraLivelliEPannello(bool cambiaPannello) {
    DisabSeLivelli(false, true);
    VisualDettDescr(cambiaPannello);
}

// Picks the focus by row type. Apart from the case of a disabled quantity, it moves only when it
// was in the grid, so a user already in a box isn't pulled away.
void frmPrvDett::FuocoRigaMostrata(const QString& tipo) {
    QWidget* attivo = QApplication::focusWidget();
    const bool daGriglia = attivo && attivo->objectName().compare(QLatin1String("dbgriga"), Qt::CaseInsensitive) == 0;
    if (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M")) {
        // With the quantity disabled the focus moves wherever it was, to the article if enabled,
        // else to the grid. With the quantity enabled, a focus coming from the grid goes to the
        // article, or to the quantity if the article is locked.
        if (!txt(Campo::Quantita)->isEnabled())
            shell::SetFocusSicuro(txt(Campo::Articolo)->isEnabled() ? static_cast<QWidget*>(txt(Campo::Articolo))
                                                                    : m_ui.dbgRiga);
        else if (daGriglia)
            shell::SetFocusSicuro(txt(Campo::Articolo)->isEnabled() ? txt(Campo::Articolo) : txt(Campo::Quantita));
    } else if (util::UgualeA(tipo, "D") && daGriglia) {
        shell::SetFocusSicuro(CampoTxt(Campo::DescrizioneRigaDes));
    } else if (util::UgualeA(tipo, "C") && daGriglia) {
        shell::SetFocusSicuro(cob(Campo::Comando));
    }
}

} // namespace quote_rows
