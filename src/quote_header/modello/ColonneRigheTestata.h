#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quote_header {

// A personal column of the header's rows grid.
struct ColonnaRigheTestata {
    QString nome;   // "Table.Column", or a computed name
    int larghezza;  // twips at zoom 1; 0 none
    QString alias;  // " AS \"heading\"", or empty
    bool calcolata; // "_Descrizione", "ContoRicavo", "Liv1", "Liv2"
    bool prezzo;    // hidden where prices must not be seen
};

// The columns and the query of the header window's read-only rows grid: the stored rows of a quote in the
// standard layout, or after the user's personal columns.
class ColonneRigheTestata {
public:
    // Reads a personal column list (blank or "-": none), its standard columns keeping their fixed headings.
    void Leggi(const QString& lista, const QStringList& nomiStandard, const QStringList& intestazioniStandard);
    // True when a personal column list orders the grid.
    bool Personali() const { return m_personali; }
    const QList<ColonnaRigheTestata>& Colonne() const { return m_colonne; }

    // The query of the rows of the quote whose year and number are given as SQL literals.
    QString Sql(const QString& anno, const QString& numero) const;
    // The select-list piece of a standard column; empty when a personal column already holds it.
    QString AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) const;
    // The expression and alias of a computed column; empty for any other name.
    static QString NomeColEspr(const QString& psNomeCampo);
    // The expression, without alias, of the computed column "_Descrizione" or "ContoRicavo" over the rows table
    // `tabella` (the stored rows, or the rows window's working copy); empty for any other name.
    static QString EspressioneCalcolata(const QString& psNomeCampo, const QString& tabella);
    // The level code of a quote row with exactly one level row, for level "1" or "2".
    static QString SottoQueryLiv(const QString& psQualeLiv);
    // A heading as the query's column alias (" AS \"heading\"").
    static QString Intestazione(const QString& intestazione);

private:
    bool m_personali = false;
    QList<ColonnaRigheTestata> m_colonne;
};

} // namespace quote_header
