// Rows read from a reader file entered as typed rows: each line goes through the row's own work (article
// loading, price search and promotions, discounts, amounts, RAEE companion and level rows) and the row's
// own save; the loader holds the whole file in one transaction around them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>

#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

constexpr int kApriLivelli = 1; // timer state: the level window of the row just saved
constexpr int kRigaRAEE = 9;    // timer state: the RAEE companion row of the row just saved

} // namespace

void frmPrvDett::DigitaCampoDaFile(int indice, const QString& testo) {
    QLineEdit* box = txt(indice);
    ggFinestre().MettiFuoco(box);
    QApplication::processEvents();
    const bool conFuoco = QApplication::focusWidget() == box;
    // An emptied snapshot makes the leave step take the text as typed, even when it equals what was there.
    msValPrec[indice].clear();
    box->setText(testo);
    if (conFuoco) {
        // Leaving the box runs its leave step once, as for the user's Tab; a second run would redo its work.
        m_ui.dbgRiga->setFocus();
        QApplication::processEvents();
        if (QApplication::focusWidget() != box)
            return;
    }
    txt_LostFocus(indice);
}

int frmPrvDett::PassoRichiestoDaFile() {
    if (!m_ui.timCtrlRig->isActive())
        return 0;
    // Inside the file's transaction nothing may wait for the timer: the caller runs the step itself.
    m_ui.timCtrlRig->stop();
    const int stato = miStatoTimer;
    miStatoTimer = 0;
    return stato;
}

bool frmPrvDett::CompletaRiga(RigaDaFile& riga) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato, QStringLiteral("Finestra righe chiusa"),
                               QStringLiteral("CompletaRiga"));
    if (ctrl->StatoRighe() != GestPaginaRighe::Inserimento) {
        // A row waiting for its levels stays shown: the next one follows it, as after its level window.
        if (m_mbRigaLivelliDaFile)
            ctrl->EseguiComandoRighe(m_livelliFinestra.ParolaRigaSeguente());
        else
            EseguiButtonComando(QStringLiteral("Inserisci"));
        PassoRichiestoDaFile();
    }
    m_mbRigaLivelliDaFile = false;
    if (ctrl->StatoRighe() != GestPaginaRighe::Inserimento)
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("Impossibile inserire la riga ") + QString::number(riga.rigaFile) +
                                   QStringLiteral(" del file"),
                               QStringLiteral("CompletaRiga"));

    // Typed as the article was found: the code read for a barcode (a composite one included), else the
    // article's code.
    DigitaCampoDaFile(20, riga.perCodiceBarre ? riga.codiceLetto : riga.articolo);
    QApplication::processEvents();
    // The level windows give a level article its quantity and amount, unless the barcode named its levels.
    if (!ArticoloConLivelli() || !ggUtil().EVuoto(txt(Campo::Livello1))) {
        const auto& g = shell::globali();
        const UtilGenerali& u = ggUtil();
        DigitaCampoDaFile(30, u.MascheraNumero(riga.qta, g.giNumDecQta, QString(), false, QStringLiteral("#,###"), 0,
                                               QString(), QStringLiteral("^")));
        const int campoImporto = riga.qualeImp == 1 ? 70 : riga.qualeImp == 2 ? 60 : 0;
        if (campoImporto != 0)
            DigitaCampoDaFile(campoImporto,
                              u.MascheraNumero(riga.importo, m_c.oiNumDecMonGes, QString(), false,
                                               QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")));
    }

    const QVariant esito = EseguiButtonComando(QStringLiteral("Salva"));
    int passo = PassoRichiestoDaFile();
    if (!esito.isValid() || !esito.toString().isEmpty())
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("La riga ") + QString::number(riga.rigaFile) +
                                   QStringLiteral(" del file non è stata salvata") +
                                   (esito.toString().isEmpty() ? QString() : QStringLiteral(": ") + esito.toString()) +
                                   QStringLiteral("\r\nNessuna riga è stata caricata"),
                               QStringLiteral("CompletaRiga"));
    if (passo == kApriLivelli) {
        // Its level window opens once the file is written.
        m_mbRigaLivelliDaFile = true;
        const qint32 rigLiv = ggUtil().ValoreLong(lab(Dato::RigLiv), true);
        riga.campi.insert(QStringLiteral("RigLiv"), rigLiv);
        m_alRigLivLivelliDaFile << rigLiv;
    }
    while (passo == kRigaRAEE) {
        m_raee.CreaRiga();
        passo = PassoRichiestoDaFile();
        if (m_raee.DaCreare())
            throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                                   QStringLiteral("La riga RAEE della riga ") + QString::number(riga.rigaFile) +
                                       QStringLiteral(" del file non è stata salvata") +
                                       QStringLiteral("\r\nNessuna riga è stata caricata"),
                                   QStringLiteral("CompletaRiga"));
    }
    return true;
}

void frmPrvDett::LetturaFileAnnullata() {
    m_mbRigaLivelliDaFile = false;
    m_alRigLivLivelliDaFile.clear();
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    // The row of the line that failed goes without a question; the rows are read again as rolled back.
    if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento) {
        const QVariant prima = std::as_const(*ctrl).ovLeggiPar(QStringLiteral("MsgAnn"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
        ctrl->EseguiComandoRighe(QStringLiteral("Annulla"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), prima);
    }
    m_raee.Annulla();
    PassoRichiestoDaFile();
    ctrl->RileggiRighe();
}

void frmPrvDett::DopoLetturaFile(const QList<RigaDaFile>& righe) {
    if (!righe.isEmpty())
        m_mbRigheScritte = true;
    m_mbRigaLivelliDaFile = false;
    if (m_ctrl)
        m_ctrl->RileggiRighe();
    ApriLivelliDaFile();
}

void frmPrvDett::ApriLivelliDaFile() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || m_mbInUscita || FinestraLivelliAperta() || m_alRigLivLivelliDaFile.isEmpty())
        return;
    const qint32 rigLiv = m_alRigLivLivelliDaFile.takeFirst();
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
        AnnullaIns();
    ctrl->Riposiziona(false, q.value(0).toInt());
    QApplication::processEvents();
    EseguiButtonComando(QStringLiteral("Livelli"));
}

} // namespace quote_rows
