#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

#include "MessaggiServizio.h"

class GestConnessioni;

namespace documents {

// A stored table and its working table, and the column that carries the document number in both.
struct CoppiaTabelle {
    QString archivio;
    QString appoggio;
    QString colonnaNumero = QStringLiteral("NumRif");
};

// The tables of the current document kind, as the shell's document-type definition names them.
// The optional tables are blank in this program: a blank name is skipped everywhere.
struct DefinizioneDocumento {
    QString tipo;
    QString tabDett;
    QString tabDettApp;
    QString tabLiv;
    QString tabLivApp;
    QString tabSpese;
    std::array<CoppiaTabelle, 3> opzionali; // pairs 1 and 3 keyed by NumRif, pair 2 by NumReg
    QString tabAgg4;                        // a stored table without a working table

    // Every non-blank table name of the definition.
    QStringList tabelle() const;
};

// The definition of the document kind being edited, read from shell::globali().
DefinizioneDocumento DefinizioneCorrente();

// The table name as the definition spells it. Table names reach the document services' SQL only through this
// check: a name that is not one of the definition's tables (letter case ignored) throws ErroreEsecuzione 3265.
QString TabellaAmmessa(const QVariant& nome);

// True when the name ends in "app" (any letter case): a working table.
bool ETabellaAppoggio(const QString& nome);

// The program-wide connection manager; throws ErroreEsecuzione 3265 when none is set.
GestConnessioni& Gestore();

// The error being handled, ready for the error box: inside a catch block only.
struct ErroreCatturato {
    long numero = 0;     // the run-time number
    QString descrizione; // message, then " - " and the origin when there is one
};
ErroreCatturato CatturaErrore();

// The error box for an error caught earlier, with `seguito` (what the user can do) under it when given; the
// number shown is the suite's.
util::MessaggioServizio MessaggioErrore(const ErroreCatturato& errore, const QString& seguito = QString());

} // namespace documents
