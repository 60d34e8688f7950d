// The price list, the currency and its exchange rate of the quote: the list's VAT-inclusive flag, currency and
// discount rules, the currency's decimals and number masks, the rate valid at the quote's date.
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "Globali.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "ListinoTestata.h"
#include "MonetaTestata.h"
#include "PaginaSchedaTestata.h"
#include "ValidazioneTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::MostraListino(bool pbModif) {
    QVariant colonne = QStringList{QStringLiteral("moneta"), QStringLiteral("ivato"), QStringLiteral("Sconto"),
                                   QStringLiteral("ScoSomSost")};
    if (!decodifica(CampoTestata::Listino, QStringLiteral("Listino"), lab(EtichettaTestata::DescListino), QVariant(),
                    &colonne))
        return;
    const int stato = Scheda()->StatoPagina();
    if (!pbModif || stato == StatoScheda::Ricerca)
        return;
    const bool inserimento = stato == StatoScheda::Inserimento;
    m_mbIvatoNonCongruente = false;
    const bool senzaListino = ggUtil().EVuoto(txt(CampoTestata::Listino));
    const EsitoListino esito =
        ListinoScelto(senzaListino, inserimento, colonne.toList(), txt(CampoTestata::PrezziIvati)->text());
    if (esito.prezziIvati) {
        impostaTesto(CampoTestata::PrezziIvati, *esito.prezziIvati);
        msListIvato = *esito.prezziIvati;
    }
    if (esito.ivatoNonCongruente) {
        ValiditaCampi::SegnaErrore(txt(CampoTestata::Listino));
        MessaggioStato(esito.messaggio, txt(CampoTestata::Listino));
        m_mbIvatoNonCongruente = true;
    }
    msListSconto = esito.sconto;
    msListModSconto = esito.modoSconto;
    msMonetaListino = esito.moneta;
    if (senzaListino && inErrore(CampoTestata::Moneta))
        MostraMoneta(true, true, false);
    if (MonetaDaRivedere(senzaListino, inErrore(CampoTestata::Moneta), txt(CampoTestata::Moneta)->text(),
                         msMonetaListino)) {
        if (inserimento)
            impostaTesto(CampoTestata::Moneta, msMonetaListino);
        MostraMoneta(true, true, false);
    }
    AggNonText();
}

void frmPrvTest::MostraMoneta(bool pbModif, bool pbMostraCambio, bool pbDataOggi) {
    QVariant colonne = QStringList{QStringLiteral("NumDec"), QStringLiteral("NumDecGest"), QStringLiteral("Operatore"),
                                   QStringLiteral("Cee")};
    if (!decodifica(CampoTestata::Moneta, QStringLiteral("Moneta"), lab(EtichettaTestata::DescMoneta), QVariant(),
                    &colonne))
        return;
    if (Scheda()->StatoPagina() == StatoScheda::Ricerca || !pbModif)
        return;
    const QString moneta = txt(CampoTestata::Moneta)->text().trimmed();
    if (MonetaDiversaDalListino(msMonetaListino, moneta))
        ValiditaCampi::SegnaErrore(txt(CampoTestata::Moneta));

    QToolButton* bottone = m_comHlp.value(CampoTestata::Cambio);
    auto abilitaCambio = [this, bottone](bool abilitato) {
        txt(CampoTestata::Cambio)->setEnabled(abilitato);
        if (bottone)
            bottone->setEnabled(abilitato);
    };
    if (!moneta.isEmpty() && !inErrore(CampoTestata::Moneta)) {
        const MonetaTestata m = MonetaTestata::DaColonne(colonne.toList());
        msMonOper = m.operatore;
        miNumDecMon = m.numDec;
        msNumDecMonPers = m.numDecPers;
        msNumDecMon = m.numDecTesto;
        miNumDecMonGes = m.numDecGes;
        msNumDecMonGesPers = m.numDecGesPers;
        msNumDecMonGes = m.numDecGesTesto;
        m_msCeeMoneta = m.cee;
        if (pbMostraCambio)
            MostraCambioMoneta(pbDataOggi);
        AggTotali(false);
        // the rows grid shows its prices and amounts in the decimals of this currency from now on
        if (dbgDett()->model()) {
            FormatColDett();
            dbgDett()->viewport()->update();
        }
        if (util::StessoCodice(m_msCeeMoneta, QStringLiteral("S"))) {
            abilitaCambio(false);
            return;
        }
    } else if (moneta.isEmpty()) {
        m_msCeeMoneta.clear();
    }
    abilitaCambio(true);
}

void frmPrvTest::MostraCambioMoneta(bool pbDataOggi) {
    const auto& g = shell::globali();
    const bool dataOggi =
        pbDataOggi || ggUtil().EVuoto(txt(CampoTestata::DataRif), 7) || inErrore(CampoTestata::DataRif);
    const QDate data = dataOggi ? g.gdDataLavoro : ggUtil().ValoreData(txt(CampoTestata::DataRif));
    QVariant dataCambio;
    const QVariant esito =
        util::DecodDescrizione(txt(CampoTestata::Moneta)->text().trimmed(), data, txt(CampoTestata::Cambio), dataCambio,
                               QStringLiteral("#,###.^^^^^^"), VERO, 0);
    if (esito.toInt() != VERO)
        impostaTesto(CampoTestata::Cambio, QString());
    if (QLabel* etichetta = lab(EtichettaTestata::DataCambio))
        etichetta->setText(TestoDataCambio(dataCambio));
}

bool frmPrvTest::CambioEListinoValidi() {
    const auto& g = shell::globali();
    auto rifiuta = [this, &g](int indice, const QString& messaggio) {
        MessaggioStato(messaggio, txt(indice));
        shell::frmMsgCom::msgCom(messaggio);
        ValiditaCampi::SegnaErrore(txt(indice));
        ggFinestre().MettiFuoco(txt(indice));
        return false;
    };
    TestataPreventivo testata = TestataDaiCampi();
    const QString ivato =
        IvatoListinoDaCorreggere(m_mbIvatoNonCongruente, testata.listino, txt(CampoTestata::PrezziIvati)->text());
    if (!ivato.isEmpty())
        return rifiuta(CampoTestata::Listino, ivato);
    m_mbIvatoNonCongruente = false;
    // A currency whose rate is typed, other than the company's, is never stored without a rate: it would read as
    // the company's own currency.
    const QString messaggio = ValidazioneTestata(testata).ControllaCambio(
        g.gsMonetaDitta, util::StessoCodice(m_msCeeMoneta, QStringLiteral("S")));
    return messaggio.isEmpty() || rifiuta(CampoTestata::Cambio, messaggio);
}

} // namespace quote_header
