// The print request of the quote shown: the suite's print program prints it, this window only queues the job.
#include <QLineEdit>

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "StampaDocumenti.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

// A new quote is saved and not printed; the wait for the print program runs the event loop, so the window
// keeps painting until the program has started or the time is up.
void frmPrvTest::StampaDoc() {
    try {
        if (InVar()) {
            PaginaSchedaTestata* ctrl = Scheda();
            const int stato = ctrl ? ctrl->StatoPagina() : 0;
            ButtonComando(QStringLiteral("Salva"));
            if (stato == 2 || InVar())
                return;
        }
        const auto& g = shell::globali();
        const UtilGenerali& u = ggUtil();
        const QString programma = g.gsNomePrg + g.gsParamPrg;
        const QStringList nomi{QStringLiteral("PrnDocProgramma"), QStringLiteral("PrnDocTipoStampa")};
        const QVariantList valori{programma, static_cast<qint16>(txt(CampoTestata::DataDoc)->text().isEmpty() ? 1 : 2)};
        const qint16 anno = u.ValoreInteger(txt(CampoTestata::Anno), false, true);
        const qint32 numero = u.ValoreLong(txt(CampoTestata::NumRif), false);
        if (shell::LanciaStampaDoc(QStringLiteral("PrnDoc"), QStringLiteral("SPre"), g.gsNomePrg, g.gsParamPrg, nomi,
                                   valori, true, anno, numero, QStringLiteral("SPre"), false) == -1)
            return;
        ButtonComando(QStringLiteral("Ricerca"));
        // the poll asks about the program launched under PrnDoc, the one the request started
        shell::AttendiStampaDoc();
    } catch (const ErroreEsecuzione& e) {
        shell::frmMsgCom::msgCom(QStringLiteral("(StampaDoc) Errore n°") +
                                 QString::number(ggUtil().NumeroErroreSuite(e.numero())) + QStringLiteral(" :") +
                                 e.descrizione());
    }
}

} // namespace quote_header
