// The level-row list window's set-up: the quote and the quote row shown, the rows controller and its 15
// registered fields, the automatic creation of the missing level rows, the read-only and price switches.
#include <QAction>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "ArticoliRoutine.h"
#include "LivelliArticolo.h"
#include "ColonneLivelli.h"
#include "Confronti.h"
#include "CampoRiga.h"
#include "ContestoSuite.h"
#include "ControllerRighe.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "RigaLivello.h"
#include "TestataLivelli.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "frmPrvDeLiv.h"

namespace levels {

frmPrvDeLiv::~frmPrvDeLiv() {
    if (m_ui.dbgRiga)
        m_ui.dbgRiga->setModel(nullptr);
    if (m_ctrl)
        m_ctrl->ImpostaFinestraRighe(nullptr);
}

GestPaginaRighe* frmPrvDeLiv::Controller() {
    return m_ctrl.Controller();
}

ControllerFinestra* frmPrvDeLiv::ogCtrlRig() {
    return m_ctrl.Finestra();
}

bool frmPrvDeLiv::livello2InUso() const {
    return m_righe && !ggUtil().EVuoto(QVariant(valori().osLivGruppo2));
}

void frmPrvDeLiv::Carica() {
    m_loadOk = -1;
    if (!m_righe)
        return;
    try {
        const auto& testata = quote_header::valoriTestata();
        preparaCaricamento();
        mostraRigaPreventivo();
        mostraGruppiLivelli();
        GestPaginaRighe* ctrl = Controller();
        collegaController(*ctrl);
        if (testata.gbDisabTermPrz)
            DisabCampiTerminale();
        // A read-only load starts no new row for want of rows.
        ctrl->ModoRighe(oiAbilRW());
        ctrl->ApriRighe(m_msSqlRighe);
        m_prezzi->miQtaTotAbil = 0;
        m_prezzi->AzzMemSconti();
        m_prezzi->miQtaTotAbil = 1;
        if (oiAbilRW() == 1) {
            if (valori().oiLivelliCrea == LavoroLivelli::Crea)
                creaRigheSenzaQuantita(*ctrl);
            miStatoTimer = 1;
        } else {
            miStatoTimer = -1;
        }
        ctrl->CampiRighe()(QStringLiteral("Qta")).osAzzCampo = testata.gsQtaDef;
        if (testata.gbDisabTermVisPrz)
            nascondiPrezzi();
        util::CompletaFormCarica(*this, false, false, true, 0, false, 0, false, -1);
        if (QAction* duplica = Pulsante(QStringLiteral("Duplica")))
            duplica->setVisible(false);
        // The first tick comes once the window is shown.
        m_prezzi->mbFormCaricata = true;
        m_timCtrlRig->start();
        m_loadOk = 1;
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), windowTitle() + QLatin1Char('\n'), QString());
        m_loadOk = -1;
    }
}

// The launch members taken, the pricing and the rows controller made, the form framework's first step (the "RO"
// switch of osParam gives oiAbilRW) and the window's state of an earlier load cleared.
void frmPrvDeLiv::preparaCaricamento() {
    osKeySec = m_membri.osKeySec;
    osParam = m_membri.osParam;
    m_righeControllore = std::make_unique<RigheControllerLivelli>(m_ctrl);
    m_prezzi = std::make_unique<PrezziLivelliElenco>(*m_righe, m_membri, *this, *m_righeControllore);
    Controller();
    setProperty("HelpContextID", 31920);
    m_miTxtAttivo = -1;
    util::ImpostaFormCarica(*this, false, false, true, 0, false, 0, true, true, -1);
    m_miChiusuraCtrl = 0;
    miStatoTimer = 0;
    m_mbInChiusura = false;
    m_miSalvaInIns = 0;
    m_miRigaCancellata = 0;
    m_prezzi->mbFormCaricata = false;
    m_prezzi->mbOperAbil = true;
    m_prezzi->mvPrezzoUnico.reset();
    m_prezzi->miPrezzoDaAltri = 0;
}

// The quote and the quote row's article, read-only in the header, and its discounts.
void frmPrvDeLiv::mostraRigaPreventivo() {
    MostraTestataLivelli(*this, valori(), m_membri);
    m_prezzi->MostraScontiDet();
    m_ui.che175->setChecked(util::FlagSi(m_membri.osPromozione));
}

// The level codes' captions take the article's group names; the second level goes when the article has one group.
void frmPrvDeLiv::mostraGruppiLivelli() {
    m_ui.label1.value(CampoLivelli::Livello1)->setText(QStringLiteral("Livello 1:"));
    m_ui.label1.value(CampoLivelli::Livello2)->setText(QStringLiteral("Livello 2:"));
    QString articolo = m_membri.osArticolo;
    int gruppi = 0;
    util::DescrLivelliArticolo(articolo, m_ui.label1.value(CampoLivelli::Livello1),
                               m_ui.label1.value(CampoLivelli::Livello2), gruppi);
    if (!livello2InUso())
        for (QWidget* w : {label1(CampoLivelli::Livello2), txt(CampoLivelli::Livello2), lab(DatoLivelli::DescLivello2),
                           static_cast<QWidget*>(m_ui.comHlp.value(CampoLivelli::Livello2))})
            w->hide();
}

// The rows controller bound to this window, its grid and the working table of level rows: the registered
// fields, the colours, the hooks enabled and the grid query.
void frmPrvDeLiv::collegaController(GestPaginaRighe& ctrl) {
    const auto& g = shell::globali();
    ctrl.CollegaFinestraRighe(this, m_ui.barra, g.ggGestConn, g.gsConnPrimaria, m_ui.txtRiga, m_ui.dbgRiga);
    ctrl.ImpostaDatiRighe(nullptr);
    ctrl.ImpostaTabellaRighe(TabellaLivelliApp);
    ctrl.ImpostaFormatoData(g.gsFormatoData);
    connect(
        m_ui.dbgRiga->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex&, const QModelIndex& prima) { dbgRiga_RowColChange(prima.row(), prima.column()); });
    registraCampi();
    ctrl.ImpostaContestoRighe(g.ggContesto);
    ctrl.ImpostaPrimoCampo(txt(CampoLivelli::Livello1));
    ctrl.ImpostaCampoQuantita(txt(CampoLivelli::Quantita));
    ctrl.ImpostaColoreTestoRighe(g.glColoreTesto);
    ctrl.ImpostaColoreDisabilitatoRighe(g.glColoreGrigio);
    ctrl.ImpostaColoreErroreRighe(g.glColoreErrore);
    ctrl.ImpostaColoreSfondoRighe(g.glColoreSfondo);
    // Exactly the operations the hooks answer.
    for (int codice :
         {OperRighe::RigaMostrata, OperRighe::NuovaRigaPronta, OperRighe::InserimentoRiga, OperRighe::Salvataggio,
          OperRighe::NuovaRiga, OperRighe::Comando, OperRighe::CancellazioneRiga, OperRighe::Cancellazione})
        ctrl.AbilitaPulsante(codice, true);
    m_msSqlRighe = PrepSql();
    ctrl.ImpostaOpzioneRighe(0);
    ctrl.ImpostaBarraImmagini(g.gsDimIcone);
}

// The created rows are saved without a quantity, so the quantity is not required meanwhile (it stays Null).
void frmPrvDeLiv::creaRigheSenzaQuantita(GestPaginaRighe& ctrl) {
    CampoRiga& qta = ctrl.CampiRighe()(QStringLiteral("Qta"));
    qta.oiObblig = false;
    CreaRigheLivelli();
    qta.oiObblig = true;
}

// Prices hidden on this workstation: the price and discount boxes, their lookups and the amount panel go.
void frmPrvDeLiv::nascondiPrezzi() {
    for (int i : {CampoLivelli::PrezzoUnitario, CampoLivelli::Importo, CampoLivelli::ScontoTot, CampoLivelli::ScontoArt,
                  CampoLivelli::ScontoQta, CampoLivelli::ScontoTab, CampoLivelli::ScontoCli}) {
        txt(i)->hide();
        label1(i)->hide();
    }
    for (int i : {CampoLivelli::PrezzoUnitario, CampoLivelli::ScontoTot})
        m_ui.comHlp.value(i)->hide();
    lab(DatoLivelli::ScontoEquivalente)->hide();
    m_ui.picTotPrz->hide();
}

// The grid of the level rows as this article and this workstation have it.
ColonneLivelli frmPrvDeLiv::colonne() const {
    return ColonneLivelli(valori(), m_membri, livello2InUso(), quote_header::valoriTestata().gbDisabTermVisPrz);
}

// The 15 level-row fields; msNomeCampo keeps each name at its control's index (the level codes keep their
// group captions, the grid's column titles).
void frmPrvDeLiv::registraCampi() {
    GestPaginaRighe* ctrl = Controller();
    for (const CampoLivello& c : colonne().Campi()) {
        m_msNomeCampo.insert(c.indice, c.nome);
        CampoRiga& campo =
            ctrl->RegistraCampoRiga(c.nome, c.suEtichetta ? lab(c.indice) : txt(c.indice), c.titolo, QVariant(),
                                    QVariant(), c.chiave, c.tipo, c.padre, c.stato, 0, c.predefinito, c.dimensione,
                                    c.obbligatorio ? QVariant(true) : QVariant(), c.maschera, c.formato, 2, c.nascosto);
        campo.oiObblig = c.obbligatorio;
        // messages name a field by the caption beside its box; the unit and factor have no box of their own
        campo.ImpostaEtichetta(label1(c.indice));
        if (c.nome == QLatin1String("UM"))
            campo.vDescrizione = QStringLiteral("U.M.");
        else if (c.nome == QLatin1String("FatCon"))
            campo.vDescrizione = QStringLiteral("Fatt. Conv.");
    }
    // The level codes go by their group captions in the grid.
    m_msNomeCampo.insert(CampoLivelli::Livello1, UtilGenerali::TestoControllo(label1(CampoLivelli::Livello1)));
    m_msNomeCampo.insert(CampoLivelli::Livello2, UtilGenerali::TestoControllo(label1(CampoLivelli::Livello2)));
}

void frmPrvDeLiv::AbilRw(int valore) {
    m_abilRw = valore == 0 ? 0 : 1;
    if (m_ctrl)
        m_ctrl->ModoRighe(m_abilRw);
    m_ui.label1.value(DidascaliaLivelli::NonModificabile)->setVisible(m_abilRw == 0);
}

void frmPrvDeLiv::Mostra() {
    show();
    activateWindow();
}

void frmPrvDeLiv::AllaChiusura(QObject& contesto, std::function<void()> chiusa) {
    // queued: the call comes once the destruction is over, never from inside it
    connect(this, &QObject::destroyed, &contesto, std::move(chiusa), Qt::QueuedConnection);
}

void frmPrvDeLiv::DisabCampiTerminale() {
    for (QWidget* w : m_ui.picDett->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(w))
            continue;
        const int indice = m_ui.txt.key(qobject_cast<QLineEdit*>(w), -1);
        if (indice == CampoLivelli::Quantita || indice == CampoLivelli::Articolo)
            continue;
        w->setEnabled(false);
    }
}

} // namespace levels
