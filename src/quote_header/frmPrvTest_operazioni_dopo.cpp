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
    for (QString* valore :
         {&msMagCausale, &msTabSconti, &msSegno, &msListinoDoc, &msPrezzoDDT, &msPagamentoDoc, &msMonetaListino})
        valore->clear();
    // Nothing of the last customer stays for a quote that may have no account: its category and counter-account
    // price the rows, its declaration of intent changes the VAT, its pension fund adds an expense.
    Cliente() = ClienteRicordato{};
    msQualeImporto = QStringLiteral("L");
    mlGgScadCli = 0;
    m_moneta.Dimentica();
    m_mbDocDestinFatto = false;
    SvuotaDett();
}

} // namespace quote_header
