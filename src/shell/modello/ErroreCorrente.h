#pragma once

#include <QString>
#include <QVariant>

namespace shell {

// The error being handled: inside a catch block, the exception caught; outside one, nothing (number 0).
struct DatiErrore {
    long numero = 0;
    QString messaggio;
    QString origine;
};

// Reads the exception in flight (ErroreEsecuzione with its number and origin; any other std::exception as
// number 0 with its text). Never throws.
DatiErrore ErroreCorrente();

// psMsgAggPri + "Errore(" + number + "): " + description + psMsgAggDop. A missing description is the current
// error's message, followed by " - " and its origin when that is not blank; a missing number the current one.
QString TestoErrore(const QVariant& pvError, const QVariant& pverr, const QString& psMsgAggPri,
                    const QString& psMsgAggDop);

// MostraErrore: the same text in the system message box, exclamation icon, OK only, under the application title.
// Answers the message box's answer.
int MostraErrore(const QVariant& pvError = QVariant(), const QVariant& pverr = QVariant(),
                 const QString& psMsgAggPri = QString(), const QString& psMsgAggDop = QString());

// The application title shown on the program's dialogs.
QString TitoloApplicazione();

} // namespace shell
