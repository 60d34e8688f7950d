#pragma once

// The header window's controls by the index each keeps in its control array, named after what it holds. The
// numbers are the window's design indexes: the record-page controller registers the text boxes by them, and the
// rows window and the header tests find the controls by them, so a name never changes its number.

namespace quote_header {

// The text boxes (txt). A visible box that shows a hidden registered one ends in "Vista"; a hidden box behind a
// check box (che) or a list (cob) shares its index with it, and a coded field's ".." lookup button (ComHlp) has
// the index of its box.
namespace CampoTestata {
enum : int {
    NumRif = 10,               // the quote's number and year, its key
    Anno = 20,                 //
    DataRif = 30,              // the quote's date
    FattDocumento = 40,        // the document type
    NumDoc = 60,               // the document's own number and date
    DataDoc = 65,              //
    Intestatario = 69,         // the customer's account, as shown
    RagSocCliVista = 70,       // the customer's name, address, VAT number and phone as shown ...
    RagSocCli2Vista = 71,      //
    IndirizzoVista = 72,       //
    LocalitaVista = 73,        //
    PartIvaVista = 74,         //
    TelefonoVista = 75,        //
    RagSocCli = 80,            // ... and as registered (hidden)
    RagSocCli2 = 81,           //
    Indirizzo = 82,            //
    Localita = 83,             //
    PartIva = 84,              //
    Telefono = 85,             //
    Tipo = 86,                 // customer or supplier (hidden)
    MagazzDest = 88,           // the receiving warehouse of an internal document (hidden)
    RifCli = 90,               // the customer's own reference
    Descrizione = 95,          //
    ConsTotale = 100,          // "S" delivered in full (hidden, behind its check box)
    DataCons = 105,            // the expected delivery date (hidden)
    Stato = 110,               // the quote's state code (hidden; shown in words by its label)
    Interno = 120,             // "S" an internal document (hidden)
    Provenienza = 126,         // where the quote came from (hidden)
    PrevAperto = 190,          // "S" an open quote (hidden, behind its check box)
    Listino = 200,             // the price list
    PrezziIvati = 210,         // "S" prices with VAT (hidden, behind its check box)
    Pagamento = 220,           // the payment terms
    ScontoPag = 230,           // the payment discount
    ScoPagSuDett = 235,        // "S" the payment discount on the rows (hidden, behind its check box)
    ScontoCli = 240,           // the customer's discount
    Banca = 250,               //
    Iva = 270,                 // the VAT code
    PercRitAcc = 275,          // the withholding tax percentage
    ImponRitAcc = 278,         // the withholding tax's taxable amount (hidden)
    IvaSosp = 280,             // "S" deferred VAT (hidden, behind its check box)
    MagazzProv = 290,          // the dispatching warehouse
    ValOfferta = 300,          // how long the offer holds
    PdcDicIntenti = 310,       // the declaration of intent's account
    Moneta = 400,              // the currency and its exchange rate
    Cambio = 410,              //
    Acconto = 420,             // the down payment (hidden)
    PrezzoOrd = 440,           // the prices printed (hidden, behind its list)
    RagOrd = 450,              // how orders are grouped (hidden, behind its list)
    TipoProvv = 470,           // where the agents' commissions come from (hidden, behind their lists)
    Agente1 = 480,             // the agents and their commission percentages
    PercProvv1 = 490,          //
    Agente2 = 500,             //
    PercProvv2 = 510,          //
    TipoProvv2 = 515,          //
    NumNota1 = 530,            // the three fixed notes' codes
    NumNota2 = 540,            //
    NumNota3 = 550,            //
    Lingua = 560,              // the language
    DescPers1 = 570,           // the three free fields, shown with the company's captions
    DescPers2 = 580,           //
    DescPers3 = 590,           //
    StampoNota = 600,          // "S" the note prints on the document (hidden, behind its check box)
    Nota = 610,                // the header's note (text area)
    EvasioneNota = 620,        // how the note passes to the destination document (hidden, behind its list)
    IndSped = 800,             // the shipping address's code
    RagSocSpedVista = 810,     // the shipping address as shown ...
    RagSoc2SpedVista = 820,    //
    RagSocSped = 830,          // ... its names as registered (hidden)
    RagSoc2Sped = 840,         //
    IndirizzoSpedVista = 850,  // the shipping address's street, postcode, town, province and country as shown ...
    CAPSpedVista = 860,        //
    LocalitaSpedVista = 870,   //
    PrSpedVista = 880,         //
    StatoSpedVista = 890,      //
    IndirizzoSped = 900,       // ... and as registered (hidden)
    CAPSped = 910,             //
    LocalitaSped = 920,        //
    PrSped = 930,              //
    StatoSped = 940,           //
    Vettore = 950,             // the carrier's code
    RagSocVettVista = 960,     // the carrier's name as shown and as registered (hidden)
    RagSocVett = 970,          //
    IndirizzoVettVista = 980,  // the carrier's street, postcode, town and province as shown ...
    CAPVettVista = 990,        //
    LocalitaVettVista = 1000,  //
    PrVettVista = 1010,        //
    IndirizzoVett = 1020,      // ... and as registered (hidden)
    CAPVett = 1030,            //
    LocalitaVett = 1040,       //
    PrVett = 1050,             //
    Resa = 1120,               // the delivery terms' code and description as shown and as registered (hidden)
    DescResaVista = 1130,      //
    DescResa = 1140,           //
    Trasporto = 1150,          // the transport's code and description as shown and as registered (hidden)
    DescTrasportoVista = 1160, //
    DescTrasporto = 1170,      //
    Contratto = 1400,          // the contract, and the public tender's CIG and CUP codes
    CIG = 1410,                //
    CUP = 1420,                //
    NotaCliente = 1600,        // the customer's own note, read only
    NotaClientePrima = 1660,   // the first of the four lines of the customer's note page, ten apart
};
} // namespace CampoTestata

// The customer's name, address, VAT number and phone: six boxes as shown from RagSocCliVista, each with the box
// as registered at the same place from RagSocCli.
inline constexpr int kRigheCliente = 6;

// The labels that show a value (lab): a coded field's description has the index of its box.
namespace EtichettaTestata {
enum : int {
    DescFattDocumento = 40,    // the document type's description
    PagamentiScaduti = 87,     // the red "Pagamenti Scaduti da N giorni"
    ContoChiuso = 89,          // the red "Chiuso" of a closed customer account
    Fido = 91,                 // the customer's credit limit and risk
    Rischio = 92,              //
    Stato = 110,               // the quote's state in words, in its colour
    TotSpese = 130,            // the footer's totals
    TotMerce = 140,            //
    TotImpon = 150,            //
    TotIva = 160,              //
    TotDocum = 170,            //
    TotMonetaDitta = 180,      // the document total in the company's currency (another currency's quote only)
    DescListino = 200,         //
    DescPagamento = 220,       //
    DescBanca = 250,           //
    DescIva = 270,             //
    RitAcc = 278,              // the withholding tax
    DescMagazzProv = 290,      //
    DescDicIntenti = 310,      // the declaration of intent: its description, what invoices, delivery notes and
    DicIntentiFatture = 312,   // orders used, the declared amount and what is left
    DicIntentiDdt = 314,       //
    DicIntentiOrdini = 316,    //
    DicIntentiImporto = 318,   //
    DicIntentiResiduo = 319,   //
    DescMoneta = 400,          //
    DataCambio = 410,          // the date of the exchange rate
    DescAgente1 = 480,         // the agents' names, each followed by the agent's own commission
    ProvvAgente1 = 481,        //
    DescAgente2 = 500,         //
    ProvvAgente2 = 501,        //
    DicIntentiEsenzione = 520, // the declaration's exemption text
    DescNumNota1 = 530,        //
    DescNumNota2 = 540,        //
    DescNumNota3 = 550,        //
    DescLingua = 560,          //
    DescContratto = 1400,      //
    GiorniScaduti = 1610,      // the customer's unpaid instalments: days overdue (its "Scadenze non pagate..."
                               // button, ComHlp, has this index), how many, in Lire and in euro
    NumeroScadenze = 1620,     //
    ScadutoLire = 1630,        //
    ScadutoEuro = 1640,        //
    ClienteARischio = 1650,    // the customer's risk and credit limit on the customer's note page
    FidoCliente = 1655,        //
};
} // namespace EtichettaTestata

// The captions (label1) the window changes: a field's caption has the index of its box.
namespace DidascaliaTestata {
enum : int {
    TotMonetaDitta = 180, // "Totale Mon. Rif.", or in Lire
    PdcDicIntenti = 310,  // "Dic. Intenti:", coloured when the declared amount is passed
};
} // namespace DidascaliaTestata

// The check boxes (che): one behind a hidden S/N box has the index of its box.
namespace CasellaTestata {
enum : int {
    ConsTotale = 100,    //
    PrevAperto = 190,    //
    PrezziIvati = 210,   //
    ScoPagSuDett = 235,  //
    RaggrRicevute = 260, // the customer account's grouped receipts, stamp and expense charges (shown only)
    IvaSosp = 280,       //
    AddebitoBolli = 430, //
    AddebitoSpese = 460, //
    StampoNota = 600,    //
};
} // namespace CasellaTestata

// The drop-down lists (cob), each over a hidden box of the same index.
namespace SceltaTestata {
enum : int {
    PrezzoOrd = 440,    // "Prezzi in Stampa"
    RagOrd = 450,       // "Raggr. Ordini"
    TipoProvv = 470,    // "Estraz.Provv." of the two agents
    TipoProvv2 = 515,   //
    EvasioneNota = 620, // "Tipo evasione nota"
};
} // namespace SceltaTestata

} // namespace quote_header
