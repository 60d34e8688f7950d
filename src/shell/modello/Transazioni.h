#pragma once

#include <QString>
#include <QVariant>

class GestConnessioni;

namespace shell {

// Begin, commit and roll back a unit of database work on a workspace (missing index = 0), then, on a
// database-server connection (property "<connection>:DbTipoSql" true), set the isolation level: READ
// UNCOMMITTED after a begin, READ COMMITTED after a commit or roll back. `principale` true uses the
// program-wide manager, else `gestore`; a blank connection is the primary one. The workspace operation
// throws ErroreEsecuzione on failure (the isolation step is then skipped); the isolation step never throws.
// Each answers an empty value.
QVariant IniziaTrans(const QVariant& indice = QVariant(), bool flag = true, GestConnessioni* gestore = nullptr,
                     bool principale = true, const QString& connessione = QString());
QVariant ConfermaTrans(const QVariant& indice = QVariant(), bool flag = true, GestConnessioni* gestore = nullptr,
                       bool principale = true, const QString& connessione = QString());
QVariant AnnullaTrans(const QVariant& indice = QVariant(), bool flag = true, GestConnessioni* gestore = nullptr,
                      bool principale = true, const QString& connessione = QString());

// True when the table exists in the connection's database (blank connection = the primary one).
// Never throws: an unknown connection or any failure answers false.
bool EsisteTabella(const QVariant& tabella, const QString& connessione = QString());
// True when the column exists in that table; false for a missing column, a missing table or any failure.
bool EsisteCampo(const QVariant& tabella, const QVariant& campo, const QString& connessione = QString());

} // namespace shell
