/*
 * Checks how record-sets opened from SQL are navigated and read, running each test on SQLite and
 * on PostgreSQL. The fixture writes its tables through dbProva and reads them through a connection
 * opened by gc, so a record-set sees only what has been committed. A test opens a record-set
 * through rs, gets a handle string and passes it to the later calls; the current record belongs to
 * the handle, so the order of moves and reads matters. Errors are compared by number: numeroDi
 * runs a lambda and returns the number of the error it raised.
 */
#include "GestRecordset.h"

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include "DatabaseDiProva.h"
#include "DialettoSql.h"
#include "ErroriProva.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordsetModello.h"
#include "Varianti.h"

namespace {

// Reading: handles, navigation, field names, Null by value kind, dates, the grid model.
class GestRecordsetLettura : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so without this
        // check the tables would be created on a database that may not be there.
        if (IsSkipped() || HasFailure())
            return;
        const bool pg = GetParam() == Motore::PostgreSQL;
        // Codes must match whatever their case on both engines. PostgreSQL does it with the citext
        // type, which comes from an extension the test database must have; SQLite does it with the
        // NOCASE collation, which folds ASCII letters only.
        const QString codice = pg ? QStringLiteral("citext") : QStringLiteral("TEXT COLLATE NOCASE");
        dbProva->Esegui(QStringLiteral("CREATE TABLE TabIva (Codice %1 PRIMARY KEY, Descrizione VARCHAR(40), "
                                       "Aliquota DOUBLE PRECISION)")
                            .arg(codice));
        // CodIva takes the same type as TabIva.Codice, so the joins compare codes by the same rule
        // on both sides.
        dbProva->Esegui(QStringLiteral("CREATE TABLE Righe (Anno INTEGER NOT NULL, Riga INTEGER NOT NULL, "
                                       "Descrizione VARCHAR(40), CodIva %1, Qta DOUBLE PRECISION, Grande BIGINT, "
                                       "DataRif DATE, Ora TIMESTAMP, PRIMARY KEY (Anno, Riga))")
                            .arg(codice));
        dbProva->Esegui("INSERT INTO TabIva VALUES ('22', 'Ordinaria', 22)");
        dbProva->Esegui("INSERT INTO TabIva VALUES ('04', 'Ridotta', 4)");
        // Grande is past 2147483647 and so cannot be read as a 32-bit number; Qta ends in a half
        // to show that Lungo rounds.
        dbProva->Esegui("INSERT INTO Righe VALUES (2024, 1, 'Vite', '22', 3.5, 5000000000, '2024-03-01', "
                        "'2024-03-01 10:20:30')");
        // Row 2 has a code but Null in the other nullable columns: the join still finds its
        // master, and the Null tests have a text, a number and a date to read.
        dbProva->Esegui("INSERT INTO Righe VALUES (2024, 2, NULL, '04', NULL, NULL, NULL, NULL)");
        conn = gc.ApriConnessione(dbProva->testoConnessione());
    }

    // Passes no name, so the component chooses the handle. Kind 4 is the read-only record-set; a
    // test that needs the updatable one passes kind 2.
    QString apri(const QString& sql, int tipo = 4) { return rs.ApriRecordset(gc, conn, QString(), sql, false, tipo); }

    // Members are destroyed in reverse order, so rs and its record-sets go before gc and the
    // connection they were opened on. Keep gc declared first.
    GestConnessioni gc;
    GestRecordset rs;
    QString conn;
};

TEST_P(GestRecordsetLettura, NavigaDalPrimoAllaFineEContaIRecord) {
    const QString h = apri("SELECT Anno, Riga FROM Righe ORDER BY Riga");
    EXPECT_FALSE(rs.RecordsetVuoto(h));
    EXPECT_EQ(rs.NumeroRecord(h), 2);
    // Positions count from 0, and a newly opened record-set already stands on its first record.
    EXPECT_EQ(rs.PosizioneRecord(h), 0);
    EXPECT_EQ(rs.ValoreCampo(h, "Riga", TipoValore::Lungo).toInt(), 1);
    rs.RecordSuccessivo(h);
    EXPECT_EQ(rs.PosizioneRecord(h), 1);
    // This move leaves the last record. From here there is no current record: reading a field or
    // moving on again raises an error until PrimoRecord goes back to the start.
    rs.RecordSuccessivo(h);
    EXPECT_TRUE(rs.FineRecordset(h));
    EXPECT_EQ(rs.PosizioneRecord(h), -1);
    EXPECT_EQ(numeroDi([&] { rs.ValoreCampo(h, "Riga"); }), NumeriErrore::NessunRecordCorrente);
    EXPECT_EQ(numeroDi([&] { rs.RecordSuccessivo(h); }), NumeriErrore::NessunRecordCorrente);
    rs.PrimoRecord(h);
    EXPECT_EQ(rs.ValoreCampo(h, "Riga", TipoValore::Lungo).toInt(), 1);
}

TEST_P(GestRecordsetLettura, RecordsetVuotoEsubitoAllaFine) {
    const QString h = apri("SELECT * FROM Righe WHERE 1=0");
    EXPECT_TRUE(rs.RecordsetVuoto(h));
    EXPECT_TRUE(rs.FineRecordset(h));
    rs.PrimoRecord(h); // no error on an empty record-set
    // Anno is a real column of the query, so the error can only be about the missing record.
    EXPECT_EQ(numeroDi([&] { rs.ValoreCampo(h, "Anno"); }), NumeriErrore::NessunRecordCorrente);
}

TEST_P(GestRecordsetLettura, HandleChiusoSconosciutoEDistruzioneDelComponente) {
    const QString h = apri("SELECT * FROM Righe");
    rs.ChiudiRecordset(h);
    // A handle that was closed and one that never existed raise the same number.
    EXPECT_EQ(numeroDi([&] { rs.FineRecordset(h); }), NumeriErroreDb::OggettoNonValido);
    EXPECT_EQ(numeroDi([&] { rs.ValoreCampo("nessuno", "Anno"); }), NumeriErroreDb::OggettoNonValido);
    rs.ChiudiRecordset("nessuno"); // closing an unknown handle does nothing

    // A record-set's grid model dies with the component that opened it: a bound view is emptied.
    QTableView vista;
    {
        // The component lives in an inner scope so that it is destroyed while the view is still
        // alive.
        GestRecordset proprio;
        const QString h2 = proprio.ApriRecordset(gc, conn, QString(), "SELECT * FROM Righe", false, 4);
        vista.setModel(proprio.RecordsetDao(h2));
        EXPECT_EQ(vista.model()->rowCount(), 2);
    }
    // A Qt view lets go of a model when that model is destroyed, so a null here shows that the
    // model went with its component.
    EXPECT_EQ(vista.model(), nullptr);
}

TEST_P(GestRecordsetLettura, UnNomeDatoDiventaLHandleEloRiapre) {
    const QString h = rs.ApriRecordset(gc, conn, "Blocco", "SELECT * FROM Righe WHERE Riga = 1", false, 4);
    EXPECT_EQ(h, "Blocco");
    // Opening under a name already in use replaces the record-set: Riga was 1 and is now 2. The
    // read below spells the handle in lower case, so handles are matched without regard to case.
    rs.ApriRecordset(gc, conn, h, "SELECT * FROM Righe WHERE Riga = 2", false, 4);
    EXPECT_EQ(rs.ValoreCampo("blocco", "Riga", TipoValore::Lungo).toInt(), 2);
}

TEST_P(GestRecordsetLettura, ConnessioneSconosciutaSolleva) {
    // SELECT 1 is valid on both engines and needs no table, so the error can only come from the
    // unknown connection.
    EXPECT_EQ(numeroDi([&] { rs.ApriRecordset(gc, "manca", QString(), "SELECT 1", false, 4); }),
              NumeriErrore::OggettoNonTrovato);
}

TEST_P(GestRecordsetLettura, NomiDeiCampiInUnaJoin) {
    const QString h = apri("SELECT Righe.Descrizione AS \"Righe.Descrizione\", TabIva.Descrizione AS "
                           "\"TabIva.Descrizione\", Aliquota, Qta FROM (Righe LEFT JOIN TabIva ON "
                           "Righe.CodIva = TabIva.Codice) WHERE Riga = 1");
    EXPECT_EQ(rs.ValoreCampo(h, "TabIva.Descrizione").toString(), "Ordinaria");
    EXPECT_EQ(rs.ValoreCampo(h, "righe.descrizione").toString(), "Vite");
    // The query returns this column as plain Aliquota, yet it is found under its table's name too,
    // and below in capitals.
    EXPECT_DOUBLE_EQ(rs.ValoreCampo(h, "TabIva.Aliquota", TipoValore::Doppio).toDouble(), 22.0);
    EXPECT_DOUBLE_EQ(rs.ValoreCampo(h, "ALIQUOTA", TipoValore::Doppio).toDouble(), 22.0);
    // A column of a queried table that the query did not select: empty, 0 as a number.
    EXPECT_FALSE(rs.ValoreCampo(h, "Righe.DataRif").isValid());
    // Row 1 holds 5000000000 in Grande, but the query left the column out: the result is the 0 of
    // an empty value, not a fresh read of the table.
    EXPECT_DOUBLE_EQ(rs.ValoreCampo(h, "Righe.Grande", TipoValore::Doppio).toDouble(), 0.0);
    // An ambiguous bare name and a column no table has are errors.
    EXPECT_EQ(numeroDi([&] { rs.ValoreCampo(h, "Descrizione"); }), NumeriErrore::OggettoNonTrovato);
    // Righe is in the query but has no such column, which separates this error from the empty
    // value given for Righe.DataRif.
    EXPECT_EQ(numeroDi([&] { rs.ValoreCampo(h, "Righe.Inesistente"); }), NumeriErrore::OggettoNonTrovato);
}

TEST_P(GestRecordsetLettura, NomeQualificatoSuUnaSolaTabellaEColonnaDelMastroCollegato) {
    const QString h = apri("SELECT * FROM TabIva WHERE Codice = '22'");
    // SELECT * returns bare column names; the qualified name must still lead to the only table of
    // the query.
    EXPECT_EQ(rs.ValoreCampo(h, "TabIva.Descrizione").toString(), "Ordinaria");
    // Asked under the rows' table, a column that only the joined master has gives the master's column.
    const QString j = apri("SELECT Riga, Aliquota FROM (Righe LEFT JOIN TabIva ON Righe.CodIva = TabIva.Codice) "
                           "WHERE Riga = 2");
    // Righe has no Aliquota. Row 2 carries code 04, whose master row holds 4.
    EXPECT_DOUBLE_EQ(rs.ValoreCampo(j, "Righe.Aliquota", TipoValore::Doppio).toDouble(), 4.0);
}

// One read of a Null cell: the field, the kind passed to ValoreCampo and the expected result.
struct CasoNull {
    const char* nome;
    int tipo;
    QVariant atteso; // invalid = Empty
};

// A loop reads its fields in one order, then another reader changes the order, skips fields and spells them
// otherwise: each name keeps giving its own column, on every record.
TEST_P(GestRecordsetLettura, OgniNomeDaLaSuaColonnaInQualunqueOrdineDiLettura) {
    // Both tables have a Descrizione, but only the master's gets an alias, so the bare name means
    // the rows' own column.
    const QString h = apri("SELECT Righe.Riga, Righe.Descrizione, TabIva.Descrizione AS \"TabIva.Descrizione\", "
                           "Righe.CodIva FROM Righe LEFT JOIN TabIva ON Righe.CodIva = TabIva.Codice ORDER BY Riga");
    // atteso1 and atteso2 are the texts expected on the first and second record; the Null
    // description of row 2 reads as an empty text.
    struct Lettura {
        QString campo;
        QString atteso1, atteso2;
    };
    // The passes share one open record-set, so whatever an earlier reading order left behind is
    // still there for the next. The third pass asks for the same column twice on one record, in
    // two spellings.
    const QList<QList<Lettura>> giri = {
        {{"Riga", "1", "2"}, {"Descrizione", "Vite", ""}, {"TabIva.Descrizione", "Ordinaria", "Ridotta"}},
        {{"TabIva.Descrizione", "Ordinaria", "Ridotta"}, {"Riga", "1", "2"}, {"CodIva", "22", "04"}},
        {{"CODIVA", "22", "04"}, {"descrizione", "Vite", ""}, {"Riga", "1", "2"}, {"CodIva", "22", "04"}},
        {{"Descrizione", "Vite", ""}},
    };
    for (const auto& giro : giri) {
        // The previous pass ended past the last record, where nothing can be read.
        rs.PrimoRecord(h);
        for (int record = 1; record <= 2; ++record, rs.RecordSuccessivo(h))
            for (const Lettura& l : giro)
                EXPECT_EQ(rs.ValoreCampo(h, l.campo, TipoValore::Testo).toString(), record == 1 ? l.atteso1 : l.atteso2)
                    << l.campo.toStdString() << " al record " << record;
    }
    // The last pass also ended past the last record; going back first makes the error be about the
    // name and not about a missing record.
    EXPECT_EQ(numeroDi([&] { rs.PrimoRecord(h), rs.ValoreCampo(h, "Inesistente"); }), NumeriErrore::OggettoNonTrovato);
}

TEST_P(GestRecordsetLettura, NullSecondoIlTipoDiValore) {
    const QString h = apri("SELECT * FROM Righe WHERE Riga = 2");
    // A numeric kind turns Null into 0 and the text kind into an empty text, while the date kind
    // and -1 give Empty.
    const CasoNull casi[] = {
        {"Qta", TipoValore::Doppio, 0.0},
        {"Qta", TipoValore::Lungo, 0},
        {"Qta", -1, QVariant()},
        {"DataRif", TipoValore::Data, QVariant()},
        {"Descrizione", TipoValore::Testo, QString()},
        {"Descrizione", -1, QVariant()},
    };
    for (const CasoNull& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " tipo " + std::to_string(c.tipo));
        const QVariant v = rs.ValoreCampo(h, c.nome, c.tipo);
        // Validity is compared on its own, because an Empty has no value to compare: a 0 returned
        // in place of Empty must fail here.
        EXPECT_EQ(v.isValid(), c.atteso.isValid());
        if (c.atteso.isValid()) {
            EXPECT_EQ(v, c.atteso);
        }
    }
    EXPECT_NE(rs.ValoreCampo(h, "Descrizione").toString(), "S"); // equals no flag letter
    // The raw read keeps the Null that ValoreCampo turns into another value, so callers can still
    // tell it apart.
    EXPECT_TRUE(EUnNull(rs.ValoreCampoGrezzo(h, "Descrizione")));
    EXPECT_TRUE(EUnNull(rs.ValoreCampoGrezzo(h, "Qta")));
}

TEST_P(GestRecordsetLettura, NumeriEDateSuEntrambiIMotori) {
    const QString h = apri("SELECT * FROM Righe WHERE Riga = 1");
    // SQLite keeps this date as text, so getting the right day on both engines takes a conversion
    // there.
    EXPECT_EQ(rs.ValoreCampo(h, "DataRif").toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(rs.ValoreCampo(h, "DataRif", TipoValore::Data).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(rs.ValoreCampo(h, "Ora").toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    EXPECT_DOUBLE_EQ(rs.ValoreCampo(h, "Qta", TipoValore::Data).toDouble(), 3.5); // a weight read with kind 7
    // 3.5 is rounded, not cut to 3. Half-up and half-to-even both give 4, so this line does not
    // settle which one applies.
    EXPECT_EQ(rs.ValoreCampo(h, "Qta", TipoValore::Lungo).toInt(), 4);
    // Cutting 5000000000 to 32 bits would give 705032704; an error must come instead of that
    // number.
    EXPECT_EQ(numeroDi([&] { rs.ValoreCampo(h, "Grande", TipoValore::Lungo); }), NumeriErrore::Overflow);
}

// A read-only record-set may read its cells from the driver's own result instead of a copy: every cell reads as
// in an updatable one, with or without a column the fast reading leaves to the driver (the timestamp), and the
// rows stay as they were read when the table changes afterwards.
TEST_P(GestRecordsetLettura, SolaLetturaEAggiornabileLeggonoGliStessiValori) {
    // The added row gathers awkward cells: letters outside ASCII, an empty text to keep apart from
    // Null, a tiny negative double, a negative BIGINT. Year 2023 sorts it first.
    dbProva->Esegui("INSERT INTO Righe VALUES (2023, 7, 'Città ſ', '', -1e-300, -7, '1999-12-31', NULL)");
    for (const QString& colonne : {QStringLiteral("Anno, Riga, Descrizione, CodIva, Qta, Grande, DataRif"),
                                   QStringLiteral("Anno, Riga, Descrizione, Ora, Qta")}) {
        SCOPED_TRACE(colonne.toStdString());
        const QString sql = QStringLiteral("SELECT %1 FROM Righe ORDER BY Anno, Riga").arg(colonne);
        const QString lettura = rs.ApriRecordset(gc, conn, QStringLiteral("lettura"), sql, false, 4);
        // Kind 2 opens the updatable twin on the same SQL; its cells serve as the expected values.
        const QString scrittura = rs.ApriRecordset(gc, conn, QStringLiteral("scrittura"), sql, false, 2);
        // The row goes after both record-sets are open, so a count of 3 below shows that they hold
        // their rows; a late read would find 2.
        dbProva->Esegui("DELETE FROM Righe WHERE Anno = 2023");
        ASSERT_EQ(rs.NumeroRecord(lettura), 3);
        ASSERT_EQ(rs.NumeroRecord(scrittura), 3);
        for (int riga = 0; riga < 3; ++riga) {
            for (const QString& campo : colonne.split(QStringLiteral(", "))) {
                SCOPED_TRACE(testing::Message() << "riga " << riga << " campo " << campo.toStdString());
                const QVariant atteso = rs.ValoreCampoGrezzo(scrittura, campo);
                EXPECT_EQ(rs.ValoreCampoGrezzo(lettura, campo), atteso);
                // QVariant can call two values equal across numeric types, such as an int 7 and a
                // qlonglong 7, so the type is compared separately.
                EXPECT_EQ(rs.ValoreCampoGrezzo(lettura, campo).metaType(), atteso.metaType());
                for (const int tipo : {TipoValore::Doppio, TipoValore::Testo, TipoValore::Data})
                    EXPECT_EQ(rs.ValoreCampo(lettura, campo, tipo), rs.ValoreCampo(scrittura, campo, tipo));
            }
            rs.RecordSuccessivo(lettura);
            rs.RecordSuccessivo(scrittura);
        }
        rs.ChiudiRecordset(lettura);
        rs.ChiudiRecordset(scrittura);
        // Puts the deleted row back, since the next column list expects three rows again.
        dbProva->Esegui("INSERT INTO Righe VALUES (2023, 7, 'Città ſ', '', -1e-300, -7, '1999-12-31', NULL)");
    }
}

// The record-set reads past the first record without the driver: every cell must still be what QSqlQuery gives.
TEST_P(GestRecordsetLettura, OgniCellaComeLaLeggeQSqlQuery) {
    dbProva->Esegui("INSERT INTO Righe VALUES (2023, 7, 'Città ſ', '', -1e-300, -7, '1999-12-31', NULL)");
    // Doppia and Esclamata are computed, so no table column declares their type; on row 2 both
    // come from a Null and are Null.
    const QString sql =
        QStringLiteral("SELECT Anno, Riga, Descrizione, CodIva, Qta, Grande, DataRif, Ora, "
                       "Qta * 2 AS Doppia, Descrizione || '!' AS Esclamata FROM Righe ORDER BY Anno, Riga");
    QSqlQuery q(gc.DatabaseConnessione(conn));
    ASSERT_TRUE(q.exec(sql));
    for (const int tipo : {4, 2}) {
        SCOPED_TRACE(testing::Message() << "tipo " << tipo);
        const QString h = rs.ApriRecordset(gc, conn, QString(), sql, false, tipo);
        // The query runs once and is put back before its first record for each kind. This needs a
        // result that is not forward-only, which is the QSqlQuery default.
        q.seek(-1);
        int righe = 0;
        while (q.next()) {
            ASSERT_FALSE(rs.FineRecordset(h));
            for (int c = 0; c < q.record().count(); ++c) {
                const QString campo = q.record().fieldName(c);
                SCOPED_TRACE(testing::Message() << "riga " << righe << " campo " << campo.toStdString());
                const QVariant atteso = q.value(c);
                const QVariant letto = rs.ValoreCampoGrezzo(h, campo);
                // For a Null only the nullness is compared; its type is left open.
                if (atteso.isNull()) {
                    EXPECT_TRUE(letto.isNull());
                } else if (atteso.metaType().id() == QMetaType::QString &&
                           (letto.metaType().id() == QMetaType::QDate ||
                            letto.metaType().id() == QMetaType::QDateTime)) {
                    EXPECT_EQ(letto, DialettoSql::DataDaTesto(atteso.toString())); // an SQLite date column
                } else {
                    EXPECT_EQ(letto, atteso);
                    EXPECT_EQ(letto.metaType(), atteso.metaType());
                }
            }
            rs.RecordSuccessivo(h);
            ++righe;
        }
        // Without this count, a query that gave no rows would skip the loop and compare nothing.
        EXPECT_EQ(righe, 3);
        EXPECT_TRUE(rs.FineRecordset(h));
        rs.ChiudiRecordset(h);
    }
}

// A statement that fails on its second record opens no record-set: never the first record alone. (Unsorted, so
// that SQLite meets the failure only when it steps to that record.)
TEST_P(GestRecordsetLettura, UnErroreAMetaLetturaNonApreIlRecordset) {
    // For row 2 the sum comes to -9223372036854775808, whose absolute value does not fit 64 bits,
    // so abs fails on both engines. Row 1 takes the ELSE branch and reads well.
    const QString sql = QStringLiteral("SELECT Riga, CASE WHEN Riga = 2 THEN abs(Grande - 9223372036854775807 - 1 - "
                                       "5000000000) ELSE 0 END AS Errata FROM Righe");
    // Grande is Null on row 2 at first, and abs of a Null is Null, not an error.
    dbProva->Esegui("UPDATE Righe SET Grande = 5000000000");
    for (const int tipo : {4, 2}) {
        SCOPED_TRACE(testing::Message() << "tipo " << tipo);
        QString h;
        // Which number is raised is left open. h is assigned only if the call returns, so an empty
        // h shows that no handle came out.
        EXPECT_NE(numeroDi([&] { h = rs.ApriRecordset(gc, conn, QStringLiteral("errata"), sql, false, tipo); }), 0);
        EXPECT_TRUE(h.isEmpty());
    }
}

TEST_P(GestRecordsetLettura, CodiciConfrontatiSenzaRiguardoAlleMaiuscole) {
    dbProva->Esegui("INSERT INTO TabIva VALUES ('ESE', 'Esente', 0)");
    const QString h = apri("SELECT Descrizione FROM TabIva WHERE Codice = 'ese'");
    ASSERT_FALSE(rs.RecordsetVuoto(h));
    EXPECT_EQ(rs.ValoreCampo(h, "descrizione").toString(), "Esente");
}

TEST_P(GestRecordsetLettura, UnionConOrdinamentoELimit) {
    // ORDER BY 1 sorts the whole union by its first column, so 04 comes before 22 although its
    // SELECT is second.
    const QString h = apri("SELECT Codice FROM TabIva WHERE Codice = '22' UNION SELECT Codice FROM TabIva "
                           "WHERE Codice = '04' ORDER BY 1");
    EXPECT_EQ(rs.NumeroRecord(h), 2);
    EXPECT_EQ(rs.ValoreCampo(h, "Codice").toString(), "04");
    const QString p = apri("SELECT Riga FROM Righe ORDER BY Riga DESC LIMIT 1");
    EXPECT_EQ(rs.NumeroRecord(p), 1);
    EXPECT_EQ(rs.ValoreCampo(p, "Riga", TipoValore::Lungo).toInt(), 2);
}

TEST_P(GestRecordsetLettura, ModelloConSegnalibriEPosizione) {
    const QString h = apri("SELECT * FROM Righe ORDER BY Riga");
    // This is the record-set's own model, not a copy: a move through rs shows in m, and a bookmark
    // set on m moves rs. It belongs to the component, so callers must not delete it.
    ModelloRecordset* m = rs.RecordsetDao(h);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->ContaRecord(), 2);
    const int primo = m->Bookmark();
    rs.RecordSuccessivo(h);
    EXPECT_EQ(m->PosizioneAssoluta(), 1);
    EXPECT_TRUE(m->ImpostaBookmark(primo));
    EXPECT_EQ(rs.ValoreCampo(h, "Riga", TipoValore::Lungo).toInt(), 1);
    // An unknown bookmark is refused with false, not with an error.
    EXPECT_FALSE(m->ImpostaBookmark(999));
}

// Without this instantiation none of the TEST_P tests above would run.
QUOTIX_SU_ENTRAMBI_I_MOTORI(GestRecordsetLettura);

} // namespace
