#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "CampiSchema.h"

namespace schema {

// What a column holds (the platform's kinds, so field metadata answers from this description).
using ::TipoColonna;

struct Colonna {
    QString nome;
    TipoColonna tipo;
    int dimensione = 0;  // characters, for Codice and Testo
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
    return {nome, TipoColonna::Codice, dim, QString()};
}
inline Colonna Txt(const QString& nome, int dim) {
    return {nome, TipoColonna::Testo, dim, QString()};
}
inline Colonna Memo(const QString& nome) {
    return {nome, TipoColonna::Memo, 0, QString()};
}
inline Colonna I16(const QString& nome) {
    return {nome, TipoColonna::Intero16, 0, QString()};
}
inline Colonna I32(const QString& nome) {
    return {nome, TipoColonna::Intero32, 0, QString()};
}
inline Colonna Dbl(const QString& nome) {
    return {nome, TipoColonna::Doppio, 0, QString()};
}
inline Colonna Imp(const QString& nome) {
    return {nome, TipoColonna::Importo, 0, QString()};
}
inline Colonna Dat(const QString& nome) {
    return {nome, TipoColonna::Data, 0, QString()};
}
inline Colonna DatOra(const QString& nome) {
    return {nome, TipoColonna::DataOra, 0, QString()};
}
inline Colonna Cont(const QString& nome) {
    return {nome, TipoColonna::Contatore, 0, QString()};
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

// Hands every column of Tabelle() to the platform's field metadata (CampiSchema); done once at start-up,
// a further call changes nothing.
void RegistraCampi();
// Every index, in creation order.
QList<Indice> Indici();

// The tables of each area; Tabelle() joins them.
QList<Tabella> TabelleDocumenti();
QList<Tabella> TabelleAnagrafiche();
QList<Tabella> TabelleArticoli();

} // namespace schema
