/*
 * Checks that deleting a document removes its rows, level rows and expenses together, and its
 * FatAccum rows only for types "f" and "F". The fixture writes a document of known size, and the
 * tests count what is left under its number and read the lock, which stays in state "6" after a
 * deletion, failed or not.
 */
#include "CancellazioneDocumento.h"

#include "DocumentiDiProva.h"
#include "ServiziMostrati.h"

namespace {

class CancellazioneDocumento : public ProvaDocumenti {
protected:
    void Documento(int numero) {
        Riga(2024, numero, 1, "uno");
        Riga(2024, numero, 2, "due");
        Livello(2024, numero, 1, "40", "");
        Inserisci("QuotixSpese", {{"Anno", 2024}, {"NumRif", numero}, {"Riga", 1}, {"Spesa", "TRA"}});
        Inserisci("FatAccum", {{"FatAnno", 2024}, {"FatNumRif", numero}, {"Riga", 1}, {"Importo", 5}});
    }
    // Two rows, one level row and one expense: 4 means untouched, 0 fully deleted. FatAccum is
    // counted apart because its fate depends on the type.
    int Tutte(int numero) const {
        const QString c = "Anno = 2024 AND NumRif = " + QString::number(numero);
        return Conta("QuotixDett", c) + Conta("QuotixLiv", c) + Conta("QuotixSpese", c);
    }
    long Cancella(const QString& tipo, int numero = 1) {
        return mostrati::CancellaDocumento(tipo, 2024, numero, alias);
    }
    QString alias = "Standard";
};

TEST_P(CancellazioneDocumento, TogliTutteLeRigheDelDocumentoEFatAccumSoloPerUnaFattura) {
    struct Caso {
        const char* tipo;
        int fatAccumRimaste;
    };
    const Caso casi[] = {{"P", 1}, {"f", 0}, {"F", 0}};
    int numero = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        Documento(numero);
        // A neighbour with the same contents shows that only the requested number is deleted.
        Documento(numero + 100);
        EXPECT_EQ(Cancella(c.tipo, numero), 0);
        EXPECT_EQ(Tutte(numero), 0);
        EXPECT_EQ(Conta("FatAccum", "FatNumRif = " + QString::number(numero)), c.fatAccumRimaste);
        EXPECT_EQ(Tutte(numero + 100), 4);
        EXPECT_EQ(StatoBlocco(2024, numero, c.tipo), "6");
        // The deletion leaves its lock held, so it is released before the next type's document is
        // locked.
        shell::SbloccaDocumento(nullptr, -1);
        ++numero;
    }
    EXPECT_TRUE(dialoghi->mostrati().isEmpty());
}

TEST_P(CancellazioneDocumento, UnDocumentoVuotoSiCancellaSenzaErrori) {
    EXPECT_EQ(Cancella("P"), 0);
}

TEST_P(CancellazioneDocumento, UnDocumentoInUsoNonVieneToccato) {
    Documento(1);
    Inserisci("LockGest", {{"Tipo", "P"}, {"Anno", 2024}, {"NumReg", 1}, {"Utente", "bruno"}, {"Stato", "7"}});
    EXPECT_EQ(Cancella("P"), 1);
    EXPECT_EQ(Tutte(1), 4);
    EXPECT_EQ(StatoBlocco(2024, 1), "7");
    EXPECT_EQ(dialoghi->mostrati().size(), 1);
}

// The deletion is all or nothing: a fault on the level rows leaves the rows too.
TEST_P(CancellazioneDocumento, UnGuastoSuiLivelliNonCancellaNulla) {
    Documento(1);
    IniettaGuasto("QuotixLiv", "DELETE");
    const long esito = Cancella("F");
    EXPECT_NE(esito, 0);
    // 1 is the answer for a document in use, so a fault must give another number, the one quoted
    // in the message.
    EXPECT_NE(esito, 1);
    EXPECT_EQ(Tutte(1), 4);
    EXPECT_EQ(Conta("FatAccum"), 1);
    EXPECT_EQ(StatoBlocco(2024, 1, "F"), "6");
    ASSERT_EQ(dialoghi->mostrati().size(), 1);
    EXPECT_TRUE(dialoghi->mostrati()[0].testo.contains("Errore(" + QString::number(esito) + "): "));
}

TEST_P(CancellazioneDocumento, LeCancellazioniSingoleRiferisconoIlNumeroDiErrore) {
    Documento(1);
    EXPECT_EQ(mostrati::CancellaRigheTabella("QuotixSpese", 2024, 1, "NumRif"), 0);
    EXPECT_EQ(Conta("QuotixSpese"), 0);
    EXPECT_EQ(mostrati::CancellaFatAccum(2024, 1), 0);
    EXPECT_EQ(Conta("FatAccum"), 0);
    // The last argument names the key column. A whole condition in its place, or NumRif on
    // FatAccum, whose number is in FatNumRif, gives an error number and a message.
    EXPECT_NE(mostrati::CancellaRigheTabella("QuotixDett", 2024, 1, "NumRif = 1 OR 1"), 0);
    EXPECT_NE(mostrati::CancellaRigheTabella("FatAccum", 2024, 1, "NumRif"), 0);
    EXPECT_EQ(Conta("QuotixDett"), 2);
    EXPECT_EQ(dialoghi->mostrati().size(), 2);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CancellazioneDocumento);

} // namespace
