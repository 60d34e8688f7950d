#pragma once

// The rows window's controls by the index each keeps in its control array, named after what it holds. The
// numbers are the window's design indexes: the row controller binds the text boxes by them, and the level
// windows and the row tests find the controls by them, so a name never changes its number.

namespace quote_rows {

// The text boxes (txt). A hidden box behind a list (cob) or a check box (che) shares its index with it, and a
// coded field's ".." lookup button (ComHlp) has the index of its box.
namespace Campo {
enum : int {
    RigDet = 10,                // the row number (shown by txtRiga)
    TipoRiga = 18,              // "A" article, "M" manual, "D" descriptive, "C" command
    Articolo = 20,              // the article code
    Livello1 = 21,              // the article's level codes, in the level panel
    Livello2 = 22,              //
    DescrizioneModificata = 23, // the description the user changed; blank when it is the article's own
    Descrizione = 26,           // the description shown and edited
    Quantita = 30,              //
    Colli = 40,                 // the packs
    PrezzoUnitario = 60,        //
    TotaleRiga = 70,            //
    SoggScontoPag = 75,         // "S" subject to the payment discount (check box)
    ScontoTot = 80,             // the total discount text
    ScontoTab = 90,             // the table discount
    ScontoCli = 100,            // the customer's discount
    ScontoArt = 110,            // the article's discount
    ScontoQuant = 120,          // the quantity discount
    DataCompDa = 117,           // the accrual period: from, to and its kind (hidden); the "Date competenza" button
    DataCompA = 118,            //
    CompGiornMens = 119,        //
    Iva = 130,                  // the VAT code
    Um = 140,                   // the unit of measure
    FatCon = 150,               // the conversion factor
    ContoRicavo = 160,          // the revenue account
    CentroDiCosto = 165,        //
    Omaggio = 170,              // "N" no, "S" gift, "I" VAT only (list)
    Promozione = 175,           // "S" a promotion price (check box, set by the price lookup)
    PercProvv1 = 180,           // the agents' commission percentages
    PercProvv2 = 190,           //
    BeneUsato = 195,            // the used-goods code (margin scheme only)
    SoggRitAcc = 205,           // "S" subject to withholding tax (check box)
    RigLivRaee = 215,           // the RAEE companion row's RigLiv (hidden)
    DataCons = 230,             // the delivery date
    StatoRiga = 240,            // blank open, "P" partly processed, "E" processed (hidden)
    DescPers1 = 250,            // the four custom descriptions
    DescPers2 = 260,            //
    DescPers3 = 265,            //
    DescPers4 = 267,            //
    DoveStampoDesLung = 400,    // where the long description prints (list)
    NotaSopraStamp = 410,       // where the note above prints (list)
    NotaSopra = 420,            // the note above (text area)
    DescrizioneRigaDes = 425,   // the descriptive row's text (text area)
    NotaSottoStamp = 430,       // where the note below prints (list)
    StampaRigaDes = 435,        // where the descriptive row prints (list over NotaSopraStamp)
    NotaSotto = 440,            // the note below (text area)
    Anno = 600,                 // the quote, read-only above the grid
    NumRif = 610,               //
    DataRif = 620,              //
    FattDocum = 630,            // the document type
    NumDoc = 650,               //
    DataDoc = 660,              //
    Intest = 670,               // the customer
    RiferimClie = 690,          // the customer's reference
    Listino = 700,              //
    Moneta = 710,               //
    Cambio = 720,               //
    Comando = 900,              // the command row's command code (list)
    ParametroComando = 910,     // the command's parameter
    TipoSottosezione = 920,     // the sub-section of command "SS" (list)
};
} // namespace Campo

// The labels that show a value (lab): a coded field's description has the index of its box.
namespace Dato {
enum : int {
    RigLiv = 15,             // the row's RigLiv (hidden)
    DescLivello1 = 21,       // the level codes' descriptions
    DescLivello2 = 22,       //
    PezziConf = 50,          // the article's pieces per pack
    ScontoTotPerc = 80,      // the total discount as a single percentage
    DescIva = 130,           //
    DescUm = 140,            //
    DescContoRicavo = 160,   //
    DescCentroDiCosto = 165, //
    DescBeneUsato = 195,     //
    Disponibilita = 200,     // the article's availability and stock
    Giacenza = 210,          //
    QtaEvasa = 220,          // the processed quantity
    StatoRiga = 240,         // the row's state in words
    TotaleEuro = 270,        // the totals under the page: in euro (or Lire), of the goods, of the quantity
    TotaleMerce = 280,       //
    TotaleQta = 285,         //
    ValLire = 290,           // the row's amount in Lire and in euro (hidden)
    ValEuro = 300,           //
    AnnoRifProv = 500,       // the row it was copied from (hidden)
    NumRifProv = 510,        //
    RigaRifProv = 520,       //
    FattDocumentoProv = 540, //
    DescFattDocum = 630,     // the document type's description
    IntRagSoc = 670,         // the customer's name, two lines
    IntRagSoc2 = 680,        //
};
} // namespace Dato

// The captions and notices (label1): a field's caption has the index of its box.
namespace Etichetta {
enum : int {
    Riga = 10,                  // "Riga:"
    Articolo = 19,              // "Articolo:"
    Livelli = 20,               // the red "Livelli" beside an article with levels
    Livello1 = 21,              // "Livello 1:", "Livello 2:" in the level panel
    Livello2 = 22,              //
    DescrizioneModificata = 23, // the red "Descrizione Modificata"
    Raee = 24,                  // the red "RAEE"
    ArticoloManuale = 26,       // the red "Articolo Manuale"
    SoloVisualizzazione = 28,   // the red "Solo Visualizzazione"
    Colli = 40,                 // "Colli:"
    PezziConf = 50,             // "Pezzi x Conf.:"
    Omaggio = 170,              // "Omaggio"
    Disponibilita = 200,        // "Disponib.:"
    Giacenza = 209,             // "Giacenza:"
    GiacenzaNegativa = 210,     // the red "Giacenza negativa"
    QtaEvasa = 220,             // "Qta Evasa:"
    TotaleEuro = 270,           // "Totale in Euro:" or "Totale in Lire:"
    TotaleMerce = 280,          // "Totale Merce:"
    TotaleQta = 285,            // "Totale Quantità:"
    DoveStampoDesLung = 400,    // "Dove Stampo Descrizione Lunga:"
    NotaSopraStamp = 410,       // "Nota Sopra:"
    NotaSottoStamp = 430,       // "Nota Sotto:"
    StampaRigaDes = 435,        // "Dove viene stampata:"
    PrezziIvati = 700,          // the red "Prezzi Ivati" under the totals
    Cambio = 720,               // "Cambio:"
    ParametroComando = 910,     // "Parametro:"
    Comando = 900,              // "Comando:"
    TipoSottosezione = 920,     // "Tipo Sottosezine:"
    Descrizione = 2600,         // "Descrizione:"
    RigaDescrittiva = 4250,     // "Riga Descrittiva:", the descriptive row's title
    RigaComando = 9000,         // "Riga di Comando:", the command row's title
};
} // namespace Etichetta

} // namespace quote_rows
