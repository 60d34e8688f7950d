/*
 * Checks how PreparaGrigliaDocumenti sets up a table view over an open recordset: the columns of
 * the model, their order, and the text shown in the cells. The fixture opens a connection, then a
 * recordset on it, and the handle returned says which rows the grid is to show. Cells are read
 * through the grid's delegate, so the checks compare formatted text and not raw values.
 */
#include "UtilFinestre.h"
#include "UtilGenerali.h"

#include <QDate>
#include <QStyledItemDelegate>
#include <QTableView>

#include "DatabaseDiProva.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"

namespace {

class GrigliaDocumenti : public ProvaSuDatabase {
protected:
    void SetUp() override {
        ProvaSuDatabase::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dbProva->Esegui(QStringLiteral("CREATE TABLE Righe (Riga INTEGER PRIMARY KEY, Descrizione VARCHAR(40), "
                                       "Importo DOUBLE PRECISION, DataCons DATE)"));
        dbProva->Esegui(QStringLiteral("INSERT INTO Righe VALUES (1, 'Sedia', 12.5, '2024-03-07')"));
        dbProva->Esegui(QStringLiteral("INSERT INTO Righe VALUES (2, 'Tavolo', 300, NULL)"));
        connessione = gc.ApriConnessione(dbProva->testoConnessione());
        // The query names its columns in a different order from the table, so the header checks
        // can tell query order from table order.
        handle = rs.ApriRecordset(gc, connessione, QString(),
                                  QStringLiteral("SELECT Descrizione, DataCons, Importo FROM Righe ORDER BY Riga"));
    }

    QString testo(int riga, int colonna) {
        // What the grid's delegate shows for the cell.
        const QModelIndex i = griglia.model()->index(riga, colonna);
        // Without a suitable delegate the result is empty, which on its own would satisfy the NULL
        // date check; the cells with text prove that the delegate is there.
        auto* delegato = qobject_cast<QStyledItemDelegate*>(griglia.itemDelegate());
        return delegato ? delegato->displayText(i.data(), QLocale()) : QString();
    }

    GestConnessioni gc;
    QString connessione;
    GestRecordset rs;
    QString handle;
    QTableView griglia;
};

TEST_P(GrigliaDocumenti, OneColumnPerFieldInQueryOrderWithDatesInTheProgramFormat) {
    ggFinestre().PreparaGrigliaDocumenti(nullptr, &griglia, &rs, handle, QStringLiteral("M"),
                                         QStringLiteral("999/99/9999"), QStringLiteral("dd/mm/yyyy"));
    QAbstractItemModel* m = griglia.model();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->columnCount(), 3);
    // Compared in lower case because engines differ in the letter case they report for unquoted
    // names.
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString().toLower(), QStringLiteral("descrizione"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString().toLower(), QStringLiteral("datacons"));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString().toLower(), QStringLiteral("importo"));
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(testo(0, 0), QStringLiteral("Sedia"));
    EXPECT_EQ(testo(0, 1), QStringLiteral("07/03/2024"));
    EXPECT_TRUE(testo(1, 1).isEmpty());

    // Prepared again (the caller reopened its rows): still one delegate doing the same.
    ggFinestre().PreparaGrigliaDocumenti(nullptr, &griglia, &rs, handle);
    // This second call left the format arguments out, and the date must still read day first.
    EXPECT_EQ(testo(0, 1), QStringLiteral("07/03/2024"));
}

TEST_P(GrigliaDocumenti, WithoutGridOrRecordsetItIsAnError) {
    EXPECT_THROW(ggFinestre().PreparaGrigliaDocumenti(nullptr, nullptr, &rs, handle), ErroreEsecuzione);
    EXPECT_THROW(ggFinestre().PreparaGrigliaDocumenti(nullptr, &griglia, nullptr, handle), ErroreEsecuzione);
    // Grid and recordset are both valid here, so the unknown handle alone must cause the error.
    EXPECT_THROW(ggFinestre().PreparaGrigliaDocumenti(nullptr, &griglia, &rs, QStringLiteral("nessuno")),
                 ErroreEsecuzione);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(GrigliaDocumenti);

} // namespace
