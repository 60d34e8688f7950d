// A stored quote just shown: every code of its header decoded by one read-only query over the header joined to
// every code table. A code whose master row is gone shows an empty description.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ClienteTestata.h"
#include "Globali.h"
#include "TestataDecodificata.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

void ScriviEtichetta(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

} // namespace

void frmPrvTest::MostraTutto() {
    const TestataPreventivo testata = TestataDaiCampi();
    const TestataDecodificata d = LeggiTestataDecodificata(testata.anno, testata.numero, m_imp.msClasseRegConf);
    // the codes shown decoded: nothing of them is left marked as not found
    for (int i :
         {CampoTestata::FattDocumento, CampoTestata::Intestatario, CampoTestata::Listino, CampoTestata::Pagamento,
          CampoTestata::Banca, CampoTestata::Iva, CampoTestata::MagazzProv, CampoTestata::Moneta, CampoTestata::Agente1,
          CampoTestata::Agente2, CampoTestata::Lingua, CampoTestata::IndSped, CampoTestata::Vettore, CampoTestata::Resa,
          CampoTestata::Trasporto, CampoTestata::Contratto})
        m_codiciInesistenti.Dimentica(i);
    m_mbIvatoNonCongruente = false;

    mostraDocumentoTutto(d);
    if (testata.SenzaCliente()) {
        svuotaClienteTutto();
    } else {
        m_cliente.MostraIdentitaCliente(d.cliente);
        AbilCliente(false);
        m_cliente.RicordaCliente(d.cliente);
    }
    mostraDecodificheTutto(d);
    mostraSpedizioneTutto(testata, d);
    ScriviEtichetta(lab(EtichettaTestata::DescLingua), d.descLingua);
    ScriviEtichetta(lab(EtichettaTestata::DescContratto), d.descContratto);

    MostraMoneta(true, false, false);
    MostraTotMon();
    MostraPdcDicIntenti(true, true);
}

// The document type's and the price list's description and the attributes the window keeps of them.
void frmPrvTest::mostraDocumentoTutto(const TestataDecodificata& d) {
    ScriviEtichetta(lab(EtichettaTestata::DescFattDocumento), d.descDocumento);
    msMagCausale = d.magCausale;
    msPrezzoDDT = d.prezzoDDT;
    msTabSconti = d.tabSconti;
    msSegno = d.segno;
    msListinoDoc = d.listinoDocumento;
    msDoveStampoDesLung = d.doveStampoDesLung;
    msRegimeMargine = d.regimeMargine;
    ScriviEtichetta(lab(EtichettaTestata::DescListino), d.descListino);
    msListIvato = d.listinoIvato;
    msMonetaListino = d.monetaListino;
    msListSconto = d.listinoSconto;
    msListModSconto = d.listinoModSconto;
    msQualeImporto = d.qualeImporto;
    AbilListino(false, ggUtil().EVuoto(txt(CampoTestata::Stato)));
    msPagamentoDoc = d.pagamentoDocumento;
}

// A quote without a customer account: the boxes show the name and address typed on it, and nothing of a
// customer is kept.
void frmPrvTest::svuotaClienteTutto() {
    m_cliente.CopiaClienteRegistrato();
    AbilCliente(true);
    m_cliente.DimenticaCliente();
}

// The descriptions of the payment, bank, VAT code, warehouse, currency and agents, with the agents' commissions.
void frmPrvTest::mostraDecodificheTutto(const TestataDecodificata& d) {
    ScriviEtichetta(lab(EtichettaTestata::DescPagamento), d.descPagamento);
    ScriviEtichetta(lab(EtichettaTestata::DescBanca), d.descBanca);
    ScriviEtichetta(lab(EtichettaTestata::DescIva), d.descIva);
    ScriviEtichetta(lab(EtichettaTestata::DescMagazzProv), d.descMagazzProv);
    ScriviEtichetta(lab(EtichettaTestata::DescMoneta), d.descMoneta);
    ScriviEtichetta(lab(EtichettaTestata::DescAgente1), d.descAgente1);
    ScriviEtichetta(lab(EtichettaTestata::ProvvAgente1), d.provvAgente1);
    ScriviEtichetta(lab(EtichettaTestata::DescAgente2), d.descAgente2);
    ScriviEtichetta(lab(EtichettaTestata::ProvvAgente2), d.provvAgente2);
}

// The shipping address, the carrier, the delivery terms and the transport: from their codes when set, else as
// registered on the quote, with their boxes open to typing.
void frmPrvTest::mostraSpedizioneTutto(const TestataPreventivo& testata, const TestataDecodificata& d) {
    auto mostra = [this](const QString& codice, const QList<int>& viste, const QList<int>& registrati,
                         const QStringList& decodificati, void (frmPrvTest::*abilita)(bool)) {
        const bool libero = codice.trimmed().isEmpty();
        for (int i = 0; i < viste.size(); ++i)
            impostaTesto(viste[i], libero ? txt(registrati[i])->text() : decodificati.value(i));
        (this->*abilita)(libero);
    };
    mostra(testata.indSped,
           {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::IndirizzoSpedVista,
            CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
            CampoTestata::StatoSpedVista},
           {CampoTestata::RagSocSped, CampoTestata::RagSoc2Sped, CampoTestata::IndirizzoSped, CampoTestata::CAPSped,
            CampoTestata::LocalitaSped, CampoTestata::PrSped, CampoTestata::StatoSped},
           QStringList(d.indSped.begin(), d.indSped.end()), &frmPrvTest::AbilDestin);
    mostra(testata.vettore,
           {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
            CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista},
           {CampoTestata::RagSocVett, CampoTestata::IndirizzoVett, CampoTestata::CAPVett, CampoTestata::LocalitaVett,
            CampoTestata::PrVett},
           QStringList(d.vettore.begin(), d.vettore.end()), &frmPrvTest::AbilVettore);
    mostra(testata.resa, {CampoTestata::DescResaVista}, {CampoTestata::DescResa}, {d.descResa}, &frmPrvTest::AbilResi);
    mostra(testata.trasporto, {CampoTestata::DescTrasportoVista}, {CampoTestata::DescTrasporto}, {d.descTrasporto},
           &frmPrvTest::AbilTrasporto);
}

} // namespace quote_header
