// quotix-schema: prints the DDL of the company database, or writes a new demo company.
//   quotix-schema sqlite | postgresql        the creation script on standard output
//   quotix-schema demo <connect text>        schema and demo company into a new SQLite file or PostgreSQL database
#include "Schema.h"

#include <ErroreEsecuzione.h>
#include <ErroriDatabase.h>
#include <GestConnessioni.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

int uso(QTextStream& err) {
    err << "Uso: quotix-schema sqlite | postgresql\n"
           "     quotix-schema demo <file SQLite | PG;HOST=h;PORT=p;DATABASE=d;UID=u;PWD=x>\n";
    return 2;
}

int creaDemo(const QString& testo, QTextStream& out, QTextStream& err) {
    const bool postgres = testo.trimmed().startsWith(QLatin1String("PG;"), Qt::CaseInsensitive);
    if (!postgres && QFileInfo::exists(testo)) {
        err << "Il file " << testo << " esiste già: la ditta demo si crea solo in un file nuovo\n";
        return 1;
    }
    try {
        // The connection manager opens only existing SQLite files: the new company starts as an empty one.
        if (!postgres) {
            QFile nuovo(testo);
            if (!nuovo.open(QIODevice::WriteOnly))
                throw ErroreEsecuzione(NumeriErroreDb::FileNonTrovato,
                                       QStringLiteral("Impossibile creare il file ") + testo);
        }
        GestConnessioni gestore;
        QSqlDatabase db = gestore.DatabaseConnessione(gestore.ApriConnessione(testo));
        schema::CreaSchema(db);
        schema::CreaDittaDemo(db);
    } catch (const ErroreEsecuzione& e) {
        err << e.descrizione() << '\n';
        if (!postgres)
            QFile::remove(testo);
        return 1;
    }
    // The connect text may hold a password: only the file name is echoed.
    out << "Ditta demo creata" << (postgres ? QString() : QStringLiteral(" in ") + testo) << '\n';
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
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
