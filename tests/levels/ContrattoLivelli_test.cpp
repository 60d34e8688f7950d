#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ConsegnaLivelli.h"
#include "ErroriProva.h"
#include "LivelliDiProva.h"
#include "RigaLivello.h"
#include "frmGestLivelli.h"
#include "frmPrvDeLiv.h"

namespace {

// A level window that records what the rows window does to it, in order.
class FinestraDiProva : public FinestraLivelli {
public:
    // The log is held by reference and must outlive the window; the test's own callback writes to
    // it too, which puts both sides' calls in one sequence.
    FinestraDiProva(QStringList& registro, bool matrice) : m_registro(registro), m_matrice(matrice) {}
    MembriLivelli membri;
    MembriLivelli& Membri() override { return membri; }
    void ofrmMain(FinestraRigheLivelli*) override { m_registro << QStringLiteral("ofrmMain"); }
    bool AbilRwPrimaDelCaricamento() const override { return m_matrice; }
    // Logs the article found in membri at the moment of loading: "Carica MAG-T" comes out only if
    // the members were handed over before the load.
    void Carica() override { m_registro << QStringLiteral("Carica ") + membri.osArticolo; }
    void AbilRw(int valore) override { m_registro << QStringLiteral("AbilRw %1").arg(valore); }
    void Mostra() override { m_registro << QStringLiteral("Mostra"); }

private:
    QStringList& m_registro;
    bool m_matrice;
};

TEST(ApriFinestraLivelli, LaListaSiCaricaPrimaDelModoLaMatriceDopo) {
    struct Caso {
        bool matrice;
        QStringList attesi;
    };
    const Caso casi[] = {
        {false, {"ofrmMain", "disabilita", "Carica MAG-T", "AbilRw 0", "Mostra"}},
        {true, {"ofrmMain", "disabilita", "AbilRw 0", "Carica MAG-T", "Mostra"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.matrice ? "matrice" : "elenco");
        QStringList registro;
        FinestraDiProva finestra(registro, c.matrice);
        RigheDiProva righe;
        MembriLivelli membri;
        membri.osArticolo = "MAG-T";
        // The callback must run after ofrmMain and before both the load and the mode, whichever of
        // those comes first; the 0 passed here is the mode seen in "AbilRw 0".
        ApriFinestraLivelli(finestra, righe, membri, 0, [&] { registro << "disabilita"; });
        EXPECT_EQ(registro, c.attesi);
    }
}

TEST(ApriFinestraLivelli, ModoLetturaScritturaEFattoreDiConversione) {
    struct Caso {
        const char* statoPreventivo;
        const char* statoRiga;
        int abilRighe;
        int atteso;
    };
    // A quote state of E closes the levels, also as " e", while P there leaves them open; on the
    // row P closes them, and a state of blanks counts as none. With abilRighe 0 they stay closed.
    const Caso casi[] = {{"", "", 1, 1},  {"", "", 0, 0},  {"E", "", 1, 0}, {" e", "", 1, 0},
                         {"P", "", 1, 1}, {"", "P", 1, 0}, {"", "  ", 1, 1}};
    for (const Caso& c : casi)
        EXPECT_EQ(AbilRwLivelli(c.statoPreventivo, c.statoRiga, c.abilRighe), c.atteso)
            << c.statoPreventivo << "|" << c.statoRiga << "|" << c.abilRighe;
    EXPECT_EQ(FattoreConversioneLivelli(0), 1.0);
    EXPECT_EQ(FattoreConversioneLivelli(12.5), 12.5);
}

TEST(ConsegnaTotaliLivelli, ITotaliVannoAllaRigaSoloSeRichiestoEDopoGestLivelliEUltimo) {
    QStringList registro;
    FinestraDiProva finestra(registro, false);
    finestra.membri.osDetScontoTot = "10+5";
    {
        RigheDiProva righe;
        // 12 and 345.5 are the totals passed in, while "10+5" is read back from the members of the
        // level window.
        levels::ConsegnaTotaliLivelli(righe, finestra, true, 12, 345.5);
        EXPECT_EQ(righe.chiamate, QStringList({"AggQtaPrzLivelli 12 345.5 10+5", "DopoGestLivelli"}));
    }
    {
        RigheDiProva righe;
        levels::ConsegnaTotaliLivelli(righe, finestra, false, 12, 345.5);
        EXPECT_EQ(righe.chiamate, QStringList({"DopoGestLivelli"}));
    }
}

TEST(ConsegnaTotaliLivelli, UnaConsegnaFallitaRestituisceComunqueLaFinestraDelleRighe) {
    QStringList registro;
    FinestraDiProva finestra(registro, false);
    RigheDiProva righe;
    // Runs after the call has been logged, so the failed delivery still counts as the first of the
    // two calls; the error must reach the caller, and DopoGestLivelli must run all the same.
    righe.guastoAgg = [] { throw ErroreEsecuzione(3197, "Conflitto in scrittura"); };
    EXPECT_EQ(numeroDi([&] { levels::ConsegnaTotaliLivelli(righe, finestra, true, 1, 2); }), 3197);
    ASSERT_EQ(righe.chiamate.size(), 2);
    EXPECT_EQ(righe.chiamate.last(), "DopoGestLivelli");
}

// Each level window tells the rows window once it is gone: not while it is still there, not from inside its
// destruction (the next window must not open under it), once after it; and never once the rows window has gone.
TEST(AllaChiusura, LaFinestraDeiLivelliLoDiceUnaVoltaQuandoNonCePiu) {
    // Functions rather than windows, because each case needs two windows of its kind.
    const std::pair<const char*, std::function<QWidget*()>> finestre[] = {
        {"elenco", [] { return new levels::frmPrvDeLiv; }},
        {"matrice", [] { return new levels::frmGestLivelli; }},
    };
    for (const auto& [nome, crea] : finestre) {
        SCOPED_TRACE(nome);
        QObject righe;
        int chiamate = 0;
        // Becomes null when the window is destroyed, which lets the callback check that it runs
        // only afterwards.
        QPointer<QWidget> finestra = crea();
        dynamic_cast<FinestraLivelli&>(*finestra).AllaChiusura(righe, [&] {
            EXPECT_TRUE(finestra.isNull());
            ++chiamate;
        });
        finestra->show();
        finestra->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(chiamate, 0) << "closed, not yet gone";
        finestra->deleteLater();
        // processEvents() does not carry out a deferred delete, so it is sent explicitly. Only
        // that event type is delivered, so a notice posted during the destruction is still waiting
        // at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(finestra.isNull());
        EXPECT_EQ(chiamate, 0) << "never from inside the destruction";
        QCoreApplication::processEvents();
        EXPECT_EQ(chiamate, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(chiamate, 1);

        // the rows window gone first: nothing is called
        auto altre = std::make_unique<QObject>();
        finestra = crea();
        dynamic_cast<FinestraLivelli&>(*finestra).AllaChiusura(*altre, [&] { ++chiamate; });
        // altre dies before the events are processed again, so a notice still waiting has no
        // receiver left and the count stays at the 1 of the first half.
        delete finestra.data();
        altre.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(chiamate, 1);
    }
}

TEST(RigaLivello, FiltroDellaRigaDiPreventivoERegola) {
    EXPECT_EQ(levels::FiltroRigaPreventivo("2024", "17", 3), " WHERE Anno = 2024 AND NumRif = 17 AND RigLiv = 3");
    // A year of 70000 raises an overflow error instead of ending up in the filter.
    EXPECT_EQ(numeroDi([] { levels::FiltroRigaPreventivo(70000, 1, 1); }), NumeriErrore::Overflow);
    EXPECT_EQ(levels::SenzaLivello2(), QString::fromUtf8("~ç~"));
    // Three characters, though ç takes two bytes in UTF-8: read byte by byte the code would have
    // four.
    EXPECT_EQ(levels::SenzaLivello2().size(), 3);
    struct Caso {
        const char* testo;
        int regola;
    };
    for (const Caso& c : {Caso{"0", 0}, Caso{"1", 1}, Caso{" 2", 2}, Caso{"", 0}, Caso{"-1", -1}})
        EXPECT_EQ(levels::RegolaPrezzi(c.testo), c.regola) << c.testo;
}

} // namespace
