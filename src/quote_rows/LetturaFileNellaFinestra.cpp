// Rows read from a reader file entered as typed rows: each line goes through the row's own work (article
// loading, price search and promotions, discounts, amounts, RAEE companion and level rows) and the row's
// own save; the loader holds the whole file in one transaction around them.
#include "LetturaFileNellaFinestra.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include "AperturaLivelliRiga.h"
#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "ComandiRighe.h"
#include "ContrattiFinestre.h"
#include "ControlliRighe.h"
#include "ErroreEsecuzione.h"
#include "FinestraDettaglioPreventivo.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "LetturaDaFile.h"
#include "LivelliNellaFinestra.h"
#include "PrezziNeiCampi.h"
#include "RigheRaee.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_rows {

namespace {

constexpr int kApriLivelli = 1; // timer state: the level window of the row just saved
constexpr int kRigaRAEE = 9;    // timer state: the RAEE companion row of the row just saved

ErroreEsecuzione rigaNonSalvata(const QString& testo) {
    return ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                            testo + QStringLiteral("\r\nNessuna riga è stata caricata"),
                            QStringLiteral("CompletaRiga"));
}

} // namespace

LetturaFileNellaFinestra::LetturaFileNellaFinestra(FinestraPerLetturaFile& finestra, QWidget& widget, AspettoRighe& ui,
                                                   const ContestoDettaglio& contesto,
                                                   QMap<int, QString>& valoriPrecedenti,
                                                   const CollaboratoriLetturaFile& con)
    : m_f(finestra), m_widget(widget), m_ui(ui), m_c(contesto), m_valoriPrecedenti(valoriPrecedenti), m_con(con) {}

bool LetturaFileNellaFinestra::InCorso() const {
    return m_con.lettura.mbLetFileInCorso();
}

void LetturaFileNellaFinestra::Ferma() {
    m_con.lettura.msCancFile = QStringLiteral("C");
    m_con.lettura.FineLetCodBar();
    m_con.lettura.msCancFile.clear();
}

void LetturaFileNellaFinestra::DopoSceIniLetFile() {
    m_con.lettura.DopoSceIniLetFile(m_widget);
}

void LetturaFileNellaFinestra::RilascioSullaBarra(const QString& keySec, int pulsante, int stato, const QPoint& punto) {
    QAction* lettura = m_ui.Pulsante(QStringLiteral("LetturaDaFile"));
    const QWidget* bottone = lettura ? m_ui.barra->widgetForAction(lettura) : nullptr;
    const QRect posto = bottone && bottone->isVisible() ? bottone->geometry() : QRect();
    m_con.lettura.tolCtrlRig_MouseUp(m_widget, *this, keySec, pulsante, stato, punto, posto);
}

bool LetturaFileNellaFinestra::RigheModificabili() {
    if (!m_f.DocumentoScrivibile()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Documento già stampato: Impossibile inserire articoli"));
        return false;
    }
    return true;
}

bool LetturaFileNellaFinestra::RigaInSospeso() const {
    GestPaginaRighe* ctrl = m_f.ControllerRighe();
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

void LetturaFileNellaFinestra::digitaCampo(int indice, const QString& testo) {
    QLineEdit* box = m_ui.Testo(indice);
    ggFinestre().MettiFuoco(box);
    QApplication::processEvents();
    const bool conFuoco = QApplication::focusWidget() == box;
    // An emptied snapshot makes the leave step take the text as typed, even when it equals what was there.
    m_valoriPrecedenti[indice].clear();
    box->setText(testo);
    if (conFuoco) {
        // Leaving the box runs its leave step once, as for the user's Tab; a second run would redo its work.
        m_ui.dbgRiga->setFocus();
        QApplication::processEvents();
        if (QApplication::focusWidget() != box)
            return;
    }
    m_f.LasciaCampo(indice);
}

int LetturaFileNellaFinestra::passoRichiesto() {
    if (!m_ui.timCtrlRig->isActive())
        return 0;
    // Inside the file's transaction nothing may wait for the timer: the caller runs the step itself.
    m_ui.timCtrlRig->stop();
    const int stato = m_f.StatoTimer();
    m_f.ImpostaStatoTimer(0);
    return stato;
}

bool LetturaFileNellaFinestra::CompletaRiga(RigaDaFile& riga) {
    GestPaginaRighe* ctrl = m_f.Controller();
    if (!ctrl)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato, QStringLiteral("Finestra righe chiusa"),
                               QStringLiteral("CompletaRiga"));
    if (ctrl->StatoRighe() != GestPaginaRighe::Inserimento) {
        // A row waiting for its levels stays shown: the next one follows it, as after its level window.
        if (m_rigaLivelliInAttesa)
            ctrl->EseguiComandoRighe(m_con.livelliFinestra.ParolaRigaSeguente());
        else
            m_con.comandi.Esegui(QStringLiteral("Inserisci"));
        passoRichiesto();
    }
    m_rigaLivelliInAttesa = false;
    if (ctrl->StatoRighe() != GestPaginaRighe::Inserimento)
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("Impossibile inserire la riga ") + QString::number(riga.rigaFile) +
                                   QStringLiteral(" del file"),
                               QStringLiteral("CompletaRiga"));

    // Typed as the article was found: the code read for a barcode (a composite one included), else the
    // article's code.
    digitaCampo(Campo::Articolo, riga.perCodiceBarre ? riga.codiceLetto : riga.articolo);
    QApplication::processEvents();
    digitaQuantitaEImporto(riga);
    salvaRiga(riga);
    return true;
}

void LetturaFileNellaFinestra::digitaQuantitaEImporto(const RigaDaFile& riga) {
    // The level windows give a level article its quantity and amount, unless the barcode named its levels.
    if (m_f.ArticoloConLivelli() && ggUtil().EVuoto(m_ui.Testo(Campo::Livello1)))
        return;
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    digitaCampo(Campo::Quantita, u.MascheraNumero(riga.qta, g.giNumDecQta, QString(), false, QStringLiteral("#,###"), 0,
                                                  QString(), QStringLiteral("^")));
    const int campoImporto = riga.qualeImp == 1 ? Campo::TotaleRiga : riga.qualeImp == 2 ? Campo::PrezzoUnitario : 0;
    if (campoImporto != 0)
        digitaCampo(campoImporto, u.MascheraNumero(riga.importo, m_c.oiNumDecMonGes, QString(), false,
                                                   QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")));
}

void LetturaFileNellaFinestra::salvaRiga(RigaDaFile& riga) {
    const QVariant esito = m_con.comandi.Esegui(QStringLiteral("Salva"));
    int passo = passoRichiesto();
    if (!esito.isValid() || !esito.toString().isEmpty())
        throw rigaNonSalvata(QStringLiteral("La riga ") + QString::number(riga.rigaFile) +
                             QStringLiteral(" del file non è stata salvata") +
                             (esito.toString().isEmpty() ? QString() : QStringLiteral(": ") + esito.toString()));
    if (passo == kApriLivelli) {
        // Its level window opens once the file is written.
        m_rigaLivelliInAttesa = true;
        const qint32 rigLiv = ggUtil().ValoreLong(m_ui.lab.value(Dato::RigLiv), true);
        riga.campi.insert(QStringLiteral("RigLiv"), rigLiv);
        m_livelliInAttesa << rigLiv;
    }
    while (passo == kRigaRAEE) {
        m_con.raee.CreaRiga();
        passo = passoRichiesto();
        if (m_con.raee.DaCreare())
            throw rigaNonSalvata(QStringLiteral("La riga RAEE della riga ") + QString::number(riga.rigaFile) +
                                 QStringLiteral(" del file non è stata salvata"));
    }
}

void LetturaFileNellaFinestra::LetturaFileAnnullata() {
    m_rigaLivelliInAttesa = false;
    m_livelliInAttesa.clear();
    GestPaginaRighe* ctrl = m_f.Controller();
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
    passoRichiesto();
    ctrl->RileggiRighe();
}

void LetturaFileNellaFinestra::DopoLetturaFile(const QList<RigaDaFile>& righe) {
    if (!righe.isEmpty())
        m_f.RigheScritteFuoriController();
    m_rigaLivelliInAttesa = false;
    if (GestPaginaRighe* ctrl = m_f.ControllerRighe())
        ctrl->RileggiRighe();
    ApriLivelliDaFile();
}

void LetturaFileNellaFinestra::ApriLivelliDaFile() {
    GestPaginaRighe* ctrl = m_f.Controller();
    if (!ctrl || m_f.InChiusura() || m_con.aperturaLivelli.FinestraAperta() || m_livelliInAttesa.isEmpty())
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
    QApplication::processEvents();
    m_con.comandi.Esegui(QStringLiteral("Livelli"));
}

void LetturaFileNellaFinestra::RiprendiLivelli() {
    if (!m_livelliInAttesa.isEmpty())
        QTimer::singleShot(0, &m_widget, [this] { ApriLivelliDaFile(); });
}

} // namespace quote_rows
