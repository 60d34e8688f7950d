/*
 * Tests how data windows turn key presses into command words, focus moves, menu commands and
 * find-and-replace in text boxes. A typical test opens a FinestraDiProva, sends it keys through
 * QTest or calls GestisciTastiForm directly, then reads the outcome from the recorded commands,
 * the text boxes, the focus and the scripted menu and dialogs. The key state behind
 * util::statoTasti() and the shell globals outlive a single test, so the fixture resets them.
 * Answers of the menu and the dialogs must be queued before the key that needs them is sent.
 */
#include "TastiFinestra.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "CodiciTasti.h"
#include "DialoghiScriptati.h"
#include "FrameworkFinestre.h"
#include "Globali.h"
#include "InterfacceFinestre.h"
#include "MenuClientDiProva.h"

// Readable texts in the failure reports.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

// A controller whose Alt keys are bound to toolbar keys by a small map.
class ControllerDiProva : public util::ControllerFinestra {
public:
    void ovScriviPar(const QString&, const QVariant&) override {}
    // Notes the code before answering, so a test can tell "never asked" from "asked but unbound".
    // An unbound code gives an empty string, the default of QMap::value.
    QString TastoPremuto(int codiceTasto) override {
        chiesti << codiceTasto;
        return legami.value(codiceTasto);
    }
    QMap<int, QString> legami;
    QList<int> chiesti;
};

// The kind of window decides three things together: the toolbar's object name, the flags given to
// the load and to TastiNavigazione, and which one of the three controller accessors answers
// non-null.
enum class Tipo { Pagina, Lista, Righe };

// A data window wired as the program's windows are: key-down runs GestisciTastiForm, then TastiNavigazione
// with the window's kind; key-press keeps what FiltraTasto answers. Fields: txt_0 and txt_1 (single-line),
// txt_2 (multi-line), "altro" (a text box outside the txt array) and a grid.
class FinestraDiProva : public QWidget,
                        public util::FinestraControllata,
                        public util::FinestraConTasti,
                        public shell::FinestraComandi {
public:
    // The layout has to be created first, because Aggiungi reaches it through layout(). The fields
    // are added in the order the Enter tests expect the focus to follow: txt_0 to txt_1, and txt_2
    // to "altro".
    explicit FinestraDiProva(Tipo tipo) : m_tipo(tipo) {
        auto* layout = new QVBoxLayout(this);
        barra = new QToolBar(this);
        barra->setObjectName(tipo == Tipo::Pagina ? "tolCtrlSch" : tipo == Tipo::Lista ? "tolCtrlEle" : "tolCtrlRig");
        // Text and object name are the same word, so Pulsante can find an action by its key. Words
        // such as "Successiva" or "PageUp" have no action here, yet the list and rows cases expect
        // them to be run.
        for (const char* chiave : {"Precedente", "Successivo", "Inizio", "Fine", "Ricerca", "Salva"})
            barra->addAction(chiave)->setObjectName(chiave);
        layout->addWidget(barra);
        txt0 = Aggiungi(new QLineEdit, "txt_0");
        txt1 = Aggiungi(new QLineEdit, "txt_1");
        memo = Aggiungi(new QPlainTextEdit, "txt_2");
        altro = Aggiungi(new QLineEdit, "altro");
        griglia = Aggiungi(new QTableWidget(2, 2), "dbgRiga");
        // Called once the toolbar and the fields exist. It also installs the key preview, so a
        // test can send keys to a child widget without any set-up of its own.
        util::ImpostaFormCarica(*this, tipo == Tipo::Pagina, false, tipo == Tipo::Righe, 0, tipo == Tipo::Lista, 0,
                                false, true, 0);
    }

    // The three accessors share one controller object but expose it for the matching kind and
    // answer null for the other two, so a lookup through the wrong accessor finds no bindings.
    util::ControllerFinestra* ogCtrlSch() override { return m_tipo == Tipo::Pagina ? &controller : nullptr; }
    util::ControllerFinestra* ogLisPag() override { return m_tipo == Tipo::Lista ? &controller : nullptr; }
    util::ControllerFinestra* ogCtrlRig() override { return m_tipo == Tipo::Righe ? &controller : nullptr; }

    void ButtonComando(const QString& psKey) override { comandi << psKey; }

    // A result above 0 means the key was already dealt with, and navigation must not see it again;
    // otherwise one key press could both move the focus and run a command. KeyCode is a reference,
    // so a change made here goes back to the caller.
    void Form_KeyDown(int& KeyCode, int& Shift) override {
        if (util::GestisciTastiForm(KeyCode, Shift, *this) > 0)
            return;
        QString parola, tasto;
        util::TastiNavigazione(KeyCode, Shift, *this, m_tipo == Tipo::Pagina, false, m_tipo == Tipo::Righe,
                               m_tipo == Tipo::Lista, parola, tasto);
    }
    // Writes the answer back through the reference: 0 drops the character, another value replaces
    // it, as when the keypad's "." becomes ",".
    void Form_KeyPress(int& KeyAscii) override { KeyAscii = util::FiltraTasto(KeyAscii); }

    // Searches the toolbar's children by object name and gives null for an unknown key. It must
    // not be called once a test has deleted the toolbar, because barra then points to a destroyed
    // object.
    QAction* Pulsante(const QString& chiave) const { return barra->findChild<QAction*>(chiave); }
    // Waits until the window is active, since QApplication::focusWidget() and setFocus() on a
    // child give the expected result only in an active window. Call it before setting the focus.
    void Mostra() {
        show();
        QApplication::setActiveWindow(this);
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
    }

    QToolBar* barra;
    QLineEdit* txt0;
    QLineEdit* txt1;
    QPlainTextEdit* memo;
    QLineEdit* altro;
    QTableWidget* griglia;
    ControllerDiProva controller;
    QStringList comandi;

private:
    // Adding the widget to the layout also makes it a child of this window, which then owns and
    // deletes it. Returning the pointer with its own type lets the constructor store it without a
    // cast.
    template <typename W> W* Aggiungi(W* w, const char* nome) {
        w->setObjectName(nome);
        layout()->addWidget(w);
        return w;
    }
    Tipo m_tipo;
};

// Base fixture that connects a scripted menu and scripted dialogs to the program's globals. A
// derived fixture that overrides SetUp or TearDown has to call these versions too, or state from
// one test leaks into the next.
class TastiFinestraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigning a fresh object drops the last key, the Enter flag, the searched and
        // replacement texts and the comparison mode left by an earlier test.
        util::statoTasti() = util::StatoTastiFinestra();
        auto& g = shell::globali();
        g.ggMenuClient = &menu;
        g.gsTastierinoVirgola.clear();
        g.gsFileHelp.clear();
    }
    void TearDown() override {
        auto& g = shell::globali();
        // The global points to a member of this fixture, which is destroyed after the test, so it
        // must be cleared here to avoid a dangling pointer.
        g.ggMenuClient = nullptr;
        g.gsTastierinoVirgola.clear();
        util::statoTasti() = util::StatoTastiFinestra();
    }
    // Runs GestisciTastiForm for the key as a window's key-down would; answers the result and the key code left.
    std::pair<int, int> Gestisci(QWidget& finestra, int codice, int shift) {
        // The parameters are by-value copies, and the call changes the local codice through a
        // reference. The pair is therefore built in a separate statement, after the call, so that
        // it holds the code as it was left.
        const int risultato = util::GestisciTastiForm(codice, shift, finestra);
        return {risultato, codice};
    }
    // The "TastiCtrl" codes sent to the menu, leaving out the key-downs of the modifier keys themselves.
    QList<int> CodiciCtrl() const {
        QList<int> codici;
        for (const auto& c : menu.chiamateDi("InviaComandoMenu")) {
            // Argument 0 is the command name and argument 2 the key code. The code is negative
            // when Shift is held, so the modifier keys are compared by absolute value.
            const int codice = c.argomenti.value(2).toInt();
            if (c.argomenti.value(0) == "TastiCtrl" && std::abs(codice) != CodiciTasti::Controllo &&
                std::abs(codice) != CodiciTasti::Alt && std::abs(codice) != CodiciTasti::Maiuscole)
                codici << codice;
        }
        return codici;
    }

    MenuClientDiProva menu;
    DialoghiDiProva dialoghi;
};

// ---- navigation keys into command words -------------------------------------------------------------------

struct CasoNavigazione {
    // One row of the navigation table: a window kind, a key with its modifiers, and the expected
    // outcome.
    Tipo tipo;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    const char* attesa; // the command word run, "" for none
};

class NavigazioneTest : public TastiFinestraTest, public ::testing::WithParamInterface<CasoNavigazione> {};

// Sends the key to a text field rather than to the window, so the case covers the whole path:
// preview, Form_KeyDown, TastiNavigazione, ButtonComando. Comparing the full list also catches a
// command that runs twice.
TEST_P(NavigazioneTest, TastoInParolaDiComando) {
    const CasoNavigazione& c = GetParam();
    FinestraDiProva f(c.tipo);
    f.Mostra();
    f.txt0->setFocus();
    QTest::keyClick(f.txt0, c.tasto, c.modificatori);
    if (*c.attesa)
        EXPECT_EQ(f.comandi, QStringList{c.attesa});
    else
        EXPECT_TRUE(f.comandi.isEmpty()) << f.comandi.join(",").toStdString();
}

// The rules by kind: a page window navigates with Alt plus PageUp, PageDown, Home or End; a list
// uses the plain Up and Down arrows; a rows window uses the plain arrows and the plain page keys.
// The empty rows show that a missing Alt, or an added Shift or Ctrl, runs nothing.
INSTANTIATE_TEST_SUITE_P(Finestre, NavigazioneTest,
                         ::testing::Values(CasoNavigazione{Tipo::Pagina, Qt::Key_PageUp, Qt::AltModifier, "Precedente"},
                                           CasoNavigazione{Tipo::Pagina, Qt::Key_PageDown, Qt::AltModifier,
                                                           "Successivo"},
                                           CasoNavigazione{Tipo::Pagina, Qt::Key_Home, Qt::AltModifier, "Inizio"},
                                           CasoNavigazione{Tipo::Pagina, Qt::Key_End, Qt::AltModifier, "Fine"},
                                           CasoNavigazione{Tipo::Pagina, Qt::Key_PageUp, Qt::NoModifier, ""},
                                           CasoNavigazione{Tipo::Pagina, Qt::Key_Down, Qt::NoModifier, ""},
                                           CasoNavigazione{Tipo::Lista, Qt::Key_Up, Qt::NoModifier, "Precedente"},
                                           CasoNavigazione{Tipo::Lista, Qt::Key_Down, Qt::NoModifier, "Successiva"},
                                           CasoNavigazione{Tipo::Lista, Qt::Key_Down, Qt::ShiftModifier, ""},
                                           CasoNavigazione{Tipo::Lista, Qt::Key_PageUp, Qt::NoModifier, ""},
                                           CasoNavigazione{Tipo::Righe, Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
                                           CasoNavigazione{Tipo::Righe, Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
                                           CasoNavigazione{Tipo::Righe, Qt::Key_Up, Qt::NoModifier, "Precedente"},
                                           CasoNavigazione{Tipo::Righe, Qt::Key_Down, Qt::NoModifier, "Successiva"},
                                           CasoNavigazione{Tipo::Righe, Qt::Key_Down, Qt::ControlModifier, ""}));

// The same key is sent twice to the same window, with just the button's enabled state changed in
// between, so the difference can come from nothing else.
TEST_F(TastiFinestraTest, PaginaSoloConPulsanteAbilitato) {
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.txt0->setFocus();
    f.Pulsante("Precedente")->setEnabled(false);
    QTest::keyClick(f.txt0, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_TRUE(f.comandi.isEmpty());
    f.Pulsante("Precedente")->setEnabled(true);
    QTest::keyClick(f.txt0, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_EQ(f.comandi, QStringList{"Precedente"});
}

// If a second installation added a second preview, one key press would run the command twice and
// the list would hold "Inizio" two times.
TEST_F(TastiFinestraTest, AnteprimaInstallataUnaVolta) {
    FinestraDiProva f(Tipo::Pagina);
    util::InstallaAnteprimaTasti(f); // the load already installed it
    f.Mostra();
    f.txt0->setFocus();
    QTest::keyClick(f.txt0, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(f.comandi, QStringList{"Inizio"});
}

// Runs for the three kinds because each reaches its controller through a different accessor. The
// binding "ricerca" must run "Ricerca", so the button is matched without regard to letter case.
TEST_F(TastiFinestraTest, TastoAltDalController) {
    for (Tipo tipo : {Tipo::Pagina, Tipo::Lista, Tipo::Righe}) {
        FinestraDiProva f(tipo);
        f.Mostra();
        f.txt0->setFocus();
        f.controller.legami.insert('R', "ricerca"); // the button's own key is what runs
        f.controller.legami.insert('S', "Salva");
        QTest::keyClick(f.txt0, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(f.comandi, QStringList{"Ricerca"});
        EXPECT_TRUE(f.controller.chiesti.contains('R'));

        // Removes the earlier "Ricerca", so that the check for an empty list below covers just the
        // keys sent from here on.
        f.comandi.clear();
        f.Pulsante("Salva")->setVisible(false); // Alt keys need a visible and enabled button
        QTest::keyClick(f.txt0, Qt::Key_S, Qt::AltModifier);
        // The button is made visible again before it is disabled, so the two conditions are tested
        // one at a time.
        f.Pulsante("Salva")->setVisible(true);
        f.Pulsante("Salva")->setEnabled(false);
        QTest::keyClick(f.txt0, Qt::Key_S, Qt::AltModifier);
        f.controller.legami.insert('Z', "Sconosciuto"); // a key of no button does nothing
        QTest::keyClick(f.txt0, Qt::Key_Z, Qt::AltModifier);
        EXPECT_TRUE(f.comandi.isEmpty()) << f.comandi.join(",").toStdString();
    }
}

TEST_F(TastiFinestraTest, ParolaEPulsanteSceltiDallaFinestra) {
    FinestraDiProva f(Tipo::Pagina);
    int codice = CodiciTasti::F2 + 8; // F10, the header window's "Dettaglio"
    // A word already filled in by the caller is run as it is: the key picks nothing and the
    // controller is not asked.
    QString parola = "Salva", tasto;
    util::TastiNavigazione(codice, 0, f, true, false, false, false, parola, tasto);
    EXPECT_EQ(f.comandi, QStringList{"Salva"});
    EXPECT_EQ(codice, CodiciTasti::F2 + 8); // the key code is left as it was
    EXPECT_TRUE(f.controller.chiesti.isEmpty());

    // Alt+PageUp picks its word and hands it back.
    codice = CodiciTasti::PaginaSu;
    // With an empty word the function chooses one from the key, and the reference parameter
    // carries it back.
    parola.clear();
    util::TastiNavigazione(codice, CodiciTasti::StatoAlt, f, true, false, false, false, parola, tasto);
    EXPECT_EQ(parola, "Precedente");
}

// In a multi-line box the arrows and page keys belong to the caret, so a rows window may take them
// only when the whole text is selected. Otherwise the user could not move within the text.
TEST_F(TastiFinestraTest, RigheNonNavigaInCasellaMultiLinea) {
    FinestraDiProva f(Tipo::Righe);
    f.Mostra();
    f.memo->setPlainText("prima\nseconda");
    f.memo->setFocus();
    QTest::keyClick(f.memo, Qt::Key_Up); // caret in the text: Up moves within the box
    QTest::keyClick(f.memo, Qt::Key_PageDown);
    EXPECT_TRUE(f.comandi.isEmpty());
    f.memo->selectAll(); // wholly selected: the keys navigate like elsewhere
    QTest::keyClick(f.memo, Qt::Key_Down);
    EXPECT_EQ(f.comandi, QStringList{"Successiva"});
}

TEST_F(TastiFinestraTest, ErroriDellaNavigazione) {
    // A rows window without its toolbar: the Alt key does nothing and nothing is shown.
    FinestraDiProva righe(Tipo::Righe);
    righe.Mostra();
    // Deleting a child also removes it from its parent, so the window later destroys no toolbar
    // twice. The pointer righe.barra is invalid from here on.
    delete righe.barra;
    // Without this binding the key would do nothing anyway, and the test would not show that the
    // missing toolbar is the cause.
    righe.controller.legami.insert('R', "Ricerca");
    righe.txt0->setFocus();
    QTest::keyClick(righe.txt0, Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(righe.comandi.isEmpty());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());

    // A page window without it: the error reaches the window's key event, which shows it.
    FinestraDiProva pagina(Tipo::Pagina);
    pagina.Mostra();
    delete pagina.barra;
    pagina.txt0->setText("abc");
    pagina.txt0->setFocus();
    QTest::keyClick(pagina.txt0, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_TRUE(pagina.comandi.isEmpty());
    // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->testi().at(0).contains("Errore(438)")) << dialoghi->testi().at(0).toStdString();
}

// ---- the key preview: keys swallowed or passed --------------------------------------------------------------

TEST_F(TastiFinestraTest, InvioSpostaIlFuocoSenzaCarattere) {
    // Enter goes forward and Shift+Enter back. The text must stay "abc" and the multi-line flag
    // false, since that flag is what makes FiltraTasto let character 13 through.
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.txt0->setText("abc");
    f.txt0->setFocus();
    QTest::keyClick(f.txt0, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txt1);
    EXPECT_EQ(f.txt0->text(), "abc");
    QTest::keyClick(f.txt1, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.txt0);
    EXPECT_FALSE(util::statoTasti().gbInvioMultiLinea);
}

// The key-down step decides and the key-press step obeys: when the box is to receive a new line,
// gbInvioMultiLinea is set, and FiltraTasto then keeps character 13 instead of turning it into 0.
TEST_F(TastiFinestraTest, InvioInCasellaMultiLinea) {
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.memo->setPlainText("riga");
    f.memo->moveCursor(QTextCursor::End);
    f.memo->setFocus();
    QTest::keyClick(f.memo, Qt::Key_Return); // not wholly selected: a new line
    EXPECT_EQ(f.memo->toPlainText(), "riga\n");
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    EXPECT_TRUE(util::statoTasti().gbInvioMultiLinea);

    f.memo->selectAll(); // wholly selected: moves on like elsewhere
    QTest::keyClick(f.memo, Qt::Key_Return);
    EXPECT_EQ(f.memo->toPlainText(), "riga\n");
    EXPECT_EQ(QApplication::focusWidget(), f.altro);
}

TEST_F(TastiFinestraTest, InvioInGrigliaLasciatoAlControllo) {
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.griglia->setFocus();
    EXPECT_EQ(Gestisci(f, CodiciTasti::Invio, 0), std::make_pair(0, int(CodiciTasti::Invio)));
    EXPECT_EQ(QApplication::focusWidget(), f.griglia);
    // GestisciTastiForm takes code and shift by reference, so it needs variables here. The extra
    // true argument includes grids, which by default keep Enter for themselves with result 0 and
    // the code unchanged.
    int codice = CodiciTasti::Invio, shift = 0;
    EXPECT_EQ(util::GestisciTastiForm(codice, shift, f, true), 1); // grids too: it moves on
    EXPECT_NE(QApplication::focusWidget(), f.griglia);
}

// "." is in the text on purpose: it is the character the filter can turn into a comma, and with
// gsTastierinoVirgola left empty by SetUp it has to arrive unchanged.
TEST_F(TastiFinestraTest, CaratteriNormaliArrivanoAlControllo) {
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.txt0->setFocus();
    QTest::keyClicks(f.txt0, "a.b");
    EXPECT_EQ(f.txt0->text(), "a.b");
}

// One row for FiltraTasto: the setting, the state that a key-down would have left behind, the
// character that comes in and the one expected out, where 0 means dropped.
struct CasoFiltro {
    const char* virgola; // gsTastierinoVirgola
    int ultimoTasto, ultimoShift, invioMultiLinea;
    int carattere, atteso;
};

class FiltraTastoTest : public TastiFinestraTest, public ::testing::WithParamInterface<CasoFiltro> {};

// Writes the key state by hand in place of a key-down, so the filter is tested apart from the code
// that records the last key.
TEST_P(FiltraTastoTest, CarattereTenuto) {
    const CasoFiltro& c = GetParam();
    shell::globali().gsTastierinoVirgola = c.virgola;
    auto& s = util::statoTasti();
    s.giUltimoTasto = c.ultimoTasto;
    s.giUltimoShift = c.ultimoShift;
    s.gbInvioMultiLinea = c.invioMultiLinea;
    EXPECT_EQ(util::FiltraTasto(c.carattere), c.atteso);
}

// "." becomes "," when three things hold together: the setting is "S" or "s", the last key was
// 110, and no Shift was held. Changing one of them, as with key 190, shift 1 or "N", keeps the
// ".". Characters 27 and 13 are dropped, except 13 when the multi-line flag is 1.
INSTANTIATE_TEST_SUITE_P(Caratteri, FiltraTastoTest,
                         ::testing::Values(CasoFiltro{"S", 110, 0, 0, '.', ','}, CasoFiltro{"s", 110, 0, 0, '.', ','},
                                           CasoFiltro{"S", 190, 0, 0, '.', '.'}, // the main keyboard's "."
                                           CasoFiltro{"S", 110, 1, 0, '.', '.'}, // Shift+keypad decimal
                                           CasoFiltro{"N", 110, 0, 0, '.', '.'}, CasoFiltro{"", 27, 0, 0, 27, 0},
                                           CasoFiltro{"", 13, 0, 0, 13, 0}, CasoFiltro{"", 13, 0, 1, 13, 13},
                                           CasoFiltro{"", 65, 0, 0, 'a', 'a'}));

// Covers the link between the two steps: key-down records which key was pressed, and key-press
// uses it to tell the two "." keys apart. The keypad one gives "," and the main one stays, hence
// "1,5.".
TEST_F(TastiFinestraTest, TastierinoScriveLaVirgola) {
    shell::globali().gsTastierinoVirgola = "S";
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.txt0->setFocus();
    QTest::keyClick(f.txt0, Qt::Key_1);
    QTest::keyClick(f.txt0, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(f.txt0, Qt::Key_5);
    QTest::keyClick(f.txt0, Qt::Key_Period);
    EXPECT_EQ(f.txt0->text(), "1,5.");
}

TEST_F(TastiFinestraTest, F1SenzaAiutoResta) {
    // Without a help, F1 is an ordinary key: it is remembered and left to the window.
    FinestraDiProva f(Tipo::Pagina);
    EXPECT_EQ(Gestisci(f, CodiciTasti::F1, 0), std::make_pair(0, int(CodiciTasti::F1)));
    EXPECT_EQ(util::statoTasti().giUltimoTasto, CodiciTasti::F1);
}

// ---- "TastiCtrl" ---------------------------------------------------------------------------------------------

struct CasoCtrl {
    const char* risposta;
    int risultato;
    const char* testo; // the single-line txt field afterwards
};

class TastiCtrlTest : public TastiFinestraTest, public ::testing::WithParamInterface<CasoCtrl> {};

// The reply is registered before the key is sent. The last check proves that the menu was asked
// exactly once for 'K', also in the rows where its reply is then ignored.
TEST_P(TastiCtrlTest, RispostaDelMenu) {
    const CasoCtrl& c = GetParam();
    menu.RispondiComando("TastiCtrl", c.risposta);
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.txt0->setText("prima");
    f.txt0->setFocus();
    EXPECT_EQ(Gestisci(f, 'K', CodiciTasti::StatoControllo).first, c.risultato);
    EXPECT_EQ(f.txt0->text(), c.testo);
    EXPECT_EQ(CodiciCtrl(), QList<int>{'K'});
}

// "1", with or without blanks around it, swallows the key and changes no text. "D" or "n" in front
// swallows it and writes the rest trimmed, so "Dciao mondo " gives "ciao mondo" and a bare "D"
// empties the field. Other replies, such as "X testo" or "99999", leave both key and text alone.
INSTANTIATE_TEST_SUITE_P(Risposte, TastiCtrlTest,
                         ::testing::Values(CasoCtrl{"1", 1, "prima"}, CasoCtrl{" 1 ", 1, "prima"},
                                           CasoCtrl{"Dciao mondo ", 1, "ciao mondo"}, CasoCtrl{"n  testo", 1, "testo"},
                                           CasoCtrl{"D", 1, ""}, CasoCtrl{"", 0, "prima"}, CasoCtrl{"0", 0, "prima"},
                                           CasoCtrl{"X testo", 0, "prima"}, CasoCtrl{"99999", 0, "prima"}));

TEST_F(TastiFinestraTest, CtrlMaiuscoleMandaIlCodiceNegativo) {
    menu.RispondiComando("TastiCtrl", "1");
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    f.txt0->setText("prima");
    f.txt0->setFocus();
    QTest::keyClick(f.txt0, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f.txt0, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f.txt0->text(), "prima");
    Gestisci(f, 'K', CodiciTasti::StatoControllo | CodiciTasti::StatoAlt); // never reaches the menu
    Gestisci(f, CodiciTasti::Controllo, CodiciTasti::StatoControllo);      // nor does Ctrl pressed alone
    // Counts the raw calls, unlike CodiciCtrl, which leaves out modifier codes. A total of 2
    // therefore also proves that no key-down of Ctrl, Shift or Alt was sent to the menu.
    EXPECT_EQ(menu.chiamateDi("InviaComandoMenu").size(), 2);
    EXPECT_EQ(CodiciCtrl(), (QList<int>{-'K', 'K'}));
}

TEST_F(TastiFinestraTest, TestoDaCtrlSecondoIlControllo) {
    menu.RispondiComando("TastiCtrl", "D nuovo");
    FinestraDiProva f(Tipo::Pagina);
    f.Mostra();
    // A multi-line txt box: the selection is replaced.
    f.memo->setPlainText("uno due tre");
    QTextCursor c = f.memo->textCursor();
    // Positions 4 to 7 cover "due" in "uno due tre". textCursor() gives a copy, so the selection
    // takes effect only after setTextCursor.
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    f.memo->setTextCursor(c);
    f.memo->setFocus();
    QTest::keyClick(f.memo, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f.memo->toPlainText(), "uno nuovo tre");

    // A control not named txt receives nothing, but the key is still swallowed.
    f.altro->setText("fisso");
    f.altro->setFocus();
    EXPECT_EQ(Gestisci(f, 'K', CodiciTasti::StatoControllo), std::make_pair(1, 0));
    EXPECT_EQ(f.altro->text(), "fisso");

    // A read-only txt field keeps its text.
    f.txt0->setText("sola lettura");
    f.txt0->setReadOnly(true);
    f.txt0->setFocus();
    EXPECT_EQ(Gestisci(f, 'K', CodiciTasti::StatoControllo), std::make_pair(1, 0));
    EXPECT_EQ(f.txt0->text(), "sola lettura");
}

// With no menu to ask, result 0 and an unchanged code let the window go on handling the key.
TEST_F(TastiFinestraTest, SenzaMenuIlTastoRestaAllaFinestra) {
    shell::globali().ggMenuClient = nullptr;
    FinestraDiProva f(Tipo::Pagina);
    EXPECT_EQ(Gestisci(f, 'K', CodiciTasti::StatoControllo), std::make_pair(0, int('K')));
}

// ---- find and replace in text boxes ---------------------------------------------------------------------------

constexpr int CtrlAlt = CodiciTasti::StatoControllo | CodiciTasti::StatoAlt;
// Shift has two meanings in the search keys. With F and S it starts from the end of the text, so
// the last occurrence is taken; with PageUp and PageDown it replaces as well as finds.
constexpr int CtrlAltShift = CtrlAlt | CodiciTasti::StatoMaiuscole;

// Fixture for the search tests: a shown page window with the focus in txt0, on which Testo,
// Selezione and Premi work.
class CercaTest : public TastiFinestraTest {
protected:
    void SetUp() override {
        TastiFinestraTest::SetUp();
        f = std::make_unique<FinestraDiProva>(Tipo::Pagina);
        f->Mostra();
        f->txt0->setFocus();
    }
    void TearDown() override {
        // Destroys the window before the base class clears the menu pointer and the key state, the
        // reverse of the order in SetUp.
        f.reset();
        TastiFinestraTest::TearDown();
    }
    // setText leaves the caret at the end, so the caret is placed explicitly; searches for the
    // next or previous occurrence depend on it when nothing is selected.
    void Testo(const QString& testo, int caret = 0) {
        f->txt0->setText(testo);
        f->txt0->setCursorPosition(caret);
    }
    // The selection as (start, text).
    std::pair<int, QString> Selezione() const {
        // A start of -1 with an empty text stands for "nothing selected", which keeps it apart
        // from a selection that begins at 0.
        return {f->txt0->hasSelectedText() ? f->txt0->selectionStart() : -1, f->txt0->selectedText()};
    }
    // Calls the handler directly and drops the key code that is left. Use Gestisci where a test
    // must also know whether the key was swallowed.
    int Premi(int codice, int shift) { return Gestisci(*f, codice, shift).first; }

    std::unique_ptr<FinestraDiProva> f;
};

TEST_F(CercaTest, TrovaPrimaSuccessivaPrecedente) {
    // The occurrences start at 0, 8 and 16. One dialog answer is enough for the whole test,
    // because the later keys reuse the remembered search text.
    Testo("uno due UNO tre uno");
    dialoghi->RispondiTesto("uno");
    QTest::keyClick(f->txt0, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selezione(), std::make_pair(0, QString("uno")));
    EXPECT_EQ(dialoghi->testi(), QStringList{"Stringa da cercare"});
    QTest::keyClick(f->txt0, Qt::Key_PageDown, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selezione(), std::make_pair(8, QString("UNO"))); // letter case ignored by default
    QTest::keyClick(f->txt0, Qt::Key_PageDown, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selezione(), std::make_pair(16, QString("uno")));
    QTest::keyClick(f->txt0, Qt::Key_PageUp, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Selezione(), std::make_pair(8, QString("UNO")));

    // Nothing further: the message, and text and selection stay.
    EXPECT_EQ(Premi(CodiciTasti::PaginaSu, CtrlAlt), 1);
    // The press before this one moved from 8 to 0. This one finds nothing before 0, yet still
    // answers 1, so the key does not reach the window.
    EXPECT_EQ(Premi(CodiciTasti::PaginaSu, CtrlAlt), 1);
    EXPECT_EQ(dialoghi->testi().last(), "Testo non trovato");
    EXPECT_EQ(Selezione(), std::make_pair(0, QString("uno")));
    EXPECT_EQ(f->txt0->text(), "uno due UNO tre uno");
}

// With Shift the search runs from the end, so the match at 8 is selected and not the one at 0.
TEST_F(CercaTest, TrovaUltimaConMaiuscole) {
    Testo("uno due uno tre");
    dialoghi->RispondiTesto("uno");
    QTest::keyClick(f->txt0, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Selezione(), std::make_pair(8, QString("uno")));
}

// The next search starts one character after the start of the current match, not after its end. In
// "aaaa" the text "aa" is therefore found at 0, 1 and 2; resuming after the match would skip 1.
TEST_F(CercaTest, OccorrenzeSovrapposte) {
    Testo("aaaa");
    dialoghi->RispondiTesto("aa");
    EXPECT_EQ(Premi('F', CtrlAlt), 1);
    EXPECT_EQ(Selezione().first, 0);
    Premi(CodiciTasti::PaginaGiu, CtrlAlt);
    EXPECT_EQ(Selezione().first, 1);
    Premi(CodiciTasti::PaginaGiu, CtrlAlt);
    EXPECT_EQ(Selezione().first, 2);
}

TEST_F(CercaTest, ConfrontoEsatto) {
    Testo("UNO uno");
    util::statoTasti().gsTestoCercato = "uno";
    // Key 92 sets the comparison and is left to the window.
    EXPECT_EQ(Gestisci(*f, 92, CtrlAltShift), std::make_pair(0, 92));
    EXPECT_EQ(util::statoTasti().gvModoConfronto, QVariant(0));
    f->txt0->setCursorPosition(0);
    Premi(CodiciTasti::PaginaGiu, CtrlAlt); // from the second character on
    EXPECT_EQ(Selezione(), std::make_pair(4, QString("uno")));
    // From caret 0 the search begins at 1, exactly where "UNO" starts. A search that ignored
    // letter case would stop there, so the result 5 proves that the exact comparison is in use.
    Testo("xUNO uno");
    Premi(CodiciTasti::PaginaGiu, CtrlAlt);
    EXPECT_EQ(Selezione(), std::make_pair(5, QString("uno")));
    // The same key without Shift switches back to the comparison that ignores letter case, stored
    // as 1.
    Gestisci(*f, 92, CtrlAlt);
    EXPECT_EQ(util::statoTasti().gvModoConfronto, QVariant(1));
}

TEST_F(CercaTest, RispostaVuotaTieneLaRicercaPrecedente) {
    Testo("abc abc");
    util::statoTasti().gsTestoCercato = "abc";
    // A reply of blanks counts as empty: the remembered text is kept and no search starts, though
    // the key is still swallowed.
    dialoghi->RispondiTesto("  ");
    EXPECT_EQ(Premi('F', CtrlAlt), 1);
    EXPECT_EQ(util::statoTasti().gsTestoCercato, "abc");
    EXPECT_EQ(Selezione().first, -1); // nothing else happened
}

TEST_F(CercaTest, SuccessivaPrimaDiOgniRicerca) {
    Testo("abc");
    EXPECT_EQ(Gestisci(*f, CodiciTasti::PaginaGiu, CtrlAlt), std::make_pair(1, 0)); // swallowed, no dialog
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    // In a control that is no text box the key is left to the window.
    f->griglia->setFocus();
    EXPECT_EQ(Gestisci(*f, CodiciTasti::PaginaGiu, CtrlAlt), std::make_pair(0, int(CodiciTasti::PaginaGiu)));
}

TEST_F(CercaTest, SostituisceLaSelezioneETrovaLaSuccessiva) {
    Testo("uno due uno");
    f->txt0->setSelection(0, 3);
    dialoghi->RispondiTesto("UNO"); // the selection test ignores letter case, whatever the comparison
    dialoghi->RispondiTesto("tre");
    // The two comparisons differ here. The selected "uno" is accepted as "UNO" and replaced, but
    // the search that follows is exact and finds no "UNO" in "tre due uno".
    util::statoTasti().gvModoConfronto = 0;
    QTest::keyClick(f->txt0, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(f->txt0->text(), "tre due uno");
    // The exact comparison finds no "UNO" afterwards; the replacement stays selected.
    EXPECT_EQ(dialoghi->testi(), (QStringList{"Stringa da cercare", "Sostituire con", "Testo non trovato"}));
    EXPECT_EQ(Selezione(), std::make_pair(0, QString("tre")));

    util::statoTasti().gvModoConfronto = 1;
    // Drops the selection left on "tre", so the replacement has to look for its own match, the
    // "uno" at 8.
    f->txt0->setSelection(0, 0);
    dialoghi->RispondiTesto("uno");
    dialoghi->RispondiTesto("quattro");
    Premi('S', CtrlAlt); // selection is not the searched text: the first occurrence is replaced
    EXPECT_EQ(f->txt0->text(), "tre due quattro");
    EXPECT_EQ(Selezione(), std::make_pair(8, QString("quattro")));
}

TEST_F(CercaTest, SostituisciAllIndietro) {
    Testo("ab ab ab");
    dialoghi->RispondiTesto("ab");
    dialoghi->RispondiTesto("X");
    Premi('S', CtrlAltShift); // nothing selected: the last occurrence is replaced
    EXPECT_EQ(f->txt0->text(), "ab ab X");
    // The selected text is now "X", not the searched "ab", so nothing is replaced on the spot: the
    // key goes back to the "ab" at 3 and replaces that one.
    Premi(CodiciTasti::PaginaSu, CtrlAltShift); // find previous and replace it
    EXPECT_EQ(f->txt0->text(), "ab X X");
    EXPECT_EQ(Selezione(), std::make_pair(3, QString("X")));
    Premi(CodiciTasti::PaginaSu, CtrlAlt); // without Shift only finds
    EXPECT_EQ(f->txt0->text(), "ab X X");
    EXPECT_EQ(Selezione(), std::make_pair(0, QString("ab")));
    Premi(CodiciTasti::PaginaGiu, CtrlAltShift); // the selection is the searched text: replaced, then next
    EXPECT_EQ(f->txt0->text(), "X X X");
    EXPECT_EQ(dialoghi->testi().last(), "Testo non trovato");
}

// After a replacement the search resumes behind the inserted text. "il gatto" is 8 characters
// long, so the match at 9 is found and not the one at 3, which could otherwise be replaced over
// and over.
TEST_F(CercaTest, SostituzioneNonRitrovataDopo) {
    Testo("gatto gatto");
    f->txt0->setSelection(0, 5);
    dialoghi->RispondiTesto("gatto");
    dialoghi->RispondiTesto("il gatto");
    Premi('S', CtrlAlt);
    EXPECT_EQ(f->txt0->text(), "il gatto gatto");
    // The next occurrence is the old second one, not the one inside the replacement.
    EXPECT_EQ(Selezione(), std::make_pair(9, QString("gatto")));
}

TEST_F(CercaTest, NonTrovatoConSostituzioneInSospeso) {
    // The caret starts at 1, neither end of the text, so the check on its position would notice a
    // failed search that moves it.
    Testo("abc", 1);
    dialoghi->RispondiTesto("zz");
    dialoghi->RispondiTesto("yy");
    Premi('S', CtrlAlt);
    EXPECT_EQ(f->txt0->text(), "abc");
    EXPECT_EQ(Selezione().first, -1);
    EXPECT_EQ(f->txt0->cursorPosition(), 1);
    EXPECT_EQ(dialoghi->testi().last(), "Testo non trovato");
}

TEST_F(CercaTest, SenzaTestoSostitutoSoloTrova) {
    Testo("ab ab");
    f->txt0->setSelection(0, 2);
    // Setting the searched text directly avoids the dialogs, so no replacement text gets stored on
    // the way.
    util::statoTasti().gsTestoCercato = "ab";
    Premi(CodiciTasti::PaginaGiu, CtrlAltShift); // no replacement text was ever given: nothing is deleted
    EXPECT_EQ(f->txt0->text(), "ab ab");
    EXPECT_EQ(Selezione(), std::make_pair(3, QString("ab")));
}

// "riga" occurs at 6 and 19. Shift takes the last one, on the second line, and the later search
// backwards crosses the line break to reach 6.
TEST_F(CercaTest, CasellaMultiLinea) {
    f->memo->setPlainText("prima riga\nseconda riga");
    f->memo->setFocus();
    dialoghi->RispondiTesto("riga");
    dialoghi->RispondiTesto("linea");
    Premi('S', CtrlAltShift);
    EXPECT_EQ(f->memo->toPlainText(), "prima riga\nseconda linea");
    EXPECT_EQ(f->memo->textCursor().selectedText(), "linea");
    Premi(CodiciTasti::PaginaSu, CtrlAlt);
    EXPECT_EQ(f->memo->textCursor().selectionStart(), 6);
}

// ---- read-only windows ----------------------------------------------------------------------------------------

TEST_F(CercaTest, SolaLetturaTrovaNonScrive) {
    Testo("uno due uno");
    f->txt0->setReadOnly(true);
    dialoghi->RispondiTesto("uno");
    dialoghi->RispondiTesto("tre"); // never asked: a read-only box is not written
    // In a read-only box the replace key acts as a plain find: it asks for the search text alone
    // and selects the first match.
    Premi('S', CtrlAlt);
    EXPECT_EQ(f->txt0->text(), "uno due uno");
    EXPECT_EQ(Selezione(), std::make_pair(0, QString("uno")));
    EXPECT_EQ(dialoghi->testi(), QStringList{"Stringa da cercare"});

    // Stores a replacement text by hand, since the dialog was never asked for one. This shows that
    // the read-only state, and not a missing text, is what stops the replacement.
    util::statoTasti().gsTestoSostituto = "tre";
    Premi(CodiciTasti::PaginaGiu, CtrlAltShift);
    EXPECT_EQ(f->txt0->text(), "uno due uno");
    EXPECT_EQ(Selezione(), std::make_pair(8, QString("uno")));

    // Browsing still works in a read-only window.
    QTest::keyClick(f->txt0, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(f->comandi, QStringList{"Successivo"});
}

// F2 to F5 open a list only without Shift, Ctrl or Alt; F11 and F12 with any; no other key opens one.
TEST(TastiFinestra, ITastiDiRicerca) {
    // Codes 112 and 117 lie just outside the range 113 to 116 and check its limits. The pairs 122
    // with state 1 and 123 with state 4 check that modifiers do not matter there.
    const struct {
        int tasto, stato;
        bool ricerca;
    } casi[] = {{113, 0, true},  {116, 0, true}, {113, 1, false}, {116, 2, false}, {112, 0, false},
                {117, 0, false}, {122, 0, true}, {123, 4, true},  {122, 1, true},  {13, 0, false}};
    for (const auto& c : casi)
        EXPECT_EQ(util::TastoDiRicerca(c.tasto, c.stato), c.ricerca) << c.tasto << "/" << c.stato;
}

} // namespace
