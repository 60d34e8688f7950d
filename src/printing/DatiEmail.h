#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class MotoreStampa;

// The e-mail data of a running print: the last step before the print engine sends its PDF.
namespace printing {

// The error number of missing sending data.
constexpr long ErroreDatiEmailMancanti = -123;

// Checks that login, password, SMTP server and a recipient are there, fills the placeholders of the subject
// and text templates and copies the e-mail settings into the named parameters of the running print's options
// (asked of `motore` at every access). Does nothing unless the options' "EmailInvia" is true. Missing data raise
// ErroreEsecuzione -123 with a two-line description (the password only as "Sì"/"No") before anything is
// written; other failures of the menu link or the database pass to the caller.
void PreparaDatiEmail(MotoreStampa& motore, const QString& psDestinatario);

// The values the placeholders of a template stand for, read when the template is filled.
struct ValoriSegnaposto {
    QString persOggetto, terminale, login, gruppo, descCorv, codiceCorv, idCorvane, descPrg, titolo, codSta;
};
// A template with its placeholders (§Name§, letter case ignored) filled in order; `oggetto` true knows the time
// as §Ora§ ("hh:nn"), false as §OraRid§ ("hhnn"). A placeholder brought in by an earlier one is filled too.
// `adesso` answers the clock, read again for each date and time placeholder.
QString CompilaSegnaposto(const QString& modello, const ValoriSegnaposto& valori, bool oggetto,
                          const std::function<QDateTime()>& adesso = &QDateTime::currentDateTime);

} // namespace printing
