#pragma once

#include <QLatin1StringView>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

// A complete PostgreSQL result read cell by cell, each value exactly as the Qt driver gives it, without the
// driver's per-value work. It only reads: whoever made the result frees it.
class RisultatoPg {
public:
    // The value kind the Qt driver gives each column type; Altro for the kinds this reader leaves to the driver.
    enum class Tipo { Testo, Booleano, Intero, Intero64, Doppio, Data, Altro };

    explicit RisultatoPg(const pg_result* risultato);

    // The connection the Qt driver opened, when it is PostgreSQL, idle and speaking UTF-8 (the only text this
    // reader decodes), else nullptr.
    static pg_conn* ConnessioneLeggibile(const QSqlDatabase& db);
    // A reader of the whole result a QSqlQuery holds (run not forward-only on a connection ConnessioneLeggibile
    // accepts), or nothing when the query holds no such result or a column is of a kind left to the driver.
    static std::unique_ptr<RisultatoPg> DiQuery(const QSqlDatabase& db, const class QSqlQuery& query);

    // Reads `risultato` in place of the result given so far, which has the same columns (the next part of a
    // result that comes in parts).
    void Sostituisci(const pg_result* risultato);

    bool TipiNoti() const { return m_noti; }
    int Righe() const { return m_righe; }
    Tipo TipoColonna(int colonna) const { return m_tipi[std::size_t(colonna)]; }

    bool Nullo(int riga, int colonna) const;
    // The cell's bytes when the column is a text (Null: empty), nothing otherwise.
    std::optional<QLatin1StringView> Byte(int riga, int colonna) const;
    // A number column's value read straight from its text; nothing when it is not one or does not read whole.
    std::optional<double> Numero(int riga, int colonna) const;
    QVariant Valore(int riga, int colonna) const;

private:
    const pg_result* m_risultato;
    std::vector<Tipo> m_tipi;
    int m_righe = 0;
    bool m_noti = true;
};
