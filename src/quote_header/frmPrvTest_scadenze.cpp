// The customer's unpaid instalments due on or before the quote date: a red warning on the customer page past the
// document type's threshold, the count and balances on page "(5) Nota Cliente".
#include <QLabel>
#include <QLineEdit>

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ScadutoCliente.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// A label that lab() does not find comes in as null and is skipped, so callers can write without
// checking.
void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

} // namespace

// With pbMostraScad true this works only while a quote is being inserted and may raise the red
// warning; with false it fills in the figures in any page state but never shows the warning. The
// threshold mlGgScadCli must already be set, which is why MostraFattDoc calls ricordaDocumento
// first.
void frmPrvTest::MostraScad(bool pbMostraScad) {
    const int stato = Scheda()->StatoPagina();
    if (ClienteVuoto() || (pbMostraScad && stato != StatoScheda::Inserimento)) {
        if (lab(EtichettaTestata::PagamentiScaduti))
            lab(EtichettaTestata::PagamentiScaduti)->hide();
        return;
    }
    // Clearing comes before the checks and the read, so an early return or a failed read leaves no
    // figures from the previous customer.
    ScadenzeVis(false);
    const QString tipo = txt(CampoTestata::Tipo)->text().trimmed();
    if (ggUtil().EVuoto(txt(CampoTestata::DataRif), 7) || ggUtil().EVuoto(txt(CampoTestata::FattDocumento)) ||
        (tipo != QLatin1String("2") && tipo != "3") || inErrore(CampoTestata::DataRif) ||
        inErrore(CampoTestata::Intestatario) || inErrore(CampoTestata::FattDocumento))
        return;
    const QDate dataRif = ggUtil().ValoreData(txt(CampoTestata::DataRif));
    if (!dataRif.isValid())
        return;
    try {
        const ScadutoCliente scaduto = LeggiScadutoCliente(txt(CampoTestata::Intestatario)->text(), tipo, dataRif);
        if (scaduto.quante <= 0)
            return;
        // The comparison is strict and a threshold of 0 turns the warning off: with 30, an
        // instalment 30 days late stays silent and one 31 days late raises it.
        if (pbMostraScad && mlGgScadCli > 0 && mlGgScadCli < scaduto.giorni)
            ScadenzeVis(true);
        if (scaduto.giorni < 1) {
            ScadenzeVis(false);
            return;
        }
        Scrivi(lab(EtichettaTestata::GiorniScaduti), QString::number(scaduto.giorni));
        Scrivi(lab(EtichettaTestata::NumeroScadenze), QString::number(scaduto.quante));
        const auto& g = shell::globali();
        Scrivi(lab(EtichettaTestata::ScadutoLire),
               ggUtil().MascheraNumero(scaduto.lire, g.giNumDecLire, QString(), false, QStringLiteral("#,###"), 0,
                                       QString(), QStringLiteral("^")));
        Scrivi(lab(EtichettaTestata::ScadutoEuro),
               ggUtil().MascheraNumero(scaduto.euro, g.giNumDecEuro, QString(), false, QStringLiteral("#,##0"), 0,
                                       QString(), QStringLiteral("0")));
    } catch (const ErroreEsecuzione&) {
        // The error stops here, so a caller such as MostraFattDoc carries on.
        shell::frmMsgCom::MsgErrfrm();
    }
}

void frmPrvTest::ScadenzeVis(bool pbVis) {
    if (QLabel* avviso = lab(EtichettaTestata::PagamentiScaduti)) {
        avviso->setVisible(pbVis);
        // The text quotes the threshold, not the actual delay: 45 days late against 30 reads "+30
        // giorni".
        if (pbVis)
            avviso->setText(QStringLiteral("Pagamenti scaduti da +%1 giorni").arg(mlGgScadCli));
    }
    // Hiding also empties the four figures, so they must be written after any call with false;
    // showing leaves them untouched.
    if (!pbVis)
        for (int i : {EtichettaTestata::GiorniScaduti, EtichettaTestata::NumeroScadenze, EtichettaTestata::ScadutoLire,
                      EtichettaTestata::ScadutoEuro})
            Scrivi(lab(i), QString());
}

} // namespace quote_header
