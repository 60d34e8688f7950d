// No text box keeps a control character: a paste that brings one is undone and the user told; tabs and line breaks
// stay text in a multi-line box.
#include "TestiSenzaControlli.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "Dialoghi.h"
#include "DialoghiScriptati.h"

namespace {

TEST(FiltroTesti, QualiCaratteriNonSonoTesto) {
    struct Caso {
        QString testo;
        bool multiple;
        bool atteso;
    };
    const Caso casi[] = {
        {QStringLiteral("Sedia ergonomica à è ù €"), false, false},
        {QStringLiteral("Sedia") + QChar(u'\0') + QStringLiteral("ergonomica"), false, true},
        {QStringLiteral("Sedia") + QChar(u'\0') + QStringLiteral("ergonomica"), true, true},
        {QStringLiteral("riga 1\r\nriga 2\tcolonna"), true, false},
        {QStringLiteral("riga 1\nriga 2"), false, true},
        {QStringLiteral("campana") + QChar(u'\a'), true, true},
        {QStringLiteral("cancella") + QChar(u'\x7f'), false, true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestiSenzaControlli::HaCaratteriDiControllo(c.testo, c.multiple), c.atteso) << c.testo.toStdString();
}

// A paste with a NUL into a one-line and a multi-line box: the box keeps what it had, the user reads why; a clean
// paste goes in.
TEST(FiltroTesti, UnIncollaConUnNulVieneAnnullatoEDetto) {
    DialoghiDiProva dialoghi;
    QWidget finestra;
    auto* riga = new QLineEdit(QStringLiteral("Arredo "), &finestra);
    auto* note = new QPlainTextEdit(QStringLiteral("Nota:\n"), &finestra);
    finestra.show();
    for (QWidget* box : {static_cast<QWidget*>(riga), static_cast<QWidget*>(note)}) {
        box->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("hall") + QChar(u'\0') + QStringLiteral(" sud"));
        dialoghi->Rispondi(Msg::Ok);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(riga->text(), QStringLiteral("Arredo "));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Nota:\n"));
    EXPECT_EQ(dialoghi->testi(), QStringList({TestiSenzaControlli::Messaggio(), TestiSenzaControlli::Messaggio()}));

    QApplication::clipboard()->setText(QStringLiteral("hall\tsud"));
    note->setFocus();
    QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Nota:\nhall\tsud"));
    EXPECT_EQ(dialoghi->testi().size(), 2);
}

} // namespace
