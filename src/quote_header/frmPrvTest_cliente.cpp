// The window's side of the customer's loading (CaricamentoCliente): the page's search state, the price list
// and the payment that the customer and the document type decide together.
#include <QLineEdit>

#include "ClienteTestata.h"
#include "Confronti.h"
#include "ParametriMenu.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

bool frmPrvTest::InRicerca() {
    return Scheda()->StatoPagina() == StatoScheda::Ricerca;
}

QString frmPrvTest::QualeListino() const {
    return ListinoTestata(msQualeImporto, msListinoDoc, Cliente().msListinoCli,
                          shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale")));
}

void frmPrvTest::QualePagam() {
    if (ClienteVuoto())
        return;
    impostaTesto(CampoTestata::Pagamento,
                 PagamentoPerRegola(msPagamentoDoc, Cliente().msPagamentoCli, Cliente().msPagamento2Cli));
    m_decodifiche.Decodifica(CampoTestata::Pagamento, true);
}

} // namespace quote_header
