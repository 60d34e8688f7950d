#pragma once

#include <QString>

class GestConnessioni;
class MenuClient;

class QWidget;

namespace shell {

class frmPrincipale;
class scMenuComandiClie;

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
    QString gsIniTerminale; // full path of the program INI of this workstation
    QString gsIniComune;    // full path of the second INI shared by the workstations; blank when none

    // Company settings
    QString gsMonetaDitta = QStringLiteral("Euro");       // company currency code
    QString gsCodLira = QStringLiteral("L.");             // the Lira's currency code
    QString gsCodEuro = QStringLiteral("Euro");           // the Euro's currency code
    QString gsOperCambio = QStringLiteral("/");           // Lira exchange operator: "/" or "*"
    QString gsCambioLiraEuro = QStringLiteral("1936,27"); // Lire per Euro, an Italian number text
    int giNumDecLire = 2;                                 // decimals of the Lira (2 when not in Monete)
    int giNumDecEuro = 2;                                 // decimals of the Euro
    QString gsArrotIvaEuro = QStringLiteral("A");         // "S": VAT rounded away from zero
    bool gbArrUnitIntermedio = false;                     // net unit prices rounded before the quantity multiplies them

    // Shell state
    QString gsBeepCome;                    // the acoustic signal: blank, "freq[;ms]" or a sound file
    bool gbChiusuraDaMenu = false;         // the menu's "fine" is running, or a window failed to load
    QString gsMotivoNoChiusura;            // why the last close was refused ("Maschera Modal")
    QString gsKeyPrgPrim;                  // launch keys reported to the menu
    QString gsKeyPrgSec;
    int giRicCodBar = 0;                   // article search: 0 by code, else by barcode first
    int giInChiusura = 0;                  // 1 while every window is being unloaded
    QString gsStatoFinestra;               // "2": the user's windows open maximised
    frmPrincipale* ggFormPrincipale = nullptr;      // the hidden main window, loaded for the program's life
    scMenuComandiClie* ggComandiMenu = nullptr;     // the menu link holder
    QWidget* ggFormAiuto = nullptr;                 // the lookup component's shared window, when there is one

    // Screen, zoom and field checks
    double gdRisVidGenerale = 0;           // "Risoluzione Video"/"Generale": -1 off, -2 per window, 0 automatic
    double gdRisVidBase = 0;               // factor of a window without an entry of its own
    double gdRisVidMsgCom = -2;            // the message dialog's factor
    double gdRisVidStampa = -2;            // the print windows' factor
    double gdRisVidHelp = -2;              // the lookup window's factor
    long glColoreErrore = 255;             // background of an invalid field (Windows colour number)
    long glColoreSfondo = static_cast<long>(0x80000005L);   // background of a valid field: the system's
    QString gsDataMinima = QStringLiteral("01/01/1900");    // the smallest date a date field accepts
    QString gsFileHelp;                    // the help (switch "H"): a folder or a file of HTML pages

    // Locks, numbering and print
    QString gsHandleLock;                  // handle of the document lock taken with the alias "Standard"
};

// The one instance.
Globali& globali();

} // namespace shell
