/*
 * Checks DecodCodBarLiv, which splits a typed code into an article part of a given length and the
 * barcode segments of up to two levels, and looks them up in the database. The fixture fills the
 * tables with articles, groups and levels chosen so that a wrong order of search or a missing
 * check gives a different answer. The code is passed in and out: it becomes the article's code on
 * success and must stay as typed on failure. Barcode prefixes are kept in program globals, so they
 * have to be cleared whenever a test changes the parameters they come from.
 */
#include "CrvCodBar.h"

#include <gtest/gtest.h>

#include "Globali.h"
#include "MessaggiDiProva.h"
#include "ProvaProgramma.h"

using quote_rows::DecodCodBarLiv;

namespace {

// Forgets the barcode prefixes kept by the program, so that each test reads its own.
void DimenticaPrefissi() {
    auto& g = shell::globali();
    g.gsTipiBarCode.clear();
    g.gsPrefBarCode.clear();
}

// Articles with levels, two level groups with their barcode segments, and the traps around them.
class CodiciComposti : public ProvaProgramma {
protected:
    // The base may skip or fail the test, and then the rows below must not be inserted. The number
    // given to each group is the length of its segment: 2 characters for TAG and 3 for COL, so
    // 1234567 02 B02 is MAGLIA, size M, colour BLU.
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        DimenticaPrefissi();
        gruppo("TAG", "Taglie", 2);
        gruppo("COL", "Colori", 3);
        gruppo("NUM", "Numeri", 2);
        gruppo("ZER", "Senza codice a barre", 0);
        livello("TAG", "S", "Taglia S", "01");
        livello("TAG", "M", "Taglia M", "02");
        livello("TAG", "L", "Taglia L", "03");
        livello("COL", "ROS", "Rosso", "R01");
        livello("COL", "BLU", "Blu", "B02");
        livello("COL", "BIA", "Bianco", "B");
        // With an empty segment stored here, looking up an empty rest would find NER. The code
        // 123456702, which ends after the size, must fail instead.
        livello("COL", "NER", "Nero", "");       // no segment of its own
        livello("NUM", "42", "Numero 42", "05"); // "05" is a level of NUM only
        livello("ZER", "U", "Unica", "01");

        articolo("MAGLIA", "Maglia girocollo", "1234567", "TAG", "COL");
        articolo("CAPPELLO", "Cappello di lana", "76543210", "TAG", "");     // EAN-8 of 7654321
        articolo("GIACCA", "Giacca a vento", "8001211122231", "TAG", "COL"); // EAN-13 of prefix 80012 + 1112223
        // FALSO and VERO both answer to the article part 2222222, FALSO through its EAN-8 form
        // with check digit 0. Its group NUM has no segment 01, so the search must go on to VERO,
        // where 01 is size S.
        articolo("FALSO", "Trovato per primo", "22222220", "NUM", "");       // EAN-8 of 2222222
        articolo("VERO", "Trovato dopo", "2222222", "TAG", "");
        // The segment 01 does exist in group ZER, so only the group's length of 0 makes this
        // article's code fail.
        articolo("ZERO", "Gruppo senza lunghezza", "3333333", "ZER", "");
        articolo("PREFISSO", "Codice 128 con prefisso", "AB4444444", "TAG", "");
        articolo("NEGATIVO", "Codice con il segno meno", "-123456", "TAG", "");
        Inserisci("Articoli", {{"Articolo", "SENZALIV"}, {"Descrizione", "Senza livelli"}, {"BarCode", "5555555"}});
    }
    // Clears the globals again so that prefixes read here do not reach tests that run later in the
    // same process.
    void TearDown() override {
        DimenticaPrefissi();
        ProvaProgramma::TearDown();
    }

    void gruppo(const char* codice, const char* descrizione, int lunghezza) {
        Inserisci("LivGruppi", {{"LivGruppo", codice}, {"Descrizione", descrizione}, {"LunCodBarre", lunghezza}});
    }
    // Writes the level and its place in the group as two rows. A segment counts only within its
    // group, which is why 05 fails for an article of group TAG.
    void livello(const char* gruppo, const char* codice, const char* descrizione, const char* barre) {
        Inserisci("Livelli", {{"Livello", codice}, {"Descrizione", descrizione}, {"LivBarCode", barre}});
        Inserisci("LivComp", {{"LivGruppo", gruppo}, {"Livello", codice}, {"Ordine", 1}});
    }
    void articolo(const char* codice, const char* descrizione, const char* barre, const char* gruppo1,
                  const char* gruppo2) {
        Inserisci("Articoli", {{"Articolo", codice},
                               {"Descrizione", descrizione},
                               {"BarCode", barre},
                               {"LivGruppo1", gruppo1},
                               {"LivGruppo2", gruppo2}});
    }

    MessaggiDiProva messaggi;
};

// The texts expected on success default to empty, so a failing case can stop at decodificato.
struct CasoComposto {
    const char* nome;
    const char* codice;
    int lunghezzaArticolo;
    const char* prefisso13; // personal "BarCode"/"CodIniLiv13"
    const char* prefisso12; // personal "BarCode"/"CodIniLiv12"
    bool decodificato;
    const char* articolo = "";
    const char* descrizione = "";
    const char* livello1 = "";
    const char* desLivello1 = "";
    const char* livello2 = "";
    const char* desLivello2 = "";
};

} // namespace

// The engine comes from the fixture's parameter, so the cases are a table inside the test.
class CodiceComposto : public CodiciComposti {};

// Worked cases: with prefix 80012, the part 1112223 makes 800121112223, whose check digit 1
// completes GIACCA's barcode, while without the prefix nothing is found. For 765432103ZZZ,
// CAPPELLO has one group, so 03 gives L, ZZZ is ignored and level 2 gets the marker. In 123456701B
// the rest is shorter than the 3 characters of COL and is looked up as B, giving BIA.
TEST_P(CodiceComposto, DecodesEachCaseOfTheTable) {
    const CasoComposto casi[] = {
        {"ArticleAndBothLevels", "123456702B02", 7, "", "", true, "MAGLIA", "Maglia girocollo", "M", "Taglia M", "BLU",
         "Blu"},
        {"CharactersAfterTheSegmentsIgnored", "123456703R01XYZ", 7, "", "", true, "MAGLIA", "Maglia girocollo", "L",
         "Taglia L", "ROS", "Rosso"},
        {"ShortRestLookedUpAsItStands", "123456701B", 7, "", "", true, "MAGLIA", "Maglia girocollo", "S", "Taglia S",
         "BIA", "Bianco"},
        {"EmptyLevel2SegmentNotLookedUp", "123456702", 7, "", "", false},
        {"UnknownLevel2", "123456702X99", 7, "", "", false},
        {"UnknownLevel1", "123456799B02", 7, "", "", false},
        {"Level1OfAnotherGroup", "123456705B02", 7, "", "", false},
        {"OneGroupGivesTheMarker", "765432103ZZZ", 7, "", "", true, "CAPPELLO", "Cappello di lana", "L", "Taglia L",
         "~ç~", ""},
        {"Ean8CandidateWithoutPrefix", "765432101", 7, "", "", true, "CAPPELLO", "Cappello di lana", "S", "Taglia S",
         "~ç~", ""},
        {"Ean13CandidateWithPrefix", "111222302R01", 7, "80012", "", true, "GIACCA", "Giacca a vento", "M", "Taglia M",
         "ROS", "Rosso"},
        {"Ean13NotTriedWithoutPrefix", "111222302R01", 7, "", "", false},
        {"LaterKindFindsAnotherArticle", "222222201", 7, "", "", true, "VERO", "Trovato dopo", "S", "Taglia S", "~ç~",
         ""},
        {"GroupWithoutSegmentLengthFails", "333333301", 7, "", "", false},
        {"ArticleWithoutLevelsNeverMatches", "555555501", 7, "", "", false},
        {"Code128WithPrefix", "444444402", 7, "", "AB", true, "PREFISSO", "Codice 128 con prefisso", "M", "Taglia M",
         "~ç~", ""},
        {"NegativeEanCandidateSkipped", "-12345602", 7, "", "", true, "NEGATIVO", "Codice con il segno meno", "M",
         "Taglia M", "~ç~", ""},
        {"ShorterArticlePart", "12345670201", 5, "", "", false},
        {"UnknownArticle", "999999901R01", 7, "", "", false},
        {"QuoteInTheCode", "12'456701R01", 7, "", "", false},
        {"CodeOfTheArticlePartLengthOnly", "1234567", 7, "", "", false},
        {"ShorterThanTheArticlePart", "12345", 7, "", "", false},
    };
    for (const CasoComposto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Without this, the prefixes read for an earlier case would still be in use after the
        // parameters below change.
        DimenticaPrefissi();
        primo.menu.ImpostaParPersonale(QStringLiteral("BarCode"), QStringLiteral("CodIniLiv13"),
                                       QString::fromUtf8(c.prefisso13));
        primo.menu.ImpostaParPersonale(QStringLiteral("BarCode"), QStringLiteral("CodIniLiv12"),
                                       QString::fromUtf8(c.prefisso12));
        // A fresh copy for each case, since the call overwrites it on success; the outputs are
        // also new, so no value carries over from the case before.
        QString codice = QString::fromUtf8(c.codice);
        QString descrizione, livello1, desLivello1, livello2, desLivello2;
        const bool esito =
            DecodCodBarLiv(c.lunghezzaArticolo, codice, descrizione, livello1, desLivello1, livello2, desLivello2);
        EXPECT_EQ(esito, c.decodificato);
        if (c.decodificato) {
            EXPECT_EQ(codice, QString::fromUtf8(c.articolo));
            EXPECT_EQ(descrizione, QString::fromUtf8(c.descrizione));
            EXPECT_EQ(livello1, QString::fromUtf8(c.livello1));
            EXPECT_EQ(desLivello1, QString::fromUtf8(c.desLivello1));
            // The marker contains a character outside ASCII, so the expected text has to be read
            // as UTF-8 to compare equal.
            EXPECT_EQ(livello2, QString::fromUtf8(c.livello2));
            EXPECT_EQ(desLivello2, QString::fromUtf8(c.desLivello2));
        } else {
            EXPECT_EQ(codice, QString::fromUtf8(c.codice)) << "a code not decoded stays as typed";
        }
    }
    // Checked once for the whole table, so a case such as the one with a quote in the code must
    // also get through its queries without an error being shown.
    EXPECT_TRUE(messaggi.testi().isEmpty()) << "a code that is not decoded is no error";
}

// The prefix 12 and the five characters 44444 make the seven digits of an EAN-8; the check digit 1
// completes 12444441. The remaining 03 is size L.
TEST_P(CodiceComposto, AnEan8PrefixMakesAShorterArticlePartAnEan8Candidate) {
    primo.menu.ImpostaParPersonale(QStringLiteral("BarCode"), QStringLiteral("CodIniLivE8"), QStringLiteral("12"));
    articolo("CALZA", "Calza corta", "12444441", "TAG", ""); // EAN-8 of 12 + 44444
    QString codice = QStringLiteral("4444403");
    QString descrizione, livello1, desLivello1, livello2, desLivello2;
    ASSERT_TRUE(DecodCodBarLiv(5, codice, descrizione, livello1, desLivello1, livello2, desLivello2));
    EXPECT_EQ(codice, QStringLiteral("CALZA"));
    EXPECT_EQ(livello1, QStringLiteral("L"));
}

// The article part takes all 7 characters and leaves nothing for a level, so the answer must come
// before the connection is used.
TEST_P(CodiceComposto, AShortCodeAsksNothingOfTheDatabase) {
    shell::globali().ggGestConn = nullptr; // any query would now fail and be shown
    QString codice = QStringLiteral("1234567");
    QString descrizione, livello1, desLivello1, livello2, desLivello2;
    EXPECT_FALSE(DecodCodBarLiv(7, codice, descrizione, livello1, desLivello1, livello2, desLivello2));
    EXPECT_TRUE(messaggi.testi().isEmpty());
}

// The article is still found, but its levels can no longer be read. Unlike an unknown code, this
// must show one message, and the typed code must survive it.
TEST_P(CodiceComposto, AFailingQueryIsShownAndAnswersFalse) {
    dbProva->Esegui(QStringLiteral("DROP TABLE LivComp"));
    messaggi.Rispondi(1);
    QString codice = QStringLiteral("123456702B02");
    QString descrizione, livello1, desLivello1, livello2, desLivello2;
    EXPECT_FALSE(DecodCodBarLiv(7, codice, descrizione, livello1, desLivello1, livello2, desLivello2));
    EXPECT_EQ(codice, QStringLiteral("123456702B02"));
    ASSERT_EQ(messaggi.testi().size(), 1);
    EXPECT_TRUE(messaggi.testi().first().startsWith(QStringLiteral("Errore(")))
        << messaggi.testi().join('|').toStdString();
}

// The part 9E99999 reads as a number in exponent form, far above the largest double of about
// 1.8E308, so the conversion overflows.
TEST_P(CodiceComposto, AnEanCandidateBeyondADoubleIsShownAndAnswersFalse) {
    messaggi.Rispondi(1);
    QString codice = QStringLiteral("9E9999901");
    QString descrizione, livello1, desLivello1, livello2, desLivello2;
    EXPECT_FALSE(DecodCodBarLiv(7, codice, descrizione, livello1, desLivello1, livello2, desLivello2));
    // the message names no routine of the program
    EXPECT_EQ(messaggi.testi(), QStringList{"Errore(6): Overflow"});
}

// The tests above are parameterised and run only through an instantiation, which this line
// supplies.
QUOTIX_SU_ENTRAMBI_I_MOTORI(CodiceComposto);
