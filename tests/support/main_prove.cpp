// One QApplication for the whole test run, on the offscreen platform: tests drive real widgets.
// A dialog that no test script answers fails the test that showed it instead of waiting for a user.
#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

#include "ApplicazioneQuotix.h"
#include "ContestoProgramma.h"
#include "DialoghiScriptati.h"
#include "ListeRicerca.h"
#include "RegistroFinestre.h"
#include "Sorvegliante.h"
#include "StatoProgramma.h"
#include "TestiSenzaControlli.h"
#include "TraduzioniQt.h"
#include "AltezzaTesti.h"
#include "frmMsgCom.h"
#include "LocaleFisso.h"

namespace {

class DialoghiNonAttesi final : public DialoghiScriptati {
public:
    int MsgBox(const QString& testo, int stile, const QString& titolo) override {
        inatteso(testo);
        return DialoghiScriptati::MsgBox(testo, stile, titolo);
    }
    QString InputBox(const QString& richiesta, const QString& titolo, const QString& predefinito) override {
        inatteso(richiesta);
        return DialoghiScriptati::InputBox(richiesta, titolo, predefinito);
    }
    QString ScegliFile(const RichiestaFile& richiesta) override {
        inatteso(richiesta.titolo);
        return DialoghiScriptati::ScegliFile(richiesta);
    }
    std::optional<QFont> ScegliFont(const QFont& iniziale) override {
        inatteso(QStringLiteral("scelta del carattere"));
        return DialoghiScriptati::ScegliFont(iniziale);
    }
    int EseguiModale(QDialog& finestra, const QString& testo) override {
        inatteso(testo.isEmpty() ? finestra.windowTitle() : testo);
        return DialoghiScriptati::EseguiModale(finestra, testo);
    }

private:
    static void inatteso(const QString& testo) {
        ADD_FAILURE() << "Finestra di dialogo senza risposta prevista dal test: " << testo.toStdString();
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // the program's own application object: an exception a handler lets through is told as the program tells it
    ApplicazioneQuotix app(argc, argv);
    // as the program's start-up does: nothing the tests read changes with the desktop's locale
    FissaLocaleQt();
    QApplication::setApplicationName(QStringLiteral("Quotix"));
    // Qt's own texts in Italian, as the program's start-up loads them
    CaricaTraduzioniQt();
    // The program's state for the whole run; the tests put it back with AzzeraStatoProgramma.
    ContestoProgramma contesto;
    // Windows are deleted, not closed: a close handler could ask a question no test answers any more.
    PrimaDiAzzerareLoStato([] {
        for (QWidget* f : finestre().Finestre())
            delete f;
    });
    // the text boxes of the windows under test keep control characters out, as the program's do
    TestiSenzaControlli::Installa(app);
    // labels sized to the face their family resolves to, as the program's start-up does
    AltezzaTesti::Installa(app);
    ImpostaDialoghi(std::make_unique<DialoghiNonAttesi>());
    // the program's message dialog behind its seam, as the program's start-up puts it
    shell::frmMsgCom::UsaFinestraMessaggi();
    // the lookup component behind the seam the libraries that show nothing decode values through, as at start-up
    util::UsaComponenteRicerca();
    ::testing::InitGoogleTest(&argc, argv);
    // each line as it is written: a test stopped from outside still shows how far it went
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AvviaSorvegliante(::testing::UnitTest::GetInstance()->listeners());
    return RUN_ALL_TESTS();
}
