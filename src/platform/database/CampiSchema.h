#pragma once

#include <QList>
#include <QString>

// What a column of the company database holds; the schema's description uses these kinds and its DDL follows
// from them.
enum class TipoColonna {
    Codice,   // code or flag: compared without regard to case
    Testo,    // free text of a given size
    Memo,     // text without a size
    Intero16, // 16-bit integer
    Intero32, // 32-bit integer
    Doppio,   // double-precision number
    Importo,  // fixed-point amount, four decimals
    Data,     // date
    DataOra,  // date and time
    Contatore // 32-bit number given by the database to each new row
};

// A column as the schema describes it. The drivers cannot tell the sizes (SQLite, citext), so the program
// answers them from here.
struct CampoSchema {
    QString tabella;
    QString colonna;
    TipoColonna tipo = TipoColonna::Testo;
    int dimensione = 0; // characters, for Codice and Testo

    // The field type number the grid windows answer ("type"): 10 text, 12 memo, 3 16-bit, 4 32-bit and
    // counters, 7 double, 5 amount, 8 date.
    int TipoDao() const;
    // The field's size as a grid window answers it ("size"): characters of a text, 0 for a memo, the bytes
    // of a number or a date.
    int Dimensione() const;
    // Characters a text box may take for the column: the size of Codice and Testo, 0 (no limit) for the rest.
    int Caratteri() const;
    // False for a column the database fills (a counter).
    bool Aggiornabile() const { return tipo != TipoColonna::Contatore; }
};

// The columns of every table, registered at start-up from the schema's description (the schema folder is
// built after this one, so it hands its columns in instead of being read from here).
namespace CampiSchema {

// Adds the columns (a column already known by table and name is replaced).
void Registra(const QList<CampoSchema>& campi);
// The column of the table (letter case ignored), or nullptr when none was registered.
const CampoSchema* Trova(const QString& tabella, const QString& colonna);
// True once any column has been registered.
bool Registrato();

} // namespace CampiSchema
