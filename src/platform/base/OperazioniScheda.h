#pragma once

// The record-page controller's operation codes and page states, which the windows' models that show nothing
// read too.

// Operation codes of the page controller's hooks (PersPagPri before, PersPagDop after).
namespace OperScheda {
constexpr int CambioStato = 1;            // the page state changed; pvArray[0] the new state
constexpr int RicercaChiave = 3;          // search by the fields typed
constexpr int Controllo = 4;              // check of the record before the write; pvArray[0] 0
constexpr int Spostamento = 5;            // a stored record moved into the fields
constexpr int ControlloNumero = 7;        // check of the printed number and date before the write
constexpr int Salvataggio = 12;           // save; after: pvArray[0] whether the row was written
constexpr int Cancellazione = 16;         // delete
constexpr int Duplicazione = 17;          // duplicate; after: pvArray[1] 1 in the first phase, 2 in the second
constexpr int Pulizia = 8;                // page cleared; after: pvArray[1] true when cleared for a new record
constexpr int Scrittura = 25;             // write of the row; after: pvArray[2] the database error (0 done)
constexpr int PrimaDiAggiornare = 27;     // before the write of a stored record
constexpr int SalvataggioConfermato = 28; // after only: the save and its post-save hook's work were committed
constexpr int SalvataggioAnnullato = 29;  // after only: a stored record's save rolled back, the fields as before it
} // namespace OperScheda

// Page states (StatoPagina).
namespace StatoScheda {
constexpr int Ricerca = 0;
constexpr int Memorizzato = 1;
constexpr int Inserimento = 2;
constexpr int Duplicazione = 3; // between the two phases of a duplication
} // namespace StatoScheda
