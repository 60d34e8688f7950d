#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "MessaggiServizio.h"

namespace documents {

// Copies every row of document (anno, numero) from one table of the document-type definition into another.
// When the source has rows, the destination's rows of that same key are deleted first; each copy then gets
// the pairs of `campi` (field name, value, field name, value ...; a value may be Null or a text box) applied
// in order, so overriding "Anno" / "NumRif" moves the copy to another document. `chiaveNumRif` false keys the
// tables by NumReg. Answers 0 when done (also with no source row) and 1 on failure, with the transfer message
// (copy failure) or the error box (any other error) added to `messaggi`; with `svuotaSeErrore` the destination
// rows of the document, and those added by this call, are then deleted. Never throws.
int TrasferisciRighe(qint16 anno, qint32 numero, const QVariant& tabellaOrigine, const QVariant& tabellaDestinazione,
                     bool svuotaSeErrore, bool chiaveNumRif, util::MessaggiServizio& messaggi,
                     const QVariantList& campi = QVariantList());

// Deletes document (anno, numero) from the given tables in the order B, A, C, D, E; a missing (invalid)
// variant is not given. B, C and D are restricted to one quote row when `rigaId` is given. With `soloAppoggio`
// a table A or B that is not a working table is refused; C, D and E must always be working tables and a blank
// C or D ends the work. A refusal adds "Nome File non valido" to `messaggi` and ends the work after the tables
// already emptied. Working tables of a document whose lock row shows an interrupted write-back are never
// emptied: the routine then adds why to `messaggi` and deletes nothing. Answers true when every given table was
// processed. Database errors and table names outside the document-type definition throw ErroreEsecuzione.
bool SvuotaAppoggio(qint16 anno, qint32 numero, const QVariant& tabellaA, const QVariant& tabellaB,
                    const QVariant& rigaId, bool soloAppoggio, util::MessaggiServizio& messaggi,
                    const QVariant& tabellaC = QVariant(), const QVariant& tabellaD = QVariant(),
                    const QVariant& tabellaE = QVariant());

// What a silent transfer (TrasferisciSenzaMessaggi) ended with, so that a caller inside a transaction can
// roll back before the user is told.
struct EsitoTrasferimento {
    int risultato = 1;        // 0 done, 1 failed
    bool erroreCopia = false; // the record-set component's copy failed (transfer message) ...
    long numero = 0;          // ... with this run-time number; otherwise the error box with these
    QString descrizione;
    int righe = 0; // the rows copied (TrasferisciInBlocco)
    // A duplicate key: the record already stored under the destination's key, as the user names it ("La riga 2 del
    // preventivo 7/2024"); empty for any other failure.
    QString doppione;
};

// The name the user reads of a record of document (anno, numero) in table `tabella` of the definition, `riga` its
// row number (RigDet of the rows, Riga of the expenses; invalid when unknown).
QString NomeRecordDocumento(const QString& tabella, qint16 anno, qint32 numero, const QVariant& riga = QVariant());
// The record of document (anno, numero) in `tabella` that a copy failed on, when it failed on a duplicate key
// (errore): the name NomeRecordDocumento gives it; empty for any other error.
QString DoppioneDocumento(long errore, const QString& tabella, qint16 anno, qint32 numero,
                          const QVariant& riga = QVariant());

// TrasferisciRighe without any message: the failure is described in the answer instead. Never throws.
EsitoTrasferimento TrasferisciSenzaMessaggi(qint16 anno, qint32 numero, const QVariant& tabellaOrigine,
                                            const QVariant& tabellaDestinazione, bool svuotaSeErrore, bool chiaveNumRif,
                                            const QVariantList& campi = QVariantList());

// What the user can do after a failed transfer that left nothing changed: the line under the error.
inline const QString kSeguitoRiprova =
    QStringLiteral("Nessun dato è stato cambiato: correggere il problema (ad esempio lo spazio su disco) e ripetere "
                   "l'operazione");

// The message of a failed transfer, with `seguito` (what the user can do) under the error; none for a successful
// one.
util::MessaggiServizio MessaggiTrasferimento(const EsitoTrasferimento& esito, const QString& seguito = kSeguitoRiprova);

} // namespace documents
