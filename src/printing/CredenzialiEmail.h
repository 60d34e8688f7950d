#pragma once

#include <QString>

// The e-mail passwords of the sending configurations ("EmailPwd", "EmailPwd1" to "EmailPwd3"). They live in a
// file of the user's own configuration folder readable by its owner only (folder 0700, file 0600), never among
// the menu parameters or in an INI file the terminals share, and are never shown or logged.
namespace printing {

class CredenzialiEmail {
public:
    // The stored password of that parameter name (letter case ignored); nothing when none was stored.
    static bool Leggi(const QString& nome, QString& password);
    // Stores (or, with a blank password, removes) the password; false when the file cannot be written.
    static bool Scrivi(const QString& nome, const QString& password);
    // The file in use: $XDG_CONFIG_HOME/quotix/credenziali-email (tests point it elsewhere; blank: default).
    static QString File();
    static void ImpostaFile(const QString& percorso);
};

// True for a parameter name that holds a password ("EmailPwd" with or without its configuration number).
bool NomePassword(const QString& nome);

} // namespace printing
