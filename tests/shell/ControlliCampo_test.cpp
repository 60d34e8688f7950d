/*
 * Checks field validation, value comparison, text splitting, combo positioning, window lookup and
 * focus moves against small Qt widgets built inside each test. A call is judged by its return
 * value and by what it leaves behind: background colour, current index, visibility, focus or
 * selected text. Several helpers work on state outside their arguments, so the tests prepare it
 * first: the minimum date and error colour in globali(), the windows registered with finestre(),
 * and the active window of the application. Comparison and focus movement run from tables of
 * cases, one instance per row.
 */
#include "ControlliCampo.h"

#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// globali() outlives a single test, so SetUp puts the minimum date and the error colour back
// before each one. A test may therefore change them, as MinimaVuotaNonLimita does, without
// disturbing the next.
class ControllaCampoTest : public ::testing::Test {
protected:
    QLineEdit campo;
    DialoghiDiProva dialoghi;
    void SetUp() override {
        globali().gsDataMinima = QStringLiteral("01/01/1900");
        globali().glColoreErrore = 255;
    }
};

// The date is one day below the minimum of 01/01/1900. With the last argument false the reason
// comes back through the string pointer and no box is shown, while the field still takes the error
// colour 255.
TEST_F(ControllaCampoTest, DataSottoLaMinimaETroppoPiccola) {
    campo.setText(QStringLiteral("31/12/1899"));
    QString messaggio;
    EXPECT_EQ(ControllaCampo(campo, TipoValore::Data, ModoControllo::Colore, std::nullopt, &messaggio, false),
              CampoNonValido);
    EXPECT_EQ(messaggio, QStringLiteral("Data troppo piccola"));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(&campo), 255);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_F(ControllaCampoTest, ConIlFlagIlMessaggioVaNellaFinestraDiMessaggio) {
    campo.setText(QStringLiteral("01/06/1850"));
    // The answer has to be queued before the call, because the box is answered while
    // ControllaCampo is still running. The message pointer is null here, so the box is the only
    // way the text gets out.
    dialoghi->Rispondi(Msg::Ok);
    EXPECT_EQ(ControllaCampo(campo, TipoValore::Data, ModoControllo::Colore, std::nullopt, nullptr, true),
              CampoNonValido);
    ASSERT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Data troppo piccola")});
}

TEST_F(ControllaCampoTest, DateValideOVuotePrendonoIlColoreOk) {
    // The minimum itself is accepted, so the bound is inclusive, and an empty field counts as
    // valid.
    for (const QString& testo : {QStringLiteral("01/01/1900"), QStringLiteral("15/03/2024"), QString()}) {
        campo.setText(testo);
        // Starting from the error colour makes the check meaningful: the field must actually be
        // repainted with the colour passed in, 0xFFFF80, and not merely left alone.
        UtilGenerali::ImpostaColoreSfondo(&campo, 255);
        QString messaggio;
        EXPECT_EQ(ControllaCampo(campo, TipoValore::Data, ModoControllo::Colore, 0xFFFF80L, &messaggio), 0)
            << testo.toStdString();
        EXPECT_EQ(UtilGenerali::ColoreSfondo(&campo), 0xFFFF80L) << testo.toStdString();
        EXPECT_TRUE(messaggio.isEmpty());
    }
}

// Neither day 32 nor month 13 exists, so the text is no date at all. Either failure code satisfies
// the test; what is fixed is that the field turns to the error colour.
TEST_F(ControllaCampoTest, ValoreNonValidoColoraSenzaConfrontoConLaMinima) {
    campo.setText(QStringLiteral("32/13/2024"));
    const long r = ControllaCampo(campo, TipoValore::Data, ModoControllo::Colore);
    EXPECT_TRUE(r == CampoNonValido || r == CampoNonValidoBreve);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(&campo), 255);
}

// The comma can belong to a number, as "1,25" does in the comparison cases below; it is the
// trailing x that makes this text invalid.
TEST_F(ControllaCampoTest, NumeroNonValido) {
    campo.setText(QStringLiteral("12,3x"));
    const long r = ControllaCampo(campo, TipoValore::Doppio, ModoControllo::Colore);
    EXPECT_TRUE(r == CampoNonValido || r == CampoNonValidoBreve);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(&campo), 255);
}

// With the 1900 minimum from SetUp this date would be refused as too small; with an empty minimum
// there is no lower bound and the result is 0.
TEST_F(ControllaCampoTest, MinimaVuotaNonLimita) {
    globali().gsDataMinima.clear();
    campo.setText(QStringLiteral("01/01/1800"));
    EXPECT_EQ(ControllaCampo(campo, TipoValore::Data, ModoControllo::Colore), 0);
}

TEST(MostraMessaggioStato, ScriveNelPannelloMessaggio) {
    QWidget finestra;
    auto* pannello = new QLabel(&finestra);
    // The call receives just the window and the text, so the object name is what marks this label
    // as the message panel. The label belongs to the window, which deletes it.
    pannello->setObjectName(QStringLiteral("Messaggio"));
    MostraMessaggioStato(finestra, QStringLiteral("Data troppo piccola"));
    EXPECT_EQ(pannello->text(), QStringLiteral("Data troppo piccola"));
}

// The exponent is the power of ten at which the two values are compared: -2 means hundredths, 0
// means units. The expected result is -1, 0 or 1 for the first value being lower, equal or higher.
struct CasoConfronto {
    QVariant primo;
    QVariant secondo;
    int esponente;
    int atteso;
};

class ConfrontaValoriTest : public ::testing::TestWithParam<CasoConfronto> {};

TEST_P(ConfrontaValoriTest, Risposta) {
    const CasoConfronto c = GetParam();
    EXPECT_EQ(ConfrontaValori(c.primo, c.secondo, c.esponente), c.atteso)
        << c.primo.toString().toStdString() << " / " << c.secondo.toString().toStdString();
}

// At -2 both 1.004 and 1.001 become 1.00 and are equal; at -3 they differ. -2.5 against -2.4 in
// units must give -1, so -2.5 has to count as -3, since -2 would make them equal. 1.005 must
// exceed 1.0 at hundredths even though the nearest double lies just below 1.005. Text with a
// decimal comma compares as a number. An empty string equals null, but a single space and the
// number 0 both rank above it.
INSTANTIATE_TEST_SUITE_P(
    Casi, ConfrontaValoriTest,
    ::testing::Values(CasoConfronto{1.004, 1.001, -2, 0}, CasoConfronto{1.004, 1.001, -3, 1},
                      CasoConfronto{1.001, 1.004, -3, -1}, CasoConfronto{1.005, 1.0, -2, 1},
                      CasoConfronto{-2.5, -2.4, 0, -1}, CasoConfronto{QStringLiteral("1,25"), 1.25, -2, 0},
                      CasoConfronto{1234.4, 1234.0, 0, 0}, CasoConfronto{QString(), ValoreNull(), -2, 0},
                      CasoConfronto{QStringLiteral(" "), ValoreNull(), -2, 1}, CasoConfronto{0, ValoreNull(), -2, 1}));

// Fields count from 0, and an index past the last one gives an empty text instead of an error. A
// text without the separator is a single field, number 0. The separator matches in either case:
// "1x2X3" split on "x" has "3" as field 2.
TEST(EstraiCampo, CampiNumeratiDaZero) {
    const QString testo = QStringLiteral("a;bb;ccc");
    EXPECT_EQ(EstraiCampo(testo, QStringLiteral(";"), 0), QStringLiteral("a"));
    EXPECT_EQ(EstraiCampo(testo, QStringLiteral(";"), 1), QStringLiteral("bb"));
    EXPECT_EQ(EstraiCampo(testo, QStringLiteral(";"), 2), QStringLiteral("ccc"));
    EXPECT_EQ(EstraiCampo(testo, QStringLiteral(";"), 3), QString());
    EXPECT_EQ(EstraiCampo(QString(), QStringLiteral(";"), 0), QString());
    EXPECT_EQ(EstraiCampo(QStringLiteral("uno"), QStringLiteral(";"), 0), QStringLiteral("uno"));
    EXPECT_EQ(EstraiCampo(QStringLiteral("1x2X3"), QStringLiteral("x"), 2), QStringLiteral("3"));
}

// Qt keeps override cursors on a stack, where two pushes would need two pops. Clessidra must not
// behave that way: after two calls with true, a single false has to leave no override at all. The
// first assertion makes sure no earlier cursor distorts the result.
TEST(Clessidra, DueAccensioniEUnoSpegnimentoRipristinanoIlPrimoPuntatore) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Clessidra(true);
    Clessidra(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Clessidra(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Two windows share one object name, so only the title can tell them apart. The name matches in
// any case, and the optional second argument matches part of the title, also in any case: "livel"
// finds "Livelli". When the name fits but no title does, the result is -1. The third window is
// never registered, so it does not count as loaded.
TEST(IndiceForm, PerNomeEParteDelTitolo) {
    QWidget a;
    a.setObjectName(QStringLiteral("frmPrvDett"));
    a.setWindowTitle(QStringLiteral("Righe del preventivo"));
    QWidget b;
    b.setObjectName(QStringLiteral("frmPrvDett"));
    b.setWindowTitle(QStringLiteral("Livelli"));
    QWidget nonCaricata;
    nonCaricata.setObjectName(QStringLiteral("frmNessuna"));
    finestre().Registra(&a);
    finestre().Registra(&b);
    EXPECT_GE(IndiceForm(QStringLiteral("FRMPRVDETT")), 0);
    EXPECT_TRUE(FormCaricata(QStringLiteral("frmprvdett")));
    const int livelli = IndiceForm(QStringLiteral("frmPrvDett"), QStringLiteral("livel"));
    ASSERT_GE(livelli, 0);
    EXPECT_EQ(QApplication::topLevelWidgets().contains(&b), true);
    EXPECT_EQ(IndiceForm(QStringLiteral("frmPrvDett"), QStringLiteral("spese")), -1);
    EXPECT_FALSE(FormCaricata(QStringLiteral("frmNessuna")));
}

// Only the value 1 asks for hiding; 0 and a property that was never set both leave the window
// visible. After hiding, the property becomes 2, which keeps a window hidden by this call distinct
// from one still asking.
TEST(NascondiAiuti, NascondeSoloLeFinestreCheLoChiedono) {
    QWidget chiede;
    chiede.setProperty("oiNoHelp", 1);
    QWidget zero;
    zero.setProperty("oiNoHelp", 0);
    QWidget senza;
    for (QWidget* w : {&chiede, &zero, &senza}) {
        finestre().Registra(w);
        w->show();
    }
    NascondiAiuti();
    EXPECT_FALSE(chiede.isVisible());
    EXPECT_EQ(chiede.property("oiNoHelp").toInt(), 2);
    EXPECT_TRUE(zero.isVisible());
    EXPECT_TRUE(senza.isVisible());
}

// This window asks to be hidden but was never registered, so the request has no effect: the
// registry decides which windows are considered.
TEST(NascondiAiuti, LasciaStareLeFinestreNonCaricate) {
    QWidget estranea;
    estranea.setProperty("oiNoHelp", 1);
    estranea.show();
    NascondiAiuti();
    EXPECT_TRUE(estranea.isVisible());
}

// The list of codes runs parallel to the combo items, so a position in one is valid in the other.
// With no current item the value is empty.
TEST(Combo, ValoreEPosizioneDaArrayParallelo) {
    QComboBox combo;
    combo.addItems({QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
    const QVariantList codici{QStringLiteral("A"), QStringLiteral("b"), 3};
    combo.setCurrentIndex(-1);
    EXPECT_EQ(ValoreDaCombo(combo, codici).toString(), QString());
    combo.setCurrentIndex(1);
    EXPECT_EQ(ValoreDaCombo(combo, codici).toString(), QStringLiteral("b"));

    // Codes are compared as text without regard to case: "B" finds "b" at 1 and "3" finds the
    // integer 3 at 2. The fourth argument makes the call move the combo, and the fifth makes it
    // clear the selection when nothing matches.
    EXPECT_EQ(PosizionaCombo(combo, QStringLiteral("B"), codici, true, false), 1);
    EXPECT_EQ(PosizionaCombo(combo, QStringLiteral("3"), codici, true, false), 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    // Not found: the combo stays unless forced.
    EXPECT_EQ(PosizionaCombo(combo, QStringLiteral("Z"), codici, true, false), -1);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(PosizionaCombo(combo, QStringLiteral("Z"), codici, true, true), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    // Not asked to set: only the position.
    EXPECT_EQ(PosizionaCombo(combo, QStringLiteral("A"), codici, false, true), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

// Records key-up calls so that a test can inspect them afterwards. The two fields are children of
// the window, which deletes them, and CampoTxt answers null for an index above 1 or when appo is
// set.
class FinestraTxt : public QWidget, public FinestraConCampi {
public:
    QLineEdit* txt[2];
    QList<std::pair<int, int>> chiamate;
    FinestraTxt() {
        // The loop variable is a reference to the pointer, so that each new field is stored in the
        // array; a plain copy would leave txt uninitialised.
        for (auto*& t : txt)
            t = new QLineEdit(this);
    }
    QWidget* CampoTxt(int indice, bool appo) override { return appo || indice > 1 ? nullptr : txt[indice]; }
    void txt_KeyUp(int indice, int& codice, int stato) override {
        EXPECT_EQ(stato, 0);
        // Checked inside the handler because order matters: the focus must already be on the field
        // when its key-up runs. focusWidget() of a window works even though this one is never
        // shown.
        EXPECT_EQ(focusWidget(), txt[indice]);
        chiamate.append({indice, codice});
    }
};

TEST(RichiamaKeyUp, FuocoSulCampoPoiIlSuoTastoSu) {
    FinestraTxt f;
    RichiamaKeyUp(f, 1, 113);
    ASSERT_EQ(f.chiamate.size(), 1);
    EXPECT_EQ(f.chiamate.first(), std::make_pair(1, 113));
}

// Only -1 counts as true. In particular 1 gives 0, so a C++ bool converted to int would not be
// recognised.
TEST(VeroDaIntero, SoloMenoUnoEVero) {
    EXPECT_EQ(VeroDaIntero(-1), -1);
    EXPECT_EQ(VeroDaIntero(1), 0);
    EXPECT_EQ(VeroDaIntero(0), 0);
}

} // namespace

namespace {

// A window of four fields in tab order; the third cannot take the focus.
struct QuattroCampi {
    QuattroCampi() {
        for (int i = 0; i < 4; ++i) {
            campi[i] = new QLineEdit(QStringLiteral("testo %1").arg(i), &finestra);
            campi[i]->setGeometry(10, 10 + 30 * i, 100, 24);
        }
        // A disabled widget refuses the focus, which gives the movement cases a gap at position 2
        // to pass over.
        campi[2]->setEnabled(false);
        finestra.show();
        // SpostaFocus and SelezionaTesto take no window argument, so they can only reach these
        // fields through the application's active window.
        QApplication::setActiveWindow(&finestra);
    }
    // Asks the window and not the application, and answers the position of the focused field, or
    // -1 when none of the four has it.
    int ConFuoco() const {
        for (int i = 0; i < 4; ++i)
            if (finestra.focusWidget() == campi[i])
                return i;
        return -1;
    }
    QWidget finestra;
    QLineEdit* campi[4] = {};
};

// Without a direction the sign of the step decides which way to go. Direction 1 goes backwards and
// 0 forwards, whatever the sign of the step. arrivo is the field focused at the end, and risposta
// tells whether the focus moved.
struct CasoFuoco {
    int partenza, passo;
    std::optional<int> direzione;
    int arrivo;
    bool risposta;
};

} // namespace

class SpostaFocusTest : public ::testing::TestWithParam<CasoFuoco> {};

TEST_P(SpostaFocusTest, MuoveSecondoLePosizioniSaltandoChiNonPrendeIlFuoco) {
    const CasoFuoco& c = GetParam();
    QuattroCampi f;
    f.campi[c.partenza]->setFocus();
    // Confirms the starting point, since a field that failed to take the focus would make the
    // arrival meaningless.
    ASSERT_EQ(f.ConFuoco(), c.partenza);
    EXPECT_EQ(shell::SpostaFocus(c.passo, c.direzione), c.risposta);
    EXPECT_EQ(f.ConFuoco(), c.arrivo);
}

// Positions wrap modulo four, and a landing on disabled field 2 continues in the same direction.
// From 1 with step -5 and direction 0, five places forward give 6, which wraps to 2 and passes on
// to 3. From 3 with step 1 and direction 1, one place back is 2, so the focus ends on 1.
INSTANTIATE_TEST_SUITE_P(
    ControlliCampo, SpostaFocusTest,
    ::testing::Values(CasoFuoco{0, 1, std::nullopt, 1, true},
                      CasoFuoco{3, 1, std::nullopt, 0, true},    // past the last goes round to the first
                      CasoFuoco{1, 1, std::nullopt, 3, true},    // the disabled field is passed over
                      CasoFuoco{3, 1, 1, 1, true},               // direction 1 goes backwards, past the disabled one
                      CasoFuoco{0, -1, std::nullopt, 3, true},   // below the first goes round to the last
                      CasoFuoco{1, -5, 0, 3, true},              // direction 0 makes the step forwards
                      CasoFuoco{0, 4, std::nullopt, 0, false})); // a whole round comes back: nothing moves

// An active window without any field leaves no control to start from, and SpostaFocus raises an
// error for that; SelezionaTesto, in the same situation, does nothing.
TEST(SpostaFocus, SenzaControlloAttivoSollevaLErrore) {
    QWidget finestra;
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    EXPECT_THROW(shell::SpostaFocus(1), ErroreEsecuzione);
}

TEST(SelezionaTesto, SelezionaTuttoIlTestoDelControlloAttivo) {
    QuattroCampi f;
    f.campi[1]->setFocus();
    // Clears any selection made on the way, so that the selected text can only come from the call
    // being tested.
    f.campi[1]->deselect();
    shell::SelezionaTesto();
    EXPECT_EQ(f.campi[1]->selectedText(), QStringLiteral("testo 1"));
    EXPECT_TRUE(f.campi[0]->selectedText().isEmpty());
    QWidget vuota; // no active control: nothing happens, nothing raises
    vuota.show();
    QApplication::setActiveWindow(&vuota);
    EXPECT_NO_THROW(shell::SelezionaTesto());
}
