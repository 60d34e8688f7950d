// The quote list printed to PDF and e-mailed as a user does it: "Invia per Email" on, "&STAMPA" in the
// list-print dialog, and the message with the PDF attached reaching an SMTP server started by the test on
// localhost.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Chiusura.h"
#include "CredenzialiEmail.h"
#include "DialoghiScriptati.h"
#include "FinestreStampa.h"
#include "FinestreStampaProgramma.h"
#include "FrmCtrlEleStampa.h"
#include "FrmSceltaStam.h"
#include "GestElenco.h"
#include "Globali.h"
#include "LetturaPdf.h"
#include "LoginEmail.h"
#include "MotoreStampa.h"
#include "frmStampaInCorso.h"
#include "OpzioniStampa.h"
#include "ProgrammaDiProva.h"
#include "RegistroFinestre.h"
#include "Schermo.h"
#include "StampantiDiProva.h"
#include "frmPrincipale.h"
#include "frmPrvTestLis.h"

namespace {

class SchedaFinta : public PaginaSchedaLista {
public:
    void ApriChiaveDaLista(const QVariantList&) override {}
};

// One message the test server accepted: its envelope and its text.
struct Ricevuta {
    QStringList busta;
    QByteArray testo;
};

class InvioPreventivi : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // the list window at its designed size, on a screen it fits: the print cuts each cell to its column
        shell::ImpostaSchermo(std::make_unique<shell::SchermoFinto>(QSize(1280, 1024)));
        shell::globali().gdRisVidGenerale = -1;
        ASSERT_TRUE(cartella.isValid());
        QDir(cartella.path()).mkpath(QStringLiteral("posta"));
        printing::RegistraFinestreStampaProgramma();
        printing::RegistraInvioEmail();
        printing::CredenzialiEmail::ImpostaFile(cartella.filePath(QStringLiteral("credenziali-email")));
        principale = shell::CaricaPrincipale();
        shell::ImpostaFineApplicazione([] {});
        stampanti.Aggiungi(QStringLiteral("Ufficio"));
        stampanti.Predefinita(QStringLiteral("Ufficio"));

        // The e-mail texts in the common database (here the company's own connection).
        dbProva->Esegui("CREATE TABLE Appoggio (Codice VARCHAR(20) PRIMARY KEY, Descr1 VARCHAR(100), "
                        "Descr2 VARCHAR(100), Descr3 VARCHAR(100), Descr4 VARCHAR(100), Descr5 VARCHAR(100), "
                        "Memo1 TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT, Memo5 TEXT)");
        dbProva->Esegui("INSERT INTO Appoggio (Codice, Descr1, Memo1) VALUES ('PdfEmail', "
                        "'§PersOgg§ del §Data§', 'Gentile cliente,\nin allegato §Titolo§ di §DescCorv§.')");
        shell::globali().gsConnComune = shell::globali().gsConnPrimaria;

        server.setProgram(QStringLiteral("python3"));
        server.setArguments({QStringLiteral(QUOTIX_SERVER_SMTP), cartella.filePath(QStringLiteral("posta")),
                             QStringLiteral("vendite"), QStringLiteral("segreta")});
        server.start();
        ASSERT_TRUE(server.waitForStarted(10000));
        ASSERT_TRUE(server.waitForReadyRead(10000)) << server.readAllStandardError().toStdString();
        porta = server.readLine().trimmed().toInt();
        ASSERT_GT(porta, 0);

        auto par = [this](const QString& nome, const QVariant& valore) { primo.menu.ImpostaParametro(nome, valore); };
        par(QStringLiteral("EmailServerSMTP"), QStringLiteral("127.0.0.1"));
        par(QStringLiteral("EmailNumPorta"), porta);
        par(QStringLiteral("EmailLogin"), QStringLiteral("vendite"));
        par(QStringLiteral("EmailInd"), QStringLiteral("vendite@ditta.it"));
        par(QStringLiteral("EmailCentro"), QStringLiteral("Ufficio vendite"));
        par(QStringLiteral("EmailTipoInvio"), QStringLiteral("C"));
        par(QStringLiteral("EmailNumTesto"), 1);
        par(QStringLiteral("EmailPersOggetto"), QStringLiteral("Preventivi"));
        par(QStringLiteral("desccorv"), QStringLiteral("Arredi Demo Srl"));
    }
    void TearDown() override {
        shell::ImpostaSchermo(nullptr);
        if (server.state() != QProcess::NotRunning) {
            server.closeWriteChannel();
            if (!server.waitForFinished(5000)) {
                server.kill();
                server.waitForFinished(2000);
            }
        }
        printing::CredenzialiEmail::ImpostaFile(QString());
        MotoreStampa::ImpostaPreparazioneEmail(nullptr);
        printing::frmStampaInCorso::ImpostaChiediLoginEmail(nullptr);
        lista.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<printing::FrmCtrlEleStampa*>(w))
                delete w;
        for (QWidget* f : shell::finestre().Finestre())
            delete f;
        shell::finestre().Azzera();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::globali().ggFormPrincipale = nullptr;
        shell::ImpostaFineApplicazione(nullptr);
        giStampaAttiva() = 0;
        ProvaDittaDemo::TearDown();
    }
    static printing::FrmCtrlEleStampa* DialogoAperto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<printing::FrmCtrlEleStampa*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
    // The quote list printed to a PDF with "Invia per Email" on, the customer's address typed for this print.
    void StampaEInvia(const QString& destinatario) {
        lista = std::make_unique<lists::frmPrvTestLis>();
        lista->impOggBase(&scheda);
        lista->Carica();
        lista->show();
        lista->ButtonComando("Ricerca");
        lista->ButtonComando("Stampa");
        printing::FrmCtrlEleStampa* dialogo = DialogoAperto();
        ASSERT_NE(dialogo, nullptr);
        pdf = cartella.filePath(QStringLiteral("preventivi.pdf"));
        OpzioniStampa* o = dialogo->Opzioni().get();
        o->ovLeggiPar(QStringLiteral("PdfNomeFile"), 12, pdf);
        o->ovLeggiPar(QStringLiteral("PdfAutomImpPar"), 12, QVariantList{});
        o->ovLeggiPar(QStringLiteral("EmailInvia"), 12, true);
        o->ovLeggiPar(QStringLiteral("EmailToTemp"), 12, destinatario);
        o->ovLeggiPar(QStringLiteral("StampaCaption"), 12, QStringLiteral("l'elenco dei preventivi"));
        dialogo->CmdStampa->click();
    }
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
        const qsizetype inizio = messaggio.indexOf(intestazione);
        if (inizio < 0)
            return {};
        const qsizetype corpo = messaggio.indexOf("\r\n\r\n", inizio) + 4;
        const qsizetype fine = messaggio.indexOf("\r\n--", corpo);
        return QByteArray::fromBase64(messaggio.mid(corpo, fine - corpo).replace("\r\n", ""));
    }

    DialoghiDiProva dialoghi;
    StampantiDiProva stampanti;
    QTemporaryDir cartella;
    SchedaFinta scheda;
    shell::frmPrincipale* principale = nullptr;
    std::unique_ptr<lists::frmPrvTestLis> lista;
    QProcess server;
    int porta = 0;
    QString pdf;
};

TEST_P(InvioPreventivi, TheQuoteListGoesAsAPdfAttachmentAndTheAddressCannotAddHeaders) {
    ASSERT_TRUE(printing::CredenzialiEmail::Scrivi(QStringLiteral("EmailPwd"), QStringLiteral("segreta")));
    const QString log = cartella.filePath(QStringLiteral("invii.txt"));
    primo.menu.ImpostaParametro(QStringLiteral("EmailFileLog"), log);
    StampaEInvia(QStringLiteral("cliente@esempio.it\r\nBcc: spia@altrove.it"));
    EXPECT_TRUE(dialoghi->testi().isEmpty()) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    const Ricevuta r = Messaggio(1);
    ASSERT_FALSE(r.testo.isEmpty()) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(r.busta.size(), 2);
    EXPECT_EQ(r.busta[0], QStringLiteral("<vendite@ditta.it>"));
    EXPECT_FALSE(r.busta[1].contains(QLatin1Char(' '))); // one recipient, the line break gone
    EXPECT_FALSE(r.testo.contains("\nBcc:"));
    EXPECT_TRUE(r.testo.contains("From: \"Ufficio vendite\" <vendite@ditta.it>\r\n")) << r.testo.left(600).constData();
    const QByteArray oggetto =
        "Subject: Preventivi del " + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + "\r\n";
    EXPECT_TRUE(r.testo.contains(oggetto)) << r.testo.left(600).constData();
    EXPECT_EQ(QString::fromUtf8(Parte(r.testo, "Content-Type: text/plain")),
              QStringLiteral("Gentile cliente,\r\nin allegato l'elenco dei preventivi di Arredi Demo Srl."));
    const QByteArray allegato = Parte(r.testo, "Content-Type: application/pdf");
    ASSERT_TRUE(allegato.startsWith("%PDF"));
    QFile arrivato(cartella.filePath(QStringLiteral("arrivato.pdf")));
    ASSERT_TRUE(arrivato.open(QIODevice::WriteOnly));
    arrivato.write(allegato);
    arrivato.close();
    const LetturaPdf letto(arrivato.fileName());
    ASSERT_TRUE(letto.Valida());
    EXPECT_TRUE(letto.Contiene(QStringLiteral("Rossi Arred")));
    EXPECT_TRUE(LetturaPdf(pdf).Valida()); // the PDF stays on disk as well
    EXPECT_FALSE(r.testo.contains("segreta"));
    QFile righe(log);
    ASSERT_TRUE(righe.open(QIODevice::ReadOnly));
    const QByteArray scritto = righe.readAll();
    EXPECT_TRUE(scritto.contains(" - Inviata\n")) << scritto.constData();
    EXPECT_EQ(scritto.count('\n'), 1);
    EXPECT_FALSE(scritto.contains("segreta"));
}

TEST_P(InvioPreventivi, MissingLoginDataAreAskedForDuringThePrint) {
    dialoghi->Rispondi(1); // "Login o password non valida per spedizione email"
    dialoghi->RispondiCon([](QDialog& d) {
        auto& f = static_cast<printing::FrmSceltaStam&>(d);
        EXPECT_EQ(f.txt[1520]->text(), QStringLiteral("cliente@esempio.it"));
        f.txt[1015]->setText(QStringLiteral("segreta"));
        f.ComPEOk->click();
        return 0;
    });
    StampaEInvia(QStringLiteral("cliente@esempio.it"));
    ASSERT_EQ(dialoghi->testi().size(), 2) << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    const Ricevuta r = Messaggio(1);
    ASSERT_FALSE(r.testo.isEmpty());
    EXPECT_EQ(r.busta.value(1), QStringLiteral("<cliente@esempio.it>"));
    QString password;
    EXPECT_TRUE(printing::CredenzialiEmail::Leggi(QStringLiteral("EmailPwd"), password));
    EXPECT_EQ(password, QStringLiteral("segreta"));
}

TEST_P(InvioPreventivi, ARefusedPasswordIsAskedAgainAndACancelLeavesThePdf) {
    ASSERT_TRUE(printing::CredenzialiEmail::Scrivi(QStringLiteral("EmailPwd"), QStringLiteral("sbagliata")));
    dialoghi->Rispondi(1);
    dialoghi->RispondiCon([this](QDialog& d) {
        auto& f = static_cast<printing::FrmSceltaStam&>(d);
        dialoghi->Rispondi(1); // "Confermi annullamento invio email"
        f.ComPEAnnulla->click();
        return 0;
    });
    dialoghi->Rispondi(1); // the engine's "Email non inviata"
    StampaEInvia(QStringLiteral("cliente@esempio.it"));
    EXPECT_TRUE(Messaggio(1).testo.isEmpty());
    EXPECT_TRUE(dialoghi->testi().last().startsWith(QStringLiteral("Email non inviata")))
        << dialoghi->testi().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(LetturaPdf(pdf).Valida());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(InvioPreventivi);

} // namespace
