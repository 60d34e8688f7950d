#pragma once

#include <QString>
#include <QStringList>

#include "MessaggiServizio.h"
#include "TitolariBlocchi.h"

namespace documents {

enum class EsitoRecupero {
    Nessuno,   // no abandoned lock: the caller locks as usual
    Riportate, // the lock is gone and the working rows it left replaced the document's rows
    Scartate,  // the lock is gone and the working rows it left were dropped
    Annullato  // the user kept the lock, or the recovery failed (told): the caller stops
};

// What was found of a document's lock before the document is locked: when its lock row was left by a holder of
// this program that is gone (the program was killed, or its database session ended), or whose holder cannot be
// known to run or not, whose it is and the question to put to the user, who may take the working rows it left back
// into the document or drop them. A copy that was still being filled can only be dropped. A holder known to run is
// never found.
struct BloccoAbbandonato {
    bool trovato = false; // false: no abandoned lock (or it could not be read), the caller locks as usual
    bool incerto = false; // the holder may still run: the question says so
    QString descrizione;  // the document's noun ("Il Preventivo")
    qint16 anno = 0;
    qint32 numero = 0;
    shell::TitolareBlocco titolare;
    bool copiaCompleta = false; // the buttons are Riporta (1), Scarta (2), Annulla; otherwise Sblocca (1), Annulla
    QString domanda;            // the question, for the program's message box ...
    QStringList pulsanti;       // ... with these buttons
};

// The first step: looks for an abandoned lock of the document and words the question.
BloccoAbbandonato EsaminaBloccoAbbandonato(const QString& descrizione, qint16 anno, qint32 numero);

// The second step, with the number of the button the user pressed: the lock row goes and the working rows it left
// are taken back or dropped, all in one transaction. Anything to tell the user is added to `messaggi`.
EsitoRecupero RecuperaBloccoAbbandonato(const BloccoAbbandonato& blocco, int scelta, util::MessaggiServizio& messaggi);

} // namespace documents
