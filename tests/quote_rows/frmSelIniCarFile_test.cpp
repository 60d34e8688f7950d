/*
 * Tests the dialog that lists parameter sets, taken from sections of two INI files, and hands the
 * chosen one back to the window that opened it. The fixture writes the files into a temporary
 * folder and points the shared global paths at them. Apri on the fake window then fills and shows
 * the dialog, the test drives it with simulated mouse and key events, and the dialog answers
 * through DopoSceIniLetFile. Files and paths must be in place before Apri, because filling the
 * list is part of it.
 */
#include "frmSelIniCarFile.h"

#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "FinestraDialoghiRighe.h"
#include "Globali.h"
#include "Schermate.h"

using quote_rows::frmSelIniCarFile;

namespace {

// Stands in for the rows window: opens the dialog as the rows window does and records the call-back.
class FintaFinestraRighe : public QWidget, public quote_rows::FinestraSceIniLetFile {
public:
    // Sets the dialog's members, fills it and shows it; answers what mostra answered.
    bool Apri(const QString& inUso) {
        // The dialog has no parent and nothing here deletes it: it has to delete itself once
        // closed. Its members are set before mostra, which picks the row to select from
        // osLettArtDafile.
        dialogo = new frmSelIniCarFile();
        dialogo->osKeySec = QStringLiteral("2024-15");
        dialogo->obOk = false;
        dialogo->osLettArtDafile = inUso;
        dialogo->ofrmDett = this;
        const bool trovati = dialogo->mostra();
        // Mimics a modal dialog: the window stays disabled until the call-back enables it again.
        setEnabled(false);
        dialogo->show();
        return trovati;
    }
    void DopoSceIniLetFile() override {
        ++richiami;
        // The call-back also comes on cancel, so obOk decides whether the dialog's section
        // replaces parametri.
        if (dialogo->obOk)
            parametri = dialogo->osLettArtDafile;
        setEnabled(true);
    }

    // Becomes null when the dialog is destroyed, which lets TearDown skip a dialog already gone
    // and lets a test prove the deletion.
    QPointer<frmSelIniCarFile> dialogo;
    QString parametri = QStringLiteral("LettArtDafile");
    int richiami = 0;
};

class SceltaParametriFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella.isValid());
        auto& g = shell::globali();
        g.gsIniTerminale = cartella.filePath(QStringLiteral("brenvo.ini"));
        g.gsIniComune = cartella.filePath(QStringLiteral("comune.ini"));
    }
    void TearDown() override {
        auto& g = shell::globali();
        g.gsIniTerminale.clear();
        g.gsIniComune.clear();
        if (righe.dialogo)
            righe.dialogo->close();
        // No event loop runs here, so a pending deferred deletion is delivered by hand; otherwise
        // the dialog would outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A failed ASSERT leaves this helper but not the calling test. The file is flushed and closed
    // when f goes out of scope, before the dialog reads it.
    void Scrivi(const QString& nome, const QByteArray& testo) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    // The two INI files of the usual case.
    void DueIni() {
        // LettArtDafile has no Descr and is shown by its section name, while Config lacks the
        // prefix and is left out. In the second file lettartdafile repeats a section already
        // taken, differing in case, so it is dropped along with its description.
        Scrivi(QStringLiteral("brenvo.ini"), "[LettArtDafile]\nTipo=1\n[LettArtDafileB]\nDescr=Lettore B\n"
                                             "[Config]\nDescr=Non elencata\n");
        Scrivi(QStringLiteral("comune.ini"), "[lettartdafile]\nDescr=Comune\n[LettArtDafileC]\nDescr=Cassa\n");
    }
    QStringList Voci() const {
        QStringList voci;
        for (int i = 0; i < righe.dialogo->LisParamIni->count(); ++i)
            voci << righe.dialogo->LisParamIni->item(i)->text();
        return voci;
    }
    // The list takes mouse events on its viewport, and visualItemRect answers in viewport
    // coordinates. The row must exist, as item gives null outside the list.
    void Clicca(int riga) {
        QListWidget* lista = righe.dialogo->LisParamIni;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(riga)).center());
    }

    QTemporaryDir cartella;
    DialoghiDiProva dialoghi;
    FintaFinestraRighe righe;
};

TEST_F(SceltaParametriFile, ListsTheSetsOfBothFilesInFileOrderOnceEach) {
    DueIni();
    ASSERT_TRUE(righe.Apri(QStringLiteral("LettArtDafile")));
    EXPECT_EQ(Voci(), (QStringList{"LettArtDafile", "Lettore B", "Cassa"}));
    EXPECT_EQ(righe.dialogo->Sezioni(), (QStringList{"LettArtDafile", "LettArtDafileB", "LettArtDafileC"}));
    EXPECT_EQ(righe.dialogo->LisParamIni->currentRow(), 0);
    EXPECT_TRUE(righe.dialogo->windowTitle().startsWith(QStringLiteral("Selezione parametri per caricamento da file")));
    EXPECT_EQ(righe.dialogo->comOk->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(righe.dialogo->ComAnnulla->text(), QStringLiteral("&Annulla"));
    EXPECT_FALSE(righe.isEnabled());
    EXPECT_TRUE(SalvaSchermata(*righe.dialogo, QStringLiteral("frmSelIniCarFile")));
}

TEST_F(SceltaParametriFile, SelectsTheSetInUseWhateverItsCase) {
    DueIni();
    ASSERT_TRUE(righe.Apri(QStringLiteral("LETTARTDAFILEB")));
    EXPECT_EQ(righe.dialogo->LisParamIni->currentItem()->text(), QStringLiteral("Lettore B"));
}

TEST_F(SceltaParametriFile, ASetInUseNotListedSelectsNothingAndOkThenActsAsAnnulla) {
    DueIni();
    ASSERT_TRUE(righe.Apri(QStringLiteral("LettArtDafileZ")));
    EXPECT_TRUE(righe.dialogo->LisParamIni->selectedItems().isEmpty());
    // Nothing is selected, yet the call-back still comes once; parametri keeps its starting value
    // instead of taking LettArtDafileZ.
    QTest::mouseClick(righe.dialogo->comOk, Qt::LeftButton);
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.parametri, QStringLiteral("LettArtDafile"));
    EXPECT_TRUE(righe.isEnabled());
}

TEST_F(SceltaParametriFile, AnEmptyDescriptionIsAnEmptyEntry) {
    // A Descr that is present but empty gives a blank row; the section name is shown just when the
    // key is missing.
    Scrivi(QStringLiteral("brenvo.ini"), "[LettArtDafileX]\nDescr=\n[LettArtDafileY]\nDescr=Ipsilon\n");
    ASSERT_TRUE(righe.Apri(QString()));
    EXPECT_EQ(Voci(), (QStringList{"", "Ipsilon"}));
}

TEST_F(SceltaParametriFile, ReadsEverySectionOfALongFile) {
    QByteArray testo;
    QStringList attese;
    for (int i = 0; i < 80; ++i) {
        // The number is padded to three digits, 000 to 079, so each name has 32 characters and
        // each section 48 bytes: 3840 bytes in all, enough to show up a reader with a short
        // buffer.
        const QString nome = QStringLiteral("LettArtDafileParametriLettore%1").arg(i, 3, 10, QLatin1Char('0'));
        testo += "[" + nome.toUtf8() + "]\nSeparatore=;\n";
        attese << nome;
    }
    Scrivi(QStringLiteral("brenvo.ini"), testo);
    ASSERT_TRUE(righe.Apri(QString()));
    EXPECT_EQ(righe.dialogo->Sezioni(), attese);
    EXPECT_EQ(Voci(), attese);
}

TEST_F(SceltaParametriFile, NoSetInEitherFileAnswersFalseWithAnEmptyList) {
    Scrivi(QStringLiteral("brenvo.ini"), "[Config]\nDescr=Niente\n");
    // An empty path must count as a file without sets, not as an error.
    shell::globali().gsIniComune.clear();
    EXPECT_FALSE(righe.Apri(QString()));
    EXPECT_EQ(righe.dialogo->LisParamIni->count(), 0);
}

TEST_F(SceltaParametriFile, OkHandsBackTheChosenSection) {
    DueIni();
    ASSERT_TRUE(righe.Apri(QStringLiteral("LettArtDafile")));
    // Row 2 shows Cassa, but what comes back is the section name LettArtDafileC.
    Clicca(2);
    QTest::mouseClick(righe.dialogo->comOk, Qt::LeftButton);
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.parametri, QStringLiteral("LettArtDafileC"));
    EXPECT_TRUE(righe.isEnabled());
}

TEST_F(SceltaParametriFile, ADoubleClickActsAsOk) {
    DueIni();
    ASSERT_TRUE(righe.Apri(QStringLiteral("LettArtDafile")));
    QListWidget* lista = righe.dialogo->LisParamIni;
    const QPoint punto = lista->visualItemRect(lista->item(1)).center();
    // A real double click begins with a single one, so both are sent; the count of 1 shows that
    // the whole sequence calls back just once.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
    EXPECT_EQ(righe.richiami, 1);
    EXPECT_EQ(righe.parametri, QStringLiteral("LettArtDafileB"));
}

TEST_F(SceltaParametriFile, AnnullaEscAndClosingKeepTheSetInUse) {
    DueIni();
    const std::function<void(frmSelIniCarFile&)> modi[] = {
        [](frmSelIniCarFile& d) { QTest::mouseClick(d.ComAnnulla, Qt::LeftButton); },
        [](frmSelIniCarFile& d) { QTest::keyClick(d.LisParamIni, Qt::Key_Escape); },
        [](frmSelIniCarFile& d) { d.close(); },
    };
    int attesi = 0;
    for (const auto& chiudi : modi) {
        ASSERT_TRUE(righe.Apri(QStringLiteral("LettArtDafile")));
        righe.dialogo->activateWindow();
        // Row 2 is chosen first, so a way of closing that wrongly accepted the selection would
        // change parametri to LettArtDafileC.
        Clicca(2);
        chiudi(*righe.dialogo);
        // The same fake window serves the three passes, so its count adds up: 1, 2, 3.
        EXPECT_EQ(righe.richiami, ++attesi);
        EXPECT_FALSE(righe.dialogo->obOk);
        EXPECT_EQ(righe.parametri, QStringLiteral("LettArtDafile"));
        EXPECT_TRUE(righe.isEnabled());
        EXPECT_FALSE(righe.dialogo->isVisible());
        // The checks above still read the closed dialog, so its deletion must not be delivered
        // before this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(righe.dialogo.isNull()) << "the dialog is gone once closed";
    }
}

} // namespace
