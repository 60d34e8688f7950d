// The order of a statement's distinct sort keys, worked out by the database that sorts the statement's rows.
#include "OrdineChiavi.h"

#include "ErroriDatabase.h"
#include "GestRecordsetLettura.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace totals {

namespace {

const QString kOrigine = QStringLiteral("scCalcPiedeFat");

// The most distinct keys handed to the database in one statement, well within every engine's bound values.
constexpr int kMassimoChiavi = 500;

} // namespace

// Null never goes into indice, because there a null and an empty QString are the same key. Empty
// text therefore gets an id of its own, apart from Null's.
int ChiaviOrdine::idNullo() {
    if (nullo < 0) {
        nullo = int(testi.size());
        testi.append(QString());
    }
    return nullo;
}

// A new id is the size of testi before the append, so testi[id] and indice stay each other's
// inverse. Both must change together.
int ChiaviOrdine::idTesto(const QString& testo) {
    const auto it = indice.constFind(testo);
    if (it != indice.constEnd())
        return it.value();
    const int id = int(testi.size());
    indice.insert(testo, id);
    testi.append(testo);
    return id;
}

int ChiaviOrdine::Id(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return idNullo();
    return idTesto(v.toString());
}

int ChiaviOrdine::Id(const LetturaRecord& lettura, int colonna) {
    if (lettura.Nullo(colonna))
        return idNullo();
    const auto byte = lettura.Byte(colonna);
    if (!byte)
        return idTesto(lettura.Testo(colonna));
    // Bytes that are not copied: only a new text is kept.
    const auto it = indiceByte.constFind(QByteArray::fromRawData(byte->data(), byte->size()));
    if (it != indiceByte.constEnd())
        return it.value();
    // Going through idTesto keeps one id per text: if two byte sequences read as the same text,
    // both end up on the same id.
    const int id = idTesto(lettura.Testo(colonna));
    indiceByte.insert(byte->toByteArray(), id);
    return id;
}

bool OrdinaChiavi(const QSqlDatabase& db, ChiaviOrdine* chiavi, int numChiavi) {
    qsizetype totale = 0;
    for (int k = 0; k < numChiavi; ++k)
        totale += chiavi[k].testi.size();
    // The limit counts the values of all the keys together, since each takes one placeholder. On
    // this exit rango is untouched, while later false exits can leave it partly filled, so ranks
    // count only after true.
    if (totale > kMassimoChiavi)
        return false;
    QStringList righe;
    QStringList minuscole;
    for (int k = 0; k < numChiavi; ++k) {
        // The key's number is written into the SQL and only its text is bound. The binding loop
        // below must walk keys and ids in this same order.
        for (qsizetype i = 0; i < chiavi[k].testi.size(); ++i)
            righe << QStringLiteral("(%1, ?)").arg(k);
        if (chiavi[k].minuscole)
            minuscole << QString::number(k);
    }
    // The sort value is the third column, so that two texts the database sorts alike can be told to share a rank.
    const QString valore = minuscole.isEmpty()
                               ? QStringLiteral("column2")
                               : QStringLiteral("CASE WHEN column1 IN (") + minuscole.join(QStringLiteral(", ")) +
                                     QStringLiteral(") THEN lower(column2) ELSE column2 END");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT column1, column2, ") + valore + QStringLiteral(" AS chiave FROM (VALUES ") +
                   righe.join(QStringLiteral(", ")) + QStringLiteral(") AS v ORDER BY column1, chiave")))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    for (int k = 0; k < numChiavi; ++k)
        for (int id = 0; id < int(chiavi[k].testi.size()); ++id)
            q.addBindValue(id == chiavi[k].nullo ? QVariant(QMetaType::fromType<QString>())
                                                 : QVariant(chiavi[k].testi[id]));
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    // For each key, prossimo holds the rank being given out and visti the number of rows answered
    // so far.
    std::vector<int> prossimo(std::size_t(numChiavi), 0);
    std::vector<int> visti(std::size_t(numChiavi), 0);
    for (int k = 0; k < numChiavi; ++k)
        chiavi[k].rango.assign(std::size_t(chiavi[k].testi.size()), -1);
    int kPrecedente = -1;
    QVariant chiavePrecedente;
    while (q.next()) {
        const int k = q.value(0).toInt();
        if (k < 0 || k >= numChiavi)
            return false;
        ChiaviOrdine& c = chiavi[k];
        const QVariant v = q.value(1);
        // The answer is traced back to its id by its text, so a text that comes back altered finds
        // no id and ends the ranking.
        int id = -1;
        if (!v.isValid() || v.isNull())
            id = c.nullo;
        else
            id = c.indice.value(v.toString(), -1);
        // The sign test must come first, as it guards the index. A rank already set means the same
        // value was answered twice.
        if (id < 0 || c.rango[std::size_t(id)] >= 0)
            return false;
        const QVariant chiave = q.value(2);
        const bool nulla = !chiave.isValid() || chiave.isNull();
        const bool nullaPrecedente = !chiavePrecedente.isValid() || chiavePrecedente.isNull();
        // Comparing with the previous row alone is enough because the rows come sorted by key,
        // then by value. Two Nulls count as alike, and kPrecedente starting at -1 keeps the first
        // row from matching.
        const bool comeLaPrecedente =
            k == kPrecedente && nulla == nullaPrecedente && (nulla || chiave.toString() == chiavePrecedente.toString());
        // The first row of a key keeps rank 0, and ranks have no gaps: in lower case "A", "a", "b"
        // get 0, 0, 1.
        if (!comeLaPrecedente && visti[std::size_t(k)] > 0)
            ++prossimo[std::size_t(k)];
        c.rango[std::size_t(id)] = prossimo[std::size_t(k)];
        ++visti[std::size_t(k)];
        kPrecedente = k;
        chiavePrecedente = chiave;
    }
    // Repeated answers were refused above, so equal counts prove that every id got its rank.
    for (int k = 0; k < numChiavi; ++k)
        if (visti[std::size_t(k)] != chiavi[k].testi.size())
            return false;
    return true;
}

} // namespace totals
