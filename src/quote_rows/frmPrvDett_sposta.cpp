// Moving and renumbering the positions (RigDet) of the quote's working rows.
#include <QLineEdit>

#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QSqlDatabase DbPrimario() {
    const auto& g = shell::globali();
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

} // namespace

// First every row from the start position is raised by the offset, then the raised rows come down to their
// final places: no statement ever gives a row a key another row holds. The pair runs in one transaction, so
// a failure between the two statements cannot leave rows stranded above the offset.
QVariant frmPrvDett::SpostaRighe(const QString& psCampo, const QString& psFile, qint16 piNumRecIni, qint16 piNumMuovi,
                                 qint32 plSpostatmp, const QVariant& pvCopiaTaglia) {
    const auto& g = shell::globali();
    const QString quote = QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(txt(610), 3);
    QString alza = QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo + QStringLiteral(" = ") +
                   psCampo + QStringLiteral(" + ") + QString::number(plSpostatmp) + QStringLiteral(" where Anno = ") +
                   ggUtil().LetteraleSql(txt(600), 2) + quote + QStringLiteral(" AND ") + psCampo +
                   QStringLiteral(" >= ") + ggUtil().LetteraleSql(QVariant(qint32(piNumRecIni)), 3);
    if (pvCopiaTaglia.isValid())
        alza += QStringLiteral(" AND CopiaTaglia = ") + ggUtil().LetteraleSql(pvCopiaTaglia, 2);
    GuardiaTransazione guardia(DbPrimario());
    g.ggGestConn->EseguiSql(g.gsConnPrimaria, alza);
    if (piNumMuovi != 0) {
        const QString muovi = piNumMuovi > 0 ? QStringLiteral(" + ") + QString::number(piNumMuovi)
                                             : QStringLiteral(" - ") + QString::number(-int(piNumMuovi));
        g.ggGestConn->EseguiSql(g.gsConnPrimaria,
                                QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo +
                                    QStringLiteral(" = ") + psCampo + QStringLiteral(" - ") +
                                    QString::number(plSpostatmp) + muovi + QStringLiteral(" Where Anno = ") +
                                    ggUtil().LetteraleSql(txt(600), 2) + quote + QStringLiteral(" AND ") + psCampo +
                                    QStringLiteral(" >= ") + ggUtil().LetteraleSql(QVariant(plSpostatmp), 3));
    }
    guardia.Conferma();
    return QVariant();
}

// Record by record in the record-set's order (ascending positions): each new number is at most the row's
// old one, so no write meets a key still held by another row. All or nothing.
QVariant frmPrvDett::RenumRighe(GestRecordset& pgRecDat, const QString& psRecDat, const QString& psCampo,
                                qint16 piNumRecIni) {
    (void)piNumRecIni;
    GuardiaTransazione guardia(DbPrimario());
    pgRecDat.PrimoRecord(psRecDat);
    qint16 numero = 1;
    while (!pgRecDat.FineRecordset(psRecDat)) {
        pgRecDat.ModificaRecord(psRecDat);
        pgRecDat.ImpostaCampo(psRecDat, psCampo, QVariant(numero));
        pgRecDat.AggiornaRecord(psRecDat);
        pgRecDat.RecordSuccessivo(psRecDat);
        ++numero;
    }
    guardia.Conferma();
    return QVariant();
}

} // namespace quote_rows
