#include "DittaDemoDiProva.h"

#include "Schema.h"

void ProvaDittaDemo::SetUp() {
    ProvaSuDatabase::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    QSqlDatabase db = dbProva->db();
    schema::CreaSchema(db);
    schema::CreaDittaDemo(db);
}
