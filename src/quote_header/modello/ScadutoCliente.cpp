/*
 * Sums up an account's unpaid instalments up to a quote's date and turns them into the texts and
 * the warning the header shows. ScadutoDellaTestata lets DaLeggere turn away quotes without usable
 * keys, then LeggiScadutoCliente runs one aggregate query and signs the balances by account kind,
 * and the figures are formatted with the company's decimals. ScadutoDaCercare is a test on the
 * quote alone and reads nothing from the database.
 */
#include "ScadutoCliente.h"

#include <QSqlQuery>
#include <QVariant>

#include "DivisioneConto.h"
#include "Globali.h"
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
    // Because of the GROUP BY, an account with nothing due gives no row at all rather than a count
    // of 0, so a failed next() is the ordinary empty answer.
    if (!q.next() || q.value(1).toLongLong() <= 0)
        return s;
    s.quante = q.value(1).toLongLong();
    const QVariant prima = q.value(0);
    // A driver may hand back MIN of a date as text, as SQLite does; ValoreData then has to make
    // the date.
    const QDate scadenza = prima.typeId() == QMetaType::QDate ? prima.toDate() : ggUtil().ValoreData(prima);
    s.giorni = scadenza.isValid() ? scadenza.daysTo(data) : 0;
    const double lireEnt = q.value(2).toDouble(), euroEnt = q.value(3).toDouble();
    const double lireUsc = q.value(4).toDouble(), euroUsc = q.value(5).toDouble();
    const bool cliente = tipo == QLatin1String("3");
    // With 500 in and 120 out a customer owes 380, while the same sums on a supplier give -380.
    s.lire = cliente ? lireEnt - lireUsc : lireUsc - lireEnt;
    s.euro = cliente ? euroEnt - euroUsc : euroUsc - euroEnt;
    return s;
}

namespace {

// Only a quote of a customer or supplier account, with a document type and a date, all valid, has instalments to
// look at.
bool DaLeggere(const TestataPreventivo& t) {
    using Campo = CampoTestataPreventivo;
    const QString tipo = t.tipoConto.trimmed();
    return t.data.isValid() && !ggUtil().EVuoto(t.fattDocumento) && (tipo == QLatin1String("2") || tipo == "3") &&
           !t.validita.InErrore(Campo::DataRif) && !t.validita.InErrore(Campo::Intestatario) &&
           !t.validita.InErrore(Campo::FattDocumento);
}

} // namespace

bool ScadutoDaCercare(const TestataPreventivo& testata, bool soloNuovo, bool nuovo) {
    return !testata.SenzaCliente() && (!soloNuovo || nuovo);
}

ScadutoDaMostrare ScadutoDellaTestata(const TestataPreventivo& testata, bool soloNuovo, long giorniSoglia) {
    ScadutoDaMostrare vista;
    if (!DaLeggere(testata))
        return vista;
    const ScadutoCliente scaduto = LeggiScadutoCliente(testata.intestatario, testata.tipoConto.trimmed(), testata.data);
    // An instalment due on the quote's own date counts 0 days, as an unreadable due date does, so
    // neither shows by itself. Once the earliest is a day late, the count and balances take in
    // those due that day too.
    if (scaduto.quante <= 0 || scaduto.giorni < 1)
        return vista;
    // The comparison is strict: with a threshold of 30, 30 days give no warning and 31 do.
    vista.avviso = soloNuovo && giorniSoglia > 0 && giorniSoglia < scaduto.giorni;
    vista.giorni = QString::number(scaduto.giorni);
    vista.numero = QString::number(scaduto.quante);
    const auto& g = shell::globali();
    vista.lire = ggUtil().MascheraNumero(scaduto.lire, g.giNumDecLire, QString(), false, QStringLiteral("#,###"), 0,
                                         QString(), QStringLiteral("^"));
    vista.euro = ggUtil().MascheraNumero(scaduto.euro, g.giNumDecEuro, QString(), false, QStringLiteral("#,##0"), 0,
                                         QString(), QStringLiteral("0"));
    return vista;
}

} // namespace quote_header
