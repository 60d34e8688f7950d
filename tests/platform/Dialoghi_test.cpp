#include "DialoghiScriptati.h"

#include <QDialog>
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
