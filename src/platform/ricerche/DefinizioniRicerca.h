#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "CodiceConto.h"

class QSqlDatabase;

// The named lookups of the lookup component: for each, the table and the columns of its code and description,
// and the SQL fragments built from them. Table and column names come only from these definitions (or from the
// database's own catalogue); every value from outside goes in as a bound value.
struct DefinizioneRicerca {
    QString nome;               // lookup name, as the windows pass it ("Iva")
    QString tabella;            // the table it reads ("TabIva")
    QStringList colonneCodice;  // the code: one column, or the three parts of an account code
    QString colonnaDescrizione; // the description column
    QString colonnaRiserva;     // used when the description column is blank (accounts: RagSoc, else Descrizione)
    bool codiceIntero = false;  // the code column holds a number (a declaration's number within its customer)
    bool delCliente = false;    // rows belong to an account (Gruppo, Mastro, Conto): the context narrows to it
    // A lookup of the rows that belong to the code in the text box (an article's price-list rows): the box's
    // code is an exact condition on this column and stays in the box, the search box starts empty, and the
    // result is the chosen row itself, as many rows share one code.
    QString colonnaCasella{};
    QStringList colonneAggiunte{}; // further columns, "expression AS name", always shown (joined tables)
    QString ordineAggiunto{};      // further ORDER BY terms after the code or description
};

// A SELECT condition with its bound values, in order of their "?" placeholders.
struct CondizioneSql {
    QString testo;
    QVariantList valori;
};

namespace DefinizioniRicerca {

// The definition of a lookup name (any case; "ArticoloCod" is "Articolo"); nullptr when the name is unknown.
const DefinizioneRicerca* Trova(const QString& nome);
// Every lookup name, in the order defined.
QStringList Nomi();

// The SQL expression of the code and of the description of a lookup's rows.
QString EspressioneCodice(const DefinizioneRicerca& def);
QString EspressioneDescrizione(const DefinizioneRicerca& def);

// "the code equals `codice`": one column compared, or the three parts of an account code. A numeric code
// column with a code that is no whole number matches nothing.
CondizioneSql CondizioneCodice(const DefinizioneRicerca& def, const QString& codice);
// The condition of a key context: accounts of a kind ("1", "2", "3"; 0, blank or "0" none), levels of an
// article's group (a list: article code, level number 1 or 2), the rows of a customer's account for lookups
// that belong to one (the account code with or without dashes, or a list whose last entry is it; an entry may
// be a text box), an article's price-list rows (a list: level 1, level 2, unused, date; a blank level asks for
// nothing, a level matches its own rows and those valid for every level, "~ç~"; the rows valid from that date
// or earlier). Empty when the context asks for nothing.
// Throws ErroreEsecuzione 5 for a level number other than 1 or 2.
CondizioneSql CondizioneContesto(const DefinizioneRicerca& def, const QVariant& contesto);
// The condition of a text typed in the lookup's search box: the code beginning with it (`perDescrizione`
// false) or the description holding it, letter case ignored; % and _ typed are matched as themselves.
CondizioneSql CondizioneRicerca(const DefinizioneRicerca& def, const QString& testo, bool perDescrizione);
// The LIKE pattern of a typed text: \ % _ escaped with "\" (the statements say ESCAPE '\').
QString EscapeLike(const QString& testo);

// The columns of a table as the database names them (read from an empty SELECT); empty when it cannot be read.
QStringList ColonneTabella(const QSqlDatabase& db, const QString& tabella);
// The names of a comma-separated field list that are columns of the table, as the database spells them; an entry
// "Column as Name" shows the column under that name. Every other entry (unknown, blank, an expression) is dropped.
QStringList ColonneAmmesse(const QSqlDatabase& db, const QString& tabella, const QString& lista);

} // namespace DefinizioniRicerca
