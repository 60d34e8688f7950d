/*
 * Checks how a new price and discount spread over the level rows of a quote, and how the amounts
 * follow. SetUp writes four level rows under quote row 1 and one under quote row 2; each test
 * calls RicalcolaLivelli on quote row 1 and mostly compares the rows as text through Stato. The
 * rule, the flag for all levels and the row's state together decide which rows change, so the
 * expected lists include the rows that must stay as they were.
 */
#include "RicalcoloLivelli.h"

#include "DocumentiDiProva.h"

namespace {

class RicalcoloLivelli : public ProvaDocumenti {
protected:
    void SetUp() override {
        ProvaDocumenti::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // Quote row 1: an open row, an open row with no quantity, a row of another level, a processed row.
        Livello1("40", 3, 10, 30);
        // The stored total of 99 does not match a quantity of 0 on purpose: it shows that the
        // total of a row without quantity is left alone even when its price or discount changes.
        Livello1("41", 0, 10, 99);
        Livello1("50", 2, 20, 40);
        Livello1("60", 1, 5, 5, "E");
        // Another quote row of the same quote is never touched.
        Inserisci("QuotixLiv", {{"Anno", 2024},
                                {"NumRif", 1},
                                {"RigLiv", 2},
                                {"Livello1", "40"},
                                {"Livello2", "-"},
                                {"Qta", 1},
                                {"ValUnitario", 7},
                                {"ValTotale", 7},
                                {"ScontoTot", ""}});
    }
    // When stato is left out the column is not part of the insert, which is the normal form of an
    // open row here.
    void Livello1(const QString& livello, double qta, double prezzo, double totale, const QVariant& stato = {}) {
        schema::ValoriRiga v{{"Anno", 2024},          {"NumRif", 1},         {"RigLiv", 1},
                             {"Livello1", livello},   {"Livello2", "-"},     {"Qta", qta},
                             {"ValUnitario", prezzo}, {"ValTotale", totale}, {"ScontoTot", ""}};
        if (stato.isValid())
            v.append({"StatoRiga", stato});
        Inserisci("QuotixLiv", v);
    }
    // The order fixes the positions the tests index: 0 to 3 are levels 40, 41, 50 and 60 of quote
    // row 1, and 4 is quote row 2.
    QStringList Stato() const {
        return Righe("QuotixLiv", 2024, 1, "Livello1, ValUnitario, ScontoTot, ValTotale", "RigLiv, Livello1");
    }
};

struct Caso {
    const char* nome;
    const char* regola;
    bool tutti;
    const char* livello1;
    double prezzo;
    QStringList attese; // Livello1|ValUnitario|ScontoTot|ValTotale of quote row 1, then row 2
};

// Rule 0 gives price and discount to all open rows. Rule 1 gives the price to the named level
// only, and the discount too unless tutti is set. Rule 2 changes no price, and rule 3 changes it
// only at the given level, while both spread the discount. The leading blank in " 3" must not
// matter. Amounts are quantity by price less 10%: 3 * 12 * 0.9 = 32.4, and 2 * 20 * 0.9 = 36.
TEST_P(RicalcoloLivelli, PrezzoScontoEImportiSecondoLaRegola) {
    const QString resto = "40|7||7";
    const Caso casi[] = {
        {"un prezzo per tutti",
         "0",
         false,
         "40",
         12,
         {"40|12|10|32.4", "41|12|10|99", "50|12|10|21.6", "60|5||5", resto}},
        {"un prezzo per Livello1, solo quel livello",
         "1",
         false,
         "40",
         12,
         {"40|12|10|32.4", "41|10||99", "50|20||40", "60|5||5", resto}},
        {"un prezzo per Livello1, sconto a tutti",
         "1",
         true,
         "40",
         12,
         {"40|12|10|32.4", "41|10|10|99", "50|20|10|36", "60|5||5", resto}},
        {"dalla testata: nessun prezzo cambia",
         "2",
         true,
         "",
         0,
         {"40|10|10|27", "41|10|10|99", "50|20|10|36", "60|5||5", resto}},
        {"un prezzo per combinazione: solo al livello dato",
         " 3",
         false,
         "40",
         12,
         {"40|12|10|32.4", "41|10|10|99", "50|20|10|36", "60|5||5", resto}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the three open rows go back to their starting values
        // first. Level 60 and quote row 2 are not reset, since no case may change them.
        dbProva->Esegui("UPDATE QuotixLiv SET ValUnitario = 10, ScontoTot = '', ValTotale = 30 WHERE RigLiv = 1 AND "
                        "Livello1 = '40'");
        dbProva->Esegui("UPDATE QuotixLiv SET ValUnitario = 10, ScontoTot = '', ValTotale = 99 WHERE RigLiv = 1 AND "
                        "Livello1 = '41'");
        dbProva->Esegui("UPDATE QuotixLiv SET ValUnitario = 20, ScontoTot = '', ValTotale = 40 WHERE RigLiv = 1 AND "
                        "Livello1 = '50'");
        // The discount is passed both as text, stored in ScontoTot, and as the percentage used for
        // the amounts. The final true leaves processed rows out.
        documents::RicalcolaLivelli("QuotixLiv", 2024, 1, 1, c.regola, c.tutti, c.livello1, c.prezzo, "10", 10, 2, "1",
                                    "/", "Euro", true);
        EXPECT_EQ(Stato(), c.attese);
    }
}

// The rows controller stores an open row's blank state as an empty text: such a row is open as well.
TEST_P(RicalcoloLivelli, UnoStatoVuotoEApertoComeUnoStatoNull) {
    dbProva->Esegui("UPDATE QuotixLiv SET StatoRiga = '' WHERE RigLiv = 1 AND Livello1 = '41'");
    documents::RicalcolaLivelli("QuotixLiv", 2024, 1, 1, "0", false, "40", 12, "", 0, 2, "1", "/", "Euro", true);
    const QStringList stato = Stato();
    EXPECT_EQ(stato[1].section('|', 0, 1), "41|12");
    EXPECT_EQ(stato[3].section('|', 0, 1), "60|5"); // processed: untouched
}

TEST_P(RicalcoloLivelli, ConTutteLeRigheAncheQuelleElaborate) {
    // With the last argument false the processed row takes part as well: 1 * 5 less 10% is 4.5.
    documents::RicalcolaLivelli("QuotixLiv", 2024, 1, 1, "2", true, "", 0, "10", 10, 2, "1", "/", "Euro", false);
    EXPECT_EQ(Stato()[3], "60|5|10|4.5");
}

TEST_P(RicalcoloLivelli, GliImportiSonoNumeriArrotondatiAiDecimaliEConvertiti) {
    // Five decimals in the price show that only the amount is rounded: 1000 * 12.34567 is
    // 12345.67, while a price first rounded to 12.35 would give 12350.
    dbProva->Esegui("UPDATE QuotixLiv SET Qta = 1000, ValUnitario = 12.34567 WHERE RigLiv = 1 AND Livello1 = '40'");
    documents::RicalcolaLivelli("QuotixLiv", 2024, 1, 1, "2", true, "", 0, "", 0, 2, "1", "/", "Euro", true);
    // Comparing inside the database with numeric literals checks the stored numbers themselves,
    // not their text form.
    EXPECT_EQ(Conta("QuotixLiv", "Livello1 = '40' AND RigLiv = 1 AND ValTotale = 12345.67 AND ValEuro = 12345.67"), 1);
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec("SELECT ValLire FROM QuotixLiv WHERE RigLiv = 1 AND Livello1 = '40'") && q.next());
    // The tolerance of one lira leaves room for an amount rounded to whole lire.
    EXPECT_NEAR(q.value(0).toDouble(), 12345.67 * 1936.27, 1.0);
}

// The table name is a plain text argument, so a table that is not one of the level tables must end
// in ErroreEsecuzione.
TEST_P(RicalcoloLivelli, UnaTabellaFuoriDallaDefinizioneSolleva) {
    EXPECT_THROW(
        documents::RicalcolaLivelli("Articoli", 2024, 1, 1, "0", true, "", 0, "", 0, 2, "1", "/", "Euro", true),
        ErroreEsecuzione);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RicalcoloLivelli);

} // namespace
