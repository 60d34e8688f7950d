/*
 * Publishes the fixture's own lookup component through the shell globals and withdraws it before
 * the base teardown.
 */
#include "ProgrammaDiProva.h"

#include "Globali.h"

void ProvaDittaDemo::DecodificaSulDatabase(const QSqlDatabase& db) {
    aiuto.ImpostaDatabase(db);
    shell::globali().ggAiutoDecod = &aiuto;
}

void ProvaDittaDemo::TearDown() {
    shell::globali().ggAiutoDecod = nullptr;
    ProvaDittaDemoServizi::TearDown();
}
