/*
 * Creates the schema before the demo rows, and neither when the base set-up skipped or failed.
 */
#include "DittaDemoDiProva.h"

#include "Schema.h"

void ProvaDittaDemo::SetUp() {
    ProvaSuDatabase::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    QSqlDatabase db = dbProva->db();
    schema::CreaSchema(db);
    schema::RegistraCampi(); // as the program's start-up does
    schema::CreaDittaDemo(db);
}
