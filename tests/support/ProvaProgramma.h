#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "DatabaseDiProva.h"
#include "Dati.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "MenuClientDiProva.h"

// A process number no process can have (above the system's highest).
inline qint32 ProcessoInesistente() {
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() + 1 : 0x3FFFFFFF;
}

// Readable texts in the failure reports.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

// One workstation: its own connection manager and connection to the shared company database, and its own
// menu (its user).
struct Postazione {
    explicit Postazione(const QString& utente = QStringLiteral("Rossi")) { menu.nomeUtente = utente; }
    GestConnessioni gc;
    QString connessione;
    MenuClientDiProva menu;
};

// The company schema on a fresh database (both engines), with the program-wide objects connected as the
// start-up connects them: the manager in ggGestConn, the primary connection in gsConnPrimaria, the menu in
// ggMenuClient and workspace 0 bound to the connection. The globals are reset after each test. Nothing here
// shows a window: the tests of the libraries that show nothing build on it.
class ProvaProgramma : public ProvaSuDatabase {
protected:
    void SetUp() override;
    void TearDown() override;

    // A further workstation on the same database (not yet the program's).
    std::unique_ptr<Postazione> NuovaPostazione(const QString& utente);
    // Makes the workstation the program's: its manager, connection and user.
    void Usa(Postazione& postazione);
    // One row written with bound values.
    void Inserisci(const QString& tabella, const schema::ValoriRiga& valori);

    // The workstation set up for every test.
    Postazione primo{QStringLiteral("anna")};
};
