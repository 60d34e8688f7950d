// A stored quote's decoded header written on the form.
#include "VistaTestataDecodificata.h"

#include <QLabel>
#include <QLineEdit>

#include "AspettoTestata.h"
#include "CaricamentoCliente.h"
#include "ClienteTestata.h"
#include "CodiciInesistenti.h"
#include "ControlliTestata.h"
#include "DecodificheTestata.h"
#include "DichiarazioneNellaFinestra.h"
#include "DocumentoNellaFinestra.h"
#include "ImpostazioniTestata.h"
#include "LegameTestata.h"
#include "MonetaNellaFinestra.h"
#include "PiedeTestata.h"
#include "TestataDecodificata.h"
#include "TestataPreventivo.h"

namespace quote_header {

namespace {

void ScriviEtichetta(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

} // namespace

void VistaTestataDecodificata::MostraTutto() {
    const TestataPreventivo testata = LeggiTestata(m_finestra);
    const TestataDecodificata d = LeggiTestataDecodificata(testata.anno, testata.numero, m_c.imp.msClasseRegConf);
    // the codes shown decoded: nothing of them is left marked as not found
    for (int i :
         {CampoTestata::FattDocumento, CampoTestata::Intestatario, CampoTestata::Listino, CampoTestata::Pagamento,
          CampoTestata::Banca, CampoTestata::Iva, CampoTestata::MagazzProv, CampoTestata::Moneta, CampoTestata::Agente1,
          CampoTestata::Agente2, CampoTestata::Lingua, CampoTestata::IndSped, CampoTestata::Vettore, CampoTestata::Resa,
          CampoTestata::Trasporto, CampoTestata::Contratto})
        m_c.inesistenti.Dimentica(i);
    m_c.moneta.IvatoNonCongruente(false);

    mostraDocumento(d);
    if (testata.SenzaCliente()) {
        svuotaCliente();
    } else {
        m_c.cliente.MostraIdentitaCliente(d.cliente);
        m_decodifiche.ApriGruppo(GruppoTestata::Cliente, false);
        m_c.cliente.RicordaCliente(d.cliente);
    }
    mostraDecodifiche(d);
    MostraSpedizione(m_ui, m_decodifiche, testata, d);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::DescLingua), d.descLingua);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::DescContratto), d.descContratto);

    m_c.moneta.MostraMoneta(true, false, false);
    m_c.piede.MostraTotMon();
    m_c.dichiarazione.MostraPdcDicIntenti(true, true);
}

// The document type's and the price list's description and the attributes the window keeps of them.
void VistaTestataDecodificata::mostraDocumento(const TestataDecodificata& d) {
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::DescFattDocumento), d.descDocumento);
    ScriviEtichetta(m_ui.lab.value(EtichettaTestata::DescListino), d.descListino);
    m_c.documento.RicordaDecodificata(d);
}

// A quote without a customer account: the boxes show the name and address typed on it, and nothing of a
// customer is kept.
void VistaTestataDecodificata::svuotaCliente() {
    m_c.cliente.CopiaClienteRegistrato();
    m_decodifiche.ApriGruppo(GruppoTestata::Cliente, true);
    m_c.cliente.DimenticaCliente();
}

// The descriptions of the payment, bank, VAT code, warehouse, currency and agents, with the agents' commissions.
void VistaTestataDecodificata::mostraDecodifiche(const TestataDecodificata& d) {
    const std::pair<int, const QString*> descrizioni[] = {{EtichettaTestata::DescPagamento, &d.descPagamento},
                                                          {EtichettaTestata::DescBanca, &d.descBanca},
                                                          {EtichettaTestata::DescIva, &d.descIva},
                                                          {EtichettaTestata::DescMagazzProv, &d.descMagazzProv},
                                                          {EtichettaTestata::DescMoneta, &d.descMoneta},
                                                          {EtichettaTestata::DescAgente1, &d.descAgente1},
                                                          {EtichettaTestata::ProvvAgente1, &d.provvAgente1},
                                                          {EtichettaTestata::DescAgente2, &d.descAgente2},
                                                          {EtichettaTestata::ProvvAgente2, &d.provvAgente2}};
    for (const auto& [etichetta, testo] : descrizioni)
        ScriviEtichetta(m_ui.lab.value(etichetta), *testo);
}

void MostraSpedizione(AspettoTestata& ui, FinestraDecodifiche& finestra, const TestataPreventivo& testata,
                      const TestataDecodificata& d) {
    auto mostra = [&ui, &finestra](const QString& codice, const QList<int>& viste, const QList<int>& registrati,
                                   const QStringList& decodificati, GruppoTestata gruppo) {
        const bool libero = codice.trimmed().isEmpty();
        for (int i = 0; i < viste.size(); ++i)
            if (QLineEdit* box = ui.txt(viste[i]))
                box->setText(libero ? ui.txt(registrati[i])->text() : decodificati.value(i));
        finestra.ApriGruppo(gruppo, libero);
    };
    mostra(testata.indSped,
           {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::IndirizzoSpedVista,
            CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
            CampoTestata::StatoSpedVista},
           {CampoTestata::RagSocSped, CampoTestata::RagSoc2Sped, CampoTestata::IndirizzoSped, CampoTestata::CAPSped,
            CampoTestata::LocalitaSped, CampoTestata::PrSped, CampoTestata::StatoSped},
           QStringList(d.indSped.begin(), d.indSped.end()), GruppoTestata::Destinazione);
    mostra(testata.vettore,
           {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
            CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista},
           {CampoTestata::RagSocVett, CampoTestata::IndirizzoVett, CampoTestata::CAPVett, CampoTestata::LocalitaVett,
            CampoTestata::PrVett},
           QStringList(d.vettore.begin(), d.vettore.end()), GruppoTestata::Vettore);
    mostra(testata.resa, {CampoTestata::DescResaVista}, {CampoTestata::DescResa}, {d.descResa}, GruppoTestata::Resa);
    mostra(testata.trasporto, {CampoTestata::DescTrasportoVista}, {CampoTestata::DescTrasporto}, {d.descTrasporto},
           GruppoTestata::Trasporto);
}

} // namespace quote_header
