// The chooser of the reader file's parameter sets over the rows window: the set chosen taken by the loading, the
// window disabled while the chooser is open, the toolbar's right click that opens it or saves the window's size,
// and the chooser refused while a file is loading.
#include "SceltaLetturaFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "FinestraDialoghiRighe.h"
#include "GeometriaFinestre.h"
#include "Globali.h"
#include "IniLetturaDiProva.h"
#include "Ini.h"
#include "LetturaDaFile.h"
#include "ProgrammaDiProva.h"
#include "Schermate.h"

using quote_rows::LetturaDaFile;
using quote_rows::RigaDaFile;

namespace {

// Stands in for the rows window of quote 2026/15 with the chooser over it.
class FintaFinestraRighe : public QWidget,
                           public quote_rows::FinestraLetturaFile,
                           public quote_rows::FinestraSceIniLetFile {
public:
    // Declaration order matters here: lettura is built first because scelta keeps working on that
    // same object, so both see one loading state.
    FintaFinestraRighe() : lettura(*this), scelta(lettura) {}

    bool RigheModificabili() override { return true; }
    bool RigaInSospeso() const override { return false; }
    qint16 Anno() const override { return 2026; }
    qint32 NumRif() const override { return 15; }
    // Called for a row while the load is still running, which makes it the hook for acting
    // half-way through. The check on durante is needed because calling an empty std::function
    // throws; without a callback the row is simply reported as one to write.
    quote_rows::EsitoRigaDaFile CompletaRiga(RigaDaFile& riga) override {
        if (durante)
            durante(riga);
        return quote_rows::EsitoRigaDaFile::DaScrivere;
    }
    void DopoLetturaFile(const QList<RigaDaFile>&) override {}
    void MostraComandoLettura(bool) override {}
    // Passes the chooser's closing notice back to scelta together with this window; the tests then
    // expect the window to be enabled again.
    void DopoSceIniLetFile() override { scelta.DopoSceIniLetFile(*this); }
    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    int Chiedi(const util::DomandaServizio& domanda) override { return util::DomandeConDialoghi().Chiedi(domanda); }

    LetturaDaFile lettura;
    quote_rows::SceltaLetturaFile scelta;
    std::function<void(RigaDaFile&)> durante;
};

// The terminal's INI in a folder of its own, the reading allowed.
class ParametriLettura : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ini.valido());
        finestra.lettura.mbLetFileAbil = true;
    }
    void Ini(const QByteArray& testo) { ini.Scrivi(testo); }

    IniLetturaDiProva ini;
    DialoghiDiProva dialoghi;
    FintaFinestraRighe finestra;
};

// Two sets differ in file and code position, so the values read at the end show which one was
// loaded: the first gives /tmp/a.txt and 1, the second /tmp/b.txt and 2.
TEST_F(ParametriLettura, TheChooserTakesTheChosenSetAndEnablesTheWindowAgain) {
    Ini("[LettArtDafile]\nFileOrigine=/tmp/a.txt\nFissoSep=A\nCodInizio=1\n"
        "[LettArtDafileB]\nDescr=Lettore B\nFileOrigine=/tmp/b.txt\nFissoSep=A\nCodInizio=2\n");
    LetturaDaFile& l = finestra.lettura;
    ASSERT_TRUE(l.ImpLetDaFile(QStringLiteral("LettArtDafile"), true));
    // A QPointer turns null by itself if the chooser is destroyed, so the assertion below never
    // looks at a dangling pointer.
    QPointer<quote_rows::frmSelIniCarFile> scelta =
        finestra.scelta.MostraSceIniLetFile(finestra, finestra, QStringLiteral("2026-15"));
    ASSERT_TRUE(scelta);
    EXPECT_FALSE(finestra.isEnabled());
    EXPECT_EQ(scelta->osKeySec, QStringLiteral("2026-15"));
    // List rows and Sezioni() run in parallel, so the current row indexes the section name. The
    // set loaded just above must come up already selected.
    EXPECT_EQ(scelta->Sezioni().value(scelta->LisParamIni->currentRow()), QStringLiteral("LettArtDafile"));
    // Row 1 is the second section, LettArtDafileB; confirming it must replace the name, the file
    // and the code position in lettura.
    scelta->LisParamIni->setCurrentRow(1);
    EXPECT_TRUE(SalvaSchermata(*scelta, QStringLiteral("SceltaLetturaFile")));
    scelta->comOk_Click();
    EXPECT_TRUE(finestra.isEnabled());
    EXPECT_EQ(l.msLettArtDafile, QStringLiteral("LettArtDafileB"));
    EXPECT_EQ(l.msFileOrigine, QStringLiteral("/tmp/b.txt"));
    EXPECT_EQ(l.miCodInizio, 2);
    // No event loop runs in the test, so deferred deletions still queued have to be delivered by
    // hand, while the fixture's window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The INI holds a section, but not one of a reader, so the list stays empty. The message is only a
// notice: the chooser is still returned, and cancelling it must enable the window just as
// confirming does.
TEST_F(ParametriLettura, AChooserWithoutSetsSaysSoAndStillOpens) {
    Ini("[Altro]\nx=1\n");
    QPointer<quote_rows::frmSelIniCarFile> scelta = finestra.scelta.MostraSceIniLetFile(finestra, finestra, QString());
    ASSERT_TRUE(scelta);
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Non ci sono parametri da selezionare")});
    scelta->ComAnnulla_Click();
    EXPECT_TRUE(finestra.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ParametriLettura, ARightClickOnTheButtonOpensTheChooserAndCtrlAltSavesTheSize) {
    Ini("[LettArtDafile]\nFileOrigine=/tmp/a.txt\nFissoSep=A\nCodInizio=1\n");
    quote_rows::SceltaLetturaFile& l = finestra.scelta;
    // The edges count as inside: x runs from 200 to 200 + 300 = 500 and y from 0 to 300. The click
    // at (500, 300) below is accepted and x = 501 is not, whereas QRect::contains would already
    // refuse 500, since right() is 499.
    const QRect pulsante(200, 0, 300, 300);
    finestra.setGeometry(120, 90, 640, 480);
    finestra.show();
    // Left button, or right button off the button without Ctrl+Alt: nothing.
    l.tolCtrlRig_MouseUp(finestra, finestra, QString(), 1, 6, QPoint(250, 10), pulsante);
    // The arguments after the key are mouse button (1 left, 2 right), modifiers (6 is Ctrl+Alt)
    // and the point clicked.
    l.tolCtrlRig_MouseUp(finestra, finestra, QString(), 2, 0, QPoint(501, 10), pulsante);
    EXPECT_TRUE(finestra.isEnabled());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());

    // This one click meets both conditions, on the button and with Ctrl+Alt, so it must open the
    // chooser and save the size as well.
    l.tolCtrlRig_MouseUp(finestra, finestra, QStringLiteral("2026-15"), 2, 6, QPoint(500, 300), pulsante);
    EXPECT_FALSE(finestra.isEnabled()) << "the chooser is open";
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Dimensioni maschera salvate")});
    long larghezza = 0, altezza = 0, sinistra = 0, alto = 0;
    // The expected numbers are read back from the window instead of being written as 640 and 480,
    // because the INI holds them in the form LeggiDimForm gives. Width pairs with left and height
    // with top, joined by a semicolon.
    shell::LeggiDimForm(&finestra, larghezza, altezza, sinistra, alto);
    ASSERT_GT(sinistra, 0);
    QString valore;
    shell::LeggiIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettLarg"), QString(), valore);
    EXPECT_EQ(valore, QStringLiteral("%1;%2").arg(larghezza).arg(sinistra));
    shell::LeggiIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettAlt"), QString(), valore);
    EXPECT_EQ(valore, QStringLiteral("%1;%2").arg(altezza).arg(alto));
}

TEST_F(ParametriLettura, AMaximisedWindowSavesMinusTwoWithoutPositions) {
    finestra.showMaximized();
    // Lets the window state change arrive before isMaximized() is asked.
    QCoreApplication::processEvents();
    if (!finestra.isMaximized())
        GTEST_SKIP() << "this platform does not maximise windows";
    quote_rows::SalvaDimFinestraRighe(finestra);
    QString valore;
    shell::LeggiIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettLarg"), QString(), valore);
    EXPECT_EQ(valore, QStringLiteral("-2"));
    shell::LeggiIni(QStringLiteral("Configurazioni"), QStringLiteral("PreDettAlt"), QString(), valore);
    EXPECT_EQ(valore, QStringLiteral("-2"));
}

// A file loading into the demo company's quote 2026/15 that tries the chooser half-way through.
class SceltaDuranteLaLettura : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before going on without a usable database.
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(cartella.isValid());
        auto& l = finestra.lettura;
        l.mbLetFileAbil = true;
        // With "S" the line is split at the separator: of "SED-ERG;1", field 1 is the code SED-ERG
        // and field 2 the quantity 1.
        l.msFissoSep = QStringLiteral("S");
        l.msSeparatore = QStringLiteral(";");
        l.miCodInizio = 1;
        l.miQtaInizio = 2;
        l.msCancFile = QStringLiteral("N");
        l.msFileOrigine = cartella.filePath(QStringLiteral("lettore.txt"));
        // The local QFile is flushed and closed when SetUp ends, so the line is on disk before a
        // test loads it.
        QFile f(l.msFileOrigine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SED-ERG;1\n");
    }

    QTemporaryDir cartella;
    DialoghiDiProva dialoghi;
    FintaFinestraRighe finestra;
};

TEST_P(SceltaDuranteLaLettura, TheChooserIsRefusedWhileAFileIsLoading) {
    QWidget righe;
    quote_rows::frmSelIniCarFile* scelta = nullptr;
    struct Richiamo : quote_rows::FinestraSceIniLetFile {
        void DopoSceIniLetFile() override {}
    } richiamo;
    finestra.durante = [&](RigaDaFile&) {
        // A fresh chooser over the same lettura, with its own window and callback: the refusal
        // must therefore come from the loading state, not from anything an earlier chooser
        // remembers.
        scelta = quote_rows::SceltaLetturaFile(finestra.lettura).MostraSceIniLetFile(righe, richiamo, QString());
    };
    finestra.lettura.LeggiDaFileBarCode();
    EXPECT_EQ(scelta, nullptr);
    // Since scelta starts as null, this message is what proves that the callback ran and the
    // chooser was really refused.
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Caricamento da file in corso")});
    EXPECT_TRUE(righe.isEnabled());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(SceltaDuranteLaLettura);

} // namespace
