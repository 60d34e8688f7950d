// The rows window's deferred steps without the window: the step each state runs, the state the tick leaves (a
// step may ask the next one), and a tick on a window that is closing; on a window that records its steps.
#include "PassiDifferitiRighe.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "Globali.h"

using namespace quote_rows;

namespace {

class FinestraDiProva : public FinestraPassiDifferiti {
public:
    QStringList passi;
    int stato = 0;
    bool chiusa = false;
    bool conController = true;
    bool letturaFile = false;
    ArticoloRicordato ricordato;
    // What the step does besides, e.g. a save that asks the next step.
    std::function<void(FinestraDiProva&)> duranteIlPasso;

    int StatoTimer() const override { return stato; }
    void ImpostaStatoTimer(int valore) override { stato = valore; }
    bool InChiusura() const override { return chiusa; }
    bool ConController() const override { return conController; }
    const ArticoloRicordato& Ricordato() const override { return ricordato; }
    bool LetturaDaFileInCorso() const override { return letturaFile; }
    void ApriLivelliDifferiti() override { passo(QStringLiteral("ApriLivelli")); }
    void Comando(const QString& chiave) override { passo(QStringLiteral("Comando:") + chiave); }
    void MostraRigheCaricate() override { passo(QStringLiteral("MostraRighe")); }
    void LeggiRigheDaFile() override { passo(QStringLiteral("LeggiFile")); }
    void CreaRigaRaee() override { passo(QStringLiteral("Raee")); }
    void EntraNelCampoAttivo() override { passo(QStringLiteral("EntraNelCampo")); }

private:
    void passo(const QString& nome) {
        passi << nome;
        if (duranteIlPasso)
            duranteIlPasso(*this);
    }
};

void ChiedePasso(FinestraDiProva& f, int stato) {
    f.duranteIlPasso = [stato](FinestraDiProva& finestra) { finestra.stato = stato; };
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
        {"finestra in chiusura", 3, [](FinestraDiProva& f) { f.chiusa = true; }, {}, 3},
        {"controller già rilasciato", 5, [](FinestraDiProva& f) { f.conController = false; }, {}, 5},
    };
    const QString taglie = shell::globali().gsGesTaglie;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraDiProva f;
        f.stato = c.stato;
        if (c.prepara)
            c.prepara(f);
        PassiDifferitiRighe(f).Esegui();
        EXPECT_EQ(f.passi, c.passi);
        EXPECT_EQ(f.stato, c.statoDopo);
        shell::globali().gsGesTaglie = taglie;
    }
}

} // namespace
