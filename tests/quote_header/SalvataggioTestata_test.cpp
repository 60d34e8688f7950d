// The saves of the header's quote without the header window: the commands of each page state, the retry of an
// insert whose number was taken, and a stored quote's save inside the page controller's transaction on both
// engines, with stand-in steps writing quote 2024/1 of the demo company.
#include "SalvataggioTestata.h"

#include <QSqlQuery>
#include <optional>

#include "ControlliTestata.h"
#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "GuardiaTransazione.h"
#include "PaginaSchedaTestata.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_header::ComandiStato;
using quote_header::EsitoScrittura;
using quote_header::SalvataggioTestata;
namespace CampoTestata = quote_header::CampoTestata;
using Passo = SalvataggioTestata::Passo;

// "Dettaglio" with a quote in hand; "Spese" and "Stampa" only once it is stored; the currency only while it can
// still be chosen (a search, a new quote).
TEST(ComandiDelloStato, OgniStatoHaISuoiComandi) {
    const struct {
        int stato;
        ComandiStato comandi;
    } casi[] = {
        {StatoScheda::Ricerca, {false, false, false, true}},
        {StatoScheda::Memorizzato, {true, true, true, false}},
        {StatoScheda::Inserimento, {true, false, false, true}},
        {StatoScheda::Duplicazione, {false, false, false, false}},
        {quote_header::kStatoSchedaAltro, {true, true, true, false}},
        {-1, {false, false, false, false}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.stato);
        EXPECT_EQ(quote_header::ComandiDelloStato(c.stato), c.comandi);
    }
}

// Only a new quote whose number was taken meanwhile is written again, up to the tenth attempt.
TEST(DopoScritturaFallita, SoloLaChiaveDuplicataDiUnNuovoPreventivoRitenta) {
    const struct {
        long errore;
        int stato, tentativi;
        EsitoScrittura esito;
    } casi[] = {
        {0, StatoScheda::Inserimento, 1, EsitoScrittura::Nulla},
        {NumeriErrore::ChiaveDuplicata, StatoScheda::Memorizzato, 1, EsitoScrittura::Nulla},
        {3200, StatoScheda::Inserimento, 1, EsitoScrittura::Nulla},
        {NumeriErrore::ChiaveDuplicata, StatoScheda::Inserimento, 1, EsitoScrittura::Ritenta},
        {NumeriErrore::ChiaveDuplicataOdbc, StatoScheda::Inserimento, 9, EsitoScrittura::Ritenta},
        {NumeriErrore::ChiaveDuplicata, StatoScheda::Inserimento, 10, EsitoScrittura::Rinuncia},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.errore) + "/" + std::to_string(c.tentativi));
        EXPECT_EQ(quote_header::DopoScritturaFallita(c.errore, c.stato, c.tentativi), c.esito);
    }
}

// The header's values the propagation would read: none are needed, every step stands in.
class CambiFinti : public quote_header::TestataCambiata {
public:
    quote_header::ValoriCambiTestata ValoriCambi() const override { return {}; }
    std::pair<qint16, qint32> ChiaveCambi() const override { return {2024, 1}; }
};

// The header as the save reaches it: a stored quote with VAT 22 and a payment discount typed since the snapshot.
class TestataFinta : public quote_header::FinestraSalvataggio {
public:
    quote_header::PaginaSchedaTestata* Scheda() override { return &pagina; }
    quote_header::PropagazioneCambi& Propagazione() override { return propagazione; }
    bool AggModCambio(bool&) override { return true; }
    QString Testo(int campo) const override { return testi.value(campo); }
    void ScriviCasella(int, const QString&) override {}
    quote_header::TestataPreventivo TestataDaiCampi() const override {
        quote_header::TestataPreventivo t;
        t.iva = QStringLiteral("22");
        t.scontoPag = QStringLiteral("5");
        t.percRitAcc = percRitAcc;
        return t;
    }
    quote_header::TestiTestataRighe TestiPerRighe() const override { return {}; }
    quote_header::DecodificheTestataRighe DecodifichePerRighe() const override { return {}; }
    bool PiedeDovuto() const override { return false; }
    void PiedeDovuto(bool) override {}
    void MostraDett() override { eventi << QStringLiteral("griglia"); }
    bool AggPiede(bool) override {
        eventi << QStringLiteral("piede");
        return true;
    }
    void ButtonComando(const QString& psKey) override { eventi << psKey; }
    bool ScriviPiede() override {
        eventi << QStringLiteral("piede scritto");
        return piedeScritto;
    }
    quote_header::CampiNumerazione Numerazione() const override { return {}; }
    QString DescrizioneStato() const override { return QStringLiteral("Evaso"); }
    void MostraRifiuto(const QString& testo) override { eventi << testo; }
    void PortaSulCliente() override { eventi << QStringLiteral("cliente"); }
    void MostraRitAcc() override { eventi << QStringLiteral("ritenuta"); }

    quote_header::PaginaSchedaTestata pagina;
    CambiFinti cambi;
    quote_header::PropagazioneCambi propagazione{cambi};
    QStringList eventi;
    QMap<int, QString> testi{{CampoTestata::ScontoPag, QStringLiteral("5")}};
    double percRitAcc = 0;
    bool piedeScritto = true;
};

class SalvataggioProva : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
    // The questions answered yes, and the save's transaction open as the page controller opens it.
    void PrimaDellaScrittura() {
        auto& r = testata.propagazione.risposte;
        r.iva = r.scontoCli = r.scontoPag = true;
        r.provv1 = r.provv2 = 1;
        guardia.emplace(0);
    }
    // The save's end as the page controller makes it: committed when the after-hook let it through.
    void Concludi(const QVariant& pvRit) {
        if (pvRit.isValid()) {
            guardia.reset();
            return;
        }
        guardia->Conferma();
        guardia.reset();
        salvataggio.DopoSalvataggioConfermato();
    }
    // Every step writes the quote's name inside the transaction; the one named `fermo` then stops.
    void Passi(std::optional<Passo> fermo) {
        for (Passo p : {Passo::Iva, Passo::ScontoCliente, Passo::Provvigioni, Passo::SpesePagamento,
                        Passo::SpesaCliente, Passo::Cambio})
            salvataggio.SostituisciPasso(p, [this, p, fermo](bool& modifDett, bool&) {
                Scrivi(QStringLiteral("passo %1").arg(static_cast<int>(p)));
                modifDett = true;
                return p != fermo;
            });
    }
    bool Scrivi(const QString& nome) {
        const auto& g = shell::globali();
        QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
        return q.exec(
            QStringLiteral("UPDATE QuotixTest SET RagSocCli = '%1' WHERE Anno = 2024 AND NumRif = 1").arg(nome));
    }
    QString Nome() const {
        QSqlQuery q(dbProva->db());
        return q.exec("SELECT RagSocCli FROM QuotixTest WHERE Anno = 2024 AND NumRif = 1") && q.next()
                   ? q.value(0).toString()
                   : QStringLiteral("?");
    }

    TestataFinta testata;
    SalvataggioTestata salvataggio{testata};
    DialoghiDiProva dialoghi;
    std::optional<GuardiaTransazione> guardia;
};

// A step that stops fails the save (the controller rolls back the header row and every step before it) and drops
// its own answers; the snapshot stays, so the next save asks again. All six through: the footer the payment
// discount changes worked out and written inside the save; once committed, the answers carried out cleared, the
// new snapshot and the grid.
TEST_P(SalvataggioProva, UnPassoCheSiFermaAnnullaTuttoIlSalvataggio) {
    const QString nome = Nome();
    const struct {
        std::optional<Passo> fermo;
        bool iva, scontoCli;
        int provv1;
    } casi[] = {
        {Passo::Iva, false, true, 1},        {Passo::ScontoCliente, true, false, 1},
        {Passo::Provvigioni, true, true, 0}, {Passo::SpesePagamento, true, true, 1},
        {Passo::Cambio, true, true, 1},      {std::nullopt, false, false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fermo ? static_cast<int>(*c.fermo) : -1);
        testata.eventi.clear();
        Passi(c.fermo);
        PrimaDellaScrittura();
        ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
        QVariant pvRit;
        salvataggio.DopoSalvataggioMemorizzato(pvRit, {true});
        Concludi(pvRit);
        const auto& r = testata.propagazione.risposte;
        EXPECT_EQ(r.iva, c.iva);
        EXPECT_EQ(r.scontoCli, c.scontoCli);
        EXPECT_EQ(r.provv1, c.provv1);
        if (c.fermo) {
            EXPECT_EQ(pvRit, QVariant(1));
            EXPECT_EQ(Nome(), nome);
            EXPECT_TRUE(testata.eventi.isEmpty()) << testata.eventi.join('|').toStdString();
            EXPECT_EQ(salvataggio.Base(), quote_header::FotografiaTestata());
        } else {
            EXPECT_FALSE(pvRit.isValid());
            EXPECT_EQ(Nome(), QStringLiteral("passo 5"));
            EXPECT_EQ(testata.eventi, (QStringList{"piede", "piede scritto", "griglia"}));
            EXPECT_EQ(salvataggio.Base().iva, QStringLiteral("22"));
            EXPECT_EQ(salvataggio.Base().scontoPag, QStringLiteral("5"));
        }
    }
}

// The footer's write refused: the save fails like a step that stops, nothing of it stays, the grid is not read
// again and the snapshot stays.
TEST_P(SalvataggioProva, UnPiedeNonScrittoAnnullaTuttoIlSalvataggio) {
    const QString nome = Nome();
    testata.piedeScritto = false;
    Passi(std::nullopt);
    PrimaDellaScrittura();
    ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
    QVariant pvRit;
    salvataggio.DopoSalvataggioMemorizzato(pvRit, {true});
    Concludi(pvRit);
    EXPECT_EQ(pvRit, QVariant(1));
    EXPECT_EQ(Nome(), nome);
    EXPECT_EQ(testata.eventi, (QStringList{"piede", "piede scritto"}));
    EXPECT_EQ(salvataggio.Base(), quote_header::FotografiaTestata());
    EXPECT_TRUE(testata.propagazione.risposte.iva); // asked again at the next save
}

// A save the controller refused, or whose row was not written: no step runs, the refusal stands.
TEST_P(SalvataggioProva, UnSalvataggioRifiutatoNonEseguePassi) {
    const QString nome = Nome();
    const struct {
        QVariant pvRit;
        bool scritta;
    } casi[] = {{QVariant(1), true}, {QVariant(), false}};
    for (const auto& c : casi) {
        Passi(std::nullopt);
        PrimaDellaScrittura();
        ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
        QVariant pvRit = c.pvRit;
        salvataggio.DopoSalvataggioMemorizzato(pvRit, {c.scritta});
        EXPECT_EQ(pvRit, c.pvRit);
        guardia.reset();
        EXPECT_EQ(Nome(), nome);
        EXPECT_TRUE(testata.eventi.isEmpty());
    }
}

// A step whose write the database refuses, or that lets an error through: the save fails, nothing of it stays,
// and the program's connection goes on working (PostgreSQL aborts the transaction).
TEST_P(SalvataggioProva, UnErroreDelDatabaseNonLasciaNullaDelSalvataggio) {
    const QString nome = Nome();
    IniettaGuasto(*dbProva, QStringLiteral("QuotixSpese"), QStringLiteral("INSERT"));
    Passi(std::nullopt);
    salvataggio.SostituisciPasso(Passo::SpesaCliente, [this](bool&, bool&) {
        const auto& g = shell::globali();
        QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
        return q.exec("INSERT INTO QuotixSpese (Anno, NumRif, Riga) VALUES (2024, 1, 99)");
    });
    PrimaDellaScrittura();
    ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
    QVariant pvRit;
    salvataggio.DopoSalvataggioMemorizzato(pvRit, {true});
    EXPECT_EQ(pvRit, QVariant(1));
    Concludi(pvRit);
    EXPECT_EQ(Nome(), nome);
    EXPECT_TRUE(Scrivi(QStringLiteral("dopo")));
    EXPECT_EQ(Nome(), QStringLiteral("dopo"));

    salvataggio.SostituisciPasso(Passo::SpesaCliente, [](bool&, bool&) -> bool {
        throw ErroreEsecuzione(5, QStringLiteral("Chiamata di procedura non valida"), QStringLiteral("prova"));
    });
    PrimaDellaScrittura();
    ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
    pvRit = QVariant();
    EXPECT_THROW(salvataggio.DopoSalvataggioMemorizzato(pvRit, {true}), ErroreEsecuzione);
    guardia.reset(); // the controller's guard, left by the error
    EXPECT_EQ(Nome(), QStringLiteral("dopo"));
    EXPECT_TRUE(Scrivi(QStringLiteral("ancora")));
}

// The checks before a save of a quote that is not new: a processed quote (told with its state's description) and
// two equal agents are refused; a withholding typed where the snapshot had none shows its tax before the write.
TEST_P(SalvataggioProva, ISalvataggiRifiutatiPrimaDellaScrittura) {
    const struct {
        const char *stato, *agente1, *agente2;
        double percRitAcc;
        bool rifiutato;
        const char* messaggio;
        QStringList eventi;
    } casi[] = {
        {"E", "", "", 0, true, "Impossibile Salvare Preventivo con stato Evaso", {}},
        {" e ", "", "", 0, true, "Impossibile Salvare Preventivo con stato Evaso", {}},
        {"", "AG1", "ag1 ", 0, true, "ATTENZIONE: Nel quadro '(2)Altri Dati', i codici Agente 1 e 2 sono UGUALI", {}},
        {"", "AG1", "AG2", 0, false, "", {}},
        {"", "", "", 20, false, "", {"piede", "ritenuta"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        dialoghi->Azzera();
        testata.eventi.clear();
        testata.testi[CampoTestata::Stato] = QString::fromLatin1(c.stato);
        testata.testi[CampoTestata::Agente1] = QString::fromLatin1(c.agente1);
        testata.testi[CampoTestata::Agente2] = QString::fromLatin1(c.agente2);
        testata.percRitAcc = c.percRitAcc;
        EXPECT_EQ(salvataggio.ControlloSalvataggio(), c.rifiutato ? QVariant(1) : QVariant());
        EXPECT_EQ(dialoghi->testi(), *c.messaggio ? QStringList{QString::fromLatin1(c.messaggio)} : QStringList());
        EXPECT_EQ(testata.eventi, c.eventi);
    }
}

// A printed number needs its date and the other way round; with neither, and none before, nothing is looked up.
TEST_P(SalvataggioProva, NumeroEDataDelDocumentoInsieme) {
    const struct {
        const char *numero, *data;
        bool rifiutato;
    } casi[] = {{"12", "", true}, {"", "20/05/2024", true}, {"", "", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.numero) + "/" + c.data);
        dialoghi->Azzera();
        testata.testi[CampoTestata::NumDoc] = QString::fromLatin1(c.numero);
        testata.testi[CampoTestata::DataDoc] = QString::fromLatin1(c.data);
        EXPECT_EQ(salvataggio.ControlloNumero(), c.rifiutato ? QVariant(1) : QVariant());
        EXPECT_EQ(dialoghi->testi().size(), c.rifiutato ? 1 : 0);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(SalvataggioProva);

} // namespace
