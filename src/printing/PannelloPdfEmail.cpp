// The PDF and e-mail parameters panel of the print choice window: filling, checking, storing, the INI flag
// text, and the closing that answers the e-mail login request.
#include "PannelloPdfEmail.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "CodiciTasti.h"
#include "ControlliSceltaStam.h"
#include "CredenzialiEmail.h"
#include "Dialoghi.h"
#include "EmailClienti.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "OpzioniStampa.h"
#include "ParPdfEmail.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"

namespace printing {

namespace {

// A message with the single button Ok, so its callers ignore the answer.
int Messaggio(const QString& testo) {
    return shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                                    QVariant(), 1);
}

// 1 for "&Sì", 2 for "&No".
int Domanda(const QString& testo) {
    return shell::frmMsgCom::msgCom(testo, QStringLiteral("&Sì"), QStringLiteral("&No"), QVariant(), QVariant(), 80,
                                    false, 600, QVariant(), 1);
}

// Only the letter S counts as yes, in either case and with blanks around it: " s " is true, while
// "Si", "1" and an empty value are false.
bool ESi(const QString& valore) {
    return valore.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

// Wider than ESi because AggIniPE stores the notification flag as a bool and not as a letter.
// "true", "vero", "1" and "-1" are true; "0", an empty value and any other word are false, since
// toInt() gives 0 for text that is not a number.
bool Vero(const QString& valore) {
    const QString v = valore.trimmed();
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           v.compare(QLatin1String("vero"), Qt::CaseInsensitive) == 0 || v.toInt() != 0;
}

// Read as text whatever type was stored, so the callers can compare letters and fill fields in the
// same way.
QString Par(const QString& nome) {
    return LeggiParPdfEmail(nome).toString();
}

// A whole number as the numeric fields show it, 0 as an empty field. Read as 32-bit: SMTP ports go up to 65535.
QString Numero(const QString& valore) {
    const int n = ggUtil().ValoreLong(valore, true, true);
    return n == 0 ? QString() : QString::number(n);
}

// The flags of the second and third sender are those of the first plus 100 and 200. The remainder
// removes that offset, so one test recognises the password of all three.
bool Password(int flag) {
    return flag % 100 == SalvaEmail::EmailPwd;
}

} // namespace

// Takes the window's current size, comes to the front, resets the boxes of what to save and
// reloads the fields. Whatever was typed and not stored before the last closing is lost here.
void PannelloPdfEmail::Apri() {
    // over the whole window, at the size the window has now
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    for (auto it = ChePdfEmailSalva.begin(); it != ChePdfEmailSalva.end(); ++it) {
        // The passwords are kept in their own owner-only store and never go to a shared INI file.
        it.value()->setChecked(!Password(it.key()));
        // Disabled as well as unticked, so the user cannot tick a password by hand. SalvaCancIniPE
        // checks it once more when it builds the flags.
        it.value()->setEnabled(!Password(it.key()));
    }
    MostraIniPE();
}

// Fills every field from the stored parameters and is the reverse of AggIniPE: a parameter added
// to one must be added to the other. The controls are taken from their maps without a null test,
// so all of them must exist before the first call.
void PannelloPdfEmail::MostraIniPE() {
    ChePdfEmailVal[CasellaEmail::UsaPdfCreator]->setChecked(ESi(Par(QStringLiteral("UsaPdfCreator"))));
    ChePdfEmailVal[CasellaEmail::UsaPdf995]->setChecked(ESi(Par(QStringLiteral("UsaPdf995"))));
    txt[CampoSceltaStam::PdfNomeFile]->setText(Par(QStringLiteral("PdfNomeFile")));
    ChePdfEmailVal[CasellaEmail::CreatorAutosaveStart]->setChecked(ESi(Par(QStringLiteral("CreatorAutosaveStart"))));
    txt[CampoSceltaStam::EmailTo1]->setText(Par(QStringLiteral("EmailTo1")));
    txt[CampoSceltaStam::EmailTo2]->setText(Par(QStringLiteral("EmailTo2")));
    txt[CampoSceltaStam::EmailTo3]->setText(Par(QStringLiteral("EmailTo3")));

    // Brings the recipient number into 1-3: a missing value or 0 gives 1, 2 stays 2 and 5 falls
    // back to 1. It must be right before MostraEmailToCor, which picks the visible field by it.
    miEmailToCor = std::max(1, int(ggUtil().ValoreInteger(Par(QStringLiteral("EmailToNum")), true, true)));
    if (miEmailToCor > 3)
        miEmailToCor = 1; // the combo holds three recipients only
    MostraEmailToCor(true);

    // The stored number says two things. 0 or nothing means a single configuration with bare
    // names; 1 or more means three configurations with suffixed names, and which one is current.
    miTipoEmailCor = std::max(0, int(ggUtil().ValoreInteger(Par(QStringLiteral("EmailTipoNum")), true, true)));
    // Taken before the number is corrected below. A stored 7 is still "multiple" with sender 1
    // current, and a stored 0 is "single" although the number then becomes 1; tested afterwards,
    // it would always be true.
    mbTipiEmailMultipli = miTipoEmailCor >= 1;
    if (miTipoEmailCor > 3)
        miTipoEmailCor = 1;
    if (!mbTipiEmailMultipli)
        miTipoEmailCor = 1;
    MostraEmailTipoCor(true);

    // Each sender has its own names and its own controls. For c = 3 the suffix is "3" and the
    // field offset 200, so "EmailLogin3" goes to field EmailLogin + 200. A single configuration
    // reads the names without suffix into the first sender's controls and leaves the others alone.
    for (int c = 1; c <= (mbTipiEmailMultipli ? 3 : 1); ++c) {
        const QString s = mbTipiEmailMultipli ? QString::number(c) : QString();
        const int o = 100 * (c - 1);
        // The radio buttons have their own step between senders, PerMittente, and not the 100 of
        // the fields.
        const int b = TipoInvioEmail::PerMittente * (c - 1);
        const QString tipo = Par(QStringLiteral("EmailTipoInvio") + s).trimmed().toUpper();
        // Sendmail is also the answer for an unknown letter, and for an empty type on the first
        // sender. Only senders 2 and 3 can be shown as unused.
        int scelta = TipoInvioEmail::Sendmail;
        if (tipo == QLatin1String("C"))
            scelta = TipoInvioEmail::Cdo;
        else if (tipo == QLatin1String("O"))
            scelta = TipoInvioEmail::Outlook;
        else if (tipo == QLatin1String("E"))
            scelta = TipoInvioEmail::See;
        else if (tipo.isEmpty() && c > 1)
            scelta = TipoInvioEmail::NonUsato;
        OptPETipoInvio[b + scelta]->setChecked(true);
        // The panel shows the bare addresses, never the centre's name in front of them.
        txt[CampoSceltaStam::EmailInd + o]->setText(LeggiParametroEmail(QStringLiteral("EmailInd") + s));
        txt[CampoSceltaStam::EmailReplay + o]->setText(LeggiParametroEmail(QStringLiteral("EmailReplay") + s));
        // Pairs of field number and parameter name, completed in the loop with the sender's offset
        // and suffix. These fields need no conversion; numbers and check boxes are handled
        // separately below.
        const std::pair<int, const char*> testi[] = {{CampoSceltaStam::EmailCentro, "EmailCentro"},
                                                     {CampoSceltaStam::EmailSmtpTipo, "EmailSMTPtipo"},
                                                     {CampoSceltaStam::EmailServerSmtp, "EmailServerSMTP"},
                                                     {CampoSceltaStam::EmailLogin, "EmailLogin"},
                                                     {CampoSceltaStam::EmailPwd, "EmailPwd"},
                                                     {CampoSceltaStam::EmailPersOggetto, "EmailPersOggetto"}};
        for (const auto& [campo, nome] : testi)
            txt[campo + o]->setText(Par(QString::fromLatin1(nome) + s));
        txt[CampoSceltaStam::EmailNumTesto + o]->setText(Numero(Par(QStringLiteral("EmailNumTesto") + s)));
        txt[CampoSceltaStam::EmailNumPorta + o]->setText(Numero(Par(QStringLiteral("EmailNumPorta") + s)));
        ChePdfEmailVal[CasellaEmail::UsaSsl + o]->setChecked(ESi(Par(QStringLiteral("EmailUsaSSL") + s)));
        txt[CampoSceltaStam::EmailDirStunnel + o]->setText(Par(QStringLiteral("EmailDirStunnel") + s));
    }
    // From here on the parameters are common to all senders, so they carry neither suffix nor
    // offset.
    txt[CampoSceltaStam::FileLog]->setText(Par(QStringLiteral("EmailFileLog")));
    ChePdfEmailVal[CasellaEmail::FlagNotifica]->setChecked(Vero(Par(QStringLiteral("EmailFlagNotifica"))));
    ChePdfEmailVal[CasellaEmail::StampeEmail]->setChecked(ESi(Par(QStringLiteral("StampeEmail"))));
    // The numeric boxes of every sender lose any error mark left by a previous typing.
    for (int campo : {CampoSceltaStam::EmailNumTesto, CampoSceltaStam::EmailNumPorta})
        for (int o : {0, 100, 200})
            ValiditaCampi::TogliErrore(txt[campo + o], -1);
    // The temporary recipient belongs to the print in hand and not to the stored parameters: it is
    // read from the print's options, and is empty when there is no print.
    txt[CampoSceltaStam::EmailToTemp]->setText(
        m_finestra.OpzioniInCorso() ? m_finestra.OpzioniInCorso()->ovLeggiPar(QStringLiteral("EmailToTemp")).toString()
                                    : QString());
}

// Copies the fields into the parameters without checking them: ComPEOk_Click and ComPESalva_Click
// call CtrlTxtValidi first. Writing to the INI files is a separate request, made by
// ComPESalva_Click.
void PannelloPdfEmail::AggIniPE() {
    auto sn = [](bool si) { return si ? QStringLiteral("S") : QStringLiteral("N"); };
    ScriviParametroEmail(QStringLiteral("UsaPdfCreator"), sn(ChePdfEmailVal[CasellaEmail::UsaPdfCreator]->isChecked()));
    ScriviParametroEmail(QStringLiteral("UsaPdf995"), sn(ChePdfEmailVal[CasellaEmail::UsaPdf995]->isChecked()));
    ScriviParametroEmail(QStringLiteral("PdfNomeFile"), txt[CampoSceltaStam::PdfNomeFile]->text());
    ScriviParametroEmail(QStringLiteral("CreatorAutosaveStart"),
                         sn(ChePdfEmailVal[CasellaEmail::CreatorAutosaveStart]->isChecked()));
    ScriviParametroEmail(QStringLiteral("EmailTo1"), txt[CampoSceltaStam::EmailTo1]->text());
    ScriviParametroEmail(QStringLiteral("EmailTo2"), txt[CampoSceltaStam::EmailTo2]->text());
    ScriviParametroEmail(QStringLiteral("EmailTo3"), txt[CampoSceltaStam::EmailTo3]->text());
    ScriviParametroEmail(QStringLiteral("EmailToNum"), miEmailToCor);
    const int destinatario[] = {CampoSceltaStam::EmailTo1, CampoSceltaStam::EmailTo2, CampoSceltaStam::EmailTo3};
    // "EmailTo" is a copy of the chosen recipient, so a reader needs to know neither the number
    // nor the three names. The clamp protects the array: a combo without a selection has index -1,
    // which gives recipient 0, and that is read as 1.
    ScriviParametroEmail(QStringLiteral("EmailTo"), txt[destinatario[std::clamp(miEmailToCor, 1, 3) - 1]]->text());

    // One configuration is written bare and, since the store makes the next filling read three suffixed
    // configurations, as configuration 1 too: the bare names keep answering what the user typed.
    QStringList suffissi;
    if (mbTipiEmailMultipli)
        suffissi = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    else
        suffissi = {QString(), QStringLiteral("1")};
    for (const QString& s : suffissi) {
        // The empty suffix and "1" both lead to sender 1, offset 0: with one configuration the
        // same controls are simply written twice under two names.
        const int c = s.isEmpty() ? 1 : s.toInt();
        const int o = 100 * (c - 1);
        const int b = TipoInvioEmail::PerMittente * (c - 1);
        // The letters match those read by MostraIniPE. S is the starting value, so it also stands
        // when no button is checked. The empty type of an unused sender is written only for
        // senders 2 and 3, because for the first one it would be read back as Sendmail.
        QString tipo = QStringLiteral("S");
        if (OptPETipoInvio[b + TipoInvioEmail::Cdo]->isChecked())
            tipo = QStringLiteral("C");
        else if (OptPETipoInvio[b + TipoInvioEmail::Outlook]->isChecked())
            tipo = QStringLiteral("O");
        else if (OptPETipoInvio[b + TipoInvioEmail::See]->isChecked())
            tipo = QStringLiteral("E");
        else if (c > 1 && OptPETipoInvio[b + TipoInvioEmail::NonUsato]->isChecked())
            tipo.clear();
        ScriviParametroEmail(QStringLiteral("EmailTipoInvio") + s, tipo);
        // The password is stored among the parameters like the other texts; it is SalvaCancIniPE
        // that keeps it out of the INI files.
        const std::pair<int, const char*> testi[] = {{CampoSceltaStam::EmailInd, "EmailInd"},
                                                     {CampoSceltaStam::EmailCentro, "EmailCentro"},
                                                     {CampoSceltaStam::EmailSmtpTipo, "EmailSMTPtipo"},
                                                     {CampoSceltaStam::EmailServerSmtp, "EmailServerSMTP"},
                                                     {CampoSceltaStam::EmailReplay, "EmailReplay"},
                                                     {CampoSceltaStam::EmailLogin, "EmailLogin"},
                                                     {CampoSceltaStam::EmailPwd, "EmailPwd"}};
        for (const auto& [campo, nome] : testi)
            ScriviParametroEmail(QString::fromLatin1(nome) + s, txt[campo + o]->text());
        ScriviParametroEmail(QStringLiteral("EmailNumTesto") + s,
                             int(ggUtil().ValoreInteger(txt[CampoSceltaStam::EmailNumTesto + o]->text(), true, true)));
        ScriviParametroEmail(QStringLiteral("EmailPersOggetto") + s,
                             txt[CampoSceltaStam::EmailPersOggetto + o]->text());
        // Read with ValoreLong, as Numero does when showing it: a port such as 65535 is beyond
        // 32767, the highest signed 16-bit number.
        ScriviParametroEmail(QStringLiteral("EmailNumPorta") + s,
                             int(ggUtil().ValoreLong(txt[CampoSceltaStam::EmailNumPorta + o]->text(), true, true)));
        // Off is written as an empty text and not as N. ESi reads both as off.
        ScriviParametroEmail(QStringLiteral("EmailUsaSSL") + s,
                             ChePdfEmailVal[CasellaEmail::UsaSsl + o]->isChecked() ? QStringLiteral("S") : QString());
        ScriviParametroEmail(QStringLiteral("EmailDirStunnel") + s, txt[CampoSceltaStam::EmailDirStunnel + o]->text());
    }
    ScriviParametroEmail(QStringLiteral("EmailFileLog"), txt[CampoSceltaStam::FileLog]->text());
    // Stored as a bool, which is why MostraIniPE reads it with Vero and not with ESi.
    ScriviParametroEmail(QStringLiteral("EmailFlagNotifica"), ChePdfEmailVal[CasellaEmail::FlagNotifica]->isChecked());
    ScriviParametroEmail(QStringLiteral("StampeEmail"), sn(ChePdfEmailVal[CasellaEmail::StampeEmail]->isChecked()));
    // Without a print in hand there is nowhere to keep the temporary recipient, and what was typed
    // there is not stored.
    if (OpzioniStampa* opzioni = m_finestra.OpzioniInCorso())
        opzioni->ovScriviPar(QStringLiteral("EmailToTemp"), txt[CampoSceltaStam::EmailToTemp]->text());
    // MostraIniPE has already turned a stored 0 into 1, so a single configuration is stored as
    // number 1. The next filling then looks for suffixed names, and finds those written above with
    // suffix "1".
    ScriviParametroEmail(QStringLiteral("EmailTipoNum"), miTipoEmailCor);
}

// Tells the parameters each sender has for itself from those common to all. It expects the number
// without the sender's offset: SalvaCancIniPE asks with `n` and adds the offset only afterwards.
bool PannelloPdfEmail::PerConfigurazione(int piCheck) const {
    static const int perConfigurazione[] = {
        SalvaEmail::EmailTipoInvio,  SalvaEmail::EmailNumPorta,    SalvaEmail::EmailNumTesto,
        SalvaEmail::EmailServerSmtp, SalvaEmail::EmailSmtpTipo,    SalvaEmail::EmailLogin,
        SalvaEmail::EmailPwd,        SalvaEmail::EmailInd,         SalvaEmail::EmailReplay,
        SalvaEmail::EmailCentro,     SalvaEmail::EmailPersOggetto, SalvaEmail::UsaSsl,
        SalvaEmail::EmailDirStunnel};
    return std::find(std::begin(perConfigurazione), std::end(perConfigurazione), piCheck) !=
           std::end(perConfigurazione);
}

// Only builds the text of the request; nothing is saved or deleted here. The reader goes by
// position: one letter for the destination, then for each of the three senders the flags from
// UsaPdfCreator to EmailDirStunnel followed by the one of EmailTipoNum. S means take it, N leave
// it, and X marks a place without meaning for that sender.
QString PannelloPdfEmail::SalvaCancIniPE() {
    QString flag = OptPEDove[1]->isChecked() ? QStringLiteral("g") : QStringLiteral("p");
    auto lettera = [this](int n) {
        // value() gives nullptr for a number that has no check box. Such a gap becomes N and the
        // letters after it keep their places.
        QCheckBox* c = ChePdfEmailSalva.value(n);
        // A password never reaches an INI file, whatever its flag says.
        return c && c->isChecked() && !Password(n) ? QLatin1Char('S') : QLatin1Char('N');
    };
    for (int c = 1; c <= 3; ++c) {
        const int o = 100 * (c - 1);
        // Common parameters are given once, with sender 1; for the others an X holds the place so
        // that all three blocks have the same length. The password of sender 2 is asked as n +
        // 100, recognised by Password and always answered N.
        for (int n = SalvaEmail::UsaPdfCreator; n <= SalvaEmail::EmailDirStunnel; ++n)
            flag += c == 1 ? lettera(n) : (PerConfigurazione(n) ? lettera(n + o) : QLatin1Char('X'));
        // EmailTipoNum is added by hand at the end of each block, outside the run of numbers of
        // the loop.
        flag += c == 1 ? lettera(SalvaEmail::EmailTipoNum) : QLatin1Char('X');
    }
    return flag;
}

// Looks first for fields already marked wrong, then checks the SSL settings. It stops at the first
// problem, tells the user and answers false, and the callers then store nothing.
bool PannelloPdfEmail::CtrlTxtValidi() {
    QString nome;
    int indice = -1;
    // The search starts from the parent window and not from this panel, so the field found may be
    // one of the window's own. That is why its name and number are checked before giving it the
    // focus.
    if (ValiditaCampi::CercaCampoInErrore(parentWidget(), nome, indice)) {
        Messaggio(QStringLiteral("ci sono dei dati non validi"));
        if (nome.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0 && txt.value(indice))
            txt[indice]->setFocus();
        return false;
    }
    // All three senders are checked, including those whose page is not showing at the moment.
    for (int c = 1; c <= 3; ++c) {
        const int o = 100 * (c - 1);
        const int b = TipoInvioEmail::PerMittente * (c - 1);
        if (!ChePdfEmailVal[CasellaEmail::UsaSsl + o]->isChecked())
            continue;
        if (!OptPETipoInvio[b + TipoInvioEmail::See]->isChecked()) {
            Messaggio(QStringLiteral("L'uso di SSL è possibile solo usando tipo invio 'See'"));
            return false;
        }
        // Tested before the existence of the folder, so that a field left empty gets its own
        // message instead of the one about a missing directory.
        if (ggUtil().EVuoto(txt[CampoSceltaStam::EmailDirStunnel + o]->text())) {
            Messaggio(QStringLiteral("Con l'uso di SSL è obbligatorio inserire la directory stunnel"));
            return false;
        }
        // isDir() is false both for a path that does not exist and for one that names a file.
        // Blanks around the path are ignored in this test.
        if (!QFileInfo(txt[CampoSceltaStam::EmailDirStunnel + o]->text().trimmed()).isDir()) {
            Messaggio(QStringLiteral("La directory stunnel è inesistente"));
            return false;
        }
    }
    return true;
}

// Only hides: the controls keep their contents until the next Apri fills them again.
void PannelloPdfEmail::Chiudi() {
    hide();
}

// Checks, stores, then closes. When the panel was opened only for the e-mail login it goes on to
// check the data needed for sending, and ends the login instead of closing by itself.
void PannelloPdfEmail::ComPEOk_Click() {
    if (!CtrlTxtValidi())
        return;
    AggIniPE();
    if (!m_finestra.SoloLoginEmail()) {
        Chiudi();
        return;
    }
    // Field offset of the sender in use: with several configurations and sender 2 current it is
    // 100. A single configuration lives in the first sender's fields, offset 0.
    const int o = mbTipiEmailMultipli ? 100 * (miTipoEmailCor - 1) : 0;
    // Login, password and server are all required. The recipient may come from either place: the
    // temporary one of this print, or the "EmailTo" parameter when that field is empty.
    const bool manca = ggUtil().EVuoto(txt[CampoSceltaStam::EmailLogin + o]->text()) ||
                       ggUtil().EVuoto(txt[CampoSceltaStam::EmailPwd + o]->text()) ||
                       ggUtil().EVuoto(txt[CampoSceltaStam::EmailServerSmtp + o]->text()) ||
                       (ggUtil().EVuoto(txt[CampoSceltaStam::EmailToTemp]->text()) &&
                        ggUtil().EVuoto(shell::LeggiParMenu(QStringLiteral("EmailTo"))));
    // The values are already stored at this point, but the login is not ended: the panel stays
    // open for the missing data.
    if (manca) {
        Messaggio(QStringLiteral("mancano dati obbligatori per l'invio dell'email"));
        return;
    }
    // The argument says whether the user gave up: false here, true from ComPEAnnulla_Click.
    m_finestra.FineLoginEmail(false);
}

void PannelloPdfEmail::ComPEAnnulla_Click() {
    if (m_finestra.SoloLoginEmail()) {
        // Any answer other than the first button keeps the panel open, so the login request is
        // still waiting.
        if (Domanda(QStringLiteral("Confermi annullamento invio email")) != 1)
            return;
        m_finestra.FineLoginEmail(true);
        return;
    }
    if (Domanda(QStringLiteral("Confermi uscita senza salvataggio")) == 1)
        Chiudi();
}

// The typed values must be stored before the request to write them goes out, or the INI files
// would receive the earlier ones. The request is a text: "+" to save, the flags of SalvaCancIniPE
// and a closing "V".
void PannelloPdfEmail::ComPESalva_Click() {
    if (!CtrlTxtValidi())
        return;
    AggIniPE();
    shell::ScriviParMenu(QStringLiteral("ScriviIniComuni"),
                         QStringLiteral("+") + SalvaCancIniPE() + QStringLiteral("V"));
    // During a login request saving does not end the matter: the panel stays until OK or Annulla
    // answers it.
    if (!m_finestra.SoloLoginEmail())
        Chiudi();
}

// The same text as for saving, with "-" in front. The fields are neither checked nor stored, since
// only the flags matter for a deletion. Rereading is asked after it, so that it finds the files
// without the deleted entries.
void PannelloPdfEmail::ComPECanc_Click() {
    shell::ScriviParMenu(QStringLiteral("ScriviIniComuni"),
                         QStringLiteral("-") + SalvaCancIniPE() + QStringLiteral("V"));
    shell::ScriviParMenu(QStringLiteral("LeggiIniComuni"), 1);
    if (!m_finestra.SoloLoginEmail())
        Chiudi();
}

// The rereading is asked first and the fields are filled afterwards; the other way round they
// would show the parameters as they were before. What was typed and not stored is lost.
void PannelloPdfEmail::ComPERileggi_Click() {
    shell::ScriviParMenu(QStringLiteral("LeggiIniComuni"), 1);
    MostraIniPE();
}

// Goes back to the parameters now in memory without rereading the INI files, dropping what was
// typed since.
void PannelloPdfEmail::ComPeDatiCor_Click() {
    MostraIniPE();
}

// setChecked() also works on a disabled box, so "select all" must leave out the passwords itself.
void PannelloPdfEmail::PESelDeselSalOpz(bool pbSelez) {
    for (auto it = ChePdfEmailSalva.begin(); it != ChePdfEmailSalva.end(); ++it)
        it.value()->setChecked(pbSelez && !Password(it.key()));
}

// The combo counts from 0 and the senders from 1. False is passed because the combo already shows
// the choice and only the page has to change.
void PannelloPdfEmail::CboEmailTipoNum_Click() {
    miTipoEmailCor = CboEmailTipoNum->currentIndex() + 1;
    MostraEmailTipoCor(false);
}

// Changes the recipient shown; it becomes the stored "EmailTo" only when AggIniPE runs.
void PannelloPdfEmail::CboEmailToNum_Click() {
    miEmailToCor = CboEmailToNum->currentIndex() + 1;
    MostraEmailToCor(false);
}

// Shows the current sender's page and hides the other two. A number outside 1-3 leaves the pages
// as they are. `pbAggCob` is true when the number comes from the parameters and the combo has to
// follow it.
void PannelloPdfEmail::MostraEmailTipoCor(bool pbAggCob) {
    // the layout gives the one shown the configurations' place
    if (miTipoEmailCor >= 1 && miTipoEmailCor <= 3)
        for (int i = 0; i < 3; ++i)
            PicEmailAttiva[i]->setVisible(i == miTipoEmailCor - 1);
    if (pbAggCob)
        CboEmailTipoNum->setCurrentIndex(miTipoEmailCor - 1);
}

// Same scheme for the recipients. Hiding a field does not empty it: AggIniPE writes all three
// addresses, whichever is showing.
void PannelloPdfEmail::MostraEmailToCor(bool pbAggCob) {
    // the recipients share one cell of the layout: the one shown takes it
    const int campi[] = {1005, 1505, 1515};
    if (miEmailToCor >= 1 && miEmailToCor <= 3)
        for (int i = 0; i < 3; ++i)
            txt[campi[i]]->setVisible(i == miEmailToCor - 1);
    if (pbAggCob)
        CboEmailToNum->setCurrentIndex(miEmailToCor - 1);
}

// `Index` is the number of the field to fill; one without a field is ignored. The PDF and log
// files are chosen as names to save to, while any other field is treated as a folder.
void PannelloPdfEmail::ComCerca_Click(int Index) {
    QLineEdit* campo = txt.value(Index);
    if (!campo)
        return;
    RichiestaFile r;
    if (Index == CampoSceltaStam::PdfNomeFile || Index == CampoSceltaStam::FileLog) {
        r.salva = true;
        r.titolo = Index == CampoSceltaStam::PdfNomeFile ? QStringLiteral("Nome del file per pdf")
                                                         : QStringLiteral("Nome del file per log");
        if (Index == CampoSceltaStam::FileLog)
            r.filtro = QStringLiteral("Testo (*.txt)");
        r.nome = campo->text();
        const QString scelto = dialoghi().ScegliFile(r);
        // An empty answer means the dialog was cancelled, and the field keeps its text.
        if (!scelto.isEmpty())
            campo->setText(scelto);
        return;
    }
    // A folder: the dialog starts in the field's folder and the field receives the folder of the choice.
    r.titolo = QStringLiteral("Directory per stunnel");
    r.cartella = campo->text();
    // The pattern in place of a name lets the dialog list the folder's contents; the user picks
    // any file in it to point at the folder.
    r.nome = ggUtil().UnisciPercorso(campo->text(), QStringLiteral("*.*"));
    const QString scelto = dialoghi().ScegliFile(r);
    if (scelto.isEmpty())
        return;
    // Choosing "C:/stunnel/stunnel.conf" puts "C:/stunnel" in the field. If the choice is itself a
    // folder it is taken whole, since absolutePath() would give the folder above it.
    const QFileInfo info(scelto);
    campo->setText(ggUtil().CartellaSenzaBarra(info.isDir() ? info.absoluteFilePath() : info.absolutePath()));
}

// Does by mouse what F2 does in the temporary recipient field. lab.value() gives nullptr when that
// field has no label.
void PannelloPdfEmail::ComHlp_Click() {
    txt[CampoSceltaStam::EmailToTemp]->setFocus();
    CercaEmailCliente(txt[CampoSceltaStam::EmailToTemp], lab.value(CampoSceltaStam::EmailToTemp), CodiciTasti::F2,
                      QStringLiteral("x1"));
}

// Serves the text fields of the panel: highlight on entering, number check on leaving, search keys
// on the temporary recipient. The field is found by looking its pointer up in `txt`; events of
// other objects go straight to the base class.
bool PannelloPdfEmail::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* campo = qobject_cast<QLineEdit*>(oggetto);
    const int indice = campo ? txt.key(campo, -1) : -1;
    if (indice < 0)
        return QFrame::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::FocusIn) {
        campo->selectAll();
        ColoreCampoAttivo(campo);
    } else if (evento->type() == QEvent::FocusOut) {
        util::TogliEvidenzaCampo(campo);
        // Field numbers are 1000, plus 100 for each sender after the first, plus the parameter's
        // number: 1117 gives (1117 - 1000) % 100 = 17. One test thus covers the same field of all
        // three senders.
        const int base = (indice - 1000) % 100;
        if (base == SalvaEmail::EmailNumTesto || base == SalvaEmail::EmailNumPorta)
            ControllaNumeroEmail(indice);
    } else if (evento->type() == QEvent::KeyRelease && indice == CampoSceltaStam::EmailToTemp) {
        // F2 to F5 look the customer's addresses up, each key in its own way.
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const int k = tasto->key();
        // Qt numbers the function keys in sequence, so the distance from F2 carries over to the
        // other set of codes: F4 gives F2 + 2. With Shift held the key is not a search and goes on
        // as usual.
        if (k >= Qt::Key_F2 && k <= Qt::Key_F5 && !(tasto->modifiers() & Qt::ShiftModifier)) {
            CercaEmailCliente(campo, lab.value(CampoSceltaStam::EmailToTemp), CodiciTasti::F2 + (k - Qt::Key_F2),
                              QStringLiteral("x1"));
            // The key is used up here. The focus events above are instead passed on, because the
            // field still needs them for its cursor and its own drawing.
            return true;
        }
    }
    return QFrame::eventFilter(oggetto, evento);
}

// Only marks the field or clears its mark, without a message and without holding the focus. The
// mark takes effect later, when CtrlTxtValidi finds it and refuses to store.
void PannelloPdfEmail::ControllaNumeroEmail(int indice) {
    QLineEdit* campo = txt.value(indice);
    if (!campo)
        return;
    const QString testo = campo->text().trimmed();
    bool numero = true;
    // An empty field counts as 0 and is accepted. Text such as "25a" makes toInt() fail and turns
    // `numero` false, so the 0 it returns is not taken for a valid value.
    const int valore = testo.isEmpty() ? 0 : testo.toInt(&numero);
    const int base = (indice - 1000) % 100;
    // Field 17 of each sender accepts 0 to 5, the port 0 to 65535: 6 is refused in the first and
    // 70000 in the second, and a negative number in both.
    const bool valido = numero && (base == 17 ? valore >= 0 && valore <= 5 : valore >= 0 && valore <= 65535);
    if (valido)
        ValiditaCampi::TogliErrore(campo, -1);
    else
        ValiditaCampi::SegnaErrore(campo);
}

} // namespace printing
