// The grid models read their rows whole or not at all: a statement that fails after its first records (SQLite
// meets such a failure only while it steps to the record) raises, and the grid keeps what it showed.
#include "ModelloElenco.h"
#include "ModelloRighe.h"
#include "CelleRighe.h"
#include "PassoSqlite.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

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

// A number without a mask reads back as the number it is: written out in full with the decimal comma, never in
// exponent form, however large (the Lire value of a large amount).
TEST(TestoDiUnaCella, UnNumeroSenzaMascheraSiScrivePerIntero) {
    const std::pair<QVariant, const char*> casi[] = {
        {2.5, "2,5"}, {8e14, "800000000000000"}, {1.549016e17, "154901600000000000"}, {-8e13, "-80000000000000"}};
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(ModelloRighe::TestoDi(valore, QString(), QString()), QString::fromLatin1(atteso))
            << valore.toString().toStdString();
}

TEST_P(ModelliGriglia, LeRigheNonSiCaricanoAMeta) {
    ModelloRighe modello;
    modello.Carica(dbProva->db(), kBuona);
    ASSERT_EQ(modello.rowCount(), 2);
    EXPECT_NE(numeroDi([&] { modello.Carica(dbProva->db(), kErrata); }), 0);
    EXPECT_EQ(modello.rowCount(), 2);
}

// Every cell reads back as the statement gave it: the same value of the same type, Null of the type the driver
// gave it, whatever its column holds (whole and decimal numbers, texts repeated or not, empty texts, dates and,
// on SQLite, values of several types in one column).
TEST_P(ModelliGriglia, LeCelleSiRileggonoComeLette) {
    dbProva->Esegui(QStringLiteral("CREATE TABLE Celle (Riga INTEGER PRIMARY KEY, Intero INTEGER, Grande BIGINT, "
                                   "Decimale DOUBLE PRECISION, Testo VARCHAR(40), Data DATE)"));
    for (const char* valori : {"1, 5, 5000000000, 1.25, 'PZ', '2024-05-20'", "2, NULL, NULL, NULL, NULL, NULL",
                               "3, -7, 1, 0.1, '', '2024-01-01'", "4, 0, 2, 3.0, 'PZ', NULL",
                               "5, 9, 3, NULL, 'una descrizione un po'' più lunga', '2023-12-31'"})
        dbProva->Esegui(QStringLiteral("INSERT INTO Celle VALUES (%1)").arg(QString::fromUtf8(valori)));
    const QString misto = GetParam() == Motore::SQLite
                              ? QStringLiteral(", CASE WHEN Riga = 2 THEN NULL WHEN Riga % 2 = 0 THEN 'pari' "
                                               "WHEN Riga = 5 THEN 2.5 ELSE Riga END AS Misto")
                              : QString();
    const QString sql = QStringLiteral("SELECT Riga, Intero, Grande, Decimale, Testo, Data") + misto +
                        QStringLiteral(" FROM Celle ORDER BY Riga");
    ModelloRighe modello;
    modello.Carica(dbProva->db(), sql);
    QSqlQuery q(dbProva->db());
    ASSERT_TRUE(q.exec(sql));
    int r = 0;
    for (; q.next(); ++r)
        for (int c = 0; c < q.record().count(); ++c) {
            const QVariant atteso = q.value(c);
            const QVariant letto = modello.Valore(r, c);
            EXPECT_TRUE(letto == atteso && letto.metaType() == atteso.metaType() && letto.isNull() == atteso.isNull())
                << "riga " << r + 1 << ", colonna " << c << ": " << letto.typeName() << " "
                << letto.toString().toStdString() << " al posto di " << atteso.typeName() << " "
                << atteso.toString().toStdString();
        }
    EXPECT_EQ(modello.Righe(), r);
}

// The rows from a position on are read again: the rows before it stay as they were read, the rows from it on
// are those of the table now, fewer or more; in a column the rows are not in order of, nothing is read.
TEST_P(ModelliGriglia, SiRileggonoLeRigheDaUnaPosizioneInPoi) {
    dbProva->Esegui(QStringLiteral("CREATE TABLE Posti (Pos INTEGER PRIMARY KEY, Nome VARCHAR(20))"));
    for (int i = 1; i <= 5; ++i)
        dbProva->Esegui(QStringLiteral("INSERT INTO Posti VALUES (%1, '%2')").arg(i).arg(QChar(u'a' + i - 1)));
    const QString sql = QStringLiteral("SELECT Pos, Nome FROM Posti ORDER BY Pos");
    ModelloRighe modello;
    modello.Carica(dbProva->db(), sql);
    const auto righe = [&] {
        QStringList r;
        for (int i = 0; i < modello.Righe(); ++i)
            r << modello.Valore(i, 0).toString() + QLatin1Char(':') + modello.Valore(i, 1).toString();
        return r.join(QLatin1Char(' '));
    };
    // the third row deleted and the gap closed, two rows added; the second changed, but before the place
    for (const char* sqlPasso : {"DELETE FROM Posti WHERE Pos = 3", "UPDATE Posti SET Pos = 3 WHERE Pos = 4",
                                 "UPDATE Posti SET Pos = 4 "
                                 "WHERE Pos = 5",
                                 "INSERT INTO Posti VALUES (5, 'f')", "INSERT INTO Posti VALUES (6, 'g')",
                                 "UPDATE Posti SET Nome = 'B' WHERE Pos = 2"})
        dbProva->Esegui(QString::fromLatin1(sqlPasso));
    const long long prima = modello.RigheLette();
    ASSERT_TRUE(modello.RileggiDa(dbProva->db(), sql, 0, 3));
    EXPECT_EQ(righe(), QStringLiteral("1:a 2:b 3:d 4:e 5:f 6:g"));
    EXPECT_EQ(modello.RigheLette() - prima, 4);
    // rows gone from the end
    dbProva->Esegui(QStringLiteral("DELETE FROM Posti WHERE Pos >= 4"));
    ASSERT_TRUE(modello.RileggiDa(dbProva->db(), sql, 0, 4));
    EXPECT_EQ(righe(), QStringLiteral("1:a 2:b 3:d"));
    // the names are not in order of the grid: nothing is read, nothing changes
    EXPECT_FALSE(modello.RileggiDa(dbProva->db(), sql, 1, 1));
    EXPECT_EQ(righe(), QStringLiteral("1:a 2:b 3:d"));
}

TEST_P(ModelliGriglia, LElencoNonMostraUnaPaginaAMeta) {
    ModelloElenco modello;
    modello.Apri(dbProva->db(), kBuona);
    ASSERT_EQ(modello.rowCount(), 2);
    EXPECT_NE(numeroDi([&] { modello.Apri(dbProva->db(), kErrata); }), 0);
    EXPECT_EQ(modello.rowCount(), 2);
}

// The rows' cells read back as given through every change the grid makes, whether their column repeats its texts
// (codes, held once) or not (descriptions, each held as read once the first few hundred show no repeats): rows
// added, replaced with texts met before or new, put in, taken out and cut off, Null cells among them.
TEST(CelleRighe, OgniTestoSiRileggeComeDatoCheLaColonnaLoRipetaONo) {
    const QVariant nullo(QMetaType::fromType<QString>());
    const auto riga = [&](int n) {
        return std::vector<QVariant>{n % 50 == 0 ? nullo : QVariant(QStringLiteral("descrizione n. %1").arg(n)),
                                     QVariant(QStringLiteral("ART%1").arg(n % 7)),
                                     QVariant(n < 300 ? QStringLiteral("unico %1").arg(n) : QStringLiteral("PZ")),
                                     QVariant(n)};
    };
    std::vector<std::vector<QVariant>> attese;
    CelleRighe celle;
    celle.Azzera(4);
    for (int n = 0; n < 600; ++n) {
        attese.push_back(riga(n));
        celle.Aggiungi([&](int c) { return attese.back()[std::size_t(c)]; });
    }
    const auto cambia = [&](const char* passo, const std::function<void()>& f) {
        SCOPED_TRACE(passo);
        f();
        ASSERT_EQ(celle.Righe(), int(attese.size()));
        for (int r = 0; r < celle.Righe(); ++r)
            for (int c = 0; c < 4; ++c) {
                const QVariant& atteso = attese[std::size_t(r)][std::size_t(c)];
                const QVariant letto = celle.Valore(r, c);
                ASSERT_TRUE(letto == atteso && letto.metaType() == atteso.metaType() &&
                            letto.isNull() == atteso.isNull())
                    << "riga " << r << ", colonna " << c << ": " << letto.toString().toStdString() << " al posto di "
                    << atteso.toString().toStdString();
            }
    };
    cambia("righe lette", [] {});
    cambia("una riga sostituita con testi già letti", [&] {
        attese[10] = {QVariant(QStringLiteral("descrizione n. 20")), QVariant(QStringLiteral("ART3")),
                      QVariant(QStringLiteral("PZ")), QVariant(-1)};
        celle.SostituisciRiga(10, attese[10]);
    });
    cambia("una riga sostituita con testi nuovi e Null", [&] {
        attese[400] = {QVariant(QStringLiteral("nuova")), nullo, QVariant(QStringLiteral("nuovo")), QVariant(-2)};
        celle.SostituisciRiga(400, attese[400]);
    });
    cambia("una riga messa in testa", [&] {
        attese.insert(attese.begin(), riga(7));
        celle.InserisciRiga(0, attese.front());
    });
    cambia("una riga tolta", [&] {
        attese.erase(attese.begin() + 300);
        celle.TogliRiga(300);
    });
    cambia("le ultime righe tolte", [&] {
        attese.resize(550);
        celle.Tronca(550);
    });
}

// The records an SQLite statement stands on go into the cells without variants, and read back as the driver's
// values: whole and decimal numbers, texts a column repeats (looked up by their bytes) or not (each kept once the
// first few hundred show no repeats), accented and empty texts, Null before a column's first value and among its
// values, a column whose values change kind halfway, blobs; then, among them, rows given as variants.
TEST_P(ModelliGriglia, LeCelleLetteDaSqliteSiRileggonoComeIValoriDelDriver) {
    if (GetParam() != Motore::SQLite)
        GTEST_SKIP() << "solo SQLite: le righe lette dall'istruzione del driver";
    QSqlQuery q(dbProva->db());
    q.setForwardOnly(true);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) "
        "SELECT i, 'ART' || (i % 7), 'descrizione ' || i, CASE WHEN i % 50 = 0 THEN NULL ELSE i * 0.5 END, "
        "CASE WHEN i < 3 THEN NULL WHEN i < 400 THEN 'PZ' ELSE i END, "
        "CASE WHEN i % 3 = 0 THEN X'00FF' ELSE NULL END, CASE WHEN i = 5 THEN '' ELSE 'PZ' END, "
        "CASE WHEN i % 2 = 0 THEN 'città' ELSE 'CITTÀ' END, NULL FROM n")));
    ASSERT_TRUE(q.next());
    const int colonne = q.record().count();
    const auto passo = PassoSqlite::DiQuery(q);
    ASSERT_TRUE(passo);
    std::vector<std::vector<QVariant>> attese;
    CelleRighe celle;
    celle.Azzera(colonne);
    do {
        attese.emplace_back();
        for (int c = 0; c < colonne; ++c)
            attese.back().push_back(PassoSqlite::ValoreDi(passo->Istruzione(), c));
        celle.AggiungiDaSqlite(passo->Istruzione());
        if (attese.size() == 350) { // a row the grid writes, with texts met before and new
            attese.push_back({QVariant(-1), QVariant(QStringLiteral("ART3")), QVariant(QStringLiteral("nuova")),
                              QVariant(2.5), QVariant(QStringLiteral("PZ")), QVariant(QMetaType::fromType<QString>()),
                              QVariant(QStringLiteral("PZ")), QVariant(QStringLiteral("città")),
                              QVariant(QMetaType::fromType<QString>())});
            celle.Aggiungi([&](int c) { return attese.back()[std::size_t(c)]; });
        }
    } while (passo->Successivo());
    ASSERT_EQ(celle.Righe(), int(attese.size()));
    for (int r = 0; r < celle.Righe(); ++r)
        for (int c = 0; c < colonne; ++c) {
            const QVariant& atteso = attese[std::size_t(r)][std::size_t(c)];
            const QVariant letto = celle.Valore(r, c);
            ASSERT_TRUE(letto == atteso && letto.metaType() == atteso.metaType() && letto.isNull() == atteso.isNull())
                << "riga " << r << ", colonna " << c << ": " << letto.typeName() << " "
                << letto.toString().toStdString() << " al posto di " << atteso.typeName() << " "
                << atteso.toString().toStdString();
            if (atteso.metaType() == QMetaType::fromType<double>() ||
                atteso.metaType() == QMetaType::fromType<qlonglong>()) {
                EXPECT_EQ(celle.Numero(r, c), atteso.toDouble());
            }
        }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ModelliGriglia);

} // namespace
