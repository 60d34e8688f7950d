/*
 * Runs the common message dialog and the error reports with scripted answers in place of a user. A
 * test first gives dialoghi an answer, either a plain number or a function that gets the open
 * dialog, and then makes the call, which returns only once the dialog is answered. Such a function
 * usually copies the dialog's look into an Aspetto and clicks a button. Afterwards the test
 * compares the returned number, the copied look and the record of what was shown.
 */
#include "frmMsgCom.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "MessaggiComuni.h"
#include "Schermo.h"
#include "Segnale.h"
#include "Twips.h"

using namespace shell;

namespace {

// What the dialog looked like when it was shown, in pixels.
struct Aspetto {
    int larghezza = 0;
    int altezza = 0;
    QList<QRect> bottoni;
    QStringList didascalie;
    int predefinito = -1;
    bool testoVisibile = false;
    bool etichettaVisibile = false;
    QRect etichetta;
    QRect testo;
    QString titolo;
    QString fuoco; // caption of the button with the focus, empty when none
};

// Copies the values out, so a test can check them after msgCom has returned. The cast to a
// reference throws std::bad_cast if the dialog shown is of another class.
Aspetto Leggi(QDialog& d) {
    auto& m = dynamic_cast<frmMsgCom&>(d);
    Aspetto a;
    a.larghezza = m.width();
    a.altezza = m.height();
    for (int i = 0; i < m.ComEsegui.size(); ++i) {
        a.bottoni << m.ComEsegui[i]->geometry();
        a.didascalie << m.ComEsegui[i]->text();
        if (m.ComEsegui[i]->isDefault())
            a.predefinito = i;
    }
    // isHidden() tells whether the control itself was hidden, so it works even if the dialog is
    // not on screen; isVisible() would then be false for both controls.
    a.testoVisibile = !m.txtMessaggio->isHidden();
    a.etichettaVisibile = !m.LabMessaggio->isHidden();
    a.etichetta = m.LabMessaggio->geometry();
    a.testo = m.txtMessaggio->geometry();
    a.titolo = m.windowTitle();
    // For a window, focusWidget() is the child that has the focus or would get it on activation,
    // so the window need not be active.
    if (auto* b = qobject_cast<QPushButton*>(m.focusWidget()))
        a.fuoco = b->text();
    return a;
}

int Px(double twips) {
    return Twips::InPixel(twips);
}

class MsgComTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImpostaSchermo(std::make_unique<SchermoFinto>(QSize(800, 600)));
        globali().gdRisVidGenerale = -1; // zoom off: the measures are the designed ones
    }
    void TearDown() override { ImpostaSchermo(nullptr); }

    // Shows the dialog, records its look and presses button `premi` (0 = presses nothing).
    std::function<int(QDialog&)> Premi(int premi) {
        return [this, premi](QDialog& d) {
            // The look is read before the click, because the click closes the dialog.
            aspetto = Leggi(d);
            // Buttons are numbered from 1 in premi, as in msgCom's answer, but from 0 in
            // ComEsegui.
            if (premi > 0)
                dynamic_cast<frmMsgCom&>(d).ComEsegui[premi - 1]->click();
            return d.result();
        };
    }

    DialoghiDiProva dialoghi;
    Aspetto aspetto;
};

TEST_F(MsgComTest, AnswersTheNumberOfTheButtonPressed) {
    for (int premuto : {1, 2, 3}) {
        dialoghi->RispondiCon(Premi(premuto));
        EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("Scegli"), QStringLiteral("Uno"), QStringLiteral("Due"),
                                    QStringLiteral("Tre")),
                  premuto);
        EXPECT_EQ(aspetto.didascalie, (QStringList{"Uno", "Due", "Tre"}));
    }
}

TEST_F(MsgComTest, ShortMessageTakesTheWidthOfTheButtonRowWithFixedGaps) {
    dialoghi->RispondiCon(Premi(2));
    EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("Ok?"), QStringLiteral("Conferma"), QStringLiteral("Annulla")), 2);
    // Each button takes 1515 twips plus a gap of 400, with half a gap at each end: 200 + 1515 +
    // 400 + 1515 + 200 = 3830.
    EXPECT_EQ(aspetto.larghezza, Px(2 * (1515 + 400)));
    ASSERT_EQ(aspetto.bottoni.size(), 2);
    EXPECT_EQ(aspetto.bottoni[0].left(), Px(200));
    EXPECT_EQ(aspetto.bottoni[1].left(), Px(200 + 1515 + 400));
    EXPECT_TRUE(aspetto.etichettaVisibile);
    EXPECT_FALSE(aspetto.testoVisibile);
    // Label mode: the buttons sit 290 under the label, the dialog ends 150 under them.
    EXPECT_EQ(aspetto.bottoni[0].top(), Px(Twips::DaPixel(aspetto.etichetta.bottom() + 1) + 290));
    EXPECT_EQ(aspetto.altezza, Px(Twips::DaPixel(aspetto.bottoni[0].top()) + 435 + 150));
}

TEST_F(MsgComTest, OneLongLineWrapsAtTheInnerWidthAndSpreadsTheButtons) {
    QString lunga;
    for (int i = 0; i < 120; ++i)
        lunga += QStringLiteral("parola ");
    dialoghi->RispondiCon(Premi(1));
    frmMsgCom::msgCom(lunga);
    const int interna = Px(800 * 15 * 0.8);
    EXPECT_EQ(aspetto.larghezza, interna);
    EXPECT_EQ(aspetto.etichetta.width(), interna);
    EXPECT_GT(aspetto.etichetta.height(), Px(255));
    // One button leaves 9600 - 1515 = 8085 twips free; half of it, rounded down to 4042, goes to
    // the left of the button.
    const double spazio = std::floor((9600.0 - 1515) / 1);
    EXPECT_EQ(aspetto.bottoni[0].left(), Px(std::floor(spazio / 2)));
}

// A path with no blanks, wider than the dialog, wraps anywhere instead of being cut on both sides.
TEST_F(MsgComTest, ALongPathWithoutBlanksWrapsAnywhere) {
    QString percorso;
    for (int i = 0; i < 30; ++i)
        percorso += QStringLiteral("/cartella%1").arg(i);
    int minima = 0, larghezza = 0;
    QString mostrato;
    dialoghi->RispondiCon([&](QDialog& d) {
        auto& m = dynamic_cast<frmMsgCom&>(d);
        aspetto = Leggi(d);
        // With word wrap the minimum width is set by the longest piece that cannot be broken, so a
        // path with no break point would make it wider than the label.
        minima = m.LabMessaggio->minimumSizeHint().width();
        larghezza = m.LabMessaggio->width();
        mostrato = m.LabMessaggio->text();
        m.show();
        QDir().mkpath(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE));
        m.grab().save(QStringLiteral(QUOTIX_CARTELLA_SCHERMATE "/frmMsgCom-percorso.png"));
        m.ComEsegui[0]->click();
        return 1;
    });
    frmMsgCom::msgCom(QStringLiteral("Impossibile aprire il file ") + percorso);
    EXPECT_TRUE(aspetto.etichettaVisibile);
    EXPECT_LE(minima, larghezza);
    EXPECT_LE(aspetto.etichetta.right(), aspetto.larghezza);
    EXPECT_GE(aspetto.etichetta.left(), 0);
    EXPECT_GT(aspetto.etichetta.height(), Px(255)); // more than one line
    // U+200B is a zero-width space, an invisible place to break the line. Once these are removed
    // the text must equal the message, so nothing else was added or lost.
    EXPECT_EQ(QString(mostrato).remove(QChar(0x200B)), QStringLiteral("Impossibile aprire il file ") + percorso);
}

TEST_F(MsgComTest, TooManyLinesOrTheFlagShowTheScrollingTextBox) {
    QStringList righe;
    for (int i = 0; i < 200; ++i)
        righe << QStringLiteral("riga %1").arg(i);
    struct Caso {
        QString testo;
        bool sempre;
    };
    // The first text has too many lines for the label; the second would fit it and gets the text
    // box only through the flag, the last argument.
    for (const Caso& c : {Caso{righe.join(QStringLiteral("\r\n")), false}, Caso{QStringLiteral("breve"), true}}) {
        dialoghi->RispondiCon(Premi(1));
        frmMsgCom::msgCom(c.testo, QStringLiteral("&Ok"), {}, {}, {}, 80, false, 600, {}, 1, {}, c.sempre);
        EXPECT_TRUE(aspetto.testoVisibile);
        EXPECT_FALSE(aspetto.etichettaVisibile);
        // The whole usable height (600 px), the buttons 290 above the bottom edge.
        EXPECT_EQ(aspetto.altezza, Px(9000));
        EXPECT_EQ(aspetto.bottoni[0].top(), Px(9000 - 435 - 290));
        EXPECT_EQ(aspetto.testo.left(), 0);
        EXPECT_EQ(aspetto.testo.width(), aspetto.larghezza);
    }
}

TEST_F(MsgComTest, DefaultAndCancelButtonsFollowTheNumberOfButtons) {
    struct Caso {
        QVariant due;
        QVariant tre;
        int bottoni;
        int predefinito;
    };
    // An empty QVariant means no button. One or two buttons make the first the default, three make
    // none. In the last case a third caption without a second is not shown, so one button remains,
    // but the caption still takes away the default.
    for (const Caso& c :
         {Caso{{}, {}, 1, 0}, Caso{QStringLiteral("No"), {}, 2, 0},
          Caso{QStringLiteral("No"), QStringLiteral("Forse"), 3, -1}, Caso{{}, QStringLiteral("Forse"), 1, -1}}) {
        dialoghi->RispondiCon(Premi(1));
        frmMsgCom::msgCom(QStringLiteral("?"), QStringLiteral("Si"), c.due, c.tre);
        EXPECT_EQ(aspetto.bottoni.size(), c.bottoni);
        EXPECT_EQ(aspetto.predefinito, c.predefinito);
    }
}

TEST_F(MsgComTest, EscPressesTheSecondOfTwoButtonsAndNothingWithOne) {
    auto esc = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    dialoghi->RispondiCon(esc);
    EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("?"), QStringLiteral("Si"), QStringLiteral("No")), 2);
    dialoghi->RispondiCon([](QDialog& d) {
        d.reject();
        // With a single button reject() must leave the dialog unanswered: result 0 and no text in
        // txtComRit. The click that follows then gives 1; -1 would show that Esc had already set
        // an answer.
        const int dopoEsc = d.result();
        EXPECT_TRUE(dynamic_cast<frmMsgCom&>(d).txtComRit->text().isEmpty());
        dynamic_cast<frmMsgCom&>(d).ComEsegui[0]->click();
        return dopoEsc == 0 ? d.result() : -1;
    });
    EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("!")), 1);
}

TEST_F(MsgComTest, ChosenButtonHasTheFocusOnlyWhenItExists) {
    dialoghi->RispondiCon(Premi(0));
    frmMsgCom::msgCom(QStringLiteral("?"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), {}, 80, false,
                      600, {}, 2);
    EXPECT_EQ(aspetto.fuoco, QStringLiteral("B"));
    for (int fuori : {0, 4}) {
        dialoghi->RispondiCon(Premi(0));
        frmMsgCom::msgCom(QStringLiteral("?"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), {}, 80,
                          false, 600, {}, fuori);
        EXPECT_NE(aspetto.fuoco, QStringLiteral("B")) << fuori;
    }
}

TEST_F(MsgComTest, ACallWhileTheDialogIsOpenAnswersZeroAndShowsNothing) {
    int dentro = -1;
    dialoghi->RispondiCon([&dentro](QDialog& d) {
        // Runs while the first dialog is still waiting for its answer. The refused call is not
        // recorded in testi() and needs no answer of its own.
        dentro = frmMsgCom::msgCom(QStringLiteral("seconda"));
        dynamic_cast<frmMsgCom&>(d).ComEsegui[0]->click();
        return d.result();
    });
    EXPECT_EQ(frmMsgCom::msgCom(QStringLiteral("prima")), 1);
    EXPECT_EQ(dentro, 0);
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("prima")});
    EXPECT_FALSE(frmMsgCom::Aperta());
}

TEST_F(MsgComTest, CaptionIsTheGivenTitleOrTheApplicationTitle) {
    dialoghi->Rispondi(1);
    dialoghi->Rispondi(1);
    frmMsgCom::msgCom(QStringLiteral("a"));
    frmMsgCom::msgCom(QStringLiteral("b"), QStringLiteral("&Ok"), {}, {}, QStringLiteral("Attenzione"));
    ASSERT_EQ(dialoghi->mostrati().size(), 2);
    EXPECT_EQ(dialoghi->mostrati()[0].titolo, TitoloApplicazione());
    EXPECT_EQ(dialoghi->mostrati()[1].titolo, QStringLiteral("Attenzione"));
}

TEST_F(MsgComTest, ATallMessageLeavesTheDialogZoomSettingAsItWas) {
    globali().gdRisVidMsgCom = -2;
    dialoghi->Rispondi(1);
    // 300 lines are far taller than the 600 px screen. If fitting this dialog wrote its result
    // into the global setting, later messages would start from it.
    frmMsgCom::msgCom(QString(QStringLiteral("riga\r\n")).repeated(300));
    EXPECT_EQ(globali().gdRisVidMsgCom, -2);
}

TEST_F(MsgComTest, SoundFlagSoundsTheSignalFirst) {
    class Conta : public LettoreSuoni {
    public:
        // Holds a reference to the test's own counter, because the object itself is handed over in
        // a unique_ptr and is no longer reachable from the test.
        explicit Conta(int& n) : m_n(n) {}
        void Beep() override { ++m_n; }
        void Tono(long, long) override {}
        void SuonaWav(const QByteArray&) override {}
        void SuonaFile(const QString&) override {}
        int& m_n;
    };
    int beep = 0;
    ImpostaLettoreSuoni(std::make_unique<Conta>(beep));
    dialoghi->Rispondi(1);
    dialoghi->Rispondi(1);
    frmMsgCom::msgCom(QStringLiteral("muto"));
    frmMsgCom::msgCom(QStringLiteral("suona"), QStringLiteral("&Ok"), {}, {}, {}, 80, true);
    // Taken away before beep goes out of scope, since the player refers to it. Only the second
    // message passed the sound flag, so the count is 1.
    ImpostaLettoreSuoni(nullptr);
    EXPECT_EQ(beep, 1);
}

// ---- error reports ----

struct CasoErrore {
    // An empty QVariant stands for a value not given, which is then taken from the caught error.
    QVariant descrizione;
    QVariant numero;
    const char* prima;
    const char* dopo;
    const char* atteso;
};

class MsgErrfrmTesti : public MsgComTest, public ::testing::WithParamInterface<CasoErrore> {};

TEST_P(MsgErrfrmTesti, BuildsTheErrorLineFromTheCaughtErrorOrTheGivenValues) {
    const auto& c = GetParam();
    dialoghi->Rispondi(1);
    try {
        throw ErroreEsecuzione(3022, QStringLiteral("Chiave duplicata"), QStringLiteral("Salva"));
    } catch (const ErroreEsecuzione&) {
        // Called inside the handler, because only there is the thrown error the current one, from
        // which number and description can be read.
        EXPECT_EQ(frmMsgCom::MsgErrfrm(c.descrizione, c.numero, QString::fromUtf8(c.prima), QString::fromUtf8(c.dopo)),
                  1);
    }
    EXPECT_EQ(dialoghi->testi(), QStringList{QString::fromUtf8(c.atteso)});
}

// The cases are nothing given, everything given with text before and after, and a number alone,
// where 7 replaces 3022 while the description remains the caught one. The origin Salva appears in
// none of the texts.
INSTANTIATE_TEST_SUITE_P(Testi, MsgErrfrmTesti,
                         ::testing::Values(CasoErrore{{}, {}, "", "", "Errore(3022): Chiave duplicata"},
                                           CasoErrore{QStringLiteral("Disco pieno"), 61, "Salvataggio\r\n",
                                                      " (riprovare)",
                                                      "Salvataggio\r\nErrore(61): Disco pieno (riprovare)"},
                                           CasoErrore{{}, 7, "", "", "Errore(7): Chiave duplicata"}));

TEST_F(MsgComTest, ErrorWithoutOriginHasNoDash) {
    dialoghi->Rispondi(1);
    try {
        throw ErroreEsecuzione(6, QStringLiteral("Overflow"));
    } catch (...) {
        frmMsgCom::MsgErrfrm();
    }
    EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Errore(6): Overflow")});
}

TEST_F(MsgComTest, MostraErroreUsesTheSystemBoxWithTheExclamationIcon) {
    dialoghi->Rispondi(Msg::Ok);
    try {
        throw ErroreEsecuzione(3021, QStringLiteral("Nessun record corrente"), QStringLiteral("Blocca"));
    } catch (...) {
        // The two empty values are filled in from the caught error, and the third argument goes
        // before the error line.
        EXPECT_EQ(MostraErrore(QVariant(), QVariant(), QStringLiteral("Blocco: ")), Msg::Ok);
    }
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    const auto& m = dialoghi->mostrati()[0];
    EXPECT_EQ(m.tipo, QStringLiteral("MsgBox"));
    EXPECT_EQ(m.testo, QStringLiteral("Blocco: Errore(3021): Nessun record corrente"));
    EXPECT_EQ(m.stile, Msg::OkSolo | Msg::Esclamativo);
}

} // namespace

// The libraries that show nothing reach this dialog through their seam: the tests' main put it there as the
// program's start-up does; taken away, nothing is shown and the answer is 0.
TEST_F(MsgComTest, IlPassaggioDeiMessaggiPortaAQuestaFinestraEOltreNonMostraNulla) {
    dialoghi->RispondiCon(Premi(2));
    EXPECT_EQ(MsgCom(QStringLiteral("Documento in uso"), QStringLiteral("&Si"), QStringLiteral("&No")), 2);
    EXPECT_EQ(aspetto.didascalie, (QStringList{"&Si", "&No"}));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);

    // The setter hands back the dialog installed until now, with its ownership; it is held here to
    // be put back at the end.
    std::unique_ptr<FinestraMessaggi> programma = ImpostaFinestraMessaggi(nullptr);
    ASSERT_TRUE(programma);
    EXPECT_EQ(MsgErrfrm(QStringLiteral("Errore di prova"), 5), 0);
    EXPECT_EQ(dialoghi->mostrati().size(), 1);
    // Without this, tests run afterwards in the same process would get 0 from these functions.
    ImpostaFinestraMessaggi(std::move(programma));
}
