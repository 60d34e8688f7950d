// quotix-demo: creates the demo company in a folder: an SQLite company database with the schema and the demo
// data, its menu parameter file "menu.ini" and the program INI "brenvo.ini".
//   quotix-demo <folder>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "ContestoProgramma.h"
#include "ErroreEsecuzione.h"
#include "FileDemo.h"
#include "LocaleFisso.h"
#include "Schema.h"

namespace {

const QString NomeDatabase = QStringLiteral("ditta-demo.db");

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FissaLocaleQt();
    ContestoProgramma contesto;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 2) {
        err << "Uso: quotix-demo <cartella>\n";
        return 2;
    }
    const QString cartella = QFileInfo(argomenti.at(1)).absoluteFilePath();
    const QString database = QDir(cartella).filePath(NomeDatabase);
    try {
        if (!QDir().mkpath(cartella))
            throw ErroreEsecuzione(75, QStringLiteral("Impossibile creare la cartella ") + cartella);
        if (!QFileInfo::exists(database))
            schema::CreaFileDittaDemo(database);
        const QString menu = shell::ScriviFileDemo(cartella, database);
        out << "Ditta demo pronta: " << menu << '\n';
    } catch (const ErroreEsecuzione& e) {
        err << e.descrizione() << '\n';
        return 1;
    }
    return 0;
}
