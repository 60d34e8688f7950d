#include "DialoghiReali.h"
#include "DialoghiScriptati.h"
#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(DialoghiDiProva, AnswersFromTheQueueAndRecordsEveryText) {
    DialoghiDiProva d;
    d->Rispondi(Msg::Si);
    d->RispondiTesto(QStringLiteral("2"));

    EXPECT_EQ(dialoghi().MsgBox(QStringLiteral("Confermi?"), Msg::SiNo), Msg::Si);
    EXPECT_EQ(dialoghi().InputBox(QStringLiteral("Scelta dell'INI")), QStringLiteral("2"));
    EXPECT_EQ(d->testi(), (QStringList{QStringLiteral("Confermi?"), QStringLiteral("Scelta dell'INI")}));
    EXPECT_EQ(d->senzaRisposta(), 0);
}

TEST(DialoghiDiProva, EmptyQueueAnswersCancelWithoutBlockingAndIsCounted) {
    DialoghiDiProva d;
    EXPECT_EQ(dialoghi().MsgBox(QStringLiteral("x")), 0);
    EXPECT_TRUE(dialoghi().InputBox(QStringLiteral("y")).isEmpty());
    EXPECT_FALSE(dialoghi().ScegliFont(QFont()).has_value());
    EXPECT_EQ(d->senzaRisposta(), 3);
}

TEST(DialoghiDiProva, ModalWindowIsDrivenThroughItsControls) {
    DialoghiDiProva d;
    QDialog finestra;
    finestra.setWindowTitle(QStringLiteral("Messaggio"));
    auto* ok = new QPushButton(QStringLiteral("&Ok"), &finestra);
    QObject::connect(ok, &QPushButton::clicked, &finestra, [&] { finestra.done(3); });
    d->RispondiCon([](QDialog& f) {
        f.findChild<QPushButton*>()->click();
        return f.result();
    });

    EXPECT_EQ(dialoghi().EseguiModale(finestra, QStringLiteral("Testo")), 3);
    ASSERT_EQ(d->mostrati().size(), 1);
    EXPECT_EQ(d->mostrati()[0].titolo, QStringLiteral("Messaggio"));
}

// The seam holds no dialog of its own: with none installed it asks the maker the program's start-up named, and
// with no maker it shows nothing (the libraries that show nothing are linked into programs without widgets).
TEST(PassaggioDialoghi, SenzaDialoghiInstallatiUsaQuelliDelProgrammaOppureNonMostraNulla) {
    std::unique_ptr<Dialoghi> diProva = ImpostaDialoghi(nullptr);
    EXPECT_EQ(dialoghi().MsgBox(QStringLiteral("Confermi?"), Msg::SiNo), 0);
    EXPECT_TRUE(dialoghi().InputBox(QStringLiteral("Scelta dell'INI")).isEmpty());
    EXPECT_TRUE(dialoghi().ScegliFile(RichiestaFile{}).isEmpty());
    EXPECT_FALSE(dialoghi().ScegliFont(QFont()).has_value());
    QDialog finestra;
    EXPECT_EQ(dialoghi().EseguiModale(finestra, QString()), 0);

    int fatti = 0;
    ImpostaDialoghiPredefiniti([&fatti] {
        ++fatti;
        auto d = std::make_unique<DialoghiScriptati>();
        d->Rispondi(Msg::No);
        return d;
    });
    EXPECT_EQ(dialoghi().MsgBox(QStringLiteral("Confermi?"), Msg::SiNo), Msg::No);
    // a test's dialogs replace them, and taking those away brings fresh ones of the program back
    ImpostaDialoghi(std::make_unique<DialoghiScriptati>());
    ImpostaDialoghi(nullptr);
    EXPECT_EQ(dialoghi().MsgBox(QStringLiteral("Confermi?"), Msg::SiNo), Msg::No);
    EXPECT_EQ(fatti, 2);

    ImpostaDialoghiPredefiniti(nullptr);
    ImpostaDialoghi(std::move(diProva));
}

// The "Scelta dell'INI" box with a 3,000-character entry keeps within two thirds of the screen, the entry shortened
// in its middle; short lines stay whole.
TEST(CreaInputBox, UnaVoceLunghissimaNonAllargaLaFinestraOltreLoSchermo) {
    const QString lunga = QStringLiteral("/dati/") + QString(3000, QLatin1Char('x')) + QStringLiteral("/fine.ini");
    const QString richiesta = QStringLiteral("Numero di ini scelto\r\n(da 0 a  2)\r\n 1 -> ") + lunga +
                              QStringLiteral("\r\n 2 -> /dati/breve.ini");
    const std::unique_ptr<QInputDialog> box =
        CreaInputBox(richiesta, QStringLiteral("Scelta dell'INI"), QStringLiteral("0"));
    box->show();
    QCoreApplication::processEvents();
    const int massima = QGuiApplication::primaryScreen()->availableGeometry().width() * 2 / 3;
    EXPECT_LE(box->width(), massima);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Scelta dell'INI"));
    EXPECT_EQ(box->textValue(), QStringLiteral("0"));
    const QStringList righe = box->labelText().split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 4);
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral(" 1 -> /dati/")));
    EXPECT_TRUE(righe[2].contains(QChar(0x2026)));
    EXPECT_TRUE(righe[2].trimmed().endsWith(QStringLiteral("fine.ini")));
    EXPECT_EQ(righe[3], QStringLiteral(" 2 -> /dati/breve.ini"));
    QDir().mkpath(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE));
    box->grab().save(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE "/SceltaIni-voce-lunga.png"));
}

namespace {

QString SenzaTasto(QString testo) {
    return testo.remove(QLatin1Char('&'));
}

} // namespace

// Qt's standard buttons read as the program's own do: the tests' main loads Qt's Italian catalogue as the
// program's start-up does.
TEST(TraduzioniQt, IPulsantiStandardDiQtSonoInItaliano) {
    QDialogButtonBox pulsanti;
    const std::pair<QDialogButtonBox::StandardButton, const char*> attesi[] = {
        {QDialogButtonBox::Save, "Salva"},   {QDialogButtonBox::Cancel, "Annulla"}, {QDialogButtonBox::Open, "Apri"},
        {QDialogButtonBox::Close, "Chiudi"}, {QDialogButtonBox::Yes, "Sì"},         {QDialogButtonBox::No, "No"},
    };
    for (const auto& [pulsante, testo] : attesi)
        EXPECT_EQ(SenzaTasto(pulsanti.addButton(pulsante)->text()), QString::fromUtf8(testo));
}

// Without Qt's catalogue (a machine without the translations package) the program starts all the same: nothing
// is installed and the texts already installed stay.
TEST(TraduzioniQt, SenzaCatalogoNonInstallaNullaEIlProgrammaProsegue) {
    QTemporaryDir vuota;
    ASSERT_TRUE(vuota.isValid());
    EXPECT_FALSE(CaricaTraduzioniQt(vuota.path()));
    QDialogButtonBox pulsanti(QDialogButtonBox::Cancel);
    EXPECT_EQ(pulsanti.buttons().value(0)->text(), QStringLiteral("Annulla"));
}

// The program's file dialog, answered through the scripted dialogs: its captions and buttons in Italian, the
// title and filters of the request, and the chosen file and filter entry back to the caller.
TEST(DialogoFile, MostraITestiInItalianoERestituisceFileEFiltroScelti) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    DialoghiDiProva d;
    QStringList didascalie;
    QString salva, annulla, titolo;
    const QString scelto = cartella.filePath(QStringLiteral("lista.txt"));
    d->RispondiCon([&](QDialog& finestra) {
        auto& dialogo = dynamic_cast<QFileDialog&>(finestra);
        dialogo.show();
        QCoreApplication::processEvents();
        titolo = dialogo.windowTitle();
        for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (const auto* l = dialogo.findChild<QLabel*>(QString::fromLatin1(nome)))
                didascalie << SenzaTasto(l->text());
        if (const auto* pulsanti = dialogo.findChild<QDialogButtonBox*>()) {
            salva = SenzaTasto(pulsanti->button(QDialogButtonBox::Save)->text());
            annulla = SenzaTasto(pulsanti->button(QDialogButtonBox::Cancel)->text());
        }
        dialogo.selectNameFilter(QStringLiteral("Testo (*.txt)"));
        // the name typed in its box, as a user does
        auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nome)
            return int(QDialog::Rejected);
        nome->clear();
        QTest::keyClicks(nome, scelto);
        return int(QDialog::Accepted);
    });
    d->RispondiCon([](QDialog&) { return int(QDialog::Rejected); });
    int filtro = 0;
    RichiestaFile richiesta;
    richiesta.salva = true;
    richiesta.titolo = QStringLiteral("Nome del file di stampa");
    richiesta.filtro = QStringLiteral("Compatibile Excel (*.csv *.txt);;Testo (*.txt)");
    richiesta.cartella = cartella.path();
    richiesta.filtroScelto = &filtro;

    EXPECT_EQ(dialoghi().ScegliFile(richiesta), scelto);
    EXPECT_EQ(filtro, 2);
    EXPECT_EQ(titolo, QStringLiteral("Nome del file di stampa"));
    EXPECT_EQ(didascalie, (QStringList{QStringLiteral("Cerca in:"), QStringLiteral("Nome del file:"),
                                       QStringLiteral("File di tipo:")}));
    EXPECT_EQ(salva, QStringLiteral("Salva"));
    EXPECT_EQ(annulla, QStringLiteral("Annulla"));
    // cancelled: no file, and the caller's filter entry untouched
    filtro = 7;
    EXPECT_TRUE(dialoghi().ScegliFile(richiesta).isEmpty());
    EXPECT_EQ(filtro, 7);
}
