#pragma once

#include <QString>
#include <QVariant>

// The menu's common database, opened on demand, and its scratch records (table Appoggio).
namespace shell {

// Opens the common database named by INI "Menu"/"NomeDB" (with "DriveDB" in front of a relative name) and
// "Menu"/"Connect" as gsConnComune, and its database object. Answers 0 when it went through (gsConnComune may
// then hold blank or "Err: " and a number, already reported), -1 after a failure it has shown; a failure releases
// only the common database: the company database and the menu link stay.
int ApriDbComune();

// Reads (`piScrivi` 0) or writes one pair of scratch record `psCodice` of the common database: description
// `Descr` + n and memo `Memo` + n, n = `piNumero` from 1 to 5. Reading fills `psMemo` and `psDescr` (blank when
// the record is missing; "Dati non trovati" is shown when `piMsgNonTrovato`); writing asks "Dati già esistenti:
// confermi sovrascrittura" before replacing a memo that is not blank, and writes the description only when
// `piScriviDescr`. Answers true when the record was read, or written and stored. Errors are shown in the error
// dialog.
bool GestAppoggio(const QString& psCodice, int piNumero, QString& psMemo, int piScrivi, int piMsgNonTrovato,
                  QString& psDescr, int piScriviDescr);

// The common database's name: `psNomeDb`, with `psDrive` in front when it is not an absolute path, a network path
// ("\\server"), a drive path ("C:...") or a connect text of this system's engines ("PG;", "SQLITE;", "ODBC;").
QString NomeDbComune(const QString& psNomeDb, const QString& psDrive);

// True when `psNomeDb` takes a drive in front (see NomeDbComune).
bool VuoleDrive(const QString& psNomeDb);

} // namespace shell
