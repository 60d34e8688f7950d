// What the header window's save reads of its boxes: the numbering, the state's description, the customer's box.
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "NumerazionePreventivo.h"
#include "UtilFinestre.h"
#include "frmPrvTest.h"

namespace quote_header {

CampiNumerazione frmPrvTest::Numerazione() const {
    return {txt(CampoTestata::NumRif), txt(CampoTestata::Anno), txt(CampoTestata::NumDoc), txt(CampoTestata::DataDoc)};
}

QString frmPrvTest::DescrizioneStato() const {
    return lab(EtichettaTestata::Stato)->text();
}

void frmPrvTest::PortaSulCliente() {
    TasPagine()->setCurrentIndex(0);
    ggFinestre().MettiFuoco(txt(CampoTestata::Intestatario));
}

} // namespace quote_header
