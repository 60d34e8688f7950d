// Cut, copy and paste of the quote's rows. Nothing is held in memory: the rows are marked in the working
// table (CopiaTaglia: 1 copy, 2 cut) and the paste moves or duplicates them with statements on the working
// tables, then numbers the positions 1..n again.
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include "ControlliCampo.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "ModelloRighe.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// The sources' marks during a paste: the copy's RigLiv above this base.
constexpr qint32 kBaseMarcaCopia = 100000;
// A mark that meets a write conflict is tried again, a few times only.
constexpr int kTentativiConflitto = 3;

QSqlDatabase DbPrimario() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

long Esegui(const QString& sql) {
    const auto& g = shell::globali();
    return g.ggGestConn->EseguiSql(g.gsConnPrimaria, sql);
}

} // namespace

// ---- marks ------------------------------------------------------------------------------------------------

bool frmPrvDett::AzzeraCopiaTaglia() {
    const auto& g = shell::globali();
    try {
        // only the rows not at 0 are written (a row without a mark reads 0 for the moves that follow): a quote of
        // many rows is not rewritten whole for no mark
        Esegui(QStringLiteral("Update ") + g.gsTabDettApp + QStringLiteral(" Set CopiaTaglia = 0 where anno = ") +
               ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
               ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) +
               QStringLiteral(" AND (CopiaTaglia <> 0 OR CopiaTaglia IS NULL)"));
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    m_miCopiaTaglia = 0;
    if (QAction* incolla = Pulsante(QStringLiteral("Incolla")))
        incolla->setEnabled(false);
    return true;
}

void frmPrvDett::CopiaTagliaDett(int piCopiaTaglia) {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || (piCopiaTaglia != 1 && piCopiaTaglia != 2))
        return;
    if (!ggUtil().EVuoto(QVariant(m_c.osStato), 8)) {
        shell::frmMsgCom::msgCom(QStringLiteral("Preventivo stampato: Impossibile copiare/spostare"));
        return;
    }
    if (!ctrl->ModifichePendenti(true).isEmpty()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Salvare i dati prima di incollare/tagliare"));
        return;
    }
    shell::Clessidra(true);
    if (!AzzeraCopiaTaglia()) {
        shell::Clessidra(false);
        return;
    }
    // the selected rows, or the current one when at most one is selected
    const ModelloRighe* modello = ctrl->Modello();
    const int colonna = modello->Colonna(QStringLiteral("RigDet"));
    QList<qint32> posizioni;
    for (int riga : ctrl->RigheSelezionate())
        posizioni << modello->Valore(riga, colonna).toInt();
    if (posizioni.isEmpty()) {
        shell::Clessidra(false);
        return;
    }

    const auto& g = shell::globali();
    const QString quote =
        QStringLiteral(" where anno = ") + ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) +
        QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo);
    bool marcate = false;
    for (int tentativo = 1; !marcate; ++tentativo) {
        try {
            GuardiaTransazione guardia(DbPrimario());
            for (qint32 posizione : std::as_const(posizioni))
                if (Esegui(QStringLiteral("Update ") + g.gsTabDettApp + QStringLiteral(" Set CopiaTaglia = ") +
                           ggUtil().LetteraleSql(QVariant(piCopiaTaglia), TipoLetterale::Intero) + quote +
                           QStringLiteral(" AND RigDet = ") +
                           ggUtil().LetteraleSql(QVariant(posizione), TipoLetterale::Lungo)) == 0)
                    throw ErroreEsecuzione(NumeriErrore::ConflittoScrittura,
                                           QStringLiteral("La riga è stata modificata da un'altra operazione"),
                                           QStringLiteral("CopiaTagliaDett"));
            guardia.Conferma();
            marcate = true;
        } catch (const ErroreEsecuzione& e) {
            if (e.numero() == NumeriErrore::ConflittoScrittura && tentativo < kTentativiConflitto)
                continue;
            shell::frmMsgCom::MsgErrfrm();
            break;
        }
    }
    if (QItemSelectionModel* selezione = m_dbgRiga->selectionModel())
        selezione->clearSelection();
    ctrl->RileggiRighe();
    if (marcate) {
        m_miCopiaTaglia = piCopiaTaglia;
        if (QAction* incolla = Pulsante(QStringLiteral("Incolla")))
            incolla->setEnabled(true);
    }
    shell::Clessidra(false);
}

// ---- paste ------------------------------------------------------------------------------------------------

void frmPrvDett::IncollaDett() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl || m_miCopiaTaglia == 0)
        return;
    if (!ggUtil().EVuoto(QVariant(m_c.osStato), 8)) {
        shell::frmMsgCom::msgCom(QStringLiteral("Preventivo stampato: Impossibile copiare/spostare"));
        return;
    }
    if (!ctrl->ModifichePendenti(true).isEmpty()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Salvare i dati prima di incollare"));
        return;
    }
    const auto& g = shell::globali();
    const int righe = ctrl->Modello() ? ctrl->Modello()->Righe() : 0;
    if (righe == 0)
        return;
    qint32 bersaglio = ggUtil().ValoreLong(txt(Campo::RigDet), false, true);
    if (righe == ctrl->RigaCorrente() + 1 &&
        shell::frmMsgCom::msgCom(
            QStringLiteral("Ultima riga dei movimenti\r\nVuoi incollare sopra o sotto questa riga"),
            QStringLiteral("Sopra"), QStringLiteral("Sotto"), QVariant(),
            QStringLiteral("Incollare sopra o sotto")) == 2)
        ++bersaglio;

    shell::Clessidra(true);
    m_mbContatoreSospeso = true;
    qint32 ritorno = bersaglio - 1; // 0-based
    const QModelIndex corrente = m_dbgRiga->currentIndex();
    const int lineaVisibile = corrente.isValid() ? corrente.row() - m_dbgRiga->rowAt(0) : 0;
    const qint32 ultimoRigLiv = qint32(m_mlUltRigLiv);
    try {
        GuardiaTransazione guardia(DbPrimario());
        if (m_miCopiaTaglia == 2)
            ritorno =
                std::max<qint32>(0, ritorno - FlaggatiPrimaDiPunt(bersaglio, QStringLiteral("RigDet"), g.gsTabDettApp));
        // Temporary positions, whatever the number of rows: the cut rows go above every row (alto), the
        // unmarked rows from the target on and the copies above those (2 * alto).
        const qint32 alto = PosizioneOltreLUltima(QStringLiteral("RigDet"), g.gsTabDettApp);
        SpostaRighe(QStringLiteral("RigDet"), g.gsTabDettApp, bersaglio, 0, 2 * alto, QVariant(0));
        if (m_miCopiaTaglia == 2)
            IncollaDaTaglia(QStringLiteral("RigDet"), g.gsTabDettApp, alto);
        else
            IncollaDaCopia(QStringLiteral("RigDet"), g.gsTabDettApp, 2 * alto);
        // the rows, pasted ones included, in their temporary order, numbered 1..n
        RinumeraPosizioni(QStringLiteral("RigDet"), g.gsTabDettApp);
        // only the rows not at 0 are written (a row without a mark reads 0 for the moves that follow): a quote of
        // many rows is not rewritten whole for no mark
        Esegui(QStringLiteral("Update ") + g.gsTabDettApp + QStringLiteral(" Set CopiaTaglia = 0 where anno = ") +
               ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
               ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) +
               QStringLiteral(" AND (CopiaTaglia <> 0 OR CopiaTaglia IS NULL)"));
        guardia.Conferma();
        m_mbRigheScritte = true;
    } catch (const ErroreEsecuzione&) {
        // everything was rolled back: the rows stand as before the paste, and so do the numbers given out
        m_mlUltRigLiv = ultimoRigLiv;
        shell::MostraErrore();
    }
    // the marks end with the paste, whatever became of it
    AzzeraCopiaTaglia();
    try {
        ctrl->Riposiziona(false, ritorno + 1);
        QApplication::processEvents();
        m_mbContatoreSospeso = false;
        ctrl->RileggiRighe();
        // the row shown stays on the grid line it had
        const QAbstractItemModel* modello = m_dbgRiga->model();
        if (modello && modello->rowCount() > 0)
            m_dbgRiga->scrollTo(
                modello->index(std::min(std::max(ritorno - lineaVisibile, 0), modello->rowCount() - 1), 0),
                QAbstractItemView::PositionAtTop);
    } catch (const ErroreEsecuzione&) {
        // the rows are shown as they stand; the next refresh reads them again
    }
    m_mbContatoreSospeso = false;
    shell::Clessidra(false);
}

qint32 frmPrvDett::FlaggatiPrimaDiPunt(qint32 plPrimaDaSpost, const QString& psCampo, const QString& psFile) {
    QSqlQuery q(DbPrimario());
    if (!q.exec(
            QStringLiteral("Select count(*) as NumeroRec From ") + psFile + QStringLiteral(" where Anno = ") +
            ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
            ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" AND CopiaTaglia = ") +
            ggUtil().LetteraleSql(QVariant(m_miCopiaTaglia), TipoLetterale::Lungo) + QStringLiteral(" AND ") + psCampo +
            QStringLiteral(" < ") + ggUtil().LetteraleSql(QVariant(plPrimaDaSpost), TipoLetterale::Lungo)))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("FlaggatiPrimaDiPunt"));
    return q.next() ? q.value(0).toInt() : 0;
}

void frmPrvDett::IncollaDaTaglia(const QString& psCampo, const QString& psFile, qint32 plSposta) {
    Esegui(QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo + QStringLiteral(" = ") + psCampo +
           QStringLiteral(" + ") + QString::number(plSposta) + QStringLiteral(" where Anno = ") +
           ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
           ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) + QStringLiteral(" AND CopiaTaglia = ") +
           ggUtil().LetteraleSql(QVariant(m_miCopiaTaglia), TipoLetterale::Lungo));
}

QVariant frmPrvDett::IncollaDaCopia(const QString& psCampo, const QString& psFile, qint32 plSposta) {
    const auto& g = shell::globali();
    const QString anno = ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero);
    const QString numero = ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo);
    const QString campoRigLiv = masNomeCampo(15).isEmpty() ? QStringLiteral("RigLiv") : masNomeCampo(15);
    const qint32 primaCopia = qint32(m_mlUltRigLiv) + 1;
    {
        GestRecordset rs;
        const QString nuove =
            rs.ApriRecordset(*g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("Select * From ") + psFile + QStringLiteral(" Where Anno = -1"), false, 2);
        const QString sorgenti =
            rs.ApriRecordset(*g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("Select * From ") + psFile + QStringLiteral(" where Anno = ") + anno +
                                 QStringLiteral(" AND NumRif = ") + numero + QStringLiteral(" AND CopiaTaglia = ") +
                                 ggUtil().LetteraleSql(QVariant(m_miCopiaTaglia), TipoLetterale::Lungo) +
                                 QStringLiteral(" Order By ") + psCampo,
                             false, 2);
        while (!rs.FineRecordset(sorgenti)) {
            if (const long esito = rs.CopiaRecordCorrente(sorgenti, nuove, true, false); esito != 0)
                throw ErroreEsecuzione(-esito - 100, QStringLiteral("Copia della riga non riuscita"),
                                       QStringLiteral("IncollaDaCopia"));
            rs.ImpostaCampo(nuove, psCampo, rs.ValoreCampo(sorgenti, psCampo, 3).toInt() + plSposta);
            ++m_mlUltRigLiv;
            rs.ImpostaCampo(nuove, campoRigLiv, qint32(m_mlUltRigLiv));
            rs.ImpostaCampo(nuove, QStringLiteral("CopiaTaglia"), 0);
            rs.AggiornaRecord(nuove);
            rs.ModificaRecord(sorgenti);
            rs.ImpostaCampo(sorgenti, QStringLiteral("CopiaTaglia"), qint32(m_mlUltRigLiv) + kBaseMarcaCopia);
            rs.AggiornaRecord(sorgenti);
            rs.RecordSuccessivo(sorgenti);
        }
    }
    // the level rows of every source go under its copy's RigLiv, in one statement
    const QString liv = g.gsTabLivApp;
    // the columns as the engine names them (a catalogue lookup by name would miss PostgreSQL's folded names)
    QSqlQuery struttura(DbPrimario());
    if (!struttura.exec(QStringLiteral("Select * From ") + liv + QStringLiteral(" Where Anno = -1")))
        ErroriDatabase::Solleva(struttura.lastError(), QStringLiteral("IncollaDaCopia"));
    const QSqlRecord campi = struttura.record();
    QStringList colonne, valori;
    for (int i = 0; i < campi.count(); ++i) {
        const QString nome = campi.fieldName(i);
        colonne << nome;
        valori << (nome.compare(QLatin1String("RigLiv"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("(") + psFile + QStringLiteral(".CopiaTaglia - ") +
                             QString::number(kBaseMarcaCopia) + QStringLiteral(")")
                       : liv + QLatin1Char('.') + nome);
    }
    if (!colonne.isEmpty())
        Esegui(QStringLiteral("Insert Into ") + liv + QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) +
               QStringLiteral(") Select ") + valori.join(QStringLiteral(", ")) + QStringLiteral(" From ") + liv +
               QStringLiteral(" INNER JOIN ") + psFile + QStringLiteral(" ON ") + liv + QStringLiteral(".Anno = ") +
               psFile + QStringLiteral(".Anno AND ") + liv + QStringLiteral(".NumRif = ") + psFile +
               QStringLiteral(".NumRif AND ") + liv + QStringLiteral(".RigLiv = ") + psFile +
               QStringLiteral(".RigLiv Where ") + liv + QStringLiteral(".Anno = ") + anno + QStringLiteral(" AND ") +
               liv + QStringLiteral(".NumRif = ") + numero + QStringLiteral(" AND ") + psFile +
               QStringLiteral(".CopiaTaglia > ") + QString::number(kBaseMarcaCopia));
    // A copied article row names its companion's copy when that was copied too, else no companion at all:
    // left as it was, it would name the source's companion and change or delete a row not its own.
    Esegui(QStringLiteral("Update ") + psFile + QStringLiteral(" Set RigLivRAEE = COALESCE((Select S.CopiaTaglia - ") +
           QString::number(kBaseMarcaCopia) + QStringLiteral(" From ") + psFile + QStringLiteral(" S Where S.Anno = ") +
           psFile + QStringLiteral(".Anno AND S.NumRif = ") + psFile + QStringLiteral(".NumRif AND S.RigLiv = ") +
           psFile + QStringLiteral(".RigLivRAEE AND S.CopiaTaglia > ") + QString::number(kBaseMarcaCopia) +
           QStringLiteral("), 0) where Anno = ") + anno + QStringLiteral(" AND NumRif = ") + numero +
           QStringLiteral(" AND RigLivRAEE > 0 AND RigLiv >= ") +
           ggUtil().LetteraleSql(QVariant(primaCopia), TipoLetterale::Lungo));
    return 0;
}

} // namespace quote_rows
