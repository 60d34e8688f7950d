// The customer's unpaid instalments due on or before the quote date: a red warning on the customer page past the
// document type's threshold, the count and balances on page "(5) Nota Cliente".
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "Decodifica.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "LetturaTestata.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

} // namespace

void frmPrvTest::MostraScad(bool pbMostraScad) {
    const int stato = Scheda()->StatoPagina();
    if (ClienteVuoto() || (pbMostraScad && stato != StatoScheda::Inserimento)) {
        if (lab(EtichettaTestata::PagamentiScaduti))
            lab(EtichettaTestata::PagamentiScaduti)->hide();
        return;
    }
    ScadenzeVis(false);
    const QString tipo = txt(CampoTestata::Tipo)->text().trimmed();
    if (ggUtil().EVuoto(txt(CampoTestata::DataRif), 7) || ggUtil().EVuoto(txt(CampoTestata::FattDocumento)) ||
        (tipo != QLatin1String("2") && tipo != "3") || inErrore(CampoTestata::DataRif) ||
        inErrore(CampoTestata::Intestatario) || inErrore(CampoTestata::FattDocumento))
        return;
    const QDate dataRif = ggUtil().ValoreData(txt(CampoTestata::DataRif));
    if (!dataRif.isValid())
        return;
    QString gruppo, mastro, conto;
    util::DividiConto(txt(CampoTestata::Intestatario)->text().trimmed(), gruppo, mastro, conto);
    try {
        // the earliest due date of the unpaid instalments, their number and their balances in and out
        QSqlQuery q = Interroga(
            QStringLiteral("SELECT MIN(DataScad) AS MaxDiDataScad, COUNT(*) AS Quanti"
                           ", SUM(CASE WHEN EntrataUscita = 'E' THEN ImportoScadLire ELSE 0 END) AS LireEnt"
                           ", SUM(CASE WHEN EntrataUscita = 'E' THEN ImportoScadEuro ELSE 0 END) AS EuroEnt"
                           ", SUM(CASE WHEN EntrataUscita = 'U' THEN ImportoScadLire ELSE 0 END) AS LireUsc"
                           ", SUM(CASE WHEN EntrataUscita = 'U' THEN ImportoScadEuro ELSE 0 END) AS EuroUsc"
                           " FROM Scadenze WHERE GruppoScad = ? AND MastroScad = ? AND ContoScad = ? AND Tipo = ?"
                           " AND DataScad <= ? AND (NumRegPag IS NULL OR NumRegPag = 0) AND DataRegPag IS NULL"
                           " GROUP BY GruppoScad, MastroScad, ContoScad, Tipo"),
            {gruppo, mastro, conto, tipo, dataRif}, QStringLiteral("MostraScad"));
        if (!q.next() || q.value(1).toLongLong() <= 0)
            return;
        const QVariant prima = q.value(0);
        const QDate scadenza = prima.typeId() == QMetaType::QDate ? prima.toDate() : ggUtil().ValoreData(prima);
        const qint64 giorni = scadenza.isValid() ? scadenza.daysTo(dataRif) : 0;
        if (pbMostraScad && mlGgScadCli > 0 && mlGgScadCli < giorni)
            ScadenzeVis(true);
        if (giorni < 1) {
            ScadenzeVis(false);
            return;
        }
        Scrivi(lab(EtichettaTestata::GiorniScaduti), QString::number(giorni));
        Scrivi(lab(EtichettaTestata::NumeroScadenze), QString::number(q.value(1).toLongLong()));
        const double lireEnt = q.value(2).toDouble(), euroEnt = q.value(3).toDouble();
        const double lireUsc = q.value(4).toDouble(), euroUsc = q.value(5).toDouble();
        const bool cliente = tipo == QLatin1String("3");
        const double lire = cliente ? lireEnt - lireUsc : lireUsc - lireEnt;
        const double euro = cliente ? euroEnt - euroUsc : euroUsc - euroEnt;
        const auto& g = shell::globali();
        Scrivi(lab(EtichettaTestata::ScadutoLire),
               ggUtil().MascheraNumero(lire, g.giNumDecLire, QString(), false, QStringLiteral("#,###"), 0, QString(),
                                       QStringLiteral("^")));
        Scrivi(lab(EtichettaTestata::ScadutoEuro),
               ggUtil().MascheraNumero(euro, g.giNumDecEuro, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                       QStringLiteral("0")));
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void frmPrvTest::ScadenzeVis(bool pbVis) {
    if (QLabel* avviso = lab(EtichettaTestata::PagamentiScaduti)) {
        avviso->setVisible(pbVis);
        if (pbVis)
            avviso->setText(QStringLiteral("Pagamenti scaduti da +%1 giorni").arg(mlGgScadCli));
    }
    if (!pbVis)
        for (int i : {EtichettaTestata::GiorniScaduti, EtichettaTestata::NumeroScadenze, EtichettaTestata::ScadutoLire,
                      EtichettaTestata::ScadutoEuro})
            Scrivi(lab(i), QString());
}

} // namespace quote_header
