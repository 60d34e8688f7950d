// Rows read from a reader file entered on the row model of a new row: each value goes through the row's own work
// (article loading, price search and promotions, discounts, amounts, RAEE companion and level rows) as a typed
// value does, and the row through its own save; the loader holds the whole file in one transaction around them.
#include "LetturaFileNellaFinestra.h"

#include <QAction>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QToolBar>

#include "AperturaLivelliRiga.h"
#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "AvvisiTrattenuti.h"
#include "ComandiRighe.h"
#include "Confronti.h"
#include "ControllerSuRichiesta.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LegameRigaCampi.h"
#include "LetturaDaFile.h"
#include "LivelliNellaFinestra.h"
#include "PassiDifferitiRighe.h"
#include "PreventivoDelleRighe.h"
#include "PrezziNeiCampi.h"
#include "RigheRaee.h"
#include "TimerPassi.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_rows {

namespace {

// Why a row read could not be saved: what the window said of it, else the command's own answer, else `altrimenti`.
QString Motivo(const AvvisiTrattenuti& avvisi, const QVariant& esito, const QString& altrimenti) {
    const QStringList testi = avvisi.Testi();
    if (!testi.isEmpty())
        return testi.join(QStringLiteral("\r\n"));
    return esito.toString().isEmpty() ? altrimenti : esito.toString();
}

} // namespace

LetturaFileNellaFinestra::LetturaFileNellaFinestra(DecisioniLetturaFile decisioni, QWidget& widget, AspettoRighe& ui,
                                                   const ContestoDettaglio& contesto,
                                                   const CollaboratoriLetturaFile& con)
    : m_decisioni(std::move(decisioni)), m_widget(widget), m_ui(ui), m_c(contesto), m_con(con) {
    // the next row waiting for its levels follows each level window once it is gone
    m_con.aperturaLivelli.QuandoChiusa([this] { ApriLivelliDaFile(); });
}

qint16 LetturaFileNellaFinestra::Anno() const {
    return AnnoPreventivo(m_c);
}

qint32 LetturaFileNellaFinestra::NumRif() const {
    return NumRifPreventivo(m_c);
}

bool LetturaFileNellaFinestra::InCorso() const {
    return m_con.lettura.mbLetFileInCorso();
}

void LetturaFileNellaFinestra::Ferma() {
    m_con.lettura.msCancFile = QStringLiteral("C");
    m_con.lettura.FineLetCodBar();
    m_con.lettura.msCancFile.clear();
}

void LetturaFileNellaFinestra::DopoSceIniLetFile() {
    m_scelta.DopoSceIniLetFile(m_widget);
}

void LetturaFileNellaFinestra::RilascioSullaBarra(const QString& keySec, int pulsante, int stato, const QPoint& punto) {
    QAction* lettura = m_ui.Pulsante(QStringLiteral("LetturaDaFile"));
    const QWidget* bottone = lettura ? m_ui.barra->widgetForAction(lettura) : nullptr;
    const QRect posto = bottone && bottone->isVisible() ? bottone->geometry() : QRect();
    m_scelta.tolCtrlRig_MouseUp(m_widget, *this, keySec, pulsante, stato, punto, posto);
}

bool LetturaFileNellaFinestra::RigheModificabili() {
    if (!m_decisioni.documentoScrivibile()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Documento già stampato: Impossibile inserire articoli"));
        return false;
    }
    return true;
}

bool LetturaFileNellaFinestra::RigaInSospeso() const {
    GestPaginaRighe* ctrl = m_con.ctrl.Fatto();
    return ctrl && ctrl->StatoRighe() != GestPaginaRighe::Inserimento && !ctrl->ModifichePendenti(false).isEmpty();
}

int LetturaFileNellaFinestra::CodBarLunArt() const {
    return m_c.oiCodBarLunArt;
}

TestataArticoloRiga LetturaFileNellaFinestra::TestataArticolo() const {
    return m_con.articolo.ArticoloDellaRiga().Testata();
}

RegolePrezziRiga LetturaFileNellaFinestra::RegolePrezzi() const {
    return m_con.prezzi.PrezziRiga().Regole();
}

void LetturaFileNellaFinestra::MostraComandoLettura(bool visibile) {
    if (QAction* a = m_ui.Pulsante(QStringLiteral("LetturaDaFile")))
        a->setVisible(visibile);
}

void LetturaFileNellaFinestra::entraArticolo(const QString& codice) {
    // the code is taken as entered on a new row, even when it equals what was there
    m_con.articolo.DigitaArticolo(codice, false, !util::StessoNome(codice, QString()), false);
}

void LetturaFileNellaFinestra::entraCifra(CampoRigaPreventivo campo, const QString& testo) {
    m_con.articolo.DigitaNellaRiga(campo, testo, false);
}

EsitoRigaDaFile LetturaFileNellaFinestra::CompletaRiga(RigaDaFile& riga) {
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    if (!ctrl)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato, QStringLiteral("Finestra righe chiusa"),
                               QStringLiteral("CompletaRiga"));
    if (ctrl->StatoRighe() != GestPaginaRighe::Inserimento) {
        // What refuses the new row says why in the file's message.
        AvvisiTrattenuti avvisi;
        QVariant esito;
        // A row waiting for its levels stays shown: the next one follows it, as after its level window.
        if (m_rigaLivelliInAttesa)
            esito = ctrl->EseguiComandoRighe(m_con.livelliFinestra.ParolaRigaSeguente());
        else
            esito = m_con.comandi.Esegui(QStringLiteral("Inserisci"));
        m_con.timer.Ritira();
        m_rigaLivelliInAttesa = false;
        if (ctrl->StatoRighe() != GestPaginaRighe::Inserimento) {
            riga.rifiuto = Motivo(avvisi, esito, QStringLiteral("impossibile preparare una nuova riga"));
            return EsitoRigaDaFile::Rifiutata;
        }
        avvisi.Rilascia();
    }
    m_rigaLivelliInAttesa = false;

    // Entered as the article was found: the code read for a barcode (a composite one included), else the
    // article's code.
    const QString codice = riga.perCodiceBarre ? riga.codiceLetto : riga.articolo;
    entraArticolo(codice);
    entraQuantitaEImporto(riga);
    return salvaRiga(riga);
}

void LetturaFileNellaFinestra::entraQuantitaEImporto(const RigaDaFile& riga) {
    // The level windows give a level article its quantity and amount, unless the barcode named its levels.
    if (m_decisioni.articoloConLivelli() && ggUtil().EVuoto(QVariant(m_con.legame.Riga().Riga().livello1)))
        return;
    // Each figure enters whole, as the user would type it: the row rounds it as it rounds a typed one.
    entraCifra(CampoRigaPreventivo::Quantita, UtilGenerali::TestoNumero(riga.qta));
    if (riga.qualeImp != 1 && riga.qualeImp != 2)
        return;
    entraCifra(riga.qualeImp == 1 ? CampoRigaPreventivo::Importo : CampoRigaPreventivo::PrezzoUnitario,
               UtilGenerali::TestoNumero(riga.importo));
}

EsitoRigaDaFile LetturaFileNellaFinestra::salvaRiga(RigaDaFile& riga) {
    // The save's refusal is told once, in the file's message, with the reasons the save gave.
    AvvisiTrattenuti avvisi;
    const QVariant esito = m_con.comandi.Esegui(QStringLiteral("Salva"));
    int passo = m_con.timer.Ritira();
    if (!esito.isValid() || !esito.toString().isEmpty()) {
        riga.rifiuto = Motivo(avvisi, esito, QStringLiteral("riga non accettata"));
        return EsitoRigaDaFile::Rifiutata;
    }
    if (passo == StatoDifferito::ApriLivelli) {
        // Its level window opens once the file is written.
        m_rigaLivelliInAttesa = true;
        const qint32 rigLiv = ggUtil().ValoreLong(m_ui.lab.value(Dato::RigLiv), true);
        riga.campi.insert(QStringLiteral("RigLiv"), rigLiv);
        m_livelliInAttesa << rigLiv;
    }
    while (passo == StatoDifferito::RigaRaee) {
        m_con.raee.CreaRiga();
        passo = m_con.timer.Ritira();
        if (m_con.raee.DaCreare()) {
            riga.rifiuto = (QStringList{QStringLiteral("la sua riga RAEE non è stata salvata")} + avvisi.Testi())
                               .join(QStringLiteral("\r\n"));
            return EsitoRigaDaFile::Rifiutata;
        }
    }
    avvisi.Rilascia();
    return EsitoRigaDaFile::Salvata;
}

void LetturaFileNellaFinestra::LetturaFileAnnullata() {
    m_rigaLivelliInAttesa = false;
    m_livelliInAttesa.clear();
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    if (!ctrl)
        return;
    // The row of the line that failed goes without a question; the rows are read again as rolled back.
    if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento) {
        const QVariant prima = std::as_const(*ctrl).ovLeggiPar(QStringLiteral("MsgAnn"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
        ctrl->EseguiComandoRighe(QStringLiteral("Annulla"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), prima);
    }
    m_con.raee.Annulla();
    m_con.timer.Ritira();
    ctrl->RileggiRighe();
}

void LetturaFileNellaFinestra::DopoLetturaFile(const QList<RigaDaFile>& righe) {
    if (!righe.isEmpty())
        m_decisioni.righeScritte();
    m_rigaLivelliInAttesa = false;
    if (GestPaginaRighe* ctrl = m_con.ctrl.Fatto())
        ctrl->RileggiRighe();
    ApriLivelliDaFile();
}

void LetturaFileNellaFinestra::ApriLivelliDaFile() {
    GestPaginaRighe* ctrl = m_con.ctrl.Controller();
    if (!ctrl || m_con.ctrl.InChiusura() || m_con.aperturaLivelli.FinestraAperta() || m_livelliInAttesa.isEmpty())
        return;
    const qint32 rigLiv = m_livelliInAttesa.takeFirst();
    const auto& g = shell::globali();
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.prepare(QStringLiteral("SELECT RigDet FROM ") + g.gsTabDettApp +
              QStringLiteral(" WHERE Anno = ? AND NumRif = ? AND RigLiv = ?"));
    q.addBindValue(Anno());
    q.addBindValue(NumRif());
    q.addBindValue(rigLiv);
    if (!q.exec() || !q.next()) {
        ApriLivelliDaFile();
        return;
    }
    if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        m_con.comandi.AnnullaInserimento();
    ctrl->Riposiziona(false, q.value(0).toInt());
    // The window the save of the typed row opens by itself, for the row now written: the same kind, creating the
    // same level rows.
    m_con.livelliFinestra.ImpostaLivelliCrea(LavoroLivelli::RigaSalvataSenzaLivelli);
    m_con.aperturaLivelli.ApriDifferita();
}

} // namespace quote_rows
