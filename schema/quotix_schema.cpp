// quotix-schema: prints the DDL of the company database, or writes a new demo company.
//   quotix-schema sqlite | postgresql        the creation script on standard output
//   quotix-schema demo <connect text>        schema and demo company into a new SQLite file or PostgreSQL database
// A PostgreSQL password is best left out of the connect text (the process list shows it to every local user):
// it is then taken from PGPASSWORD, or asked for on the terminal when the server wants one.
#include "LocaleFisso.h"
#include "Schema.h"

#include <ErroreEsecuzione.h>
#include <ErroriDatabase.h>
#include <GestConnessioni.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

namespace {

int uso(QTextStream& err) {
    err << "Uso: quotix-schema sqlite | postgresql\n"
           "     quotix-schema demo <file SQLite | PG;HOST=h;PORT=p;DATABASE=d;UID=u>\n"
           "     (la password PostgreSQL da PGPASSWORD o chiesta sul terminale)\n";
    return 2;
}

// The password typed on the terminal, without echo; empty when standard input is not a terminal.
QString ChiediPassword(QTextStream& err) {
    if (!::isatty(STDIN_FILENO))
        return QString();
    err << "Password: " << Qt::flush;
    termios prima{};
    const bool eco = ::tcgetattr(STDIN_FILENO, &prima) == 0;
    if (eco) {
        termios senzaEco = prima;
        senzaEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &senzaEco);
    }
    QTextStream in(stdin);
    const QString password = in.readLine();
    if (eco)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &prima);
    err << '\n';
    return password;
}

void CreaDemoPostgres(const QString& testo, QTextStream& err) {
    if (QRegularExpression(QStringLiteral("(^|;)\\s*PWD\\s*="), QRegularExpression::CaseInsensitiveOption)
            .match(testo)
            .hasMatch())
        err << "Attenzione: una password nel testo di connessione è visibile agli altri utenti del sistema; "
               "meglio PGPASSWORD o la richiesta sul terminale\n";
    GestConnessioni gestore;
    gestore.ScriviProprieta(QStringLiteral("DbSqlPubPWD"), 12, qEnvironmentVariable("PGPASSWORD"));
    QString connessione;
    try {
        connessione = gestore.ApriConnessione(testo);
    } catch (const ErroreEsecuzione& e) {
        const bool rifiutata =
            e.numero() == NumeriErrore::AccessoNegato || e.numero() == NumeriErroreDb::PasswordNonValida;
        const QString password = rifiutata ? ChiediPassword(err) : QString();
        if (password.isEmpty())
            throw;
        gestore.ScriviProprieta(QStringLiteral("DbSqlPubPWD"), 12, password);
        connessione = gestore.ApriConnessione(testo);
    }
    QSqlDatabase db = gestore.DatabaseConnessione(connessione);
    schema::CreaSchema(db);
    schema::CreaDittaDemo(db);
}

int creaDemo(const QString& testo, QTextStream& out, QTextStream& err) {
    const bool postgres = testo.trimmed().startsWith(QLatin1String("PG;"), Qt::CaseInsensitive);
    if (!postgres && QFileInfo::exists(testo)) {
        err << "Il file " << testo << " esiste già: la ditta demo si crea solo in un file nuovo\n";
        return 1;
    }
    try {
        if (postgres)
            CreaDemoPostgres(testo, err);
        else
            schema::CreaFileDittaDemo(testo);
    } catch (const ErroreEsecuzione& e) {
        err << e.descrizione() << '\n';
        return 1;
    }
    // The connect text may hold a password: only the file name is echoed.
    out << "Ditta demo creata" << (postgres ? QString() : QStringLiteral(" in ") + testo) << '\n';
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FissaLocaleQt();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList argomenti = app.arguments().mid(1);
    try {
        if (argomenti.size() == 1 && argomenti[0].compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0) {
            out << schema::ScriptDdl(Dialetto::SQLite);
            return 0;
        }
        if (argomenti.size() == 1 && argomenti[0].compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0) {
            out << schema::ScriptDdl(Dialetto::PostgreSQL);
            return 0;
        }
    } catch (const ErroreEsecuzione& e) {
        err << e.descrizione() << '\n';
        return 1;
    }
    if (argomenti.size() == 2 && argomenti[0].compare(QLatin1String("demo"), Qt::CaseInsensitive) == 0)
        return creaDemo(argomenti[1], out, err);
    return uso(err);
}
