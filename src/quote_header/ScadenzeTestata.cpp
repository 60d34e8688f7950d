/*
 * Shows a customer's overdue instalments on the header's labels. Collega must run first: until
 * then the label pointers are null and writes to them are passed over. MostraScad reads the quote
 * from the window, asks whether a lookup is due, blanks the old figures through ScadenzeVis and
 * then fills in the new ones.
 */
#include "ScadenzeTestata.h"

#include <QLabel>

#include "AspettoTestata.h"
#include "ControlliTestata.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "LegameTestata.h"
#include "PaginaSuRichiesta.h"
#include "ScadutoCliente.h"
#include "TestataPreventivo.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

void Scrivi(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

} // namespace

void ScadenzeTestata::Collega(const AspettoTestata& ui) {
    // The initialiser follows the field order of ControlliScadenze; all five are QLabel pointers,
    // so a swap would compile and put figures on the wrong labels.
    m_c = {ui.lab.value(EtichettaTestata::PagamentiScaduti), ui.lab.value(EtichettaTestata::GiorniScaduti),
           ui.lab.value(EtichettaTestata::NumeroScadenze), ui.lab.value(EtichettaTestata::ScadutoLire),
           ui.lab.value(EtichettaTestata::ScadutoEuro)};
}

void ScadenzeTestata::MostraScad(bool pbMostraScad) {
    const TestataPreventivo testata = LeggiTestata(m_con.finestra);
    const bool nuovo = pbMostraScad && m_con.pagina.Stato() == StatoScheda::Inserimento;
    // With no lookup due only the warning goes; the four figures keep their text.
    if (!ScadutoDaCercare(testata, pbMostraScad, nuovo)) {
        if (m_c.avviso)
            m_c.avviso->hide();
        return;
    }
    // Cleared before the lookup, so a failure leaves blanks rather than earlier figures.
    ScadenzeVis(false);
    try {
        const ScadutoDaMostrare scaduto = ScadutoDellaTestata(testata, pbMostraScad, m_con.giorniScaduto);
        if (scaduto.avviso)
            ScadenzeVis(true);
        Scrivi(m_c.giorni, scaduto.giorni);
        Scrivi(m_c.numero, scaduto.numero);
        Scrivi(m_c.lire, scaduto.lire);
        Scrivi(m_c.euro, scaduto.euro);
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
