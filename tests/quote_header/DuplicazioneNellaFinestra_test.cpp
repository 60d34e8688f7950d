// The duplication's window side without the window: the confirmation keeps the source key only on "&Si", and
// the timer between the controller's two phases issues "Duplica" once a first phase has numbered the copy.
#include "DuplicazioneNellaFinestra.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "AspettoTestata.h"
#include "ControlliTestata.h"
#include "DialoghiScriptati.h"

namespace {

using namespace quote_header;

// Records the commands and the steps the duplication asks of the window.
class FinestraRegistra : public FinestraDuplicazione {
public:
    PaginaSchedaTestata* Scheda() override { return nullptr; }
    int AnnoMag() const override { return 2024; }
    void AggNonText() override { passi << QStringLiteral("AggNonText"); }
    void ButtonComando(const QString& psKey) override { passi << psKey; }
    void GestDettaglio(bool pbDupl, int piModo) override {
        passi << QStringLiteral("GestDettaglio %1 %2").arg(pbDupl).arg(piModo);
    }
    QStringList passi;
};

class DuplicazioneSenzaFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, finestra);
        ui.txt(CampoTestata::Anno)->setText(QStringLiteral("2023"));
        ui.txt(CampoTestata::NumRif)->setText(QStringLiteral("41"));
    }

    QWidget finestra;
    AspettoTestata ui;
    FinestraRegistra registra;
    DuplicazioneNellaFinestra duplicazione{ui, registra};
    DialoghiDiProva dialoghi;
};

TEST_F(DuplicazioneSenzaFinestra, LaConfermaTieneLaChiaveSoloSuSi) {
    const struct {
        const char* caso;
        int risposta;
        bool confermata;
        int anno;
        long numero;
    } casi[] = {{"annullata", 2, false, 0, 0}, {"confermata", 1, true, 2023, 41}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        duplicazione.miDuplAnno = 0;
        duplicazione.mlDuplNumRif = 0;
        dialoghi->Rispondi(c.risposta);
        EXPECT_EQ(duplicazione.ConfermaDupl(), c.confermata);
        EXPECT_EQ(dialoghi->mostrati().last().testo, QStringLiteral("Confermi duplicazione del Preventivo"));
        EXPECT_EQ(duplicazione.miDuplAnno, c.anno);
        EXPECT_EQ(duplicazione.mlDuplNumRif, c.numero);
    }
}

// The timer's tick issues the second phase only after a first one; either way it does not tick again.
TEST_F(DuplicazioneSenzaFinestra, IlTimerDuplicaSoloDopoLaPrimaFase) {
    for (int fase : {0, 1, 2}) {
        SCOPED_TRACE(fase);
        registra.passi.clear();
        duplicazione.miDuplFase = fase;
        ui.timDupl->start();
        duplicazione.TimDupl_Timer();
        EXPECT_EQ(registra.passi, fase == 1 ? QStringList{QStringLiteral("Duplica")} : QStringList());
        EXPECT_FALSE(ui.timDupl->isActive());
    }
}

// A duplication the controller did not make (its answer set) numbers nothing, starts no timer and copies no rows.
TEST_F(DuplicazioneSenzaFinestra, NienteSeIlControllerNonHaDuplicato) {
    for (int fase : {1, 2}) {
        SCOPED_TRACE(fase);
        duplicazione.DopoDuplicazione(QVariant(1), {QVariant(), fase});
        EXPECT_TRUE(registra.passi.isEmpty());
        EXPECT_EQ(duplicazione.miDuplFase, 0);
        EXPECT_FALSE(ui.timDupl->isActive());
        EXPECT_EQ(ui.txt(CampoTestata::Anno)->text(), QStringLiteral("2023"));
    }
}

} // namespace
