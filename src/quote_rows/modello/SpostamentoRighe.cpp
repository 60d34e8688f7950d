#include "SpostamentoRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "Dialetto.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "TabelleDiLavoro.h"
#include "UtilGenerali.h"

namespace quote_rows {

QString SpostamentoRighe::filtro() const {
    return QStringLiteral("Anno = ") + ggUtil().LetteraleSql(QVariant(m_anno), TipoLetterale::Intero) +
           QStringLiteral(" AND NumRif = ") + ggUtil().LetteraleSql(QVariant(m_numRif), TipoLetterale::Lungo);
}

qint32 SpostamentoRighe::PosizioneOltreLUltima(const QString& campo, const QString& tabella) const {
    QSqlQuery q(DbPrimario());
    if (!q.exec(QStringLiteral("Select Max(") + campo + QStringLiteral(") From ") + tabella +
                QStringLiteral(" where ") + filtro()))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("PosizioneOltreLUltima"));
    const qint32 massima = q.next() && !q.value(0).isNull() ? q.value(0).toInt() : 0;
    return std::max<qint32>(massima, 0) + 1;
}

// First every row from the start position is raised above the quote's highest position, then the raised
// rows come down to their final places: no statement ever gives a row a key another row holds, whatever
// the number of rows. The pair runs in one transaction, so a failure between the two statements cannot
// leave rows stranded above the others.
qint32 SpostamentoRighe::Sposta(const QString& campo, const QString& tabella, qint32 primaDaMuovere, qint32 quanto,
                                qint32 offset, const QVariant& copiaTaglia) const {
    GuardiaTransazione guardia(DbPrimario());
    const qint32 sposta = std::max(offset, PosizioneOltreLUltima(campo, tabella));
    QString alza = QStringLiteral("Update ") + tabella + QStringLiteral(" Set ") + campo + QStringLiteral(" = ") +
                   campo + QStringLiteral(" + ") + QString::number(sposta) + QStringLiteral(" where ") + filtro() +
                   QStringLiteral(" AND ") + campo + QStringLiteral(" >= ") +
                   ggUtil().LetteraleSql(QVariant(primaDaMuovere), TipoLetterale::Lungo);
    if (copiaTaglia.isValid())
        alza += QStringLiteral(" AND CopiaTaglia = ") + ggUtil().LetteraleSql(copiaTaglia, TipoLetterale::Intero);
    EseguiSuPrimario(alza);
    if (quanto != 0) {
        const QString muovi = quanto > 0 ? QStringLiteral(" + ") + QString::number(quanto)
                                         : QStringLiteral(" - ") + QString::number(-qint64(quanto));
        EseguiSuPrimario(QStringLiteral("Update ") + tabella + QStringLiteral(" Set ") + campo + QStringLiteral(" = ") +
                         campo + QStringLiteral(" - ") + QString::number(sposta) + muovi + QStringLiteral(" Where ") +
                         filtro() + QStringLiteral(" AND ") + campo + QStringLiteral(" >= ") +
                         ggUtil().LetteraleSql(QVariant(sposta), TipoLetterale::Lungo));
    }
    guardia.Conferma();
    return sposta;
}

// First every row takes the negative of its new number (no row holds a negative position), then the sign
// goes: neither statement gives a row a key another row still holds. The numbers join the quote's rows on
// the position alone: with the year and number in the join too, PostgreSQL, misled by statistics taken when
// the quote was small, could merge on the year alone and compare every row with every other, as a nested
// loop does, which takes minutes on a big quote; nor may it use a nested loop for this transaction.
void SpostamentoRighe::Rinumera(const QString& campo, const QString& tabella) const {
    const QString quote = filtro();
    GuardiaTransazione guardia(DbPrimario());
    const bool postgres = DialettoDi(DbPrimario()) == Dialetto::PostgreSQL;
    if (postgres)
        EseguiSuPrimario(QStringLiteral("SET LOCAL enable_nestloop = off"));
    EseguiSuPrimario(QStringLiteral("Update ") + tabella + QStringLiteral(" Set ") + campo +
                     QStringLiteral(" = -N.Numero From (Select ") + campo +
                     QStringLiteral(" As Vecchio, Row_Number() Over (Order By ") + campo +
                     QStringLiteral(") As Numero From ") + tabella + QStringLiteral(" Where ") + quote +
                     QStringLiteral(") N Where ") + quote + QStringLiteral(" AND ") + tabella + QLatin1Char('.') +
                     campo + QStringLiteral(" = N.Vecchio"));
    EseguiSuPrimario(QStringLiteral("Update ") + tabella + QStringLiteral(" Set ") + campo + QStringLiteral(" = -") +
                     campo + QStringLiteral(" Where ") + quote + QStringLiteral(" AND ") + campo +
                     QStringLiteral(" < 0"));
    if (postgres)
        EseguiSuPrimario(QStringLiteral("SET LOCAL enable_nestloop TO DEFAULT"));
    guardia.Conferma();
}

} // namespace quote_rows
