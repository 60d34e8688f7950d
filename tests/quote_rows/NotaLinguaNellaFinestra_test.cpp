// The language note chosen for a row, written on the rows window's real controls without the window: the note
// below or above takes the text, its own print box the print choice, the other note stays, and the lists over
// the boxes are shown again only once both are written.
#include "NotaLinguaNellaFinestra.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "NotaLingua.h"
#include "UtilGenerali.h"

using namespace quote_rows;

namespace {

struct CasoNota {
    const char* nome;
    bool sotto;
    QStringList attesi; // note above, note below, print above, print below, as the lists read them
};

class NotaScritta : public ::testing::TestWithParam<CasoNota> {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        qobject_cast<QPlainTextEdit*>(ui.txt.value(Campo::NotaSopra))->setPlainText(QStringLiteral("sopra"));
        qobject_cast<QPlainTextEdit*>(ui.txt.value(Campo::NotaSotto))->setPlainText(QStringLiteral("sotto"));
        ui.Testo(Campo::NotaSopraStamp)->setText(QStringLiteral("N"));
        ui.Testo(Campo::NotaSottoStamp)->setText(QStringLiteral("N"));
    }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    NotaLinguaRiga nota;
    QString keySec;
    // the note boxes as they stand each time the lists are shown again
    QStringList visti;
    NotaLinguaNellaFinestra notaFinestra{
        [this](int indice, const QString& testo) { UtilGenerali::ImpostaTestoControllo(ui.txt.value(indice), testo); },
        [this] {
            for (int indice : {Campo::NotaSopra, Campo::NotaSotto})
                visti << qobject_cast<QPlainTextEdit*>(ui.txt.value(indice))->toPlainText();
            for (int indice : {Campo::NotaSopraStamp, Campo::NotaSottoStamp})
                visti << ui.Testo(indice)->text();
        },
        finestra,
        ui,
        nota,
        keySec};
};

TEST_P(NotaScritta, VaNellaSuaNotaConLaSuaStampa) {
    const CasoNota& c = GetParam();
    notaFinestra.Scrivi(NotaLinguaScelta{QStringLiteral("Monitor 27 inch"), QStringLiteral("A"), c.sotto});
    EXPECT_EQ(visti, c.attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi, NotaScritta,
                         ::testing::Values(CasoNota{"Sotto", true, {"sopra", "Monitor 27 inch", "N", "A"}},
                                           CasoNota{"Sopra", false, {"Monitor 27 inch", "sotto", "A", "N"}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
