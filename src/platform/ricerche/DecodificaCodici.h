#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "DefinizioniRicerca.h"

class QSqlQuery;
class QSqlRecord;

// The decoding of code values of the named lookups (DefinizioniRicerca) on a database connection, without a
// control or a window: the lookup component decodes through it, and so do the libraries that show nothing.
// Decoding answers -1 when the code exists, else 0. An unknown lookup name throws ErroreEsecuzione 5, a database
// not yet given 91, a failing query the database layer's error.
class DecodificaCodici {
public:
    // Whether a decoding of `codice` for lookup `nome` may go ahead (the program may stop one); none: always.
    using Ammessa = std::function<bool(const QString& nome, const QString& codice)>;

    // The database the decodings read, asked at each decoding (the program's connection may change).
    void ImpostaDatabase(std::function<QSqlDatabase()> database);
    void ImpostaDatabase(const QSqlDatabase& db);
    // The database given; throws ErroreEsecuzione 91 when none was.
    QSqlDatabase Database() const;

    // The definition of a lookup name; throws ErroreEsecuzione 5 when the name is unknown.
    static const DefinizioneRicerca& Definizione(const QString& campo);
    // The first record of the lookup's table for the code, context and filter; false when none.
    bool LeggiRecord(const DefinizioneRicerca& def, const QString& codice, const QVariant& contesto,
                     const QString& filtro, QSqlRecord& record) const;
    // The record's description: the description column, its fall-back column when that is blank.
    static QString Descrizione(const DefinizioneRicerca& def, const QSqlRecord& record);
    // The lookup of an article's code by its barcode, for "ArticoloCod" in the barcode search mode (a context
    // other than 0); none otherwise.
    static std::optional<DefinizioneRicerca> PerCodiceBarre(const QString& campo, const QVariant& contesto,
                                                            const DefinizioneRicerca& def);

    // Decodes a code value: `valore` receives column `colonna` (the description when blank), Empty when the code
    // does not exist; `colonne` (a column name or a list of them) is replaced by their values, emptied when the
    // code does not decode. "ArticoloCod" in the barcode search mode looks among the barcodes first. `filtro`: an
    // SQL condition the program built. A decoding `ammessa` refuses answers 0 without reading.
    QVariant DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore, const QVariant& contesto,
                              const QString& colonna, QVariant& colonne, const QString& filtro,
                              const Ammessa& ammessa = {}) const;

private:
    std::function<QSqlDatabase()> m_database;
};

namespace DecodificaRicerca {

// The program writes its filters in the suite's dialect: ucase() becomes UPPER().
QString FiltroSql(const QString& filtro);
// Prepares and runs a statement with its bound values; a failure throws through the database layer's mapping.
void Esegui(QSqlQuery& q, const QString& sql, const QVariantList& valori);
// The WHERE clause of the parts given, joined by AND (blank parts left out); their values appended in order.
QString Dove(const QList<CondizioneSql>& parti, QVariantList& valori);

} // namespace DecodificaRicerca

// Puts the values of the record's columns named by `colonne` (a name or a list of names) in their place.
void RiempiColonne(const QSqlRecord& record, QVariant& colonne);
// The columns of a code that did not decode: a list keeps its length with every value Empty, a name becomes Empty.
void SvuotaColonne(QVariant& colonne);
