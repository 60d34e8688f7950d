#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <array>
#include <vector>

#include "MappaValidita.h"

namespace quote_header {

// The fields of a quote header that carry a value the header's checks, decoding and hand-overs read, named as
// the window's boxes that show them.
enum class CampoTestataPreventivo {
    NumRif,
    Anno,
    DataRif,
    FattDocumento,
    NumDoc,
    DataDoc,
    Intestatario,
    Tipo,
    MagazzDest,
    Stato,
    DataCons,
    Listino,
    PrezziIvati,
    Pagamento,
    ScontoPag,
    ScoPagSuDett,
    ScontoCli,
    Banca,
    Iva,
    PercRitAcc,
    IvaSosp,
    MagazzProv,
    PdcDicIntenti,
    Moneta,
    Cambio,
    TipoProvv,
    Agente1,
    PercProvv1,
    Agente2,
    PercProvv2,
    TipoProvv2,
    Lingua,
    DescPers1,
    IndSped,
    Vettore,
    Resa,
    Trasporto,
    Contratto,
    CIG,
    CUP,
};

// Which fields of a header are in error, each with the reason shown to the user (empty when the field only turns
// red). A field not named is valid.
class ValiditaTestata {
public:
    void Segna(CampoTestataPreventivo campo, const QString& motivo = QString());
    void Pulisci(CampoTestataPreventivo campo);
    // Marked or cleared as `errore` says; a field cleared loses its reason.
    void Imposta(CampoTestataPreventivo campo, bool errore);
    bool InErrore(CampoTestataPreventivo campo) const { return m_mappa.InErrore(campo); }
    // The reason the field is in error; empty when it is valid or was marked without one.
    QString Motivo(CampoTestataPreventivo campo) const { return m_motivi.value(campo); }
    bool Valida() const { return m_mappa.Valida(); }
    std::vector<CampoTestataPreventivo> Errati() const { return m_mappa.Errati(); }

private:
    MappaValidita<CampoTestataPreventivo> m_mappa;
    QMap<CampoTestataPreventivo, QString> m_motivi;
};

// The customer's name, address, VAT number and phone: the lines a header shows and registers for its customer.
inline constexpr int kRigheTestataCliente = 6;

// One quote header as typed values, independent of any window. Codes, discount chains and commissions are texts
// as the header shows them; a blank figure is 0 and a blank date is null.
struct TestataPreventivo {
    int anno = 0;
    long numero = 0; // 0 while the quote is still to be numbered
    QDate data;
    QString stato; // the quote's state code ("E" processed)
    QString fattDocumento;
    QString numDoc;
    QDate dataDoc;
    QDate dataCons;
    QString intestatario; // the customer's account as shown ("06-01-0001"); blank or dashes only: none
    QString tipoConto;    // customer or supplier
    std::array<QString, kRigheTestataCliente> righeCliente; // as registered on the quote
    QString magazzDest;                                     // the receiving warehouse of an internal document
    QString listino;
    bool prezziIvati = false;
    QString pagamento;
    QString scontoPag; // the discounts as cascade texts ("10+5")
    bool scontoPagSuRighe = false;
    QString scontoCli;
    QString banca;
    QString iva;
    double percRitAcc = 0;
    bool ivaSospesa = false;
    QString magazzProv;
    QString pdcDicIntenti;
    QString moneta;
    double cambio = 0;
    QString tipoProvv1, agente1, percProvv1; // where each agent's commission comes from, the agent, the commission
    QString tipoProvv2, agente2, percProvv2;
    QString lingua;
    QString descPers1; // the first free field (the customer's zone when discounts go by zone)
    QString indSped;   // the shipping address's, carrier's, delivery terms' and transport's codes
    QString vettore;
    QString resa;
    QString trasporto;
    QString contratto, cig, cup;
    ValiditaTestata validita;

    // True when the header names no customer account.
    bool SenzaCliente() const;
};

// The payment a customer's quote takes by its document type's rule: "$1" or none the customer's first payment,
// "$2" its second (the first when it has none), any other code that code.
QString PagamentoPerRegola(const QString& regolaDocumento, const QString& primoCliente, const QString& secondoCliente);

} // namespace quote_header
