#pragma once

#include <QString>

// Where the places the program's settings name live on this system: the installation file and the system
// settings folder under /etc/quotix, the program's own folder beside the executable.
namespace PercorsiSistema {

// The system settings folder ("/etc/quotix"), without a trailing separator.
QString CartellaSistema();
// The installation file that names the program INI ("/etc/quotix/BrenvoInst.ini").
QString FileInstallazione();
// The program's folder: the folder of the executable.
QString CartellaProgramma();
// The program's "main" folder searched for the program INI; here the folder of the executable too.
QString CartellaMain();
// `nome` inside `cartella`, joined with one separator.
QString Unisci(const QString& cartella, const QString& nome);

// Moves the system settings folder elsewhere (tests, or an installation outside /etc); blank restores it.
void ImpostaCartellaSistema(const QString& cartella);

} // namespace PercorsiSistema
