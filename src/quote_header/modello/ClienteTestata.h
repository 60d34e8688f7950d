#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "TestataPreventivo.h"

namespace quote_header {

struct ImpostazioniTestata;

// A customer's account in the chart of accounts as a quote header shows and keeps it. Texts are trimmed, numbers
// with the decimal comma; the note keeps its spaces; risk, credit limit, closing date and withholding rate keep
// their stored values for the window to format. A field not read stays blank.
struct ClienteTestata {
    QString ragSoc, ragSoc2, descrizione, indirizzo, cap, localita, pr, stato, partIva, codFisc, telefono;
    QString nota;
    QString tipo, listino, pagamento, pagamento2, sconto, banca, iva, ivaSosp, lingua, spesa;
    QString tipoProvv, agente1, provv1, tipoProvv2, agente2, provv2;
    QString ragOrd, ragRb, bolli, speseBan, dicIntenti, indSped, vettore, resa, categoria, zona;
    QString gruppoContr, mastroContr, contoContr; // the counter-account of the customer's goods
    QString classeAttr, cassaPrev;
    QVariant rischio, fido, dataChiu, percRitAcc;

    // No account: the main price list `listinoPrincipale` and orders not grouped.
    static ClienteTestata Nessuno(const QString& listinoPrincipale);

    // The lines the header shows: the name (the account's description when it has none), "CAP place province
    // state", the VAT number (the tax code when it has none).
    QString RagioneSocialeVista() const;
    QString LocalitaVista() const;
    QString PartitaIvaVista() const;
    bool RaggruppaRicevute() const;
    bool AddebitaBolli() const;
    bool AddebitaSpese() const;
    bool CassaPrevidenza() const;
    // The account has a closing date.
    bool ContoChiuso() const;
};

// The columns of the chart of accounts the customer's decoding asks for, in the order ClienteDaColonne reads
// them back; the class attribute's column is named by the company's class `classe` (a name the table lacks reads
// empty).
QStringList ColonneCliente(const QString& classe);
// The customer from the values of ColonneCliente, by position.
ClienteTestata ClienteDaColonne(const QVariantList& valori);

// What the header keeps of its customer's account for the rows, the expenses, the payment rule, the commissions
// and the checks; blank until a customer is decoded.
struct ClienteRicordato {
    QString msListinoCli;                         // the customer's price list (the main list without a customer)
    QString msPagamentoCli, msPagamento2Cli;      // its first and second payment
    QString msRagOrd;                             // its order grouping
    QString msDicIntentiCli;                      // its own declaration-of-intent value
    QString msProvv1Cli, msProvv2Cli;             // its commissions for agent 1 and 2
    QString msSpesa;                              // its expense code
    QString msCategoria;                          //
    QString msConaseSocio;                        // its class attribute
    QString msGruppoMer, msMastroMer, msContoMer; // the counter-account of its goods
    bool mbCassaPrevCli = false;                  // subject to the pension fund
    QString osZona;                               // its zone and the zone's discount, as the rows window found them
    double odZonaSconto = 0;                      //
    double odZonaScontoLire = 0;                  // the same for quotes in Lire

    // The account's own values, from its price list to its pension fund; its counter-account and payments come
    // with its identity.
    void Ricorda(const ClienteTestata& c);
};

// What a quote takes from elsewhere than its customer: the document type's payment rule, the VAT code of a
// customer without one, and whether the first free field takes the customer's zone (discounts by zone).
struct RegolePredefinitiCliente {
    QString pagamentoDocumento;
    QString ivaPredefinita;
    bool zonaInDescPers1 = false;
};

// The quote's defaults from its customer's account: the payment by the document type's rule, discount, bank, VAT,
// suspended VAT, language, agents with their commission kinds (none for a second agent not named), carrier,
// delivery terms, zone and withholding rate. The shipping address changes only when the customer's differs
// (case aside).
void PrendiPredefinitiCliente(TestataPreventivo& testata, const ClienteTestata& cliente,
                              const RegolePredefinitiCliente& regole);
// A quote left without a customer account: the values a customer gives back to blank, the commission kinds to
// "N" (none).
void SvuotaPredefinitiCliente(TestataPreventivo& testata);

// The price list a quote takes: the document type's, else the customer's, else the main one; none unless the
// stock causal prices at list (`qualeImporto` "L").
QString ListinoTestata(const QString& qualeImporto, const QString& listinoDocumento, const QString& listinoCliente,
                       const QString& listinoPrincipale);

// The VAT number as the header shows it: the country's ISO code in front, when there is one.
QString PartitaIvaConIso(const QString& iso, const QString& numero);
// The ISO code of a country of the states' table; empty for a blank or unknown country.
QString CodiceIsoStato(const QString& stato);

// True when the customer's account ("06-01-0001" or undashed) has at least one declaration of intent.
bool HaDichiarazioniIntenti(const QString& conto);
// True when a customer just taken is offered its declarations of intent to choose from, as F2 would: the company
// keeps them on quotes and proposes one by default, and the holder `intestatario` is an account that has some.
bool DichiarazioniDaProporre(const ImpostazioniTestata& impostazioni, const QString& intestatario);

// Whether the customer's red note shows: when the note starts with the company's chosen text `inizio` (letter case
// aside), or with "Tutti" when it has any text. None without that setting: the note keeps its state.
std::optional<bool> AvvisoCliente(const QString& nota, const QString& inizio);

} // namespace quote_header
