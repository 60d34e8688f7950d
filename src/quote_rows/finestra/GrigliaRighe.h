#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "FinestraDettaglioPreventivo.h"

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class NumerazioneRighe;
class OrdineRighe;
struct AspettoRighe;

// The totals strip above the rows grid, as it shows them.
struct TotaliRighe {
    QString merce;    // the goods total in the document currency
    QString valuta;   // the same total in Lire or Euro
    QString quantita; // the quantity total
};

// The rows grid of the rows window: its query (the user's columns first, then the standard ones), its columns'
// widths and headings, the totals strip above it, the row it opens on and the rows read again.
class GrigliaRighe {
public:
    // The grid on the rows window's controls `ui`: `ctrl` is the window's rows controller, made on first use;
    // `contesto` the quote the header handed over; `monetaCorrente` the currency the row's amounts are kept in
    // besides the document's (the Lira or the Euro); `mostraTotali` writes the totals strip.
    GrigliaRighe(util::ControllerSuRichiesta& ctrl, const AspettoRighe& ui, const ContestoDettaglio& contesto,
                 const QString& monetaCorrente, std::function<void(const TotaliRighe&)> mostraTotali,
                 const OrdineRighe& ordine, NumerazioneRighe& numerazione)
        : m_ctrl(ctrl), m_ui(ui), m_c(contesto), m_monetaCorrente(monetaCorrente),
          m_mostraTotali(std::move(mostraTotali)), m_ordine(ordine), m_numerazione(numerazione) {}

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
    // The position (RigDet) of the row shown.
    qint32 PosizioneMostrata() const;
    // Reads the rows again and shows position `riga` (-1 the current row's) where it was on screen.
    void AggVisRighe(qint32 riga);
    // The line of the current row counted from the grid's first visible line; the line put at the top.
    int LineaVisibile() const;
    void MostraInAlto(int linea);

private:
    util::ControllerSuRichiesta& m_ctrl;
    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const QString& m_monetaCorrente;
    std::function<void(const TotaliRighe&)> m_mostraTotali;
    const OrdineRighe& m_ordine;
    NumerazioneRighe& m_numerazione;
};

} // namespace quote_rows
