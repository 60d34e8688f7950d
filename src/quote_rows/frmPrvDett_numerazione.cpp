// The two numbers of a new row: its position RigDet and its permanent number RigLiv.
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The row is checked with "1" in both numbers, so that only its other fields decide; the numbers shown
// before come back whatever the check says. A row going before position miRigaIns makes room for itself.
QVariant frmPrvDett::RicUltNum() {
    const auto& g = shell::globali();
    const QString rigDet = txt(Campo::RigDet)->text();
    const QString rigLiv = lab(Dato::RigLiv)->text();
    txt(Campo::RigDet)->setText(QStringLiteral("1"));
    lab(Dato::RigLiv)->setText(QStringLiteral("1"));
    QString messaggio;
    QString esito;
    if (GestPaginaRighe* ctrl = Controller())
        esito = ctrl->ControllaChiaveRighe(true, messaggio);
    txt(Campo::RigDet)->setText(rigDet);
    lab(Dato::RigLiv)->setText(rigLiv);
    if (!esito.isEmpty())
        return esito;

    qint32 posizione = 1;
    if (m_miRigaIns <= 0) {
        QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
        if (!q.exec(QStringLiteral("Select RigDet from ") + g.gsTabDettApp + QStringLiteral(" where anno = ") +
                    ggUtil().LetteraleSql(txt(Campo::Anno), TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
                    ggUtil().LetteraleSql(txt(Campo::NumRif), TipoLetterale::Lungo) +
                    QStringLiteral(" order by RigDet DESC LIMIT 1")))
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("RicUltNum"));
        if (q.next())
            posizione = q.value(0).toInt() + 1;
    } else {
        SpostaRighe(QStringLiteral("RigDet"), g.gsTabDettApp, m_miRigaIns, 1, 0);
        posizione = m_miRigaIns;
    }
    m_mbNumerata = true;
    m_msRigDetPrima = rigDet;
    m_msRigLivPrima = rigLiv;
    txt(Campo::RigDet)->setText(QString::number(posizione));
    ++m_mlUltRigLiv;
    lab(Dato::RigLiv)->setText(QString::number(m_mlUltRigLiv));
    return QString();
}

} // namespace quote_rows
