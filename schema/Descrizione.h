#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace schema {

// What a column holds; the DDL of each engine follows from it.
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

struct Colonna {
    QString nome;
    TipoColonna tipo;
    int dimensione = 0; // characters, for Codice and Testo
    QString predefinito; // a flag's value for rows written without it ("N"); blank: none

    // The same column with a value for rows written without it.
    Colonna conPredefinito(const QString& valore) const {
        Colonna c = *this;
        c.predefinito = valore;
        return c;
    }
};

struct Tabella {
    QString nome;
    QList<Colonna> colonne;
    QStringList chiave; // primary key columns, in order

    // The column of that name (without regard to case), or nullptr.
    const Colonna* colonna(const QString& nomeColonna) const;
};

// Column constructors: a table lists its columns as Cod("Articolo", 20), Imp("Prezzo"), ...
inline Colonna Cod(const QString& nome, int dim) {
    return {nome, TipoColonna::Codice, dim};
}
inline Colonna Txt(const QString& nome, int dim) {
    return {nome, TipoColonna::Testo, dim};
}
inline Colonna Memo(const QString& nome) {
    return {nome, TipoColonna::Memo, 0};
}
inline Colonna I16(const QString& nome) {
    return {nome, TipoColonna::Intero16, 0};
}
inline Colonna I32(const QString& nome) {
    return {nome, TipoColonna::Intero32, 0};
}
inline Colonna Dbl(const QString& nome) {
    return {nome, TipoColonna::Doppio, 0};
}
inline Colonna Imp(const QString& nome) {
    return {nome, TipoColonna::Importo, 0};
}
inline Colonna Dat(const QString& nome) {
    return {nome, TipoColonna::Data, 0};
}
inline Colonna DatOra(const QString& nome) {
    return {nome, TipoColonna::DataOra, 0};
}
inline Colonna Cont(const QString& nome) {
    return {nome, TipoColonna::Contatore, 0};
}

// An index the searches of the program need, created after the tables.
struct Indice {
    QString nome;
    QString tabella;
    QStringList colonne;
};

// Every table of the company database, in creation order.
const QList<Tabella>& Tabelle();

// The table of that name (without regard to case), or nullptr.
const Tabella* TrovaTabella(const QString& nome);

// Every index, in creation order.
QList<Indice> Indici();

// The tables of each area; Tabelle() joins them.
QList<Tabella> TabelleDocumenti();
QList<Tabella> TabelleAnagrafiche();
QList<Tabella> TabelleArticoli();

} // namespace schema
