#include "FrameworkFinestre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

namespace {

// A controller that records what the framework tells it.
class ControllerDiProva : public util::ControllerFinestra {
public:
    void ovScriviPar(const QString& nome, const QVariant& valore) override {
        parametri << nome + "=" + valore.toString();
    }
    void ImpostaAbilRW(int abilRW) override { abil = abilRW; }
    void RecCorrSuTot(QString& corrente, QString& totale) override {
        corrente = "3";
        totale = "12";
    }
    QStringList parametri;
    int abil = -99;
};

// A small data window with the members of the framework's contract and three text fields.
class FinestraDiProva : public QWidget,
                        public util::FinestraControllata,
                        public FinestraLanciabile,
                        public FinestraLetturaScrittura {
    Q_OBJECT
public:
    FinestraDiProva() {
        setWindowTitle("Preventivi");
        for (int i = 0; i < 3; ++i) {
            txt[i] = new QLineEdit(this);
            txt[i]->setObjectName(QString("txt_%1").arg(i));
        }
        txtRiga = new QLineEdit(this);
        txtRiga->setObjectName("txtRiga");
        new QLabel("&Cliente", this);
    }
    util::ControllerFinestra* ogCtrlRig() override { return righe ? &rig : nullptr; }
    util::ControllerFinestra* ogCtrlSch() override { return &sch; }

    void Carica() override {}
    int oiLoadOk() const override { return 1; }
    int oiAbilRW() const override { return abilRW; }
    void oiAbilRW(int valore) override { abilRW = valore; }

    int abilRW = -5;
    bool righe = true;
    ControllerDiProva rig, sch;
    QLineEdit* txt[3];
    QLineEdit* txtRiga;
};

class FrameworkFinestreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g = shell::globali();
        g.gsDescDitta = "Ditta Demo";
        g.glColoreFocus = 0xFFFF80;
        g.glColoreNoFocus = 0xFFFFFF;
        g.glColoreErrore = 255;
        g.glColoreForm = 0;
    }
    void TearDown() override {
        auto& g = shell::globali();
        g.gsDescDitta.clear();
        g.gsStatoFinestra.clear();
    }
    void Carica(FinestraDiProva& f, bool rw) {
        util::ImpostaFormCarica(f, true, false, true, 0, false, 0, rw, true, 0);
    }
};

} // namespace

TEST_F(FrameworkFinestreTest, SolaLetturaDalloSwitchRO) {
    const struct {
        const char* param;
        bool rw;
        int atteso;
    } casi[] = {{"", true, 1}, {"/H aiuto.htm", true, 1}, {"/RO", true, 0}, {"/h x /ro", true, 0}, {"/RO", false, -5}};
    for (const auto& c : casi) {
        FinestraDiProva f;
        f.osParam = c.param;
        Carica(f, c.rw);
        EXPECT_EQ(f.abilRW, c.atteso) << c.param << " " << c.rw;
    }
}

TEST_F(FrameworkFinestreTest, TitoloECompletamento) {
    FinestraDiProva f;
    Carica(f, true);
    EXPECT_EQ(f.windowTitle(), "Preventivi - Ditta Demo");
    EXPECT_EQ(util::TitoloConDitta("A", "B"), "A - B");
    util::CompletaFormCarica(f, true, false, true, 0, false, 0, true, 0);
    EXPECT_EQ(f.sch.abil, 1);
    EXPECT_EQ(f.rig.abil, 1);
    EXPECT_EQ(f.txtRiga->text(), "3 / 12");

    f.righe = false; // a rows flag without a rows controller is the window's error
    EXPECT_THROW(util::CompletaFormCarica(f, false, false, true, 0, false, 0, true, 0), ErroreEsecuzione);
}

TEST_F(FrameworkFinestreTest, MembroMancanteRichiestoDalFlag) {
    QWidget senzaMembri;
    EXPECT_THROW(util::ImpostaFormCarica(senzaMembri, false, false, false, 0, false, 0, true, true, 0),
                 ErroreEsecuzione);
    EXPECT_NO_THROW(util::ImpostaFormCarica(senzaMembri, false, false, false, 0, false, 0, false, true, 0));
}

TEST_F(FrameworkFinestreTest, ColoreDiFondoSoloPerIControlliColorFacciaPulsante) {
    auto& g = shell::globali();
    g.glColoreForm = 0x00C0C0;
    FinestraDiProva f;
    auto* grigio = new QLabel("x", &f);
    grigio->setObjectName("labGrigio");
    UtilGenerali::ImpostaColoreSfondo(grigio, static_cast<long>(0x8000000FL));
    auto* escluso = new QLabel("y", &f);
    escluso->setObjectName("lab");
    UtilGenerali::ImpostaColoreSfondo(escluso, static_cast<long>(0x8000000FL));
    UtilGenerali::ImpostaColoreSfondo(f.txt[0], 0xFFFFFF);
    const long prima = UtilGenerali::ColoreSfondo(escluso);
    util::ImpostaFormCarica(f, false, false, false, 0, false, 0, false, true, 0,
                            "altro,xlab,"); // "lab," is the tail of "xlab,"
    EXPECT_EQ(UtilGenerali::ColoreSfondo(grigio), 0x00C0C0);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(escluso), prima);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFFFF);
    g.glColoreForm = 0;
}

TEST_F(FrameworkFinestreTest, ColoriDelFuoco) {
    FinestraDiProva f;
    f.show();
    QApplication::setActiveWindow(&f);
    util::EvidenziaCampo(f.txt[0]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFF80);
    util::EvidenziaCampo(f.txt[1]); // only one field shows the focus colour
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFFFF);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[1]), 0xFFFF80);

    UtilGenerali::ImpostaColoreSfondo(f.txt[2], 255); // an invalid field keeps the error colour
    util::EvidenziaCampo(f.txt[2]);
    util::TogliEvidenzaCampo(f.txt[2]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[2]), 255);
    util::EvidenziaCampo(f.txt[2], true);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[2]), 0xFFFF80);
    EXPECT_TRUE(ValiditaCampi::InErrore(f.txt[2])); // the highlight is only shown over it
    util::EvidenziaCampo(f.txt[0]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[2]), 255); // without the focus it shows its error again
    util::TogliEvidenzaCampo(f.txt[1]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[1]), 0xFFFFFF);
    util::EvidenziaCampo(f.txt[2], true);
    util::TogliEvidenzaCampo(f.txt[2]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[2]), 255);
    util::TogliEvidenzaCampo(f.txt[2], true); // forced, the field is cleared
    EXPECT_FALSE(ValiditaCampi::InErrore(f.txt[2]));
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[2]), 0xFFFFFF);
}

// A focus colour set to the error colour only shows the focus: a valid field visited stays valid and gets the
// normal colour when left.
TEST_F(FrameworkFinestreTest, UnFuocoRossoNonRendeErratoIlCampo) {
    shell::globali().glColoreFocus = 255;
    FinestraDiProva f;
    f.show();
    QApplication::setActiveWindow(&f);
    util::EvidenziaCampo(f.txt[0]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 255);
    EXPECT_FALSE(ValiditaCampi::InErrore(f.txt[0]));
    util::TogliEvidenzaCampo(f.txt[0]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFFFF);
    util::EvidenziaCampo(f.txt[1]);
    util::EvidenziaCampo(f.txt[2]); // moving on clears the one before
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[1]), 0xFFFFFF);
    EXPECT_FALSE(ValiditaCampi::InErrore(f.txt[1]));
}

// With another application in front, the focus colour still moves within the control's own window.
TEST_F(FrameworkFinestreTest, SenzaFinestraAttivaIlColoreSiSpostaNellaFinestraDelCampo) {
    FinestraDiProva f;
    f.show();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    util::EvidenziaCampo(f.txt[0]);
    util::EvidenziaCampo(f.txt[1]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFFFF);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[1]), 0xFFFF80);
}

// A text box still in its designed colour counts too: designed in the focus colour, it gets the normal one.
TEST_F(FrameworkFinestreTest, UnCampoDisegnatoColColoreDelFuocoLoPerde) {
    FinestraDiProva f;
    QPalette disegno = f.palette();
    disegno.setColor(QPalette::Base, UtilGenerali::ColoreDaBgr(0xFFFF80));
    f.setPalette(disegno); // the boxes inherit it: none has a colour of its own
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFF80);
    util::EvidenziaCampo(f.txt[1]);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[0]), 0xFFFFFF);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[2]), 0xFFFFFF);
    EXPECT_EQ(UtilGenerali::ColoreSfondo(f.txt[1]), 0xFFFF80);
}

TEST_F(FrameworkFinestreTest, OrdinaTestiTab) {
    FinestraDiProva f;
    const int tab[] = {5, 9, 2};
    for (int i = 0; i < 3; ++i)
        f.txt[i]->setProperty("TabIndex", tab[i]);
    const QList<int> indici{0, 1, 2};
    EXPECT_EQ(util::OrdinaTestiTab(-1, f, indici), 1); // highest tab position
    EXPECT_EQ(util::OrdinaTestiTab(9, f, indici), 0);  // highest below 9
    EXPECT_EQ(util::OrdinaTestiTab(5, f, indici), 2);
    EXPECT_EQ(util::OrdinaTestiTab(2, f, indici), 0); // none qualifies
    EXPECT_THROW(util::OrdinaTestiTab(-1, f, {0, 7}), ErroreEsecuzione);
}

#include "FrameworkFinestre_test.moc"
