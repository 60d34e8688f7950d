// The rows window's level panel without the window: the fields the level rows lock, after the row state's own
// enabling and before a price-locked terminal's; the panel hidden with its codes cleared; the second level hidden
// with its marker; the row's key and figures read for its level row; the quantity proposed.
#include "PannelloLivelliRiga.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "ControlliRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "ValoriTestata.h"

using namespace quote_rows;

namespace {

const int kBoxes[] = {Campo::Anno,        Campo::NumRif,    Campo::Articolo,  Campo::Livello1,
                      Campo::Livello2,    Campo::Quantita,  Campo::Colli,     Campo::PrezzoUnitario,
                      Campo::TotaleRiga,  Campo::ScontoCli, Campo::ScontoTab, Campo::ScontoArt,
                      Campo::ScontoQuant, Campo::ScontoTot, Campo::Um,        Campo::FatCon};
// The boxes the level rows give their values to, and the ".." buttons among them.
const int kGuidati[] = {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoCli, Campo::ScontoTab, Campo::ScontoArt,
                        Campo::ScontoQuant,    Campo::ScontoTot,  Campo::Um,        Campo::FatCon};
// The button of Campo::Livello2 is built too but is left out here, because it has to stay enabled
// when these are locked.
const int kAiutiGuidati[] = {Campo::PrezzoUnitario, Campo::ScontoTot, Campo::Um};

// How the log of the panel's writes names box `indice` written with `testo`.
QString Scritta(int indice, const char* testo) {
    // The format must stay the same as in ScriviCasella, since the tests compare the two strings
    // whole. A cleared box gives its index followed by a bare "=".
    return QStringLiteral("%1=%2").arg(indice).arg(QString::fromUtf8(testo));
}

// The rows window's controls around the level panel, with a log of the locks asked of the window.
class FinestraDiProva : public QWidget, public FinestraPannelloLivelli {
public:
    // Each control is a child of this widget and is deleted with it. The window is never shown, so
    // isVisible() would be false for all of them; the tests ask isHidden(), which tells whether
    // the control itself was hidden.
    FinestraDiProva() {
        pannello = new QWidget(this);
        for (int i : kBoxes)
            boxes.insert(i, new QLineEdit(this));
        for (int i : {Dato::RigLiv, Dato::DescLivello1, Dato::DescLivello2, Dato::ValLire, Dato::ValEuro})
            dati.insert(i, new QLabel(this));
        for (int i : {Etichetta::Livello1, Etichetta::Livello2, Etichetta::Livelli})
            didascalie.insert(i, new QLabel(this));
        for (int i : {Campo::PrezzoUnitario, Campo::ScontoTot, Campo::Um, Campo::Livello2})
            aiuti.insert(i, new QToolButton(this));
    }

    QWidget* Casella(int indice) const override { return boxes.value(indice); }
    QLineEdit* CasellaTesto(int indice) const override { return boxes.value(indice); }
    QLabel* EtichettaDato(int indice) const override { return dati.value(indice); }
    QLabel* Didascalia(int indice) const override { return didascalie.value(indice); }
    QToolButton* PulsanteAiuto(int indice) const override { return aiuti.value(indice); }
    // the box written, and the write logged: the row under edit takes what the panel writes through here
    void ScriviCasella(int indice, const QString& testo) override {
        // Only writes made through this method are logged. A test that prepares a box with setText
        // leaves no entry, so the log holds just what the panel wrote.
        boxes.value(indice)->setText(testo);
        scritte << QStringLiteral("%1=%2").arg(indice).arg(testo);
    }
    QWidget* picLivelli() const override { return pannello; }
    const ArticoloRicordato& Ricordato() const override { return ricordato; }
    // The row's state frees every field; a terminal locks the unit price again.
    void AbilitaCampiPerStato(bool fuoco) override {
        // Everything is enabled without exception, so a lock put on before this call is lost. That
        // is what makes the order visible: a panel that locked its fields first would leave them
        // enabled and fail the checks.
        for (QLineEdit* box : boxes)
            box->setEnabled(true);
        for (QToolButton* aiuto : aiuti)
            aiuto->setEnabled(true);
        passi << QStringLiteral("stato %1").arg(fuoco);
    }
    void BloccaPrezziTerminale() override {
        // Only the box of the unit price is locked, not its ".." button.
        boxes[Campo::PrezzoUnitario]->setEnabled(false);
        passi << QStringLiteral("terminale");
    }

    QWidget* pannello;
    // Boxes and ".." buttons share the Campo indexes, so a button is found by the index of its
    // box; data labels go by Dato and captions by Etichetta.
    QMap<int, QLineEdit*> boxes;
    QMap<int, QLabel*> dati, didascalie;
    QMap<int, QToolButton*> aiuti;
    ArticoloRicordato ricordato;
    QStringList passi;
    QStringList scritte; // "box=text" of each box the panel wrote for the row
};

// The window is declared before the panel because the panel is built on a reference to it, and
// members are built in order of declaration.
class PannelloLivelliRigaTest : public ::testing::Test {
protected:
    // The header values outlive the single test: a price lock or a default quantity left set would
    // change the outcome of the tests that run after.
    void TearDown() override {
        quote_header::valoriTestata().gbDisabTermPrz = false;
        quote_header::valoriTestata().gsQtaDef.clear();
    }
    FinestraDiProva f;
    PannelloLivelliRiga pannello{f};
};

TEST_F(PannelloLivelliRigaTest, ICampiGuidatiDaiLivelliSiBloccanoDopoLoStatoEPrimaDelTerminale) {
    struct Caso {
        bool abilita, terminale;
        const char* passi;
    } const casi[] = {
        {false, false, "stato 1"},
        {true, false, "stato 1"},
        {false, true, "stato 1|terminale"},
        {true, true, "stato 1|terminale"},
    };
    // The cases run on the same window, so each starts from the locks left by the one before; only
    // the step log is emptied.
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.abilita) + std::to_string(k.terminale));
        f.passi.clear();
        quote_header::valoriTestata().gbDisabTermPrz = k.terminale;
        // The log expects "stato 1" even when the first argument is false, so the 1 is the focus
        // flag and not the enabling one.
        pannello.DisCampiLiv(k.abilita, true);
        EXPECT_EQ(f.passi.join(QLatin1Char('|')), QString::fromLatin1(k.passi));
        EXPECT_EQ(pannello.CampiLivelliAbilitati(), k.abilita);
        // Quantity and packages are locked along with the guided boxes, while the article stays
        // editable in every case.
        EXPECT_EQ(f.boxes[Campo::Quantita]->isEnabled(), k.abilita);
        EXPECT_EQ(f.boxes[Campo::Colli]->isEnabled(), k.abilita);
        EXPECT_TRUE(f.boxes[Campo::Articolo]->isEnabled());
        // enabling them again is the row state's work: freeing leaves them as the state set them
        for (int i : kGuidati) {
            // With both flags true the unit price alone stays locked and the other eight guided
            // boxes are free; with the first flag false all nine are locked, whatever the terminal
            // says.
            const bool prezzoBloccato = k.terminale && i == Campo::PrezzoUnitario;
            EXPECT_EQ(f.boxes[i]->isEnabled(), k.abilita && !prezzoBloccato) << i;
        }
        for (int i : kAiutiGuidati)
            EXPECT_EQ(f.aiuti[i]->isEnabled(), k.abilita) << i;
        EXPECT_TRUE(f.aiuti[Campo::Livello2]->isEnabled());
    }
    pannello.LiberaCampi();
    EXPECT_TRUE(pannello.CampiLivelliAbilitati());
}

TEST_F(PannelloLivelliRigaTest, IlPannelloSiMostraESiNascondeConICodiciPuliti) {
    // The values go as code and description of the first level, then of the second. Only the two
    // codes are logged as written for the row; the descriptions go straight to their labels.
    pannello.MostraLivelli(
        {QStringLiteral("38"), QStringLiteral("Taglia 38"), QStringLiteral("NER"), QStringLiteral("Nero")});
    EXPECT_EQ(f.boxes[Campo::Livello1]->text(), QStringLiteral("38"));
    EXPECT_EQ(f.dati[Dato::DescLivello1]->text(), QStringLiteral("Taglia 38"));
    EXPECT_EQ(f.boxes[Campo::Livello2]->text(), QStringLiteral("NER"));
    EXPECT_EQ(f.dati[Dato::DescLivello2]->text(), QStringLiteral("Nero"));
    EXPECT_EQ(f.scritte, QStringList({Scritta(Campo::Livello1, "38"), Scritta(Campo::Livello2, "NER")}));
    f.scritte.clear();
    // A child of a window not yet shown does not count as hidden, so the panel is hidden first to
    // make the next check mean something.
    f.pannello->hide();
    pannello.MostraPannelloLivelli();
    EXPECT_FALSE(f.pannello->isHidden());
    pannello.MostraSegnoLivelli(true);
    EXPECT_FALSE(f.didascalie[Etichetta::Livelli]->isHidden());
    pannello.MostraSegnoLivelli(false);
    EXPECT_TRUE(f.didascalie[Etichetta::Livelli]->isHidden());

    // The first box is given the error colour so that the loop below proves that hiding the panel
    // clears the mark along with the text.
    UtilGenerali::ImpostaColoreSfondo(f.boxes[Campo::Livello1], shell::globali().glColoreErrore);
    pannello.NascondiPicLiv();
    EXPECT_TRUE(f.pannello->isHidden());
    for (int i : {Campo::Livello1, Campo::Livello2}) {
        EXPECT_TRUE(f.boxes[i]->text().isEmpty()) << i;
        EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[i])) << i;
    }
    // The clearing goes through ScriviCasella too, so the row under edit receives the empty codes
    // and does not keep the old ones.
    EXPECT_EQ(f.scritte, QStringList({Scritta(Campo::Livello1, ""), Scritta(Campo::Livello2, "")}));
}

TEST_F(PannelloLivelliRigaTest, SenzaSecondoGruppoIlSecondoLivelloSiNascondeETieneIlSegnaposto) {
    // A code is already there, so the check below shows that the marker replaces it.
    f.boxes[Campo::Livello2]->setText(QStringLiteral("NER"));
    pannello.MostraSecondoLivello(false);
    const QWidget* secondo[] = {f.didascalie[Etichetta::Livello2], f.boxes[Campo::Livello2], f.dati[Dato::DescLivello2],
                                f.aiuti[Campo::Livello2]};
    for (const QWidget* w : secondo)
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(f.boxes[Campo::Livello2]->text(), LivelliRiga::kNessunSecondoLivello);
    // The marker is written for the row as well, not just shown in the box.
    EXPECT_EQ(f.scritte,
              QStringList{QStringLiteral("%1=%2").arg(Campo::Livello2).arg(LivelliRiga::kNessunSecondoLivello)});
    pannello.MostraSecondoLivello(true);
    for (const QWidget* w : secondo)
        EXPECT_FALSE(w->isHidden());
    EXPECT_FALSE(f.didascalie[Etichetta::Livello1]->isHidden());
}

TEST_F(PannelloLivelliRigaTest, LaRigaDaAlSuoLivelloChiaveCodiciECifre) {
    f.boxes[Campo::Anno]->setText(QStringLiteral("2024"));
    f.boxes[Campo::NumRif]->setText(QStringLiteral("17"));
    f.dati[Dato::RigLiv]->setText(QStringLiteral("90"));
    f.boxes[Campo::Livello1]->setText(QStringLiteral("38"));
    f.boxes[Campo::Livello2]->setText(QStringLiteral("NER"));
    f.boxes[Campo::Um]->setText(QStringLiteral("PZ"));
    f.boxes[Campo::FatCon]->setText(QStringLiteral("1,5"));
    // Figures are read the Italian way: the dot groups thousands and the comma starts the
    // decimals, so "1.200" is 1200 and "12,345" is 12.345. The total agrees, 1200 × 12.345 =
    // 14814.
    f.boxes[Campo::Quantita]->setText(QStringLiteral("1.200"));
    f.boxes[Campo::PrezzoUnitario]->setText(QStringLiteral("12,345"));
    f.boxes[Campo::TotaleRiga]->setText(QStringLiteral("14.814,00"));
    f.boxes[Campo::ScontoTot]->setText(QStringLiteral("10+5"));
    f.dati[Dato::ValLire]->setText(QStringLiteral("28.684.353"));
    // An empty label must be read as zero.
    f.dati[Dato::ValEuro]->setText(QString());
    const DatiLivelloUnico d = pannello.DatiLivello();
    EXPECT_EQ(d.chiave.anno, 2024);
    EXPECT_EQ(d.chiave.numRif, 17);
    EXPECT_EQ(d.chiave.rigLiv, 90);
    EXPECT_EQ(d.livello1, QStringLiteral("38"));
    EXPECT_EQ(d.livello2, QStringLiteral("NER"));
    EXPECT_EQ(d.um, QStringLiteral("PZ"));
    EXPECT_DOUBLE_EQ(d.fatCon, 1.5);
    EXPECT_DOUBLE_EQ(d.qta, 1200);
    EXPECT_DOUBLE_EQ(d.valUnitario, 12.345);
    EXPECT_DOUBLE_EQ(d.valTotale, 14814);
    EXPECT_EQ(d.scontoTot, QStringLiteral("10+5"));
    EXPECT_DOUBLE_EQ(d.valLire, 28684353);
    EXPECT_DOUBLE_EQ(d.valEuro, 0);
}

TEST_F(PannelloLivelliRigaTest, LaQuantitaSiProponeQuandoIDueLivelliSonoNoti) {
    // In order: with no default the quantity proposed is 1; a default of 3 is proposed as it is; a
    // quantity already typed, 2, wins over the default; without the first level's code nothing is
    // proposed.
    struct Caso {
        const char *qta, *livello1, *livello2, *predefinita, *attesa;
    } const casi[] = {
        {"", "40", "NER", "", "1"},
        {"", "40", "NER", "3", "3"},
        {"2", "40", "NER", "3", "2"},
        {"", "", "NER", "3", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.qta) + "|" + k.livello1 + "|" + k.livello2 + "|" + k.predefinita);
        quote_header::valoriTestata().gsQtaDef = QString::fromLatin1(k.predefinita);
        f.boxes[Campo::Quantita]->setText(QString::fromLatin1(k.qta));
        f.boxes[Campo::Livello1]->setText(QString::fromLatin1(k.livello1));
        f.boxes[Campo::Livello2]->setText(QString::fromLatin1(k.livello2));
        f.scritte.clear();
        pannello.LivQtaDef();
        EXPECT_EQ(f.boxes[Campo::Quantita]->text(), QString::fromLatin1(k.attesa));
        // a proposed quantity is written for the row; a quantity left as it was is not written
        EXPECT_EQ(f.scritte, *k.qta || !*k.attesa ? QStringList() : QStringList{Scritta(Campo::Quantita, k.attesa)});
    }
}

} // namespace
