// The carrying of a quote's header changes into its stored rows, without a window: the questions it asks, in
// their order, and the steps on the rows of quote 6 of the demo company, their errors handed back as messages.
#include "PropagazioneCambi.h"

#include <QSqlQuery>
#include <vector>

#include "Avanzamento.h"
#include "CambiTestata.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GuardiaTransazione.h"
#include "DittaDemoServizi.h"

namespace {

using quote_header::DomandaCambi;
using quote_header::PropagazioneCambi;
using quote_header::ValoriCambiTestata;

// Tail shared by the VAT and discount questions. It begins with the line break, so a test writes
// only what was modified in front of it.
const QString kAggiorno = QStringLiteral("\r\nAggiorno righe di dettaglio corrispondenti");
// One text serves both commissions, so it cannot tell which one changed; the tests tell them apart
// by the provv1 and provv2 answers.
const QString kProvvigione = QStringLiteral(
    "Modificato Provvigione\r\nAggiorno tutte le righe di dettaglio, o solo quelle con provvigione uguale");

// The header as the window would hand it over; a key out of range throws, as the window's conversion does.
class TestataFinta : public quote_header::TestataCambiata {
public:
    // Hands out the values as they stand at the moment of the call. The tests below edit `valori`
    // after the PropagazioneCambi has been built on this object and expect the steps to follow the
    // edit.
    ValoriCambiTestata ValoriCambi() const override { return valori; }
    std::pair<qint16, qint32> ChiaveCambi() const override {
        // The throw comes while a step is asking for the key, so the step itself has to turn it
        // into a message; a caller of the step never sees an exception.
        if (chiaveFuoriScala)
            ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Fuori scala"),
                                    QStringLiteral("prova"));
        // Year and number of the quote whose rows the fixture below rewrites; the two must stay
        // the same quote, or the steps would write to rows no test reads.
        return {2024, 6};
    }
    ValoriCambiTestata valori;
    // Stays set once a test raises it: every later call for the key on the same object throws too.
    bool chiaveFuoriScala = false;
};

// Every question asked, answered in turn from `risposte`.
struct Interrogatorio {
    // Button numbers in the order the questions are expected: 1 is the first button, 2 the second.
    // They are used up as they are given.
    QList<int> risposte;
    QStringList domande;
    // The function returned captures `this`, so the Interrogatorio must outlive each call made
    // through it; the tests keep it as a local beside the call.
    PropagazioneCambi::Chiedi chiedi() {
        return [this](const DomandaCambi& d) {
            // The button captions are recorded along with the text, so a question with the right
            // words but the wrong buttons fails the comparison too.
            domande << d.testo + QLatin1Char('|') + d.primo + QLatin1Char('|') + d.secondo;
            // Once the answers run out, a question gets the first button. An unexpected question
            // therefore does not stop the test; it shows up as an extra entry in `domande`.
            return risposte.isEmpty() ? 1 : risposte.takeFirst();
        };
    }
};

// The starting point of the cases: VAT, discounts, flag, commissions and sign each equal their
// base, so only what a case edits counts as a change. The rate is the exception: `cambioBase` is
// not set here, and a test that compares rates sets it itself.
ValoriCambiTestata Invariata() {
    ValoriCambiTestata v;
    // Goes together with `iva`: a case that clears the code has to set this flag as well, as the
    // cancelled VAT case does.
    v.ivaVuota = false;
    v.iva = v.ivaBase = QStringLiteral("22");
    v.scontoCli = v.scontoCliBase = QStringLiteral("10");
    v.scontoPag = v.scontoPagBase = QStringLiteral("2");
    v.scoPagSuDett = v.scoPagSuDettBase = QStringLiteral("N");
    // The kind decides whether a changed percentage is asked about: the cases below get a question
    // with C and G and none with A, so a commission case sets the kind as well as the percentage.
    v.tipoProvv1 = v.tipoProvv2 = QStringLiteral("N");
    v.percProvv1 = v.percProvv1Base = QStringLiteral("5");
    v.percProvv2 = v.percProvv2Base = QStringLiteral("3");
    v.cambio = QStringLiteral("1");
    v.moneta = QStringLiteral("Euro");
    v.monOper = QStringLiteral("/");
    v.numDecMon = 2;
    v.numDecMonGes = 4;
    v.segno = v.segnoBase = QStringLiteral("+");
    return v;
}

// Which changes are asked about, in which order and with which buttons, and what the answers keep.
TEST(DomandeCambiTestata, OgniCambioChiestoNelSuoOrdine) {
    // `domande` is the full list expected, in order, and empty when nothing may be asked. `attese`
    // is filled in the order VAT, customer discount, payment discount, first commission, second
    // commission; fields left out keep their defaults, so {true} means VAT alone.
    struct Caso {
        const char* nome;
        std::function<void(ValoriCambiTestata&)> cambia;
        QList<int> risposte;
        QStringList domande;
        quote_header::RisposteCambi attese;
    };
    // The buttons written as Interrogatorio records them, after a bar each, so that text plus
    // suffix gives the whole expected entry.
    const QString si = QStringLiteral("|&Si|&No");
    const QString tutte = QStringLiteral("|&Tutte|&Uguali");
    // The pairs matter more than the single cases. A payment discount going from 2 to 3 is asked
    // about only with its flag on, while a change of the flag asks by itself in other words. VAT
    // codes are compared without regard to case (e15 is E15), and commissions as numbers (5,00 is
    // 5). A refused question leaves its answer as if it had never been asked.
    const std::vector<Caso> casi = {
        {"nulla di cambiato", [](ValoriCambiTestata&) {}, {}, {}, {}},
        {"iva cambiata, sì",
         [](ValoriCambiTestata& v) { v.iva = "10"; },
         {1},
         {"Modificato codice Iva" + kAggiorno + si},
         {true}},
        {"iva cambiata, no",
         [](ValoriCambiTestata& v) { v.iva = "10"; },
         {2},
         {"Modificato codice Iva" + kAggiorno + si},
         {}},
        {"iva cancellata: nessuna domanda",
         [](ValoriCambiTestata& v) { v.iva.clear(), v.ivaVuota = true; },
         {},
         {},
         {}},
        {"iva in minuscolo: la stessa", [](ValoriCambiTestata& v) { v.iva = "e15", v.ivaBase = "E15"; }, {}, {}, {}},
        {"sconto cliente",
         [](ValoriCambiTestata& v) { v.scontoCli = "10+5"; },
         {1},
         {"Modificato Sconto Cliente" + kAggiorno + si},
         {false, true, false}},
        {"flag sconto pagamento",
         [](ValoriCambiTestata& v) { v.scoPagSuDett = "S"; },
         {1},
         {"Modificato Sconto Cliente o Flag Sconto pagamento" + kAggiorno + si},
         {false, false, true}},
        {"sconto pagamento col flag acceso",
         [](ValoriCambiTestata& v) { v.scontoPag = "3", v.scontoPagSuRighe = true; },
         {1},
         {"Modificato Sconto Cliente o Sconto pagamento" + kAggiorno + si},
         {false, false, true}},
        {"sconto pagamento col flag spento: nessuna domanda",
         [](ValoriCambiTestata& v) { v.scontoPag = "3"; },
         {},
         {},
         {}},
        {"iva e sconto: due domande in ordine, la seconda rifiutata",
         [](ValoriCambiTestata& v) { v.iva = "10", v.scontoCli = "5"; },
         {1, 2},
         {"Modificato codice Iva" + kAggiorno + si, "Modificato Sconto Cliente" + kAggiorno + si},
         {true}},
        {"provvigioni dagli agenti: nessuna domanda",
         [](ValoriCambiTestata& v) { v.tipoProvv1 = "A", v.percProvv1 = "6"; },
         {},
         {},
         {}},
        {"provvigione 1 cambiata, uguali",
         [](ValoriCambiTestata& v) { v.tipoProvv1 = "C", v.percProvv1 = "6"; },
         {2},
         {kProvvigione + tutte},
         {false, false, false, 2, 0}},
        {"provvigione 1 scritta diversa, stesso numero",
         [](ValoriCambiTestata& v) { v.tipoProvv1 = "C", v.percProvv1 = "5,00"; },
         {},
         {},
         {}},
        {"due provvigioni: una domanda sola",
         [](ValoriCambiTestata& v) {
             // Both percentages change, 5 to 6 and 3 to 4, yet one question is expected and its
             // single answer 1 must land in both provv1 and provv2. A second question would show
             // as an extra entry.
             v.tipoProvv1 = v.tipoProvv2 = "G";
             v.percProvv1 = "6", v.percProvv2 = "4";
         },
         {1},
         {kProvvigione + tutte},
         {false, false, false, 1, 1}},
        {"solo la seconda provvigione",
         [](ValoriCambiTestata& v) { v.tipoProvv2 = "C", v.percProvv2 = "4"; },
         {2},
         {kProvvigione + tutte},
         {false, false, false, 0, 2}},
    };
    // Header, propagation and answers are built anew for each case, so no edit or answer reaches
    // the next one.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TestataFinta testata;
        testata.valori = Invariata();
        c.cambia(testata.valori);
        PropagazioneCambi propagazione(testata);
        propagazione.risposte = {true, true, true, 1, 1}; // the answers of a save before are forgotten
        // The answers are copied, because taking them off the list would otherwise alter the case
        // itself.
        Interrogatorio utente{c.risposte, {}};
        propagazione.ChiediAggiornamenti(utente.chiedi());
        // Comparing whole lists checks order, wording and the absence of further questions in one
        // go.
        EXPECT_EQ(utente.domande, c.domande);
        const quote_header::RisposteCambi& r = propagazione.risposte;
        EXPECT_EQ(r.iva, c.attese.iva);
        EXPECT_EQ(r.scontoCli, c.attese.scontoCli);
        EXPECT_EQ(r.scontoPag, c.attese.scontoPag);
        EXPECT_EQ(r.provv1, c.attese.provv1);
        EXPECT_EQ(r.provv2, c.attese.provv2);
    }
}

// The rate is compared as a number: written otherwise it is the same rate.
TEST(CambioCambiato, IlCambioSiConfrontaComeNumero) {
    // Text is read with a decimal comma. An empty rate counts as zero: it equals "0", but 1,25
    // against an empty base is a change.
    const struct {
        const char* cambio;
        const char* base;
        bool cambiato;
    } casi[] = {
        {"1,25", "1,25", false}, {"1,250000", "1,25", false}, {"1,3", "1,25", true},
        {"", "0", false},        {"1,25", "", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.cambio) + " / " + c.base);
        TestataFinta testata;
        testata.valori = Invariata();
        // Both sides are set by the case, since the starting values give a rate of 1 and no base
        // to compare it with.
        testata.valori.cambio = QString::fromLatin1(c.cambio);
        testata.valori.cambioBase = QString::fromLatin1(c.base);
        EXPECT_EQ(PropagazioneCambi(testata).CambioCambiato(), c.cambiato);
    }
}

// The header model against its snapshot: what changed since the quote was loaded is asked about, read as the
// snapshot reads it (a VAT code of blanks is none; the payment discount counts while its flag is ticked).
TEST(CambiDallaFotografia, LaTestataControLaSuaFotografia) {
    quote_header::TestataPreventivo caricata;
    caricata.iva = QStringLiteral("22");
    caricata.scontoCli = QStringLiteral("10");
    caricata.scontoPag = QStringLiteral("2");
    caricata.tipoProvv1 = caricata.tipoProvv2 = QStringLiteral("N");
    caricata.moneta = QStringLiteral("USD");
    // The rate is edited as text here and not in the header model, which is why the rate cases
    // below change `testi` and the others change the header.
    quote_header::TestiTestataRighe testi;
    testi.cambio = QStringLiteral("1,085");
    quote_header::DecodificheTestataRighe decodifiche;
    decodifiche.monOper = QStringLiteral("*");
    // Taken before any case runs and never altered; each case edits copies of `caricata` and
    // `testi`, so all are measured against the same loaded state.
    const quote_header::FotografiaTestata base =
        quote_header::Fotografa(caricata, testi, QStringLiteral("N"), decodifiche);
    // `cambio` is separate from `domande` because a new rate raises no question: it is only
    // reported by CambioCambiato.
    struct Caso {
        const char* nome;
        std::function<void(quote_header::TestataPreventivo&, quote_header::TestiTestataRighe&)> cambia;
        QStringList domande;
        bool cambio;
    };
    const QString si = QStringLiteral("|&Si|&No");
    // Blanks in place of 22 read as a cancelled code, which is not asked about, just as in the
    // cases above. A rate of 1,0850 is still 1,085, while 1,25 is new.
    const std::vector<Caso> casi = {
        {"come caricata", [](auto&, auto&) {}, {}, false},
        {"iva cambiata", [](auto& t, auto&) { t.iva = "10"; }, {"Modificato codice Iva" + kAggiorno + si}, false},
        {"iva di soli spazi", [](auto& t, auto&) { t.iva = "  "; }, {}, false},
        {"sconto pagamento col flag spuntato",
         [](auto& t, auto&) { t.scontoPag = "3", t.scontoPagSuRighe = true; },
         {"Modificato Sconto Cliente o Sconto pagamento" + kAggiorno + si},
         false},
        {"sconto pagamento col flag spento", [](auto& t, auto&) { t.scontoPag = "3"; }, {}, false},
        {"cambio scritto altrimenti", [](auto&, auto& testi) { testi.cambio = "1,0850"; }, {}, false},
        {"cambio nuovo", [](auto&, auto& testi) { testi.cambio = "1,25"; }, {}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        quote_header::TestataPreventivo ora = caricata;
        quote_header::TestiTestataRighe testiOra = testi;
        c.cambia(ora, testiOra);
        TestataFinta testata;
        // The present snapshot goes first and the loaded one second; swapped, old and new values
        // would trade places. Both snapshots get the same "N" and the same decoded values, so any
        // difference comes from the case's edit alone.
        testata.valori = quote_header::CambiDallaFotografia(
            quote_header::Fotografa(ora, testiOra, QStringLiteral("N"), decodifiche), base, ora, decodifiche);
        // Currency and operator have to come through even when the case leaves them alone, since
        // the recomputation of the rate works with them.
        EXPECT_EQ(testata.valori.moneta, QStringLiteral("USD"));
        EXPECT_EQ(testata.valori.monOper, QStringLiteral("*"));
        PropagazioneCambi propagazione(testata);
        // No answers are prepared, so each question gets the first button; only the questions
        // themselves are checked here.
        Interrogatorio utente;
        propagazione.ChiediAggiornamenti(utente.chiedi());
        EXPECT_EQ(utente.domande, c.domande);
        EXPECT_EQ(propagazione.CambioCambiato(), c.cambio);
    }
}

// The steps on quote 6 of the demo company, its rows rewritten by each test.
class PropagazioneCambiRighe : public ProvaDittaDemoServizi {
protected:
    // Gives quote 6 a known set of rows. ValLire and ValEuro start at -1, which no recomputation
    // in these tests yields, so a value still at -1 proves the row was not touched.
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it must
        // be checked here before the database is used.
        if (IsSkipped() || HasFailure())
            return;
        // All three tables are emptied for this quote, so that Colonna returns just the rows a
        // test has put there; rows of other quotes stay.
        for (const char* t : {"QuotixDett", "QuotixLiv", "QuotixSpese"})
            dbProva->Esegui(QStringLiteral("DELETE FROM %1 WHERE Anno = 2024 AND NumRif = 6").arg(t));
        // row 1 with the header's VAT code, discount and commission; row 2 with others; row 3 a description
        dbProva->Esegui(
            "INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, TipoRiga, Iva, ScontoCli, Qta, ValUnitario, "
            "ValTotale, ValLire, ValEuro, PercProvv1) VALUES "
            "(2024, 6, 1, 0, 'A', '22', '10', 2, 10, 18, -1, -1, 5), "
            "(2024, 6, 2, 0, 'M', '4', '20', 1, 100, 80, -1, -1, 7), "
            "(2024, 6, 3, 0, 'D', '22', '10', 0, 0, 0, -1, -1, 5)");
        // The first expense has the header's VAT code 22 and the second does not, so a VAT change
        // must rewrite one and spare the other.
        dbProva->Esegui("INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa, Iva, Importo) VALUES "
                        "(2024, 6, 1, 'TRA', '22', 10), (2024, 6, 2, 'INC', '4', 10)");
        // Lire values are rounded to whole numbers, which the expected figures below rely on.
        shell::globali().giNumDecLire = 0;
        testata.valori = Invariata();
    }
    // Reads one column of quote 6 as text, in row order, with a null shown as <null> so it cannot
    // pass for an empty string. A query that fails gives an empty list, which makes the comparison
    // fail. Names are pasted into the SQL because a table or column cannot be a bound parameter.
    QStringList Colonna(const char* colonna, const char* tabella = "QuotixDett", const char* ordine = "RigDet") {
        QSqlQuery q(dbProva->db());
        QStringList valori;
        if (q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE Anno = 2024 AND NumRif = 6 ORDER BY %3")
                       .arg(QString::fromLatin1(colonna), QString::fromLatin1(tabella), QString::fromLatin1(ordine))))
            while (q.next())
                valori << (q.isNull(0) ? QStringLiteral("<null>") : q.value(0).toString());
        return valori;
    }

    // Must stay declared before `propagazione`: members are built in the order of declaration, and
    // the propagation is built on this header.
    TestataFinta testata;
    PropagazioneCambi propagazione{testata};
    util::MessaggiServizio messaggi;
    // The steps report through these two flags: `modifDett` for rows changed, `aggPiede` for a
    // footer to compute again. The commission and rate steps take only the first.
    bool modifDett = false;
    bool aggPiede = false;
};

// Only what the user agreed to is written; a step not agreed to leaves the flags as they were.
TEST_P(PropagazioneCambiRighe, SoloICambiConfermatiArrivanoAlleRighe) {
    // The header differs from its base, but no answer has been given yet. A step without consent
    // answers true, meaning that nothing went wrong, not that something was written.
    testata.valori.iva = QStringLiteral("10");
    testata.valori.scontoCli = QStringLiteral("5");
    testata.valori.percProvv1 = QStringLiteral("6");
    EXPECT_TRUE(propagazione.AggiornaIva(modifDett, aggPiede, messaggi));
    EXPECT_TRUE(propagazione.AggiornaScontoCliente(modifDett, aggPiede, messaggi));
    EXPECT_TRUE(propagazione.AggiornaProvvigioni(modifDett, messaggi));
    EXPECT_FALSE(modifDett || aggPiede);
    EXPECT_EQ(Colonna("Iva"), (QStringList{"22", "4", "22"}));
    EXPECT_EQ(Colonna("ScontoCli"), (QStringList{"10", "20", "10"}));

    // Consent set by hand instead of through the questions: VAT and customer discount yes, payment
    // discount no, first commission only on equal rows (2), second commission untouched (0).
    propagazione.risposte = {true, true, false, 2, 0};
    EXPECT_TRUE(propagazione.AggiornaIva(modifDett, aggPiede, messaggi));
    EXPECT_TRUE(propagazione.AggiornaScontoCliente(modifDett, aggPiede, messaggi));
    EXPECT_TRUE(propagazione.AggiornaProvvigioni(modifDett, messaggi));
    EXPECT_TRUE(modifDett && aggPiede);
    EXPECT_TRUE(messaggi.isEmpty());
    // Row 1 had the old code 22 and takes 10. Row 2 had a code of its own, 4, and keeps it. Row 3
    // has 22 too but is a description row, which the VAT step leaves alone.
    EXPECT_EQ(Colonna("Iva"), (QStringList{"10", "4", "22"}));
    EXPECT_EQ(Colonna("Iva", "QuotixSpese", "Riga"), (QStringList{"10", "4"}));
    // Same rule as for VAT: only row 1 matches the old discount of 10 and is not a description.
    EXPECT_EQ(Colonna("ScontoCli"), (QStringList{"5", "20", "10"}));
    // The row total follows the new discount: 2 pieces at 10 make 20, less 5% is 19; it was 18
    // with the discount of 10.
    EXPECT_EQ(Colonna("ValTotale").value(0).toDouble(), 19);
    EXPECT_EQ(Colonna("PercProvv1").value(0).toDouble(), 6);
    EXPECT_EQ(Colonna("PercProvv1").value(1).toDouble(), 7); // another commission: "&Uguali" keeps it
    // Unlike VAT and discount, the commission is rewritten on the description row as well, since
    // it held the old 5.
    EXPECT_EQ(Colonna("PercProvv1").value(2).toDouble(), 6);
}

// A step that fails hands its error back as the program's error box and answers false; nothing is shown.
TEST_P(PropagazioneCambiRighe, UnErroreTornaComeMessaggio) {
    // Consent is needed for both steps under test; without it they would answer true before
    // reaching the fault.
    propagazione.risposte = {true, true, false, 1, 0};
    testata.valori.iva = QStringLiteral("10");
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        std::function<bool()> passo;
    };
    // Neither breakage is undone between cases. A case added at the end would run with the
    // expenses table gone and the key still throwing.
    const std::vector<Caso> casi = {
        {"tabella delle spese mancante", [this] { dbProva->Esegui("DROP TABLE QuotixSpese"); },
         [this] { return propagazione.AggiornaIva(modifDett, aggPiede, messaggi); }},
        {"chiave fuori scala", [this] { testata.chiaveFuoriScala = true; },
         [this] { return propagazione.AggiornaProvvigioni(modifDett, messaggi); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The messages and flags are shared by the whole test, so they are reset for the count and
        // the flags below to belong to this case alone.
        messaggi.clear();
        modifDett = aggPiede = false;
        c.guasta();
        EXPECT_FALSE(c.passo());
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_EQ(messaggi[0].tipo, util::MessaggioServizio::Tipo::RiquadroErrore);
        EXPECT_FALSE(messaggi[0].testo.isEmpty());
        // A failed step must not claim changes, or the caller would act on rows that are not going
        // to be kept.
        EXPECT_FALSE(modifDett || aggPiede);
    }
}

// A new rate rewrites the Lire and Euro values of the article and manual rows, and of the level rows only when
// levels are managed; the totals stay.
TEST_P(PropagazioneCambiRighe, IlCambioRicalcolaLireEdEuro) {
    dbProva->Esegui("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, ValTotale, ValLire, ValEuro) "
                    "VALUES (2024, 6, 1, 'S', 'ROSSO', 10, -1, -1)");
    testata.valori.moneta = QStringLiteral("USD");
    testata.valori.monOper = QStringLiteral("*");
    // The old rate has no part in the result: the new values come from the stored totals at the
    // new rate, not from a correction of the old values.
    testata.valori.cambioBase = QStringLiteral("1,085");
    testata.valori.cambio = QStringLiteral("1,25");
    // The run without levels has to come first. It shows the level row still at -1; after a run
    // with levels that row would already hold 12.5. The detail rows give the same figures twice
    // because each run starts from ValTotale.
    for (bool livelli : {false, true}) {
        SCOPED_TRACE(livelli);
        shell::globali().gsGesTaglie = livelli ? QStringLiteral("S") : QStringLiteral("N");
        modifDett = false;
        Avanzamento avanzamento; // shows nothing
        EXPECT_TRUE(propagazione.AggiornaCambio(modifDett, avanzamento, messaggi));
        EXPECT_TRUE(modifDett);
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_EQ(Colonna("ValTotale"), (QStringList{"18", "80", "0"}));
        EXPECT_EQ(Colonna("ValEuro"), (QStringList{"22.5", "100", "-1"})); // a description row keeps its values
        // Lire come from the Euro value at the fixed 1936.27: 22.5 gives 43566.075, stored as
        // 43566, and 100 gives 193627.
        EXPECT_EQ(Colonna("ValLire"), (QStringList{"43566", "193627", "-1"}));
        // The level row's total of 10 at 1,25 is 12.5 Euro, or 24203.375 Lire, stored as 24203.
        EXPECT_EQ(Colonna("ValEuro", "QuotixLiv", "RigLiv"), QStringList{livelli ? "12.5" : "-1"});
        EXPECT_EQ(Colonna("ValLire", "QuotixLiv", "RigLiv"), QStringList{livelli ? "24203" : "-1"});
    }
}

// The recomputation shows each pass and each row on the progress it is given, whatever shows it: here a record.
TEST_P(PropagazioneCambiRighe, IlCambioMostraOgniPassaggioSullAvanzamento) {
    class AvanzamentoRegistrato : public Avanzamento {
    public:
        // Keeps the title, the text and the maximum; the unnamed arguments are not checked.
        void AvviaAvanzamento(long plMassimo, const QString& psTitolo, long, bool, bool, int, const QString& psTesto,
                              int, bool) override {
            passi << QStringLiteral("%1 (%2): %3").arg(psTitolo, psTesto).arg(plMassimo);
        }
        void AvanzaAvanzamento(long plFatti, const QVariant&, bool) override { passi << QString::number(plFatti); }
        void ChiudiAvanzamento(bool) override { passi << QStringLiteral("fine"); }
        QStringList passi;
    };
    dbProva->Esegui("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, ValTotale, ValLire, ValEuro) "
                    "VALUES (2024, 6, 1, 'S', 'ROSSO', 10, -1, -1)");
    testata.valori.moneta = QStringLiteral("USD");
    testata.valori.monOper = QStringLiteral("*");
    testata.valori.cambio = QStringLiteral("1,25");
    // Levels are switched on so that a second pass follows the one on the detail rows.
    shell::globali().gsGesTaglie = QStringLiteral("S");
    AvanzamentoRegistrato avanzamento;
    EXPECT_TRUE(propagazione.AggiornaCambio(modifDett, avanzamento, messaggi));
    // The first maximum is 2 although the quote has three rows, because the description row is not
    // counted. Each pass is closed before the next one opens, and the count starts again from 1.
    EXPECT_EQ(avanzamento.passi,
              (QStringList{"Calcolo cambio dettagli (Calcolo cambio dettagli): 2", "1", "2", "fine",
                           "Calcolo cambio dettagli-livelli (Calcolo cambio dettagli-livelli): 1", "1", "fine"}));
}

// A write refused on the level rows, after every row was rewritten, takes the whole recomputation back with the
// save's transaction; the error comes back as the program's error box and the connection still works.
TEST_P(PropagazioneCambiRighe, UnGuastoNelCambioNonLasciaNullaAMeta) {
    // Without a level row the refused update would never be attempted and the step would succeed.
    dbProva->Esegui("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, ValTotale, ValLire, ValEuro) "
                    "VALUES (2024, 6, 1, 'S', 'ROSSO', 10, -1, -1)");
    // Only updates of the level rows are refused, so the detail rows are rewritten first and there
    // is something to take back.
    IniettaGuasto(*dbProva, QStringLiteral("QuotixLiv"), QStringLiteral("UPDATE"));
    shell::globali().gsGesTaglie = QStringLiteral("S");
    testata.valori.moneta = QStringLiteral("USD");
    testata.valori.monOper = QStringLiteral("*");
    testata.valori.cambio = QStringLiteral("1,25");
    {
        // The transaction belongs to the caller, as in a save. Nothing confirms it, so the end of
        // this block rolls it back; the checks on the rows must stay after the block.
        GuardiaTransazione salvataggio;
        Avanzamento avanzamento; // shows nothing
        EXPECT_FALSE(propagazione.AggiornaCambio(modifDett, avanzamento, messaggi));
    }
    // Stays false although detail rows had been written before the fault, since the caller is
    // about to lose them.
    EXPECT_FALSE(modifDett);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].tipo, util::MessaggioServizio::Tipo::RiquadroErrore);
    // Inside the transaction the first two rows had already been given new values; -1 on all three
    // shows that the rollback reached them.
    EXPECT_EQ(Colonna("ValEuro"), (QStringList{"-1", "-1", "-1"}));
    EXPECT_EQ(Colonna("ValEuro", "QuotixLiv", "RigLiv"), QStringList{"-1"});
    dbProva->Esegui("UPDATE QuotixDett SET ValEuro = 0 WHERE Anno = 2024 AND NumRif = 6 AND RigDet = 3");
    EXPECT_EQ(Colonna("ValEuro").value(2), QStringLiteral("0"));
}

// Parameterized tests run only once their suite is instantiated, so this line is what makes the
// TEST_P cases above run. The plain TEST cases need no database and stay outside it.
QUOTIX_SU_ENTRAMBI_I_MOTORI(PropagazioneCambiRighe);

} // namespace
