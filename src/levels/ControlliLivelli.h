#pragma once

#include <QString>

class QWidget;

namespace levels {

// The text a box remembers at its focus when it showed the error colour: never equal to a typed text, so leaving
// the box always counts as a change.
inline const QString MarcaErrore = QStringLiteral("~ç§@*+");

// The controls of a level window that its pricing reads and writes, by the indexes both windows give them
// (CampoLivelli, DatoLivelli, DidascaliaLivelli); txtLiv holds the matrix window's quantity cells by cell number.
// A control a window does not have answers nullptr.
class ControlliLivelli {
public:
    virtual ~ControlliLivelli() = default;
    virtual QWidget* txt(int indice) = 0;
    virtual QWidget* lab(int indice) = 0;
    virtual QWidget* label1(int indice) = 0;
    virtual QWidget* txtLiv(int indice) {
        (void)indice;
        return nullptr;
    }
    // Shows a text in the status-bar panel "Messaggio" (an empty text clears it).
    virtual void MostraMessaggio(const QString& testo) = 0;
};

// The level windows' controls by the index each keeps in its control array, named after what it holds. Both
// windows give a control the same index, the rows controller registers the list window's boxes by it and the tests
// find the controls by it, so a name never changes its number.

// The text boxes (txt). A box's caption (label1) and its ".." lookup button (ComHlp) have the index of its box.
namespace CampoLivelli {
enum : int {
    RigLiv = 10,            // the quote row's RigLiv (hidden)
    Articolo = 20,          // the article and its unit of measure, read-only in the header
    UmArticolo = 21,        //
    Livello1 = 30,          // the level codes of the level row
    Livello2 = 40,          //
    Quantita = 50,          // the level row's quantity (list window; the matrix keeps it in its cells)
    PrezzoUnitario = 60,    //
    Importo = 70,           //
    ScontoTot = 80,         // the total discount text
    ScontoArt = 90,         // the article's discount
    ScontoQta = 100,        // the quantity discount
    ScontoTab = 110,        // the table discount
    ScontoCli = 120,        // the customer's discount
    StatoRiga = 240,        // blank open, "P" partly processed, "E" processed (list window, hidden)
    Um = 310,               // the level row's unit and conversion factor (list window, hidden)
    FatCon = 320,           //
    Anno = 600,             // the quote, read-only in the header; Anno (hidden), NumRif and RigLiv key the level rows
    NumRif = 610,           //
    DataRif = 620,          //
    FattDocum = 630,        // the document type
    NonPerPreventivi = 640, // a field of the other document kinds, hidden for quotes (matrix window)
    NumDoc = 650,           //
    DataDoc = 660,          //
    Intest = 670,           // the customer
    RiferimClie = 690,      // the customer's reference
    Listino = 700,          //
    Moneta = 710,           //
    Cambio = 720,           //
};
} // namespace CampoLivelli

// The labels that show a value (lab): a coded box's description has the index of its box. A value's caption
// (label1) has the index of its value.
namespace DatoLivelli {
enum : int {
    DescArticolo = 20,      // the article's description
    DescUm = 21,            // the unit of measure's description
    Iva = 22,               // the article's VAT code
    DescLivello1 = 30,      // the level codes' descriptions
    DescLivello2 = 40,      //
    QtaCella = 50,          // the current cell's quantity (matrix window)
    ScontoEquivalente = 80, // the total discount as one percentage
    Disponibilita = 130,    // the article's availability and stock for the levels shown
    Giacenza = 140,         //
    QtaEvasa = 220,         // the quantity already processed
    StatoRiga = 240,        // the level row's state in words
    QtaTotale = 270,        // the quote row's total quantity and amount over its level rows
    TotaleArticolo = 280,   //
    ValLire = 290,          // the level row's amount in Lire and in euro (list window, hidden)
    ValEuro = 300,          //
    DescFattDocum = 630,    // the document type's description
    RagSoc = 670,           // the customer's name, two lines
    RagSoc2 = 680,          //
};
} // namespace DatoLivelli

// The captions and notices (label1) that are not a box's or a value's own.
namespace DidascaliaLivelli {
enum : int {
    Giacenza = 4,           // "Giacenza:" (list window)
    Disponibilita = 6,      // "Disponibilità:" (list window)
    QtaTotale = 8,          // "Quantità totale:"
    NonModificabile = 28,   // the red "Non Modificabile" of a read-only window
    GiacenzaNegativa = 140, // the red "Giacenza negativa"
    GiacenzaMatrice = 141,  // "Giacenza:" (matrix window)
};
} // namespace DidascaliaLivelli

} // namespace levels
