#pragma once

#include <QString>

// The test cluster stopped and started again in the middle of a test, as a server that goes down and comes back.
// The test script exports its data folder, binaries and start options (QUOTIX_PG_DATI, QUOTIX_PG_BIN,
// QUOTIX_PG_OPZIONI); PostgreSQL runs as the postgres user, so a root test process goes through runuser. Every
// test of the cluster is stopped with it: such tests run alone (quotix_add_test ... DA_SOLO).
namespace ServerDiProva {

// Why the cluster cannot be driven from here; blank when it can.
QString Motivo();
// Stops the server at once (its sessions end); true when it stopped.
bool Ferma();
// Starts it again and waits until it accepts connections; true when it does.
bool Avvia();

} // namespace ServerDiProva
