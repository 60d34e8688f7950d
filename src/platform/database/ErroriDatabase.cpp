#include "ErroriDatabase.h"

#include <QRegularExpression>
#include <QSqlError>

#include "Riconnessione.h"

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

bool valoreTroppoLungo(const QSqlError& errore) {
    return errore.nativeErrorCode() == QLatin1String("22001");
}

// A statement the server cancelled: the watch on the program's waits asked it, finding no answer in time.
bool annullataDalServer(const QSqlError& errore) {
    return errore.nativeErrorCode() == QLatin1String("57014");
}

bool recordBloccato(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    // SQLite: busy or locked, with their extended codes; PostgreSQL: lock wait timed out, deadlock
    static const char* const codici[] = {"5", "6", "261", "262", "517", "518", "773", "55P03", "40P01"};
    for (const char* c : codici)
        if (codice == QLatin1String(c))
            return true;
    return false;
}

} // namespace

bool ConnessionePersa(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    // class 08: connection exception; 57P01-57P03: the server shut down, crashed or is starting
    if (codice.startsWith(QLatin1String("08")) || codice == QLatin1String("57P01") ||
        codice == QLatin1String("57P02") || codice == QLatin1String("57P03"))
        return true;
    // The server gives each error of its own a state code: one without it comes from the client library, and is
    // a lost connection when a server connection of the program is broken. The library's words are no guide: they
    // follow the desktop's language.
    return codice.isEmpty() && errore.type() != QSqlError::NoError && Riconnessione::UnaInterrotta();
}

bool PasswordRifiutata(const QSqlError& errore) {
    if (errore.nativeErrorCode() == QLatin1String("28P01"))
        return true;
    if (errore.type() != QSqlError::ConnectionError)
        return false;
    // the server's own words, in the language of its configuration (a password left out is told by the client
    // library's state: SondaPg)
    const QString testo = errore.databaseText() + errore.driverText();
    return testo.contains(QLatin1String("password authentication failed"), Qt::CaseInsensitive);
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
    if (ConnessionePersa(errore))
        return NumeriErroreDb::ConnessionePersa;
    if (valoreTroppoLungo(errore))
        return NumeriErroreDb::ValoreTroppoLungo;
    if (recordBloccato(errore))
        return NumeriErroreDb::RecordBloccato;
    return NumeriErroreDb::ErroreDatabase;
}

QString DescrizioneConnessionePersa(const QString& nonFatto) {
    const QString cosa =
        nonFatto.trimmed().isEmpty() ? QStringLiteral("l'operazione non è stata eseguita") : nonFatto.trimmed();
    return QStringLiteral("Connessione al database interrotta: ") + cosa +
           QStringLiteral(". Il programma si ricollega al prossimo comando; se il server non risponde, "
                          "le finestre si possono chiudere senza perdere i dati già salvati");
}

ErroreEsecuzione Errore(const QSqlError& errore, const QString& origine, const QString& nonFatto) {
    const long numero = NumeroErrore(errore);
    // A cause recognised is told in Italian alone: the engine's English would only repeat it.
    switch (numero) {
    case NumeriErrore::ChiaveDuplicata:
        return ErroreEsecuzione(numero, QStringLiteral("Valore duplicato in un indice univoco o nella chiave primaria"),
                                origine);
    case NumeriErroreDb::DiscoPieno:
        return ErroreEsecuzione(numero,
                                QStringLiteral("Spazio su disco esaurito per il database: le modifiche non sono state "
                                               "salvate. Liberare spazio e riprovare"),
                                origine);
    case NumeriErroreDb::ConnessionePersa:
        return ErroreEsecuzione(numero, DescrizioneConnessionePersa(nonFatto), origine);
    case NumeriErroreDb::ValoreTroppoLungo:
        return ErroreEsecuzione(numero,
                                QStringLiteral("Un testo è più lungo di quanto il database possa contenere: "
                                               "le modifiche non sono state salvate. Accorciarlo e riprovare"),
                                origine);
    case NumeriErroreDb::RecordBloccato:
        return ErroreEsecuzione(numero,
                                QStringLiteral("I dati sono occupati da un'altra postazione: l'operazione non è stata "
                                               "eseguita. Riprovare fra qualche istante"),
                                origine);
    default:
        break;
    }
    if (annullataDalServer(errore))
        return ErroreEsecuzione(numero,
                                QStringLiteral("Il server del database non ha risposto in tempo: l'operazione è stata "
                                               "annullata e non ha avuto effetto. Riprovare fra qualche istante"),
                                origine);
    QString descrizione;
    if (numero == NumeriErrore::AccessoNegato)
        descrizione = QStringLiteral("Accesso al database negato: utente o password non validi");
    else if (numero == NumeriErroreDb::DatabaseNonRiconosciuto)
        descrizione = QStringLiteral("Database non riconosciuto o danneggiato");
    else
        descrizione = QStringLiteral("Errore del database");
    QString dettaglio = errore.databaseText().trimmed();
    if (dettaglio.isEmpty())
        dettaglio = errore.driverText().trimmed();
    if (!dettaglio.isEmpty())
        descrizione += QStringLiteral(" (") + MascheraPassword(dettaglio) + QLatin1Char(')');
    return ErroreEsecuzione(numero, descrizione, origine);
}

void Solleva(const QSqlError& errore, const QString& origine, const QString& nonFatto) {
    throw Errore(errore, origine, nonFatto);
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
