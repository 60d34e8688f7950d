#pragma once

#include <QString>

class GestRecordset;

namespace documents {

// Expense rows that the program adds to a document from the expense master Spese. `tabella` is the expense table of
// the document-type definition (checked against it); every statement runs on the primary connection.

// The highest Riga of the document's expense rows, 0 when it has none. Errors are thrown.
qint32 UltimaRigaSpese(const QString& tabella, qint16 anno, qint32 numero);

// Fills Iva (the document's VAT code when not blank, else the master's), Percentuale, Importo (× `moltiplicatore`),
// ImportoMax and ImportoMin of the record being inserted in `handleDest`, from the master row of `handleSpesa`:
// the "...Lire" columns for a document in the Lira code. Errors are thrown.
void ImpostaImportiSpesa(GestRecordset& recordset, const QString& handleDest, const QString& handleSpesa,
                         qint16 moltiplicatore, const QString& moneta, const QString& ivaDoc);

// Adds one expense row (Anno, NumRif, Riga = last + 1, Spesa, SoggRitAcc and the amounts) from the master row of
// `handleSpesa`. A blank `handleDest` opens the target record-set first and receives its handle, so several calls
// can share it. Errors are thrown.
void AggiungiSpesaDoc(GestRecordset& recordset, QString& handleDest, const QString& tabella, qint16 anno, qint32 numero,
                      const QString& handleSpesa, qint16 moltiplicatore, const QString& moneta, const QString& ivaDoc);

// Opens, updatable, the document's first row of expense `codice` (of the master row's Spesa when `codice` is blank)
// and answers its handle; the caller tests it for a record. Errors are thrown.
QString SpesaPresenteDoc(GestRecordset& recordset, const QString& tabella, qint16 anno, qint32 numero,
                         const QString& handleSpesa, const QString& codice);

// True when the document holds a pension-fund expense (master CassaPrev "S"). Errors are thrown.
bool CassaPrevPresente(const QString& tabella, qint16 anno, qint32 numero);

// Adds the standard expenses of the master (Standard "S"), or only the expense `codiceSpesa` when it is given, whose
// currency is the document's (or Lira / Euro for a Lira or Euro document). An expense the document already holds is
// not added again. Nothing is added when `segno` is blank or "-". `aggiunte` becomes true when a row was added.
// All or nothing: on an error nothing is written, `numErrore` / `testoErrore` receive it and the answer is its
// number; 0 otherwise.
long AggiungiSpeseStandard(const QString& tabella, qint16 anno, qint32 numero, const QString& segno,
                           const QString& moneta, const QString& ivaDoc, bool& aggiunte, long& numErrore,
                           QString& testoErrore, const QString& codiceSpesa = QString());

// Follows a change of the customer's charge expense from `vecchio` to `nuovo` (each counting only with its document
// sign neither blank nor "-"): the old expense's row is removed and the new one added unless the codes are equal.
// Answers -1 when a row was removed or added, 0 when nothing changed, the error number after an error (nothing then
// written; `numErrore` / `testoErrore` receive it).
long CambiaSpesaCliente(const QString& tabella, qint16 anno, qint32 numero, const QString& vecchio,
                        const QString& nuovo, const QString& segnoVecchio, const QString& segnoNuovo,
                        const QString& moneta, const QString& ivaDoc, long& numErrore, QString& testoErrore);

} // namespace documents
