// The rows controller's hooks (OperazioniPaginaRighe) read the row shown and the totals from the window's controls,
// and hand the chores of each step back to them.
#include "OperazioniSuiControlli.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

#include "AperturaFinestre.h"
#include "AperturaLivelliRiga.h"
#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "BlocchiNeiControlli.h"
#include "ComandiRighe.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "EventiGrigliaRighe.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "GrigliaRighe.h"
#include "IncollaRighe.h"
#include "LegameRigaCampi.h"
#include "LivelliNellaFinestra.h"
#include "OrdiniNellaFinestra.h"
#include "PannelloLivelliRiga.h"
#include "PreventivoDelleRighe.h"
#include "PrezziNeiCampi.h"
#include "RigaInModifica.h"
#include "PrezziScontiRiga.h"
#include "SpostamentoRighe.h"
#include "TimerPassi.h"
#include "TipiRiga.h"
#include "UscitaCampoRiga.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "ValiditaRigaSuiCampi.h"
#include "frmMsgCom.h"

namespace quote_rows {

// Takes the row as it stands in the controls at the moment of the call, typed but unsaved text
// included. Nothing is cached, so a caller that changes a box must ask again to see the change.
RigaInOperazione OperazioniSuiControlli::RigaNeiCampi() const {
    auto testo = [this](int campo) { return m_ui.Testo(campo)->text(); };
    RigaInOperazione r;
    r.tipoRiga = testo(Campo::TipoRiga);
    r.articolo = testo(Campo::Articolo);
    r.descrizione = testo(Campo::Descrizione);
    r.descrizioneModificata = testo(Campo::DescrizioneModificata);
    r.omaggio = testo(Campo::Omaggio);
    r.beneUsato = testo(Campo::BeneUsato);
    r.livello1 = testo(Campo::Livello1);
    r.livello2 = testo(Campo::Livello2);
    // The levels recorded as shown travel beside the texts now in the two boxes, so the receiver
    // can tell a level just typed from the one the row was displayed with.
    r.livello1Mostrato = m_con.livelliFinestra.msLivello1Riga;
    r.livello2Mostrato = m_con.livelliFinestra.msLivello2Riga;
    // One level box in error is enough to raise the flag; the two are not told apart.
    r.livelliInErrore =
        ValiditaCampi::InErrore(m_ui.Testo(Campo::Livello1)) || ValiditaCampi::InErrore(m_ui.Testo(Campo::Livello2));
    // isHidden() tells only whether the panel itself was hidden. With isVisible() an open panel
    // would count as closed whenever its page or window is out of sight.
    r.pannelloLivelli = !m_ui.picLivelli->isHidden();
    r.quantita = ggUtil().ValoreDouble(m_ui.Testo(Campo::Quantita), true);
    r.totaleRiga = ggUtil().ValoreDouble(m_ui.Testo(Campo::TotaleRiga), true);
    r.comando = testo(Campo::Comando);
    r.parametroComando = testo(Campo::ParametroComando);
    r.statoRiga = testo(Campo::StatoRiga);
    r.rigDet = ggUtil().ValoreLong(m_ui.Testo(Campo::RigDet), false, true);
    // RigLiv stands in a label, not in a box, so it is looked up in lab while the numbers around
    // it come through Testo().
    r.rigLiv = ggUtil().ValoreLong(m_ui.lab.value(Dato::RigLiv), true);
    r.anno = ggUtil().ValoreInteger(m_ui.Testo(Campo::Anno), false, true);
    r.numRif = ggUtil().ValoreLong(m_ui.Testo(Campo::NumRif), true);
    return r;
}

bool OperazioniSuiControlli::SalvataggioInCorsoDaiLivelli() const {
    return m_con.livelliFinestra.mbDaLivelli;
}

CifreTotali OperazioniSuiControlli::TotaliMostrati() const {
    // Both figures are parsed back from the label texts: they are the totals on display, not a
    // fresh sum over the rows.
    return CifreTotali{ggUtil().ValoreDouble(m_ui.lab.value(Dato::TotaleMerce), true),
                       ggUtil().ValoreDouble(m_ui.lab.value(Dato::TotaleQta), true)};
}

void OperazioniSuiControlli::MostraCifreTotali(const CifreTotali& totali) {
    m_con.griglia.MostraTotali(totali.merce, totali.qta);
}

QVariant OperazioniSuiControlli::RicUltNum() {
    return m_con.numerazione.Numera();
}

bool OperazioniSuiControlli::RigheMarcate() const {
    return m_con.incolla.Marca() != 0;
}

void OperazioniSuiControlli::Avvisa(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

void OperazioniSuiControlli::MostraErrore() {
    shell::frmMsgCom::MsgErrfrm();
}

// Turns the kind of refusal into one control and focuses it at the end. With Nessuno, or when the
// command combo is not in the map, the pointer stays null and the focus is left where it is.
void OperazioniSuiControlli::FuocoSuRifiuto(const RifiutoRiga& rifiuto) {
    QWidget* controllo = nullptr;
    switch (rifiuto.fuoco) {
    case FuocoRifiuto::Articolo:
        controllo = m_ui.Testo(Campo::Articolo);
        break;
    case FuocoRifiuto::BeneUsato:
        controllo = m_ui.Testo(Campo::BeneUsato);
        break;
    case FuocoRifiuto::TipoComando:
        // The combo takes the focus for a refused command, although RigaNeiCampi reads the
        // command's text from the box under the same index.
        controllo = m_ui.cob.value(Campo::Comando);
        break;
    case FuocoRifiuto::ParametroComando:
        controllo = m_ui.Testo(Campo::ParametroComando);
        break;
    case FuocoRifiuto::Casella:
        // the box refused shows in error, whatever colour its last decoding left on it
        m_con.legame.RegistraValidita(ValiditaRigaSuiCampi::CampoDelBox(rifiuto.casella), false);
        controllo = m_ui.Testo(rifiuto.casella);
        break;
    case FuocoRifiuto::Nessuno:
        break;
    }
    if (controllo)
        ggFinestre().MettiFuoco(controllo);
}

GestPaginaRighe* OperazioniSuiControlli::Controller() {
    return m_con.ctrl.Controller();
}

// The writable twin of Ricordato(): both return the same object, held by the row of m_con.legame,
// so what the chores here empty is at once empty for whoever reads it through the const hook.
ArticoloRicordato& OperazioniSuiControlli::ricordato() {
    return m_con.legame.Riga().Ricordato();
}

const ArticoloRicordato& OperazioniSuiControlli::Ricordato() const {
    return m_con.legame.Riga().Ricordato();
}

void OperazioniSuiControlli::Messaggio(const QString& testo) {
    shell::MostraMessaggioStato(m_widget, testo);
}

std::optional<util::CodiceInesistente> OperazioniSuiControlli::CodiceDaCorreggere() {
    return m_con.articolo.CodiceDaCorreggere();
}

void OperazioniSuiControlli::AvviaTimer(int stato) {
    m_con.timer.Avvia(stato);
}

void OperazioniSuiControlli::AbilDisabVariaz(bool pbStatoEmpty, bool pbSetFocus) {
    m_con.blocchi.AbilDisabVariaz(pbStatoEmpty, pbSetFocus);
}

// The year, like NumRif() below, comes from the quote the header handed over and not from the
// row's box. It therefore holds even while the boxes are empty or being refilled.
qint16 OperazioniSuiControlli::Anno() const {
    return AnnoPreventivo(m_c);
}

qint32 OperazioniSuiControlli::NumRif() const {
    return NumRifPreventivo(m_c);
}

// The decodings of a stored article row: VAT, article, unit, revenue account, cost centre, used goods, discount.
void OperazioniSuiControlli::MostraArticoloRiga() {
    m_con.articolo.MostraIva();
    m_con.articolo.MostraArticolo(false, false, true);
    m_con.articolo.MostraUM();
    m_con.articolo.MostraCRicavi(false);
    m_con.articolo.MostraCentroDiCosto();
    m_con.uscitaCampo.MostraBeneUsato();
    m_con.prezzi.MostraScontoTot(false, false);
    // The orders are read here only if their page, index 3, is already in sight. On another page
    // nothing is queried, and Mostra() itself returns early for a row already listed.
    if (m_ui.tasPagine && m_ui.tasPagine->currentIndex() == 3)
        m_con.ordini.Mostra();
}

// The article's caption stands beside its box; every other box has its caption under its own index.
QString OperazioniSuiControlli::DidascaliaCampo(int casella) const {
    // A box without a label gives an empty string, so the caller must be ready for a missing
    // caption.
    const QLabel* didascalia = m_ui.label1.value(casella == Campo::Articolo ? Etichetta::Articolo : casella);
    return didascalia ? didascalia->text() : QString();
}

// Empties what the previous row left behind: decoded labels, warning labels, level panel,
// remembered discounts and level groups. Labels are looked up one by one and skipped when absent,
// while the description box is taken for granted and must exist.
void OperazioniSuiControlli::SvuotaCampiRiga() {
    m_memoria.valoriPrecedenti.clear(); // a new row: every field counts as changed when left
    m_ui.Testo(Campo::Descrizione)->clear();
    for (int i : {Dato::PezziConf, Dato::ScontoTotPerc, Dato::DescIva, Dato::DescUm, Dato::DescContoRicavo,
                  Dato::DescCentroDiCosto, Dato::Disponibilita, Dato::Giacenza})
        if (QLabel* l = m_ui.lab.value(i))
            l->clear();
    for (int i : {Etichetta::GiacenzaNegativa, Etichetta::Raee})
        if (QLabel* l = m_ui.label1.value(i))
            l->hide();
    m_con.pannelloLivelli.NascondiPicLiv();
    // The local reference hides the method of the same name, hence the explicit this-> in the
    // call.
    ArticoloRicordato& ricordato = this->ricordato();
    PrezziScontiRiga::DimenticaSconti(m_con.legame.Riga().MemoriaSconti(), ricordato.sconto);
    ricordato.livGruppo1.clear();
    ricordato.livGruppo2.clear();
    m_con.livelli.MostraLivelliRiga(false, true);
    m_memoria.tipoCompConto.clear();
    ricordato.raee.clear();
}

void OperazioniSuiControlli::NumeroRigaSenzaEvidenza() {
    UtilGenerali::ImpostaColoreSfondo(m_ui.Testo(Campo::RigDet), shell::globali().glColoreSfondo);
}

void OperazioniSuiControlli::DimenticaPosizioneInserimento() {
    m_con.comandi.DimenticaPosizione();
}

// Links the boxes pair by pair in the order of the list, so the list must come already sorted:
// posto.tab is only stored as a property and does not sort anything here. A field without a box is
// skipped and the chain closes over the gap. For fields X, Y, Z with no box for Y, the one link
// made is X to Z.
void OperazioniSuiControlli::OrdinaTab(const QList<PostoTab>& posti) {
    QWidget* precedente = nullptr;
    for (const PostoTab& posto : posti)
        if (QWidget* box = m_ui.txt.value(posto.campo)) {
            box->setProperty("TabIndex", posto.tab);
            if (precedente)
                QWidget::setTabOrder(precedente, box);
            // Moves on only when a box was found; the pairs have to be set from first to last,
            // since each call places the second box right after the first.
            precedente = box;
        }
}

void OperazioniSuiControlli::FuocoDopoGliEventi(int campo) {
    shell::SetFocusSicuro(m_ui.txt.value(campo));
}

void OperazioniSuiControlli::FuocoSulPrimoCampo() {
    if (GestPaginaRighe* ctrl = m_con.ctrl.Controller())
        shell::SetFocusSicuro(ctrl->PrimoCampo());
}

void OperazioniSuiControlli::AbilitaPulsanti(const PulsantiStato& pulsanti) {
    // A key with no action behind it is passed over in silence.
    auto abilita = [this](const char* chiave, bool si) {
        if (QAction* a = m_ui.Pulsante(QString::fromLatin1(chiave)))
            a->setEnabled(si);
    };
    abilita("Copia", pulsanti.copia);
    abilita("Taglia", pulsanti.taglia);
    abilita("Inserisci", pulsanti.inserisci);
    abilita("Incolla", pulsanti.incolla);
    // The two cases are not symmetrical: switching LivelliCrea off is done directly, while
    // switching it on is left to aperturaLivelli.
    if (pulsanti.livelliCrea)
        m_con.aperturaLivelli.AbilitaCreaLivelli();
    else
        abilita("LivelliCrea", false);
    // Livelli is enabled whatever the state passed in; PulsantiStato has no say in it here.
    abilita("Livelli", true);
}

// None of the sales orders is shown until they are asked for again.
void OperazioniSuiControlli::svuotaDocumentiDestinazione() {
    // Resets the flag that the orders were read. Otherwise Mostra() would return early for the
    // next row and its orders would not be read. It comes before the grid check, so it happens
    // even without a grid.
    m_con.ordini.Dimentica();
    if (QWidget* destin = m_ui.dbgDestin) {
        destin->hide();
        // The label is searched from the grid's parent downwards, so the grid must stand inside a
        // parent widget.
        if (QWidget* nessuno = destin->parentWidget()->findChild<QWidget*>(QStringLiteral("labDest")))
            nessuno->show();
    }
}

// Prepares the controls for a row about to be inserted. The type is written to its box first,
// ahead of the calls on m_con.tipi and m_con.legame that show the row.
void OperazioniSuiControlli::MostraValoriNuovaRiga(const ValoriNuovaRiga& valori) {
    ArticoloRicordato& ricordato = this->ricordato();
    m_ui.Testo(Campo::TipoRiga)->setText(valori.tipoRiga);
    ricordato.desLunga = QString(); // F7 in a note of the new row has no article to take it from
    // An absent optional means leave the box alone, which differs from a present but empty text,
    // which clears it.
    if (valori.doveStampoDesLung)
        m_ui.Testo(Campo::DoveStampoDesLung)->setText(*valori.doveStampoDesLung);
    if (QLabel* l = m_ui.lab.value(Dato::DescBeneUsato))
        l->clear();
    svuotaDocumentiDestinazione();
    // the last revenue account's cost-centre requirement is not the new row's
    m_memoria.centroObbligatorio.clear();
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    // Both the controller and the field may be missing. The field is found by the name registered
    // for its index, so an index absent from m_nomiCampi asks for an empty name.
    if (CampoRiga* centro = ctrl ? ctrl->Campo(m_nomiCampi.value(Campo::CentroDiCosto)) : nullptr)
        centro->oiObblig = false;
    m_con.tipi.MostraCodificati();
    m_con.legame.RigaMostrata();
    m_con.tipi.MostraTipo(true);
    m_con.tipi.ObbligatoriConArticolo(false);
    m_con.articolo.Dimentica();
    for (int i : {Etichetta::Livelli, Etichetta::ArticoloManuale, Etichetta::DescrizioneModificata})
        if (QLabel* l = m_ui.label1.value(i))
            l->hide();
    AbilDisabVariaz(true, true);
    // the last article's commissions and deposit mark: a manual row must not inherit them
    ricordato.provvBase1.clear();
    ricordato.provvBase2.clear();
    ricordato.cauzione.clear();
    m_memoria.codiceABarreSalvato = false;
}

void OperazioniSuiControlli::SalvaLivelloUnico() {
    m_con.livelli.SalvaLivelloUnico();
}

// The stored rows are renumbered before the grid is refreshed, so that the refresh comes after the
// new RigDet values and not before them. The record counter is dealt with in between.
void OperazioniSuiControlli::RinumeraERimostra() {
    SpostamentoRighe(Anno(), NumRif()).Rinumera(QStringLiteral("RigDet"), shell::globali().gsTabDettApp);
    m_con.eventiGriglia.SospendiContatore(false);
    m_con.griglia.AggVisRighe(-1);
}

void OperazioniSuiControlli::RicalcolaTotali() {
    m_con.griglia.CalcTotDocum();
}

void OperazioniSuiControlli::RicordaLivelliMostrati() {
    m_con.livelliFinestra.RicordaLivelliMostrati();
}

void OperazioniSuiControlli::RicordaRitorno(long riga, int colonna) {
    m_con.livelliFinestra.RicordaRitorno(riga, colonna);
}

int OperazioniSuiControlli::LivelliCrea() const {
    return m_con.livelliFinestra.oiLivelliCrea;
}

void OperazioniSuiControlli::ImpostaLivelliCrea(int valore) {
    m_con.livelliFinestra.ImpostaLivelliCrea(valore);
}

// Lighter than SvuotaCampiRiga: the decoded labels, the remembered discounts and the texts kept in
// valoriPrecedenti are not touched here.
void OperazioniSuiControlli::SvuotaRigaMostrata() {
    ArticoloRicordato& ricordato = this->ricordato();
    ricordato.livGruppo1.clear();
    ricordato.livGruppo2.clear();
    svuotaDocumentiDestinazione();
    m_con.pannelloLivelli.NascondiPicLiv();
    m_con.tipi.MostraCodificati();
    m_con.legame.RigaMostrata();
}

void OperazioniSuiControlli::ImpostaCampoQuantita(int campo) {
    // The command is entered through its combo, any other field through its text box. The cast
    // gives both branches one pointer type; a field without a box passes null on.
    if (GestPaginaRighe* ctrl = m_con.ctrl.Controller())
        ctrl->ImpostaCampoQuantita(campo == Campo::Comando ? static_cast<QWidget*>(m_ui.cob.value(Campo::Comando))
                                                           : m_ui.txt.value(campo));
}

void OperazioniSuiControlli::MostraLivelliEPannello(bool cambiaPannello) {
    m_con.livelli.MostraLivelliRiga(false, true);
    m_con.tipi.MostraTipo(cambiaPannello);
}

void OperazioniSuiControlli::FuocoRigaMostrata(const QString& tipo) {
    const bool articolo = util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M");
    // the row's state locks, just set, free what the level rows lock: the row of a level article keeps its
    // quantity, prices and discounts locked
    if (articolo)
        m_con.pannelloLivelli.BloccaDiNuovo();
    // a row reached from the grid (a click, the arrows) leaves the focus on the grid, where the user put it: a key
    // typed next must never land in a box the user did not choose
    QWidget* attivo = QApplication::focusWidget();
    // The grid is recognised by its object name, in any case, so renaming the widget would break
    // this test. With no focused widget at all the steps below still run.
    if (attivo && attivo->objectName().compare(QLatin1String("dbgriga"), Qt::CaseInsensitive) == 0)
        return;
    // a box of the row shown before that this row locks would pass the focus on to the next free box
    QLineEdit* articoloBox = m_ui.Testo(Campo::Articolo);
    // A disabled quantity is the sign of a locked row. For type A with the quantity locked, the
    // focus goes to the article box if that is enabled, otherwise to the grid; with the quantity
    // free it stays put.
    if (articolo && !m_ui.Testo(Campo::Quantita)->isEnabled())
        shell::SetFocusSicuro(articoloBox->isEnabled() ? static_cast<QWidget*>(articoloBox) : m_ui.dbgRiga);
}

// ---- FinestraNumerazione --------------------------------------------------------------------------------------

QString OperazioniSuiControlli::RigDetMostrato() const {
    return m_ui.Testo(Campo::RigDet)->text();
}

QString OperazioniSuiControlli::RigLivMostrato() const {
    return m_ui.lab.value(Dato::RigLiv)->text();
}

// Changes only the two texts on screen; nothing is written to the table here. The RigLiv label
// must exist, as it is used without a check.
void OperazioniSuiControlli::MostraNumeri(const QString& rigDet, const QString& rigLiv) {
    m_ui.Testo(Campo::RigDet)->setText(rigDet);
    m_ui.lab.value(Dato::RigLiv)->setText(rigLiv);
}

// Only the returned string reaches the caller; whatever the check puts in messaggio is dropped.
// Without a controller the answer is an empty string.
QString OperazioniSuiControlli::ControllaRiga() {
    QString messaggio;
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    return ctrl ? ctrl->ControllaChiaveRighe(true, messaggio) : QString();
}

int OperazioniSuiControlli::PosizioneInserimento() const {
    return m_con.comandi.RigaIns();
}

// The grid moves its rows as the table's positions moved, once the new row is written.
void OperazioniSuiControlli::PosizioniSpostate(qint32 da, qint32 quanto) {
    if (GestPaginaRighe* ctrl = m_con.ctrl.Controller())
        ctrl->OrdineSpostato(da, quanto);
}

} // namespace quote_rows
