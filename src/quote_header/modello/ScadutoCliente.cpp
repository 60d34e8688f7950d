#include "ScadutoCliente.h"

#include <QSqlQuery>
#include <QVariant>

#include "DivisioneConto.h"
#include "LetturaTestata.h"
#include "UtilGenerali.h"

namespace quote_header {

ScadutoCliente LeggiScadutoCliente(const QString& conto, const QString& tipo, const QDate& data) {
    QString gruppo, mastro, numero;
    util::DividiConto(conto.trimmed(), gruppo, mastro, numero);
    // the earliest due date of the unpaid instalments, their number and their balances in and out
    QSqlQuery q =
        Interroga(QStringLiteral("SELECT MIN(DataScad) AS MaxDiDataScad, COUNT(*) AS Quanti"
                                 ", SUM(CASE WHEN EntrataUscita = 'E' THEN ImportoScadLire ELSE 0 END) AS LireEnt"
                                 ", SUM(CASE WHEN EntrataUscita = 'E' THEN ImportoScadEuro ELSE 0 END) AS EuroEnt"
                                 ", SUM(CASE WHEN EntrataUscita = 'U' THEN ImportoScadLire ELSE 0 END) AS LireUsc"
                                 ", SUM(CASE WHEN EntrataUscita = 'U' THEN ImportoScadEuro ELSE 0 END) AS EuroUsc"
                                 " FROM Scadenze WHERE GruppoScad = ? AND MastroScad = ? AND ContoScad = ? AND Tipo = ?"
                                 " AND DataScad <= ? AND (NumRegPag IS NULL OR NumRegPag = 0) AND DataRegPag IS NULL"
                                 " GROUP BY GruppoScad, MastroScad, ContoScad, Tipo"),
                  {gruppo, mastro, numero, tipo, data}, QStringLiteral("MostraScad"));
    ScadutoCliente s;
    if (!q.next() || q.value(1).toLongLong() <= 0)
        return s;
    s.quante = q.value(1).toLongLong();
    const QVariant prima = q.value(0);
    const QDate scadenza = prima.typeId() == QMetaType::QDate ? prima.toDate() : ggUtil().ValoreData(prima);
    s.giorni = scadenza.isValid() ? scadenza.daysTo(data) : 0;
    const double lireEnt = q.value(2).toDouble(), euroEnt = q.value(3).toDouble();
    const double lireUsc = q.value(4).toDouble(), euroUsc = q.value(5).toDouble();
    const bool cliente = tipo == QLatin1String("3");
    s.lire = cliente ? lireEnt - lireUsc : lireUsc - lireEnt;
    s.euro = cliente ? euroEnt - euroUsc : euroUsc - euroEnt;
    return s;
}

} // namespace quote_header
