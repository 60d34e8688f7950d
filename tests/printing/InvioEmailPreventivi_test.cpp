// The quote list printed to PDF and e-mailed as a user does it: "Lista" in the header window, "Stampa" in the
// quote list, "Nome file Pdf autom." and "Invia per Email" in the print choice window, "&STAMPA" in the
// list-print dialog, and the message with the PDF attached reaching an SMTP server started by the test on
// localhost, over STARTTLS whenever a login is sent.
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ChiusuraStampe.h"
#include "Chiusura.h"
#include "CredenzialiEmail.h"
#include "DialoghiScriptati.h"
#include "FinestreStampa.h"
#include "FinestreStampaProgramma.h"
#include "FrmCtrlEleStampa.h"
#include "FrmSceltaStam.h"
#include "GestElenco.h"
#include "Globali.h"
#include "InvioEmail.h"
#include "LetturaPdf.h"
#include "ListaSchedaTestata.h"
#include "LoginEmail.h"
#include "MotoreStampa.h"
#include "PilotaFinestra.h"
#include "frmStampaInCorso.h"
#include "OpzioniStampa.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "Schermo.h"
#include "StampantiDiProva.h"
#include "frmPrincipale.h"
#include "frmPrvTest.h"
#include "frmPrvTestLis.h"

namespace {

// One message the test server accepted: its envelope and its text.
struct Ricevuta {
    // Envelope lines in the server's order: the sender first, then the recipient, so a message to
    // one address has exactly two entries.
    QStringList busta;
    // Raw bytes as received, CRLF line ends included; empty means that no such message was stored,
    // which is how the tests tell a sent mail from a missing one.
    QByteArray testo;
};

// Fixture that ties a real print to a real SMTP exchange. SetUp prepares the windows, the e-mail
// settings and an encrypted server; StampaEInvia drives the windows up to the print; the tests
// then read what the server wrote in its folder through Messaggio and Comandi. Credentials,
// certificate, PDF and server logs sit under one temporary folder per test, so no test sees the
// files of another.
class InvioPreventivi : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or a fatal assertion in the base SetUp returns only from that function, so the
        // outcome is checked here before its database and menu are used.
        if (IsSkipped() || HasFailure())
            return;
        // the list window at its designed size, on a screen it fits: the print cuts each cell to its column
        shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1280, 1024)));
        shell::globali().gdRisVidGenerale = -1;
        // The paths set from here on are built from this folder, so nothing can go on without it.
        ASSERT_TRUE(cartella.isValid());
        primo.menu.ImpostaParametro("Fat.DocPrev", "PRE");
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTest"), [] { return new quote_header::frmPrvTest; });
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvTestLis"), [] { return new lists::frmPrvTestLis; });
        printing::RegistraFinestreStampaProgramma();
        printing::RegistraSceltaStampa();
        // The folder is new, so a test starts with no stored password unless it writes one itself
        // with Scrivi.
        printing::CredenzialiEmail::ImpostaFile(cartella.filePath(QStringLiteral("credenziali-email")));
        principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([] {});
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));

        // The e-mail texts in the common database (here the company's own connection).
        dbProva->Esegui("CREATE TABLE Appoggio (Codice VARCHAR(20) PRIMARY KEY, Descr1 VARCHAR(100), "
                        "Descr2 VARCHAR(100), Descr3 VARCHAR(100), Descr4 VARCHAR(100), Descr5 VARCHAR(100), "
                        "Memo1 TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT, Memo5 TEXT)");
        // The names between § signs are filled in when the mail is composed: §PersOgg§ becomes the
        // EmailPersOggetto value "Preventivi" set below. The \n is a real line break in the stored
        // text and reaches the recipient as CRLF.
        dbProva->Esegui("INSERT INTO Appoggio (Codice, Descr1, Memo1) VALUES ('PdfEmail', "
                        "'§PersOgg§: §Titolo§ del §Data§', "
                        "'Gentile cliente,\nin allegato §Titolo§ (§CodSta§) di §DescCorv§, da §DescPrg§.')");
        shell::globali().gsConnComune = shell::globali().gsConnPrimaria;

        porta = AvviaServer(server, QStringLiteral("posta"), true);
        // AvviaServer reports a failed start as port 0, and its own failure is not fatal, so the
        // setup has to stop here.
        ASSERT_GT(porta, 0);
        // The certificate lies in the server's own folder, which was empty until the script ran,
        // so this path is of use only after the start above.
        InvioEmail::ImpostaCertificatiFidati(cartella.filePath(QStringLiteral("posta/certificato.pem")));

        // The password is not among these parameters: the tests store it through CredenzialiEmail
        // or leave it out. The port is known only once the server runs, so these calls follow its
        // start.
        auto par = [this](const QString& nome, const QVariant& valore) { primo.menu.ImpostaParametro(nome, valore); };
        par(QStringLiteral("EmailServerSMTP"), QStringLiteral("127.0.0.1"));
        par(QStringLiteral("EmailNumPorta"), porta);
        // Must equal the user name that AvviaServer passes to the script, or the login would be
        // refused even with the right password.
        par(QStringLiteral("EmailLogin"), QStringLiteral("vendite"));
        par(QStringLiteral("EmailInd"), QStringLiteral("vendite@ditta.it"));
        par(QStringLiteral("EmailCentro"), QStringLiteral("Ufficio vendite"));
        par(QStringLiteral("EmailTipoInvio"), QStringLiteral("C"));
        par(QStringLiteral("EmailNumTesto"), 1);
        par(QStringLiteral("EmailPersOggetto"), QStringLiteral("Preventivi"));
        par(QStringLiteral("desccorv"), QStringLiteral("Arredi Demo Srl"));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp was skipped or failed halfway, so the steps
        // here must also cope with servers that never started.
        shell::ImpostaSchermo(nullptr);
        for (QProcess* p : {&server, &senzaTls})
            if (p->state() != QProcess::NotRunning) {
                // End of input is the request to stop; a process still alive after five seconds is
                // killed, so that no server outlives its test.
                p->closeWriteChannel();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished(2000);
                }
            }
        // These settings are static and would otherwise carry over to the next test, pointing into
        // a temporary folder that is deleted with this fixture.
        InvioEmail::ImpostaCertificatiFidati(QString());
        printing::CredenzialiEmail::ImpostaFile(QString());
        MotoreStampa::ImpostaPreparazioneEmail(nullptr);
        printing::frmStampaInCorso::ImpostaChiediLoginEmail(nullptr);
        pilota.reset();
        printing::FrmCtrlEleStampa::ImpostaSceltaStampa(nullptr);
        ChiudiFinestreEStampe();
        ProvaDittaDemo::TearDown();
    }
    // Takes the first visible dialog of this type among the top-level windows; one that exists but
    // is hidden does not count, and null means none is open.
    static printing::FrmCtrlEleStampa* DialogoAperto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<printing::FrmCtrlEleStampa*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    // The test SMTP server in a folder of its own under the test's folder, with STARTTLS or without: its port.
    int AvviaServer(QProcess& processo, const QString& sottocartella, bool tls) {
        QDir(cartella.path()).mkpath(sottocartella);
        processo.setProgram(QStringLiteral("python3"));
        // The last two values are the user name and password the server is given; "segreta" is
        // therefore the password the tests must store for a login to succeed.
        QStringList argomenti{QStringLiteral(QUOTIX_SERVER_SMTP), cartella.filePath(sottocartella),
                              QStringLiteral("vendite"), QStringLiteral("segreta")};
        if (tls)
            argomenti << QStringLiteral("starttls");
        processo.setArguments(argomenti);
        processo.start();
        // The script prints its port as its first output, so waiting for something to read also
        // waits until the port is known.
        if (!processo.waitForStarted(10000) || !processo.waitForReadyRead(20000)) {
            ADD_FAILURE() << processo.readAllStandardError().toStdString();
            // An ASSERT cannot be used in a function that returns a value, so the failure is
            // recorded and 0 tells the caller to stop.
            return 0;
        }
        // A line such as "40213\n" gives 40213; text that is not a number gives 0, which the
        // callers treat as a failed start.
        return processo.readLine().trimmed().toInt();
    }
    // The command verbs a test server received.
    QStringList Comandi(const QString& sottocartella) const {
        // One verb per line, in order of arrival, so positions in the list can be compared. A
        // missing log gives an empty list, so a check that a verb is absent needs another check
        // that the list is not empty.
        QFile f(cartella.filePath(sottocartella + QStringLiteral("/comandi.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // From the header window: "Lista", "Ricerca", "Stampa"; in the print choice window "Nome file Pdf autom."
    // and "Invia per Email"; the customer's address typed for this print; "&STAMPA".
    // `risposte` queues the answers to what the print itself shows.
    void StampaEInvia(const QString& destinatario, const std::function<void(DialoghiScriptati&)>& risposte = {}) {
        // From here Dialoghi() returns the driver's scripted dialogs, and the driver stays alive
        // after this method so that the tests can read the texts it recorded. A failed ASSERT
        // below leaves only this method, and the test goes on.
        pilota = std::make_unique<PilotaFinestra>();
        ASSERT_NE(pilota->Apri(QStringLiteral("frmPrvTest")), nullptr);
        pilota->Premi(QStringLiteral("Lista"));
        PilotaFinestra::Attendi();
        auto* lista = qobject_cast<lists::frmPrvTestLis*>(quote_header::finestreTestata().frmPrvTestLis.data());
        ASSERT_NE(lista, nullptr);
        // The search comes before the print because the print takes its rows from the list.
        lista->ButtonComando("Ricerca");
        lista->ButtonComando("Stampa");
        printing::FrmCtrlEleStampa* dialogo = DialogoAperto();
        ASSERT_NE(dialogo, nullptr);
        pdf = cartella.filePath(QStringLiteral("preventivi.pdf"));
        primo.menu.ImpostaParametro(QStringLiteral("PdfNomeFile"), pdf);
        // Queued before the click below, because the choice window is answered while that click is
        // still running. The reference cast throws if a different dialog turns up first.
        Dialoghi().RispondiCon([](QDialog& d) {
            auto& f = dynamic_cast<printing::FrmSceltaStam&>(d);
            f.ChePdfAutom->click();
            f.CheInviaEmail->click();
            f.ComChiudi->click();
            return 0;
        });
        dialogo->comSceStam->click();
        // The address goes into the print's options exactly as given, line breaks included.
        dialogo->Opzioni()->ovScriviPar(QStringLiteral("EmailToTemp"), destinatario);
        // Queued only now, when the answer for the choice window has been used, and before the
        // click that prints and sends.
        if (risposte)
            risposte(Dialoghi());
        dialogo->CmdStampa->click();
    }
    // The scripted dialogs: the window driver's once it runs, the test's before.
    DialoghiScriptati& Dialoghi() { return pilota ? pilota->Dialoghi() : *dialoghi; }
    // Messages are numbered from 1 and looked up only in the "posta" folder of the encrypted
    // server. Both files must open, otherwise both fields stay empty.
    Ricevuta Messaggio(int numero) const {
        Ricevuta r;
        QFile busta(cartella.filePath(QStringLiteral("posta/%1.busta").arg(numero)));
        QFile testo(cartella.filePath(QStringLiteral("posta/%1.eml").arg(numero)));
        if (busta.open(QIODevice::ReadOnly) && testo.open(QIODevice::ReadOnly)) {
            r.busta = QString::fromUtf8(busta.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            r.testo = testo.readAll();
        }
        return r;
    }
    // The base64 part that follows the header line `intestazione`, decoded.
    static QByteArray Parte(const QByteArray& messaggio, const QByteArray& intestazione) {
        // Finds the first match of the header, skips the part's remaining headers up to the blank
        // line, and stops at the next boundary. With the blank line found at 120, the body starts
        // at 124. Base64 has no hyphen, so "\r\n--" cannot occur inside the data. An absent header
        // gives an empty result.
        const qsizetype inizio = messaggio.indexOf(intestazione);
        if (inizio < 0)
            return {};
        const qsizetype corpo = messaggio.indexOf("\r\n\r\n", inizio) + 4;
        const qsizetype fine = messaggio.indexOf("\r\n--", corpo);
        return QByteArray::fromBase64(messaggio.mid(corpo, fine - corpo).replace("\r\n", ""));
    }

    DialoghiDiProva dialoghi;
    StampantiDiProva stampanti;
    // Removed with its contents on destruction, which comes after TearDown has stopped the servers
    // writing into it.
    QTemporaryDir cartella;
    shell::frmPrincipale* principale = nullptr;
    std::unique_ptr<PilotaFinestra> pilota;
    QProcess server;
    // Started only by the test that needs a server without STARTTLS; otherwise it stays not
    // running and TearDown passes over it.
    QProcess senzaTls;
    int porta = 0;
    // Set by StampaEInvia just before the print; still empty if that method stopped at an earlier
    // assertion.
    QString pdf;
};

TEST_P(InvioPreventivi, TheQuoteListGoesAsAPdfAttachmentNamedInTheMailAndTheAddressCannotAddHeaders) {
    // With the right password already stored, the print has no reason to ask for the login.
    ASSERT_TRUE(printing::CredenzialiEmail::Scrivi(QStringLiteral("EmailPwd"), QStringLiteral("segreta")));
    const QString log = cartella.filePath(QStringLiteral("invii.txt"));
    primo.menu.ImpostaParametro(QStringLiteral("EmailFileLog"), log);
    // The address carries a line break followed by what would be a Bcc header if it were copied
    // unchanged into the message.
    StampaEInvia(QStringLiteral("cliente@esempio.it\r\nBcc: spia@altrove.it"));
    // Only the print choice window was shown: no message.
    EXPECT_EQ(Dialoghi().testi(), QStringList{QStringLiteral("Scelta della modalità di stampa")});
    const Ricevuta r = Messaggio(1);
    ASSERT_FALSE(r.testo.isEmpty()) << Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(r.busta.size(), 2);
    EXPECT_EQ(r.busta[0], QStringLiteral("<vendite@ditta.it>"));
    EXPECT_FALSE(r.busta[1].contains(QLatin1Char(' '))); // one recipient, the line break gone
    EXPECT_FALSE(r.testo.contains("\nBcc:"));
    EXPECT_TRUE(r.testo.contains("From: \"Ufficio vendite\" <vendite@ditta.it>\r\n")) << r.testo.left(600).constData();
    // The print's title, code and program come from the quote list itself.
    const QByteArray oggetto = "Subject: Preventivi: Lista Testate Preventivi del " +
                               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + "\r\n";
    // On 5 March 2024 the line would read "Subject: Preventivi: Lista Testate Preventivi del
    // 05/03/2024".
    EXPECT_TRUE(r.testo.contains(oggetto)) << r.testo.left(600).constData();
    EXPECT_EQ(
        QString::fromUtf8(Parte(r.testo, "Content-Type: text/plain")),
        QStringLiteral("Gentile cliente,\r\nin allegato Lista Testate Preventivi (ListaPreventivi) di Arredi Demo "
                       "Srl, da Gestione Preventivi."));
    const QByteArray allegato = Parte(r.testo, "Content-Type: application/pdf");
    ASSERT_TRUE(allegato.startsWith("%PDF"));
    QFile arrivato(cartella.filePath(QStringLiteral("arrivato.pdf")));
    ASSERT_TRUE(arrivato.open(QIODevice::WriteOnly));
    arrivato.write(allegato);
    arrivato.close();
    const LetturaPdf letto(arrivato.fileName());
    ASSERT_TRUE(letto.Valida());
    // Only the start of the name is looked for, since the print cuts the cell to its column.
    EXPECT_TRUE(letto.Contiene(QStringLiteral("Rossi Arred")));
    EXPECT_EQ(letto.Titolo(), QStringLiteral("Lista Testate Preventivi"));
    EXPECT_TRUE(LetturaPdf(pdf).Valida()); // the PDF stays on disk as well
    EXPECT_FALSE(r.testo.contains("segreta"));
    // The login went only over the encrypted connection.
    const QStringList comandi = Comandi(QStringLiteral("posta"));
    ASSERT_TRUE(comandi.contains(QStringLiteral("AUTH"))) << comandi.join(' ').toStdString();
    EXPECT_LT(comandi.indexOf(QStringLiteral("STARTTLS")), comandi.indexOf(QStringLiteral("AUTH")));
    // Needed besides the comparison above: indexOf gives -1 for a missing verb, and -1 is below
    // any position, so a session without STARTTLS would pass that comparison.
    EXPECT_NE(comandi.indexOf(QStringLiteral("STARTTLS")), -1);
    QFile righe(log);
    ASSERT_TRUE(righe.open(QIODevice::ReadOnly));
    const QByteArray scritto = righe.readAll();
    EXPECT_TRUE(scritto.contains(" - Inviata\n")) << scritto.constData();
    // One sending leaves exactly one line in the log.
    EXPECT_EQ(scritto.count('\n'), 1);
    EXPECT_FALSE(scritto.contains("segreta"));
}

TEST_P(InvioPreventivi, AServerWithoutEncryptionNeverReceivesTheLoginAndThePdfStays) {
    ASSERT_TRUE(printing::CredenzialiEmail::Scrivi(QStringLiteral("EmailPwd"), QStringLiteral("segreta")));
    const int portaInChiaro = AvviaServer(senzaTls, QStringLiteral("inchiaro"), false);
    ASSERT_GT(portaInChiaro, 0);
    // Replaces the port set in SetUp; the encrypted server keeps running but is not the one
    // contacted.
    primo.menu.ImpostaParametro(QStringLiteral("EmailNumPorta"), portaInChiaro);
    StampaEInvia(QStringLiteral("cliente@esempio.it"),
                 [](DialoghiScriptati& d) { d.Rispondi(1); }); // the engine's "Invio email non riuscito"
    // The print choice window, then the one message.
    ASSERT_EQ(Dialoghi().testi().size(), 2) << Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Dialoghi().testi().constLast().contains(QStringLiteral("non offre una connessione cifrata")))
        << Dialoghi().testi().constLast().toStdString();
    EXPECT_FALSE(Dialoghi().testi().constLast().contains(QStringLiteral("segreta")));
    const QStringList comandi = Comandi(QStringLiteral("inchiaro"));
    EXPECT_FALSE(comandi.isEmpty()); // the server was reached...
    EXPECT_FALSE(comandi.contains(QStringLiteral("AUTH"))) << comandi.join(' ').toStdString(); // ...never the login
    // Without MAIL no message was even begun, which is more than the login being withheld.
    EXPECT_FALSE(comandi.contains(QStringLiteral("MAIL")));
    EXPECT_TRUE(LetturaPdf(pdf).Valida());
}

TEST_P(InvioPreventivi, MissingLoginDataAreAskedForDuringThePrint) {
    // No password is stored, so after the choice window the print shows a message and then the
    // window with the e-mail fields. The answers are queued in that order.
    StampaEInvia(QStringLiteral("cliente@esempio.it"), [](DialoghiScriptati& d) {
        d.Rispondi(1); // "Login o password non valida per spedizione email"
        d.RispondiCon([](QDialog& finestra) {
            auto& f = static_cast<printing::FrmSceltaStam&>(finestra);
            EXPECT_EQ(f.PicPdfEmail->txt[printing::CampoSceltaStam::EmailToTemp]->text(),
                      QStringLiteral("cliente@esempio.it"));
            f.PicPdfEmail->txt[printing::CampoSceltaStam::EmailPwd]->setText(QStringLiteral("segreta"));
            f.PicPdfEmail->ComPEOk->click();
            return 0;
        });
    });
    ASSERT_EQ(Dialoghi().testi().size(), 3) << Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    const Ricevuta r = Messaggio(1);
    ASSERT_FALSE(r.testo.isEmpty());
    // value() gives an empty string when the envelope is too short, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(r.busta.value(1), QStringLiteral("<cliente@esempio.it>"));
    QString password;
    // The password typed during the print must also have been stored, not just used for this
    // message.
    EXPECT_TRUE(printing::CredenzialiEmail::Leggi(QStringLiteral("EmailPwd"), password));
    EXPECT_EQ(password, QStringLiteral("segreta"));
}

TEST_P(InvioPreventivi, ARefusedPasswordIsAskedAgainAndACancelLeavesThePdf) {
    ASSERT_TRUE(printing::CredenzialiEmail::Scrivi(QStringLiteral("EmailPwd"), QStringLiteral("sbagliata")));
    StampaEInvia(QStringLiteral("cliente@esempio.it"), [](DialoghiScriptati& d) {
        d.Rispondi(1);
        // Runs later, during the print, when the outer lambda has already returned; d still refers
        // to the driver's dialogs, which outlive the print.
        d.RispondiCon([&d](QDialog& finestra) {
            auto& f = static_cast<printing::FrmSceltaStam&>(finestra);
            // Queued before the cancel click that raises the question. The answer for the engine's
            // message is already waiting by then, but both are 1, so it does not matter which of
            // the two is used first.
            d.Rispondi(1); // "Confermi annullamento invio email"
            f.PicPdfEmail->ComPEAnnulla->click();
            return 0;
        });
        d.Rispondi(1); // the engine's "Email non inviata"
    });
    // An empty text means that the server stored no first message.
    EXPECT_TRUE(Messaggio(1).testo.isEmpty());
    EXPECT_TRUE(Dialoghi().testi().last().startsWith(QStringLiteral("Email non inviata")))
        << Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(LetturaPdf(pdf).Valida());
}

// Bodies written with TEST_P run only for an instantiated suite, so the tests above depend on this
// line.
QUOTIX_SU_ENTRAMBI_I_MOTORI(InvioPreventivi);

} // namespace
