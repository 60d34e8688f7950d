#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quote_rows {

// The grid columns a user's list names: each column (a computed name, or table.column), its caption as
// " as Name" ("" none) and its width in twips (0 the standard one).
struct ColonneUtente {
    QStringList campi;
    QStringList alias;
    QList<int> larghezze;
};

// What the user's entry order needs of the rows window: its text boxes and their tab positions.
class FinestraOrdineRighe {
public:
    virtual ~FinestraOrdineRighe() = default;
    // The indices of the window's text boxes, in ascending order.
    virtual QList<int> CampiTesto() const = 0;
    // The tab position of text box `indice`.
    virtual int PosizioneTabCampo(int indice) const = 0;
    // The position in `indici` of the text box with the highest tab position below `limite` (any when `limite`
    // is below 0); 0 when none.
    virtual int PosizioneTabPrecedente(int limite, const QList<int>& indici) = 0;
};

// The user's own orders of the rows window (personal "Preventivi" settings): the fields a new row is typed in
// (by text box index, DettOrdIns, or by tab position, DettOrdInsTab) and the grid's own columns (DettOrdCol).
// Items that name no field or no column of the grid's tables are skipped: the column list reaches the grid's SQL.
class OrdineRighe {
public:
    explicit OrdineRighe(FinestraOrdineRighe& finestra) : m_finestra(finestra) {}

    // Both orders from the quote's settings: the list by index wins over the list by tab position; a blank
    // list leaves its order off.
    void Leggi(const QString& ordIns, const QString& ordInsTab, const QString& ordCol);
    // The entry order by text box index; an item that is no number, or names no text box, is skipped.
    void DaIndici(const QString& testo);
    // The entry order by tab position: an item is the text box at that tab position, or else a text box index.
    void DaPosizioniTab(const QString& testo);
    // Remembers the design tab positions of the entry order's boxes, and the order they go back in.
    void RicordaPosizioniProgetto();
    // The grid's own columns: each item is field§width^caption.
    void DaColonne(const QString& testo);
    // The columns that list `testo` names in the grid's tables (see DaColonne).
    static ColonneUtente Colonne(const QString& testo);

    bool ConOrdineInserimento() const { return m_ordIns; }
    bool ConColonne() const { return m_ordCol; }
    // The boxes of the entry order, their design tab positions, and for each place in the order the position
    // in it of the box that comes before it by design.
    const QList<int>& Campi() const { return m_campi; }
    const QList<int>& TabProgetto() const { return m_tabProgetto; }
    const QList<int>& Precedenti() const { return m_precedenti; }
    const ColonneUtente& ColonneScelte() const { return m_colonne; }

private:
    FinestraOrdineRighe& m_finestra;
    bool m_ordIns = false;
    bool m_ordCol = false;
    QList<int> m_campi, m_tabProgetto, m_precedenti;
    ColonneUtente m_colonne;
};

} // namespace quote_rows
