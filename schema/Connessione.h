#pragma once

#include <QSqlDatabase>
#include <QString>

namespace schema {

// Opens the company database named by a connect text, as connection `nomeConnessione`: an SQLite file path, or
// "PG;HOST=h;PORT=p;DATABASE=d;UID=u;PWD=x" for PostgreSQL (keys without regard to case; PORT and PWD optional).
// A malformed text or a refused open throws ErroreEsecuzione; its message never holds the password.
QSqlDatabase ApriConnessione(const QString& testoConnessione, const QString& nomeConnessione);

} // namespace schema
