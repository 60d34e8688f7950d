// The grid models read their rows whole or not at all: a statement that fails after its first records (SQLite
// meets such a failure only while it steps to the record) raises, and the grid keeps what it showed.
#include "ModelloElenco.h"
#include "ModelloRighe.h"

#include "DatabaseDiProva.h"
#include "ErroriProva.h"

namespace {

class ModelliGriglia : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui(QStringLiteral("CREATE TABLE Righe (Riga INTEGER, Grande BIGINT)"));
        dbProva->Esegui(QStringLiteral("INSERT INTO Righe VALUES (1, 5000000000)"));
        dbProva->Esegui(QStringLiteral("INSERT INTO Righe VALUES (2, 5000000000)"));
    }
    // Unsorted, so that the failure comes at the second record; the first reads 0.
    const QString kErrata = QStringLiteral("SELECT Riga, CASE WHEN Riga = 2 THEN abs(Grande - 9223372036854775807 - 1 "
                                           "- 5000000000) ELSE 0 END AS Errata FROM Righe");
    const QString kBuona = QStringLiteral("SELECT Riga, 0 AS Errata FROM Righe");
};

TEST_P(ModelliGriglia, LeRigheNonSiCaricanoAMeta) {
    ModelloRighe modello;
    modello.Carica(dbProva->db(), kBuona);
    ASSERT_EQ(modello.rowCount(), 2);
    EXPECT_NE(numeroDi([&] { modello.Carica(dbProva->db(), kErrata); }), 0);
    EXPECT_EQ(modello.rowCount(), 2);
}

TEST_P(ModelliGriglia, LElencoNonMostraUnaPaginaAMeta) {
    ModelloElenco modello;
    modello.Apri(dbProva->db(), kBuona);
    ASSERT_EQ(modello.rowCount(), 2);
    EXPECT_NE(numeroDi([&] { modello.Apri(dbProva->db(), kErrata); }), 0);
    EXPECT_EQ(modello.rowCount(), 2);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ModelliGriglia);

} // namespace
