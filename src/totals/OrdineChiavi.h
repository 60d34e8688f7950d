#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <vector>

class LetturaRecord;

namespace totals {

// The distinct values of one sort key of a statement's rows, each with an id, and once ranked their rank.
struct ChiaviOrdine {
    QHash<QString, int> indice;
    QList<QString> testi;              // by id; Null's is the null text
    QHash<QByteArray, int> indiceByte; // the ids of the texts, by their stored bytes
    int nullo = -1;                    // the id of Null (which each engine sorts in its own place)
    std::vector<int> rango;
    // Ranked by the database's lower case of the value: texts that differ only in letter case share a rank.
    bool minuscole = false;

    // The value's id, Null and each distinct text once.
    int Id(const QVariant& v);
    // The id of a column of the current record, read without building its text when its bytes were met before.
    int Id(const LetturaRecord& lettura, int colonna);
    // The text of an id as LetturaRecord::Testo gives it (Null: a null text).
    const QString& Testo(int id) const { return testi[id]; }

private:
    int idNullo();
    int idTesto(const QString& testo);
};

// Ranks the distinct keys of chiavi[0..numChiavi) as the database orders them (its collation, its lower case, its
// place for Null): one statement of literal rows sorted by kind and value, values that sort alike sharing a rank.
// False when there are too many, or an answer is not one of them.
bool OrdinaChiavi(const QSqlDatabase& db, ChiaviOrdine* chiavi, int numChiavi);

} // namespace totals
