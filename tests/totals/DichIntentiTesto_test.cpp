/*
 * Checks the text printed for a customer's declarations of intent and the total amount returned
 * with it. The first tests try the section handling on plain strings; the others store
 * declarations and an account row, set a template through the menu parameters and compare the
 * whole text. Testo is the path they share: it resets the outputs kept in the fixture, calls
 * TestoDichIntenti for customer 01-01-C1 and shows the collected messages. A test therefore reads
 * `importo` and the three r values after the call they belong to.
 */
#include "DichIntentiTesto.h"

#include "AmbienteTotali.h"
#include "DialoghiScriptati.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

using namespace totals;

namespace {

// The fixed first line of the built-in text, used when no template is set; the tests add the
// declaration lines to it.
const char* const kRigaFissa = "Oper. non imponib.ai sensi ART.8/C DPR 633/72 e succ.mod.";

// Each case gives a text, a tag and whether the section is kept. From "a§M0§b§/M0§c" keeping
// yields "abc" and dropping yields "ac": the markers go either way, the content only when dropped.
// Tag MUL must leave M-UL alone, and a section without both markers stays as it is.
TEST(TrattaSezioneTesto, RetainsOrDropsEverySectionOfTheTag) {
    struct Caso {
        const char* testo;
        const char* tag;
        bool mantieni;
        const char* atteso;
    } casi[] = {
        {"a§M0§b§/M0§c", "M0", true, "abc"},
        {"a§M0§b§/M0§c", "M0", false, "ac"},
        {"a§m0§b§/M0§c", "M0", true, "abc"}, // markers found without regard to case
        {"§X§1§/X§-§X§2§/X§", "X", true, "1-2"},
        {"§X§1§/X§-§X§2§/X§", "X", false, "-"},
        {"a§M-UL§\r\n§/M-UL§b", "M-UL", false, "ab"},
        {"a§MUL§b§/MUL§c§M-UL§d§/M-UL§", "MUL", false, "ac§M-UL§d§/M-UL§"},
        {"a§M0§b", "M0", true, "a§M0§b"},    // no closing marker: left as it is
        {"a§/M0§b", "M0", false, "a§/M0§b"}, // no opening marker
        {"", "M0", true, ""},
    };
    // The section sign takes two bytes in UTF-8, so both the text and the expected result go
    // through fromUtf8.
    for (const Caso& c : casi)
        EXPECT_EQ(TrattaSezioneTesto(QString::fromUtf8(c.testo), c.tag, c.mantieni), QString::fromUtf8(c.atteso))
            << c.testo << " " << c.tag << " " << c.mantieni;
}

// With the markers in the wrong order the text must come back unchanged, whether the section is to
// be kept or dropped.
TEST(TrattaSezioneTesto, ClosingMarkerBeforeItsOpeningEndsTheHandling) {
    for (bool mantieni : {true, false})
        EXPECT_EQ(TrattaSezioneTesto(QString::fromUtf8("a§/M0§b§M0§c"), "M0", mantieni),
                  QString::fromUtf8("a§/M0§b§M0§c"));
}

// Starts each test with an account that has no text and progressive number 0, so whatever is
// printed comes from the declarations a test adds, and "NO" is the answer when there is nothing to
// print.
class DichIntentiTesto : public ProvaTotali {
protected:
    void SetUp() override {
        ProvaTotali::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ContoCliente("", 0);
    }

    // Deletes every account before inserting, so a test can call it again to change the account
    // and there is still one row for C1. The amount is 5000 even when nothing is printed, which
    // lets the tests check that it is not returned by mistake.
    void ContoCliente(const QString& dicIntenti, int nrPrg) {
        dbProva->Esegui("DELETE FROM PianoConti");
        Inserisci("PianoConti", {{"Gruppo", "01"},
                                 {"Mastro", "01"},
                                 {"Conto", "C1"},
                                 {"DicIntenti", dicIntenti},
                                 {"NrPrgIntenti", nrPrg},
                                 {"DataRicComIntenti", QDate(2024, 2, 3)},
                                 {"NrDichIntenti", 77},
                                 {"DataDichIntenti", QDate(2024, 1, 20)},
                                 {"ImportoDichIntenti", 5000.0}});
    }

    // Derives all values from the number, so a text shows which declaration it came from: number 2
    // gives register 12 of 02/01/2024, declaration 102 of 02/12/2023 and amount 2000. The number
    // is also the day of both dates and must be a valid day of the month. `altri` replaces a
    // column or adds one, matching names with regard to case.
    void Dichiarazione(int numero, const QString& attivo, const QList<QPair<QString, QVariant>>& altri = {}) {
        QList<QPair<QString, QVariant>> v = {{"Gruppo", "01"},
                                             {"Mastro", "01"},
                                             {"Conto", "C1"},
                                             {"PdcDicIntenti", numero},
                                             {"Attivo", attivo},
                                             {"NrPrgIntenti", 10 + numero},
                                             {"DataRicComIntenti", QDate(2024, 1, numero)},
                                             {"NrDichIntenti", 100 + numero},
                                             {"DataDichIntenti", QDate(2023, 12, numero)},
                                             {"ImportoDichIntenti", 1000.0 * numero}};
        for (const auto& a : altri) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto& c) { return c.first == a.first; });
            if (it != v.end())
                it->second = a.second;
            else
                v += a;
        }
        Inserisci("PdcDicIntenti", v);
    }

    // The parameter name must be the one Testo passes to TestoDichIntenti, or the template would
    // not be found.
    void Modello(const QString& testo) { menu.ImpostaParPersonale("Fatture", "DichIntentiTab", testo); }

    QString Testo(const QVariant& numero = 0, const QString& dicIntenti = QString(),
                  const QString& riserva = QString()) {
        // Starting from -1 makes an expected amount of 0 prove that the call wrote it; the r
        // values start at 0 because -999 is expected from them.
        importo = -1;
        r1 = r2 = r3 = 0;
        util::MessaggiServizio messaggi;
        const QString testo = TestoDichIntenti("01", "01", "C1", dicIntenti, "DichIntentiTab", riserva, importo, false,
                                               numero, r1, r2, r3, messaggi);
        // Messages are collected during the call and shown afterwards, which is how the scripted
        // dialogs of a test come to see them.
        util::MostraMessaggi(messaggi);
        return testo;
    }

    double importo = 0;
    double r1 = 0, r2 = 0, r3 = 0;
};

// The inactive declaration 1 must leave no trace in the text or in the amount, which is 2000 and
// not 3000. The two blanks after "del" belong to the expected text.
TEST_P(DichIntentiTesto, OneActiveDeclarationWithTheBuiltInText) {
    Dichiarazione(1, "N");
    Dichiarazione(2, "S");
    EXPECT_EQ(Testo(), QString::fromUtf8(kRigaFissa) +
                           "\r\nVostra dich. nr.102 del  02/12/2023 - Nostra Reg. 12 del 02/01/2024");
    EXPECT_EQ(importo, 2000.0);
    EXPECT_EQ(r1, -999.0);
    EXPECT_EQ(r2, -999.0);
    EXPECT_EQ(r3, -999.0);
}

// Declaration 2 is inserted first but printed second, so the order does not follow insertion. A
// lower-case "s" counts as active, and the amounts add up: 1000 + 2000.
TEST_P(DichIntentiTesto, TwoActiveDeclarationsOneLineEach) {
    Dichiarazione(2, "S");
    Dichiarazione(1, "s");
    EXPECT_EQ(Testo(), QString::fromUtf8(kRigaFissa) +
                           "\r\nVostra dich. nr.101 del  01/12/2023 - Nostra Reg. 11 del 01/01/2024\r\n"
                           "Vostra dich. nr.102 del  02/12/2023 - Nostra Reg. 12 del 02/01/2024");
    EXPECT_EQ(importo, 3000.0);
}

// With a receipt protocol the built-in text has another second line, and the fixed line comes
// again for each declaration, with no line break between the two copies.
TEST_P(DichIntentiTesto, ReceiptProtocolOfTheFirstMakesTheTextRepeatWhole) {
    Dichiarazione(1, "S", {{"ProtRicezione", "PR-1"}});
    Dichiarazione(2, "S", {{"ProtRicezione", "PR-2"}});
    const QString una = QString::fromUtf8(kRigaFissa) + "\r\nProtocollo ricezione agenzia delle entrate: ";
    EXPECT_EQ(Testo(), una + "PR-1" + una + "PR-2");
    EXPECT_EQ(importo, 3000.0);
}

// Between RigIni and RigFin the block is written once per declaration. M1 is kept for the first,
// M2 for the second, MUL for the last and M-UL for the one before it; Rif1 to Rif3 follow
// RifComunicIntenti. Missing values print as nothing, but an amount of 0 prints "0". Placeholders
// outside the block, such as the last §NrRic§, stay as they are.
TEST_P(DichIntentiTesto, EveryPlaceholderAndPerRowSection) {
    Dichiarazione(3, "S",
                  {{"Descrizione", "Fornitura 2024"},
                   {"ProtRicezione", "PR-3"},
                   {"DataRicAE", QDate(2024, 2, 14)},
                   {"ImportoDichIntenti", 12345.5},
                   {"DataDAIntenti", QDate(2024, 1, 1)},
                   {"DataAIntenti", QDate(2024, 12, 31)},
                   {"RifComunicIntenti", 2}});
    Dichiarazione(4, "S", {{"RifComunicIntenti", 1}, {"ImportoDichIntenti", 0.0}});
    Modello("Testa §Codice§ §/Codice§ "
            "§RigIni§[§M1§primo §/M1§§M2§altro §/M2§§Rif1§R1 §/Rif1§§Rif2§R2 §/Rif2§§Rif3§R3 §/Rif3§"
            "§codice§|§Descr§|§ProtRicez§|§AnnoRicAgEn§|§DtRicAgEn§|§NrRic§|§DtRic§|§NrDich§|§DtDich§|§Importo§|"
            "§DataDa§|§DataA§§MUL§ ultimo§/MUL§§M-UL§;§/M-UL§]§RigFin§ coda §NrRic§");
    EXPECT_EQ(Testo(), QString::fromUtf8("Testa §Codice§ §/Codice§ "
                                         "[primo R2 3|Fornitura 2024|PR-3|2024|14/02/2024|13|03/01/2024|103|"
                                         "03/12/2023|12.345,5|01/01/2024|31/12/2024;]"
                                         "[altro R1 4|||||14|04/01/2024|104|04/12/2023|0|| ultimo] coda §NrRic§"));
    EXPECT_EQ(importo, 12345.5);
}

// Section M0 is kept with one declaration and Mn with several, so adding the second changes the
// word as well as the number of copies.
TEST_P(DichIntentiTesto, CountSectionsOfTheWholeTemplate) {
    Modello("§M0§una§/M0§§Mn§più§/Mn§ §NrDich§");
    Dichiarazione(1, "S");
    EXPECT_EQ(Testo(), QString::fromUtf8("una 101"));
    Dichiarazione(2, "S");
    // Without row blocks the whole template is the block, once per declaration.
    EXPECT_EQ(Testo(), QString::fromUtf8("più 101più 102"));
}

TEST_P(DichIntentiTesto, TemplateChoice) {
    Dichiarazione(1, "S");
    // The fallback when the parameter is blank; the parameter first when set.
    EXPECT_EQ(Testo(0, "", "riserva §NrDich§"), "riserva 101");
    Modello("parametro §NrDich§");
    EXPECT_EQ(Testo(0, "", "riserva §NrDich§"), "parametro 101");
    // The customer's own "§...§" text is the template, and no "£" insert applies to it.
    EXPECT_EQ(Testo(0, QString::fromUtf8("§proprio £x£ §NrRic§§")), QString::fromUtf8("proprio £x£ 11"));
}

// A customer's text between pound signs takes the place of the stretch between pound signs in the
// template. Text without them, or with only a blank between them, leaves the template's own words;
// the signs themselves are not printed.
TEST_P(DichIntentiTesto, PoundInsertOfTheCustomersText) {
    Dichiarazione(1, "S");
    Modello(QString::fromUtf8("Esente £parole del modello£ nr.§NrDich§"));
    EXPECT_EQ(Testo(0, QString::fromUtf8("£art. 8 bis£")), "Esente art. 8 bis nr.101");
    EXPECT_EQ(Testo(0, "altro"), "Esente parole del modello nr.101");
    EXPECT_EQ(Testo(0, QString::fromUtf8("£ £")), "Esente parole del modello nr.101");
}

TEST_P(DichIntentiTesto, ChosenNumberInactiveDeclarationsAndFallBackToTheAccount) {
    Modello("n.§NrDich§");
    Dichiarazione(1, "N");
    Dichiarazione(2, "N");
    // No number: only active declarations, and inactive ones do not fall back to the account.
    EXPECT_EQ(Testo(0), "NO");
    EXPECT_EQ(importo, 0.0);
    // A chosen number is taken active or not.
    EXPECT_EQ(Testo(2), "n.102");
    EXPECT_EQ(importo, 2000.0);
    // A number the customer does not have: the account's own fields, here none.
    EXPECT_EQ(Testo(9), "NO");
}

// With no declarations stored, the text comes from the account row: message, customer's text and
// closing text. The blank after the customer's text is there even when nothing follows.
TEST_P(DichIntentiTesto, AccountPath) {
    menu.ImpostaParametro("Fat.MessDichIntenti", "Operazione");
    ContoCliente("Esente art. 8", 0);
    EXPECT_EQ(Testo(), "Operazione Esente art. 8 ");
    menu.ImpostaParPersonale("Fatture", "DichIntentiDopo", "fine");
    EXPECT_EQ(Testo(), "Operazione Esente art. 8 fine");
    EXPECT_EQ(importo, 0.0);

    // This template replaces the composed text, so "fine", though still set, no longer appears.
    // §Importo§ is not filled on this path, yet the amount of 5000 is now returned.
    menu.ImpostaParPersonale("Fatture", "DichIntentiTesto",
                             "Reg.§NrRic§ del §DtRic§, dich.§nrdich§ del §DtDich§ §Importo§");
    ContoCliente("", 12);
    EXPECT_EQ(Testo(), QString::fromUtf8("Reg.12 del 03/02/2024, dich.77 del 20/01/2024 §Importo§"));
    EXPECT_EQ(importo, 5000.0);

    ContoCliente("", 0);
    EXPECT_EQ(Testo(), "NO");
    EXPECT_EQ(importo, 0.0);

    // No account row at all gives the same answer as an empty one.
    dbProva->Esegui("DELETE FROM PianoConti");
    EXPECT_EQ(Testo(), "NO");
}

// A database that lacks the declarations table must give the account's text, as if the customer
// had no declarations.
TEST_P(DichIntentiTesto, WithoutTheDeclarationsTableTheAccountDecides) {
    menu.ImpostaParametro("Fat.MessDichIntenti", "Msg");
    ContoCliente("testo", 0);
    dbProva->Esegui("DROP TABLE PdcDicIntenti");
    EXPECT_EQ(Testo(), "Msg testo ");
}

TEST_P(DichIntentiTesto, MalformedRowBlocks) {
    Dichiarazione(1, "S");
    Dichiarazione(2, "S");
    // A block left open: the rest of the template is filled once per declaration.
    Modello("a §RigIni§[§NrDich§]");
    EXPECT_EQ(Testo(), "a [101]a [102]");
    EXPECT_EQ(importo, 3000.0);

    // A closing block marker before the opening one: the error box, an empty text.
    DialoghiDiProva dialoghi;
    Modello("a §RigFin§ b §RigIni§ c");
    EXPECT_EQ(Testo(), "");
    // Stops the test when no box was shown, since the next line reads the first entry of the list.
    ASSERT_EQ(dialoghi->testi().size(), 1);
    EXPECT_TRUE(dialoghi->testi()[0].contains("Errore(5)")) << dialoghi->testi()[0].toStdString();
}

// TEST_P cases run only for a suite that is instantiated, so the fixture has to be named here.
QUOTIX_SU_ENTRAMBI_I_MOTORI(DichIntentiTesto);

} // namespace
