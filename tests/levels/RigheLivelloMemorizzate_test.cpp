// The stored level rows of one quote row, without a window, on both engines: the grid query, the totals, the
// check for a quantity or an amount and the clean-up of the rows without a quantity, each kept to its own quote
// row.
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "ProgrammaDiProva.h"
#include "RigheLivelloMemorizzate.h"

namespace {

using levels::RigheLivelloMemorizzate;

// Quote 2024/99, row 1, with level rows BLU-M (3 pieces, 30), ROS-S (no quantity, 0), ROS-M (quantity 0, 12) and
// BLU-S (2 pieces, 0); row 2 of the same quote has one more row that none of the calls on row 1 may touch.
class RigheLivelloMemorizzateDb : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // The demo company has the sizes; the colours are added.
        for (const char* colore : {"BLU", "ROS"})
            Inserisci("Livelli", {{"Livello", colore}, {"Descrizione", QString("Colore ") + colore}});
        Riga(1, "BLU", "M", 3, 30, 30, 58087.1);
        Riga(1, "ROS", "S", QVariant(), 0, 0, 0);
        Riga(1, "ROS", "M", 0, 12, 12, 23234.8);
        Riga(1, "BLU", "S", 2, 0, 0, 0);
        Riga(2, "BLU", "M", 7, 70, 70, 135536.6);
    }

    void Riga(int rigLiv, const char* l1, const char* l2, const QVariant& qta, double totale, double euro,
              double lire) {
        Inserisci("QuotixLivApp", {{"Anno", 2024},
                                   {"NumRif", 99},
                                   {"RigLiv", rigLiv},
                                   {"Livello1", l1},
                                   {"Livello2", l2},
                                   {"UM", "PZ"},
                                   {"FatCon", 1},
                                   {"Qta", qta},
                                   {"ValUnitario", 10},
                                   {"ValTotale", totale},
                                   {"ValEuro", euro},
                                   {"ValLire", lire}});
    }

    // Livello1-Livello2 of the stored level rows of a quote row, in key order.
    QStringList Livelli(int rigLiv) const {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QString("SELECT Livello1, Livello2 FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 99"
                                   " AND RigLiv = %1 ORDER BY Livello1, Livello2")
                               .arg(rigLiv)));
        QStringList livelli;
        while (q.next())
            livelli << q.value(0).toString() + "-" + q.value(1).toString();
        return livelli;
    }

    const RigheLivelloMemorizzate riga1{"2024", "99", "1"};
};

TEST_P(RigheLivelloMemorizzateDb, LaGrigliaMostraLeRigheDellaRigaInOrdineConDescrizioniEImportoDellaDitta) {
    struct Caso {
        const char* monetaDitta;
        QStringList attese; // Livello1-Livello2 Descr_1/Descr_2 ValAggMag
    };
    const Caso casi[] = {
        {"Euro",
         {"BLU-M Colore BLU/Taglia M 30", "BLU-S Colore BLU/Taglia S 0", "ROS-M Colore ROS/Taglia M 12",
          "ROS-S Colore ROS/Taglia S 0"}},
        {"L.",
         {"BLU-M Colore BLU/Taglia M 58087.1", "BLU-S Colore BLU/Taglia S 0", "ROS-M Colore ROS/Taglia M 23234.8",
          "ROS-S Colore ROS/Taglia S 0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.monetaDitta);
        shell::globali().gsMonetaDitta = c.monetaDitta;
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(riga1.SqlGriglia())) << riga1.SqlGriglia().toStdString();
        QStringList righe;
        while (q.next())
            righe << QString("%1-%2 %3/%4 %5")
                         .arg(q.value("Livello1").toString(), q.value("Livello2").toString(),
                              q.value("Descr_1").toString(), q.value("Descr_2").toString())
                         .arg(q.value("ValAggMag").toDouble());
        EXPECT_EQ(righe, c.attese);
    }
}

TEST_P(RigheLivelloMemorizzateDb, TotaliEValoriContanoSoloLaLoroRiga) {
    EXPECT_EQ(riga1.Totali(), std::make_pair(5.0, 42.0));
    EXPECT_TRUE(riga1.ConValori());
    EXPECT_EQ(RigheLivelloMemorizzate("2024", "99", "3").Totali(), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(RigheLivelloMemorizzate("2024", "99", "3").ConValori());
    // An amount without a quantity is a value too; a row with neither is none.
    dbProva->Esegui("UPDATE QuotixLivApp SET Qta = 0 WHERE RigLiv = 1");
    EXPECT_TRUE(riga1.ConValori());
    dbProva->Esegui("UPDATE QuotixLivApp SET ValTotale = 0 WHERE RigLiv = 1");
    EXPECT_FALSE(riga1.ConValori());
}

TEST_P(RigheLivelloMemorizzateDb, LaPuliziaTogliePerQuantitaZeroOAssenteSoloNellaSuaRiga) {
    riga1.CancellaSenzaQuantita();
    EXPECT_EQ(Livelli(1), QStringList({"BLU-M", "BLU-S"})) << "ROS-M had a quantity of 0, ROS-S none";
    EXPECT_EQ(Livelli(2), QStringList({"BLU-M"}));
}

// After changes the clean-up runs only when some row carries a value; otherwise every row stays.
TEST_P(RigheLivelloMemorizzateDb, LaPuliziaDopoLeModificheSoloConValori) {
    const RigheLivelloMemorizzate riga2{"2024", "99", "2"};
    dbProva->Esegui("UPDATE QuotixLivApp SET Qta = 0, ValTotale = 0 WHERE RigLiv = 2");
    EXPECT_FALSE(riga2.PulisciSeConValori());
    EXPECT_EQ(Livelli(2), QStringList({"BLU-M"}));
    EXPECT_TRUE(riga1.PulisciSeConValori());
    EXPECT_EQ(Livelli(1), QStringList({"BLU-M", "BLU-S"}));
}

// The totals handed back to the quote row, rounded to the quantities' and the currency's decimals, halves away
// from zero.
TEST_P(RigheLivelloMemorizzateDb, ITotaliArrotondatiPerLaRigaDelPreventivo) {
    dbProva->Esegui("UPDATE QuotixLivApp SET Qta = 1.125, ValTotale = 10.125 WHERE RigLiv = 1 AND Livello1 = 'BLU' "
                    "AND Livello2 = 'M'");
    dbProva->Esegui("UPDATE QuotixLivApp SET Qta = 0 WHERE RigLiv = 1 AND Livello2 = 'S'");
    const struct {
        int decimaliQta, decimaliImporto;
        double qta, importo;
    } casi[] = {{3, 2, 1.125, 22.13}, {0, 0, 1, 22}, {2, 1, 1.13, 22.1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.decimaliQta);
        const auto [qta, importo] = riga1.TotaliArrotondati(c.decimaliQta, c.decimaliImporto);
        EXPECT_NEAR(qta, c.qta, 1e-9);
        EXPECT_NEAR(importo, c.importo, 1e-9);
    }
}

TEST_P(RigheLivelloMemorizzateDb, UnaChiaveFuoriMisuraFermaOgniChiamataENonToccaNulla) {
    const RigheLivelloMemorizzate fuori("70000", "99", "1");
    for (const auto& chiamata : std::initializer_list<std::function<void()>>{
             [&] { fuori.SqlGriglia(); }, [&] { fuori.Totali(); }, [&] { fuori.ConValori(); },
             [&] { fuori.CancellaSenzaQuantita(); }}) {
        try {
            chiamata();
            ADD_FAILURE() << "a year out of range went through";
        } catch (const ErroreEsecuzione& e) {
            EXPECT_EQ(e.numero(), NumeriErrore::Overflow);
        }
    }
    EXPECT_EQ(Livelli(1).size(), 4);
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigheLivelloMemorizzateDb);
