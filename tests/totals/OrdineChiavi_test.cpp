// The ranking of a statement's distinct sort keys by the database: a key sorted by its lower case gives texts that
// differ only in letter case one rank, Null takes the engine's own place, and too many keys are left to the caller.
#include "OrdineChiavi.h"

#include "DatabaseDiProva.h"

#include <QSqlQuery>

using totals::ChiaviOrdine;
using totals::OrdinaChiavi;

namespace {

class OrdineChiaviProva : public ProvaSuDatabase {
protected:
    // Whether the engine puts Null first in an ascending order.
    bool nulloPrima() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec("SELECT column1 FROM (VALUES (NULL), ('a')) AS v ORDER BY column1"));
        EXPECT_TRUE(q.next());
        return q.value(0).isNull();
    }
};

TEST_P(OrdineChiaviProva, InMinuscoloLeMaiuscoleCondividonoIlRango) {
    ChiaviOrdine chiavi[2];
    chiavi[0].minuscole = true;
    for (const QVariant& v : {QVariant("b"), QVariant("A"), QVariant("a"), QVariant(), QVariant("B1"), QVariant("b")})
        chiavi[0].Id(v);
    for (const char* v : {"b", "A", "a"})
        chiavi[1].Id(QVariant(v));
    ASSERT_TRUE(OrdinaChiavi(dbProva->db(), chiavi, 2));

    const auto rango = [&](int k, const QVariant& v) { return chiavi[k].rango[std::size_t(chiavi[k].Id(v))]; };
    const bool prima = nulloPrima();
    const int base = prima ? 1 : 0;
    EXPECT_EQ(rango(0, "a"), base);
    EXPECT_EQ(rango(0, "A"), base);
    EXPECT_EQ(rango(0, "b"), base + 1);
    EXPECT_EQ(rango(0, "B1"), base + 2);
    EXPECT_EQ(rango(0, QVariant()), prima ? 0 : 3);
    // Without lower case every text has a rank of its own; the collation decides between "a" and "A".
    EXPECT_NE(rango(1, "a"), rango(1, "A"));
    EXPECT_EQ(rango(1, "b"), 2);
}

TEST_P(OrdineChiaviProva, TroppeChiaviRestanoAlChiamante) {
    ChiaviOrdine chiavi[1];
    for (int i = 0; i < 501; ++i)
        chiavi[0].Id(QVariant(QString::number(i)));
    EXPECT_FALSE(OrdinaChiavi(dbProva->db(), chiavi, 1));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(OrdineChiaviProva);

} // namespace
