#include "RegistrazioneTestata.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ControlliTestata.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "ProgrammaDiProva.h"
#include "Varianti.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

namespace {

using quote_header::DatiRegistrazione;

// The header window's controls the registration binds, named as the window framework names them.
class ControlliTestata : public QWidget {
public:
    ControlliTestata() {
        auto* griglia = new QGridLayout(this);
        int posizione = 0;
        // The object name is what the lookups below and the registration go by. The grid position
        // only keeps widgets apart, eight to a row: the ninth, at position 8, lands in row 1,
        // column 0.
        const auto aggiungi = [&](QWidget* w, const QString& nome) {
            w->setObjectName(nome);
            griglia->addWidget(w, posizione / 8, posizione % 8);
            ++posizione;
        };
        // A number the registration looks for but that is absent here makes every test that
        // registers fail, as the missing-control test shows for 1140.
        for (int i : {10,   20,   30,   40,   60,   65,   69,   80,   81,   82,   83,   84,   85,   86,   88,  90,  95,
                      100,  105,  110,  120,  126,  190,  200,  210,  220,  230,  235,  240,  250,  270,  275, 278, 280,
                      290,  300,  310,  400,  410,  420,  440,  450,  470,  480,  490,  500,  510,  515,  530, 540, 550,
                      560,  570,  580,  590,  600,  610,  620,  800,  830,  840,  900,  910,  920,  930,  940, 950, 970,
                      1020, 1030, 1040, 1050, 1120, 1140, 1150, 1170, 1400, 1410, 1420, 1660, 1670, 1680, 1690})
            aggiungi(new QLineEdit(this), "txt_" + QString::number(i));
        for (int i : {130, 140, 150, 160, 170})
            aggiungi(new QLabel(this), "lab_" + QString::number(i));
        for (int i : {570, 580, 590, 1660, 1670, 1680, 1690})
            aggiungi(new QLabel(this), "label1_" + QString::number(i));
        // These start hidden, so one found showing after registration was shown by it and did not
        // merely stay as created.
        for (int i : {570, 580, 590}) {
            txt(i)->hide();
            label1(i)->hide();
        }
    }
    // Gives null for a number the constructor did not create, and the tests use the result
    // unchecked, so a new number goes into the lists above first.
    QLineEdit* txt(int i) const { return findChild<QLineEdit*>("txt_" + QString::number(i)); }
    QLabel* lab(int i) const { return findChild<QLabel*>("lab_" + QString::number(i)); }
    QLabel* label1(int i) const { return findChild<QLabel*>("label1_" + QString::number(i)); }
};

class RegistrazioneTestata : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        // A return inside the base SetUp leaves only that function, so a skip or failure there
        // must be tested again before the connection is used.
        if (IsSkipped() || HasFailure())
            return;
        auto& g = shell::globali();
        // This date lies between Mag.DataInizio and Mag.DataFine below, which is why the year
        // becomes 2024; the last test moves it outside.
        g.gdDataLavoro = QDate(2024, 5, 20);
        g.gsMonetaDitta = "EUR";
        primo.menu.ImpostaParametro("Mag.AnnoCorr", "2024");
        primo.menu.ImpostaParametro("Mag.DataInizio", "01/01/2024");
        primo.menu.ImpostaParametro("Mag.DataFine", "31/12/2024");
        primo.menu.ImpostaParametro("Fat.DocPrev", "PR");
        primo.menu.ImpostaParametro("Fat.Trasporto", "M");
        ctrl.ImpostaConnessione(g.ggGestConn, g.gsConnPrimaria);
        ctrl.ImpostaTabella(g.gsTabTesta);
        dati.msCodIvaDef = "22";
    }
    // The globals outlive each test, so they are put back here, including captions that only one
    // test sets. The currency returns to "Euro", not to the "EUR" of SetUp.
    void TearDown() override {
        auto& g = shell::globali();
        g.gdDataLavoro = QDate();
        g.gsMonetaDitta = "Euro";
        g.gsDescPersTest1.clear();
        g.gsDescPersTest2.clear();
        g.gsDescPersTest3.clear();
        ProvaProgramma::TearDown();
    }
    // Not part of SetUp, so that a test can first change parameters, globals or rows. Starting the
    // page comes second because it checks the columns registered just before.
    void registra() {
        quote_header::RegistraCampiTestata(ctrl, finestra, dati);
        ctrl.AvviaPagina(); // every registered column is checked against the table here
    }

    // Declared before the controller, hence destroyed after it: the bound controls outlive what
    // refers to them.
    ControlliTestata finestra;
    GestPaginaScheda ctrl;
    // Carries values both ways: the default VAT code and the PdcDicIntenti switch go in, the year
    // and the miTxtNascosto table come out.
    DatiRegistrazione dati;
    DialoghiDiProva dialoghi;
};

TEST_P(RegistrazioneTestata, OgniColonnaDellaTestataNelSuoControllo) {
    for (bool conDicIntenti : {false, true}) {
        SCOPED_TRACE(conDicIntenti);
        // Each pass needs its own controller and window, since the field counts below must start
        // from nothing.
        GestPaginaScheda altro;
        altro.ImpostaConnessione(shell::globali().ggGestConn, shell::globali().gsConnPrimaria);
        altro.ImpostaTabella("QuotixTest");
        DatiRegistrazione d;
        d.mbPdcDicIntenti = conDicIntenti;
        ControlliTestata w;
        quote_header::RegistraCampiTestata(altro, w, d);
        altro.AvviaPagina();
        const QList<CampoScheda*> campi = altro.CampiPagina();
        ASSERT_EQ(campi.size(), conDicIntenti ? 88 : 87);
        int colonne = 0;
        for (const CampoScheda* c : campi)
            colonne += c->colonne.size();
        // There are two more columns than fields because the customer box alone covers three: 87 -
        // 1 + 3 = 89, and one more of each with PdcDicIntenti.
        EXPECT_EQ(colonne, conDicIntenti ? 90 : 89);
        EXPECT_EQ(campi.first()->nome, "Anno");
        // The optional field is appended last, so the order of the others does not depend on it.
        EXPECT_EQ(campi.last()->nome, conDicIntenti ? "PdcDicIntenti" : "CUP");
        EXPECT_EQ(altro.NomeCampoControllo(w.txt(CampoTestata::Intestatario)), "|-|GruppoCli|MastroCli|ContoCli");
        EXPECT_EQ(altro.NomeCampoControllo(w.lab(EtichettaTestata::TotMerce)), "TotMerce");
        EXPECT_EQ(altro.NomeCampoControllo(w.txt(CampoTestata::NotaClientePrima + 10)), "LiberoTest2");
    }
}

TEST_P(RegistrazioneTestata, RegoleDeiCampi) {
    registra();
    // Only Anno and NumRif are marked as key here, the same two boxes the search test fills in.
    // Names and descriptions search with "like*", codes and amounts with "=".
    const struct {
        const char* campo;
        const char* ricerca;
        int chiave;
        const char* maschera;
    } casi[] = {
        {"Anno", "=", 1, ""},
        {"NumRif", "=", 1, "0"},
        {"NumDoc", "=", 0, "#,###"},
        {"RagSocCli", "like*", 0, ""},
        {"RagSocCli2", "like*", 0, ""},
        {"PartIva", "=", 0, ""},
        {"IndSped", "like*", 0, ""},
        {"Cambio", "=", 0, "#,###.^^^^^^"},
        {"TotMerce", "=", 0, "#,###.^^^"},
        {"DescTrasporto", "like*", 0, ""},
        {"CAPVett", "=", 0, ""},
        {"PercRitAcc", "=", 0, "#,###.^^^"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        const CampoScheda& campo = ctrl.CampiPagina(c.campo);
        EXPECT_EQ(campo.opzioni.ricerca, c.ricerca);
        EXPECT_EQ(campo.opzioni.chiave, c.chiave);
        EXPECT_EQ(campo.opzioni.maschera, c.maschera);
    }
    EXPECT_EQ(ctrl.CampiPagina("Cambio").opzioni.dimensione.toDouble(), -14.6);
    EXPECT_EQ(ctrl.CampiPagina("DataRif").opzioni.flag, QVariant(true));
    EXPECT_EQ(ctrl.CampiPagina("Moneta").opzioni.flag.toInt(), -1);
    EXPECT_EQ(dati.miAnnoMag, 2024);
    // The table is indexed by box number, so its size is the highest number, 1690, plus one.
    // Entries 70 and 1160, which have no box of their own here, point to boxes 80 and 1170; entry
    // 80 holds 0.
    EXPECT_EQ(dati.miTxtNascosto.size(), 1691);
    EXPECT_EQ(dati.miTxtNascosto[70], 80);
    EXPECT_EQ(dati.miTxtNascosto[1160], 1170);
    EXPECT_EQ(dati.miTxtNascosto[80], 0);
}

TEST_P(RegistrazioneTestata, UnNuovoPreventivoPrendeIPredefiniti) {
    registra();
    finestra.txt(CampoTestata::NumRif)->setText("0");
    ASSERT_TRUE(ctrl.PassaAInserimento());
    // The year comes from the one worked out at registration, the date from the working date, and
    // VAT, currency, document and transport from the values given in SetUp.
    EXPECT_EQ(finestra.txt(CampoTestata::Anno)->text(), "2024");
    EXPECT_EQ(finestra.txt(CampoTestata::DataRif)->text(), "20/05/2024");
    for (int i : {CampoTestata::PrevAperto, CampoTestata::PrezziIvati, CampoTestata::ConsTotale,
                  CampoTestata::StampoNota, CampoTestata::EvasioneNota, CampoTestata::Interno})
        EXPECT_EQ(finestra.txt(i)->text(), "N") << i;
    EXPECT_EQ(finestra.txt(CampoTestata::Tipo)->text(), "3");
    EXPECT_EQ(finestra.txt(CampoTestata::Iva)->text(), "22");
    EXPECT_EQ(finestra.txt(CampoTestata::Moneta)->text(), "EUR");
    EXPECT_EQ(finestra.txt(CampoTestata::FattDocumento)->text(), "PR");
    EXPECT_EQ(finestra.txt(CampoTestata::Trasporto)->text(), "M");
    // A field without a default must stay empty rather than inherit one.
    EXPECT_TRUE(finestra.txt(CampoTestata::Descrizione)->text().isEmpty());
}

TEST_P(RegistrazioneTestata, TotaliMemorizzatiLettiDalleEtichette) {
    Inserisci("QuotixTest", {{"Anno", 2024},
                             {"NumRif", 3},
                             {"TotMerce", 1234.5},
                             {"TotDocum", 1506.09},
                             {"RagSocCli", "Rossi Spa"},
                             {"GruppoCli", "01"},
                             {"MastroCli", "02"},
                             {"ContoCli", "7"}});
    registra();
    finestra.txt(CampoTestata::Anno)->setText("2024");
    finestra.txt(CampoTestata::NumRif)->setText("3");
    ASSERT_TRUE(ctrl.EseguiComandoPagina("Ricerca"));
    // The mask groups thousands with a dot and uses a decimal comma, without padding zeros: 1234.5
    // reads "1.234,5", not "1.234,500".
    EXPECT_EQ(finestra.lab(EtichettaTestata::TotMerce)->text(), "1.234,5");
    EXPECT_EQ(finestra.lab(EtichettaTestata::TotDocum)->text(), "1.506,09");
    EXPECT_EQ(finestra.txt(CampoTestata::RagSocCli)->text(), "Rossi Spa");
    // The three account columns come back as one text joined by the "-" of the box's binding.
    EXPECT_EQ(finestra.txt(CampoTestata::Intestatario)->text(), "01-02-7");
    // a total put into its label by the footer is stored by the next save
    finestra.lab(EtichettaTestata::TotMerce)->setText("2.000");
    ASSERT_TRUE(ctrl.EseguiComandoPagina("Salva"));
    // The dot typed in the label is a thousands separator, so "2.000" must be stored as 2000 and
    // not as 2.
    EXPECT_DOUBLE_EQ(ctrl.AccessoDati().ValoreCampo(ctrl.HandleDati(), "TotMerce", TipoValore::Doppio).toDouble(),
                     2000);
}

TEST_P(RegistrazioneTestata, CampiLiberiEPersonaliSecondoLeDidascalie) {
    // Captions 2 and 4 are left unset: an empty caption hides the box and its label, while the
    // single space given for caption 3 counts as a caption.
    primo.menu.ImpostaParametro("Fat.DescLibTest1", "Commessa");
    primo.menu.ImpostaParametro("Fat.DescLibTest3", " ");
    shell::globali().gsDescPersTest2 = "Zona";
    registra();
    EXPECT_EQ(finestra.label1(CampoTestata::NotaClientePrima)->text(), "Commessa:");
    // Tests isHidden because the window is not shown yet, and isVisible would be false for every
    // box.
    EXPECT_FALSE(finestra.txt(CampoTestata::NotaClientePrima)->isHidden());
    EXPECT_EQ(finestra.label1(CampoTestata::NotaClientePrima + 10)->text(), ":");
    EXPECT_TRUE(finestra.txt(CampoTestata::NotaClientePrima + 10)->isHidden());
    EXPECT_TRUE(finestra.label1(CampoTestata::NotaClientePrima + 10)->isHidden());
    EXPECT_EQ(finestra.label1(CampoTestata::NotaClientePrima + 20)->text(),
              " :"); // a blank caption still shows the field
    EXPECT_FALSE(finestra.txt(CampoTestata::NotaClientePrima + 20)->isHidden());
    EXPECT_TRUE(finestra.txt(CampoTestata::NotaClientePrima + 30)->isHidden());
    EXPECT_EQ(ctrl.CampiPagina("LiberoTest1").didascalia(), "Commessa");
    EXPECT_EQ(ctrl.CampiPagina("LiberoTest4").nome, "LiberoTest4"); // hidden, still registered
    EXPECT_TRUE(finestra.txt(CampoTestata::DescPers1)->isHidden());
    EXPECT_FALSE(finestra.txt(CampoTestata::DescPers2)->isHidden());
    // Personal captions appear as given, whereas the free fields' labels add a colon that their
    // didascalia leaves out.
    EXPECT_EQ(finestra.label1(CampoTestata::DescPers2)->text(), "Zona");
    EXPECT_TRUE(finestra.txt(CampoTestata::DescPers3)->isHidden());
    finestra.resize(1000, 500);
    finestra.show();
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/../../schermate");
    // The picture is for looking at only: a failed save does not fail the test, and the runs on
    // both engines write the same file.
    finestra.grab().save(QCoreApplication::applicationDirPath() +
                         "/../../schermate/RegistrazioneTestata_controlli.png");
}

TEST_P(RegistrazioneTestata, UnControlloMancanteFaFallireIlCaricamento) {
    // Deleting a child also takes it out of its parent, so the lookup by name no longer finds
    // txt_1140. The registration is called directly because the error must come from it, before
    // the page starts.
    delete finestra.txt(CampoTestata::DescResa);
    try {
        quote_header::RegistraCampiTestata(ctrl, finestra, dati);
        ADD_FAILURE() << "a missing control was accepted";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), 340);
        EXPECT_TRUE(e.descrizione().contains("txt_1140"));
    }
}

TEST_P(RegistrazioneTestata, DataDiLavoroFuoriEsercizioDaAnnoZero) {
    // June 2022 is outside the 2024 range, so the year becomes 0 even though Mag.AnnoCorr says
    // 2024, and a new quote shows that 0.
    shell::globali().gdDataLavoro = QDate(2022, 6, 1);
    registra();
    EXPECT_EQ(dati.miAnnoMag, 0);
    finestra.txt(CampoTestata::NumRif)->setText("0");
    ASSERT_TRUE(ctrl.PassaAInserimento());
    EXPECT_EQ(finestra.txt(CampoTestata::Anno)->text(), "0");
}

// Tests written with TEST_P run only once instantiated, so this line is what makes all those above
// execute, once per engine.
QUOTIX_SU_ENTRAMBI_I_MOTORI(RegistrazioneTestata);

} // namespace
