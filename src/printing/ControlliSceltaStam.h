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

// The e-mail panel's flags that save or clear one INI parameter each (ChePdfEmailSalva), in the order of the
// flag string sent to the INI files; a sender's own flags (FrmSceltaStam::miPosParTipo) are moved on by 100 for
// each further sender. A text box's flag is its index less 1000, a ChePdfEmailVal box's flag its own index.
namespace SalvaEmail {
enum : int {
    UsaPdfCreator = 1,
    UsaPdf995 = 2,
    PdfNomeFile = 3,
    CreatorAutosaveStart = 4,
    EmailTo = 5,
    EmailTipoInvio = 6, // the sender's sending kind (OptPETipoInvio)
    FileLog = 7,
    EmailInd = 8,
    EmailCentro = 9,
    EmailSmtpTipo = 10,
    EmailServerSmtp = 11,
    EmailReplay = 12,
    FlagNotifica = 13,
    EmailLogin = 14,
    EmailPwd = 15, // never saved: the passwords have their own store
    StampeEmail = 16,
    EmailNumTesto = 17,
    EmailPersOggetto = 18,
    EmailNumPorta = 19,
    UsaSsl = 20,
    EmailDirStunnel = 21,
    EmailTipoNum = 22, // the sender in use
};
} // namespace SalvaEmail

// The sending kinds of the e-mail panel (OptPETipoInvio), five for each sender: sender c's button of kind k is
// OptPETipoInvio[TipoInvioEmail::PerMittente * (c - 1) + k]. The first sender has no "Non usato".
namespace TipoInvioEmail {
enum : int {
    Sendmail = 0,
    Cdo = 1,
    Outlook = 2,
    See = 3,
    NonUsato = 4,
    PerMittente = 5,
};
} // namespace TipoInvioEmail

// The options of the panel that saves or deletes the print's options in the INI files, named after their INI key:
// a check box (Che) and its caption keep the option's number, and so does its value label (LabValParam), except the
// paper type's, which comes right after the tray's.
namespace OpzioneSalvata {
enum : int {
    StaVid = 0,
    ForzaVert = 1,
    FileName = 2,
    FileForm = 3,
    PathDefault = 4,
    SepCampi = 5,
    DelimStr = 6,
    NumNoForm = 7,
    Fatt = 8,
    MemVid = 9,
    FisFileName = 10,
    FisStampante = 11,
    FisMrAlt = 12,
    FisMrBas = 13,
    FisColonne = 14,
    FisRighe = 15,
    FisCodIniComp = 16,
    FisCodFinComp = 17,
    FisUtilComp = 18,
    NomeStampante = 19,
    NomePorta = 20,
    Cassetto = 21,
    PdfNomeAutom = 22,
    InviaEmail = 23,
    TipoCarta = 24,
    ValoreTipoCarta = 22, // the paper type's value label
};
} // namespace OpzioneSalvata

} // namespace printing
