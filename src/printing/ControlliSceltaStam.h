#pragma once

// The print choice window's boxes by the index each keeps, named after what it holds. An e-mail sender's
// boxes are those of the first sender moved on by 100 for each further sender; a box's "Cerca" button and its
// check box that saves it in the INI file have the same index (less 1000 for the check box).

namespace printing {

// The text boxes (txt).
namespace CampoSceltaStam {
enum : int {
    PaginaDaStampante = 10,  // the page range printed on the printer ...
    PaginaAStampante = 20,   //
    PaginaDaVideo = 30,      // ... and shown on the screen
    PaginaAVideo = 40,       //
    PdfNomeFile = 1003,      // the PDF file's name
    EmailTo1 = 1005,         // the fixed recipients
    FileLog = 1007,          // the sending's log file
    EmailInd = 1008,         // the sender's address, its centre's description, the server's kind (CDO only) ...
    EmailCentro = 1009,      //
    EmailSmtpTipo = 1010,    //
    EmailServerSmtp = 1011,  // ... the SMTP server, the reply address, the login and its password ...
    EmailReplay = 1012,      //
    EmailLogin = 1014,       //
    EmailPwd = 1015,         //
    EmailNumTesto = 1017,    // ... the text's number, the subject's description, the SMTP port
    EmailPersOggetto = 1018, //
    EmailNumPorta = 1019,    //
    EmailDirStunnel = 1021,  // the stunnel folder
    EmailTo2 = 1505,         //
    EmailTo3 = 1515,         //
    EmailToTemp = 1520,      // the recipient of this sending only, with its lookup and its description (Lab)
};
} // namespace CampoSceltaStam

// The e-mail panel's flags (ChePdfEmailVal).
namespace CasellaEmail {
enum : int {
    UsaPdfCreator = 1,        //
    UsaPdf995 = 2,            //
    CreatorAutosaveStart = 4, //
    FlagNotifica = 13,        // ask for a read receipt
    StampeEmail = 16,         // the prints go by e-mail
    UsaSsl = 20,              // the sender's SSL (moved on by 100 for each further sender)
};
} // namespace CasellaEmail

} // namespace printing
