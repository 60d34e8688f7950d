/*
 * Checks how much of a declaration of intent has been used by invoices, delivery notes and orders.
 * Tests store headers with Documento, add a goods row where totals must be recomputed, choose the
 * total with QualeTotale and read the three amounts through Utilizzo. The function keeps its last
 * key, its amounts and the chosen total in cacheDichIntenti(), which outlives a single test. That
 * is why the fixture resets it on both sides and why Utilizzo forces a new computation unless told
 * otherwise.
 */
#include "DichIntentiUtilizzo.h"

#include "AmbienteTotali.h"
#include "DialoghiScriptati.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

using namespace totals;

namespace {

class DichIntentiUtilizzo : public ProvaTotali {
protected:
    void SetUp() override {
        ProvaTotali::SetUp();
        // Done before the skip check, so every test starts with an empty cache and the chosen
        // total is read again from the parameters.
        cacheDichIntenti() = CacheDichIntenti();
        if (IsSkipped() || HasFailure())
            return;
        // The sign decides whether an invoice adds to the used amount or takes from it. Both types
        // are outside the margin scheme, unlike PRV of the base fixture.
        Inserisci("FattDocumenti", {{"FattDocumento", "FAT"}, {"Segno", "+"}, {"RegimeMargine", "N"}});
        Inserisci("FattDocumenti", {{"FattDocumento", "NC"}, {"Segno", "-"}, {"RegimeMargine", "N"}});
    }
    void TearDown() override {
        cacheDichIntenti() = CacheDichIntenti();
        ProvaTotali::TearDown();
    }

    // A document header of customer 01-01-C1 citing declaration 5, with its stored totals.
    void Documento(const QString& testa, long numero, double totDocum,
                   const QList<QPair<QString, QVariant>>& altri = {}) {
        // Goods and document total start equal and the VAT figures at 0, so a test has to set them
        // apart to show which one was counted. Names in `altri` are matched with regard to case.
        QList<QPair<QString, QVariant>> v = {
            {"Anno", 2024},      {"NumRif", qint64(numero)}, {"DataRif", QDate(2024, 3, 1)}, {"GruppoCli", "01"},
            {"MastroCli", "01"}, {"ContoCli", "C1"},         {"PdcDicIntenti", 5},           {"FattDocumento", "FAT"},
            {"Moneta", "Euro"},  {"Pagamento", "RB30"},      {"PrezziIvati", "N"},           {"ScoPagSuDett", "N"},
            {"Iva", "22"},       {"TotDocum", totDocum},     {"TotMerce", totDocum},         {"TotIva", 0.0},
            {"TotImpon", 0.0}};
        for (const auto& a : altri) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto& c) { return c.first == a.first; });
            if (it != v.end())
                it->second = a.second;
            else
                v += a;
        }
        Inserisci(testa, v);
    }

    // One goods row of 1000 at VAT 22 that takes the payment discount.
    void RigaMerce(const QString& dett, long numero) {
        // The detail table must belong to the header's table and the number must match, or the
        // recomputation finds no goods. With discount "2" on the header the row is worth 1000 - 20
        // = 980.
        Inserisci(dett, {{"Anno", 2024},
                         {"NumRif", qint64(numero)},
                         {"RigDet", 1},
                         {"RigLiv", 1},
                         {"TipoRiga", "A"},
                         {"Omaggio", "N"},
                         {"FlScontoPag", "S"},
                         {"SoggRitAcc", "N"},
                         {"Iva", "22"},
                         {"GruppoVen", "40"},
                         {"MastroVen", "01"},
                         {"ContoVen", "001"},
                         {"Qta", 1.0},
                         {"ValUnitario", 1000.0},
                         {"ValTotale", 1000.0}});
    }

    // No document here produces -7, so a value still at -7 was not written by the call.
    struct Usati {
        double fatture = -7, ddt = -7, ordini = -7;
    };
    // Forcing by default makes each call see the documents inserted since the last one; the cache
    // tests pass false.
    Usati Utilizzo(int numero = 5, bool forza = true, const QString& conto = QStringLiteral("C1")) {
        Usati u;
        util::MessaggiServizio messaggi;
        UtilizzoDichIntenti(numero, "01", "01", conto, u.fatture, u.ddt, u.ordini, forza, messaggi);
        util::MostraMessaggi(messaggi);
        return u;
    }
    void QualeTotale(const QString& valore) { menu.ImpostaParPersonale("Tutti", "DichIntentiQualeTot", valore); }
};

// The documents marked 999 must all be left out, and a wrong filter would show at once in the
// sums. Invoices give 300 - 100 + 10.004, expected as exactly 210 and therefore rounded. Delivery
// notes give 40 + 2, because a missing state counts while "E" does not.
TEST_P(DichIntentiUtilizzo, DocumentTotalsByKindWithCreditNotesAndStates) {
    Documento("FatTest", 1, 300);
    Documento("FatTest", 2, 100, {{"FattDocumento", "NC"}});
    Documento("FatTest", 3, 999, {{"ContoCli", "C2"}});         // another customer
    Documento("FatTest", 4, 999, {{"PdcDicIntenti", 6}});       // another declaration
    Documento("FatTest", 5, 10.004, {{"FattDocumento", "XX"}}); // an unknown type counts positively
    Documento("DdtTest", 1, 40, {{"Stato", "S"}});
    Documento("DdtTest", 2, 2, {});
    Documento("DdtTest", 3, 999, {{"Stato", "E"}});
    // Other customers' notes must not count, a note without a state included: the state condition is bracketed.
    Documento("DdtTest", 4, 999, {{"Stato", "S"}, {"ContoCli", "C2"}});
    Documento("DdtTest", 5, 999, {{"ContoCli", "C2"}});
    Documento("DdtTest", 6, 999, {{"PdcDicIntenti", 6}});
    Documento("OrdVenTest", 1, 70, {});
    Documento("OrdVenTest", 2, 999, {{"Stato", "E"}});
    Documento("OrdVenTest", 3, 999, {{"PdcDicIntenti", 6}});

    const Usati u = Utilizzo();
    EXPECT_EQ(u.fatture, 210.0);
    EXPECT_EQ(u.ddt, 42.0);
    EXPECT_EQ(u.ordini, 70.0);
    EXPECT_EQ(cacheDichIntenti().qualeTot, "D");
}

TEST_P(DichIntentiUtilizzo, NoDocumentsGivesZeroForEveryChoice) {
    for (const char* scelta : {"D", "E", "M"}) {
        // The chosen total is kept in the cache once read, so without this reset the later choices
        // of the loop would be ignored.
        cacheDichIntenti() = CacheDichIntenti();
        QualeTotale(scelta);
        const Usati u = Utilizzo();
        EXPECT_EQ(u.fatture, 0.0) << scelta;
        EXPECT_EQ(u.ddt, 0.0) << scelta;
        EXPECT_EQ(u.ordini, 0.0) << scelta;
    }
}

// The exempt part is the document total less VAT and taxable amount: 122 - 22 - 100 = 0, then 150
// - 22 - 100 = 28. The credit note takes away 50 - 10 = 40, which leaves -12, so the result may go
// below zero. The lower-case choice works like "E".
TEST_P(DichIntentiUtilizzo, ExemptPart) {
    QualeTotale("e");
    Documento("FatTest", 1, 122, {{"TotIva", 22.0}, {"TotImpon", 100.0}});
    EXPECT_EQ(Utilizzo().fatture, 0.0);
    Documento("FatTest", 2, 150, {{"TotIva", 22.0}, {"TotImpon", 100.0}});
    EXPECT_EQ(Utilizzo().fatture, 28.0);
    Documento("FatTest", 3, 50, {{"TotIva", 0.0}, {"TotImpon", 10.0}, {"FattDocumento", "NC"}});
    EXPECT_EQ(Utilizzo().fatture, -12.0);
}

// The goods total is 1 and the exempt part 0, so 122 can only come from the document total.
TEST_P(DichIntentiUtilizzo, OtherChoicesCountAsDocumentTotal) {
    Documento("FatTest", 1, 122, {{"TotIva", 22.0}, {"TotImpon", 100.0}, {"TotMerce", 1.0}});
    for (const char* scelta : {"X", " ", ""}) {
        cacheDichIntenti() = CacheDichIntenti();
        QualeTotale(scelta);
        EXPECT_EQ(Utilizzo().fatture, 122.0) << "'" << scelta << "'";
        EXPECT_EQ(cacheDichIntenti().qualeTot, "D");
    }
}

// Stored goods totals count only without a payment discount, and "0" means none. Orders give 500 +
// 980 = 1480, the one in state "E" left out. Invoices give 300 + 980 - 980 - 40 = 260. The stored
// 9999 is a decoy that would show if a discounted document were not recomputed.
TEST_P(DichIntentiUtilizzo, GoodsRecomputeDocumentsWithAPaymentDiscount) {
    QualeTotale("M");
    Documento("OrdVenTest", 1, 610, {{"TotMerce", 500.0}, {"ScontoPag", "0"}});
    Documento("OrdVenTest", 2, 9999, {{"TotMerce", 9999.0}, {"ScontoPag", "2"}});
    RigaMerce("OrdVenDett", 2);
    Documento("OrdVenTest", 3, 9999, {{"TotMerce", 9999.0}, {"ScontoPag", "2"}, {"Stato", "E"}});
    RigaMerce("OrdVenDett", 3);
    // Invoices: goods 300 without discount; a discounted invoice adds 980, a discounted credit note takes it back.
    Documento("FatTest", 1, 999, {{"TotMerce", 300.0}});
    Documento("FatTest", 2, 999, {{"TotMerce", 9999.0}, {"ScontoPag", "2"}});
    RigaMerce("FatDett", 2);
    Documento("FatTest", 3, 999, {{"TotMerce", 9999.0}, {"ScontoPag", "2"}, {"FattDocumento", "NC"}});
    RigaMerce("FatDett", 3);
    Documento("FatTest", 4, 999, {{"TotMerce", 40.0}, {"FattDocumento", "NC"}});

    const Usati u = Utilizzo();
    EXPECT_EQ(u.ordini, 1480.0);
    EXPECT_EQ(u.fatture, 260.0);
    EXPECT_EQ(u.ddt, 0.0);
}

// The first call is not forced either, but it computes because the cache starts empty. The invoice
// of 50 added afterwards stays unseen until a forced call gives 300 + 50.
TEST_P(DichIntentiUtilizzo, CacheByKey) {
    Documento("FatTest", 1, 300);
    EXPECT_EQ(Utilizzo(5, false).fatture, 300.0);
    Documento("FatTest", 2, 50);
    // Same key without force, also in another letter case: the cached amounts, no query.
    EXPECT_EQ(Utilizzo(5, false).fatture, 300.0);
    EXPECT_EQ(Utilizzo(5, false, "c1").fatture, 300.0);
    // Forced: recomputed.
    EXPECT_EQ(Utilizzo(5, true).fatture, 350.0);
    // Another key: recomputed.
    EXPECT_EQ(Utilizzo(5, false, "C2").fatture, 0.0);
}

// Number 0 means no declaration: the cached key and amounts are cleared, but the caller's
// variables are not touched and keep their -7.
TEST_P(DichIntentiUtilizzo, NumberZeroClearsTheCacheAndLeavesTheResults) {
    QualeTotale("E");
    Documento("FatTest", 1, 300);
    Utilizzo();
    const Usati u = Utilizzo(0);
    EXPECT_EQ(u.fatture, -7.0);
    EXPECT_EQ(u.ddt, -7.0);
    EXPECT_EQ(u.ordini, -7.0);
    EXPECT_EQ(cacheDichIntenti().fatture, 0.0);
    EXPECT_EQ(cacheDichIntenti().numero, 0);
    // The chosen total read once stays for the program's life.
    QualeTotale("D");
    // A new computation after the parameter has changed to "D" must still use the "E" read by the
    // first call.
    Utilizzo();
    EXPECT_EQ(cacheDichIntenti().qualeTot, "E");
}

// Without the delivery note table one query fails. The other two kinds must still be computed,
// with one message in all.
TEST_P(DichIntentiUtilizzo, AFailingKindIsShownAndCountsZero) {
    Documento("FatTest", 1, 300);
    Documento("OrdVenTest", 1, 70);
    dbProva->Esegui("DROP TABLE DdtTest");
    // Must exist before Utilizzo, which shows the collected messages before it returns.
    DialoghiDiProva dialoghi;
    const Usati u = Utilizzo();
    EXPECT_EQ(u.fatture, 300.0);
    EXPECT_EQ(u.ddt, 0.0);
    EXPECT_EQ(u.ordini, 70.0);
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi()[0].startsWith("Errore(")) << dialoghi->testi()[0].toStdString();
}

TEST_P(DichIntentiUtilizzo, TheSqlBindsTheCachedKeyAsLiterals) {
    // SommaTotaliDoc takes the customer and the declaration from the cache and not from arguments,
    // so the key is set by hand. The quote in the code must come out doubled in the SQL.
    cacheDichIntenti().gruppo = "01";
    cacheDichIntenti().mastro = "01";
    cacheDichIntenti().conto = "O'K";
    cacheDichIntenti().numero = 5;
    const QString somma = SommaTotaliDoc("FatTest", "F", "M");
    EXPECT_TRUE(somma.contains("FatTest.ContoCli = 'O''K'")) << somma.toStdString();
    EXPECT_TRUE(somma.contains("LEFT JOIN FattDocumenti")) << somma.toStdString();
    // With the goods choice the statement sums only documents without a discount; the discounted
    // ones need their rows.
    EXPECT_TRUE(somma.contains("ScontoPag IS NULL OR FatTest.ScontoPag = '0'")) << somma.toStdString();
    // Delivery notes have no credit notes to subtract, so their sum does not join the document
    // types.
    EXPECT_FALSE(SommaTotaliDoc("DdtTest", "D", "D").contains("FattDocumenti"));
    // A customer whose code holds a quote: the statement still runs and finds nothing.
    Documento("FatTest", 1, 300);
    double f = -1, d = -1, o = -1;
    util::MessaggiServizio messaggi;
    // Called directly to look at the messages instead of showing them. Force is needed: the key
    // set by hand above is the same as this one, and the cached zero would be returned without
    // running the query.
    UtilizzoDichIntenti(5, "01", "01", "O'K", f, d, o, true, messaggi);
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(f, 0.0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DichIntentiUtilizzo);

} // namespace
