// An exception that a window's event handler lets through reaches the application object, which tells it in Italian
// and keeps the program and the window going.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <utility>

#include "ApplicazioneQuotix.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"

namespace {

// A text box whose key handler fails with the fault it was given, once.
class CasellaCheFallisce : public QLineEdit {
public:
    std::function<void()> guasto;

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        if (auto g = std::exchange(guasto, nullptr))
            g();
        QLineEdit::keyPressEvent(evento);
    }
};

const QString kSeguito =
    QString::fromUtf8("\nL'operazione è stata interrotta: la finestra resta aperta, controllare i dati mostrati "
                      "prima di salvare.");

TEST(ApplicazioneQuotix, UnaEccezioneDiUnGestoreEDettaEIlProgrammaContinua) {
    ASSERT_NE(dynamic_cast<ApplicazioneQuotix*>(QCoreApplication::instance()), nullptr);
    struct Caso {
        const char* nome;
        std::function<void()> guasto;
        QString messaggio;
    } const casi[] = {
        {"errore del programma",
         [] { throw ErroreEsecuzione(NumeriErrore::NessunRecordCorrente, QStringLiteral("Recordset inesistente")); },
         QString::fromUtf8("Errore n° 3021 : Recordset inesistente") + kSeguito},
        {"eccezione della libreria", [] { throw std::runtime_error("vector::_M_range_check"); },
         QStringLiteral("Errore imprevisto del programma") + kSeguito},
        {"memoria", [] { throw std::bad_alloc(); }, QStringLiteral("Memoria insufficiente") + kSeguito},
        {"valore qualsiasi", [] { throw 42; }, QStringLiteral("Errore imprevisto del programma") + kSeguito},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        DialoghiDiProva dialoghi;
        dialoghi->Rispondi(Msg::Ok);
        CasellaCheFallisce casella;
        casella.show();
        casella.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&casella, 2000));
        casella.guasto = k.guasto;
        QTest::keyClick(&casella, Qt::Key_A);
        ASSERT_EQ(dialoghi->testi().size(), 1);
        EXPECT_EQ(dialoghi->testi().first(), k.messaggio);
        EXPECT_EQ(dialoghi->mostrati().first().stile, Msg::OkSolo | Msg::Critico);
        // the key that failed did nothing; the box takes the next one as usual
        EXPECT_TRUE(casella.text().isEmpty());
        QTest::keyClick(&casella, Qt::Key_B);
        EXPECT_EQ(casella.text(), QStringLiteral("b"));
        EXPECT_TRUE(casella.isVisible());
        EXPECT_EQ(dialoghi->testi().size(), 1);
    }
}

} // namespace
