#pragma once

#include <QString>

class GestConnessioni;
class MenuClient;

namespace shell {

// The shell's program-wide variables, in one place.
struct Globali {
    // Program-wide objects, owned by the start-up and released by the closing sequence.
    MenuClient* ggMenuClient = nullptr;
    GestConnessioni* ggGestConn = nullptr;
    QString gsConnPrimaria;   // the connection every statement runs on
    QString gsConnComune;     // the menu's common database, opened on demand

    // Document-type definition: the tables of the document kind being edited.
    QString gsTabTesta = QStringLiteral("QuotixTest");
    QString gsTabDett = QStringLiteral("QuotixDett");
    QString gsTabDettApp = QStringLiteral("QuotixDettApp");
    QString gsTabLiv = QStringLiteral("QuotixLiv");
    QString gsTabLivApp = QStringLiteral("QuotixLivApp");
    QString gsTabSpese = QStringLiteral("QuotixSpese");
    QString gsTabNumer = QStringLiteral("NumerPrev");
    QString gsTipoDoc = QStringLiteral("P");
    QString gsDescDoc = QStringLiteral("Il Preventivo");

    // INI files and menu parameters

    // Company settings
};

// The one instance.
Globali& globali();

} // namespace shell
