/*
 * Covers the screen functions: zoom factor, usable height, work area, taskbar state, terminal
 * session and the lists of workstations allowed to log in. The screen tests install a SchermoFinto
 * of chosen size, DPI and taskbar through SchermoDiProva, so the results do not depend on the real
 * monitor. The session tests set environment variables for the length of a scope in the same way.
 * Both helpers undo their change in the destructor, so they must be named locals that live until
 * the last check.
 */
#include "Schermo.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Installs a fake screen for one test.
struct SchermoDiProva {
    explicit SchermoDiProva(QSize d, StatoBarraApplicazioni barra = {}, double dpi = 96.0) {
        ImpostaSchermo(std::make_unique<SchermoFinto>(d, dpi, barra));
    }
    ~SchermoDiProva() { ImpostaSchermo(nullptr); }
};

// The edges, as the cases below use them: 0 left, 1 top, 2 right, 3 bottom, -1 no bar.
StatoBarraApplicazioni barra(int bordo, QRect r, bool nascosta = false) {
    StatoBarraApplicazioni b;
    b.bordo = bordo;
    b.rettangolo = r;
    b.nascondeAutomaticamente = nascosta;
    return b;
}

struct CasoFattore {
    int larghezza;
    int altezza;
    double atteso;
};

class FattoreRisoluzioneTest : public ::testing::TestWithParam<CasoFattore> {};

TEST_P(FattoreRisoluzioneTest, IlMinoreDeiDueRapportiADueDecimali) {
    const CasoFattore c = GetParam();
    SchermoDiProva s({c.larghezza, c.altezza});
    int l = 0;
    int a = 0;
    EXPECT_DOUBLE_EQ(FattoreRisoluzione(l, a), c.atteso);
    EXPECT_EQ(l, c.larghezza);
    EXPECT_EQ(a, c.altezza);
}

// The factor is the smaller of width / 800 and height / 600. For 1280 x 720 that is 1.6 against
// 1.2, so 1.2; for 1920 x 1080 it is 2.4 against 1.8, so 1.8.
INSTANTIATE_TEST_SUITE_P(Schermi, FattoreRisoluzioneTest,
                         ::testing::Values(CasoFattore{1024, 768, 1.28}, CasoFattore{800, 600, 1.0},
                                           CasoFattore{1280, 720, 1.2}, CasoFattore{1920, 1080, 1.8},
                                           CasoFattore{640, 480, 0.8},
                                           // A screen too small for any factor reads as no zoom.
                                           CasoFattore{0, 0, 1.0}));

TEST(AltezzaUtileSchermo, LaBarraInBassoTogliePostoSoloSeNonSiNasconde) {
    {
        SchermoDiProva s({1024, 768}, barra(3, QRect(0, 728, 1024, 40)));
        // The height is in twips, 1440 to the inch: at 96 DPI a pixel is 15 of them, so 728 free
        // pixels give 10920.
        EXPECT_EQ(AltezzaUtileSchermo(), 728 * 15);
    }
    {
        SchermoDiProva s({1024, 768}, barra(3, QRect(0, 728, 1024, 40), true));
        EXPECT_EQ(AltezzaUtileSchermo(), 768 * 15);
    }
}

TEST(AltezzaUtileSchermo, BarraASinistraOInAltoLasciaTuttaLAltezza) {
    for (const auto& b : {barra(0, QRect(0, 0, 40, 768)), barra(1, QRect(0, 0, 1024, 40)), barra(-1, QRect())}) {
        SchermoDiProva s({1024, 768}, b);
        EXPECT_EQ(AltezzaUtileSchermo(), 768 * 15) << "bordo " << b.bordo;
    }
}

TEST(AltezzaUtileSchermo, ITwipsSeguonoIDpiDelloSchermo) {
    SchermoDiProva s({1000, 800}, {}, 144.0);
    // 1440 / 144 DPI leaves 10 twips for a pixel.
    EXPECT_EQ(AltezzaUtileSchermo(), 800 * 10);
}

// In contrast to AltezzaUtileSchermo, the work area is in pixels and also gives up the space of a
// bar at the top. A left bar of 64 pixels moves the origin to 64 and leaves 1600 - 64 = 1536 in
// width.
TEST(AreaDiLavoro, LaBarraTogliePostoDalSuoBordoSoloSeNonSiNasconde) {
    struct Caso {
        const char* nome;
        StatoBarraApplicazioni barra;
        QRect area;
    };
    const Caso casi[] = {
        {"nessuna barra", {}, QRect(0, 0, 1600, 1000)},
        {"in basso", barra(3, QRect(0, 960, 1600, 40)), QRect(0, 0, 1600, 960)},
        {"in alto", barra(1, QRect(0, 0, 1600, 30)), QRect(0, 30, 1600, 970)},
        {"a sinistra", barra(0, QRect(0, 0, 64, 1000)), QRect(64, 0, 1536, 1000)},
        {"a destra", barra(2, QRect(1540, 0, 60, 1000)), QRect(0, 0, 1540, 1000)},
        {"in basso ma nascosta", barra(3, QRect(0, 960, 1600, 40), true), QRect(0, 0, 1600, 1000)},
    };
    for (const Caso& c : casi) {
        SchermoDiProva s({1600, 1000}, c.barra);
        EXPECT_EQ(schermo().AreaDiLavoro(), c.area) << c.nome;
    }
}

TEST(StatoTaskbar, SenzaBarraIlRettangoloResta) {
    SchermoDiProva s({800, 600});
    int bordo = 9;
    int sopra = 9;
    // Distinct starting values show what the call leaves alone: without a bar it resets the edge
    // to -1 and the on-top flag to 0, but does not write the rectangle.
    long alto = 5, sinistra = 6, destra = 7, basso = 8;
    EXPECT_FALSE(StatoTaskbar(bordo, sopra, alto, sinistra, destra, basso));
    EXPECT_EQ(bordo, -1);
    EXPECT_EQ(sopra, 0);
    EXPECT_EQ(alto, 5);
    EXPECT_EQ(basso, 8);
}

// Sets or clears one environment variable for the length of a test.
struct Ambiente {
    Ambiente(const char* nome, const char* valore) : m_nome(nome) {
        if (valore)
            qputenv(nome, valore);
        else
            qunsetenv(nome);
    }
    ~Ambiente() { qunsetenv(m_nome); }
    // Keeps the pointer and not a copy, so the name must outlive the object; the tests pass
    // literals.
    const char* m_nome;
};

TEST(SessioneTerminale, SenzaServiziTerminaleSessioneZeroEIndirizzoVuoto) {
    Ambiente s("QUOTIX_SESSIONE_TERMINALE", nullptr);
    QString indirizzo = QStringLiteral("x");
    EXPECT_EQ(SessioneTerminale(indirizzo), 0);
    EXPECT_TRUE(indirizzo.isEmpty());
    EXPECT_FALSE(ElencoSessioni());
}

TEST(SessioneTerminale, SessioneRemotaDaAmbiente) {
    Ambiente s("QUOTIX_SESSIONE_TERMINALE", "3");
    // Blanks around the address are dropped and each part is read as a number, so "001" becomes
    // "1".
    Ambiente a("QUOTIX_INDIRIZZO_CLIENT", " 192.168.001.20 ");
    QString indirizzo;
    EXPECT_EQ(SessioneTerminale(indirizzo), 3);
    EXPECT_EQ(indirizzo, QStringLiteral("192.168.1.20"));
}

TEST(SessioneTerminale, SessioneLocaleSenzaIndirizzoDa0000) {
    Ambiente s("QUOTIX_SESSIONE_TERMINALE", "1");
    // The cast is needed because the list's element type is deduced, and a bare nullptr has a type
    // other than const char*. The cases are no address, an IPv6 one, a part above 255 and only
    // three parts.
    for (const char* valore : {static_cast<const char*>(nullptr), "fe80::1", "300.1.1.1", "1.2.3"}) {
        Ambiente a("QUOTIX_INDIRIZZO_CLIENT", valore);
        long sessione = 0;
        EXPECT_EQ(IndirizzoClient(sessione), QStringLiteral("0.0.0.0")) << (valore ? valore : "(nessuno)");
        EXPECT_EQ(sessione, 1);
    }
}

TEST(LoginAbilitato, ListeVuoteAmmettonoEAzzeranoIFlag) {
    int ammessi = 5;
    int negati = 5;
    // A list of blanks counts as empty, and both flags go from 5 to 0.
    EXPECT_TRUE(LoginAbilitato(QStringLiteral("PC01"), QString(), QStringLiteral("  "), ammessi, negati));
    EXPECT_EQ(ammessi, 0);
    EXPECT_EQ(negati, 0);
}

TEST(LoginAbilitato, IlNegatoVinceSuQualunqueListaAmmessi) {
    for (const QString& ammessiLista : {QString(), QStringLiteral("pc01"), QStringLiteral("PC02")}) {
        int ammessi = 0;
        int negati = 0;
        // Entries are separated by semicolons, and the blank before "pc01" and its case are
        // ignored. The denial holds even when the first list admits the same name.
        EXPECT_FALSE(
            LoginAbilitato(QStringLiteral("PC01"), ammessiLista, QStringLiteral("PC03; pc01"), ammessi, negati));
        EXPECT_EQ(negati, -1);
    }
}

TEST(LoginAbilitato, ListaAmmessiConfrontaVociIntere) {
    int ammessi = 0;
    int negati = 0;
    EXPECT_FALSE(LoginAbilitato(QStringLiteral("PC0"), QStringLiteral("PC01;PC02"), QString(), ammessi, negati));
    EXPECT_EQ(ammessi, 0); // a list that does not hold the name leaves its flag alone
    EXPECT_TRUE(LoginAbilitato(QStringLiteral("pc02"), QStringLiteral("PC01;PC02"), QString(), ammessi, negati));
    EXPECT_EQ(ammessi, -1);
}

} // namespace
