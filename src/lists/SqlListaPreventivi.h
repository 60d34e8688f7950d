#pragma once

#include <QList>
#include <QString>

// The SQL and the column order of the quote list: the fourteen standard columns, the user's extra columns
// (personal "ListaAggEle") and hidden columns ("ListaHideCol"), the user's order ("ListaOrdin").
// Texts from the settings reach the SQL only as checked column names, never as SQL text.
namespace lists {

// Number of standard columns.
constexpr int kColonneStandard = 14;

// One extra column: a column of the header table or of the chart of accounts.
struct ColonnaAggiunta {
    QString espressione; // as written in the setting
    int posizione = 0;   // 1-based place in the final order; 0 never shown
    int larghezza = 0;   // twips; 0 not applied
    QString titolo;
    QString sql; // the checked select item; empty when the expression is not an existing column
};

// The entries of "ListaAggEle" (separated by "§", fields by ","): expression, position, width, caption.
// `tabTesta` is the header table; an expression is kept only when it names an existing column
// ("Column" or "Table.Column") of the header table or of PianoConti.
QList<ColonnaAggiunta> LeggiColonneAggiunte(const QString& testo, const QString& tabTesta);
// The positions of "ListaHideCol" (separated by ","); unreadable items count 0.
QList<int> LeggiColonneNascoste(const QString& testo);

// What stands at one place of the final order: an extra column (index into the extras) or a standard column
// (1 to 14).
struct VoceColonna {
    bool aggiunta = false;
    int numero = 0;
};
// The final order: extras at their places (several at one place follow one another in the setting's order),
// the standard columns filling the other places in their order. Extras without an existing column, at place 0
// or beyond 14 + n are not part of it.
QList<VoceColonna> OrdineColonne(const QList<ColonnaAggiunta>& aggiunte);

// Caption and width (twips, 0 none) of a standard column (1 to 14).
QString TitoloStandard(int numero);
int LarghezzaStandard(int numero);

// The sort key of a standard column (1 to 14) that is a plain column: its name, with its table when the chart of
// accounts has a column of that name too (the joined statement would find the bare name ambiguous); empty for a
// column computed by an expression.
QString ChiaveOrdinamentoStandard(int numero, const QString& tabTesta);

// The ORDER BY items of "ListaOrdin" when every item is "[Table.]Column [ASC|DESC]" naming an existing column of
// the header table or of PianoConti; empty otherwise (the default order is used).
QString OrdinamentoPersonale(const QString& testo, const QString& tabTesta);

// The statement of the search: the columns in the final order, the header table joined to the chart of accounts,
// " where " and `where` when not empty, then the order (the user's, else date and number).
QString SqlRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& where,
                   const QString& ordine);

// How the list reads the search `sql` (SqlRicerca's statement, in whatever order the list sorted it) without
// joining the chart of accounts for every row found: the page is filtered, sorted and cut on the header table
// alone, then joined to the chart of accounts for its own rows; the count reads the header table alone. Same rows,
// same order, same bound values as the whole statement. `ordine` is the order the list reads pages in (keys as
// positions in the select list). Empty when the filter or the order needs the chart of accounts, or `sql` is not
// the search's statement: the list then reads the statement as it stands.
QString SqlPaginaRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& sql,
                         const QString& ordine, int righe, qint64 salto);
QString SqlContaRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& sql);

} // namespace lists
