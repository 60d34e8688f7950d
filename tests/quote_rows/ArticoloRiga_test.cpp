// An article loaded into a quote row on the row model, without a window, on the demo company: the columns of the
// quote's addressee, the long description in the document's language and its note, the agents' commissions, the
// deposit article's payment discount and the class attributes of the description.
#include "ArticoloRiga.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include "CifreDiProva.h"
#include "DittaDemoServizi.h"

namespace {

using quote_rows::ArticoloLetto;
using quote_rows::RigaPreventivo;
using quote_rows::TestataArticoloRiga;

// The demo company with PROVA-CONTI: different purchase and sales units, VAT codes and accounts, a members'
// account, its own long description and class attributes.
class ArticoloRigaModello : public ProvaDittaDemoServizi {
protected:
    // The base class prepares the database and may skip the test or fail. In either case the
    // insert must not run, because gtest goes on with this body after the base SetUp returns.
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        QSqlQuery q(dbProva->db());
        // The article's values are chosen to differ between the two sides: PZ with factor 1 and
        // VAT 22 for sales, CF with factor 6 and VAT 10 for purchases, so a unit or code taken
        // from the wrong side shows at once. No level groups are given, which the reading test
        // relies on.
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO Articoli (Articolo, Descrizione, ArtUM, ArtUMAcq, FatConAcq, ArtUMVen, FatConVen, "
            "IvaVendite, IvaAcquisti, Provvigione, PezziPerConf, DesLunga, Segnalazione, Settore, TempoConsegna, "
            "ArtClasseAttr1, ArtClasseAttr2, ArtClasseAttr4, Cauzione, GruppoMerVen, MastroMerVen, ContoMerVen, "
            "GruppoMerVenSoci, MastroMerVenSoci, ContoMerVenSoci, GruppoMerAcq, MastroMerAcq, ContoMerAcq) "
            "VALUES ('PROVA-CONTI', 'Risma da confezione', 'PZ', 'CF', 6, 'PZ', 1, '22', '10', 8, 12, "
            "'Descrizione lunga propria', 'S', 'N', '10 giorni', 'LEG', 'B2', 'XYZW', 'S', '40', '01', '0001', "
            "'40', '01', '0002', '60', '05', '0010')")));
    }

    // The common starting point of the tests: addressee type 3, both default accounts set and both
    // agents on type N. ricavoSoci is already on, so a case needs only socio to reach the members'
    // account. Each test changes the fields it is about on its own copy.
    static TestataArticoloRiga Testata() {
        TestataArticoloRiga t;
        t.tipoIntestatario = QStringLiteral("3");
        t.ricavoSoci = true;
        t.contoVenditePredefinito = QStringLiteral("40-01-0001");
        t.contoAcquistiPredefinito = QStringLiteral("60-05-0010");
        t.estrProv1 = QStringLiteral("N");
        t.estrProv2 = QStringLiteral("N");
        t.ridPercAgenti = -1;
        return t;
    }

    // The article read as the row's loading reads it; a failure when it is not there.
    static ArticoloLetto Leggi(const quote_rows::ArticoloRiga& articolo, const QString& codice) {
        // EXPECT is used because gtest allows the ASSERT macros only in functions that return
        // void. A missing article therefore marks the test as failed, and the caller goes on with
        // an empty ArticoloLetto.
        ArticoloLetto letto;
        QString descrizione;
        EXPECT_TRUE(articolo.Leggi(codice, letto, descrizione)) << codice.toStdString();
        return letto;
    }

    // A typed row filled from the article, before and after its (here absent) pricing.
    static RigaPreventivo Riempita(const TestataArticoloRiga& testata, const QString& codice) {
        // The order follows the loading of a row: the article's fields that come before the price,
        // those that come after it, and last the commissions that depend on the header. The object
        // keeps the header it was made with, so a changed header needs a new one.
        const quote_rows::ArticoloRiga articolo(testata);
        const ArticoloLetto letto = Leggi(articolo, codice);
        RigaPreventivo riga;
        riga.sconti.totale = QStringLiteral("5");
        articolo.RiempiPrimaDelPrezzo(riga, letto);
        articolo.RiempiDopoIlPrezzo(riga, letto, {});
        articolo.ProvvigioniDaTestata(riga, {});
        return riga;
    }
};

TEST_P(ArticoloRigaModello, UnitaIvaEContoSecondoIlDestinatario) {
    // The first group of fields is the addressee and the article, the last the row's expected
    // unit, factor, VAT code and account. nome only labels a failure.
    struct Caso {
        const char* nome;
        const char *intTipo, *ivaTestata, *gruppoMer, *articolo;
        bool socio;
        // A customer takes the sales side and a supplier the purchase side, but "altro
        // destinatario" mixes them: purchase unit CF with factor 6, yet sales VAT 22 and the sales
        // account. A header VAT code of 4 replaces the article's 22. A member gets 40-01-0002,
        // unless the header gives an account of its own, which comes first. For MON-27 the
        // supplier case ends on the default purchase account 60-05-0010.
        const char *um, *fatCon, *iva, *conto;
    } const casi[] = {
        {"cliente", "3", "", "", "PROVA-CONTI", false, "PZ", "1", "22", "40-01-0001"},
        {"fornitore", "2", "", "", "PROVA-CONTI", false, "CF", "6", "10", "60-05-0010"},
        {"altro destinatario", "", "", "", "PROVA-CONTI", false, "CF", "6", "22", "40-01-0001"},
        {"iva di testata", "3", "4", "", "PROVA-CONTI", false, "PZ", "1", "4", "40-01-0001"},
        {"socio", "3", "", "", "PROVA-CONTI", true, "PZ", "1", "22", "40-01-0002"},
        {"socio senza conto soci", "3", "", "", "MON-27", true, "PZ", "1", "22", "40-01-0001"},
        {"socio con conto di testata", "3", "", "60", "PROVA-CONTI", true, "PZ", "1", "22", "60-05-0010"},
        {"fornitore senza conto acquisti", "2", "", "", "MON-27", false, "PZ", "1", "22", "60-05-0010"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        TestataArticoloRiga t = Testata();
        t.tipoIntestatario = QString::fromLatin1(k.intTipo);
        t.socio = k.socio;
        t.ivaTestata = QString::fromLatin1(k.ivaTestata);
        t.gruppoMer = QString::fromLatin1(k.gruppoMer);
        // These two parts are set in each case, so gruppoMer alone decides whether the header's
        // account is used; with 60 the three parts form 60-05-0010.
        t.mastroMer = QStringLiteral("05");
        t.contoMer = QStringLiteral("0010");
        const RigaPreventivo riga = Riempita(t, QString::fromLatin1(k.articolo));
        EXPECT_EQ(riga.tipoRiga, QStringLiteral("A"));
        EXPECT_EQ(riga.unitaMisura, QString::fromLatin1(k.um));
        // The factor is compared as text, because the row holds it as a figure and the table as a
        // string.
        EXPECT_EQ(TestoDellaCifra(riga.fattoreConv), QString::fromLatin1(k.fatCon));
        EXPECT_EQ(riga.codiceIva, QString::fromLatin1(k.iva));
        EXPECT_EQ(riga.contoRicavi, QString::fromLatin1(k.conto));
    }
}

TEST_P(ArticoloRigaModello, LArticoloLettoPortaCioCheLeAltreOperazioniLeggono) {
    const quote_rows::ArticoloRiga articolo(Testata());
    ArticoloLetto letto;
    QString descrizione;
    // ASSERT, because the second reading below is meaningful only if the first one filled letto
    // and descrizione.
    ASSERT_TRUE(articolo.Leggi(QStringLiteral("PROVA-CONTI"), letto, descrizione));
    EXPECT_EQ(descrizione, QStringLiteral("Risma da confezione"));
    EXPECT_EQ(letto.articolo, QStringLiteral("PROVA-CONTI"));
    EXPECT_EQ(letto.umAcquisti, QStringLiteral("CF"));
    // Figures of the article are carried as text in ArticoloLetto, so the factor is "6" and not a
    // number.
    EXPECT_EQ(letto.fattoreAcquisti, QStringLiteral("6"));
    EXPECT_EQ(letto.settore, QStringLiteral("N"));
    EXPECT_EQ(letto.segnalazione, QStringLiteral("S"));
    EXPECT_EQ(letto.pezziPerConf, QStringLiteral("12"));
    EXPECT_FALSE(letto.ConGruppiLivelli());

    // a code that is no article reads nothing and leaves what was read before
    EXPECT_FALSE(articolo.Leggi(QStringLiteral("NON-ESISTE"), letto, descrizione));
    EXPECT_EQ(letto.articolo, QStringLiteral("PROVA-CONTI"));
    EXPECT_EQ(descrizione, QStringLiteral("Risma da confezione"));
}

TEST_P(ArticoloRigaModello, DescrizioneLungaNellaLinguaEnelleNote) {
    // dove is the header's code for the place of the long description: in these cases 3 puts it
    // above the row and 4 below. lunga is the text expected from the reading, the last four fields
    // the notes and their print flags after the filling.
    struct Caso {
        const char* nome;
        const char *lingua, *articolo, *dove;
        const char *lunga, *sopra, *stampaSopra, *sotto, *stampaSotto;
    } const casi[] = {
        {"lingua con testo", "EN", "MON-27", "3", "27-inch IPS monitor, 2560 x 1440, height-adjustable stand",
         "27-inch IPS monitor, 2560 x 1440, height-adjustable stand", "S", "", "N"},
        {"lingua senza testo", "DE", "PROVA-CONTI", "4", "Descrizione lunga propria", "prima", "N",
         "Descrizione lunga propria", "S"},
        {"nessuna lingua", "", "PROVA-CONTI", "", "Descrizione lunga propria", "prima", "N", "", "N"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        TestataArticoloRiga t = Testata();
        t.lingua = QString::fromLatin1(k.lingua);
        t.doveStampoDesLunga = QString::fromLatin1(k.dove);
        const quote_rows::ArticoloRiga articolo(t);
        const ArticoloLetto letto = Leggi(articolo, QString::fromLatin1(k.articolo));
        // The language is settled while reading: MON-27 has an English text and gives that one,
        // while PROVA-CONTI has none for DE and falls back on its own description.
        EXPECT_EQ(letto.desLunga.toString(), QString::fromUtf8(k.lunga));
        RigaPreventivo riga;
        // Both notes start with a text so that the checks can tell one left alone from one
        // replaced. notaSopra keeps it unless the description goes above; notaSotto does not keep
        // it in any of the cases.
        riga.notaSopra = QStringLiteral("prima");
        riga.notaSotto = QStringLiteral("prima");
        articolo.RiempiDopoIlPrezzo(riga, letto, {});
        EXPECT_EQ(riga.notaSopra, QString::fromUtf8(k.sopra));
        EXPECT_EQ(riga.stampaNotaSopra, QString::fromLatin1(k.stampaSopra));
        EXPECT_EQ(riga.notaSotto, QString::fromUtf8(k.sotto));
        EXPECT_EQ(riga.stampaNotaSotto, QString::fromLatin1(k.stampaSotto));
    }
}

TEST_P(ArticoloRigaModello, ProvvigioniDegliAgentiSecondoIlTipo) {
    // Type A takes the article's commission, 8 for PROVA-CONTI, and type T the percentage in the
    // header, 3 for the first agent and 1.5 for the second. Type N takes neither. The cases pair
    // different types to show that each agent follows its own.
    struct Caso {
        const char *tipo1, *tipo2;
        const char *provv1, *provv2;
    } const casi[] = {
        {"A", "N", "8", ""},
        {"N", "A", "", "8"},
        {"T", "A", "3", "8"},
        {"N", "T", "", "1,5"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.tipo1) + k.tipo2);
        TestataArticoloRiga t = Testata();
        t.percProvv1 = 3;
        t.percProvv2 = 1.5;
        t.estrProv1 = QString::fromLatin1(k.tipo1);
        t.estrProv2 = QString::fromLatin1(k.tipo2);
        const RigaPreventivo riga = Riempita(t, QStringLiteral("PROVA-CONTI"));
        EXPECT_EQ(TestoDellaCifra(riga.provvigione1), QString::fromLatin1(k.provv1));
        // The text of a figure uses the decimal comma, so 1.5 is expected as "1,5".
        EXPECT_EQ(TestoDellaCifra(riga.provvigione2), QString::fromLatin1(k.provv2));
    }
}

TEST_P(ArticoloRigaModello, UnArticoloCauzioneNonSoggettoAlloScontoPagamento) {
    // PROVA-CONTI is a deposit article, MON-27 is not. prima is the row's flag before the filling
    // and dopo the one expected after it.
    struct Caso {
        bool senzaSconti;
        const char* articolo;
        bool prima, dopo;
    } const casi[] = {
        {true, "PROVA-CONTI", true, false},
        {true, "MON-27", false, true},
        {false, "PROVA-CONTI", true, true},
        {false, "MON-27", false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.articolo) + (k.senzaSconti ? " senza sconti" : ""));
        TestataArticoloRiga t = Testata();
        t.cauzioniSenzaSconti = k.senzaSconti;
        const quote_rows::ArticoloRiga articolo(t);
        RigaPreventivo riga;
        riga.sconti.conScontoPagamento = k.prima;
        articolo.RiempiPrimaDelPrezzo(riga, Leggi(articolo, QString::fromLatin1(k.articolo)));
        EXPECT_EQ(riga.sconti.conScontoPagamento, k.dopo);
    }
}

TEST_P(ArticoloRigaModello, ConLeClassiInDescrizioneLaRigaPrendeTempiEClassi) {
    // Both settings run on the same article, so the difference in the results can come only from
    // the option.
    for (const bool classi : {true, false}) {
        SCOPED_TRACE(classi);
        TestataArticoloRiga t = Testata();
        t.classiInDescrizione = classi;
        const quote_rows::ArticoloRiga articolo(t);
        const ArticoloLetto letto = Leggi(articolo, QStringLiteral("PROVA-CONTI"));
        // With the option on, the classes LEG and XYZW appear as "-Legno-XYZ" after the
        // description. The second class, B2, is left out of that text and goes to descPers2
        // instead.
        EXPECT_EQ(articolo.DescrizioneConClassi(QStringLiteral("Risma da confezione"), letto),
                  classi ? QStringLiteral("Risma da confezione-Legno-XYZ") : QStringLiteral("Risma da confezione"));
        RigaPreventivo riga;
        articolo.RiempiDopoIlPrezzo(riga, letto, {});
        // The delivery time goes to descPers1. With the option off both personal descriptions stay
        // as a new row has them.
        EXPECT_EQ(riga.descPers1, classi ? QStringLiteral("10 giorni") : QString());
        EXPECT_EQ(riga.descPers2, classi ? QStringLiteral("B2") : QString());
    }
}

// TEST_P only defines the tests. Without an instantiation for this same fixture class none of
// those above would run.
QUOTIX_SU_ENTRAMBI_I_MOTORI(ArticoloRigaModello);

} // namespace
