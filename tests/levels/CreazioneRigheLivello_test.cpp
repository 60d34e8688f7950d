// The automatic creation of level rows without a window, on both engines: only the combinations the grid lacks
// are made, each through the window's new row, levels, pricing and save, all in one transaction; a refused command
// or a failed write leaves no created row behind and sends the window back to its stored rows.
#include "CreazioneRigheLivello.h"

#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "ProgrammaDiProva.h"

namespace {

using levels::CreazioneRigheLivello;

// The list window as the creation sees it: the grid's level rows, each step asked of it written down, and a save
// that writes the row being inserted to the working table on the program's connection, as its controller does.
class FinestraCreazioneDiProva : public levels::FinestraCreazioneLivelli {
public:
    QString EseguiButtonComando(const QString& chiave) override {
        passi << chiave;
        inCorso << (creazione && creazione->InCorso());
        if (chiave == rifiuta && --rifiutaAlla == 0)
            return QStringLiteral("rifiutato");
        if (chiave == QLatin1String("Salva")) {
            const auto& g = shell::globali();
            g.ggGestConn->EseguiSql(
                g.gsConnPrimaria, QStringLiteral("INSERT INTO QuotixLivApp (Anno, NumRif, RigLiv, Livello1, Livello2, "
                                                 "UM, FatCon, ValUnitario, ValTotale) VALUES (2024, 99, 1, '%1', "
                                                 "'%2', 'PZ', 1, 10, 0)")
                                      .arg(livello1, livello2.isEmpty() ? QStringLiteral("~") : livello2));
            righe << std::make_pair(livello1, livello2);
        }
        return QString();
    }
    void DigitaLivelli(const QString& l1, const QString& l2, bool dueGruppi) override {
        livello1 = l1;
        livello2 = dueGruppi ? l2 : QString();
        passi << (dueGruppi ? l1 + QLatin1Char('-') + l2 : l1);
    }
    void PrezzaRigaNuova() override { passi << QStringLiteral("prezzo"); }
    bool TrovaRigaLivello(const std::function<bool(const QString&, const QString&)>& trovata) override {
        if (guastoLettura)
            guastoLettura();
        return std::any_of(righe.begin(), righe.end(), [&](const auto& r) { return trovata(r.first, r.second); });
    }
    void TornaARigheMemorizzate() override { passi << QStringLiteral("torna"); }
    QWidget* PadreAvanzamento() override { return nullptr; }

    QList<std::pair<QString, QString>> righe; // the grid's rows
    QStringList passi;
    QList<bool> inCorso; // InCorso at each command
    QString rifiuta;     // the command refused ...
    int rifiutaAlla = 0; // ... the n-th time it runs
    std::function<void()> guastoLettura;
    const CreazioneRigheLivello* creazione = nullptr;

private:
    QString livello1, livello2;
};

// Quote 2024/99, row 1, of an article with colours (COL: BLU, ROS, VER) by the demo's sizes (TAG: S, M, L, XL).
class CreazioneRigheLivelloDb : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Inserisci("LivGruppi", {{"LivGruppo", "COL"}, {"Descrizione", "Colori"}});
        int ordine = 0;
        for (const char* colore : {"BLU", "ROS", "VER"}) {
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", QString("Colore ") + colore}});
            Inserisci("LivComp", {{"LivGruppo", "COL"}, {"Livello", colore}, {"Ordine", ++ordine}});
        }
        finestra.creazione = &creazione;
    }

    // "Livello1-Livello2" of the stored level rows, in key order.
    QStringList Memorizzate() const {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT Livello1, Livello2 FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 99"
                           " ORDER BY Livello1, Livello2"));
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + "-" + q.value(1).toString();
        return r;
    }
    // The steps of one created row, in the order they ran, for each combination.
    static QStringList PassiDi(const QStringList& combinazioni) {
        QStringList passi;
        for (const QString& c : combinazioni)
            passi << "Nuovo" << c << "prezzo"
                  << "Salva";
        return passi;
    }

    DialoghiDiProva dialoghi;
    FinestraCreazioneDiProva finestra;
    CreazioneRigheLivello creazione{finestra};
};

TEST_P(CreazioneRigheLivelloDb, SoloLeCombinazioniMancantiPassanoPerLaFinestra) {
    finestra.righe = {{"BLU", "M"}, {"ver", " xl "}};
    creazione.Crea("COL", "TAG");
    EXPECT_EQ(Memorizzate(),
              (QStringList{"BLU-L", "BLU-S", "BLU-XL", "ROS-L", "ROS-M", "ROS-S", "ROS-XL", "VER-L", "VER-M", "VER-S"}))
        << "BLU-M and VER-XL were in the grid (codes compared trimmed, in any case)";
    // each row: a new row, its levels, its price, its save; the combinations come in the database's order
    QStringList combinazioni;
    for (int i = 1; i < finestra.passi.size(); i += 4)
        combinazioni << finestra.passi[i];
    EXPECT_EQ(finestra.passi, PassiDi(combinazioni));
    EXPECT_EQ(combinazioni.size(), 10);
    EXPECT_FALSE(finestra.inCorso.contains(false));
    EXPECT_FALSE(creazione.InCorso());
    EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
}

// With one group the second level is never typed, and a grid row of a level 1 counts whatever its second level.
TEST_P(CreazioneRigheLivelloDb, ConUnSoloGruppoConstaSoloIlPrimoLivello) {
    finestra.righe = {{"ROS", "~"}};
    creazione.Crea("COL", "  ");
    EXPECT_EQ(finestra.passi, PassiDi({"BLU", "VER"}));
    EXPECT_EQ(Memorizzate(), (QStringList{"BLU-~", "VER-~"}));
}

TEST_P(CreazioneRigheLivelloDb, UnRifiutoOUnGuastoNonLascianoRigheCreate) {
    struct Caso {
        const char* nome;
        const char* rifiuta;
        int allaVolta;
        bool guasto;
    };
    for (const Caso& k : {Caso{"nuova riga rifiutata", "Nuovo", 3, false},
                          Caso{"salvataggio rifiutato", "Salva", 2, false}, Caso{"scrittura fallita", "", 0, true}}) {
        SCOPED_TRACE(k.nome);
        finestra.passi.clear();
        finestra.righe.clear();
        dialoghi->Azzera();
        finestra.rifiuta = QString::fromLatin1(k.rifiuta);
        finestra.rifiutaAlla = k.allaVolta;
        if (k.guasto)
            IniettaGuasto(*dbProva, "QuotixLivApp", "INSERT", "NEW.Livello1 = 'ROS'");
        creazione.Crea("COL", "TAG");
        EXPECT_TRUE(Memorizzate().isEmpty()) << Memorizzate().join(" ").toStdString();
        ASSERT_FALSE(finestra.passi.isEmpty());
        EXPECT_EQ(finestra.passi.last(), "torna");
        EXPECT_EQ(finestra.passi.count("torna"), 1);
        EXPECT_FALSE(creazione.InCorso());
        if (k.guasto) {
            ASSERT_EQ(dialoghi->mostrati().size(), 1);
            EXPECT_TRUE(dialoghi->testi().first().contains("guasto iniettato"))
                << dialoghi->testi().first().toStdString();
        } else {
            // the window showed why: nothing more is shown
            EXPECT_TRUE(dialoghi->mostrati().isEmpty()) << dialoghi->testi().join("\n").toStdString();
        }
    }
    // The connection is usable again: a later creation stores its rows.
    finestra.passi.clear();
    finestra.righe = {{"ROS", ""}};
    finestra.rifiuta.clear();
    creazione.Crea("COL", "");
    EXPECT_EQ(Memorizzate(), (QStringList{"BLU-~", "VER-~"}));
}

TEST_P(CreazioneRigheLivelloDb, UnaCombinazioneMancaSeNessunaRigaHaQueiLivelli) {
    finestra.righe = {{" blu ", "m"}, {"ROS", "S"}};
    struct Caso {
        const char* livello1;
        const char* livello2;
        bool manca;
    };
    const Caso casi[] = {{"BLU", "M", false}, {"BLU", "", false}, {"ROS", "s ", false},
                         {"BLU", "S", true},  {"VER", "", true},  {"VER", "M", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.livello1) + "-" + c.livello2);
        EXPECT_EQ(creazione.Manca(c.livello1, c.livello2), c.manca);
    }
    finestra.righe.clear();
    EXPECT_TRUE(creazione.Manca("BLU", "M"));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());

    // A grid that cannot be read counts as lacking the row; only a real error is shown.
    finestra.righe = {{"BLU", "M"}};
    finestra.guastoLettura = [] {
        throw ErroreEsecuzione(NumeriErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente"));
    };
    EXPECT_TRUE(creazione.Manca("BLU", "M"));
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    finestra.guastoLettura = [] { throw ErroreEsecuzione(3197, QStringLiteral("Righe occupate")); };
    EXPECT_TRUE(creazione.Manca("BLU", "M"));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->testi().first().contains("Righe occupate"));
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(CreazioneRigheLivelloDb);
