// The rows window's command dispatcher without the window: the step of each command word, the word the controller
// runs, the field left before a command, the level commands' refusals, the exit without saving, the step a reader
// file or a RAEE companion row takes after a command, and a fault's error box; on a window that records what it is
// asked and a rows controller with no rows.
#include "RaeeInerteDiProva.h"
#include "ComandiRighe.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>
#include <tuple>

#include "GestPaginaRighe.h"
#include "RigheRaee.h"

using namespace quote_rows;

namespace {

class FinestraDiProva : public FinestraComandiRighe, public RaeeInerteDiProva {
public:
    QStringList passi;
    RigaInOperazione riga;
    GestPaginaRighe controller;
    bool conController = true;
    bool conLivelli = false;
    bool letturaFile = false;
    bool scrivibile = true;
    bool chiusa = false;
    bool livelliAperti = true;
    bool riporta = true;
    bool lasciaConErrore = false;
    int livelliCrea = 99;
    int dopoLivelli = 0;
    std::optional<int> attivo;
    long posizione = -1, linea = -1;
    QString msgAnnDuranteIlComando;

    // FinestraComandiRighe
    GestPaginaRighe* Controller() override { return conController ? &controller : nullptr; }
    RigaInOperazione RigaNeiCampi() const override { return riga; }
    bool ArticoloConLivelli() const override { return conLivelli; }
    bool InChiusura() const override { return chiusa; }
    bool LetturaDaFileInCorso() const override { return letturaFile; }
    bool DocumentoScrivibile() const override { return scrivibile; }
    int LivelliCrea() const override { return livelliCrea; }
    void ImpostaLivelliCrea(int valore) override { livelliCrea = valore; }
    void ImpostaDopoLivelli(int valore) override { dopoLivelli = valore; }
    bool RiportaRighe() const override { return riporta; }
    void ImpostaRiportaRighe(bool valore) override {
        riporta = valore;
        passi << QStringLiteral("Riporta:%1").arg(int(valore));
    }
    std::optional<int> ControlloAttivoAlComando() override {
        msgAnnDuranteIlComando = std::as_const(controller).ovLeggiPar(QStringLiteral("MsgAnn")).toString();
        return attivo;
    }
    void LasciaCampo(int indice) override {
        passi << QStringLiteral("Lascia:%1").arg(indice);
        if (lasciaConErrore)
            throw std::runtime_error("campo");
    }
    void NessunCampoLasciato() override { passi << QStringLiteral("NessunCampo"); }
    void FuocoSullaGriglia() override { passi << QStringLiteral("Griglia"); }
    void CopiaTagliaDett(int copiaTaglia) override { passi << QStringLiteral("CopiaTaglia:%1").arg(copiaTaglia); }
    void IncollaDett() override { passi << QStringLiteral("Incolla"); }
    void LeggiRigheDaFile() override { passi << QStringLiteral("LeggiFile"); }
    bool ApriLivelli() override {
        passi << QStringLiteral("ApriLivelli");
        return livelliAperti;
    }
    void Avvisa(const QString& testo) override { passi << QStringLiteral("Avviso:") + testo; }
    void MostraErrore() override { passi << QStringLiteral("Errore"); }
    void AvviaTimer(int stato) override { passi << QStringLiteral("Timer:%1").arg(stato); }
    void PosizioneNellaGriglia(long& p, long& l) const override {
        p = posizione;
        l = linea;
    }

    // FinestraRaee (RaeeInerteDiProva): no companion row is made here
    const ContestoDettaglio& Contesto() const override { return contesto; }

    ContestoDettaglio contesto;
};

class Comandi : public ::testing::Test {
protected:
    FinestraDiProva f;
    RigheRaee raee{f};
    ComandiRighe comandi{f, raee};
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
    f.conController = false;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Salva")), QVariant(QString()));
    EXPECT_TRUE(f.passi.isEmpty());
    EXPECT_EQ(f.livelliCrea, 99);

    f.conController = true;
    f.letturaFile = true;
    EXPECT_FALSE(comandi.Esegui(QStringLiteral("LetturaDaFile")).isValid());
    EXPECT_TRUE(f.passi.isEmpty());

    // no file being read: the file is read, the controller runs nothing
    f.letturaFile = false;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("LetturaDaFile")), QVariant(QString()));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("NessunCampo"), QStringLiteral("LeggiFile")}));
    EXPECT_EQ(f.livelliCrea, 0);
}

TEST_F(Comandi, IlCampoInScritturaSiLasciaPrimaDelComando) {
    struct Caso {
        const char* parola;
        std::optional<int> attivo;
        QStringList attesi;
    } const casi[] = {
        {"Copia", 20, {QStringLiteral("Lascia:20"), QStringLiteral("CopiaTaglia:1")}},
        {"Taglia", std::nullopt, {QStringLiteral("NessunCampo"), QStringLiteral("CopiaTaglia:2")}},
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
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("Lascia:20"), QStringLiteral("Errore")}));
}

TEST_F(Comandi, IComandiDeiLivelliRifiutanoUnArticoloSenzaLivelli) {
    for (const char* parola : {"Livelli", "LivelliCrea"}) {
        f.passi.clear();
        EXPECT_EQ(comandi.Esegui(QString::fromLatin1(parola)), QVariant(QString())) << parola;
        EXPECT_EQ(f.passi, (QStringList{QStringLiteral("NessunCampo"),
                                        QStringLiteral("Avviso:Articolo senza gestione livelli")}))
            << parola;
        EXPECT_EQ(f.dopoLivelli, 0) << parola;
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
    f.conLivelli = true;
    for (const Caso& k : casi) {
        f.passi.clear();
        f.livelliAperti = k.aperta;
        EXPECT_EQ(comandi.Esegui(QString::fromLatin1(k.parola)), QVariant(QString())) << k.parola;
        EXPECT_EQ(f.passi, (QStringList{QStringLiteral("NessunCampo"), QStringLiteral("ApriLivelli")})) << k.parola;
        EXPECT_EQ(f.livelliCrea, k.livelliCrea) << k.parola;
        EXPECT_EQ(f.dopoLivelli, k.dopoLivelli) << k.parola;
    }
}

TEST_F(Comandi, UnUscitaSenzaSalvareNonAvvenutaRiportaLeRigheComePrima) {
    // the controller closes nothing here: the rows go back to the quote as before
    EXPECT_EQ(comandi.Esegui(QStringLiteral("EsciNoSalva")), QVariant(QString()));
    EXPECT_EQ(f.passi,
              (QStringList{QStringLiteral("NessunCampo"), QStringLiteral("Riporta:0"), QStringLiteral("Riporta:1")}));
    EXPECT_TRUE(f.riporta);

    // the window closed: its rows are dropped
    f.passi.clear();
    f.chiusa = true;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("EsciNoSalva")), QVariant(QString()));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("NessunCampo"), QStringLiteral("Riporta:0")}));
    EXPECT_FALSE(f.riporta);
}

TEST_F(Comandi, LaLetturaDaFileProsegueDopoUnaRigaFinita) {
    f.letturaFile = true;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Annulla")), QVariant(QString()));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("NessunCampo"), QStringLiteral("Timer:5")}));
    // a level article waits for its level window instead
    f.passi.clear();
    f.conLivelli = true;
    EXPECT_EQ(comandi.Esegui(QStringLiteral("Annulla")), QVariant(QString()));
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("NessunCampo")});
}

TEST_F(Comandi, UnaRigaDArticoloVuotaSiAnnullaSenzaDomandaELaDomandaTorna) {
    f.controller.ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("S"));
    f.riga.tipoRiga = QStringLiteral("A");
    comandi.AnnullaInserimento();
    EXPECT_EQ(f.msgAnnDuranteIlComando, QStringLiteral("N"));
    EXPECT_EQ(std::as_const(f.controller).ovLeggiPar(QStringLiteral("MsgAnn")).toString(), QStringLiteral("S"));
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("NessunCampo")});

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
        f.controller.ImpostaRigaRitorno(0);
        f.posizione = k.posizione;
        f.linea = k.linea;
        comandi.ImpostaInsPrimaComando(k.prima);
        QString parola = QStringLiteral("Inserisci");
        comandi.CompletaInserisci(parola);
        EXPECT_EQ(parola, QStringLiteral("Nuovo"));
        EXPECT_EQ(f.controller.RigaRitorno(), k.ritorno) << k.prima << k.posizione;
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
