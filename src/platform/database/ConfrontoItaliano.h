#pragma once

class QSqlDatabase;

// Case-blind comparison of Italian texts on SQLite, whose own NOCASE, UPPER and LOWER fold ASCII letters only
// ("città" would not match "CITTÀ"). PostgreSQL folds every letter by itself and needs nothing.
namespace ConfrontoItaliano {

// On an open SQLite connection, replaces the collation NOCASE and the functions UPPER and LOWER with ones that
// fold every letter (accented ones too); ASCII texts keep the order and results of SQLite's own. Answers false
// when the connection is not an open SQLite one or SQLite refuses; any other connection is left as it is.
bool Registra(const QSqlDatabase& db);

} // namespace ConfrontoItaliano
