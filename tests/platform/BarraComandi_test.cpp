// A toolbar built from a window's table: buttons in the table's order, separators where the table has them, each
// button named by its key with its tooltip, showing its image or its caption, and handing its key when pressed.
#include "BarraComandi.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Flattens the toolbar to its action names, with a bar for each separator, so one comparison
// checks names, order and separators together.
QStringList Chiavi(const QToolBar* barra) {
    QStringList chiavi;
    for (const QAction* a : barra->actions())
        chiavi << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    return chiavi;
}

// Entries with an image and no caption give an icon-only bar, and the action's text is then the
// key itself.
TEST(BarraComandi, ImmaginiInOrdineConSeparatoriESuggerimenti) {
    const VoceBarra voci[] = {
        {"Salva", "(S) Salva", QStyle::SP_DialogSaveButton},
        VoceBarra::Separatore(),
        {"Chiudi", "(H) Chiudi", QStyle::SP_DialogCloseButton},
    };
    QWidget finestra;
    QToolBar* barra = CostruisciBarraComandi(&finestra, QStringLiteral("tolCtrlRig"), voci);
    EXPECT_EQ(barra->parent(), &finestra);
    EXPECT_EQ(barra->objectName(), "tolCtrlRig");
    EXPECT_EQ(barra->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(Chiavi(barra), QStringList({"Salva", "|", "Chiudi"}));
    const QAction* salva = barra->actions().at(0);
    EXPECT_FALSE(salva->icon().isNull());
    EXPECT_EQ(salva->text(), "Salva");
    EXPECT_EQ(salva->toolTip(), "(S) Salva");
}

// Entries made by Testo give a text-only bar without icons; the handler receives the key, not the
// caption or the tooltip.
TEST(BarraComandi, DidascalieEChiaveConsegnataAlComando) {
    const VoceBarra voci[] = {
        VoceBarra::Testo("VaiA", "Vai a", "(V) Vai a"),
        VoceBarra::Testo("Posiz", "Posiz.", ""),
        VoceBarra::Separatore(),
        VoceBarra::Testo("SpeseClie", "Spese cliente", "(E) spEse Cliente"),
    };
    QWidget finestra;
    // Filled through a reference the handler captures, so it has to be alive whenever an action is
    // triggered.
    QStringList premuti;
    QToolBar* barra = CostruisciBarraComandi(&finestra, QStringLiteral("tolCtrlEle"), voci,
                                             [&premuti](const QString& chiave) { premuti << chiave; });
    EXPECT_EQ(barra->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(Chiavi(barra), QStringList({"VaiA", "Posiz", "|", "SpeseClie"}));
    EXPECT_EQ(barra->actions().at(0)->text(), "Vai a");
    EXPECT_TRUE(barra->actions().at(0)->icon().isNull());
    // Index 3, not 2: the separator is an action too and takes a place in the list.
    EXPECT_EQ(barra->actions().at(3)->toolTip(), "(E) spEse Cliente");
    // Triggered in reverse table order, so the recorded keys follow the presses and not the table.
    barra->actions().at(3)->trigger();
    barra->actions().at(0)->trigger();
    EXPECT_EQ(premuti, QStringList({"SpeseClie", "VaiA"}));
}

} // namespace
