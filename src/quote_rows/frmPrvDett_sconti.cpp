// The row's four discounts filled from their sources, joined into the total discount, its equivalent percentage
// and the agents' commissions it reduces.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "RitenuteProvvigioni.h"
#include "ScontiRiga.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// A commission as the row shows it: a number with the decimal comma, a text (a blank commission) as it is.
QString TestoProvvigione(const QVariant& valore) {
    if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Int)
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return valore.toString();
}

} // namespace

void frmPrvDett::ElaboraSconti(bool pbAzzSconti, bool pbAggPrezzi, bool pbRicalcSconti, bool pbRicalcLivQta) {
    if (!RigaPrezzabile()) {
        if (!pbRicalcLivQta)
            return;
        osModScontoQta = QStringLiteral("T");
        osScontoQta.clear();
    }
    if (pbAzzSconti)
        SbiancaSconti();
    const RigaPreventivo riga = RigaDaiCampi();
    const PrezziScontiRiga prezzi = PrezziRiga();
    documents::RichiestaScontiRiga richiesta =
        prezzi.RichiestaSconti(riga, osArtSconto, osArtGruppo, osArtSottoGru, pbRicalcSconti);
    // The price and quantity as typed: the step keeps the price's text unless a discount brings a price, and a
    // blank quantity searches every quantity bracket where 0 would search only those from 0.
    richiesta.campi.prezzo = txt(Campo::PrezzoUnitario)->text();
    richiesta.quantita = txt(Campo::Quantita)->text();
    // the list discount comes with the price: the price search runs first when the step needs it
    const std::optional<TestataPrezzoRiga> testata =
        RigaPrezzabile() ? std::optional<TestataPrezzoRiga>(TestataPrezzo()) : std::nullopt;
    const EsitoScontiPrezzo esito = prezzi.ElaboraSconti(richiesta, riga, testata ? &*testata : nullptr);
    if (esito.prezzo)
        MostraPrezzoTrovato(*esito.prezzo);
    util::MostraMessaggi(esito.sconti.messaggi);
    MostraEsitoSconti(esito.sconti);
    CalcScontoTot(pbAggPrezzi);
}

void frmPrvDett::MostraEsitoSconti(const documents::EsitoScontiRiga& esito) {
    const auto mostra = [](QLineEdit* campo, const QString& testo) {
        if (campo->text() != testo)
            campo->setText(testo);
    };
    mostra(txt(Campo::ScontoCli), esito.campi.cliente);
    mostra(txt(Campo::ScontoArt), esito.campi.articolo);
    mostra(txt(Campo::ScontoQuant), esito.campi.quantita);
    mostra(txt(Campo::ScontoTab), esito.campi.tabella);
    mostra(txt(Campo::PrezzoUnitario), esito.campi.prezzo);
    const auto& m = esito.memoria;
    odQtaPrezzo = m.prezzoQta;
    osModScontoQta = m.modoQta;
    osScontoQta = m.scontoQta;
    odTabPrezzo = m.prezzoTab;
    osModScontoTab = m.modoTab;
    osScontoTab = m.scontoTab;
    osArtLisModSconto = m.modoListino;
    osArtLisSconto = m.scontoListino;
    m_mdPercRidProvv = m.ridProvvTab;
    m_mdPercRidProvvQta = m.ridProvvQta;
}

void frmPrvDett::SbiancaSconti() {
    for (int i : {Campo::ScontoArt, Campo::ScontoQuant, Campo::ScontoTab, Campo::ScontoTot})
        txt(i)->clear();
    txt(Campo::ScontoCli)->setText(ScontoClienteRiga());
}

QString frmPrvDett::ScontoClienteRiga() const {
    return PrezziRiga().ScontoCliente(RigaDaiCampi());
}

void frmPrvDett::CalcScontoTot(bool pbAggPrezzo) {
    RigaPreventivo riga = RigaDaiCampi();
    PrezziRiga().ScontoTotale(riga);
    txt(Campo::ScontoTot)->setText(riga.sconti.totale);
    MostraScontoTot(pbAggPrezzo, true);
}

void frmPrvDett::MostraScontoTot(bool pbAggPrezzo, bool pbAggProvvAge) {
    RigaPreventivo riga = RigaDaiCampi();
    PrezziScontiRiga::TotaleEquivalente(riga);
    lab(Dato::ScontoTotPerc)
        ->setText(QString::number(riga.sconti.percentuale, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    if (riga.validita.InErrore(CampoRigaPreventivo::ScontoTotale))
        shell::MostraMessaggioStato(*this, riga.validita.Motivo(CampoRigaPreventivo::ScontoTotale));
    MostraValidita(riga.validita, CampoRigaPreventivo::ScontoTotale);
    if (pbAggPrezzo)
        CalcPrezzo(0);
    if (!pbAggProvvAge)
        return;
    if (m_mdPercRidProvv == -2) {
        // looked up only for its commission reduction: the remembered table discount stays as it is
        double prezzo = odTabPrezzo;
        QString modo = osModScontoTab;
        QString sconto = osScontoTab;
        util::MessaggiServizio messaggi;
        documents::CercaScontiTabella(txt(Campo::Articolo)->text(), m_c.osMoneta, prezzo, modo, sconto, QString(),
                                      m_c.osIntest, m_c.osIntTipo, m_c.osCategoria, osArtGruppo, osArtSottoGru,
                                      m_c.osTabSconti, m_mdPercRidProvv, messaggi);
        util::MostraMessaggi(messaggi);
    }
    const QString totale = txt(Campo::ScontoTot)->text();
    txt(Campo::PercProvv1)
        ->setText(TestoProvvigione(util::RiduzioneProvvigione(totale, msProvvBase1, m_c.oiRidPercAgenti,
                                                              m_mdPercRidProvv, m_mdPercRidProvvQta, osModScontoQta)));
    txt(Campo::PercProvv2)
        ->setText(TestoProvvigione(util::RiduzioneProvvigione(totale, msProvvBase2, m_c.oiRidPercAgenti,
                                                              m_mdPercRidProvv, m_mdPercRidProvvQta, osModScontoQta)));
}

void frmPrvDett::AzzMemSconti() {
    osArtSconto.clear();
    osArtLisSconto.clear();
    osScontoQta.clear();
    osScontoTab.clear();
    osArtLisModSconto = QStringLiteral("N");
    osModScontoQta = QStringLiteral("N");
    osModScontoTab = QStringLiteral("N");
    m_mdPercRidProvv = -2;
    m_mdPercRidProvvQta = -2;
}

void frmPrvDett::AzzRicSconto() {
    AzzMemSconti();
    QVariant sconto;
    util::DecodCodiceValore(QStringLiteral("Articolo"), QVariant(txt(Campo::Articolo)->text()), sconto, QVariant(), 0,
                            8, QStringLiteral("Sconto"));
    osArtSconto = sconto.toString();
}

} // namespace quote_rows
