// The saves of the header's quote without a window: the commands of each page state, the checks before the write,
// the retry of an insert whose number was taken, and a stored quote's save inside the page controller's transaction
// on both engines, with stand-in steps writing quote 2024/1 of the demo company.
#include "SalvataggioTestata.h"

#include <QSqlQuery>
#include <optional>

#include "DittaDemoServizi.h"
#include "ErroreEsecuzione.h"
#include "GuardiaTransazione.h"
#include "SalvataggioDiProva.h"

namespace {

using quote_header::ComandiStato;
using quote_header::EsitoScrittura;
using quote_header::SalvataggioTestata;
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

class SalvataggioProva : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
        // a stored quote with VAT 22 and a payment discount typed since the snapshot
        finestra.testata.testata.iva = QStringLiteral("22");
        finestra.testata.testata.scontoPag = QStringLiteral("5");
    }
    // The questions answered yes, and the save's transaction open as the page controller opens it.
    void PrimaDellaScrittura() {
        auto& r = finestra.propagazione.risposte;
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

    SalvataggioFinto finestra;
    SalvataggioTestata salvataggio{finestra, finestra.propagazione};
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
        finestra.eventi.clear();
        Passi(c.fermo);
        PrimaDellaScrittura();
        ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
        QVariant pvRit;
        salvataggio.DopoSalvataggioMemorizzato(pvRit, {true});
        Concludi(pvRit);
        const auto& r = finestra.propagazione.risposte;
        EXPECT_EQ(r.iva, c.iva);
        EXPECT_EQ(r.scontoCli, c.scontoCli);
        EXPECT_EQ(r.provv1, c.provv1);
        if (c.fermo) {
            EXPECT_EQ(pvRit, QVariant(1));
            EXPECT_EQ(Nome(), nome);
            EXPECT_TRUE(finestra.eventi.isEmpty()) << finestra.eventi.join('|').toStdString();
            EXPECT_EQ(salvataggio.Base(), quote_header::FotografiaTestata());
        } else {
            EXPECT_FALSE(pvRit.isValid());
            EXPECT_EQ(Nome(), QStringLiteral("passo 5"));
            EXPECT_EQ(finestra.eventi, (QStringList{"piede", "piede scritto", "griglia"}));
            EXPECT_EQ(salvataggio.Base().iva, QStringLiteral("22"));
            EXPECT_EQ(salvataggio.Base().scontoPag, QStringLiteral("5"));
        }
    }
}

// The footer's write refused: the save fails like a step that stops, nothing of it stays, the grid is not read
// again and the snapshot stays.
TEST_P(SalvataggioProva, UnPiedeNonScrittoAnnullaTuttoIlSalvataggio) {
    const QString nome = Nome();
    finestra.piedeScritto = false;
    Passi(std::nullopt);
    PrimaDellaScrittura();
    ASSERT_TRUE(Scrivi(QStringLiteral("testata")));
    QVariant pvRit;
    salvataggio.DopoSalvataggioMemorizzato(pvRit, {true});
    Concludi(pvRit);
    EXPECT_EQ(pvRit, QVariant(1));
    EXPECT_EQ(Nome(), nome);
    EXPECT_EQ(finestra.eventi, (QStringList{"piede", "piede scritto"}));
    EXPECT_EQ(salvataggio.Base(), quote_header::FotografiaTestata());
    EXPECT_TRUE(finestra.propagazione.risposte.iva); // asked again at the next save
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
        EXPECT_TRUE(finestra.eventi.isEmpty());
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

// The checks before a save of a quote that is not new: a processed quote (told with its state's description), a state
// changed under the window (the changes dropped without a question) and two equal agents are refused; a withholding
// typed where the snapshot had none shows its tax before the write.
TEST_P(SalvataggioProva, ISalvataggiRifiutatiPrimaDellaScrittura) {
    const struct {
        const char *stato, *memorizzato, *agente1, *agente2;
        double percRitAcc;
        bool rifiutato;
        const char* messaggio;
        QStringList eventi;
    } casi[] = {
        {"E", "E", "", "", 0, true, "Impossibile Salvare Preventivo con stato Evaso", {}},
        {" e ", "E", "", "", 0, true, "Impossibile Salvare Preventivo con stato Evaso", {}},
        {"P", "", "", "", 0, true, "Cambiato lo stato, impossibile salvare", {"annulla"}},
        {"", "P", "", "", 0, true, "Cambiato lo stato, impossibile salvare", {"annulla"}},
        {"p ", "P", "", "", 0, false, "", {}},
        {"",
         "",
         "AG1",
         "ag1 ",
         0,
         true,
         "ATTENZIONE: Nel quadro '(2)Altri Dati', i codici Agente 1 e 2 sono UGUALI",
         {}},
        {"", "", "AG1", "AG2", 0, false, "", {}},
        {"", "", "", "", 20, false, "", {"piede", "ritenuta"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        finestra.messaggi.clear();
        finestra.eventi.clear();
        auto& t = finestra.testata.testata;
        t.stato = QString::fromLatin1(c.stato);
        finestra.memorizzata->stato = QString::fromLatin1(c.memorizzato);
        t.agente1 = QString::fromLatin1(c.agente1);
        t.agente2 = QString::fromLatin1(c.agente2);
        t.percRitAcc = c.percRitAcc;
        EXPECT_EQ(salvataggio.ControlloSalvataggio(), c.rifiutato ? QVariant(1) : QVariant());
        EXPECT_EQ(finestra.messaggi, *c.messaggio ? QStringList{QString::fromLatin1(c.messaggio)} : QStringList());
        EXPECT_EQ(finestra.eventi, c.eventi);
    }
}

// A quote numbered 0, or a new one without a number, takes the next number of its year (2024/6 is the demo
// company's last); a stored quote without a number is left as it is; a withholding on a new quote waits for its
// first save.
TEST_P(SalvataggioProva, UnPreventivoSenzaNumeroPrendeIlProssimo) {
    const struct {
        int stato;
        const char* numero;
        QStringList eventi;
    } casi[] = {
        {StatoScheda::Memorizzato, " 0 ", {"numero 7"}},
        {StatoScheda::Inserimento, "0", {"numero 7"}},
        {StatoScheda::Inserimento, "", {"numero 7"}},
        {StatoScheda::Memorizzato, "", {}},
        {StatoScheda::Inserimento, "12", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.stato) + "/" + c.numero);
        finestra.eventi.clear();
        finestra.stato = c.stato;
        finestra.testata.testi.anno = QStringLiteral("2024");
        finestra.testata.testi.numRif = QString::fromLatin1(c.numero);
        finestra.testata.testata.percRitAcc = 20;
        finestra.memorizzata->stato.clear();
        EXPECT_EQ(salvataggio.ControlloSalvataggio(), QVariant());
        // a stored quote's withholding typed since the snapshot shows its tax too
        const QStringList ritenuta =
            c.stato == StatoScheda::Inserimento ? QStringList() : QStringList{"piede", "ritenuta"};
        EXPECT_EQ(finestra.eventi, c.eventi + ritenuta);
    }
}

// The customer and the reference date before a write: without a customer account nor a name the user is put on
// the customer box; a date beyond the working date (20/05/2024) is refused on a new quote, and on a stored one
// only when it changed from the stored date.
TEST_P(SalvataggioProva, ClienteEDataPrimaDellaScrittura) {
    const QString senzaCliente = QStringLiteral("Inserire un riferimento ad un cliente");
    const QString dataOltre = QStringLiteral("Data superiore alla data odierna");
    const struct {
        const char* nome;
        int stato;
        const char *conto, *nome1;
        QDate data;
        std::optional<quote_header::TestataMemorizzata> memorizzata;
        QVariant rifiuto;
        QStringList eventi;
    } casi[] = {
        {"senza cliente",
         StatoScheda::Memorizzato,
         "",
         " ",
         QDate(2024, 1, 2),
         {},
         "Intest",
         {senzaCliente, "cliente"}},
        {"solo il nome", StatoScheda::Inserimento, "", "Marini", QDate(2024, 1, 2), {}, {}, {}},
        {"nuovo oltre la data",
         StatoScheda::Inserimento,
         "06-01-0001",
         "",
         QDate(2024, 5, 21),
         {},
         "DataRif",
         {dataOltre}},
        {"nuovo alla data", StatoScheda::Inserimento, "06-01-0001", "", QDate(2024, 5, 20), {}, {}, {}},
        {"memorizzato con la sua data",
         StatoScheda::Memorizzato,
         "06-01-0001",
         "",
         QDate(2024, 5, 21),
         quote_header::TestataMemorizzata{false, QDate(2024, 5, 21), "", std::nullopt},
         {},
         {}},
        {"memorizzato con la data cambiata",
         StatoScheda::Memorizzato,
         "06-01-0001",
         "",
         QDate(2024, 5, 21),
         quote_header::TestataMemorizzata{false, QDate(2024, 5, 1), "", std::nullopt},
         "DataRif",
         {dataOltre}},
        {"memorizzato senza data, data scritta",
         StatoScheda::Memorizzato,
         "06-01-0001",
         "",
         QDate(2024, 5, 21),
         quote_header::TestataMemorizzata{},
         "DataRif",
         {dataOltre}},
        {"senza riga memorizzata", StatoScheda::Memorizzato, "06-01-0001", "", QDate(2024, 5, 21), {}, {}, {}},
        {"in ricerca", StatoScheda::Ricerca, "", "", QDate(2024, 5, 21), {}, {}, {}},
        {"senza controller", -1, "", "", QDate(2024, 5, 21), {}, {}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        finestra.eventi.clear();
        finestra.messaggi.clear();
        finestra.stato = c.stato;
        finestra.memorizzata = c.memorizzata;
        finestra.testata.testata.intestatario = QString::fromLatin1(c.conto);
        finestra.testata.testi.ragSocVista = QString::fromLatin1(c.nome1);
        finestra.testata.testata.data = c.data;
        finestra.testata.testi.dataRif = c.data.toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(salvataggio.ControlloPrimaDiScrivere({0}), c.rifiuto);
        EXPECT_EQ(finestra.eventi, c.eventi);
        EXPECT_EQ(finestra.messaggi, c.eventi.isEmpty() ? QStringList() : QStringList{c.eventi.first()});
    }
    // the controller's own check (pvArray[0] 1) is not the window's
    finestra.stato = StatoScheda::Inserimento;
    EXPECT_EQ(salvataggio.ControlloPrimaDiScrivere({1}), QVariant());
}

// A printed number needs its date and the other way round; with neither, and none before, nothing is looked up. A
// number already on another quote of the year is asked about: refused unless confirmed. A number beyond the
// numbering row only warns.
TEST_P(SalvataggioProva, NumeroEDataDelDocumento) {
    dbProva->Esegui("UPDATE QuotixTest SET NumDoc = 5, DataDoc = '2024-01-01' WHERE Anno = 2024 AND NumRif = 2");
    const QString insieme = QStringLiteral("Compilare sia il numero che la data del documento oppure nessuno dei due");
    const QString doppio = QStringLiteral(
        "Attenzione: Esiste un altro documento con stesso prefisso, numero e anno documento|Conferma|Annulla");
    const struct {
        const char *numero, *data;
        QList<int> risposte;
        bool rifiutato;
        QStringList messaggi, domande;
    } casi[] = {
        {"12", "", {}, true, {insieme}, {}},
        {"", "20/05/2024", {}, true, {insieme}, {}},
        {"", "", {}, false, {}, {}},
        {"5", "01/01/2024", {1}, false, {}, {doppio}},
        {"5", "01/01/2024", {2}, true, {}, {doppio}},
        {"9",
         "01/01/2024",
         {},
         false,
         {"Attenzione: Dati successivi a quelli contenuti nel numeratore:\r\nNumero: 6\r\nData: 01/01/2024"},
         {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.numero) + "/" + c.data);
        finestra.messaggi.clear();
        finestra.domande.clear();
        finestra.risposte = c.risposte;
        auto& t = finestra.testata;
        t.testata.anno = 2024;
        t.testata.numero = 1;
        t.testata.numDoc = QString::fromLatin1(c.numero);
        t.testi.dataDoc = QString::fromLatin1(c.data);
        t.testata.dataDoc = QDate::fromString(t.testi.dataDoc, QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(salvataggio.ControlloNumero(), c.rifiutato ? QVariant(1) : QVariant());
        EXPECT_EQ(finestra.messaggi, c.messaggi);
        EXPECT_EQ(finestra.domande, c.domande);
    }
}

// An insert whose number another workstation took is written again under the next number, until the tenth attempt
// gives up; any other error, or a stored quote's, is left to the controller.
TEST_P(SalvataggioProva, UnNumeroPresoRitentaColSuccessivo) {
    finestra.stato = StatoScheda::Inserimento;
    finestra.testata.testata.numero = 7;
    salvataggio.IniziaScrittura();
    for (int tentativo = 1; tentativo < quote_header::kTentativiInserimento; ++tentativo) {
        QVariant pvRit;
        salvataggio.DopoScrittura(pvRit, {0, 0, static_cast<qlonglong>(NumeriErrore::ChiaveDuplicata)});
        ASSERT_EQ(pvRit, QVariant(4));
        EXPECT_EQ(salvataggio.Tentativi(), tentativo + 1);
    }
    EXPECT_EQ(finestra.testata.testata.numero, 16);
    EXPECT_EQ(finestra.eventi.last(), "numero 16");
    QVariant pvRit;
    salvataggio.DopoScrittura(pvRit, {0, 0, static_cast<qlonglong>(NumeriErrore::ChiaveDuplicata)});
    EXPECT_EQ(pvRit, QVariant(2));
    EXPECT_EQ(finestra.messaggi, QStringList{"Impossibile inserire i dati"});
    EXPECT_EQ(finestra.testata.testata.numero, 16);

    finestra.eventi.clear();
    salvataggio.IniziaScrittura();
    for (const auto& [stato, errore] : {std::pair{StatoScheda::Inserimento, 3200L},
                                        std::pair{StatoScheda::Memorizzato, NumeriErrore::ChiaveDuplicata}}) {
        finestra.stato = stato;
        QVariant nulla;
        salvataggio.DopoScrittura(nulla, {0, 0, static_cast<qlonglong>(errore)});
        EXPECT_FALSE(nulla.isValid());
    }
    EXPECT_TRUE(finestra.eventi.isEmpty());
    EXPECT_EQ(salvataggio.Tentativi(), 1);
}

// The controller's own error on the header row's write is what the save answers, once told.
TEST_P(SalvataggioProva, LErroreDiScritturaDelControllerPrevale) {
    finestra.erroreDiScrittura = QVariant(3);
    QVariant pvRit;
    salvataggio.DopoSalvataggioMemorizzato(pvRit, {false});
    EXPECT_EQ(pvRit, QVariant(3));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(SalvataggioProva);

} // namespace
