// The forward-only reading against QSqlQuery on the same statement: every kind of column (texts in any letter
// case and with accents, numbers stored as numbers and as texts, Null, dates, a timestamp that sends the
// reading through QSqlQuery) reads the same way, and a failing statement raises.
#include "GestRecordsetLettura.h"

#include <QSqlQuery>
#include <QSqlRecord>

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

    // Walks the statement both ways and compares every column of every record.
    void confronta(const QString& sql) {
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
        LetturaRecord l(db, sql, QStringLiteral("prova"));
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
    }

    GestConnessioni gc;
    QString conn;
    QSqlDatabase db;
};

TEST_P(LetturaRecordProva, OgniColonnaComeLaLeggeQSqlQuery) {
    confronta(QStringLiteral("SELECT Riga, Codice, Testo, Qta, Grande, DataRif, lower(Codice), "
                             "CAST(Riga AS VARCHAR(5)) || Codice FROM Righe ORDER BY Riga"));
}

TEST_P(LetturaRecordProva, UnTimestampPassaPerQSqlQuery) {
    confronta(QStringLiteral("SELECT Riga, Codice, Ora, Qta FROM Righe ORDER BY Riga"));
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
