#include "DialoghiReali.h"
#include "DialoghiScriptati.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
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
