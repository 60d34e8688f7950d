/*
 * Builds the schema on the fresh test database, opens the workstation's connection with its own
 * manager and points the program-wide globals at it. Usa can later switch those globals to another
 * workstation.
 */
#include "ProvaProgramma.h"

#include "AreaLavoro.h"
#include "Globali.h"
#include "Schema.h"
#include "StatoProgramma.h"

void ProvaProgramma::SetUp() {
    ProvaSuDatabase::SetUp();
    // A skip or failure in the base returns only from the base, so it is checked again here before
    // the database is used.
    if (IsSkipped() || HasFailure())
        return;
    QSqlDatabase db = dbProva->db();
    schema::CreaSchema(db);
    schema::RegistraCampi(); // as the program's start-up does
    primo.connessione = primo.gc.ApriConnessione(dbProva->testoConnessione());
    Usa(primo);
}

void ProvaProgramma::TearDown() {
    AzzeraStatoProgramma();
    ProvaSuDatabase::TearDown();
}

std::unique_ptr<Postazione> ProvaProgramma::NuovaPostazione(const QString& utente) {
    auto postazione = std::make_unique<Postazione>(utente);
    postazione->connessione = postazione->gc.ApriConnessione(dbProva->testoConnessione());
    return postazione;
}

// The globals keep the addresses of this manager and menu, so the workstation must outlive its
// use.
void ProvaProgramma::Usa(Postazione& postazione) {
    auto& g = shell::globali();
    g.ggGestConn = &postazione.gc;
    g.ggMenuClient = &postazione.menu;
    g.gsConnPrimaria = postazione.connessione;
    AreaLavoro::Imposta(0, postazione.gc, postazione.connessione);
}

void ProvaProgramma::Inserisci(const QString& tabella, const schema::ValoriRiga& valori) {
    QSqlDatabase db = dbProva->db();
    schema::Inserisci(db, tabella, valori);
}
