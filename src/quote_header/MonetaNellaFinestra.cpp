// The currency and its exchange rate of the quote: the currency's decimals and number masks, the rate valid at the
// quote's date, and the checks of the rate and of the price list's VAT-inclusive flag before a save.
#include "MonetaNellaFinestra.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "AspettoTestata.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "Decodifica.h"
#include "DecodificheTestata.h"
#include "Globali.h"
#include "LegameTestata.h"
#include "ListinoTestata.h"
#include "MessaggioTestata.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "PiedeTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "ValidazioneTestata.h"
#include "Varianti.h"
#include "frmMsgCom.h"

namespace quote_header {

void MonetaNellaFinestra::MostraMoneta(bool pbModif, bool pbMostraCambio, bool pbDataOggi) {
    QLineEdit* casella = m_ui.txt(CampoTestata::Moneta);
    // The same variable names the columns for the decoding and is handed as a list to
    // MonetaTestata::DaColonne further down.
    QVariant colonne = QStringList{QStringLiteral("NumDec"), QStringLiteral("NumDecGest"), QStringLiteral("Operatore"),
                                   QStringLiteral("Cee")};
    if (!m_c.decodifiche.DecodificaCampo(CampoTestata::Moneta, QStringLiteral("Moneta"),
                                         m_ui.lab.value(EtichettaTestata::DescMoneta), QVariant(), &colonne))
        return;
    // In the search state, or when called only for display, the work ends with the description:
    // the kept currency, rate, totals and grid stay untouched.
    if (m_c.pagina.Scheda()->StatoPagina() == StatoScheda::Ricerca || !pbModif)
        return;
    const QString moneta = casella->text().trimmed();
    // Taken before the comparison with the price list, so a currency about to be marked in error
    // still becomes the quote's own; m_moneta is taken only after that test.
    if (!moneta.isEmpty())
        m_delPreventivo = MonetaTestata::DaColonne(colonne.toList());
    // The mark set here is what the next condition reads: a currency differing from the price
    // list's leaves m_moneta, rate, totals and grid as they were.
    if (MonetaDiversaDalListino(m_c.monetaListino, moneta))
        ValiditaCampi::SegnaErrore(casella);

    if (!moneta.isEmpty() && !ValiditaCampi::InErrore(casella)) {
        // Assigned before the footer and the grid are refreshed, since both show amounts in this
        // currency's decimals.
        m_moneta = MonetaTestata::DaColonne(colonne.toList());
        if (pbMostraCambio)
            MostraCambioMoneta(pbDataOggi);
        m_c.piede.AggTotali(false);
        // the rows grid shows its prices and amounts in the decimals of this currency from now on
        if (m_ui.dbgDett->model()) {
            m_formattaGriglia();
            // A QTableView paints on its viewport, so the repaint has to be asked of that widget.
            m_ui.dbgDett->viewport()->update();
        }
        // The early return keeps the rate's box closed; falling through would reach the common
        // line that opens it again.
        if (m_moneta.CambioFisso()) {
            abilitaCambio(false);
            return;
        }
    } else if (moneta.isEmpty()) {
        m_moneta.cee.clear();
    }
    abilitaCambio(true);
}

void MonetaNellaFinestra::abilitaCambio(bool abilitato) {
    m_ui.txt(CampoTestata::Cambio)->setEnabled(abilitato);
    if (QToolButton* bottone = m_ui.comHlp.value(CampoTestata::Cambio))
        bottone->setEnabled(abilitato);
}

void MonetaNellaFinestra::MostraCambioMoneta(bool pbDataOggi) {
    const auto& g = shell::globali();
    QLineEdit* dataRif = m_ui.txt(CampoTestata::DataRif);
    QLineEdit* cambio = m_ui.txt(CampoTestata::Cambio);
    // Any one of three conditions selects the working date. A box marked in error counts like an
    // empty one, so a mistyped date never reaches the rate lookup.
    const bool dataOggi = pbDataOggi || ggUtil().EVuoto(dataRif, TipoValore::Data) || ValiditaCampi::InErrore(dataRif);
    const QDate data = dataOggi ? g.gdDataLavoro : ggUtil().ValoreData(dataRif);
    QVariant dataCambio;
    const QVariant esito = util::DecodDescrizione(m_ui.txt(CampoTestata::Moneta)->text().trimmed(), data, cambio,
                                                  dataCambio, QStringLiteral("#,###.^^^^^^"), VERO, 0);
    // A lookup that does not answer VERO empties the box; otherwise the rate of the currency shown
    // before could pass for this one's.
    if (esito.toInt() != VERO && cambio)
        cambio->setText(QString());
    if (QLabel* etichetta = m_ui.lab.value(EtichettaTestata::DataCambio))
        etichetta->setText(TestoDataCambio(dataCambio));
}

bool MonetaNellaFinestra::CambioEListinoValidi() {
    const auto& g = shell::globali();
    // Always answers false, so each check can return it directly. The text goes both to the status
    // panel, tied to the box, and to a dialog; the box is marked and focused once the dialog call
    // returns.
    auto rifiuta = [this](int indice, const QString& messaggio) {
        QLineEdit* casella = m_ui.txt(indice);
        m_c.messaggio.MessaggioStato(messaggio, casella);
        shell::frmMsgCom::msgCom(messaggio);
        ValiditaCampi::SegnaErrore(casella);
        ggFinestre().MettiFuoco(casella);
        return false;
    };
    TestataPreventivo testata = LeggiTestata(m_c.finestra);
    const QString ivato =
        IvatoListinoDaCorreggere(m_ivatoNonCongruente, testata.listino, m_ui.txt(CampoTestata::PrezziIvati)->text());
    if (!ivato.isEmpty())
        return rifiuta(CampoTestata::Listino, ivato);
    // No correction is needed at this point, so the mismatch is dropped and later saves do not
    // raise it again until IvatoNonCongruente sets it anew.
    m_ivatoNonCongruente = false;
    // A currency whose rate is typed, other than the company's, is never stored without a rate: it would read as
    // the company's own currency.
    const QString messaggio = ValidazioneTestata(testata).ControllaCambio(g.gsMonetaDitta, m_moneta.CambioFisso());
    // The short circuit runs rifiuta only for a non-empty message: an empty one gives true, any
    // other shows the refusal and gives false.
    return messaggio.isEmpty() || rifiuta(CampoTestata::Cambio, messaggio);
}

void MonetaNellaFinestra::Dimentica() {
    m_ivatoNonCongruente = false;
    m_moneta.cee.clear();
}

} // namespace quote_header
