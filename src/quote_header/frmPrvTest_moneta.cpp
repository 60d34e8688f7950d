// The price list of the quote: the list's VAT-inclusive flag, currency and discount rules, and the currency shown
// again when the list's differs.
#include <QLabel>
#include <QLineEdit>

#include "ControlliCampo.h"
#include "Globali.h"
#include "ListinoTestata.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmPrvTest.h"

namespace quote_header {

// Decodes the price list's code into its description and, for a change made outside search, takes
// over the list's attributes. ListinoScelto decides the outcome, which is written here to the
// boxes and members before the currency is decoded again. A failed decoding leaves them all
// untouched.
void frmPrvTest::MostraListino(bool pbModif) {
    // Goes in as column names and comes back holding their values, in this order.
    QVariant colonne = QStringList{QStringLiteral("moneta"), QStringLiteral("ivato"), QStringLiteral("Sconto"),
                                   QStringLiteral("ScoSomSost")};
    if (!decodifica(CampoTestata::Listino, QStringLiteral("Listino"), lab(EtichettaTestata::DescListino), QVariant(),
                    &colonne))
        return;
    const int stato = Scheda()->StatoPagina();
    if (!pbModif || stato == StatoScheda::Ricerca)
        return;
    const bool inserimento = stato == StatoScheda::Inserimento;
    // Cleared first, so a mismatch found for the previous list does not outlive it.
    m_moneta.IvatoNonCongruente(false);
    const bool senzaListino = ggUtil().EVuoto(txt(CampoTestata::Listino));
    const EsitoListino esito =
        ListinoScelto(senzaListino, inserimento, colonne.toList(), txt(CampoTestata::PrezziIvati)->text());
    // Without a value here, both the box and msListIvato keep what they had.
    if (esito.prezziIvati) {
        impostaTesto(CampoTestata::PrezziIvati, *esito.prezziIvati);
        msListIvato = *esito.prezziIvati;
    }
    if (esito.ivatoNonCongruente) {
        ValiditaCampi::SegnaErrore(txt(CampoTestata::Listino));
        MessaggioStato(esito.messaggio, txt(CampoTestata::Listino));
        m_moneta.IvatoNonCongruente(true);
    }
    msListSconto = esito.sconto;
    msListModSconto = esito.modoSconto;
    msMonetaListino = esito.moneta;
    // Runs before the next test, which reads the currency's error state afresh.
    if (senzaListino && inErrore(CampoTestata::Moneta))
        MostraMoneta(true, true, false);
    if (MonetaDaRivedere(senzaListino, inErrore(CampoTestata::Moneta), txt(CampoTestata::Moneta)->text(),
                         msMonetaListino)) {
        // Only a new quote takes the list's currency: a stored quote in EUR given a USD list stays
        // in EUR.
        if (inserimento)
            impostaTesto(CampoTestata::Moneta, msMonetaListino);
        MostraMoneta(true, true, false);
    }
    AggNonText();
}

} // namespace quote_header
