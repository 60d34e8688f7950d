#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct MembriLivelli;
struct ValoriRigheLivelli;

namespace levels {

// One level-row field as the rows controller of the list window registers it: its control, its column of the
// working table, and how the controller checks and shows it (the positions of CampoRiga).
struct CampoLivello {
    int indice = 0;           // the control's index: CampoLivelli, or DatoLivelli for a label
    bool suEtichetta = false; // the control is the label lab(indice), not the box txt(indice)
    QString nome;             // the column
    QVariant titolo;          // the grid's caption; none keeps the column's name
    int chiave = 0;           // 1: part of the row key
    int tipo = -1;            // 7 a number
    int padre = 0;            // 2: the quote row's key, the same for every level row
    int stato = -1;           // 2: never typed
    QString predefinito;      // the value of a new row
    double dimensione = 0;    // digits.decimals of a number
    bool obbligatorio = false;
    QString maschera; // the box's display mask
    QVariant formato; // the grid column's format
    int nascosto = 0; // -1: no grid column

    bool operator==(const CampoLivello&) const = default;
};

// One step that sets a grid column's attribute; the column is named by its field or by its caption.
struct PassoColonna {
    enum Tipo { Titolo, Larghezza, Nascondi, Formato };
    Tipo tipo = Titolo;
    QString colonna;
    QString testo;        // the caption (Titolo) or the format (Formato)
    double larghezza = 0; // twips (Larghezza)

    bool operator==(const PassoColonna&) const = default;
};

// The grid of the level-row list window decided as data: the fields registered with its rows controller, the
// columns' captions, widths, formats and which are hidden, and what each column says of its source field. The
// window applies them to its controller.
class ColonneLivelli {
public:
    // `dueGruppi`: the article has a second level group; `prezziNascosti`: this workstation may not see prices.
    ColonneLivelli(const ValoriRigheLivelli& valori, const MembriLivelli& membri, bool dueGruppi, bool prezziNascosti);

    // The 15 fields in the order they are registered: the key, the levels, quantity, price, amount, the Lire and
    // Euro amounts, total discount, unit, conversion factor, quantity processed and state. The second level of an
    // article with one group keeps the marker of no level and has no grid column.
    QList<CampoLivello> Campi() const;
    // The steps that lay the grid out once the levels' captions `titolo1` and `titolo2` are known, in order:
    // captions, the levels' widths (the second level's columns hidden for an article with one group), the other
    // widths and the company-currency amount's format, then the prices hidden where they may not be seen.
    QList<PassoColonna> Passi(const QString& titolo1, const QString& titolo2) const;
    // The attribute `attributo` (name, type, sourcefield, sourcetable, dataupdatable, size or fieldsize, in any
    // case) of the grid column `colonna` ("" when the grid has no such column): the level descriptions come from
    // Livelli, the rest from the working table; what the schema does not say answers the attribute's default,
    // and an attribute not known answers none.
    static QVariant Attributo(const QString& colonna, const QVariant& attributo);

    // Digits and decimals of a number field: 10 and 3 give 10.3, -14 and 2 give -14.2.
    static double Dimensione(int cifre, int decimali);

private:
    const ValoriRigheLivelli& m_valori;
    const MembriLivelli& m_membri;
    bool m_dueGruppi;
    bool m_prezziNascosti;
};

} // namespace levels
