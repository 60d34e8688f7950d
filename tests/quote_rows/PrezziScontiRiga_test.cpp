// The pricing of a quote row on the row model, without a window: the total discount and its validity, the
// agreement between quantity, unit price and total, and the discount step's request and result.
#include "PrezziScontiRiga.h"

#include <gtest/gtest.h>

#include "CifreNeiCampi.h"
#include "ProvaProgramma.h"
#include "UtilGenerali.h"

using namespace quote_rows;
using util::BaseCalcolo;

namespace {

// Baseline rules that the tests take a fresh copy of and then change field by field, so one case's
// settings do not reach the next. The payment discount of 3 is set here but counts in a row's
// total only once a case also turns on scontoPagamentoInRiga.
RegolePrezziRiga Regole() {
    RegolePrezziRiga r;
    r.decimaliPrezzo = 2;
    r.decimaliImporto = 2;
    r.decimaliQuantita = 2;
    r.moneta = QStringLiteral("Euro");
    r.scontoPagamento = QStringLiteral("3");
    return r;
}

// Reads the decimal comma as the form's user types it: "10,333" is ten and a third of a unit, not
// ten thousand, and the rounding cases below depend on that.
double Numero(const char* testo) {
    return ggUtil().ValoreDouble(QVariant(QString::fromLatin1(testo)));
}

// A figure as typed: none for a blank text.
std::optional<double> Cifra(const char* testo) {
    // "0" is a figure while "" is none, and the cases need both: a price of "0" reaches the row as
    // an optional holding 0, a blank one as an empty optional.
    return *testo ? std::optional<double>(Numero(testo)) : std::nullopt;
}

// The parts are applied one after the other to what the previous left, not added up. For
// "10+5+2+3", 100 becomes 90, then 85.5, 83.79 and 81.2763, so the equivalent is 18.7237 rather
// than 20. A negative part is a surcharge joined by its own sign: "10-2" is 0.9 x 1.02 = 0.918,
// hence 8.2. A part of "0" or blank leaves no trace in the text.
TEST(PrezziScontiRiga, IlTotaleScontiUnisceLeQuattroVociEloScontoPagamento) {
    struct Caso {
        const char *art, *cli, *qta, *tab;
        bool spuntato, pagInDet;
        const char* totale;
        double equivalente;
    } const casi[] = {
        {"10", "5", "", "2", true, true, "10+5+2+3", 18.7237},
        {"10", "5", "", "2", false, true, "10+5+2", 16.21},
        {"10", "5", "", "2", true, false, "10+5+2", 16.21},
        {"10", "-2", "", "", false, false, "10-2", 8.2},
        {"", "0", "4", "", false, false, "4", 4},
        {"", "", "", "", false, false, "", 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.totale);
        RegolePrezziRiga regole = Regole();
        // The payment discount needs both this rule and the row's own tick. The first three cases
        // differ in these two flags alone, and only the one with both set ends in "+3".
        regole.scontoPagamentoInRiga = k.pagInDet;
        RigaPreventivo riga;
        // The model's order is customer, article, quantity, table, while the total's text begins
        // with the article. Swapping the first two here would leave the percentage unchanged,
        // since the product is the same, and show up in the text alone.
        riga.sconti = {k.cli, k.art, k.qta, k.tab, QString(), 0, k.spuntato};
        PrezziScontiRiga(regole).ScontoTotale(riga);
        EXPECT_EQ(riga.sconti.totale, QString::fromLatin1(k.totale));
        // The percentage comes from a chain of floating-point products, so it is compared within a
        // tolerance; the text above must match exactly.
        EXPECT_NEAR(riga.sconti.percentuale, k.equivalente, 1e-9);
        EXPECT_TRUE(riga.validita.Valida());
    }
}

// The row is a deposit article in both rounds and only the quote's rule changes. With the rule on,
// the total is blank and the percentage 0 although the row carries discounts; with it off they
// count as usual: 0.9 x 0.95 = 0.855, hence 14.5.
TEST(PrezziScontiRiga, UnArticoloCauzioneNonHaScontiSeIlPreventivoLoDice) {
    for (const bool senzaSconti : {true, false}) {
        RegolePrezziRiga regole = Regole();
        regole.cauzioniSenzaSconti = senzaSconti;
        RigaPreventivo riga;
        riga.cauzione = true;
        riga.sconti.articolo = QStringLiteral("10");
        riga.sconti.cliente = QStringLiteral("5");
        PrezziScontiRiga(regole).ScontoTotale(riga);
        EXPECT_EQ(riga.sconti.totale, senzaSconti ? QString() : QStringLiteral("10+5"));
        EXPECT_NEAR(riga.sconti.percentuale, senzaSconti ? 0 : 14.5, 1e-9);
    }
}

TEST(PrezziScontiRiga, UnoScontoNonValidoValeZeroESegnaIlCampoFinoAQuandoSiCorregge) {
    // One row serves both calls on purpose: the error marked by the first must still be there for
    // the second to clear.
    RigaPreventivo riga;
    // Two signs in a row make the text unreadable as a chain of discounts, although a single
    // minus, as in "10-2", is accepted.
    riga.sconti.totale = QStringLiteral("10+-5");
    PrezziScontiRiga::TotaleEquivalente(riga);
    EXPECT_EQ(riga.sconti.percentuale, 0);
    EXPECT_TRUE(riga.validita.InErrore(CampoRigaPreventivo::ScontoTotale));
    EXPECT_EQ(riga.validita.Motivo(CampoRigaPreventivo::ScontoTotale), QStringLiteral("Sconto non valido"));
    EXPECT_FALSE(riga.validita.Valida());
    // an error of another field is left alone when the discount is mended
    riga.validita.Segna(CampoRigaPreventivo::Articolo, QStringLiteral("Articolo inesistente"));
    riga.sconti.totale = QStringLiteral("10");
    PrezziScontiRiga::TotaleEquivalente(riga);
    EXPECT_EQ(riga.sconti.percentuale, 10);
    EXPECT_FALSE(riga.validita.InErrore(CampoRigaPreventivo::ScontoTotale));
    EXPECT_EQ(riga.validita.Motivo(CampoRigaPreventivo::ScontoTotale), QString());
    EXPECT_TRUE(riga.validita.InErrore(CampoRigaPreventivo::Articolo));
}

// CalcolaImporti fills in the one figure it can work out from the others and returns which one it
// was. Total: 3 x 10 less 10% is 27. Quantity: 40 / (10 x 0.8) = 5. Price: 100 / (4 x 0.8) =
// 31.25. The base says which figure to start from, but a missing quantity is still worked out from
// the total when the base is the unit price.
TEST(PrezziScontiRiga, ImportiDaQuantitaPrezzoEScontoEAllIndietroDalTotale) {
    // A discount of 100 makes the divisor zero. For the quantity nothing is worked out; for the
    // price the discount is left aside instead, so 100 / 4 gives 25. With PrezzoSeDato a price of
    // 0 counts as not given, and 10 / 4 gives 2.50.
    struct Caso {
        const char* nome;
        util::BaseCalcolo base;
        bool arrotondaUnitario;
        const char *qta, *prezzo, *sconto, *totale;
        ImportoCalcolato calcolato;
        const char* testo; // the figure worked out, as its field shows it
    } const casi[] = {
        {"totale dal prezzo", BaseCalcolo::PrezzoUnitario, false, "3", "10", "10", "", ImportoCalcolato::Importo,
         "27,00"},
        {"unitario arrotondato", BaseCalcolo::PrezzoUnitario, true, "3", "10,333", "0", "", ImportoCalcolato::Importo,
         "30,99"},
        {"unitario pieno", BaseCalcolo::PrezzoUnitario, false, "3", "10,333", "0", "", ImportoCalcolato::Importo,
         "31,00"},
        {"quantita dal totale", BaseCalcolo::Totale, false, "", "10", "20", "40", ImportoCalcolato::Quantita, "5"},
        {"quantita con base 0", BaseCalcolo::PrezzoSeDato, false, "", "10", "20", "40", ImportoCalcolato::Quantita,
         "5"},
        {"quantita dal prezzo senza quantita", BaseCalcolo::PrezzoUnitario, false, "", "10", "20", "40",
         ImportoCalcolato::Quantita, "5"},
        {"sconto 100 non divide", BaseCalcolo::Totale, false, "", "10", "100", "40", ImportoCalcolato::Nessuno, ""},
        {"sconto 100 dal prezzo non divide", BaseCalcolo::PrezzoUnitario, false, "", "10", "100", "40",
         ImportoCalcolato::Nessuno, ""},
        {"prezzo dal totale", BaseCalcolo::Totale, false, "4", "", "20", "100", ImportoCalcolato::PrezzoUnitario,
         "31,25"},
        {"prezzo dal totale sconto 100", BaseCalcolo::Totale, false, "4", "", "100", "100",
         ImportoCalcolato::PrezzoUnitario, "25,00"},
        {"prezzo 0 lavora dal totale", BaseCalcolo::PrezzoSeDato, false, "4", "0", "0", "10",
         ImportoCalcolato::PrezzoUnitario, "2,50"},
        {"quantita arrotondata ai decimali", BaseCalcolo::Totale, false, "", "3", "0", "10", ImportoCalcolato::Quantita,
         "3,33"},
        {"niente da calcolare", BaseCalcolo::PrezzoSeDato, false, "", "", "0", "", ImportoCalcolato::Nessuno, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RegolePrezziRiga regole = Regole();
        // Rounding the unit price first changes the total: 10.333 becomes 10.33 and 3 x 10.33 is
        // 30.99, while the full price gives 30.999, which rounds to 31.00.
        regole.arrotondaUnitario = k.arrotondaUnitario;
        const PrezziScontiRiga prezzi(regole);
        RigaPreventivo riga;
        riga.quantita = Cifra(k.qta);
        riga.prezzoUnitario = Cifra(k.prezzo);
        riga.sconti.percentuale = Numero(k.sconto);
        riga.importo = Cifra(k.totale);
        // Copy taken before the calculation, against which the checks at the end of the loop find
        // what changed.
        const RigaPreventivo prima = riga;
        // An assertion that stops the test, because the switch below picks the field to read from
        // the expected result and would look at the wrong one if the two differed.
        ASSERT_EQ(prezzi.CalcolaImporti(riga, k.base), k.calcolato);
        // The order is price, amount, quantity. The quantity's text drops trailing zeros ("5"),
        // the price and the total keep theirs ("25,00").
        const DecimaliCifre decimali{regole.decimaliPrezzo, regole.decimaliImporto, regole.decimaliQuantita};
        switch (k.calcolato) {
        case ImportoCalcolato::Importo:
            EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Importo, riga.importo, decimali), QString::fromLatin1(k.testo));
            break;
        case ImportoCalcolato::PrezzoUnitario:
            EXPECT_EQ(TestoCifra(CampoRigaPreventivo::PrezzoUnitario, riga.prezzoUnitario, decimali),
                      QString::fromLatin1(k.testo));
            break;
        case ImportoCalcolato::Quantita:
            EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Quantita, riga.quantita, decimali), QString::fromLatin1(k.testo));
            break;
        case ImportoCalcolato::Nessuno:
            break;
        }
        // only the figure worked out changes
        EXPECT_EQ(riga.quantita == prima.quantita, k.calcolato != ImportoCalcolato::Quantita);
        // This works in both directions: the price must differ from the copy when it is the figure
        // worked out, and must equal it in the other cases.
        EXPECT_EQ(riga.prezzoUnitario == prima.prezzoUnitario, k.calcolato != ImportoCalcolato::PrezzoUnitario);
        if (k.calcolato != ImportoCalcolato::Importo) {
            EXPECT_EQ(riga.importo, prima.importo);
        }
    }
}

// The row keeps each figure rounded to the decimals of the quote's currency, as its box then shows it: the number
// kept and the text shown tell the same figure.
TEST(PrezziScontiRiga, IDecimaliDellaMonetaNegliImportiENeiLoroTesti) {
    // The last case is the delicate one: 2.005 has no exact binary form and is stored slightly
    // below the half, so scaling and rounding it naively would give 2.00. The expected -2.01 asks
    // for rounding on the decimal figure, with halves going away from zero, as in 0.125 to 0.13.
    struct Caso {
        int decimaliPrezzo, decimaliImporto;
        double prezzo, importo;
        double prezzoTenuto, importoTenuto;
        const char *testoPrezzo, *testoImporto;
    } const casi[] = {
        {2, 2, 1234.5, 1234567.891, 1234.5, 1234567.89, "1.234,50", "1.234.567,89"},
        {0, 0, 19362.7, 1936.27, 19363, 1936, "19.363", "1.936"}, // the Lira: no decimals
        {4, 2, 0.12345, 0.125, 0.1235, 0.13, "0,1235", "0,13"},
        {2, 2, -2.005, 0, -2.01, 0, "-2,01", "0,00"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testoPrezzo);
        RegolePrezziRiga regole = Regole();
        regole.decimaliPrezzo = k.decimaliPrezzo;
        regole.decimaliImporto = k.decimaliImporto;
        const PrezziScontiRiga prezzi(regole);
        const DecimaliCifre decimali{k.decimaliPrezzo, k.decimaliImporto, 2};
        // Compared without tolerance: the kept number has to be the very double that the rounded
        // decimal is written as, with no residue from the calculation.
        EXPECT_EQ(prezzi.ArrotondaPrezzo(k.prezzo), k.prezzoTenuto);
        EXPECT_EQ(prezzi.ArrotondaImporto(k.importo), k.importoTenuto);
        EXPECT_EQ(TestoCifra(CampoRigaPreventivo::PrezzoUnitario, k.prezzo, decimali),
                  QString::fromLatin1(k.testoPrezzo));
        EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Importo, k.importo, decimali), QString::fromLatin1(k.testoImporto));
        // The kept amount must give the same text as the raw one, so rounding a second time on
        // display does not move the figure.
        EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Importo, k.importoTenuto, decimali),
                  QString::fromLatin1(k.testoImporto));
    }
}

// A blank figure shows blank whatever its field; a quantity of nothing shows blank too, a price or total of
// nothing as 0 in its decimals.
TEST(PrezziScontiRiga, UnaCifraVuotaSiMostraVuotaEZeroSecondoIlCampo) {
    // Three decimals for the quantity are a maximum, not a fixed width: 1234.5 shows as "1.234,5",
    // where a price would be padded with zeros.
    const DecimaliCifre decimali{2, 2, 3};
    for (const CampoRigaPreventivo campo :
         {CampoRigaPreventivo::Quantita, CampoRigaPreventivo::PrezzoUnitario, CampoRigaPreventivo::Importo})
        EXPECT_EQ(TestoCifra(campo, std::nullopt, decimali), QString()) << static_cast<int>(campo);
    EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Quantita, 0.0, decimali), QString());
    EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Quantita, 1234.5, decimali), QStringLiteral("1.234,5"));
    EXPECT_EQ(TestoCifra(CampoRigaPreventivo::PrezzoUnitario, 0.0, decimali), QStringLiteral("0,00"));
    EXPECT_EQ(TestoCifra(CampoRigaPreventivo::Importo, 0.0, decimali), QStringLiteral("0,00"));
}

// The discount step from the model and back, with every source already searched (nothing is read): a promotion
// keeps only the customer discount it allows, a quantity discount with a price replaces the unit price.
TEST(PrezziScontiRiga, LoStepDegliScontiDalModelloEDiNuovoNelModello) {
    // Each case sets the modes and figures that a search would have left in the row's memory, then
    // lists the four discounts and the unit price expected after the step.
    struct Caso {
        const char* nome;
        const char *modoListino, *modoQta;
        double prezzoQta;
        const char *cliente, *articolo, *quantita, *tabella;
        double prezzo;
    } const casi[] = {
        {"promozione P: nessuno sconto", "P", "0", 0, "", "", "", "", 100},
        {"promozione Q: lo sconto cliente", "Q", "0", 0, "5", "", "", "", 100},
        {"sconto quantita' 3 con prezzo", "0", "3", 12.5, "", "", "q", "", 12.5},
        {"sconto quantita' 0: cliente e tabella restano", "0", "0", 0, "5", "", "q", "t", 100},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        RegolePrezziRiga regole = Regole();
        // The customer discount that comes back as "5" is this one, from the rules, not the "7"
        // the row starts with.
        regole.scontoCliente = QStringLiteral("5");
        const PrezziScontiRiga prezzi(regole);
        RigaPreventivo riga;
        riga.articolo = QStringLiteral("A1");
        riga.quantita = 60;
        riga.prezzoUnitario = 100;
        // All four discounts start at "7", a value no source gives, so a discount the step failed
        // to overwrite or blank out would stand out in the checks.
        riga.sconti = {QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"), QString()};
        riga.memoriaSconti.modoListino = QString::fromLatin1(k.modoListino);
        riga.memoriaSconti.modoQta = QString::fromLatin1(k.modoQta);
        // "q" here and "t" below are markers, not numbers: they show which source a discount came
        // from, and that the step carries these texts through as they are.
        riga.memoriaSconti.scontoQta = QStringLiteral("q");
        riga.memoriaSconti.prezzoQta = k.prezzoQta;
        riga.memoriaSconti.modoTab = QStringLiteral("X");
        riga.memoriaSconti.scontoTab = QStringLiteral("t");
        const documents::RichiestaScontiRiga richiesta =
            prezzi.RichiestaSconti(riga, QStringLiteral("10"), QString(), QString(), true);
        // The request's price is read back as a number, so the check does not depend on how the
        // price is written there.
        EXPECT_EQ(UtilGenerali::LeggiNumero(richiesta.campi.prezzo), 100.0);
        const documents::EsitoScontiRiga esito = documents::ElaboraScontiRiga(richiesta);
        // A result that still asks for the price is not finished, so the test stops here rather
        // than copy it into the row.
        ASSERT_FALSE(esito.servePrezzo);
        // Writes the four discounts back into the row, blank ones included, and the unit price:
        // 100 stays in three cases and becomes 12.5 where the quantity discount brings its own
        // price.
        PrezziScontiRiga::ApplicaSconti(riga, esito);
        EXPECT_EQ(riga.sconti.cliente, QString::fromLatin1(k.cliente));
        EXPECT_EQ(riga.sconti.articolo, QString::fromLatin1(k.articolo));
        EXPECT_EQ(riga.sconti.quantita, QString::fromLatin1(k.quantita));
        EXPECT_EQ(riga.sconti.tabella, QString::fromLatin1(k.tabella));
        EXPECT_EQ(riga.prezzoUnitario, k.prezzo);
    }
}

// The step runs in two passes. With the list's mode not yet searched it returns servePrezzo
// instead of a result; the caller completes the same request with what it found and runs it again.
TEST(PrezziScontiRiga, SeIlModoDelListinoNonECercatoLoStepChiedeIlPrezzo) {
    const PrezziScontiRiga prezzi(Regole());
    RigaPreventivo riga;
    riga.articolo = QStringLiteral("A1");
    documents::RichiestaScontiRiga richiesta = prezzi.RichiestaSconti(riga, QStringLiteral("10"), {}, {}, false);
    EXPECT_TRUE(documents::ElaboraScontiRiga(richiesta).servePrezzo);
    richiesta.memoria.modoListino = QStringLiteral("S");
    richiesta.memoria.scontoListino = QStringLiteral("4");
    // "T" is the mode ScontoQuantita leaves when it finds no band, so these two sources count as
    // searched without result and the list's discount is the one that remains.
    richiesta.memoria.modoQta = richiesta.memoria.modoTab = QStringLiteral("T");
    richiesta.prezzoCercato = true;
    const documents::EsitoScontiRiga esito = documents::ElaboraScontiRiga(richiesta);
    EXPECT_FALSE(esito.servePrezzo);
    EXPECT_EQ(esito.campi.articolo, QStringLiteral("4"));
}

// The quantity discount of a row, on both engines: the band of the row's quantity for its article, and what the
// row's memory keeps of the search.
class ScontoQuantitaDellaRiga : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        // The base set-up may have skipped or failed the test, and a return inside it does not
        // stop this method. Without this check the insert would run without a ready database.
        if (IsSkipped() || HasFailure())
            return;
        // One band for article A1, starting at quantity 10. The other keys hold none of the
        // account, category or group the test gives its row, so the article is what ties the two
        // together. The euro and lira prices differ, so the 9.5 expected on a Euro quote shows
        // which one was taken.
        Inserisci(QStringLiteral("ScoQua"), {{"Articolo", "A1"},
                                             {"Gruppo", "~ç"},
                                             {"Mastro", "~ç"},
                                             {"Conto", "~ç~"},
                                             {"Tipo", "~"},
                                             {"Categoria", "~ç~"},
                                             {"ArtGruppo", "~ç~"},
                                             {"ArtsottoGru", "~ç~"},
                                             {"DaQuantita", 10},
                                             {"Sconto", "5"},
                                             {"Prezzo", 9.5},
                                             {"PrezzoLire", 19000},
                                             {"ScoTabSost", "N"},
                                             {"ScoCliSost", "S"},
                                             {"PercRidProvv", 15}});
    }
};

// ScontoQuantita searches the band, stores the outcome in the row's memory and returns whether the
// discounts must be worked out again. That is so when a band is found, even if its discount is
// already shown, and when none is found but a discount is still on show.
TEST_P(ScontoQuantitaDellaRiga, LaFasciaDellaQuantitaVaNellaMemoriaDellaRiga) {
    // The band includes its lower limit: 10 finds it, 3 does not. A blank quantity behaves like
    // one below the band.
    struct Caso {
        const char *quantita, *mostrato;
        bool rifare;
        const char *sconto, *modo;
        double prezzo, ridProvv;
    } const casi[] = {
        {"12", "", true, "5", "1", 9.5, 15},
        {"10", "5", true, "5", "1", 9.5, 15},
        // below the band: the discount shown must go, with no reduction
        {"3", "5", true, "", "T", 0, 0},
        // nothing shown and nothing found: the reduction kept stays
        {"3", "", false, "", "T", 0, -2},
        {"", "", false, "", "T", 0, -2},
    };
    RegolePrezziRiga regole = Regole();
    regole.conto = QStringLiteral("01-02-000003");
    regole.tipoConto = QStringLiteral("C");
    regole.categoria = QStringLiteral("CAT");
    const PrezziScontiRiga prezzi(regole);
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.quantita) + "|" + k.mostrato);
        // A new row for each case, so the -2 expected in the last two is the value the memory
        // starts with, left untouched by a search that changed nothing.
        RigaPreventivo riga;
        riga.articolo = QStringLiteral("A1");
        riga.quantita = Cifra(k.quantita);
        riga.sconti.quantita = QString::fromLatin1(k.mostrato);
        riga.ricordato.gruppo = QStringLiteral("G");
        riga.ricordato.sottoGruppo = QStringLiteral("SG");
        util::MessaggiServizio messaggi;
        EXPECT_EQ(prezzi.ScontoQuantita(riga, messaggi), k.rifare);
        // Finding no band is an ordinary outcome and leaves no message for the user.
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_EQ(riga.memoriaSconti.scontoQta, QString::fromLatin1(k.sconto));
        EXPECT_EQ(riga.memoriaSconti.modoQta, QString::fromLatin1(k.modo));
        EXPECT_DOUBLE_EQ(riga.memoriaSconti.prezzoQta, k.prezzo);
        EXPECT_DOUBLE_EQ(riga.memoriaSconti.ridProvvQta, k.ridProvv);
        // the row's own discount is the discount step's to write
        EXPECT_EQ(riga.sconti.quantita, QString::fromLatin1(k.mostrato));
    }
}

// The TEST_P body above runs only through an instantiation; this one gives it both engines.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ScontoQuantitaDellaRiga);

} // namespace
