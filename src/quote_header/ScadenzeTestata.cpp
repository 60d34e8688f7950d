#include "ScadenzeTestata.h"

#include <QLabel>

#include "AspettoTestata.h"
#include "ControlliTestata.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "LegameTestata.h"
#include "PaginaSuRichiesta.h"
#include "ScadutoCliente.h"
#include "TestataPreventivo.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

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

void ScadenzeTestata::Collega(const AspettoTestata& ui) {
    m_c = {ui.lab.value(EtichettaTestata::PagamentiScaduti), ui.lab.value(EtichettaTestata::GiorniScaduti),
           ui.lab.value(EtichettaTestata::NumeroScadenze), ui.lab.value(EtichettaTestata::ScadutoLire),
           ui.lab.value(EtichettaTestata::ScadutoEuro)};
}

void ScadenzeTestata::MostraScad(bool pbMostraScad) {
    const TestataPreventivo testata = LeggiTestata(m_con.finestra);
    if (testata.SenzaCliente() || (pbMostraScad && m_con.pagina.Stato() != StatoScheda::Inserimento)) {
        if (m_c.avviso)
            m_c.avviso->hide();
        return;
    }
    ScadenzeVis(false);
    if (!DaLeggere(testata))
        return;
    try {
        const ScadutoCliente scaduto =
            LeggiScadutoCliente(testata.intestatario, testata.tipoConto.trimmed(), testata.data);
        if (scaduto.quante <= 0)
            return;
        const long soglia = m_con.giorniScaduto;
        if (pbMostraScad && soglia > 0 && soglia < scaduto.giorni)
            ScadenzeVis(true);
        if (scaduto.giorni < 1) {
            ScadenzeVis(false);
            return;
        }
        Scrivi(m_c.giorni, QString::number(scaduto.giorni));
        Scrivi(m_c.numero, QString::number(scaduto.quante));
        const auto& g = shell::globali();
        Scrivi(m_c.lire, ggUtil().MascheraNumero(scaduto.lire, g.giNumDecLire, QString(), false,
                                                 QStringLiteral("#,###"), 0, QString(), QStringLiteral("^")));
        Scrivi(m_c.euro, ggUtil().MascheraNumero(scaduto.euro, g.giNumDecEuro, QString(), false,
                                                 QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")));
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

void ScadenzeTestata::ScadenzeVis(bool pbVis) {
    if (m_c.avviso) {
        m_c.avviso->setVisible(pbVis);
        if (pbVis)
            m_c.avviso->setText(QStringLiteral("Pagamenti scaduti da +%1 giorni").arg(m_con.giorniScaduto));
    }
    if (!pbVis)
        for (QLabel* etichetta : {m_c.giorni, m_c.numero, m_c.lire, m_c.euro})
            Scrivi(etichetta, QString());
}

} // namespace quote_header
