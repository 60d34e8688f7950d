#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class AiutiDecodifiche;
class ContestoSuite;
class GestConnessioni;
class MenuClient;

class QWidget;

namespace shell {

class frmPrincipale;
class scMenuComandiClie;
class scCrvUtilPrg;

// The shell's program-wide variables, in one place.
struct Globali {
    // Program-wide objects, owned by the start-up and released by the closing sequence.
    MenuClient* ggMenuClient = nullptr;
    GestConnessioni* ggGestConn = nullptr;
    ContestoSuite* ggContesto = nullptr; // the suite context handed to the components (made by the company settings)
    QString gsConnPrimaria;              // the connection every statement runs on
    QString gsConnComune;                // the menu's common database, opened on demand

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
    QDate gdDataLavoro;                                   // the menu's working date
    QString gsDescDitta;                                  // company description (window captions)
    int giNumDecQta = 0;                                  // decimals of quantities
    int giNumDecQtaBis = 0;                               // the same, read again for the stock and row totals
    QString gsMascQta;                                    // mask of quantities
    QString gsMascLireIns;                                // Lira mask with the digit argument "#"
    QString gsMascLire;                                   // Lira mask
    QString gsMascEuroIns;                                // Euro mask with the digit argument "#"
    QString gsMascEuro;                                   // Euro mask
    int giNumDecMonDitta = 2;                             // decimals of the company currency
    QString gsMascMonDittaIns;                            // company-currency mask with the digit argument
    long glColoreTesto = static_cast<long>(0x80000008L);  // the system's window text colour
    long glColoreGrigio = static_cast<long>(0x80000011L); // the system's grey text colour
    long glColoreFocus = 0xFFFF80L;                       // background of the field with the focus
    long glColoreNoFocus = static_cast<long>(0x80000005L); // background of a field without the focus
    long glColoreForm = 0;                                 // window background; 0 keeps the designed one
    QString gsTastierinoVirgola;                           // "S": the keypad's decimal key types a comma
    QString gsDecodHelpAbil = QStringLiteral("N");         // option of the code decoding
    bool gbDecodHelpPersKey = false;                       // personal keys of the code decoding
    QSqlDatabase ggDbDao;                                  // the company database: the primary connection's
    QString gsFormatoData = QStringLiteral("dd/mm/yyyy");  // date format of the program
    QStringList gsTipiBarCode;                             // composite barcode kinds ("12", "39", "13", "E8", "UA")
    QStringList gsPrefBarCode;                             // their prefixes, read on first use

    // Shell state
    QString gsBeepCome;            // the acoustic signal: blank, "freq[;ms]" or a sound file
    bool gbChiusuraDaMenu = false; // the menu's "fine" is running, or a window failed to load
    QString gsMotivoNoChiusura;    // why the last close was refused ("Maschera Modal")
    QString gsKeyPrgPrim;          // launch keys reported to the menu
    QString gsKeyPrgSec;
    int giRicCodBar = 0;                        // article search: 0 by code, else by barcode first
    int giInChiusura = 0;                       // 1 while every window is being unloaded
    QString gsStatoFinestra;                    // "2": the user's windows open maximised
    frmPrincipale* ggFormPrincipale = nullptr;  // the hidden main window, loaded for the program's life
    scMenuComandiClie* ggComandiMenu = nullptr; // the menu link holder
    QWidget* ggFormAiuto = nullptr;             // the lookup component's shared window, when there is one

    // Screen, zoom and field checks
    double gdRisVidGenerale = 0; // "Risoluzione Video"/"Generale": -1 off, -2 per window, 0 automatic
    double gdRisVidBase = 0;     // factor of a window without an entry of its own
    double gdRisVidMsgCom = -2;  // the message dialog's factor
    double gdRisVidStampa = -2;  // the print windows' factor
    double gdRisVidHelp = -2;    // the lookup window's factor
    long glColoreErrore = 255;   // background of an invalid field (Windows colour number)
    long glColoreSfondo = static_cast<long>(0x80000005L); // background of a valid field: the system's
    QString gsDataMinima = QStringLiteral("01/01/1900");  // the smallest date a date field accepts
    QString gsFileHelp;                                   // the help (switch "H"): a folder or a file of HTML pages

    // Start-up and program parameters
    QString gsDimIcone;           // toolbar image size code ("p")
    QString gsSwitchM;            // switch "M": the menu's identifier
    QString gsNomePrg;            // switch "P" up to its first blank: the program's name at the menu
    QString gsParamPrg;           // the rest of switch "P"
    QString gsRispostaMenu;       // the menu's answer to "PrepProcCorr", then to "AddSeg"
    QString gsNomeDb;             // menu "NomeDBCorv": the company database
    QString gsConnectDb;          // menu "ConnectDBCorv": how to reach it (may hold a password)
    QString gsSepDecimali;        // decimal separator of numbers in texts
    QSqlDatabase ggDbComune;      // the common database, while gsConnComune is open
    bool gbLisSpostaCurs = false; // INI "Config"/"LisSpostaCurs" is "S"
    bool gbLisClickNoSel = false; // INI "Config"/"LisClickNoSel" is "S"
    QString gsGesArtFor;          // menu "Mag.GesArtFor"
    QString gsGesTaglie;          // menu "Mag.GesTaglie"
    QString gsPartitaEnse;        // personal "Preventivi"/"PartitaEnse"
    QString gsDescPersTest1;      // personal captions of the header's free fields
    QString gsDescPersTest2;
    QString gsDescPersTest3;
    QString gsDescPersDet1; // personal captions of the rows' free fields
    QString gsDescPersDet2;
    QString gsDescPersDet3;
    QString gsDescPersDet4;
    QString gsScoZona;     // personal "Preventivi"/"ScoZona"
    QString gsSezLettFile; // INI section of the file-loading parameters
    QString gsLogin;       // menu "Login"
    QString gsTabAgg1;     // further tables of the document kind: none for quotes
    QString gsTabAgg1App;
    QString gsTabAgg2;
    QString gsTabAgg2App;
    QString gsTabAgg3;
    QString gsTabAgg3App;
    QString gsTabAgg4;

    // Locks, numbering and print
    QString gsHandleLock; // handle of the document lock taken with the alias "Standard"

    // Lookup component, code decoding and lookup lists
    scCrvUtilPrg* ggCrvUtilPrg = nullptr;     // the holder of the lookup component
    AiutiDecodifiche* ggAiutoDecod = nullptr; // the lookup component (ggCrvUtilPrg->ogCrvAiuto())
    QString gsNoDecInattivi;                  // personal "Articoli"/"NoDecInattivi", read on first use
    QString gsImmaginiArt;                    // personal "Articoli"/"Immagini": "S" article lookups show images
    QString gsDirImgArt;                      // folder of the article images
    double gdImgRapVertOriz = 0;              // personal "Articoli"/"ImgRapVertOriz"
    bool gbImgDimReali = true;                // personal "Articoli"/"ImgDimReali" is "S"
    QString gsImgDove;                        // personal "Articoli"/"ImgDove": side of the image; blank until read
    long glImgSpazio = 0;                     // room kept for the image (twips)
};

// The one instance.
Globali& globali();

} // namespace shell
