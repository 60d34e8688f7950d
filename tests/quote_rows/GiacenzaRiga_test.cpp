// The availability and stock of a row's article on the demo company, without a window: the quote's store and the
// company less the stores it leaves out, and when a negative stock is shown.
#include "GiacenzaRiga.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include "DittaDemoServizi.h"

namespace {

using quote_rows::GiacenzaRiga;

// SED-ERG also in store 02 (5 in stock, 2 ordered); MON-27 unloaded below nothing.
class GiacenzaRigaModello : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO ArticoliProg (Anno, Articolo, Magazzino, Livello1, Livello2, QtaIniziale, QtaCarico, "
            "QtaSCarico, QtaOrdFor, QtaImpCli) SELECT Anno, Articolo, '02', Livello1, Livello2, 5, 0, 0, 2, 0 FROM "
            "ArticoliProg WHERE Articolo = 'SED-ERG' AND Magazzino = '01'")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE ArticoliProg SET QtaSCarico = 45 WHERE Articolo = 'MON-27'")));
    }
    static constexpr int kAnno = 2024;
};

TEST_P(GiacenzaRigaModello, IlMagazzinoDelPreventivoELaDittaMenoIMagazziniEsclusi) {
    struct Caso {
        const char *nome, *articolo, *esclusi;
        double disponibilita, giacenza, disponibilitaDitta, giacenzaDitta;
    } const casi[] = {
        {"ogni magazzino", "SED-ERG", "", 40, 40, 47, 45},
        {"tolto un magazzino", "SED-ERG", "02,", 40, 40, 40, 40},
        {"tolto due volte conta una", "SED-ERG", "02, 02,", 40, 40, 40, 40},
        {"il proprio magazzino resta", "SED-ERG", " 01 ,", 40, 40, 47, 45},
        {"asterisco", "SED-ERG", "*", 40, 40, 47, 45},
        {"un magazzino senza l'articolo", "SED-ERG", "09", 40, 40, 47, 45},
        {"giacenza negativa", "MON-27", "", -37, -37, -37, -37},
        {"articolo inesistente", "NON-ESISTE", "02", 0, 0, 0, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const GiacenzaRiga g =
            quote_rows::LeggiGiacenzaRiga(QString::fromLatin1(k.articolo), kAnno, QStringLiteral("01"),
                                          QString::fromLatin1(k.esclusi), QVariant(), QVariant());
        EXPECT_DOUBLE_EQ(g.disponibilita, k.disponibilita);
        EXPECT_DOUBLE_EQ(g.giacenza, k.giacenza);
        EXPECT_DOUBLE_EQ(g.disponibilitaDitta, k.disponibilitaDitta);
        EXPECT_DOUBLE_EQ(g.giacenzaDitta, k.giacenzaDitta);
    }
}

TEST(GiacenzaRiga, UnaGiacenzaNegativaSiMostraSeLArticoloLoChiede) {
    struct Caso {
        double giacenza;
        const char* segnalazione;
        bool avvisa;
    } const casi[] = {{-1, "S", true}, {-1, "b", true}, {-1, "N", false},
                      {-1, "", false}, {0, "S", false}, {5, "B", false}};
    for (const Caso& k : casi)
        EXPECT_EQ(quote_rows::AvvisaGiacenzaNegativa(k.giacenza, QString::fromLatin1(k.segnalazione)), k.avvisa)
            << k.giacenza << " " << k.segnalazione;
}

// The store's figure alone when the company's is the same, else both; the company's rounded to the decimals shown;
// a text over 10 characters takes the narrower font.
TEST(GiacenzaRiga, IlTestoDelMagazzinoEDellaDitta) {
    struct Caso {
        double magazzino, ditta;
        int decimali;
        const char* testo;
        bool stretto;
    } const casi[] = {{40, 40, 2, "40", false},
                      {40, 47, 2, "40 / 47", false},
                      {-37, -37, 2, "-37", false},
                      {40, 12385.5, 2, "40 / 12385,5", true},
                      {1.5, 1.504, 2, "1,5 / 1,5", false},
                      {1.5, 1.504, 3, "1,5 / 1,504", true}};
    for (const Caso& k : casi) {
        const quote_rows::TestoGiacenza t = quote_rows::TestoCoppiaGiacenza(k.magazzino, k.ditta, k.decimali);
        EXPECT_EQ(t.testo, QString::fromLatin1(k.testo)) << k.magazzino << " " << k.ditta;
        EXPECT_EQ(t.stretto, k.stretto) << k.testo;
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GiacenzaRigaModello);

} // namespace
