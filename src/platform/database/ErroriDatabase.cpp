#include "ErroriDatabase.h"

#include <QRegularExpression>
#include <QSqlError>

namespace ErroriDatabase {

namespace {

bool chiaveDuplicata(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    if (codice == QLatin1String("23505") || codice == QLatin1String("1555") || codice == QLatin1String("2067"))
        return true;
    // Older SQLite builds report only the primary code 19 (constraint) for every constraint.
    return codice == QLatin1String("19") &&
           errore.databaseText().contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive);
}

bool accessoNegato(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    if (codice == QLatin1String("28P01") || codice == QLatin1String("28000"))
        return true;
    // A refused connection often comes without a state code: the server's text says why.
    if (errore.type() != QSqlError::ConnectionError)
        return false;
    const QString testo = errore.databaseText() + errore.driverText();
    return testo.contains(QLatin1String("authentication failed"), Qt::CaseInsensitive) ||
           testo.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
           testo.contains(QLatin1String("Login failed"), Qt::CaseInsensitive);
}

bool fileDanneggiato(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    return codice == QLatin1String("11") || codice == QLatin1String("26");
}

bool discoPieno(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    return codice == QLatin1String("13") || codice == QLatin1String("53100");
}

} // namespace

bool PasswordRifiutata(const QSqlError& errore) {
    if (errore.nativeErrorCode() == QLatin1String("28P01"))
        return true;
    if (errore.type() != QSqlError::ConnectionError)
        return false;
    const QString testo = errore.databaseText() + errore.driverText();
    return testo.contains(QLatin1String("password authentication failed"), Qt::CaseInsensitive) ||
           testo.contains(QLatin1String("no password supplied"), Qt::CaseInsensitive);
}

long NumeroErrore(const QSqlError& errore) {
    if (chiaveDuplicata(errore))
        return NumeriErrore::ChiaveDuplicata;
    if (accessoNegato(errore))
        return NumeriErrore::AccessoNegato;
    if (fileDanneggiato(errore))
        return NumeriErroreDb::DatabaseNonRiconosciuto;
    if (discoPieno(errore))
        return NumeriErroreDb::DiscoPieno;
    return NumeriErroreDb::ErroreDatabase;
}

ErroreEsecuzione Errore(const QSqlError& errore, const QString& origine) {
    const long numero = NumeroErrore(errore);
    QString descrizione;
    if (numero == NumeriErrore::ChiaveDuplicata)
        descrizione = QStringLiteral("Valore duplicato in un indice univoco o nella chiave primaria");
    else if (numero == NumeriErrore::AccessoNegato)
        descrizione = QStringLiteral("Accesso al database negato: utente o password non validi");
    else if (numero == NumeriErroreDb::DatabaseNonRiconosciuto)
        descrizione = QStringLiteral("Database non riconosciuto o danneggiato");
    else if (numero == NumeriErroreDb::DiscoPieno)
        descrizione = QStringLiteral("Spazio su disco esaurito per il database: le modifiche non sono state salvate. "
                                     "Liberare spazio e riprovare");
    else
        descrizione = QStringLiteral("Errore del database");
    QString dettaglio = errore.databaseText().trimmed();
    if (dettaglio.isEmpty())
        dettaglio = errore.driverText().trimmed();
    if (!dettaglio.isEmpty())
        descrizione += QStringLiteral(" (") + MascheraPassword(dettaglio) + QLatin1Char(')');
    return ErroreEsecuzione(numero, descrizione, origine);
}

void Solleva(const QSqlError& errore, const QString& origine) {
    throw Errore(errore, origine);
}

void Solleva(long numero, const QString& descrizione, const QString& origine) {
    throw ErroreEsecuzione(numero, descrizione, origine);
}

QString MascheraPassword(const QString& testo) {
    static const QRegularExpression pwd(QStringLiteral("\\b(PWD|PASSWORD)\\s*=\\s*(\\{[^}]*\\}|[^;]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString risultato = testo;
    risultato.replace(pwd, QStringLiteral("PWD=***"));
    return risultato;
}

} // namespace ErroriDatabase
