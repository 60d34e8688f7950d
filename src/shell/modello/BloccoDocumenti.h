#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class GestRecordset;

namespace shell {

// Answers of BloccaDocumento; every value above 0 is a refusal.
namespace EsitoBlocco {
constexpr int Ottenuto = 0;     // row added (lock), state rewritten (update), row present (check)
constexpr int InUso = 1;        // another holder's row: the document is in use
constexpr int RifiutatoDb = 2;  // the database refused the row (duplicate key): taken at the same moment
constexpr int Errore = 3;       // any other error
constexpr int Libero = 4;       // check only: no row
constexpr int StessoUtente = 5; // the current user's own row, and the caller accepts it
} // namespace EsitoBlocco

// Locks a document in LockGest, rewrites the state of the lock already held, or only checks for a lock.
//   psStato        state letter written into Stato
//   psTipo, piAnno, plNumReg   the document's key (not used in update mode)
//   piBlocca       true: look the row up and lock (or check); false: rewrite the held row's state
//   piMessaggio    true: show the refusal and error messages
//   psAlias        "Standard" (any case): the handle lives in gsHandleLock; otherwise the caller's handle
//                  variable, read as the name of the lookup and written back with the handle
//   psDescrizione  the document's noun in the messages ("Il Preventivo")
//   psUtente       out: the Utente of a row found, else empty
//   psGestione     in: the Gestione letter to write; out: the Gestione of a row found
//   psVarie        out: the Varie of a row found (emptied on entry, so Varie is written empty)
//   pbSoloControllo  true: only check; no row is added and no refusal shown
//   psPadreTipo, piPadreAnno, plPadreNumReg  the parent document written with the row
//   piStessoUtente above 0: a row of the current user answers StessoUtente
//   psStatoTrovato out: the Stato of a row found, else empty
// The lock row is added by one INSERT: when another workstation adds the same key first, the database's
// duplicate-key refusal answers RifiutatoDb. The handle stays open on the row found or added.
int BloccaDocumento(const QString& psStato, const QString& psTipo, int piAnno, qint32 plNumReg, bool piBlocca,
                    bool piMessaggio, QString& psAlias, const QString& psDescrizione, QString& psUtente,
                    QString& psGestione, QString& psVarie, bool pbSoloControllo, const QString& psPadreTipo,
                    int piPadreAnno, qint32 plPadreNumReg, int piStessoUtente, QString& psStatoTrovato);

// Releases a lock: deletes the LockGest row only when this program added it through the handle (same key,
// user and time of taking), never a row found by a refused attempt or a check. With piChiudi the handle is
// closed and the alias (nullptr or "Standard": gsHandleLock) emptied. Reports nothing and never throws.
void SbloccaDocumento(QString* pvAlias = nullptr, bool piChiudi = false);

// Forgets a lock this program can no longer carry on (its connection lost with the server down, or the lock taken
// by another workstation meanwhile): the handle is closed and the alias emptied, and the LockGest row stays as it
// is, so that the document is recovered later as an abandoned lock (or stays the other workstation's). Never throws.
void AbbandonaBlocco(QString* pvAlias = nullptr);

// True when the lock held under the alias (nullptr or "Standard": gsHandleLock) was lost: after its connection was
// opened again, its row or its advisory lock turned out to be another workstation's. A lost lock refuses every
// state rewrite (answer InUso), so nothing is written back over the other workstation's work.
bool BloccoPerso(const QString* pvAlias = nullptr);

// True when this program gave up (AbbandonaBlocco) the document's lock row taken at `ora`: the row is no longer
// this running program's, and may be recovered like a lock left by a program that ended.
bool BloccoAbbandonato(const QString& tipo, int anno, qint32 numReg, const QDateTime& ora);

// The record-set component that holds the lock handles (for reading the current lock row).
GestRecordset& RecordsetBlocchi();

// Closes every lock handle and forgets which locks were taken; the rows stay in LockGest. For the closing
// sequence, before the connections are released.
void ChiudiRecordsetBlocchi();

// Runs between the lookup of the lock row and its insert: the moment at which another workstation may add
// the same row. Tests use it to make two workstations take the same lock at once; empty in the program.
void ImpostaPrimaDellInserimento(std::function<void()> azione);

// Stock hooks at the points where a document program of the suite reverses (StornaNoMov) or updates
// (AggiornaNoMov) the stock movements of a document. This program keeps no stock movements: both do
// nothing and answer an empty value, which the callers count as success.
QVariant StornaNoMov(int anno, qint32 numero, GestRecordset* recordset, const QString& testo1, const QString& tipo,
                     int flag1, const QString& testo2, int flag2, const QString& operazione, qint32 valore);
QVariant AggiornaNoMov(int anno, qint32 numero, GestRecordset* recordset, const QString& tipo, int flag1,
                       const QString& testo1, const QString& testo2, int flag2, const QString& operazione,
                       qint32 valore, int flag3);

} // namespace shell
