/*
 * Tests PilotaFinestra, the helper that drives a window as a user would, on a small window defined
 * here. SetUp registers a factory for frmProva; Apri creates the window through it, passes the
 * launch values and loads it, and the test then types, presses and photographs. The window records
 * the key, words, focus changes and answers it receives, so each step can be checked from the
 * inside. Steps that cannot be done must make the running test fail, which is itself tested.
 */
#include "PilotaFinestra.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>

#include "Dialoghi.h"
#include "Globali.h"
#include "InterfacceFinestre.h"
#include "RegistroFinestre.h"

namespace {

// A small data window as the real ones are made: a toolbar of words, two fields, a command entry, a question
// before the save.
class FinestraProva : public QWidget, public shell::FinestraLanciabile, public shell::FinestraComandi {
public:
    FinestraProva() {
        setObjectName(QStringLiteral("frmProva"));
        setWindowTitle(QStringLiteral("Finestra di prova"));
        auto* colonna = new QVBoxLayout(this);
        auto* barra = new QToolBar(this);
        barra->setObjectName(QStringLiteral("tolCtrlSch"));
        auto* salva = barra->addAction(QStringLiteral("(S) Salva"));
        salva->setObjectName(QStringLiteral("Salva"));
        connect(salva, &QAction::triggered, this, &FinestraProva::salva);
        auto* elimina = barra->addAction(QStringLiteral("(E) Elimina"));
        elimina->setObjectName(QStringLiteral("Elimina"));
        // Stays disabled so that a test can try to press it and expect a failure.
        elimina->setEnabled(false);
        colonna->addWidget(barra);
        auto* campi = new QFormLayout;
        for (const char* nome : {"txt_1", "txt_2"}) {
            auto* campo = new QLineEdit(this);
            campo->setObjectName(QString::fromLatin1(nome));
            campo->installEventFilter(this);
            campi->addRow(QStringLiteral("Descrizione %1").arg(QLatin1String(nome).right(1)), campo);
        }
        colonna->addLayout(campi);
        resize(360, 120);
    }

    void Carica() override {
        // Copies the key at load time, which shows that the launch values were in place before
        // Carica ran.
        caricataConChiave = osKeySec;
        // The parameter "rifiuta" makes the load report -1, the same value as before loading;
        // anything else reports 1.
        m_loadOk = osParam.toString() == QLatin1String("rifiuta") ? -1 : 1;
    }
    int oiLoadOk() const override { return m_loadOk; }
    void ButtonComando(const QString& psKey) override { parole << psKey; }

    QString caricataConChiave;
    QStringList parole;
    QStringList fuoco; // "in txt_1", "out txt_1", ...
    int risposta = 0;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn)
            fuoco << QStringLiteral("in ") + oggetto->objectName();
        else if (evento->type() == QEvent::FocusOut)
            fuoco << QStringLiteral("out ") + oggetto->objectName();
        // Passes the event on after noting it. The base filter returns false, so the field still
        // receives its focus events and behaves normally.
        return QWidget::eventFilter(oggetto, evento);
    }

private:
    void salva() { risposta = dialoghi().MsgBox(QStringLiteral("Salvare il documento?"), Msg::SiNo); }
    int m_loadOk = -1;
};

class PilotaFinestraProva : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered again for each test, because the end of a PilotaFinestra also removes the
        // factories.
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmProva"), [] { return new FinestraProva; });
    }
};

TEST_F(PilotaFinestraProva, ApreGuidaEFotografaLaFinestra) {
    PilotaFinestra pilota;
    PilotaFinestra::Lancio lancio;
    lancio.osKeySec = QStringLiteral("PRV");
    // The name is written in another case on purpose: the registry must find frmProva all the
    // same.
    auto* f = static_cast<FinestraProva*>(pilota.Apri("frmprova", lancio));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caricataConChiave, "PRV");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(shell::finestre().IndiceForm("frmProva"), 0);

    pilota.Scrivi("txt_1", "Scrivania in noce");
    EXPECT_EQ(pilota.Controllo<QLineEdit>("txt_1")->text(), "Scrivania in noce");
    // Without the third argument Scrivi also leaves the field, so the focus enters txt_1, leaves
    // it and arrives in txt_2.
    EXPECT_EQ(f->fuoco, (QStringList{"in txt_1", "out txt_1", "in txt_2"}));
    pilota.Scrivi("txt_1", "Sedia", false); // the old text is replaced, the focus stays
    EXPECT_EQ(pilota.Controllo<QLineEdit>("txt_1")->text(), "Sedia");
    pilota.Tasto(Qt::Key_Tab);
    EXPECT_EQ(f->fuoco.last(), "in txt_2");

    // The answer has to be queued before the button is pressed, because the question is asked
    // while Premi is still running.
    pilota.Dialoghi().Rispondi(Msg::Si);
    EXPECT_TRUE(pilota.Premi("salva"));
    EXPECT_EQ(f->risposta, Msg::Si);
    EXPECT_EQ(pilota.Dialoghi().testi(), QStringList{"Salvare il documento?"});
    EXPECT_TRUE(pilota.Premi("Chiudi")); // no toolbar button: the word goes to ButtonComando
    EXPECT_EQ(f->parole, QStringList{"Chiudi"});

    const QString foto = pilota.Fotografa("prova_pilota");
    ASSERT_FALSE(foto.isEmpty());
    EXPECT_EQ(QFileInfo(foto).dir().dirName(), "schermate");
    const QImage immagine(foto);
    EXPECT_EQ(immagine.size(), f->size());
}

TEST_F(PilotaFinestraProva, IPassiImpossibiliFannoFallireLaProva) {
    PilotaFinestra pilota;
    ASSERT_NE(pilota.Apri("frmProva"), nullptr);
    // The macro passes only if the statement raises exactly one non-fatal failure whose message
    // contains the given text. The pilot must therefore report through non-fatal failures; a fatal
    // one would not be accepted here.
    EXPECT_NONFATAL_FAILURE(pilota.Premi("Elimina"), "disabilitato");
    EXPECT_NONFATAL_FAILURE(pilota.Controllo("txt_9"), "assente");
    EXPECT_NONFATAL_FAILURE(pilota.Apri("frmInesistente"), "Nessuna fabbrica");
}

TEST_F(PilotaFinestraProva, UnCaricamentoFallitoFaFallireLaProva) {
    PilotaFinestra pilota;
    PilotaFinestra::Lancio lancio;
    lancio.osParam = QStringLiteral("rifiuta");
    EXPECT_NONFATAL_FAILURE(pilota.Apri("frmProva", lancio), "non riuscito");
}

TEST_F(PilotaFinestraProva, AllaFineLoStatoDelProgrammaTornaQuelloIniziale) {
    {
        // The inner block ends the pilot's life before the checks, since its destructor does the
        // resetting.
        PilotaFinestra pilota;
        ASSERT_NE(pilota.Apri("frmProva"), nullptr);
        shell::globali().gsTipoDoc = QStringLiteral("F");
    }
    EXPECT_EQ(shell::finestre().Conta(), 0);
    EXPECT_FALSE(shell::finestre().EsisteFabbrica("frmProva"));
    // "P" is the value a fresh program state starts with, so the state was rebuilt and not merely
    // emptied.
    EXPECT_EQ(shell::globali().gsTipoDoc, "P");
}

} // namespace
