#pragma once

#include <QString>
#include <QVariant>

#include "FinestraDettaglioPreventivo.h"

class GestPaginaRighe;
class QTableView;

namespace quote_rows {

class NumerazioneRighe;
class OrdineRighe;

// The totals strip above the rows grid, as it shows them.
struct TotaliRighe {
    QString merce;    // the goods total in the document currency
    QString valuta;   // the same total in Lire or Euro
    QString quantita; // the quantity total
};

// What the rows grid needs of the rows window.
class FinestraGrigliaRighe {
public:
    virtual ~FinestraGrigliaRighe() = default;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The rows controller (created on first use); nullptr once the window released it.
    virtual GestPaginaRighe* Controller() = 0;
    // The grid the controller fills.
    virtual QTableView* VistaRighe() const = 0;
    // The quote's year and number as the row shows them; the position of the row shown.
    virtual QString AnnoMostrato() const = 0;
    virtual QString NumRifMostrato() const = 0;
    virtual qint32 PosizioneMostrata() const = 0;
    // The currency the row's amounts are kept in besides the document's (the Lira or the Euro).
    virtual QString MonetaCorrente() const = 0;
    // The row double-clicked in the header's grid (0-based; -1 none).
    virtual long RigaSceltaTestata() const = 0;
    virtual void MostraTotaliRighe(const TotaliRighe& totali) = 0;
};

// The rows grid of the rows window: its query (the user's columns first, then the standard ones), its columns'
// widths and headings, the totals strip above it, the row it opens on and the rows read again.
class GrigliaRighe {
public:
    GrigliaRighe(FinestraGrigliaRighe& finestra, const OrdineRighe& ordine, NumerazioneRighe& numerazione)
        : m_finestra(finestra), m_ordine(ordine), m_numerazione(numerazione) {}

    // The query of the quote's rows, in row order, while its header exists. The totals are computed by the reading
    // of the rows that follows (CalcTotDocum from the window's DatRefresh).
    QString PrepSql();
    // The expression and alias of a computed column ("_Descrizione", "ContoRicavo", "Val_Mon_Corr"); empty
    // for any other name.
    static QString NomeColEspr(const QString& psNomeCampo);
    // The select-list piece of a standard column; empty when one of the user's columns already holds it.
    QString AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) const;
    // Widths, headings and hidden columns, applied again after every reading of the rows.
    void PersColonne();

    // The charged goods of the quote (article and manual rows that are no gift) and their quantity, shown.
    void CalcTotDocum();
    // Writes the totals strip from the goods total (document currency) and the quantity total.
    void MostraTotali(const QVariant& totaleMerce, const QVariant& totaleQta);
    // The totals strip's texts: the Lire or Euro total is converted from the goods total as displayed.
    static TotaliRighe Totali(const QVariant& totaleMerce, const QVariant& totaleQta, const ContestoDettaglio& c,
                              const QString& monetaCorrente);

    // The row double-clicked in the header's grid (past the end: the last row). Never raises.
    void PosDoppioClick();
    // Reads the rows again and shows position `riga` (-1 the current row's) where it was on screen.
    void AggVisRighe(qint32 riga);
    // The line of the current row counted from the grid's first visible line; the line put at the top.
    int LineaVisibile() const;
    void MostraInAlto(int linea);

private:
    FinestraGrigliaRighe& m_finestra;
    const OrdineRighe& m_ordine;
    NumerazioneRighe& m_numerazione;
};

} // namespace quote_rows
