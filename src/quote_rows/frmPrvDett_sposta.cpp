// Moving and renumbering the positions (RigDet) of the quote's working rows.
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "Dialetto.h"
#include "ErroriDatabase.h"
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

qint32 frmPrvDett::PosizioneOltreLUltima(const QString& psCampo, const QString& psFile) {
    QSqlQuery q(DbPrimario());
    if (!q.exec(QStringLiteral("Select Max(") + psCampo + QStringLiteral(") From ") + psFile +
                QStringLiteral(" where Anno = ") + ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) +
                QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo)))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("PosizioneOltreLUltima"));
    const qint32 massima = q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
    return std::max<qint32>(massima, 0) + 1;
}

// First every row from the start position is raised above the quote's highest position, then the raised
// rows come down to their final places: no statement ever gives a row a key another row holds, whatever
// the number of rows. The pair runs in one transaction, so a failure between the two statements cannot
// leave rows stranded above the others.
QVariant frmPrvDett::SpostaRighe(const QString& psCampo, const QString& psFile, qint32 piNumRecIni, qint32 piNumMuovi,
                                 qint32 plSpostatmp, const QVariant& pvCopiaTaglia) {
    const auto& g = shell::globali();
    GuardiaTransazione guardia(DbPrimario());
    const qint32 sposta = std::max(plSpostatmp, PosizioneOltreLUltima(psCampo, psFile));
    const QString quote =
        QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo);
    QString alza = QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo + QStringLiteral(" = ") +
                   psCampo + QStringLiteral(" + ") + QString::number(sposta) + QStringLiteral(" where Anno = ") +
                   ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + quote + QStringLiteral(" AND ") +
                   psCampo + QStringLiteral(" >= ") +
                   ggUtil().LetteraleSql(QVariant(piNumRecIni), TipoLetterale::Lungo);
    if (pvCopiaTaglia.isValid())
        alza += QStringLiteral(" AND CopiaTaglia = ") + ggUtil().LetteraleSql(pvCopiaTaglia, TipoLetterale::Intero);
    g.ggGestConn->EseguiSql(g.gsConnPrimaria, alza);
    if (piNumMuovi != 0) {
        const QString muovi = piNumMuovi > 0 ? QStringLiteral(" + ") + QString::number(piNumMuovi)
                                             : QStringLiteral(" - ") + QString::number(-qint64(piNumMuovi));
        g.ggGestConn->EseguiSql(
            g.gsConnPrimaria,
            QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo + QStringLiteral(" = ") + psCampo +
                QStringLiteral(" - ") + QString::number(sposta) + muovi + QStringLiteral(" Where Anno = ") +
                ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + quote + QStringLiteral(" AND ") +
                psCampo + QStringLiteral(" >= ") + ggUtil().LetteraleSql(QVariant(sposta), TipoLetterale::Lungo));
    }
    guardia.Conferma();
    return QVariant(sposta);
}

// First every row takes the negative of its new number (no row holds a negative position), then the sign
// goes: neither statement gives a row a key another row still holds. The numbers join the rows on the
// whole key. PostgreSQL, misled by statistics taken when the quote was small, may join the numbers to the
// rows by a nested loop, which takes minutes on a big quote: for this transaction it may not.
void frmPrvDett::RinumeraPosizioni(const QString& psCampo, const QString& psFile) {
    const auto& g = shell::globali();
    const QString quote = QStringLiteral("Anno = ") + ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) +
                          QStringLiteral(" AND NumRif = ") +
                          ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo);
    GuardiaTransazione guardia(DbPrimario());
    const bool postgres = DialettoDi(DbPrimario()) == Dialetto::PostgreSQL;
    if (postgres)
        g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("SET LOCAL enable_nestloop = off"));
    g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo +
                                                  QStringLiteral(" = -N.Numero From (Select Anno, NumRif, ") + psCampo +
                                                  QStringLiteral(" As Vecchio, Row_Number() Over (Order By ") +
                                                  psCampo + QStringLiteral(") As Numero From ") + psFile +
                                                  QStringLiteral(" Where ") + quote + QStringLiteral(") N Where ") +
                                                  psFile + QStringLiteral(".Anno = N.Anno AND ") + psFile +
                                                  QStringLiteral(".NumRif = N.NumRif AND ") + psFile +
                                                  QLatin1Char('.') + psCampo + QStringLiteral(" = N.Vecchio"));
    g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("Update ") + psFile + QStringLiteral(" Set ") + psCampo +
                                                  QStringLiteral(" = -") + psCampo + QStringLiteral(" Where ") + quote +
                                                  QStringLiteral(" AND ") + psCampo + QStringLiteral(" < 0"));
    if (postgres)
        g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("SET LOCAL enable_nestloop TO DEFAULT"));
    guardia.Conferma();
}

// Record by record in the record-set's order (ascending positions): each new number is at most the row's
// old one, so no write meets a key still held by another row. All or nothing.
QVariant frmPrvDett::RenumRighe(GestRecordset& pgRecDat, const QString& psRecDat, const QString& psCampo,
                                qint32 piNumRecIni) {
    (void)piNumRecIni;
    GuardiaTransazione guardia(DbPrimario());
    pgRecDat.PrimoRecord(psRecDat);
    qint32 numero = 1;
    while (!pgRecDat.FineRecordset(psRecDat)) {
        if (pgRecDat.ValoreCampo(psRecDat, psCampo, 3).toInt() != numero) { // a row in its place is not written
            pgRecDat.ModificaRecord(psRecDat);
            pgRecDat.ImpostaCampo(psRecDat, psCampo, QVariant(numero));
            pgRecDat.AggiornaRecord(psRecDat);
        }
        pgRecDat.RecordSuccessivo(psRecDat);
        ++numero;
    }
    guardia.Conferma();
    return QVariant();
}

} // namespace quote_rows
