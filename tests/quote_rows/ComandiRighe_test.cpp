// The rows window's command dispatcher without the window: the step of each command word, the word the controller
// runs, the field left before a command, the level commands' refusals, the exit without saving, the step a reader
// file or a RAEE companion row takes after a command, and a fault's error box; on a window that records what it is
// asked and a rows controller with no rows.
#include "RaeeInerteDiProva.h"
#include "ComandiRighe.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <optional>
#include <tuple>

#include "AspettoRighe.h"
#include "ContrattiFinestre.h"
#include "ControllerSuRichiesta.h"
#include "DialoghiScriptati.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "PaginaRigheRaeeSulController.h"
#include "PassiDifferitiRighe.h"
#include "RigheRaee.h"
#include "TimerPassi.h"

using namespace quote_rows;

namespace {

// The rows window as the commands reach it: the row it shows, the field holding the focus, and the steps of its
// other concerns recorded in order. It never makes a RAEE companion row.
class FinestraDiProva : public RaeeInerteDiProva {
public:
    QStringList passi;
    RigaInOperazione riga;
    bool letturaFile = false;
    bool livelliAperti = true;
    bool lasciaConErrore = false;
    std::optional<int> attivo;
    long posizione = -1, linea = -1;
    QString msgAnnDuranteIlComando;
    ContestoDettaglio contesto;

    // The window's steps; `ctrl` is read when the command records the field it left.
    PassiComandi Passi(util::ControllerSuRichiesta& ctrl) {
        return {.rigaNeiCampi = [this] { return riga; },
                .controlloAttivo =
                    [this, &ctrl] {
                        msgAnnDuranteIlComando =
                            std::as_const(*ctrl.Fatto()).ovLeggiPar(QStringLiteral("MsgAnn")).toString();
                        return attivo;
                    },
                .lasciaCampo =
                    [this](int indice) {
                        passi << QStringLiteral("Lascia:%1").arg(indice);
                        if (lasciaConErrore)
                            throw std::runtime_error("campo");
                    },
                .fuocoSullaGriglia = [this] { passi << QStringLiteral("Griglia"); },
                .copiaTaglia = [this](int copiaTaglia) { passi << QStringLiteral("CopiaTaglia:%1").arg(copiaTaglia); },
                .incolla = [this] { passi << QStringLiteral("Incolla"); },
                .letturaDaFileInCorso = [this] { return letturaFile; },
                .leggiRigheDaFile = [this] { passi << QStringLiteral("LeggiFile"); },
                .apriLivelli =
                    [this] {
                        passi << QStringLiteral("ApriLivelli");
                        return livelliAperti;
                    },
                .posizioneNellaGriglia =
                    [this](long& p, long& l) {
                        p = posizione;
                        l = linea;
                    }};
    }

    // FinestraRaee (RaeeInerteDiProva): no companion row is made here; the commands' controller
    const ContestoDettaglio& Contesto() const override { return contesto; }
    PaginaRigheRaee* RigheDelController() override { return pagina ? pagina->SeDisponibile() : nullptr; }
    std::optional<PaginaRigheRaeeSulController> pagina;
};

// A real rows controller with no rows, made on first use; the form's timer for the deferred step; the level work
// marked 99 ("none asked" is 0); the messages answered by the scripted dialogs.
class Comandi : public ::testing::Test {
protected:
    void SetUp() override {
        ui.Costruisci(finestra, filtro);
        f.pagina.emplace(ctrl);
        gesTaglie = shell::globali().gsGesTaglie;
        shell::globali().gsGesTaglie = QStringLiteral("S");
    }
    void TearDown() override {
        ui.timCtrlRig->stop();
        shell::globali().gsGesTaglie = gesTaglie;
    }

    // The article last loaded into the row has level groups, or none.
    void ConLivelli(bool con) { ricordato.livGruppo1 = con ? QStringLiteral("TAGLIA") : QString(); }
    GestPaginaRighe& controller() { return *ctrl.Controller(); }

    QWidget finestra;
    QObject filtro;
    AspettoRighe ui;
    QString gesTaglie;
    FinestraDiProva f;
    util::ControllerSuRichiesta ctrl;
    FinestraLetturaScritturaSemplice modo;
    ArticoloRicordato ricordato;
    int livelliCrea = 99;
    int dopoLivelli = 0;
    bool riporta = true;
    int statoTimer = 0;
    TimerPassi timer{ui, statoTimer};
    RigheRaee raee{f};
    DialoghiDiProva dialoghi;
    ComandiRighe comandi{ctrl, f.Passi(ctrl), modo, ricordato, {livelliCrea, dopoLivelli, riporta}, raee, timer};
};

TEST(ComandiRighe, OgniParolaHaIlSuoPassoPrimaDelController) {
    const std::pair<const char*, PreparazioneComando> casi[] = {
        {"Inserisci", PreparazioneComando::Inserisci}, {"inserisci", PreparazioneComando::Inserisci},
        {"Copia", PreparazioneComando::Copia},         {"Taglia", PreparazioneComando::Taglia},
        {"Incolla", PreparazioneComando::Incolla},     {"Livelli", PreparazioneComando::Livelli},
        {"LivelliCrea", PreparazioneComando::Livelli}, {"LetturaDaFile", PreparazioneComando::LetturaDaFile},
        {"Nuovo", PreparazioneComando::Nessuna},       {"Salva", PreparazioneComando::Nessuna},
        {"EsciNoSalva", PreparazioneComando::Nessuna}, {"", PreparazioneComando::Nessuna},
    };
    for (const auto& [parola, atteso] : casi)
        EXPECT_EQ(ComandiRighe::Preparazione(QString::fromLatin1(parola)), atteso) << parola;

    // "Salva" on a new row inserts it where it stands; nothing else changes its word
    constexpr int consulta = GestPaginaRighe::Consultazione, inserisce = GestPaginaRighe::Inserimento;
    EXPECT_EQ(ComandiRighe::ParolaEseguita(QStringLiteral("Salva"), inserisce), QStringLiteral("Inserisci"));
    EXPECT_EQ(ComandiRighe::ParolaEseguita(QStringLiteral("salva"), inserisce), QStringLiteral("Inserisci"));
    EXPECT_EQ(ComandiRighe::ParolaEseguita(QStringLiteral("Salva"), consulta), QStringLiteral("Salva"));
    EXPECT_EQ(ComandiRighe::ParolaEseguita(QStringLiteral("Nuovo"), inserisce), QStringLiteral("Nuovo"));

    for (const char* parola : {"Nuovo", "Inserisci"})
        EXPECT_TRUE(ComandiRighe::FuocoAllaGriglia(QString::fromLatin1(parola))) << parola;
    for (const char* parola : {"Salva", "Annulla", "Copia"})
        EXPECT_FALSE(ComandiRighe::FuocoAllaGriglia(QString::fromLatin1(parola))) << parola;
}

TEST(ComandiRighe, DopoUnaRigaFinitaLaRigaRaeeOLaLetturaDaFileFannoIlPassoSeguente) {
    struct Caso {
        const char* parola;
        bool letturaFile, raee, livelli;
        int passo;
    } const casi[] = {
        {"Salva", false, true, false, 9}, {"Nuovo", true, true, false, 9},     {"Annulla", true, false, false, 5},
        {"Salva", true, false, false, 5}, {"Salva", false, false, false, 0},   {"Salva", true, true, true, 0},
        {"Copia", true, true, false, 0},  {"Cancella", true, false, false, 0},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(ComandiRighe::PassoDopoComando(QString::fromLatin1(k.parola), k.letturaFile, k.raee, k.livelli),
                  k.passo)
            << k.parola << k.letturaFile << k.raee << k.livelli;
}

TEST(ComandiRighe, UnaRigaNuovaALivelliSenzaCodiciAttendeLaFinestraDeiLivelli) {
    struct Caso {
        bool livelli;
        int livelliCrea;
        const char *livello1, *livello2;
        bool attende;
    } const casi[] = {
        {true, 0, "", "", true},    {true, 0, "  ", "~ç~", true},   {true, 0, "ROSSO", "", false},
        {true, 0, "", "XL", false}, {true, 1, "ROSSO", "XL", true}, {false, 1, "", "", false},
    };
    for (const Caso& k : casi) {
        RigaInOperazione riga;
        riga.livello1 = QString::fromUtf8(k.livello1);
        riga.livello2 = QString::fromUtf8(k.livello2);
        EXPECT_EQ(ComandiRighe::AttendeLivelli(k.livelli, k.livelliCrea, riga), k.attende)
            << k.livelli << k.livelliCrea << k.livello1 << "/" << k.livello2;
    }
}

TEST_F(Comandi, SenzaControllerONelCorsoDiUnaLetturaNonSuccedeNulla) {
    ctrl.SegnaInChiusura();
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Salva")), QVariant(QString()));
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_EQ(livelliCrea, 99);

    ctrl.Riapri();
    f.letturaFile = true;
    EXPECT_FALSE(comandi.Esegui(QStringLiteral("LetturaDaFile")).isValid());
    EXPECT_TRUE(f.passi.isEmpty());

    // no file being read: the file is read, the controller runs nothing
    f.letturaFile = false;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("LetturaDaFile")), QVariant(QString()));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("LeggiFile")}));
    EXPECT_EQ(livelliCrea, 0);
}

TEST_F(Comandi, IlCampoInScritturaSiLasciaPrimaDelComando) {
    struct Caso {
        const char* parola;
        std::optional<int> attivo;
        QStringList attesi;
    } const casi[] = {
        {"Copia", 20, {QStringLiteral("Lascia:20"), QStringLiteral("CopiaTaglia:1")}},
        {"Taglia", std::nullopt, {QStringLiteral("CopiaTaglia:2")}},
        {"Incolla", 30, {QStringLiteral("Lascia:30"), QStringLiteral("Incolla")}},
    };
    for (const Caso& k : casi) {
        f.passi.clear();
        f.attivo = k.attivo;
        EXPECT_EQ(comandi.Esegui(QString::fromLatin1(k.parola)), QVariant(QString())) << k.parola;
        EXPECT_EQ(f.passi, k.attesi) << k.parola;
    }
}

TEST_F(Comandi, UnErroreDuranteIlComandoMostraIlSuoRiquadro) {
    f.attivo = 20;
    f.lasciaConErrore = true;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Copia")), QVariant(QStringLiteral("Errore")));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("Lascia:20")}));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati().first().testo.contains(QStringLiteral("campo")))
        << dialoghi->mostrati().first().testo.toStdString();
}

TEST_F(Comandi, IComandiDeiLivelliRifiutanoUnArticoloSenzaLivelli) {
    for (const char* parola : {"Livelli", "LivelliCrea"}) {
        f.passi.clear();
        dialoghi->Azzera();
        EXPECT_EQ(comandi.Esegui(QString::fromLatin1(parola)), QVariant(QString())) << parola;
        EXPECT_TRUE(f.passi.isEmpty()) << parola;
        EXPECT_EQ(dialoghi->testi(), QStringList{QStringLiteral("Articolo senza gestione livelli")}) << parola;
        EXPECT_EQ(dopoLivelli, 0) << parola;
    }
}

TEST_F(Comandi, UnaRigaMemorizzataALivelliApreLaSuaFinestraDeiLivelli) {
    struct Caso {
        const char* parola;
        bool aperta;
        int livelliCrea, dopoLivelli;
    } const casi[] = {
        {"Livelli", true, 0, 3},
        {"LivelliCrea", true, 1, 2},
        {"Livelli", false, 0, 3}, // no level window: the word goes on to the controller, which leaves it
    };
    ConLivelli(true);
    for (const Caso& k : casi) {
        f.passi.clear();
        f.livelliAperti = k.aperta;
        EXPECT_EQ(comandi.Esegui(QString::fromLatin1(k.parola)), QVariant(QString())) << k.parola;
        EXPECT_EQ(f.passi, (QStringList{QStringLiteral("ApriLivelli")})) << k.parola;
        EXPECT_EQ(livelliCrea, k.livelliCrea) << k.parola;
        EXPECT_EQ(dopoLivelli, k.dopoLivelli) << k.parola;
    }
}

TEST_F(Comandi, UnUscitaSenzaSalvareNonAvvenutaRiportaLeRigheComePrima) {
    // the controller closes nothing here: the rows go back to the quote as before
    EXPECT_EQ(comandi.Esegui(QStringLiteral("EsciNoSalva")), QVariant(QString()));
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_TRUE(riporta);

    // the window closed: its rows are dropped
    ctrl.SegnaInChiusura();
    EXPECT_EQ(comandi.Esegui(QStringLiteral("EsciNoSalva")), QVariant(QString()));
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_FALSE(riporta);
}

TEST_F(Comandi, LaLetturaDaFileProsegueDopoUnaRigaFinita) {
    f.letturaFile = true;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Annulla")), QVariant(QString()));
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_EQ(statoTimer, StatoDifferito::RigaDaFile);
    EXPECT_TRUE(ui.timCtrlRig->isActive());
    // a level article waits for its level window instead
    ui.timCtrlRig->stop();
    statoTimer = StatoDifferito::Nessuno;
    ConLivelli(true);
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Annulla")), QVariant(QString()));
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_EQ(statoTimer, StatoDifferito::Nessuno);
    EXPECT_FALSE(ui.timCtrlRig->isActive());
}

TEST_F(Comandi, UnaRigaDArticoloVuotaSiAnnullaSenzaDomandaELaDomandaTorna) {
    controller().ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("S"));
    f.riga.tipoRiga = QStringLiteral("A");
    comandi.AnnullaInserimento();
    EXPECT_EQ(f.msgAnnDuranteIlComando, QStringLiteral("N"));
    EXPECT_EQ(std::as_const(controller()).ovLeggiPar(QStringLiteral("MsgAnn")).toString(), QStringLiteral("S"));
    EXPECT_TRUE(f.passi.isEmpty());

    // a row with an article, a description, or of another type is left alone
    const std::tuple<const char*, const char*, const char*> righe[] = {
        {"A", "SCR-160", ""}, {"M", "", "Montaggio"}, {"D", "", ""}, {"C", "", ""}};
    for (const auto& [tipo, articolo, descrizione] : righe) {
        f.passi.clear();
        f.riga.tipoRiga = QString::fromLatin1(tipo);
        f.riga.articolo = QString::fromLatin1(articolo);
        f.riga.descrizione = QString::fromLatin1(descrizione);
        comandi.AnnullaInserimento();
        EXPECT_TRUE(f.passi.isEmpty()) << tipo << articolo << descrizione;
    }
}

TEST_F(Comandi, InserisciPrimaDellaRigaMostrataPassaAlControllerPostoERiga) {
    struct Caso {
        bool prima;
        long posizione, linea;
        long ritorno;
    } const casi[] = {
        {false, 4, 2, 0}, // after the last row: the controller's place is left as it is
        {true, 4, 2, 1},
        {true, -1, -1, 1},
    };
    for (const Caso& k : casi) {
        controller().ImpostaRigaRitorno(0);
        f.posizione = k.posizione;
        f.linea = k.linea;
        comandi.ImpostaInsPrimaComando(k.prima);
        QString parola = QStringLiteral("Inserisci");
        comandi.CompletaInserisci(parola);
        EXPECT_EQ(parola, QStringLiteral("Nuovo"));
        EXPECT_EQ(controller().RigaRitorno(), k.ritorno) << k.prima << k.posizione;
    }

    // the place of the new row after the row shown, or in its place when inserting before it
    comandi.ImpostaInsPrimaComando(false);
    comandi.PosizioneDopo(3);
    EXPECT_EQ(comandi.RigaIns(), 4);
    comandi.ImpostaInsPrimaComando(true);
    comandi.PosizioneDopo(3);
    EXPECT_EQ(comandi.RigaIns(), 3);
    comandi.ConfermaPosizione();
    EXPECT_TRUE(comandi.InsPrima());
    comandi.DimenticaPosizione();
    EXPECT_EQ(comandi.RigaIns(), 0);
    EXPECT_FALSE(comandi.InsPrima());
}

} // namespace
