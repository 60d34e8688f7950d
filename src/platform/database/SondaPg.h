#pragma once

#include <QString>

// Why an open of a PostgreSQL connection failed, asked of the server and of the client library's state rather than
// of its messages, which follow the desktop's language.
namespace SondaPg {

enum class Esito {
    Irraggiungibile,  // no server answers there, or it takes no connections now (starting, stopping)
    PasswordMancante, // the server wants a password and none was given
    Risponde,         // the server answered: the refusal is its own (role, database, password)
};

struct Destinazione {
    QString host;
    int porta = -1;
    QString database;
    QString utente;
    QString password;
    int secondi = 15; // the wait for an answer
};

// The reason the open of `d` failed. A server that does not answer costs one more wait of `d.secondi`.
Esito MotivoRifiuto(const Destinazione& d);

} // namespace SondaPg
