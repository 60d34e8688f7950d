// The header window's own work after its page controller's operations: the rows and documents of the quote shown,
// and the values it keeps of a quote forgotten when the page is cleared (the controls are OperazioniSuiControlli's).
#include <QLabel>

#include "UtilGenerali.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::MostraRighe(bool documenti) {
    MostraDett();
    if (documenti)
        MostraDocDestin();
}

void frmPrvTest::SvuotaValori() {
    m_dichiarazione.RipristinaColore();
    msRegimeMargine.clear();
    AggNonText();
    // the attributes the decoders keep of the document type, the customer and the price list: a new quote
    // starts from none of them, as in a window just opened
    ClienteRicordato& cliente = Cliente();
    for (QString* valore :
         {&msMagCausale, &msTabSconti, &msSegno, &msListinoDoc, &msPrezzoDDT, &msPagamentoDoc, &cliente.msSpesa,
          &cliente.msListinoCli, &cliente.msRagOrd, &cliente.msProvv1Cli, &cliente.msProvv2Cli, &cliente.msPagamentoCli,
          &cliente.msPagamento2Cli, &cliente.msConaseSocio, &msMonetaListino})
        valore->clear();
    // nor inherits the last customer's pension-fund flag, which would add its expense to a quote without one
    cliente.mbCassaPrevCli = false;
    msQualeImporto = QStringLiteral("L");
    mlGgScadCli = 0;
    m_moneta.Dimentica();
    m_mbDocDestinFatto = false;
    SvuotaDett();
}

} // namespace quote_header
