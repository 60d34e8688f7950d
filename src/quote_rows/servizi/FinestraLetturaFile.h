#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include "ArticoloRiga.h"
#include "MessaggiServizio.h"
#include "PrezziScontiRiga.h"

namespace quote_rows {

// One row made from a line of a reader file, as it is written into the quote's working rows table.
struct RigaDaFile {
    int rigaFile = 0;            // number of the line in the file (first 1)
    QString codiceLetto;         // the code as read from the line
    QString articolo;            // the article's code (Articoli.Articolo)
    bool perCodiceBarre = false; // the article was found by its barcode
    double qta = 0;
    double importo = 0;
    int qualeImp = 0;        // 0 no amount, 1 the row total, 2 the unit price
    bool conLivelli = false; // an article with level groups under level management: no quantity or amount
    QString livello1;        // the levels of a composite barcode, blank otherwise
    QString livello2;
    QVariantMap campi; // column of the working table -> value; Anno, NumRif, RigDet and RigLiv included
    QString rifiuto;   // why the window could not save the row, as the user is told
};

// What the window made of the row of a line.
enum class EsitoRigaDaFile {
    DaScrivere, // the window enters no rows itself: the loader writes the row's `campi`
    Salvata,    // the window entered and saved the row, with its RAEE companion row
    Rifiutata,  // the window could not save the row: `rifiuto` says why
};

// What the rows window offers to the loading of rows from a reader file; the window implements it and owns the
// loading (LetturaDaFile). The loading's questions (Chiedi) are the user's to answer.
class FinestraLetturaFile : public util::DomandeServizio {
public:
    // True when rows may be added now: the window is not read-only and the quote's state lets it change.
    // False after the window has told the user why.
    virtual bool RigheModificabili() = 0;
    // True when the controller is not inserting and the current row has unsaved changes (InVar).
    virtual bool RigaInSospeso() const = 0;
    // The quote the rows belong to.
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    // The row number (RigDet) that follows `ultima`, the highest of the quote (0 when it has none).
    virtual qint32 ProssimaRiga(qint32 ultima) const { return ultima + 1; }
    // The article-part length of a composite barcode (oiCodBarLunArt).
    virtual int CodBarLunArt() const { return 7; }
    // What the row's article and amounts read of the quote: by default a customer's quote in the company's
    // currency, without discounts.
    virtual TestataArticoloRiga TestataArticolo() const;
    virtual RegolePrezziRiga RegolePrezzi() const;
    // The window's own entry of the row, inside the file's transaction: the code entered on a new row's model
    // (the barcode search set as the article was found), the quantity and amount entered unless the level
    // windows give them, each value worked as a typed one is and the row saved with its RAEE companion and
    // level rows; the messages of a refused save are kept in `riga.rifiuto` instead of shown. A window that enters
    // no rows itself answers DaScrivere, and the loader writes `riga.campi`, which it may have changed. A refused
    // row or a fault thrown here cancels the whole file.
    virtual EsitoRigaDaFile CompletaRiga(RigaDaFile& riga) {
        Q_UNUSED(riga);
        return EsitoRigaDaFile::DaScrivere;
    }
    // A file that loaded nothing (rolled back): the window drops the row it was entering and shows its rows.
    virtual void LetturaFileAnnullata() {}
    // The rows of one file have been written (and committed): the window refreshes its rows, opens the level
    // windows for `conLivelli` rows and adds the companion rows they call for.
    virtual void DopoLetturaFile(const QList<RigaDaFile>& righe) = 0;
    // Shows or hides the toolbar button "LetturaDaFile".
    virtual void MostraComandoLettura(bool visibile) = 0;
    // What the user must be told (a refusal, a file or database fault), shown when it happens.
    virtual void MostraMessaggi(const util::MessaggiServizio& messaggi) = 0;
};

} // namespace quote_rows
