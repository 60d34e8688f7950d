// A record-set holds its rows in blocks of cells: texts of every length (empty, accented, longer than a block),
// numbers and Null read back exactly as the driver gives them however many blocks the rows fill, and an edit or
// a delete in the middle of a big record-set moves nothing else.
#include "GestRecordset.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <vector>

#include "DatabaseDiProva.h"
#include "GestConnessioni.h"

namespace {

constexpr int kRighe = 3000; // several blocks of cells and of texts

QString testoDellaRiga(int riga) {
    switch (riga % 7) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("Città più à là ſ %1").arg(riga);
    case 2:
        return QString(20000, QLatin1Char('x')) + QString::number(riga); // longer than a quarter of a block
    case 3:
        return QString(70000, QChar(u'è')) + QString::number(riga); // longer than a block
    default:
        return QStringLiteral("riga %1 ").arg(riga).repeated(riga % 5 + 1);
    }
}

class CelleRecordsetProva : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui(QStringLiteral("CREATE TABLE Righe (Riga INTEGER PRIMARY KEY, Testo TEXT, "
                                       "Qta DOUBLE PRECISION, Grande BIGINT)"));
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        db = gc.DatabaseConnessione(conn);
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Righe VALUES (?, ?, ?, ?)"));
        for (int r = 1; r <= kRighe; ++r) {
            q.addBindValue(r);
            q.addBindValue(r % 11 == 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(testoDellaRiga(r)));
            q.addBindValue(r % 13 == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(r * 0.25));
            q.addBindValue(qint64(r) * 3000000000LL);
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }

    // The rows as the driver reads them, each column in order.
    std::vector<std::vector<QVariant>> comeLiLeggeIlDriver() {
        std::vector<std::vector<QVariant>> righe;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Riga, Testo, Qta, Grande FROM Righe ORDER BY Riga")));
        while (q.next()) {
            righe.emplace_back();
            for (int c = 0; c < 4; ++c)
                righe.back().push_back(q.value(c));
        }
        return righe;
    }

    void confronta(const QString& h, const std::vector<std::vector<QVariant>>& attese) {
        static const char* const nomi[] = {"Riga", "Testo", "Qta", "Grande"};
        ASSERT_EQ(rs.NumeroRecord(h), int(attese.size()));
        rs.PrimoRecord(h);
        for (const auto& riga : attese) {
            ASSERT_FALSE(rs.FineRecordset(h));
            for (int c = 0; c < 4; ++c) {
                const QVariant letto = rs.ValoreCampoGrezzo(h, QString::fromLatin1(nomi[c]));
                const QVariant& atteso = riga[std::size_t(c)];
                ASSERT_EQ(letto.isNull(), atteso.isNull()) << "riga " << riga[0].toInt() << " " << nomi[c];
                if (!atteso.isNull()) {
                    ASSERT_EQ(letto, atteso) << "riga " << riga[0].toInt() << " " << nomi[c];
                }
            }
            rs.RecordSuccessivo(h);
        }
        EXPECT_TRUE(rs.FineRecordset(h));
    }

    GestConnessioni gc;
    GestRecordset rs;
    QString conn;
    QSqlDatabase db;
};

TEST_P(CelleRecordsetProva, OgniValoreSiRileggeComeLoDaIlDriver) {
    const auto attese = comeLiLeggeIlDriver();
    ASSERT_EQ(int(attese.size()), kRighe);
    for (bool aggiornabile : {false, true}) {
        SCOPED_TRACE(aggiornabile ? "aggiornabile" : "sola lettura");
        const QString h = rs.ApriRecordset(gc, conn, QString(),
                                           aggiornabile ? QStringLiteral("SELECT * FROM Righe ORDER BY Riga")
                                                        : QStringLiteral("SELECT Riga, Testo, Qta, Grande FROM Righe "
                                                                         "ORDER BY Riga"),
                                           false, aggiornabile ? 2 : 4);
        confronta(h, attese);
        rs.ChiudiRecordset(h);
    }
}

TEST_P(CelleRecordsetProva, UnaModificaEUnaCancellazioneNonToccanoLeAltreRighe) {
    auto attese = comeLiLeggeIlDriver();
    const QString h =
        rs.ApriRecordset(gc, conn, QString(), QStringLiteral("SELECT * FROM Righe ORDER BY Riga"), false, 2);
    rs.PrimoRecord(h);
    for (int r = 1; r < 1500; ++r)
        rs.RecordSuccessivo(h);
    rs.ModificaRecord(h);
    rs.ImpostaCampo(h, QStringLiteral("Testo"), QStringLiteral("cambiato"));
    rs.AggiornaRecord(h);
    attese[1499][1] = QStringLiteral("cambiato");
    rs.RecordSuccessivo(h);
    rs.EliminaRecord(h);
    attese.erase(attese.begin() + 1500);
    // The record-set shows its rows without the deleted one, the table agrees.
    confronta(h, attese);
    EXPECT_EQ(comeLiLeggeIlDriver(), attese);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CelleRecordsetProva);

} // namespace
