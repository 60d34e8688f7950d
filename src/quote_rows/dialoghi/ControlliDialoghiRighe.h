#pragma once

// The controls of the rows window's dialogs, the accrual period ("Quadro Competenza") and the language note, by
// the index each keeps in its control array, named after what it holds; a name never changes its number (the
// tests find the controls by it).

namespace quote_rows {

// The accrual-period window's text boxes (txt): the period and, shown only, the quote and the row.
namespace CampoCompetenza {
enum : int {
    DataDa = 10,        // "dal:", the period's first day
    DataA = 20,         // "al:", its last day
    NumRif = 120,       // the quote's number and date
    DataRif = 130,      //
    Articolo = 140,     // the row's article
    Intestatario = 150, // the quote's customer or supplier
    Imponibile = 160,   // the row's amount
};
} // namespace CampoCompetenza

// Its labels that show a value (lab).
namespace DatoCompetenza {
enum : int {
    QuotaPrecedenti = 30, // the amount's share of the years before the period, of the period, of the years after
    QuotaCorrente = 40,   //
    QuotaSuccessivi = 50, //
    DescArticolo = 140,   // the article's description
    RagSoc = 150,         // the customer's or supplier's name, on two lines
    RagSoc2 = 155,        //
};
} // namespace DatoCompetenza

// Its caption that changes: "Cliente:" or "Fornitore:" (label1).
namespace DidascaliaCompetenza {
enum : int {
    Intestatario = 150,
};
} // namespace DidascaliaCompetenza

// Its accrual kinds (Opt): none, by day, by month.
namespace TipoCompetenza {
enum : int {
    Nessuna = 0,
    Giornaliera = 1,
    Mensile = 2,
};
} // namespace TipoCompetenza

// The language-note window's article and its description (txt, lab).
namespace NotaLinguaControllo {
enum : int {
    Articolo = 140,
    DescArticolo = 140,
};
} // namespace NotaLinguaControllo

// Its captions (label1): "Articolo" and the window's title line.
namespace DidascaliaNotaLingua {
enum : int {
    Articolo = 5,
    Titolo = 8,
};
} // namespace DidascaliaNotaLingua

} // namespace quote_rows
