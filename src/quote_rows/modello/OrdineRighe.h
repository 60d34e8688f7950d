#pragma once

#include <QList>
#include <QMap>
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

// The rows window's text boxes as the entry order reads them: each box's index and its tab position now.
using PosizioniTab = QMap<int, int>;

// The user's own orders of the rows window (personal "Preventivi" settings): the fields a new row is typed in
// (by text box index, DettOrdIns, or by tab position, DettOrdInsTab) and the grid's own columns (DettOrdCol).
// Items that name no field or no column of the grid's tables are skipped: the column list reaches the grid's SQL.
class OrdineRighe {
public:
    // Both orders from the quote's settings: the list by index wins over the list by tab position; a blank
    // list leaves its order off.
    void Leggi(const QString& ordIns, const QString& ordInsTab, const QString& ordCol, const PosizioniTab& tab);
    // The entry order by text box index; an item that is no number, or names no text box, is skipped.
    void DaIndici(const QString& testo, const PosizioniTab& tab);
    // The entry order by tab position: an item is the text box at that tab position, or else a text box index.
    void DaPosizioniTab(const QString& testo, const PosizioniTab& tab);
    // Remembers the design tab positions of the entry order's boxes, and the order they go back in.
    void RicordaPosizioniProgetto(const PosizioniTab& tab);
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
    bool m_ordIns = false;
    bool m_ordCol = false;
    QList<int> m_campi, m_tabProgetto, m_precedenti;
    ColonneUtente m_colonne;
};

} // namespace quote_rows
