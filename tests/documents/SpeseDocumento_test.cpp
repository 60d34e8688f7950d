/*
 * Covers the expense rows of a document: finding the last row number, adding the standard expenses
 * or one named expense, and swapping the customer's expense for another. SetUp fills the Spese
 * catalogue, and the tests work on document 2024/7 in QuotixSpese. Standard and Cambia call the
 * services with that document and keep their error outputs in the fixture, so a test checks the
 * return value, the outputs and the rows left in the table.
 */
#include "SpeseDocumento.h"

#include "DocumentiDiProva.h"

namespace {

class SpeseDocumento : public ProvaDocumenti {
protected:
    void SetUp() override {
        ProvaDocumenti::SetUp();
        // Returning from the base SetUp doesn't stop this one, so without the check the inserts
        // would run even after the base had skipped or failed.
        if (IsSkipped() || HasFailure())
            return;
        // Three standard expenses, one for each kind of currency, then the social security one and
        // two ordinary ones used as the customer's. "euro" in lower case on TRASP is deliberate
        // data: the currency is compared without regard to case.
        Spesa("INC", "S", "N", "Euro", 2, "22");
        Spesa("BOLLO", "S", "N", "L.", 1.5, "ES");
        Spesa("DOG", "S", "N", "USD", 9, "22");
        Spesa("CASSA", "N", "S", "Euro", 0, "22");
        Spesa("TRASP", "N", "N", "euro", 30, "10");
        Spesa("IMB", "N", "N", "Euro", 5, "10");
    }
    void Spesa(const QString& codice, const QString& standard, const QString& cassa, const QString& moneta,
               double importo, const QString& iva) {
        // The lire amounts are 2000 times the euro ones, so 1.5 is stored as 3000 too and a test
        // can see which column was copied.
        Inserisci("Spese", {{"Spesa", codice},
                            {"SoggRitAcc", "S"},
                            {"Iva", iva},
                            {"Percentuale", 4},
                            {"Importo", importo},
                            {"ImportoMax", 100},
                            {"ImportoMin", 1},
                            {"ImportoLire", importo * 2000},
                            {"ImportoMaxLire", 200000},
                            {"ImportoMinLire", 2000},
                            {"Moneta", moneta},
                            {"Standard", standard},
                            {"CassaPrev", cassa}});
    }
    // Only the key and the code are written, which is enough for numbering and for recognising an
    // expense already present.
    void RigaSpesa(int riga, const QString& spesa) {
        Inserisci("QuotixSpese", {{"Anno", 2024}, {"NumRif", 7}, {"Riga", riga}, {"Spesa", spesa}});
    }
    QStringList Spese(const QString& colonne = "Riga, Spesa") const {
        return Righe("QuotixSpese", 2024, 7, colonne, "Riga");
    }
    long Standard(const QString& segno, const QString& moneta, const QString& iva = "", const QString& codice = "") {
        // Reset on each call, so a true afterwards comes from this call and not from an earlier
        // one.
        aggiunte = false;
        return documents::AggiungiSpeseStandard("QuotixSpese", 2024, 7, segno, moneta, iva, aggiunte, numErrore,
                                                testoErrore, codice);
    }
    long Cambia(const QString& vecchio, const QString& nuovo, const QString& segnoVecchio = "+",
                const QString& segnoNuovo = "+") {
        return documents::CambiaSpesaCliente("QuotixSpese", 2024, 7, vecchio, nuovo, segnoVecchio, segnoNuovo, "Euro",
                                             "", numErrore, testoErrore);
    }

    bool aggiunte = false;
    // Starts at -1 so that the 0 expected after a success has to be written by the service.
    long numErrore = -1;
    QString testoErrore = "x";
};

TEST_P(SpeseDocumento, ProssimaRigaDopoLaPiuAlta) {
    EXPECT_EQ(documents::UltimaRigaSpese("QuotixSpese", 2024, 7), 0);
    RigaSpesa(1, "A");
    RigaSpesa(2, "B");
    RigaSpesa(5, "C");
    // Row 9 belongs to another document and must not count. The gap between 2 and 5 isn't filled
    // either: the result is the highest row, not the number of rows.
    Inserisci("QuotixSpese", {{"Anno", 2024}, {"NumRif", 8}, {"Riga", 9}, {"Spesa", "X"}});
    EXPECT_EQ(documents::UltimaRigaSpese("QuotixSpese", 2024, 7), 5);
    // Spese is the catalogue, not a table of document rows, so its name is refused with an
    // exception.
    EXPECT_THROW(documents::UltimaRigaSpese("Spese", 2024, 7), ErroreEsecuzione);
}

TEST_P(SpeseDocumento, SpeseStandardPerMonetaDelDocumento) {
    struct {
        const char* nome;
        const char* moneta;
        const char* iva;
        // A euro document takes the euro and lire expenses with the plain amount, a lire document
        // takes the same two from the lire column: 1.5 becomes 3000 and 2 becomes 4000. Another
        // currency gets only its own. Rows are numbered in order of code, so BOLLO comes before
        // INC although it was inserted later.
        QStringList attese; // Riga|Spesa|Iva|Importo
    } casi[] = {
        {"documento in euro: spese in euro e in lire, importi semplici", "euro", "", {"1|BOLLO|ES|1.5", "2|INC|22|2"}},
        {"documento in lire: importi in lire", "L.", "", {"1|BOLLO|ES|3000", "2|INC|22|4000"}},
        {"terza moneta: solo le sue spese", "USD", "", {"1|DOG|22|9"}},
        {"codice iva del documento al posto di quello della spesa", "Euro", "04", {"1|BOLLO|04|1.5", "2|INC|04|2"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui("DELETE FROM QuotixSpese");
        EXPECT_EQ(Standard("+", c.moneta, c.iva), 0);
        EXPECT_TRUE(aggiunte);
        EXPECT_EQ(numErrore, 0);
        QStringList righe;
        for (const QString& r : Spese("Riga, Spesa, Iva, Importo")) {
            QStringList v = r.split('|');
            // Rewrites the amount as a plain number, so that 2 and 2.00 compare as equal whatever
            // text the database returns.
            v[3] = QString::number(v[3].toDouble());
            righe << v.join('|');
        }
        EXPECT_EQ(righe, c.attese);
    }
    // The rows are those of the last case, a euro document, so the limits are 100 and 1 and not
    // the lire ones. value(0) gives an empty string if there is no row.
    EXPECT_EQ(Righe("QuotixSpese", 2024, 7, "SoggRitAcc, Percentuale, ImportoMax, ImportoMin", "Riga").value(0),
              "S|4|100|1");
}

TEST_P(SpeseDocumento, SegnoVuotoOMenoNonAggiungeNulla) {
    for (const char* segno : {"", " ", "-"}) {
        SCOPED_TRACE(segno);
        EXPECT_EQ(Standard(segno, "Euro"), 0);
        EXPECT_FALSE(aggiunte);
        // The new sign is what is blank or minus here, so the new expense isn't added even though
        // the old sign is "+".
        EXPECT_EQ(Cambia("", "TRASP", "+", segno), 0);
    }
    EXPECT_TRUE(Spese().isEmpty());
    RigaSpesa(1, "TRASP");
    // With a minus sign the swap doesn't remove the old expense either, and 0 reports that nothing
    // changed.
    EXPECT_EQ(Cambia("TRASP", "IMB", "-", "-"), 0);
    EXPECT_EQ(Spese(), QStringList({"1|TRASP"}));
}

TEST_P(SpeseDocumento, SpeseStandardECassaPrevidenzaUnaVoltaSola) {
    EXPECT_FALSE(documents::CassaPrevPresente("QuotixSpese", 2024, 7));
    EXPECT_EQ(Standard("+", "Euro"), 0);
    // With a code given, only that expense is added, whether or not it is standard. CASSA goes to
    // row 3, after the two already there.
    EXPECT_EQ(Standard("+", "Euro", "", "CASSA"), 0);
    EXPECT_TRUE(aggiunte);
    EXPECT_TRUE(documents::CassaPrevPresente("QuotixSpese", 2024, 7));
    // The same additions again, and a standard expense named as the customer's: nothing is charged twice.
    EXPECT_EQ(Standard("+", "Euro"), 0);
    EXPECT_FALSE(aggiunte);
    // "inc" matches the INC already present regardless of case, so no row is added.
    EXPECT_EQ(Standard("+", "Euro", "", "inc"), 0);
    EXPECT_EQ(Spese(), QStringList({"1|BOLLO", "2|INC", "3|CASSA"}));
}

TEST_P(SpeseDocumento, UnCodiceConApiciNonEsceDalLetterale) {
    // The whole text is looked up as one code and matches nothing. Had the quote ended the
    // literal, the OR would have matched every expense in the catalogue.
    EXPECT_EQ(Standard("+", "Euro", "", "X' OR '1'='1"), 0);
    EXPECT_FALSE(aggiunte);
    EXPECT_TRUE(Spese().isEmpty());
}

TEST_P(SpeseDocumento, CambioDellaSpesaDelCliente) {
    // -1 reports a change, 0 that there was nothing to do. Removing TRASP from row 3 leaves 1 as
    // the highest, so IMB takes row 2; with nothing removed, it goes to row 4. An unknown new code
    // still removes the old one.
    struct {
        const char* nome;
        const char* vecchio;
        const char* nuovo;
        long risultato;
        QStringList attese;
    } casi[] = {
        {"da A a B: via A, aggiunta B dopo l'ultima rimasta", "TRASP", "IMB", -1, {"1|INC", "2|IMB"}},
        {"da A a nessuna: via A", "TRASP", "", -1, {"1|INC"}},
        {"da A a una spesa inesistente: via A", "TRASP", "NONCE", -1, {"1|INC"}},
        {"stessa spesa: nulla", "TRASP", "trasp", 0, {"1|INC", "3|TRASP"}},
        {"da nessuna a B: aggiunta", "", "IMB", -1, {"1|INC", "3|TRASP", "4|IMB"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui("DELETE FROM QuotixSpese");
        RigaSpesa(1, "INC");
        RigaSpesa(3, "TRASP");
        EXPECT_EQ(Cambia(c.vecchio, c.nuovo), c.risultato);
        EXPECT_EQ(Spese(), c.attese);
        EXPECT_EQ(numErrore, 0);
    }
}

TEST_P(SpeseDocumento, UnErroreRestituisceIlNumeroENonLasciaNullaAMeta) {
    RigaSpesa(1, "TRASP");
    // Makes the insert of IMB fail after the old expense has been deleted, so TRASP is still there
    // at the end only if the deletion is undone.
    IniettaGuasto("QuotixSpese", "INSERT", "NEW.Spesa = 'IMB'");
    const long r = Cambia("TRASP", "IMB");
    EXPECT_NE(r, 0);
    // A positive value is an error number, as opposed to the -1 of a successful change.
    EXPECT_GT(r, 0);
    EXPECT_EQ(numErrore, r);
    EXPECT_FALSE(testoErrore.isEmpty());
    EXPECT_EQ(Spese(), QStringList({"1|TRASP"})) << "the old expense stays";

    dbProva->Esegui("DELETE FROM QuotixSpese");
    // As a standard expense IMB falls between BOLLO and INC, so BOLLO has already been written
    // when the insert fails and has to be taken back.
    dbProva->Esegui("UPDATE Spese SET Standard = 'S' WHERE Spesa = 'IMB'");
    EXPECT_NE(Standard("+", "Euro"), 0);
    EXPECT_TRUE(Spese().isEmpty()) << "no standard expense half-added";
    EXPECT_FALSE(aggiunte);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(SpeseDocumento);

} // namespace
