/*
 * Exercises the helpers behind ggFinestre() and ggUtil() on real Qt widgets: placing windows,
 * finding busy ones, choosing combo items by code, formatting and validating boxes, focus and
 * fonts. Where a dialog would wait for a user, DialoghiDiProva answers from replies queued
 * beforehand and records what was shown, so the replies must be set before the call under test.
 * The box tests join the two helpers: ggUtil() colours a box and ggFinestre() later searches the
 * window for that colour.
 */
#include "UtilFinestre.h"
#include "UtilGenerali.h"

#include "DialoghiScriptati.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window whose answer can be switched, so that one visible window can be tested both free and
// busy.
class FinestraConLavoro : public QWidget, public TrattieneProgramma {
public:
    bool occupata = false;
    bool TrattieneIlProgramma() const override { return occupata; }
};

TEST(MostraFinestra, PlacesAndShowsByLayoutCode) {
    QWidget finestra;
    finestra.resize(200, 100);
    EXPECT_EQ(ggFinestre().MostraFinestra(&finestra, Disposizione::CentroSchermo, false, true), 0);
    EXPECT_TRUE(finestra.isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Two pixels of tolerance absorb the rounding when odd sizes are halved.
    EXPECT_LE((finestra.frameGeometry().center() - area.center()).manhattanLength(), 2);
    EXPECT_EQ(ggFinestre().MostraFinestra(&finestra, Disposizione::AltoSinistra, false, false), 0);
    EXPECT_EQ(finestra.pos(), area.topLeft());
    // A null window is reported through the returned code, which NumeroErroreSuite turns into a
    // negative number.
    EXPECT_LT(ggUtil().NumeroErroreSuite(ggFinestre().MostraFinestra(nullptr, 0, false, true)), 0);
}

TEST(MostraFinestra, ModalDialogsGoThroughTheDialogSeam) {
    DialoghiDiProva dialoghi;
    bool eseguita = false;
    // The handler stands in for the modal run, and eseguita proves that the call reached it. The
    // dialog is recorded under its window title.
    dialoghi->RispondiCon([&](QDialog&) {
        eseguita = true;
        return 1;
    });
    QDialog dialogo;
    dialogo.setWindowTitle(QStringLiteral("Opzioni"));
    EXPECT_EQ(ggFinestre().MostraFinestra(&dialogo, Disposizione::CentroAttiva, true, true), 0);
    EXPECT_TRUE(eseguita);
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_EQ(dialoghi->mostrati().first().testo, QStringLiteral("Opzioni"));
}

// A dialog centred over the active window: over its centre when there is room, else moved back whole inside the
// work area; and in the same place at every opening, though its own run left it the active window when it closed.
TEST(MostraFinestra, ADialogOverTheActiveWindowOpensWholeOnScreenAndAlwaysInOnePlace) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso {
        const char* nome;
        QPoint chiamante; // where the active window's centre lies
        bool centrata;    // the dialog fits centred over it
    };
    const Caso casi[] = {{"al centro", area.center(), true},
                         {"in alto a sinistra", area.topLeft() + QPoint(40, 40), false},
                         {"in basso a destra", area.bottomRight() - QPoint(40, 40), false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget chiamante;
        chiamante.resize(60, 40);
        chiamante.show();
        // Takes off half of the 60 by 40 size, so that the window's centre and not its corner
        // lands on the point of the case.
        chiamante.move(c.chiamante - QPoint(30, 20));
        QApplication::setActiveWindow(&chiamante);
        QDialog dialogo;
        // At half the work area each way, the dialog fits when centred in the middle, but centred
        // 40 pixels from a corner it would reach over the edge and has to be moved back.
        dialogo.resize(area.width() / 2, area.height() / 2);
        DialoghiDiProva dialoghi;
        QList<QRect> posti;
        // The same dialog is opened three times. From the second time on it has an old position
        // and was the last active window, so a placement that measured from the dialog itself
        // would show up as a different rectangle.
        for (int volta = 0; volta < 3; ++volta) {
            dialoghi->RispondiCon([&](QDialog& d) {
                d.show(); // its modal run shows it and makes it the active window
                QApplication::setActiveWindow(&d);
                QCoreApplication::processEvents();
                posti << d.frameGeometry();
                d.hide();
                return 0;
            });
            ggFinestre().MostraFinestra(&dialogo, Disposizione::CentroAttiva, true, true);
        }
        ASSERT_EQ(posti.size(), 3);
        for (const QRect& posto : posti) {
            EXPECT_EQ(posto, posti.first());
            EXPECT_TRUE(area.contains(posto));
        }
        // Near the corners the dialog cannot sit over the caller's centre, so there the checks
        // above ask just for a whole dialog in an unchanged place.
        if (c.centrata) {
            EXPECT_LE((posti.first().center() - chiamante.frameGeometry().center()).manhattanLength(), 2);
        }
    }
}

// The program's screen names the work area and the window manager's frame: a window never shown yet is centred
// with the frame it will have, inside that area.
TEST(MostraFinestra, PlacesOnTheScreenTheProgramNames) {
    ImpostaSchermoPerFinestre([] { return QRect(0, 0, 1366, 728); }, [] { return QMargins(4, 30, 4, 4); });
    DialoghiDiProva dialoghi;
    dialoghi->Rispondi(0);
    QDialog finestra;
    finestra.resize(600, 400);
    ggFinestre().MostraFinestra(&finestra, Disposizione::CentroSchermo, true, false);
    // Cleared again, or the made-up screen would stay in force for the tests that follow.
    ImpostaSchermoPerFinestre(nullptr, nullptr);
    // The frame adds 4 + 4 to the width and 30 + 4 to the height, so 600 by 400 counts as 608 by
    // 434 and the corner falls at (379, 147).
    EXPECT_EQ(finestra.pos(), QPoint((1366 - 608) / 2, (728 - 434) / 2));
}

TEST(FinestraOccupata, VisibleWindowsAndWindowsThatSaySo) {
    QWidget visibile;
    FinestraConLavoro conLavoro;
    QWidget nascosta;
    // Hidden windows do not count, and a null entry in the list is passed over.
    EXPECT_FALSE(ggFinestre().FinestraOccupata({&nascosta, &conLavoro, nullptr}));
    conLavoro.show(); // a visible window that implements the interface decides for itself
    EXPECT_FALSE(ggFinestre().FinestraOccupata({&nascosta, &conLavoro}));
    conLavoro.occupata = true;
    EXPECT_TRUE(ggFinestre().FinestraOccupata({&nascosta, &conLavoro}));
    conLavoro.occupata = false;
    visibile.show();
    // A plain widget has no interface to ask, so being visible is enough to count as busy, even
    // beside a window that says it is free.
    EXPECT_TRUE(ggFinestre().FinestraOccupata({&visibile, &conLavoro}));
    // With no list given, the call finds the open windows by itself.
    EXPECT_TRUE(ggFinestre().FinestraOccupata());
    visibile.hide();
    conLavoro.hide();
    EXPECT_FALSE(ggFinestre().FinestraOccupata());
}

TEST(Combo, CodesBeforeTheDashAndItemData) {
    QComboBox combo;
    combo.addItem(QStringLiteral("N - Normale"), 0);
    combo.addItem(QStringLiteral("S - Sconto merce"), 3);
    combo.addItem(QStringLiteral("SM-Omaggio"), 10);
    // The code is the text before the dash, matched in any letter case: "s" picks index 1. Spaces
    // around the dash are optional, as "SM-Omaggio" shows below.
    EXPECT_EQ(ggFinestre().SelezionaComboDaCodice(&combo, QStringLiteral("s")), 1);
    EXPECT_EQ(ggFinestre().CodiceComboUno(&combo), QStringLiteral("S"));
    EXPECT_EQ(ggFinestre().CodiceComboDue(&combo), QStringLiteral("3"));
    EXPECT_EQ(ggFinestre().SelezionaComboDaCodice(&combo, QStringLiteral("SM")), 2);
    EXPECT_EQ(ggFinestre().SelezionaComboDaCodice(&combo, QStringLiteral("X")), -1);
    // An unknown code clears the selection instead of leaving the previous item chosen, and both
    // code readers then return an empty string.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(ggFinestre().CodiceComboUno(&combo), QString());
    EXPECT_EQ(ggFinestre().CodiceComboDue(&combo), QString());
    QLineEdit box;
    box.setText(QStringLiteral("10"));
    // No item has the code 10, so the match is on the item data. The whole value has to agree: the
    // "1" tried next does not find the 10.
    EXPECT_EQ(ggFinestre().SelezionaComboDaTesto(&combo, &box, true, true), 2);
    box.setText(QStringLiteral("1"));
    EXPECT_EQ(ggFinestre().SelezionaComboDaTesto(&combo, &box, true, true), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    box.setText(QString());
    // Empty text must not be read as zero, or it would select the first item, whose data is 0.
    EXPECT_EQ(ggFinestre().SelezionaComboDaTesto(&combo, &box, true, true), -1);
}

TEST(CampiColorati, FormatMarksInvalidNumbersAndTheSearchFindsThem) {
    QWidget finestra;
    auto* prezzo = new QLineEdit(&finestra);
    // The search splits such a name at the underscore: txt_70 comes back as the name "txt" and the
    // index 70.
    prezzo->setObjectName(QStringLiteral("txt_60"));
    auto* importo = new QLineEdit(&finestra);
    importo->setObjectName(QStringLiteral("txt_70"));
    const QString maschera = ggUtil().MascheraNumero(0, 2, "0", true, "#,##0", 0, QString(), "0");
    QString nome;
    int indice = 0;

    prezzo->setText(QStringLiteral("1234,5"));
    EXPECT_TRUE(ggUtil().FormattaTestoControllo(prezzo, 7, maschera));
    // Comma for decimals and dot for thousands: "1234,5" is filled out to two decimals, and
    // ValoreDouble reads the formatted text back to the same number.
    EXPECT_EQ(prezzo->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(ggUtil().ValoreDouble(prezzo), 1234.5);
    EXPECT_FALSE(ggFinestre().CercaCampoErrato(&finestra, ggUtil().ColoreErrore(), nome, indice));

    importo->setText(QStringLiteral("12x"));
    EXPECT_FALSE(ggUtil().FormattaTestoControllo(importo, 7, maschera));
    // Text that is no number stays as typed, so the user can correct it; the background colour
    // alone marks the box.
    EXPECT_EQ(importo->text(), QStringLiteral("12x"));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(importo), 255);
    ASSERT_TRUE(ggFinestre().CercaCampoErrato(&finestra, 255, nome, indice));
    EXPECT_EQ(nome, QStringLiteral("txt"));
    EXPECT_EQ(indice, 70);

    // Corrected, the box loses the error colour and nothing is found any more.
    importo->setText(QStringLiteral("12"));
    EXPECT_TRUE(ggUtil().FormattaTestoControllo(importo, 7, maschera));
    EXPECT_NE(UtilGenerali::ColoreSfondo(importo), 255);
    EXPECT_FALSE(ggFinestre().CercaCampoErrato(&finestra, 255, nome, indice));

    // Editing form when the box gets the focus, with the background asked for.
    ggUtil().MostraValore(prezzo, 7, maschera, QVariant(), 0xFFFF80);
    // The editing form drops the thousands dot and the trailing zero, turning "1.234,50" into
    // "1234,5".
    EXPECT_EQ(prezzo->text(), QStringLiteral("1234,5"));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(prezzo), 0xFFFF80);
    // The search is not tied to the error colour: it finds a box by whatever background it is
    // asked for.
    ASSERT_TRUE(ggFinestre().CercaCampoErrato(&finestra, 0xFFFF80, nome, indice));
    EXPECT_EQ(indice, 60);
}

TEST(VerificaCampo, InvalidDatesAndNumbers) {
    DialoghiDiProva dialoghi;
    QLineEdit box;
    QString messaggio;
    box.setText(QStringLiteral("31/02/2024"));
    // 31 February has the form of a date but no such day exists. The text is returned through the
    // pointer and also shown in a dialog.
    EXPECT_EQ(ggUtil().VerificaCampo(&box, -2, true, &messaggio), -657434);
    EXPECT_EQ(messaggio, QStringLiteral("Data non valida"));
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Data non valida")});
    box.setText(QStringLiteral("28/02/2024"));
    EXPECT_EQ(ggUtil().VerificaCampo(&box, -2), 0);
    // An empty box passes the check, so a caller that requires a value has to test for that
    // itself.
    box.setText(QString());
    EXPECT_EQ(ggUtil().VerificaCampo(&box, -2), 0);
    // 40000 is above 32767, the top of a signed 16-bit integer, so it fails as Intero and passes
    // as Lungo.
    box.setText(QStringLiteral("40000"));
    EXPECT_EQ(ggUtil().VerificaCampo(&box, TipoValore::Intero), -657434);
    EXPECT_EQ(ggUtil().VerificaCampo(&box, TipoValore::Lungo), 0);
    box.setText(QStringLiteral("1,5x"));
    EXPECT_EQ(ggUtil().VerificaCampo(&box, TipoValore::Doppio), -657434);
    // Still one dialog: the failed checks after the first leave out the third argument and report
    // through the return value alone.
    EXPECT_EQ(dialoghi->mostrati().size(), 1);
}

TEST(MettiFuoco, OnlyOnControlsThatCanTakeIt) {
    QWidget finestra;
    auto* attivo = new QLineEdit(&finestra);
    auto* spento = new QLineEdit(&finestra);
    spento->setEnabled(false);
    finestra.show();
    EXPECT_FALSE(ggFinestre().MettiFuoco(spento));
    // focusWidget() gives the window's own focus child, so the check does not depend on the window
    // being active on the desktop.
    EXPECT_NE(finestra.focusWidget(), spento);
    EXPECT_TRUE(ggFinestre().MettiFuoco(attivo));
    EXPECT_EQ(finestra.focusWidget(), attivo);
    EXPECT_FALSE(ggFinestre().MettiFuoco(nullptr));
}

TEST(FontDaDialogo, TheChosenFontOrNothing) {
    DialoghiDiProva dialoghi;
    QFont scelto(QStringLiteral("Sans"), 14);
    // Replies are used in the order they are queued: a font for the first call, then nullopt for a
    // dialog closed without a choice.
    dialoghi->RispondiFont(scelto);
    dialoghi->RispondiFont(std::nullopt);
    EXPECT_EQ(ggFinestre().FontDaDialogo(QFont())->pointSize(), 14);
    EXPECT_FALSE(ggFinestre().FontDaDialogo(QFont()).has_value());
}

} // namespace
