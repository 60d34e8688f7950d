/*
 * Checks a table of amounts held under text keys, on a fresh table for each test. Writes go
 * through ImpostaImportoChiave, whose flag says whether an absent key may be created; in
 * ImportoChiave the flag says whether an absent key raises. Keys match without regard to letter
 * case and are listed in the order of their first write.
 */
#include "TabellaImporti.h"

#include "ErroreEsecuzione.h"

#include <gtest/gtest.h>

namespace {

Importo I(double v) {
    return Importo::daDouble(v);
}

class TabellaImportiTest : public ::testing::Test {
protected:
    TabellaImporti t;
};

TEST_F(TabellaImportiTest, AbsentKeyIsReportedAndNotAdded) {
    // Starts as true so that the check proves the call wrote false into it.
    bool esiste = true;
    t.EsisteChiaveImporto(QStringLiteral("Trasporto"), esiste);
    EXPECT_FALSE(esiste);
    EXPECT_EQ(t.numeroChiavi(), 0);
}

TEST_F(TabellaImportiTest, StoresReplacesAndReadsBack) {
    t.ImpostaImportoChiave(QStringLiteral("Trasporto"), true, I(10.5));
    t.ImpostaImportoChiave(QStringLiteral("Imballo"), true, I(3));
    // The second write replaces 10.5 but keeps the key's place, so Trasporto is still listed
    // before Imballo.
    t.ImpostaImportoChiave(QStringLiteral("Trasporto"), true, I(12.25));

    EXPECT_EQ(t.ImportoChiave(QStringLiteral("Trasporto"), true), I(12.25));
    EXPECT_EQ(t.ImportoChiave(QStringLiteral("Imballo"), true), I(3));
    EXPECT_EQ(t.chiavi(), (QStringList{QStringLiteral("Trasporto"), QStringLiteral("Imballo")}));
}

TEST_F(TabellaImportiTest, KeysIgnoreLetterCaseAndKeepTheirFirstSpelling) {
    t.ImpostaImportoChiave(QStringLiteral("Iva22"), true, I(1));
    t.ImpostaImportoChiave(QStringLiteral("IVA22"), true, I(2));

    EXPECT_TRUE(t.EsisteChiaveImporto(QStringLiteral("iva22")));
    EXPECT_EQ(t.ImportoChiave(QStringLiteral("iVa22")), I(2));
    EXPECT_EQ(t.chiavi(), QStringList{QStringLiteral("Iva22")});
}

TEST_F(TabellaImportiTest, EmptyKeyIsAKeyLikeAnyOther) {
    t.ImpostaImportoChiave(QString(), true, I(4));
    EXPECT_TRUE(t.EsisteChiaveImporto(QString()));
    EXPECT_EQ(t.ImportoChiave(QString()), I(4));
}

TEST_F(TabellaImportiTest, SvuotaImportiRemovesEveryKey) {
    t.ImpostaImportoChiave(QStringLiteral("A"), true, I(1));
    t.ImpostaImportoChiave(QStringLiteral("B"), true, I(2));
    t.SvuotaImporti();
    EXPECT_FALSE(t.EsisteChiaveImporto(QStringLiteral("A")));
    EXPECT_TRUE(t.chiavi().isEmpty());
    // The table works again after being emptied.
    t.ImpostaImportoChiave(QStringLiteral("B"), true, I(5));
    EXPECT_EQ(t.ImportoChiave(QStringLiteral("b")), I(5));
}

TEST_F(TabellaImportiTest, ReadingAnAbsentKeyRaisesUnlessOptional) {
    try {
        t.ImportoChiave(QStringLiteral("Manca"), true);
        FAIL() << "an absent key must raise";
    } catch (const ErroreEsecuzione& e) {
        // The description must name the key that was asked for, so that the error can be traced to
        // it.
        EXPECT_EQ(e.numero(), 5);
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("Manca")));
    }
    // With the flag off, an absent key reads as a default Importo; a caller who must tell it from
    // a stored default has to ask EsisteChiaveImporto.
    EXPECT_EQ(t.ImportoChiave(QStringLiteral("Manca"), false), Importo());
}

TEST_F(TabellaImportiTest, SettingAnAbsentKeyWithoutCreateRaisesAndChangesNothing) {
    EXPECT_THROW(t.ImpostaImportoChiave(QStringLiteral("Nuova"), false, I(1)), ErroreEsecuzione);
    // The refused write must not leave a key behind, which a table that inserts before it checks
    // would do.
    EXPECT_FALSE(t.EsisteChiaveImporto(QStringLiteral("Nuova")));
    t.ImpostaImportoChiave(QStringLiteral("Nuova"), true, I(1));
    t.ImpostaImportoChiave(QStringLiteral("NUOVA"), false, I(7)); // a present key is replaced either way
    EXPECT_EQ(t.ImportoChiave(QStringLiteral("nuova")), I(7));
}

} // namespace
