/*
 * Adds demo data with a fixed date to the program fixture and redirects value decoding to the test
 * database. TearDown hands the earlier decoder back before the base tear-down runs.
 */
#include "DittaDemoServizi.h"

#include "DecodificaSulDatabase.h"
#include "Globali.h"
#include "Schema.h"

void ProvaDittaDemoServizi::ImpostaParametriPreventivi() {
    primo.menu.ImpostaParametro("Mag.DataInizio", "01/01/2024");
    primo.menu.ImpostaParametro("Mag.DataFine", "31/12/2024");
    primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
    primo.menu.ImpostaParametro("Fat.Trasporto", "MIT");
}

void ProvaDittaDemoServizi::SetUp() {
    ProvaProgramma::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    QSqlDatabase db = dbProva->db();
    schema::CreaDittaDemo(db, QDate(2024, 5, 20));
    DecodificaSulDatabase(db);
    shell::globali().gdDataLavoro = QDate(2024, 5, 20);
    primo.menu.ImpostaParametro("Mag.AnnoCorr", "2024");
}

void ProvaDittaDemoServizi::DecodificaSulDatabase(const QSqlDatabase& db) {
    m_decodificatorePrima = util::ImpostaDecodificatoreValori(std::make_unique<util::DecodificatoreSulDatabase>(db));
    m_decodificatoreMesso = true;
}

void ProvaDittaDemoServizi::TearDown() {
    // The flag is needed because a null m_decodificatorePrima cannot tell an early return from
    // SetUp from a decoder that replaced nothing.
    if (m_decodificatoreMesso)
        util::ImpostaDecodificatoreValori(std::move(m_decodificatorePrima));
    ProvaProgramma::TearDown();
}
