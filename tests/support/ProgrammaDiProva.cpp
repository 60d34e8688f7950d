#include "ProgrammaDiProva.h"

#include "Globali.h"
#include "Schema.h"

void ProvaDittaDemo::ImpostaParametriPreventivi() {
    primo.menu.ImpostaParametro("Mag.DataInizio", "01/01/2024");
    primo.menu.ImpostaParametro("Mag.DataFine", "31/12/2024");
    primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
    primo.menu.ImpostaParametro("Fat.Trasporto", "MIT");
}

void ProvaDittaDemo::SetUp() {
    ProvaProgramma::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    QSqlDatabase db = dbProva->db();
    schema::CreaDittaDemo(db, QDate(2024, 5, 20));
    aiuto.ImpostaDatabase(db);
    auto& g = shell::globali();
    g.ggAiutoDecod = &aiuto;
    g.gdDataLavoro = QDate(2024, 5, 20);
    primo.menu.ImpostaParametro("Mag.AnnoCorr", "2024");
}

void ProvaDittaDemo::TearDown() {
    shell::globali().ggAiutoDecod = nullptr;
    ProvaProgramma::TearDown();
}
