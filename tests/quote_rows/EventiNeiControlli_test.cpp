// The events the rows window's controls report, without the window: a text box's focus and released keys run its
// steps and a failure of one is shown without leaving the event loop, the focus traps and the row counter run their
// steps once the focus has settled, and the row keys in a list of the form move among the rows instead.
#include "EventiNeiControlli.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

#include "AspettoRighe.h"
#include "CodiciTasti.h"
#include "ControlliRighe.h"
#include "DialoghiScriptati.h"

namespace {

using namespace quote_rows;

// Records the steps the events ask of the window's handlers; a step of the box `fallisce` throws.
class Registro {
public:
    GestoriEventi Gestori() {
        return {
            .entraNelCampo = [this](int indice) { passo(QStringLiteral("entra %1").arg(indice), indice); },
            .lasciaCampo = [this](int indice) { passo(QStringLiteral("lascia %1").arg(indice), indice); },
            .tastoRilasciato =
                [this](int indice, int& codiceTasto, int stato) {
                    passo(QStringLiteral("tasto %1 %2 %3").arg(indice).arg(codiceTasto).arg(stato), indice);
                },
            .tastoPremuto = [this](int& KeyCode,
                                   int& Shift) { passi << QStringLiteral("finestra %1 %2").arg(KeyCode).arg(Shift); },
            .entraNelContatore = [this] { passi << QStringLiteral("contatore"); },
            .rilascioSullaBarra =
                [this](int pulsante, int stato, const QPoint& punto) {
                    passi << QStringLiteral("barra %1 %2 %3,%4").arg(pulsante).arg(stato).arg(punto.x()).arg(punto.y());
                }};
    }

    QStringList passi;
    int fallisce = -1;

private:
    void passo(const QString& testo, int indice) {
        passi << testo;
        if (indice == fallisce)
            throw std::runtime_error("passo fallito");
    }
};

// The form's filter: what EventiNeiControlli lets through goes on.
class Filtro : public QObject {
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override { return eventi && eventi->Filtra(oggetto, evento); }
    EventiNeiControlli* eventi = nullptr;
};

class EventiSenzaFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        filtro.eventi = &eventi;
    }

    void fuoco(QWidget* controllo, QEvent::Type tipo) {
        QFocusEvent evento(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(controllo, &evento);
    }
    void rilascia(QWidget* controllo, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier,
                  bool ripetuto = false) {
        QKeyEvent evento(QEvent::KeyRelease, tasto, modificatori, QString(), ripetuto);
        QApplication::sendEvent(controllo, &evento);
    }
    // Whether the key pressed in the control went no further than the filter.
    bool trattenuto(QWidget* controllo, int tasto, Qt::KeyboardModifiers modificatori) {
        QKeyEvent evento(QEvent::KeyPress, tasto, modificatori);
        return filtro.eventFilter(controllo, &evento);
    }

    QWidget finestra;
    Filtro filtro;
    AspettoRighe ui;
    Registro registra;
    EventiNeiControlli eventi{registra.Gestori(), finestra, ui};
    DialoghiDiProva dialoghi;
};

TEST_F(EventiSenzaFinestra, IlFuocoDiUnaCasellaEsegueISuoiPassi) {
    fuoco(ui.txt.value(Campo::Articolo), QEvent::FocusIn);
    fuoco(ui.txt.value(Campo::Articolo), QEvent::FocusOut);
    fuoco(ui.txt.value(Campo::NotaSopra), QEvent::FocusIn);
    EXPECT_EQ(registra.passi, (QStringList{"entra 20", "lascia 20", "entra 420"}));
}

// A box the focus was passed on from before it entered (Qt hands the focus of a box locked meanwhile to the next
// one) has nothing to leave: its exit step does not run, nor does a second exit of a box left already.
TEST_F(EventiSenzaFinestra, UnaCasellaMaiEntrataNonSiLascia) {
    QWidget* articolo = ui.txt.value(Campo::Articolo);
    QWidget* quantita = ui.txt.value(Campo::Quantita);
    fuoco(articolo, QEvent::FocusIn);
    fuoco(quantita, QEvent::FocusOut);
    fuoco(articolo, QEvent::FocusOut);
    fuoco(articolo, QEvent::FocusOut);
    EXPECT_EQ(registra.passi, (QStringList{"entra 20", "lascia 20"}));
}

// A failed step is shown once and the event goes on to the box.
TEST_F(EventiSenzaFinestra, UnPassoFallitoSiMostraENonEsceDalCiclo) {
    registra.fallisce = Campo::Quantita;
    QWidget* quantita = ui.txt.value(Campo::Quantita);
    const struct {
        const char* caso;
        std::function<void()> evento;
    } casi[] = {{"uscita",
                 [&] {
                     registra.fallisce = -1;
                     fuoco(quantita, QEvent::FocusIn);
                     registra.fallisce = Campo::Quantita;
                     fuoco(quantita, QEvent::FocusOut);
                 }},
                {"tasto", [&] { rilascia(quantita, Qt::Key_A); }}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        dialoghi->Azzera();
        dialoghi->Rispondi(1);
        EXPECT_NO_THROW(c.evento());
        ASSERT_EQ(dialoghi->mostrati().size(), 1);
        EXPECT_TRUE(dialoghi->mostrati().first().testo.contains(QStringLiteral("passo fallito")))
            << dialoghi->mostrati().first().testo.toStdString();
    }
}

// A key let go in a box reaches its keys as the Windows code with its shift state; a repeated one and one let go
// in another control do not.
TEST_F(EventiSenzaFinestra, UnTastoRilasciatoInUnaCasella) {
    QWidget* articolo = ui.txt.value(Campo::Articolo);
    rilascia(articolo, Qt::Key_F2, Qt::ShiftModifier);
    rilascia(articolo, Qt::Key_F3, Qt::NoModifier, true);
    rilascia(ui.txtRiga, Qt::Key_F2);
    EXPECT_EQ(registra.passi, (QStringList{QStringLiteral("tasto 20 113 1")}));
}

// The two traps press Up and Down, the row counter runs its entry, each once the focus event is over; leaving them
// does nothing.
TEST_F(EventiSenzaFinestra, TrappoleEContatoreDopoIlFuoco) {
    for (QWidget* controllo : {static_cast<QWidget*>(ui.textSpost.value(0)),
                               static_cast<QWidget*>(ui.textSpost.value(1)), static_cast<QWidget*>(ui.txtRiga)}) {
        fuoco(controllo, QEvent::FocusIn);
        fuoco(controllo, QEvent::FocusOut);
    }
    EXPECT_TRUE(registra.passi.isEmpty());
    const QStringList attesi{QStringLiteral("finestra %1 0").arg(CodiciTasti::Su),
                             QStringLiteral("finestra %1 0").arg(CodiciTasti::Giu), QStringLiteral("contatore")};
    ASSERT_TRUE(QTest::qWaitFor([&] { return registra.passi.size() == attesi.size(); }));
    EXPECT_EQ(registra.passi, attesi);
}

// Up, Down, Page Up and Page Down without Shift move among the rows, not among the entries of the form's lists.
TEST_F(EventiSenzaFinestra, ITastiDelleRigheNelleListe) {
    QComboBox* lista = ui.cob.value(Campo::NotaSottoStamp);
    QComboBox estranea;
    const struct {
        QWidget* controllo;
        int tasto;
        Qt::KeyboardModifiers modificatori;
        bool trattenuto;
    } casi[] = {{lista, Qt::Key_Up, Qt::NoModifier, true},        {lista, Qt::Key_Down, Qt::NoModifier, true},
                {lista, Qt::Key_PageUp, Qt::NoModifier, true},    {lista, Qt::Key_PageDown, Qt::NoModifier, true},
                {lista, Qt::Key_Down, Qt::ShiftModifier, false},  {lista, Qt::Key_Home, Qt::NoModifier, false},
                {lista, Qt::Key_A, Qt::NoModifier, false},        {&estranea, Qt::Key_Down, Qt::NoModifier, false},
                {ui.txtRiga, Qt::Key_Down, Qt::NoModifier, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.controllo->objectName().toStdString() << " " << c.tasto);
        EXPECT_EQ(trattenuto(c.controllo, c.tasto, c.modificatori), c.trattenuto);
    }
    EXPECT_TRUE(registra.passi.isEmpty());
}

// A mouse button let go on the toolbar reaches the window with the button's code, the shift state and the point
// on the bar, also over a button (which keeps only the left button for itself); elsewhere nothing is reported.
TEST_F(EventiSenzaFinestra, IlPulsanteDelMouseLasciatoSullaBarra) {
    QWidget* lettura = ui.barra->widgetForAction(ui.Pulsante(QStringLiteral("LetturaDaFile")));
    ASSERT_TRUE(lettura);
    const QPoint sulBottone = lettura->geometry().topLeft() + QPoint(3, 4);
    const QPoint vuoto(ui.barra->width() - 2, 2);
    const struct {
        const char* caso;
        QWidget* dove;
        QPoint punto; // on `dove`
        Qt::MouseButton pulsante;
        Qt::KeyboardModifiers modificatori;
        QString atteso;
    } casi[] = {
        {"destro sul bottone", lettura, QPoint(3, 4), Qt::RightButton, Qt::NoModifier,
         QStringLiteral("barra 2 0 %1,%2").arg(sulBottone.x()).arg(sulBottone.y())},
        {"Ctrl+Alt e destro sul bottone", lettura, QPoint(3, 4), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier,
         QStringLiteral("barra 2 6 %1,%2").arg(sulBottone.x()).arg(sulBottone.y())},
        {"centrale sulla barra", ui.barra, vuoto, Qt::MiddleButton, Qt::ShiftModifier,
         QStringLiteral("barra 4 1 %1,%2").arg(vuoto.x()).arg(vuoto.y())},
        {"destro su una casella", ui.txt.value(Campo::Articolo), QPoint(2, 2), Qt::RightButton, Qt::NoModifier,
         QString()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        registra.passi.clear();
        QMouseEvent evento(QEvent::MouseButtonRelease, QPointF(c.punto), c.dove->mapToGlobal(QPointF(c.punto)),
                           c.pulsante, Qt::NoButton, c.modificatori);
        QApplication::sendEvent(c.dove, &evento);
        const QStringList attesi = c.atteso.isEmpty() ? QStringList() : QStringList{c.atteso};
        EXPECT_EQ(registra.passi, attesi);
    }
}

} // namespace
