#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <vector>

namespace totals {

// The distinct values of one sort key of a statement's rows, each with an id, and once ranked their rank.
struct ChiaviOrdine {
    QHash<QString, int> indice;
    QList<QVariant> valori;
    int nullo = -1; // the id of Null (which each engine sorts in its own place)
    std::vector<int> rango;

    // The value's id, Null and each distinct text once.
    int Id(const QVariant& v) {
        if (!v.isValid() || v.isNull()) {
            if (nullo < 0) {
                nullo = int(valori.size());
                valori.append(QVariant(QMetaType::fromType<QString>()));
            }
            return nullo;
        }
        const QString t = v.toString();
        const auto it = indice.constFind(t);
        if (it != indice.constEnd())
            return it.value();
        const int id = int(valori.size());
        indice.insert(t, id);
        valori.append(t);
        return id;
    }
};

// Ranks the distinct keys of chiavi[0..numChiavi) as the database orders them (its collation, its place for Null): one
// statement of literal rows sorted by kind and value. False when there are too many, or an answer is not one of them.
bool OrdinaChiavi(const QSqlDatabase& db, ChiaviOrdine* chiavi, int numChiavi);

} // namespace totals
