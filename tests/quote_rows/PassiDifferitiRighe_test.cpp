// The rows window's deferred steps without the window: the step each state runs, the state the tick leaves (a
// step may ask the next one), and a tick on a window that is closing; on a window that records its steps.
#include "PassiDifferitiRighe.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControllerSuRichiesta.h"
#include "Globali.h"
#include "TimerPassi.h"

using namespace quote_rows;

namespace {

// A rows window's side of the steps: its timer state, its controller (made unless a case lets it go), the article
// last loaded, and the steps, which record themselves.
struct FinestraDiProva {
    FinestraDiProva() { ctrl.Controller(); }

    AspettoRighe ui; // the timer's state alone is read: no control is built
    int stato = 0;
    TimerPassi timer{ui, stato};
    util::ControllerSuRichiesta ctrl;
    ArticoloRicordato ricordato;
    QStringList passi;
    bool letturaFile = false;
    // What the step does besides, e.g. a save that asks the next step.
    std::function<void(FinestraDiProva&)> duranteIlPasso;

    PassiDifferitiRighe Passi() {
        return PassiDifferitiRighe(
            timer, ctrl, ricordato,
            {.apriLivelli = [this] { passo(QStringLiteral("ApriLivelli")); },
             .comando = [this](const QString& chiave) { passo(QStringLiteral("Comando:") + chiave); },
             .mostraRigheCaricate = [this] { passo(QStringLiteral("MostraRighe")); },
             .leggiRigheDaFile = [this] { passo(QStringLiteral("LeggiFile")); },
             .letturaDaFileInCorso = [this] { return letturaFile; },
             .creaRigaRaee = [this] { passo(QStringLiteral("Raee")); },
             .entraNelCampoAttivo = [this] { passo(QStringLiteral("EntraNelCampo")); }});
    }

private:
    void passo(const QString& nome) {
        passi << nome;
        if (duranteIlPasso)
            duranteIlPasso(*this);
    }
};

void ChiedePasso(FinestraDiProva& f, int stato) {
    f.duranteIlPasso = [stato](FinestraDiProva& finestra) { finestra.timer.Imposta(stato); };
}

TEST(PassiDifferitiRighe, OgniStatoEsegueIlSuoPassoEPoiFinisce) {
    struct Caso {
        const char* nome;
        int stato;
        std::function<void(FinestraDiProva&)> prepara;
        QStringList passi;
        int statoDopo;
    } const casi[] = {
        {"livelli chiesti da un comando", 1, {}, {"ApriLivelli"}, 0},
        {"articolo a livelli con le taglie",
         2,
         [](FinestraDiProva& f) {
             shell::globali().gsGesTaglie = QStringLiteral("S");
             f.ricordato.livGruppo2 = QStringLiteral("COL");
         },
         {"Comando:Livelli"},
         0},
        {"articolo a livelli senza le taglie",
         2,
         [](FinestraDiProva& f) {
             shell::globali().gsGesTaglie = QStringLiteral("N");
             f.ricordato.livGruppo1 = QStringLiteral("TG");
         },
         {},
         0},
        {"articolo senza gruppi di livelli", 2, [](FinestraDiProva&) { shell::globali().gsGesTaglie = "S"; }, {}, 0},
        {"dopo il caricamento", 3, {}, {"MostraRighe"}, 0},
        {"in attesa dell'articolo", 4, {}, {}, 4},
        // a reader file's state stays asked until its reading ends it
        {"riga da file", 5, {}, {"LeggiFile"}, 5},
        {"ultima riga da file", 5, [](FinestraDiProva& f) { ChiedePasso(f, 0); }, {"LeggiFile"}, 0},
        {"riga RAEE", 9, {}, {"Raee"}, 0},
        {"riga RAEE durante una lettura da file", 9, [](FinestraDiProva& f) { f.letturaFile = true; }, {"Raee"}, 5},
        {"ingresso nel campo attivo", 14, {}, {"EntraNelCampo"}, 0},
        {"un passo che chiede la riga RAEE", 1, [](FinestraDiProva& f) { ChiedePasso(f, 9); }, {"ApriLivelli"}, 9},
        {"un passo che chiede un altro stato", 3, [](FinestraDiProva& f) { ChiedePasso(f, 2); }, {"MostraRighe"}, 0},
        {"stato sconosciuto", 77, {}, {}, 0},
        {"nessuno stato", 0, {}, {}, 0},
        {"finestra in chiusura", 3, [](FinestraDiProva& f) { f.ctrl.SegnaInChiusura(); }, {}, 3},
        {"controller già rilasciato",
         5,
         [](FinestraDiProva& f) {
             f.ctrl.Rilascia();
             f.ctrl.Riapri();
         },
         {},
         5},
    };
    const QString taglie = shell::globali().gsGesTaglie;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraDiProva f;
        f.timer.Imposta(c.stato);
        if (c.prepara)
            c.prepara(f);
        f.Passi().Esegui();
        EXPECT_EQ(f.passi, c.passi);
        EXPECT_EQ(f.timer.Stato(), c.statoDopo);
        shell::globali().gsGesTaglie = taglie;
    }
}

} // namespace
