/*
 * Sends keys to a small rows window and checks that they reach its rows controller as commands.
 * TastiNavigazione finds the controller through the window's adapter, and the command ends in
 * ButtonComando, which records it for comparison. The adapter is also checked for read-only mode,
 * parameters and the record counter.
 */
#include "ControllerRighe.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "CodiciTasti.h"
#include "FinestraRighe.h"
#include "InterfacceFinestre.h"
#include "TastiFinestra.h"

// Test output looks this up in the namespace of QString, the global one, so it must stay outside
// the unnamed namespace.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << testo.toStdString();
}

namespace {

// A rows window whose keys go through the window framework to its rows controller.
class FinestraRigheTasti : public QWidget,
                           public util::FinestraControllata,
                           public shell::FinestraComandi,
                           public FinestraRighe {
public:
    FinestraRigheTasti() : adattatore(ctrl) {
        auto* layout = new QVBoxLayout(this);
        barra = new QToolBar(this);
        barra->setObjectName("tolCtrlRig");
        for (const auto& [chiave, suggerimento] :
             QList<QPair<QString, QString>>{{"Nuovo", "(N) Nuovo"}, {"Salva", "(S) Salva"}, {"Trova", "(T) Trova"}}) {
            QAction* a = barra->addAction(chiave);
            a->setObjectName(chiave);
            a->setToolTip(suggerimento);
        }
        layout->addWidget(barra);
        ctrl.ImpostaFinestraRighe(this);
        ctrl.ImpostaBarraRighe(barra);
    }

    util::ControllerFinestra* ogCtrlRig() override { return &adattatore; }
    void ButtonComando(const QString& psKey) override { comandi << psKey; }
    QVariant PersLPaPri(int, QVariant&, QVariantList&) override { return 0; }
    QVariant PersLPaDop(int, QVariant&, QVariantList&) override { return 0; }

    // The two local texts are ignored: a key is judged only by the commands it leaves behind.
    void tasto(int codice, int shift) {
        QString parola, pulsante;
        util::TastiNavigazione(codice, shift, *this, 0, 0, -1, 0, parola, pulsante);
    }

    // Must stay declared before the adapter, which takes it at construction; members are built in
    // declaration order.
    GestPaginaRighe ctrl;
    util::ControllerRighe adattatore;
    QToolBar* barra;
    QStringList comandi;
};

TEST(ControllerRighe, ITastiDellaFinestraArrivanoAlControllerDelleRighe) {
    FinestraRigheTasti f;
    f.tasto('N', CodiciTasti::StatoAlt);
    f.tasto(CodiciTasti::PaginaGiu, 0);
    f.tasto('T', CodiciTasti::StatoAlt);
    EXPECT_EQ(f.comandi, QStringList({"Nuovo", "PageDown", "Trova"}));

    // read-only mode from the framework: the writing buttons go, Alt+N with them
    f.adattatore.ImpostaAbilRW(0);
    EXPECT_EQ(f.ctrl.ModoRighe(), 0);
    // Cleared so that only keys pressed after the mode change count.
    f.comandi.clear();
    f.tasto('N', CodiciTasti::StatoAlt);
    // Trova still arriving shows that the keys work and that Nuovo was held back by the mode.
    f.tasto('T', CodiciTasti::StatoAlt);
    EXPECT_EQ(f.comandi, QStringList({"Trova"}));

    // Written through the adapter and read from the controller, so both must share one set of
    // parameters.
    f.adattatore.ovScriviPar("RisVid", 1.25);
    EXPECT_EQ(f.ctrl.ovLeggiPar("RisVid").toDouble(), 1.25);
    QString corrente, totale;
    f.adattatore.RecCorrSuTot(corrente, totale);
    EXPECT_EQ(totale, "0");
}

} // namespace
