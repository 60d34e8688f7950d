// The PDF and e-mail parameters: the panel of the print choice window in one and three configurations, the
// automatic PDF boxes, the e-mail data of a print with its placeholders, the mail's headers and the login
// request.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "AiutiDecodificheOggetti.h"
#include "CorvaneUtilStampe.h"
#include "CredenzialiEmail.h"
#include "DatiEmail.h"
#include "DialoghiScriptati.h"
#include "ElencoDiProva.h"
#include "EmailClienti.h"
#include "ErroreEsecuzione.h"
#include "FrmSceltaStam.h"
#include "Globali.h"
#include "Ini.h"
#include "InvioEmail.h"
#include "LoginEmail.h"
#include "MenuClientDiProva.h"
#include "MotoreStampa.h"
#include "OpzioniStampa.h"
#include "ParPdfEmail.h"
#include "StampantiDiProva.h"

using namespace printing;

namespace {

// An invalid variant also becomes an empty string, so comparing this text with a blank cannot tell
// an unset parameter from an empty one. Tests that need the difference ask isValid() or
// has_value() instead.
QString Testo(const QVariant& v) {
    return v.toString();
}

// Gives a test its own menu, ini paths, credentials file, printers and scripted dialogs. The
// program reaches these through globals, so SetUp redirects the globals to members of the fixture
// and TearDown must put them back before those members are destroyed.
class PdfEmail : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        // These accessors return references to process-wide state, so a value left by an earlier
        // test would carry over without the reset.
        giStampaAttiva() = 0;
        giStampanteCambiata() = 0;
        auto& g = shell::globali();
        // The previous values are kept before anything is redirected, because the same globals
        // serve the other tests of the process.
        m_menuPrima = g.ggMenuClient;
        m_iniPrima = g.gsIniTerminale;
        m_comunePrima = g.gsIniComune;
        g.ggMenuClient = &menu;
        g.gsIniTerminale = cartella.filePath(QStringLiteral("quotix.ini"));
        g.gsIniComune = cartella.filePath(QStringLiteral("comune.ini"));
        // The file sits in the temporary folder, below two subfolders that this fixture does not
        // create. The test that stores a password therefore also depends on the store making them.
        CredenzialiEmail::ImpostaFile(cartella.filePath(QStringLiteral("utente/quotix/credenziali-email")));
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));
        // The list is read after the printer has been added. Tests that add another printer later
        // call Azzera() first and then Printers() again, so that the new one is seen.
        stampantiProgramma().Printers();
        opzioni->ImpostaCodiceStampa(QStringLiteral("ListaPrev"));
        // The engine and the fixture share one options object, so what PreparaDatiEmail writes
        // through the engine can be read back from opzioni.
        motore.ogOpzSta = opzioni;
    }
    void TearDown() override {
        // The window goes first, while the menu and the options it was opened on still exist.
        // Deleting is harmless in tests that never call Apri(), since the pointer starts as null.
        delete finestra;
        auto& g = shell::globali();
        g.ggMenuClient = m_menuPrima;
        g.gsIniTerminale = m_iniPrima;
        g.gsIniComune = m_comunePrima;
        CredenzialiEmail::ImpostaFile(QString());
        giStampanteCambiata() = 0;
        // Two-way check on the dialogs: a queued answer nobody used means an expected message did
        // not appear, and an unanswered one means a message the test did not foresee. The texts
        // shown are printed to identify it.
        EXPECT_TRUE(dialoghi->codaVuota());
        EXPECT_EQ(dialoghi->senzaRisposta(), 0) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    }
    // Opens the choice window on the fixture's options. The fixture keeps the raw pointer and
    // deletes it in TearDown, so call this once per test: a second call would overwrite the
    // pointer and lose the first window.
    FrmSceltaStam& Apri() {
        finestra = new FrmSceltaStam;
        finestra->ogOpzSta = opzioni.get();
        EXPECT_TRUE(finestra->VisDecodOk());
        finestra->show();
        // Focus changes take effect only in an active window, and the test that moves the focus
        // between the text number and the OK button relies on them.
        QApplication::setActiveWindow(finestra);
        return *finestra;
    }
    void Par(const QString& nome, const QVariant& valore) { menu.ImpostaParametro(nome, valore); }
    // Answers a marker for a name that was never written, so a test can tell "stored blank", which
    // gives an empty string, from "not stored at all".
    QString Menu(const QString& nome) const {
        const auto v = menu.Parametro(nome);
        return v ? v->toString() : QStringLiteral("<assente>");
    }
    // The sending data of one configuration, suffix s ("" in one-configuration mode).
    void Configurazione(const QString& s, const QString& server, const QString& login, const QString& tipo) {
        // The suffix is appended to the bare name: "2" writes "EmailServerSMTP2", "EmailLogin2"
        // and "EmailTipoInvio2", while an empty suffix writes the names used with one
        // configuration.
        Par(QStringLiteral("EmailServerSMTP") + s, server);
        Par(QStringLiteral("EmailLogin") + s, login);
        Par(QStringLiteral("EmailTipoInvio") + s, tipo);
    }

    QTemporaryDir cartella;
    StampantiDiProva stampanti;
    DialoghiDiProva dialoghi;
    MenuClientDiProva menu;
    // Shared ownership is needed because the engine holds the options too; the window receives
    // just the raw pointer.
    std::shared_ptr<OpzioniStampa> opzioni = std::make_shared<OpzioniStampa>();
    MotoreStampa motore;
    FrmSceltaStam* finestra = nullptr;

private:
    MenuClient* m_menuPrima = nullptr;
    QString m_iniPrima, m_comunePrima;
};

// ---- the panel -------------------------------------------------------------------------------------------

TEST_F(PdfEmail, OneConfigurationIsShownStoredBareAndStillReadAfterTheStore) {
    Par(QStringLiteral("UsaPdfCreator"), QStringLiteral("S"));
    Par(QStringLiteral("PdfNomeFile"), QStringLiteral("/srv/pdf/"));
    Par(QStringLiteral("EmailTo1"), QStringLiteral("primo@cliente.it"));
    Par(QStringLiteral("EmailTo2"), QStringLiteral("secondo@cliente.it"));
    // The number counts from 1 and the combo from 0, so 2 must select index 1, show the second
    // recipient's field and, after the store, put the second address in "EmailTo".
    Par(QStringLiteral("EmailToNum"), 2);
    Configurazione(QString(), QStringLiteral("smtp.ditta.it"), QStringLiteral("vendite"), QStringLiteral("C"));
    Par(QStringLiteral("EmailInd"), QStringLiteral("vendite@ditta.it"));
    Par(QStringLiteral("EmailCentro"), QStringLiteral("Ufficio vendite"));
    // The password starts as a plain menu parameter here, so the test can follow it into the
    // credentials file when the panel is stored.
    Par(QStringLiteral("EmailPwd"), QStringLiteral("vecchia"));
    Par(QStringLiteral("EmailNumTesto"), 0);
    Par(QStringLiteral("EmailNumPorta"), 587);
    Par(QStringLiteral("EmailFlagNotifica"), true);
    Par(QStringLiteral("StampeEmail"), QStringLiteral("S"));
    // The temporary recipient belongs to this print and is kept in its options, not among the menu
    // parameters.
    opzioni->ovScriviPar(QStringLiteral("EmailToTemp"), QStringLiteral("temp@cliente.it"));
    FrmSceltaStam& f = Apri();
    f.ComParIniPE->click();

    EXPECT_TRUE(f.PicPdfEmail->isVisible());
    // No "EmailTipoNum" has been set, and that is what keeps the panel in one-configuration mode.
    EXPECT_FALSE(f.PicPdfEmail->TipiEmailMultipli());
    EXPECT_EQ(f.PicPdfEmail->CboEmailTipoNum->currentIndex(), 0);
    EXPECT_TRUE(f.PicPdfEmail->PicEmailAttiva[0]->isVisible());
    EXPECT_FALSE(f.PicPdfEmail->PicEmailAttiva[1]->isVisible());
    EXPECT_EQ(f.PicPdfEmail->CboEmailToNum->currentIndex(), 1);
    EXPECT_TRUE(f.PicPdfEmail->txt[CampoSceltaStam::EmailTo2]->isVisible());
    EXPECT_FALSE(f.PicPdfEmail->txt[CampoSceltaStam::EmailTo1]->isVisible());
    // The recipient fields lie on top of each other and the combo decides which one is visible, so
    // they must share one position.
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailTo2]->pos(),
              f.PicPdfEmail->txt[CampoSceltaStam::EmailTo1]->pos());
    EXPECT_TRUE(f.PicPdfEmail->ChePdfEmailVal[CasellaEmail::UsaPdfCreator]->isChecked());
    EXPECT_FALSE(f.PicPdfEmail->ChePdfEmailVal[CasellaEmail::UsaPdf995]->isChecked());
    EXPECT_TRUE(f.PicPdfEmail->OptPETipoInvio[TipoInvioEmail::Cdo]->isChecked()); // "CDO"
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailInd]->text(),
              QStringLiteral("vendite@ditta.it")); // bare, without the centre
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailPwd]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailNumTesto]->text(), QString()); // 0 shows empty
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailNumPorta]->text(), QStringLiteral("587"));
    EXPECT_TRUE(f.PicPdfEmail->ChePdfEmailVal[CasellaEmail::FlagNotifica]->isChecked());
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailToTemp]->text(), QStringLiteral("temp@cliente.it"));
    // The boxes that choose what to save start ticked except number 15 of each hundred. The
    // hundreds separate the configurations, so the rule covers keys such as 15, 115 and 215 if
    // present. The 15th letter of each block in the flag text checked further down is likewise
    // "N".
    for (auto it = f.PicPdfEmail->ChePdfEmailSalva.cbegin(); it != f.PicPdfEmail->ChePdfEmailSalva.cend(); ++it)
        EXPECT_EQ(it.value()->isChecked(), it.key() % 100 != 15) << it.key();
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_pdf_email"));

    f.PicPdfEmail->txt[CampoSceltaStam::EmailServerSmtp]->setText(QStringLiteral("smtp2.ditta.it"));
    f.PicPdfEmail->txt[CampoSceltaStam::EmailPwd]->setText(QStringLiteral("nuova segreta"));
    f.PicPdfEmail->txt[CampoSceltaStam::EmailToTemp]->setText(QStringLiteral("altro@cliente.it"));
    f.PicPdfEmail->ComPEOk->click();

    EXPECT_FALSE(f.PicPdfEmail->isVisible());
    // Storing from one-configuration mode writes the bare name and the name numbered 1 with the
    // same value. The names numbered 2 must stay absent, as checked below.
    EXPECT_EQ(Menu(QStringLiteral("EmailServerSMTP")), QStringLiteral("smtp2.ditta.it"));
    EXPECT_EQ(Menu(QStringLiteral("EmailServerSMTP1")), QStringLiteral("smtp2.ditta.it"));
    EXPECT_EQ(Menu(QStringLiteral("EmailTipoInvio")), QStringLiteral("C"));
    EXPECT_EQ(Menu(QStringLiteral("EmailTo")), QStringLiteral("secondo@cliente.it"));
    EXPECT_EQ(Menu(QStringLiteral("EmailNumTesto")), QStringLiteral("0"));
    EXPECT_EQ(Menu(QStringLiteral("EmailUsaSSL")), QString()); // blank, not "N"
    // The stored flag must keep its boolean type; a text in its place would look the same in a
    // comparison made through toString().
    EXPECT_EQ(menu.Parametro(QStringLiteral("EmailFlagNotifica"))->typeId(), QMetaType::Bool);
    // Writing this number is what turns the next opening of the panel into three-configuration
    // mode.
    EXPECT_EQ(Menu(QStringLiteral("EmailTipoNum")), QStringLiteral("1"));
    EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailToTemp"))), QStringLiteral("altro@cliente.it"));
    EXPECT_FALSE(menu.Parametro(QStringLiteral("EmailServerSMTP2")).has_value());

    // The password is in the owner-only store, no longer among the menu parameters.
    EXPECT_EQ(Menu(QStringLiteral("EmailPwd")), QString());
    EXPECT_FALSE(menu.Parametro(QStringLiteral("EmailPwd1")).has_value());
    const QString credenziali = CredenzialiEmail::File();
    // Owner read and write, nothing for the group or the others.
    EXPECT_EQ(QFile::permissions(credenziali) & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
    QFile file(credenziali);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must not hold the password as readable text, although the reader below gives it
    // back unchanged.
    EXPECT_FALSE(file.readAll().contains("nuova segreta"));

    // The store switched to three configurations: the bare names still answer what was typed.
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailServerSMTP"))), QStringLiteral("smtp2.ditta.it"));
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailPwd"))), QStringLiteral("nuova segreta"));
    // The lower-case spelling shows that parameter names are matched without regard to case.
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("emaillogin"))), QStringLiteral("vendite"));
    // Opening the panel again proves that configuration 1 was filled from what was typed,
    // including the password that is no longer in the menu.
    f.ComParIniPE->click();
    EXPECT_TRUE(f.PicPdfEmail->TipiEmailMultipli());
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailServerSmtp]->text(), QStringLiteral("smtp2.ditta.it"));
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailPwd]->text(), QStringLiteral("nuova segreta"));
}

TEST_F(PdfEmail, ThreeConfigurationsAreShownAndStoredWithTheirNumbers) {
    // A value here switches to three configurations and makes the second the active one, so the
    // panel must open on index 1.
    Par(QStringLiteral("EmailTipoNum"), 2);
    Configurazione(QStringLiteral("1"), QStringLiteral("smtp1"), QStringLiteral("login1"), QString());
    Configurazione(QStringLiteral("2"), QStringLiteral("smtp2"), QStringLiteral("login2"), QStringLiteral("E"));
    Configurazione(QStringLiteral("3"), QStringLiteral("smtp3"), QStringLiteral("login3"), QString());
    Par(QStringLiteral("EmailNumTesto2"), 3);
    FrmSceltaStam& f = Apri();
    f.ComParIniPE->click();

    EXPECT_TRUE(f.PicPdfEmail->TipiEmailMultipli());
    EXPECT_EQ(f.PicPdfEmail->TipoEmailCorrente(), 2);
    EXPECT_EQ(f.PicPdfEmail->CboEmailTipoNum->currentIndex(), 1);
    EXPECT_FALSE(f.PicPdfEmail->PicEmailAttiva[0]->isVisible());
    EXPECT_TRUE(f.PicPdfEmail->PicEmailAttiva[1]->isVisible());
    // The three frames occupy the same rectangle and changing the active configuration merely
    // swaps which one is visible.
    EXPECT_EQ(f.PicPdfEmail->PicEmailAttiva[2]->geometry(), f.PicPdfEmail->PicEmailAttiva[0]->geometry());
    EXPECT_EQ(f.PicPdfEmail->CboEmailToNum->currentIndex(), 0); // "EmailToNum" unset
    EXPECT_TRUE(f.PicPdfEmail->OptPETipoInvio[TipoInvioEmail::Sendmail]
                    ->isChecked()); // configuration 1: blank shows "Sendmail"
    // A null entry means that configuration 1 has no such button, so code going through the send
    // types must not use this key without a check.
    EXPECT_EQ(f.PicPdfEmail->OptPETipoInvio[TipoInvioEmail::NonUsato], nullptr); // and has no "Non usato"
    // Option buttons are keyed by PerMittente times the configuration minus one, plus the send
    // type: configuration 2 uses a factor of 1 and configuration 3 a factor of 2.
    EXPECT_TRUE(f.PicPdfEmail->OptPETipoInvio[TipoInvioEmail::PerMittente * 1 + TipoInvioEmail::See]
                    ->isChecked()); // configuration 2: "See"
    EXPECT_TRUE(f.PicPdfEmail->OptPETipoInvio[TipoInvioEmail::PerMittente * 2 + TipoInvioEmail::NonUsato]
                    ->isChecked()); // configuration 3: "Non usato"
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailServerSmtp]->text(), QStringLiteral("smtp1"));
    // Text fields follow another step: the base index plus 100 for configuration 2 and plus 200
    // for configuration 3.
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailServerSmtp + 100]->text(), QStringLiteral("smtp2"));
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailServerSmtp + 200]->text(), QStringLiteral("smtp3"));
    EXPECT_EQ(f.PicPdfEmail->txt[CampoSceltaStam::EmailNumTesto + 100]->text(), QStringLiteral("3"));
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_pdf_email_scelta2"));

    f.PicPdfEmail->CboEmailTipoNum->setCurrentIndex(2);
    // Changing the index in code does not emit the combo's activated signal as a user's choice
    // would, so the handler is called directly.
    f.PicPdfEmail->CboEmailTipoNum_Click();
    EXPECT_TRUE(f.PicPdfEmail->PicEmailAttiva[2]->isVisible());
    EXPECT_FALSE(f.PicPdfEmail->PicEmailAttiva[1]->isVisible());
    f.PicPdfEmail->txt[CampoSceltaStam::EmailLogin + 200]->setText(QStringLiteral("login3b"));
    f.PicPdfEmail->ComPEOk->click();

    // The blank type of configuration 1 was shown as "Sendmail" and is therefore stored as "S".
    // For configuration 3 a blank means "Non usato", and it goes back as a blank.
    EXPECT_EQ(Menu(QStringLiteral("EmailTipoInvio1")), QStringLiteral("S"));
    EXPECT_EQ(Menu(QStringLiteral("EmailTipoInvio2")), QStringLiteral("E"));
    EXPECT_EQ(Menu(QStringLiteral("EmailTipoInvio3")), QString());
    EXPECT_EQ(Menu(QStringLiteral("EmailLogin3")), QStringLiteral("login3b"));
    // The active configuration is stored from the combo, index 2 giving 3, and from then on the
    // bare names resolve to the parameters numbered 3.
    EXPECT_EQ(Menu(QStringLiteral("EmailTipoNum")), QStringLiteral("3"));
    EXPECT_FALSE(menu.Parametro(QStringLiteral("EmailLogin")).has_value()); // no bare name written
    // The readers of the sending data get the active configuration.
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailLogin"))), QStringLiteral("login3b"));
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailServerSMTP"))), QStringLiteral("smtp3"));
}

TEST_F(PdfEmail, TheIniFlagTextAlwaysHasSixtyNineLettersAndNeverSavesPasswords) {
    FrmSceltaStam& f = Apri();
    f.ComParIniPE->click();
    // Select all must still leave the password boxes alone, hence the check on the second
    // configuration's one right after it.
    f.PicPdfEmail->ComPESel->click();
    EXPECT_FALSE(f.PicPdfEmail->ChePdfEmailSalva[SalvaEmail::EmailPwd + 100]->isChecked());
    f.PicPdfEmail->ComPESalva->click();
    const QString salva = Menu(QStringLiteral("ScriviIniComuni"));
    // The text is a two-character prefix, three blocks of 22 letters and a closing "V": 2 + 66 + 1
    // = 69. With everything selected a box gives "S", the password gives "N" at position 15, and
    // the "X" positions belong to the second and third blocks alone.
    EXPECT_EQ(salva, QStringLiteral("+pSSSSSSSSSSSSSSNSSSSSSS") + QStringLiteral("XXXXXSXSSSSSXSNXSSSSSX").repeated(2) +
                         QStringLiteral("V"));
    EXPECT_EQ(salva.size(), 69);
    EXPECT_FALSE(f.PicPdfEmail->isVisible());

    // "Cancella" stores nothing from the panel, and deletes for all terminals.
    f.ComParIniPE->click();
    // With all boxes cleared, the one ticked next must be the single "S" of the text, which makes
    // its position easy to verify.
    f.PicPdfEmail->ComPEDesel->click();
    f.PicPdfEmail->ChePdfEmailSalva[SalvaEmail::EmailServerSmtp + 100]->setChecked(true);
    f.PicPdfEmail->ChePdfEmailSalva[SalvaEmail::EmailPwd]->setChecked(
        true); // even ticked by code, a password flag gives "N"
    // The second choice of destination is what turns the prefix letter from "p" into "g"; the sign
    // in front depends on the button, "+" for saving and "-" for deleting.
    f.PicPdfEmail->OptPEDove[1]->setChecked(true);
    f.PicPdfEmail->txt[CampoSceltaStam::PdfNomeFile]->setText(QStringLiteral("/non/salvato/"));
    menu.AzzeraChiamate();
    f.PicPdfEmail->ComPECanc->click();
    // The lone "S" is the 11th letter of the second block and comes from the server box of
    // configuration 2. The password box was ticked as well, yet position 15 of the first block
    // remains "N". The "X" positions are the same as in the saving text.
    EXPECT_EQ(Menu(QStringLiteral("ScriviIniComuni")),
              QStringLiteral("-g") + QString(22, QLatin1Char('N')) + QStringLiteral("XXXXXNXNNNSNXNNXNNNNNX") +
                  QStringLiteral("XXXXXNXNNNNNXNNXNNNNNX") + QStringLiteral("V"));
    EXPECT_EQ(Menu(QStringLiteral("LeggiIniComuni")), QStringLiteral("1"));
    EXPECT_NE(Menu(QStringLiteral("PdfNomeFile")), QStringLiteral("/non/salvato/"));
}

// One attempt to store with an SSL box ticked. The configuration runs from 1 to 3, and an empty
// message means the store must succeed.
struct CasoSsl {
    int configurazione;
    bool see;
    QString stunnel; // "<esiste>": a folder that exists
    QString messaggio;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to describe the
// parameter, so it has to stay in the namespace of the struct.
void PrintTo(const CasoSsl& c, std::ostream* os) {
    *os << "configurazione " << c.configurazione << (c.see ? " See " : " CDO ") << c.stunnel.toStdString();
}

// Combines the fixture with parameters: WithParamInterface is added beside PdfEmail because that
// class already derives from Test.
class ControlloSsl : public PdfEmail, public ::testing::WithParamInterface<CasoSsl> {};

TEST_P(ControlloSsl, AnSslBoxNeedsSeeAndAnExistingStunnelFolderEvenWhenHidden) {
    const CasoSsl& c = GetParam();
    // Starts in three-configuration mode with the first one active, so cases 2 and 3 exercise
    // fields the user cannot see when pressing OK.
    Par(QStringLiteral("EmailTipoNum"), 1);
    FrmSceltaStam& f = Apri();
    f.ComParIniPE->click();
    // Offset of the boxes and texts of the configuration. Configuration 3 gives 200, so the SSL
    // box is 220 and the stunnel folder is field 1221.
    const int o = 100 * (c.configurazione - 1);
    f.PicPdfEmail->ChePdfEmailVal[20 + o]->setChecked(true);
    f.PicPdfEmail
        ->OptPETipoInvio[TipoInvioEmail::PerMittente * (c.configurazione - 1) +
                         (c.see ? TipoInvioEmail::See : TipoInvioEmail::Cdo)]
        ->setChecked(true);
    // The temporary folder's path is known only while the test runs, so the case list carries a
    // marker that is replaced here.
    f.PicPdfEmail->txt[1021 + o]->setText(c.stunnel == QLatin1String("<esiste>") ? cartella.path() : c.stunnel);
    // The answer has to be queued before the click, since the message opens inside it. It is
    // queued only when a message is expected, because an unused one would fail the check in
    // TearDown.
    if (!c.messaggio.isEmpty())
        dialoghi->Rispondi(1);
    f.PicPdfEmail->ComPEOk->click();
    if (c.messaggio.isEmpty()) {
        EXPECT_FALSE(f.PicPdfEmail->isVisible());
        EXPECT_EQ(Menu(QStringLiteral("EmailUsaSSL%1").arg(c.configurazione)), QStringLiteral("S"));
    } else {
        ASSERT_EQ(dialoghi->testi().size(), 1);
        EXPECT_EQ(dialoghi->testi().first(), c.messaggio);
        // After a refusal the panel stays open for correction and the SSL flag has not been
        // written, so the check has to come before that store.
        EXPECT_TRUE(f.PicPdfEmail->isVisible());
        EXPECT_FALSE(menu.Parametro(QStringLiteral("EmailTipoNum1")).has_value());
        EXPECT_EQ(Menu(QStringLiteral("EmailUsaSSL%1").arg(c.configurazione)), QStringLiteral("<assente>"));
    }
}

// The first two cases give an existing folder, so just the send type can be wrong. The next two
// use "See" and fail on a blank and then on a missing folder. The last one satisfies both
// conditions and must store "S".
INSTANTIATE_TEST_SUITE_P(
    PdfEmail, ControlloSsl,
    ::testing::Values(
        CasoSsl{1, false, QStringLiteral("<esiste>"),
                QStringLiteral("L'uso di SSL è possibile solo usando tipo invio 'See'")},
        CasoSsl{3, false, QStringLiteral("<esiste>"),
                QStringLiteral("L'uso di SSL è possibile solo usando tipo invio 'See'")},
        CasoSsl{2, true, QString(), QStringLiteral("Con l'uso di SSL è obbligatorio inserire la directory stunnel")},
        CasoSsl{3, true, QStringLiteral("/non/esiste/stunnel"), QStringLiteral("La directory stunnel è inesistente")},
        CasoSsl{2, true, QStringLiteral("<esiste>"), QString()}));

TEST_F(PdfEmail, AnInvalidTextNumberBlocksTheStoreUntilItIsMended) {
    FrmSceltaStam& f = Apri();
    f.ComParIniPE->click();
    // The field is validated when the focus leaves it, so the test enters the field, changes the
    // text and moves on to the button instead of just setting the text.
    f.PicPdfEmail->txt[CampoSceltaStam::EmailNumTesto]->setFocus();
    f.PicPdfEmail->txt[CampoSceltaStam::EmailNumTesto]->setText(QStringLiteral("9"));
    f.PicPdfEmail->ComPEOk->setFocus();
    // Lets pending focus events be delivered before the click; otherwise the field might not yet
    // be marked as invalid.
    QApplication::processEvents();
    dialoghi->Rispondi(1);
    f.PicPdfEmail->ComPEOk->click();
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("ci sono dei dati non validi")});
    EXPECT_TRUE(f.PicPdfEmail->isVisible());
    // The same path with a valid number must clear the invalid state; no answer is queued this
    // time, so another message would be reported in TearDown.
    f.PicPdfEmail->txt[CampoSceltaStam::EmailNumTesto]->setFocus();
    f.PicPdfEmail->txt[CampoSceltaStam::EmailNumTesto]->setText(QStringLiteral("2"));
    f.PicPdfEmail->ComPEOk->setFocus();
    QApplication::processEvents();
    f.PicPdfEmail->ComPEOk->click();
    EXPECT_FALSE(f.PicPdfEmail->isVisible());
    EXPECT_EQ(Menu(QStringLiteral("EmailNumTesto")), QStringLiteral("2"));
}

TEST_F(PdfEmail, CancelAsksAndLeavesWithoutStoring) {
    FrmSceltaStam& f = Apri();
    f.ComParIniPE->click();
    f.PicPdfEmail->txt[CampoSceltaStam::PdfNomeFile]->setText(QStringLiteral("/x/"));
    // Answers are button numbers counted from 1. The refusal comes first to show that the panel
    // stays open and can ask again, which is why the text is expected twice.
    dialoghi->Rispondi(2); // "&No"
    f.PicPdfEmail->ComPEAnnulla->click();
    EXPECT_TRUE(f.PicPdfEmail->isVisible());
    dialoghi->Rispondi(1); // "&Sì"
    f.PicPdfEmail->ComPEAnnulla->click();
    EXPECT_FALSE(f.PicPdfEmail->isVisible());
    EXPECT_EQ(dialoghi->testi(), QStringList(2, QStringLiteral("Confermi uscita senza salvataggio")));
    EXPECT_NE(Menu(QStringLiteral("PdfNomeFile")), QStringLiteral("/non/salvato/"));
}

// ---- reading the parameters ------------------------------------------------------------------------------

struct CasoMittente {
    // The send type, the centre's name and the address go in; atteso is the sender text that must
    // come out.
    QString tipo, centro, indirizzo, atteso;
};

void PrintTo(const CasoMittente& c, std::ostream* os) {
    *os << "tipo '" << c.tipo.toStdString() << "' " << c.indirizzo.toStdString();
}

class Mittente : public PdfEmail, public ::testing::WithParamInterface<CasoMittente> {};

// In one-configuration mode the bare "EmailInd" is composed as a quoted name followed by the
// address in angle brackets, unless the type is "S" or "E". A name with a number is returned as
// stored, which the panel needs for editing.
TEST_P(Mittente, TheSenderCarriesTheCentreExceptForSendmailAndSee) {
    Par(QStringLiteral("EmailTipoInvio"), GetParam().tipo);
    Par(QStringLiteral("EmailCentro"), GetParam().centro);
    Par(QStringLiteral("EmailInd"), GetParam().indirizzo);
    Par(QStringLiteral("EmailInd2"), GetParam().indirizzo);
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailInd"))), GetParam().atteso);
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailInd2"))), GetParam().indirizzo); // suffixed: bare
}

// The lower-case "e" shows that the type is compared without regard to case, and the blank type
// behaves like "C". In the last case an empty address stays empty: a centre name alone must not
// yield a sender.
INSTANTIATE_TEST_SUITE_P(PdfEmail, Mittente,
                         ::testing::Values(CasoMittente{"C", "Vendite", "v@ditta.it", "\"Vendite\" <v@ditta.it>"},
                                           CasoMittente{"O", "Vendite", "v@ditta.it", "\"Vendite\" <v@ditta.it>"},
                                           CasoMittente{"", "Vendite", "v@ditta.it", "\"Vendite\" <v@ditta.it>"},
                                           CasoMittente{"S", "Vendite", "v@ditta.it", "v@ditta.it"},
                                           CasoMittente{"e", "Vendite", "v@ditta.it", "v@ditta.it"},
                                           CasoMittente{"C", "Vendite", "", ""}));

TEST_F(PdfEmail, ABlankTextNumberReadsNoTextInsteadOfFailing) {
    // Both the mail text and the subject are looked up through this number, so a blank one has to
    // be accepted by each of the two reads and give an empty result.
    Par(QStringLiteral("EmailNumTesto"), QString());
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("EmailTesto"))), QString());
    EXPECT_EQ(Testo(LeggiParPdfEmail(QStringLiteral("emailoggetto"))), QString());
}

// ---- automatic PDF ---------------------------------------------------------------------------------------

TEST_F(PdfEmail, CheckingAutomaticPdfTakesThePdfPrinterAndUncheckingGivesTheDefaultBack) {
    // Lower case on purpose: the flag still counts as set, and the list handed over in
    // "PdfAutomImpPar" must carry it unchanged as "s".
    Par(QStringLiteral("UsaPdfCreator"), QStringLiteral("s"));
    Par(QStringLiteral("UsaPdf995"), QStringLiteral("S"));
    Par(QStringLiteral("StampeEmail"), QStringLiteral("S"));
    Par(QStringLiteral("PdfNomeFile"), QStringLiteral("/srv/pdf/"));
    // The installed name differs in case from "PDFCreator". The match must ignore case, and the
    // options must then take the spelling and the port of the installed printer.
    stampanti.Aggiungi(QStringLiteral("pdfCreator"), QStringLiteral("PDF"), QStringLiteral("PDF:"));
    stampantiProgramma().Azzera();
    stampantiProgramma().Printers();
    // A bin chosen for another printer makes no sense on the PDF one, so ticking the box must
    // bring this 7 back to 0.
    opzioni->ovScriviPar(QStringLiteral("NumCassetto"), 7);
    FrmSceltaStam& f = Apri();
    ASSERT_FALSE(f.ChePdfAutom->isHidden());
    ASSERT_FALSE(f.CheInviaEmail->isHidden());
    // Mailing needs the PDF file, so its box can be used only once automatic PDF is on.
    EXPECT_FALSE(f.CheInviaEmail->isEnabled());

    f.ChePdfAutom->click();
    SalvaSchermata(f, QStringLiteral("FrmSceltaStam_pdf_autom"));
    EXPECT_EQ(opzioni->osNomeStampante, QStringLiteral("pdfCreator"));
    EXPECT_EQ(opzioni->NomePortaStampa(), QStringLiteral("PDF:"));
    EXPECT_EQ(opzioni->ParIntero(QStringLiteral("NumCassetto")), 0);
    EXPECT_TRUE(opzioni->ParVero(QStringLiteral("PdfAutomAbil")));
    EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("PdfNomeFile"))), QStringLiteral("/srv/pdf/"));
    // The settings travel as a list read by position: element 0 is the terminal's ini file and
    // element 2 is the PDFCreator flag. Changing the order would break whoever reads it by index.
    const QVariantList consegna = opzioni->ovLeggiPar(QStringLiteral("PdfAutomImpPar")).toList();
    ASSERT_EQ(consegna.size(), 5);
    EXPECT_EQ(consegna[0].toString(), shell::globali().gsIniTerminale);
    EXPECT_EQ(consegna[2].toString(), QStringLiteral("s"));
    EXPECT_TRUE(f.CheInviaEmail->isEnabled());
    f.CheInviaEmail->click();
    EXPECT_TRUE(opzioni->ParVero(QStringLiteral("EmailInvia")));

    // Switching automatic PDF off must also untick and disable the mailing box and clear
    // "EmailInvia"; otherwise the print would still ask for a mail without its PDF.
    f.ChePdfAutom->click();
    EXPECT_FALSE(f.CheInviaEmail->isChecked());
    EXPECT_FALSE(f.CheInviaEmail->isEnabled());
    EXPECT_FALSE(opzioni->ParVero(QStringLiteral("EmailInvia")));
    EXPECT_FALSE(opzioni->ParVero(QStringLiteral("PdfAutomAbil")));
    EXPECT_EQ(opzioni->osNomeStampante, QStringLiteral("Ufficio")); // no saved printer: the default
    EXPECT_EQ(opzioni->NomePortaStampa(), QStringLiteral("cups:Ufficio"));
}

// The options before, the printer saved for the print, and the expected answer, printer, port and
// bin after the automatic PDF printer is given back.
struct CasoRipristino {
    QString nella;   // the options' printer before
    QString salvata; // "NomeStampante" of the print's section, blank for none
    bool risposta;
    QString stampante; // the options' printer afterwards
    QString porta;
    int cassetto;
};

void PrintTo(const CasoRipristino& c, std::ostream* os) {
    *os << c.nella.toStdString() << " salvata '" << c.salvata.toStdString() << "'";
}

class RipristinoStampante : public PdfEmail, public ::testing::WithParamInterface<CasoRipristino> {};

TEST_P(RipristinoStampante, UncheckingGivesThePrintItsOwnPrinterOnlyFromThePdfPrinter) {
    const CasoRipristino& c = GetParam();
    stampanti.Aggiungi(QStringLiteral("Etichette"), QStringLiteral("Zebra"));
    stampantiProgramma().Azzera();
    stampantiProgramma().Printers();
    if (!c.salvata.isEmpty()) {
        // The section bears the print code set in SetUp, "ListaPrev", which is how the saved
        // printer is tied to this print.
        ASSERT_TRUE(shell::ScriviIni(QStringLiteral("ListaPrev"), QStringLiteral("NomeStampante"), c.salvata));
    }
    opzioni->osNomeStampante = c.nella;
    // Port and bin get recognisable values, so a case that must leave the options alone can show
    // that neither was touched.
    opzioni->ImpostaNomePortaStampa(QStringLiteral("PDF:"));
    opzioni->ovScriviPar(QStringLiteral("NumCassetto"), 7);
    QString nome = QStringLiteral("PDFCreator");
    // The answer is true when a printer was given back and false when the options were left as
    // they were, either because another printer was in use or because the saved one is not
    // installed.
    EXPECT_EQ(ImpostaStampantePdfAutom(nome, *opzioni, true), c.risposta);
    EXPECT_EQ(opzioni->osNomeStampante, c.stampante);
    EXPECT_EQ(opzioni->NomePortaStampa(), c.porta);
    EXPECT_EQ(opzioni->ParIntero(QStringLiteral("NumCassetto")), c.cassetto);
}

INSTANTIATE_TEST_SUITE_P(PdfEmail, RipristinoStampante,
                         ::testing::Values(
                             // the user had picked another printer meanwhile: left alone
                             CasoRipristino{"Etichette", "", false, "Etichette", "PDF:", 7},
                             // no saved printer: the default one with its port, the bin untouched
                             CasoRipristino{"pdfcreator", "", true, "Ufficio", "cups:Ufficio", 7},
                             // a saved printer that is installed: its own spelling and port, bin 0
                             CasoRipristino{"PDFCreator", "etichette", true, "Etichette", "cups:Etichette", 0},
                             // a saved printer that is gone: the PDF printer stays
                             CasoRipristino{"PDFCreator", "Vecchia", false, "PDFCreator", "PDF:", 7}));

// ---- e-mail data of a print ------------------------------------------------------------------------------

struct CasoSegnaposto {
    // The template, whether it is filled as a subject, and the expected text. The flag decides
    // which of the two time placeholders is replaced.
    QString modello;
    bool oggetto;
    QString atteso;
};

void PrintTo(const CasoSegnaposto& c, std::ostream* os) {
    *os << c.modello.toStdString();
}

// Needs no fixture: the function gets its values and the clock as arguments and touches neither
// the menu nor the ini files.
class Segnaposto : public ::testing::TestWithParam<CasoSegnaposto> {};

TEST_P(Segnaposto, PlaceholdersAreFilledWhateverTheirCase) {
    ValoriSegnaposto v;
    // This value holds placeholders itself, so it has to be inserted before the others are
    // replaced. "§PersOgg§" first becomes "Offerta §Titolo§ del §DATA§" and then "Offerta
    // Preventivi del 20/05/2024".
    v.persOggetto = QStringLiteral("Offerta §Titolo§ del §DATA§");
    v.terminale = QStringLiteral("T1");
    v.login = QStringLiteral("anna");
    v.descCorv = QStringLiteral("Demo Srl");
    v.titolo = QStringLiteral("Preventivi");
    v.codSta = QStringLiteral("ListaPrev");
    // A fixed moment is passed through the clock function, so the expected dates do not depend on
    // the day of the run. The hour 9:05 also shows that both parts are padded with zeros.
    const QDateTime quando(QDate(2024, 5, 20), QTime(9, 5));
    EXPECT_EQ(CompilaSegnaposto(GetParam().modello, v, GetParam().oggetto, [quando] { return quando; }),
              GetParam().atteso);
}

// With the subject flag "§Ora§" gives "09:05" and "§OraRid§" stays; without it "§OraRid§" gives
// "0905" and "§Ora§" stays. A placeholder that is not filled, or is unknown like "§Ignoto§",
// remains in the text as written.
INSTANTIATE_TEST_SUITE_P(
    PdfEmail, Segnaposto,
    ::testing::Values(CasoSegnaposto{"§PersOgg§ - §descCorv§", true, "Offerta Preventivi del 20/05/2024 - Demo Srl"},
                      CasoSegnaposto{"§data§ §ORA§ §DataRov§", true, "20/05/2024 09:05 20240520"},
                      CasoSegnaposto{"§DataLong§ §DataAbb§", false, "20/maggio/2024 20/mag/2024"},
                      CasoSegnaposto{"§Ora§ §OraRid§", false, "§Ora§ 0905"},
                      CasoSegnaposto{"§OraRid§ §Ora§", true, "§OraRid§ 09:05"},
                      CasoSegnaposto{"§Terminale§/§Login§/§CodSta§/§Ignoto§", false, "T1/anna/ListaPrev/§Ignoto§"}));

struct CasoDati {
    // emailTo is the fixed recipient among the menu parameters, temp the one in the print's
    // options, and destinatario the one passed by the caller.
    QString login, pwd, server, emailTo, temp, destinatario;
    QString errore;  // the second line of the -123 description, empty when none
    QString attesoA; // the options' "EmailTo" afterwards
};

void PrintTo(const CasoDati& c, std::ostream* os) {
    *os << "pwd " << (c.pwd.isEmpty() ? "no" : "si") << " server '" << c.server.toStdString() << "' a '"
        << c.emailTo.toStdString() << "' temp '" << c.temp.toStdString() << "' dato '" << c.destinatario.toStdString()
        << "'";
}

class DatiDellaStampa : public PdfEmail, public ::testing::WithParamInterface<CasoDati> {};

TEST_P(DatiDellaStampa, MissingDataAreRefusedBeforeAnythingIsWritten) {
    const CasoDati& c = GetParam();
    Par(QStringLiteral("EmailLogin"), c.login);
    Par(QStringLiteral("EmailPwd"), c.pwd);
    Par(QStringLiteral("EmailServerSMTP"), c.server);
    Par(QStringLiteral("EmailTo"), c.emailTo);
    Par(QStringLiteral("EmailTipoInvio"), QStringLiteral("S"));
    opzioni->ovScriviPar(QStringLiteral("EmailInvia"), true);
    opzioni->ovScriviPar(QStringLiteral("EmailToTemp"), c.temp);
    // A recognisable earlier value: if it is still there afterwards, "EmailTo" was not written.
    opzioni->ovScriviPar(QStringLiteral("EmailTo"), QStringLiteral("<prima>"));
    try {
        // Takes the sending data from the menu parameters and copies them into the options. When
        // something needed is missing it throws instead, so the checks after this line run only
        // for complete data.
        PreparaDatiEmail(motore, c.destinatario);
        EXPECT_TRUE(c.errore.isEmpty());
        EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailTo"))), c.attesoA);
        EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailServerSMTP"))), c.server);
        EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailTipoInvio"))), QStringLiteral("S"));
        EXPECT_FALSE(opzioni->ParVero(QStringLiteral("EmailFlagNotifica")));
    } catch (const ErroreEsecuzione& e) {
        // The number identifies the error, while the description has a fixed first line and a
        // second one listing what was found. The password appears there just as "Sì" or "No",
        // never as its text.
        EXPECT_EQ(e.numero(), -123);
        const QStringList righe = e.descrizione().split(QStringLiteral("\r\n"));
        ASSERT_EQ(righe.size(), 2);
        EXPECT_EQ(righe[0], QStringLiteral("Mancano dati necessari per l'invio dell'email"));
        EXPECT_EQ(righe[1], c.errore);
        // The required data are checked before the first write, so after a failure the earlier
        // recipient is intact and the send type was never set.
        EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailTo"))), QStringLiteral("<prima>"));
        EXPECT_FALSE(opzioni->ovLeggiPar(QStringLiteral("EmailTipoInvio")).isValid());
    }
}

// The temporary recipient wins over the fixed one, and the fixed one is used when it is blank. A
// recipient given by the caller satisfies the check but leaves "EmailTo" as it was. The last three
// cases lack in turn the password, the server and a recipient.
INSTANTIATE_TEST_SUITE_P(
    PdfEmail, DatiDellaStampa,
    ::testing::Values(
        CasoDati{"anna", "pw", "smtp", "", "temp@c.it", "", "", "temp@c.it"},
        CasoDati{"anna", "pw", "smtp", "fisso@c.it", "temp@c.it", "", "", "temp@c.it"},
        CasoDati{"anna", "pw", "smtp", "fisso@c.it", "", "", "", "fisso@c.it"},
        CasoDati{"anna", "pw", "smtp", "", "", "dato@c.it", "", "<prima>"},
        CasoDati{"anna", "", "smtp", "fisso@c.it", "t@c.it", "",
                 " - Login: anna - pwd compilata: No - SMTP: smtp - Emailto: fisso@c.it - Ind.Temp: t@c.it", ""},
        CasoDati{"anna", "pw", "", "", "t@c.it", "",
                 " - Login: anna - pwd compilata: Sì - SMTP:  - Emailto:  - Ind.Temp: t@c.it", ""},
        CasoDati{"anna", "pw", "smtp", "", "", "",
                 " - Login: anna - pwd compilata: Sì - SMTP: smtp - Emailto:  - Ind.Temp: ", ""}));

TEST_F(PdfEmail, APrintNotToBeMailedIsLeftAlone) {
    // "EmailInvia" is not set here, so the call must return without an error even though no login,
    // server or recipient exists.
    PreparaDatiEmail(motore, QString());
    EXPECT_FALSE(opzioni->ovLeggiPar(QStringLiteral("EmailTo")).isValid());
    EXPECT_FALSE(opzioni->ovLeggiPar(QStringLiteral("EmailOggetto")).isValid());
}

// ---- the mail's headers ----------------------------------------------------------------------------------

TEST(MessaggioEmail, LineBreaksInAddressesNamesAndSubjectCannotAddHeaders) {
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("preventivo.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 prova");
    // Closing writes the buffered bytes to disk; the message is composed from the path and has to
    // find the complete file.
    f.close();
    MessaggioEmail m;
    // Header lines end with a line break, so a break inside a value would start a new header.
    // Sender, recipient, reply address and subject each carry one, in both the "\r\n" and the
    // plain "\n" form.
    m.mittente = QStringLiteral("\"Ufficio\r\nX-Falso: 1\" <vendite@ditta.it>");
    m.destinatari = {QStringLiteral("cliente@esempio.it\r\nBcc: spia@altrove.it")};
    m.rispondiA = QStringLiteral("risposte@ditta.it\nCc: spia@altrove.it");
    m.oggetto = QStringLiteral("Preventivo n. 12\r\nBcc: spia@altrove.it");
    m.testo = QStringLiteral("Buongiorno,\nin allegato il preventivo.\n.\nCordiali saluti");
    m.allegato = pdf;
    QByteArray dati;
    QString errore;
    ASSERT_TRUE(InvioEmail::ComponiMessaggio(m, dati, errore)) << errore.toStdString();
    // Splitting on "\n" leaves the "\r" at the end of a line, which does not disturb a test on its
    // beginning.
    const QList<QByteArray> righe = dati.split('\n');
    for (const QByteArray& r : righe) {
        EXPECT_FALSE(r.startsWith("Bcc:")) << r.constData();
        EXPECT_FALSE(r.startsWith("Cc:")) << r.constData();
        EXPECT_FALSE(r.startsWith("X-Falso:")) << r.constData();
    }
    // In an address the line break and the blank vanish, so the remainder is joined to the one
    // address and no second recipient appears. In the subject the break becomes a blank, as the
    // next check shows.
    EXPECT_EQ(InvioEmail::Indirizzi(m.destinatari.first()),
              QStringList({QStringLiteral("cliente@esempio.itBcc:spia@altrove.it")}));
    EXPECT_TRUE(dati.contains("Subject: Preventivo n. 12 Bcc: spia@altrove.it\r\n"));
    EXPECT_TRUE(dati.contains("Content-Type: application/pdf; name=\"preventivo.pdf\""));
    // The attachment's 14 bytes give 20 base64 characters, short enough to stay on one line, so
    // they can be searched for as a whole.
    EXPECT_TRUE(dati.contains(QByteArray("%PDF-1.4 prova").toBase64()));
}

TEST(MessaggioEmail, TheLocalMailTransportGetsTheMessageOnItsInputWithoutAShell) {
    QTemporaryDir cartella;
    const QString ricevuto = cartella.filePath(QStringLiteral("ricevuto.eml"));
    const QString programma = cartella.filePath(QStringLiteral("sendmail di prova"));
    QFile script(programma);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1.argomenti'\ncat > '%1'\n").arg(ricevuto).toUtf8());
    // The script must be closed before it is run: its content has to be on disk, and Linux refuses
    // to execute a file still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    InvioEmail::ImpostaProgrammaSendmail(programma); // a path with a blank runs as it is
    MessaggioEmail m;
    m.mittente = QStringLiteral("vendite@ditta.it");
    m.destinatari = {QStringLiteral("cliente@esempio.it")};
    m.oggetto = QStringLiteral("Preventivo città");
    QString errore;
    const InvioEmail::Esito esito = InvioEmail::InviaSendmail(m, errore);
    // The program path is shared by the whole process, so it is put back before the first
    // assertion that could end the test early.
    InvioEmail::ImpostaProgrammaSendmail(QStringLiteral("/usr/sbin/sendmail"));
    ASSERT_EQ(esito, InvioEmail::Esito::Inviata) << errore.toStdString();
    QFile f(ricevuto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    EXPECT_TRUE(dati.contains("To: cliente@esempio.it\r\n"));
    // The accented letter is not ASCII, so the subject must travel as an encoded word: the UTF-8
    // bytes in base64 between "=?UTF-8?B?" and "?=".
    EXPECT_TRUE(dati.contains("Subject: =?UTF-8?B?" + QStringLiteral("Preventivo città").toUtf8().toBase64() + "?="));
    QFile argomenti(ricevuto + QStringLiteral(".argomenti"));
    ASSERT_TRUE(argomenti.open(QIODevice::ReadOnly));
    // "-t" makes sendmail read the recipients from the headers, so no address appears on the
    // command line; "-oi" stops a line with a single dot from ending the message.
    EXPECT_EQ(argomenti.readAll().trimmed(), QByteArray("-t -oi"));
}

TEST(MessaggioEmail, AServerThatCannotBeReachedIsToldWithoutThePassword) {
    MessaggioEmail m;
    m.mittente = QStringLiteral("vendite@ditta.it");
    m.destinatari = {QStringLiteral("cliente@esempio.it")};
    ServerSmtp server;
    server.host = QStringLiteral("127.0.0.1");
    server.porta = 1; // nothing listens there
    server.login = QStringLiteral("vendite");
    server.password = QStringLiteral("segretissima");
    // Limits the wait, so the test ends soon even where the connection is not refused at once.
    server.attesaSecondi = 5;
    QString errore;
    EXPECT_EQ(InvioEmail::InviaSmtp(server, m, errore), InvioEmail::Esito::Errore);
    // The error names host and port to help find the wrong setting, and the password must not
    // appear in it, since the text may be shown to the user.
    EXPECT_TRUE(errore.startsWith(QStringLiteral("Invio email non riuscito (127.0.0.1:1)"))) << errore.toStdString();
    EXPECT_FALSE(errore.contains(QStringLiteral("segretissima")));
}

struct CasoIndirizzi {
    QString testo;
    QStringList attesi;
};

void PrintTo(const CasoIndirizzi& c, std::ostream* os) {
    *os << c.testo.toStdString();
}

class Indirizzi : public ::testing::TestWithParam<CasoIndirizzi> {};

// The same function serves recipients typed as a list and addresses with a display name, and it
// returns just what can be used as an address.
TEST_P(Indirizzi, RecipientTextsGiveBareAddresses) {
    EXPECT_EQ(InvioEmail::Indirizzi(GetParam().testo), GetParam().attesi);
}

// Semicolon and comma both separate, and the trailing comma adds no empty entry. A name before the
// angle brackets is dropped, and a text of blanks gives an empty list.
INSTANTIATE_TEST_SUITE_P(MessaggioEmail, Indirizzi,
                         ::testing::Values(CasoIndirizzi{"a@x.it", {"a@x.it"}},
                                           CasoIndirizzi{"a@x.it; b@y.it,", {"a@x.it", "b@y.it"}},
                                           CasoIndirizzi{"\"Rossi, Mario\" <m@r.it>", {"Rossi", "m@r.it"}},
                                           CasoIndirizzi{"Mario Rossi <m@r.it>", {"m@r.it"}}, CasoIndirizzi{"  ", {}}));

// ---- customer e-mail addresses ---------------------------------------------------------------------------

struct CasoScelta {
    // The column of the chosen cell, the text in it and the preferred column, given as a number or
    // a short name.
    QString campo, testo, predef;
    QString atteso;
};

void PrintTo(const CasoScelta& c, std::ostream* os) {
    *os << c.campo.toStdString() << " " << c.predef.toStdString();
}

class IndirizzoScelto : public ::testing::TestWithParam<CasoScelta> {};

TEST_P(IndirizzoScelto, TheChosenCellOrThePreferredColumnGivesTheAddress) {
    RisultatoRicerca r;
    // "Email2" is blank on purpose: choosing it, or preferring it, must lead on to another address
    // instead of giving an empty one.
    r.ImpostaRecord({{QStringLiteral("Conto"), QStringLiteral("c1")},
                     {QStringLiteral("Email"), QStringLiteral("pri@c.it")},
                     {QStringLiteral("Email2"), QString()},
                     {QStringLiteral("Email3"), QStringLiteral("comm@c.it")},
                     {QStringLiteral("Email4"), QStringLiteral("sped@c.it")}});
    r.ovScriviPar(QStringLiteral("RetField"), GetParam().campo);
    r.ovScriviPar(QStringLiteral("Text"), GetParam().testo);
    EXPECT_EQ(IndirizzoEmailScelto(r, GetParam().predef), GetParam().atteso);
}

// A filled e-mail cell wins; a blank one, or another column such as "Conto", passes to the
// preference. There "Comm" gives "Email3", "Sped" gives "Email4", and 9 is limited to the last
// column. With 0, -2, an unknown name like "Spedizioni" or "Amm" the result is the first address.
INSTANTIATE_TEST_SUITE_P(
    PdfEmail, IndirizzoScelto,
    ::testing::Values(CasoScelta{"Email3", "comm@c.it", "1", "comm@c.it"},
                      CasoScelta{"email2", "", "Comm", "comm@c.it"}, CasoScelta{"Conto", "c1", "comm", "comm@c.it"},
                      CasoScelta{"Conto", "c1", "Amm", "pri@c.it"}, CasoScelta{"Conto", "c1", "9", "sped@c.it"},
                      CasoScelta{"Conto", "c1", "0", "pri@c.it"}, CasoScelta{"Conto", "c1", "-2", "pri@c.it"},
                      CasoScelta{"Conto", "c1", "Spedizioni", "pri@c.it"},
                      CasoScelta{"Conto", "c1", "Sped", "sped@c.it"}));

// ---- the login request -----------------------------------------------------------------------------------

TEST_F(PdfEmail, TheLoginRequestAsksUntilTheDataAreThereAndThenPreparesTheMail) {
    Configurazione(QString(), QStringLiteral("smtp.ditta.it"), QStringLiteral("vendite"), QStringLiteral("S"));
    Par(QStringLiteral("EmailTo"), QString());
    // Without this mark the preparation after the request would leave the options alone, as the
    // test on a print not to be mailed shows.
    opzioni->ovScriviPar(QStringLiteral("EmailInvia"), true);
    // Answers are used in the order they are queued: the first closes the message about the login,
    // the second runs the function below on the request window.
    dialoghi->Rispondi(1); // "Login o password non valida per spedizione email"
    dialoghi->RispondiCon([this](QDialog& d) {
        // The cast is unchecked and relies on that order: if another dialog came up second, this
        // would be the wrong type.
        auto& f = static_cast<FrmSceltaStam&>(d);
        EXPECT_FALSE(f.PicPdfEmail->isHidden());
        // The value 1000 marks the request as still open; after a confirmed cancellation it
        // becomes 200, as the next test shows.
        EXPECT_EQ(f.oiRichDatiEmail, 1000);
        SalvaSchermata(f, QStringLiteral("FrmSceltaStam_login_email"));
        // Further answers are queued from inside the dialog, each just before the click that needs
        // it, because these messages open while the request is still running.
        dialoghi->Rispondi(1); // the missing password
        f.PicPdfEmail->ComPEOk->click();
        EXPECT_EQ(dialoghi->testi().last(), QStringLiteral("mancano dati obbligatori per l'invio dell'email"));
        f.PicPdfEmail->txt[CampoSceltaStam::EmailPwd]->setText(QStringLiteral("segreta"));
        dialoghi->Rispondi(1); // the missing recipient
        f.PicPdfEmail->ComPEOk->click();
        f.PicPdfEmail->txt[CampoSceltaStam::EmailToTemp]->setText(QStringLiteral("cliente@esempio.it"));
        // The number of messages is noted before the last click, so an equal number afterwards
        // proves that the complete data were accepted silently.
        const qsizetype mostrati = dialoghi->testi().size();
        f.PicPdfEmail->ComPEOk->click();
        EXPECT_EQ(dialoghi->testi().size(), mostrati); // accepted without another message
        return 0;
    });
    // Returns once the request is closed. A true answer also means the mail data are already in
    // the options, with the temporary recipient typed in the panel as "EmailTo".
    EXPECT_TRUE(ChiediLoginEmail(&motore, true, true));
    EXPECT_EQ(dialoghi->testi().first(), QStringLiteral("Login o password non valida per spedizione email"));
    EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailTo"))), QStringLiteral("cliente@esempio.it"));
    EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailPwd"))), QStringLiteral("segreta"));
    EXPECT_EQ(Testo(opzioni->ovLeggiPar(QStringLiteral("EmailLogin"))), QStringLiteral("vendite"));
}

TEST_F(PdfEmail, ACancelledLoginRequestAnswersFalseAndPreparesNothing) {
    opzioni->ovScriviPar(QStringLiteral("EmailInvia"), true);
    dialoghi->Rispondi(1);
    dialoghi->RispondiCon([this](QDialog& d) {
        auto& f = static_cast<FrmSceltaStam&>(d);
        // Declining the confirmation must leave the state at 1000; the second attempt, answered
        // with yes, moves it to 200 and ends the request.
        dialoghi->Rispondi(2); // "&No": the request stays open
        f.PicPdfEmail->ComPEAnnulla->click();
        EXPECT_EQ(f.oiRichDatiEmail, 1000);
        dialoghi->Rispondi(1);
        f.PicPdfEmail->ComPEAnnulla->click();
        EXPECT_EQ(f.oiRichDatiEmail, 200);
        return 0;
    });
    EXPECT_FALSE(ChiediLoginEmail(&motore, true, true));
    // In a login request the cancel button asks about giving up the mail, not about leaving
    // without saving as it does when the panel is opened from the window.
    EXPECT_EQ(dialoghi->testi().last(), QStringLiteral("Confermi annullamento invio email"));
    // After the cancellation no recipient has been written to the options, so the preparation was
    // not carried out.
    EXPECT_FALSE(opzioni->ovLeggiPar(QStringLiteral("EmailTo")).isValid());
}

} // namespace
