// The forward-only reading against QSqlQuery on the same statement: every kind of column (texts in any letter
// case and with accents, numbers stored as numbers and as texts, Null, dates, a timestamp that sends the
// reading through QSqlQuery) reads the same way, whole or one record at a time, and a failing statement raises.
// One record at a time takes no more memory for a big result than for a small one, and leaves the connection
// free however the walk ends.
#include "GestRecordsetLettura.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <malloc.h>
#include <vector>

#include "DatabaseDiProva.h"
#include "ErroriProva.h"
#include "GestConnessioni.h"

namespace {

class LetturaRecordProva : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        const bool pg = GetParam() == Motore::PostgreSQL;
        const QString codice = pg ? QStringLiteral("citext") : QStringLiteral("TEXT COLLATE NOCASE");
        dbProva->Esegui(QStringLiteral("CREATE TABLE Righe (Riga INTEGER PRIMARY KEY, Codice %1, Testo VARCHAR(40), "
                                       "Qta DOUBLE PRECISION, Grande BIGINT, DataRif DATE, Ora TIMESTAMP)")
                            .arg(codice));
        dbProva->Esegui("INSERT INTO Righe VALUES (1, 's', ' S ', 3.5, 5000000000, '2024-03-01', "
                        "'2024-03-01 10:20:30')");
        dbProva->Esegui("INSERT INTO Righe VALUES (2, 'Città', '12,5', 0.1, -7, NULL, NULL)");
        dbProva->Esegui("INSERT INTO Righe VALUES (3, NULL, ' 2.75 ', NULL, NULL, NULL, NULL)");
        dbProva->Esegui("INSERT INTO Righe VALUES (4, '', 'ſ', -1e-300, 0, '1999-12-31', NULL)");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
        db = gc.DatabaseConnessione(conn);
    }

    using Consegna = LetturaRecord::Consegna;

    // Walks the statement both ways and compares every column of every record.
    void confronta(const QString& sql, Consegna consegna) {
        std::vector<std::vector<QVariant>> attesi;
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            ASSERT_TRUE(q.exec(sql));
            while (q.next()) {
                attesi.emplace_back();
                for (int c = 0; c < q.record().count(); ++c)
                    attesi.back().push_back(q.value(c));
            }
        }
        ASSERT_EQ(attesi.size(), 4u);
        LetturaRecord l(db, sql, QStringLiteral("prova"), consegna);
        for (std::size_t record = 0; record < attesi.size(); ++record) {
            ASSERT_TRUE(l.Successivo()) << "record " << record;
            for (int c = 0; c < int(attesi[record].size()); ++c) {
                SCOPED_TRACE(testing::Message() << "record " << record << " colonna " << c);
                const QVariant& atteso = attesi[record][std::size_t(c)];
                const bool nullo = !atteso.isValid() || atteso.isNull();
                EXPECT_EQ(l.Nullo(c), nullo);
                EXPECT_EQ(l.Valore(c), atteso);
                EXPECT_EQ(l.Valore(c).metaType(), atteso.metaType());
                EXPECT_EQ(l.Testo(c), nullo ? QString() : atteso.toString());
                EXPECT_EQ(l.Numero(c), LetturaRecord::NumeroDi(atteso));
                if (const auto ascii = l.Ascii(c)) {
                    EXPECT_EQ(QString(*ascii), nullo ? QString() : atteso.toString());
                }
            }
        }
        EXPECT_FALSE(l.Successivo());
        EXPECT_TRUE(liberaPerAltro());
    }

    // True when the connection runs another statement.
    bool liberaPerAltro() {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM Righe")) && q.next() && q.value(0).toInt() >= 4;
    }

    GestConnessioni gc;
    QString conn;
    QSqlDatabase db;
};

TEST_P(LetturaRecordProva, OgniColonnaComeLaLeggeQSqlQuery) {
    for (const Consegna consegna : {Consegna::Intera, Consegna::Flusso}) {
        SCOPED_TRACE(consegna == Consegna::Intera ? "intera" : "a flusso");
        confronta(QStringLiteral("SELECT Riga, Codice, Testo, Qta, Grande, DataRif, lower(Codice), "
                                 "CAST(Riga AS VARCHAR(5)) || Codice FROM Righe ORDER BY Riga"),
                  consegna);
    }
}

TEST_P(LetturaRecordProva, UnTimestampPassaPerQSqlQuery) {
    for (const Consegna consegna : {Consegna::Intera, Consegna::Flusso}) {
        SCOPED_TRACE(consegna == Consegna::Intera ? "intera" : "a flusso");
        confronta(QStringLiteral("SELECT Riga, Codice, Ora, Qta FROM Righe ORDER BY Riga"), consegna);
    }
}

// A walk stopped halfway, a statement that fails after its first records and one with no record at all leave the
// connection free for the next statement.
TEST_P(LetturaRecordProva, UnFlussoComunqueFinitoLiberaLaConnessione) {
    {
        LetturaRecord l(db, QStringLiteral("SELECT Riga, Testo FROM Righe ORDER BY Riga"), QStringLiteral("prova"),
                        Consegna::Flusso);
        ASSERT_TRUE(l.Successivo());
        ASSERT_TRUE(l.Successivo());
        EXPECT_EQ(l.Valore(0).toInt(), 2);
    }
    EXPECT_TRUE(liberaPerAltro());

    {
        LetturaRecord l(db, QStringLiteral("SELECT Riga FROM Righe WHERE Riga > 100"), QStringLiteral("prova"),
                        Consegna::Flusso);
        EXPECT_FALSE(l.Successivo());
        EXPECT_FALSE(l.Successivo());
    }
    EXPECT_TRUE(liberaPerAltro());

    // the third record fails: integer overflow on SQLite, a division by zero on PostgreSQL
    const QString errore =
        GetParam() == Motore::PostgreSQL ? QStringLiteral("10 / (3 - i)") : QStringLiteral("abs(-9223372036854775808)");
    const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
                                       "SELECT i, CASE WHEN i = 3 THEN %1 ELSE 0 END FROM n")
                            .arg(errore);
    QList<int> lette;
    const long numero = numeroDi([&] {
        LetturaRecord l(db, sql, QStringLiteral("prova"), Consegna::Flusso);
        while (l.Successivo())
            lette << l.Valore(0).toInt();
    });
    EXPECT_NE(numero, 0);
    EXPECT_EQ(lette, QList<int>({1, 2}));
    EXPECT_TRUE(liberaPerAltro());
}

// One record at a time, the memory a walk takes does not grow with the records it reads.
TEST_P(LetturaRecordProva, UnFlussoNonCresceColRisultato) {
    dbProva->Esegui("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 30009) "
                    "INSERT INTO Righe (Riga, Codice, Testo, Qta, Grande) "
                    "SELECT i, 'codice', 'una riga del preventivo numero ' || i, i * 1.5, i FROM n");
    const auto inUso = [] { return mallinfo2().uordblks; };
    std::size_t base = 0, massimo = 0;
    int record = 0;
    // the second walk is measured: the first fills the caches an engine keeps whatever it reads (SQLite's pages)
    for (int giro = 0; giro < 2; ++giro) {
        base = inUso();
        massimo = 0;
        record = 0;
        LetturaRecord l(db, QStringLiteral("SELECT Riga, Codice, Testo, Qta, Grande FROM Righe"),
                        QStringLiteral("prova"), Consegna::Flusso);
        while (l.Successivo()) {
            ++record;
            const std::size_t ora = inUso();
            massimo = qMax(massimo, ora > base ? ora - base : 0);
        }
    }
    EXPECT_EQ(record, 30004);
    // the whole result would take several megabytes
    EXPECT_LT(massimo, std::size_t(256 * 1024));
}

TEST_P(LetturaRecordProva, LaLetteraSiConfrontaSoloSuiTestiAscii) {
    LetturaRecord l(db, QStringLiteral("SELECT Codice, Testo FROM Righe ORDER BY Riga"), QStringLiteral("prova"));
    ASSERT_TRUE(l.Successivo());
    ASSERT_TRUE(l.Ascii(1).has_value());
    EXPECT_EQ(*l.Ascii(1), QLatin1StringView(" S "));
    ASSERT_TRUE(l.Successivo());
    EXPECT_FALSE(l.Ascii(0).has_value()); // "Città"
    EXPECT_EQ(l.Testo(0), QStringLiteral("Città"));
    ASSERT_TRUE(l.Successivo());
    ASSERT_TRUE(l.Ascii(0).has_value()); // Null reads as an empty text
    EXPECT_TRUE(l.Ascii(0)->isEmpty());
    ASSERT_TRUE(l.Successivo());
    EXPECT_FALSE(l.Ascii(1).has_value()); // the long s, which folds to an s
}

TEST_P(LetturaRecordProva, UnaIstruzioneSbagliataSolleva) {
    EXPECT_NE(
        numeroDi([&] { LetturaRecord l(db, QStringLiteral("SELECT Nessuna FROM Righe"), QStringLiteral("prova")); }),
        0);
    EXPECT_NE(numeroDi([&] { LetturaRecord l(db, QStringLiteral("SELECT * FROM Assente"), QStringLiteral("prova")); }),
              0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LetturaRecordProva);

} // namespace
