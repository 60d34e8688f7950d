/*
 * Checks the copy of a document's expenses from one year and number to another within QuotixSpese.
 * The tests compare the rows under the source and target numbers before and after, then cover an
 * empty source, field values that override the copied ones and a collision with an existing key.
 * The last test calls the variant that returns the failure in a structure instead of showing it.
 */
#include "CopiaDocumento.h"

#include "DocumentiDiProva.h"
#include "ServiziMostrati.h"

namespace {

// Year and NumRif are left out on purpose: they differ between source and copy, and with them the
// two lists could never be equal.
const QString kColonne = "Riga, Spesa, Descrizione, Iva, Percentuale, Importo";

class CopiaDocumento : public ProvaDocumenti {
protected:
    void Spesa(int numero, int riga, const QString& spesa, double importo) {
        Inserisci("QuotixSpese", {{"Anno", 2024},
                                  {"NumRif", numero},
                                  {"Riga", riga},
                                  {"Spesa", spesa},
                                  {"Descrizione", "Spesa " + spesa},
                                  {"Iva", "22"},
                                  {"Percentuale", 1.5},
                                  {"Importo", importo}});
    }
};

TEST_P(CopiaDocumento, LeSpeseVannoSottoIlNuovoNumeroEQuelleDiOrigineRestano) {
    Spesa(1, 1, "TRA", 10.25);
    Spesa(1, 2, "IMB", 3);
    Spesa(1, 3, "BOL", 2);
    Spesa(9, 7, "GIA", 1); // already under the new key: it stays
    const QStringList origine = Righe("QuotixSpese", 2024, 1, kColonne, "Riga");
    const QStringList giaPresenti = Righe("QuotixSpese", 2024, 9, kColonne, "Riga");
    EXPECT_EQ(mostrati::CopiaDocumento(2024, 1, 2024, 9, "QuotixSpese", "QuotixSpese"), 0);
    EXPECT_EQ(Righe("QuotixSpese", 2024, 1, kColonne, "Riga"), origine);
    // The copies keep their Riga values 1, 2 and 3, so in Riga order they come before the row 7
    // that was already there.
    EXPECT_EQ(Righe("QuotixSpese", 2024, 9, kColonne, "Riga"), origine + giaPresenti);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(CopiaDocumento, SenzaSpeseNonScriveNulla) {
    EXPECT_EQ(mostrati::CopiaDocumento(2024, 1, 2024, 9, "QuotixSpese", "QuotixSpese"), 0);
    EXPECT_EQ(Conta("QuotixSpese"), 0);
}

// The list alternates field names and values, applied over the copied row. NumRif 12 therefore
// beats the target number 9, and nothing is written under 9.
TEST_P(CopiaDocumento, UnCampoDellElencoVinceSulNuovoNumero) {
    Spesa(1, 1, "TRA", 10);
    EXPECT_EQ(mostrati::CopiaDocumento(2024, 1, 2024, 9, "QuotixSpese", "QuotixSpese",
                                       {"NumRif", 12, "Descrizione", "cambiata"}),
              0);
    EXPECT_EQ(Conta("QuotixSpese", "NumRif = 9"), 0);
    EXPECT_EQ(Righe("QuotixSpese", 2024, 12, "Descrizione", "Riga"), QStringList{"cambiata"});
}

TEST_P(CopiaDocumento, UnErroreDiScritturaRispondeUnoELasciaLeRigheGiaCopiate) {
    Spesa(1, 1, "TRA", 10);
    Spesa(1, 2, "IMB", 3);
    Spesa(9, 2, "GIA", 1); // the second copy collides with this key
    EXPECT_EQ(mostrati::CopiaDocumento(2024, 1, 2024, 9, "QuotixSpese", "QuotixSpese"), 1);
    // Row 1 was written before row 2 collided, and it stays: the copy does not undo its own work.
    // Row 2 is still the earlier "GIA", not overwritten by "IMB".
    EXPECT_EQ(Righe("QuotixSpese", 2024, 9, "Spesa", "Riga"), (QStringList{"TRA", "GIA"}));
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    // the record that collides is named, with what to do about it; no routine, no talk of disk space
    const QString testo = dialoghi->mostrati()[0].testo;
    EXPECT_TRUE(testo.startsWith("Errore(3022): La spesa alla riga 2 del preventivo 9/2024 esiste già, rimasta da un "
                                 "altro preventivo: nessun dato è stato cambiato\r\nLe righe rimaste sotto quel "
                                 "numero vanno tolte"))
        << testo.toStdString();
    for (const char* estraneo : {"GestRecordset", "CopiaDocumento", "spazio su disco"})
        EXPECT_FALSE(testo.contains(QLatin1String(estraneo))) << estraneo;
}

// The silent form tells nothing and describes the failure, so that its caller can roll back first.
TEST_P(CopiaDocumento, SenzaMessaggiDescriveIlGuastoENonMostraNulla) {
    Spesa(1, 1, "TRA", 10);
    Spesa(9, 1, "GIA", 1);
    const documents::EsitoTrasferimento esito =
        documents::CopiaDocumentoSenzaMessaggi(2024, 1, 2024, 9, "QuotixSpese", "QuotixSpese");
    EXPECT_EQ(esito.risultato, 1);
    EXPECT_EQ(esito.numero, 3022);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    // A source table the copy cannot use is also reported through the structure, with a number of
    // its own, and still without a message.
    EXPECT_EQ(documents::CopiaDocumentoSenzaMessaggi(2024, 1, 2024, 9, "Clienti", "QuotixSpese").numero, 3265);
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
    // Number 8 has no rows, so the same source that collided under 9 is copied: the earlier
    // failures do not affect later calls.
    EXPECT_EQ(documents::CopiaDocumentoSenzaMessaggi(2024, 1, 2024, 8, "QuotixSpese", "QuotixSpese").risultato, 0);
    EXPECT_EQ(Righe("QuotixSpese", 2024, 8, "Spesa", "Riga"), QStringList{"TRA"});
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CopiaDocumento);

} // namespace
