/*
 * Runs a record set and its grid model against a real database and checks that the two stay in
 * step. The fixture fills a three-row table and opens a connection; each test then opens a record
 * set through it and moves or reads by handle, while the model from RecordsetDao is driven as a
 * view would drive it. Changes made directly on the test database stand for writes the grid did
 * not make, and show up in the model after the same record set is opened again.
 */
#include "GestRecordsetModello.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>

#include "DatabaseDiProva.h"
#include "ErroriDatabase.h"
#include "ErroriProva.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Varianti.h"

namespace {

// The grid model of a record-set handle as a bound view sees it: stable across re-queries, editable in the
// cell, telling where the current record is and which rows are selected.
class ModelloSuDatabase : public ProvaSuDatabase {
protected:
    // A skipped or failed base set-up returns early, before the database is touched, and conn
    // stays empty.
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui("CREATE TABLE Clienti (Codice VARCHAR(10) PRIMARY KEY, Nome VARCHAR(40), Fido INTEGER)");
        for (const char* riga : {"('C1', 'Alfa', 10)", "('C2', 'Beta', 20)", "('C3', 'Gamma', 30)"})
            dbProva->Esegui(QStringLiteral("INSERT INTO Clienti VALUES %1").arg(QLatin1String(riga)));
        conn = gc.ApriConnessione(dbProva->testoConnessione());
    }

    // The name is the same at each call, so a second call reads the open record set again instead
    // of adding another. Type 2 gives rows that can be edited, type 4 a snapshot that can't.
    QString apri(const QString& sql, int tipo = 2) {
        return rs.ApriRecordset(gc, conn, QStringLiteral("Griglia"), sql, false, tipo);
    }
    // Asks the database itself, not the model, so a value that changed only in the grid's memory
    // would not pass. A missing row counts as a failure and gives an empty text.
    QString nomeDi(const QString& codice) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Nome FROM Clienti WHERE Codice = '%1'").arg(codice)) && q.next());
        return q.value(0).toString();
    }
    // The comparison ignores case because an engine may fold unquoted column names. ADD_FAILURE
    // doesn't stop the test, hence the -1, which makes an invalid index.
    int colonna(ModelloRecordset* m, const QString& nome) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(nome, Qt::CaseInsensitive) == 0)
                return c;
        ADD_FAILURE() << "colonna assente: " << nome.toStdString();
        return -1;
    }

    GestConnessioni gc;
    GestRecordset rs;
    QString conn;
};

TEST_P(ModelloSuDatabase, UnaVistaLegataTieneRigheEPosizioneDopoUnaNuovaLettura) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice");
    ModelloRecordset* m = rs.RecordsetDao(h);
    QTableView vista;
    vista.setModel(m);
    rs.RecordSuccessivo(h); // on C2
    dbProva->Esegui("INSERT INTO Clienti VALUES ('C0', 'Zero', 0)");

    // The returned handle is dropped: h has to go on working after the new reading.
    apri("SELECT * FROM Clienti ORDER BY Codice");
    EXPECT_EQ(rs.RecordsetDao(h), m);
    EXPECT_EQ(vista.model(), m);
    EXPECT_EQ(vista.model()->rowCount(), 4);
    // The same record stays current although it moved a row down.
    EXPECT_EQ(rs.ValoreCampo(h, "Codice", TipoValore::Testo).toString(), "C2");
    EXPECT_EQ(m->PosizioneAssoluta(), 2);

    // Gone from the new rows: the same row position, the last row at most.
    dbProva->Esegui("DELETE FROM Clienti WHERE Codice IN ('C2', 'C3')");
    // C2 was current at row 2; only C0 and C1 are left, so the position drops to row 1, the last.
    apri("SELECT * FROM Clienti ORDER BY Codice");
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->PosizioneAssoluta(), 1);
}

TEST_P(ModelloSuDatabase, UnaNuovaLetturaFallitaLasciaLaPrecedente) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice");
    ModelloRecordset* m = rs.RecordsetDao(h);
    EXPECT_NE(numeroDi([&] { apri("SELECT * FROM TabellaInesistente"); }), 0);
    EXPECT_EQ(rs.RecordsetDao(h), m);
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(rs.ValoreCampo(h, "Codice", TipoValore::Testo).toString(), "C1");
}

// Same steps as with a bound view, except that RecordsetDao is never called: the position on C2 is
// then not kept.
TEST_P(ModelloSuDatabase, SenzaModelloLaNuovaLetturaParteDalPrimo) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice");
    rs.RecordSuccessivo(h);
    apri("SELECT * FROM Clienti ORDER BY Codice");
    EXPECT_EQ(rs.ValoreCampo(h, "Codice", TipoValore::Testo).toString(), "C1");
}

TEST_P(ModelloSuDatabase, LaModificaNellaCellaScriveIlRecord) {
    // Doppio is computed, so it has no table column to write to and must refuse the edit.
    const QString h = apri("SELECT Codice, Nome, Fido, Fido * 2 AS Doppio FROM Clienti ORDER BY Codice");
    ModelloRecordset* m = rs.RecordsetDao(h);
    const QModelIndex nome = m->index(1, colonna(m, "Nome"));
    EXPECT_TRUE(m->flags(nome) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, colonna(m, "Doppio"))) & Qt::ItemIsEditable);
    QSignalSpy cambiate(m, &QAbstractItemModel::dataChanged);

    ASSERT_TRUE(m->setData(nome, QStringLiteral("Beta Srl")));
    EXPECT_EQ(nomeDi("C2"), "Beta Srl");
    EXPECT_EQ(m->data(nome).toString(), "Beta Srl");
    EXPECT_EQ(cambiate.count(), 1);
    EXPECT_EQ(rs.ValoreCampo(h, "Codice", TipoValore::Testo).toString(), "C2"); // the edited record is current
    EXPECT_FALSE(m->setData(m->index(1, colonna(m, "Doppio")), 5));
}

TEST_P(ModelloSuDatabase, LaModificaRifiutataDalDatabaseLoDiceELasciaIlValore) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice");
    ModelloRecordset* m = rs.RecordsetDao(h);
    QSignalSpy errori(m, &ModelloRecordset::ErroreScrittura);
    const QModelIndex codice = m->index(0, colonna(m, "Codice"));
    // C2 is already the key of the second row, so the primary key rejects the update.
    EXPECT_FALSE(m->setData(codice, QStringLiteral("C2")));
    ASSERT_EQ(errori.count(), 1);
    EXPECT_EQ(errori.at(0).at(0).toLongLong(), NumeriErrore::ChiaveDuplicata);
    EXPECT_EQ(m->data(codice).toString(), "C1");
    // Nothing stays pending: the next edit goes through.
    EXPECT_TRUE(m->setData(m->index(0, colonna(m, "Nome")), QStringLiteral("Alfa Spa")));
    EXPECT_EQ(nomeDi("C1"), "Alfa Spa");
}

TEST_P(ModelloSuDatabase, UnaFotografiaNonSiModificaNellaCella) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice", 4);
    ModelloRecordset* m = rs.RecordsetDao(h);
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("x")));
    EXPECT_EQ(nomeDi("C1"), "Alfa");
}

TEST_P(ModelloSuDatabase, IlRecordCorrenteAnnunciaOgniSpostamento) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice");
    ModelloRecordset* m = rs.RecordsetDao(h);
    QSignalSpy spostamenti(m, &ModelloRecordset::RecordCorrenteCambiato);
    rs.RecordSuccessivo(h);
    ASSERT_EQ(spostamenti.count(), 1);
    EXPECT_EQ(spostamenti.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spostamenti.at(0).at(1).toInt(), m->BookmarkRiga(1));
    rs.PrimoRecord(h);
    // Third signal, after the moves to row 1 and back to row 0; deleting this row gives the
    // fourth.
    m->ImpostaRigaCorrente(2);
    rs.EliminaRecord(h);
    ASSERT_EQ(spostamenti.count(), 4);
    EXPECT_EQ(spostamenti.at(3).at(0).toInt(), -1); // the deleted record was current: now none
    m->ImpostaRigaCorrente(0);
    m->ImpostaRigaCorrente(0); // no move, no signal
    EXPECT_EQ(spostamenti.count(), 5);
}

TEST_P(ModelloSuDatabase, LaSelezioneDellaVistaDiventaSegnalibri) {
    const QString h = apri("SELECT * FROM Clienti ORDER BY Codice", 4);
    ModelloRecordset* m = rs.RecordsetDao(h);
    QTableView vista;
    vista.setModel(m);
    vista.setSelectionBehavior(QAbstractItemView::SelectRows);
    // With MultiSelection the second selectRow adds to the first instead of replacing it.
    vista.setSelectionMode(QAbstractItemView::MultiSelection);
    vista.selectRow(2);
    vista.selectRow(0);
    // Row 2 was selected before row 0, yet the bookmarks come in row order: C1 first, then C3.
    const QList<int> segnalibri = m->BookmarkSelezione(*vista.selectionModel());
    ASSERT_EQ(segnalibri.size(), 2);
    ASSERT_TRUE(m->ImpostaBookmark(segnalibri.at(0)));
    EXPECT_EQ(rs.ValoreCampo(h, "Codice", TipoValore::Testo).toString(), "C1");
    ASSERT_TRUE(m->ImpostaBookmark(segnalibri.at(1)));
    EXPECT_EQ(rs.ValoreCampo(h, "Codice", TipoValore::Testo).toString(), "C3");
    // A selection of another model gives nothing.
    QItemSelectionModel altra(nullptr);
    EXPECT_TRUE(m->BookmarkSelezione(altra).isEmpty());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ModelloSuDatabase);

} // namespace
