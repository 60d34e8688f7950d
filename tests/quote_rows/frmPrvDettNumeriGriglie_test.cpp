// The numbers of the grids the user reaches from the header window: never shown cut, however big, in the rows
// window's grid, in the header's rows grid and in the level rows' grid; the level rows' amounts with all the
// currency's decimals.
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableView>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "frmPrvDeLiv.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

class NumeriNelleGriglie : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmPrvDeLiv"), [] { return new levels::frmPrvDeLiv; });
        // the demo company keeps sizes and colours: its polo shirt has level rows
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
        shell::globali().gsGesTaglie = QStringLiteral("S");
    }

    // Pictures of a window at 1600x1000 and 1280x800 (painting the grids lays their columns out).
    void Fotografa(QWidget* finestra, const QString& nome) {
        FotografaAlleMisure(*finestra, nome, NomeMotore(GetParam()), {QSize(1600, 1000), QSize(1280, 800)});
    }
    // The text a grid shows in a cell, as its delegate writes it.
    static QString Testo(const QTableView& griglia, const QModelIndex& indice) {
        const auto* delegato = qobject_cast<const QStyledItemDelegate*>(griglia.itemDelegateForIndex(indice));
        return delegato ? delegato->displayText(indice.data(), griglia.locale()) : indice.data().toString();
    }
    // "line/caption: text" of each number of a shown column that its cell cannot hold whole, as the grid's own
    // delegate measures it.
    static QStringList NumeriTagliati(const QTableView& griglia) {
        static const QRegularExpression numero(QStringLiteral("^[-+]?[0-9.,]*[0-9][0-9.,]*%?$"));
        const QAbstractItemModel* m = griglia.model();
        QStringList tagliati;
        for (int r = 0; m && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex indice = m->index(r, c);
                const QString testo = Testo(griglia, indice);
                if (griglia.isColumnHidden(c) || !numero.match(testo).hasMatch())
                    continue;
                QStyleOptionViewItem opzione;
                opzione.initFrom(&griglia);
                opzione.font = griglia.font();
                opzione.fontMetrics = griglia.fontMetrics();
                const int serve = griglia.itemDelegateForIndex(indice)->sizeHint(opzione, indice).width();
                if (serve > griglia.columnWidth(c) - (griglia.showGrid() ? 1 : 0))
                    tagliati << QStringLiteral("%1/%2: %3")
                                    .arg(r + 1)
                                    .arg(m->headerData(c, Qt::Horizontal).toString(), testo);
            }
        return tagliati;
    }
    // The texts of column `titolo` of a grid, line by line.
    static QStringList Colonna(const QTableView& griglia, const QString& titolo) {
        const QAbstractItemModel* m = griglia.model();
        QStringList testi;
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().compare(titolo, Qt::CaseInsensitive) == 0)
                for (int r = 0; r < m->rowCount(); ++r)
                    testi << Testo(griglia, m->index(r, c));
        return testi;
    }
    void Esegui(const QString& sql) {
        QSqlQuery q(Db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
};

// A row of 12,345,678 pieces at 1.234,56 typed in the rows window opened with F10: its quantity, price and amount
// show whole in the rows grid, and again in the header's grid once the rows window closed.
TEST_P(NumeriNelleGriglie, UnaRigaDaMilioniSiVedeInteraNelleGriglie) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    Comando("Nuovo");
    Batti(Campo::Articolo, QStringLiteral("SCR-160"));
    Batti(Campo::Quantita, QStringLiteral("12345678"));
    Batti(Campo::PrezzoUnitario, QStringLiteral("1234,56"));
    ASSERT_EQ(Comando("Salva").toString(), QString()) << pilota->Dialoghi().testi().join('|').toStdString();
    Scatta(f);
    Fotografa(f, QStringLiteral("frmPrvDett_numeri_interi"));
    EXPECT_TRUE(Colonna(*f->dbgRiga(), QStringLiteral("Quantità")).contains(QStringLiteral("12.345.678")));
    EXPECT_EQ(NumeriTagliati(*f->dbgRiga()), QStringList());

    pilota->Dialoghi().Rispondi(Msg::No);
    Comando("Annulla");
    Comando("Chiudi");
    PilotaFinestra::Attendi();
    ASSERT_TRUE(testata);
    Fotografa(testata, QStringLiteral("frmPrvTest_numeri_interi"));
    const QTableView& righeTestata = *testata->dbgDett();
    EXPECT_TRUE(Colonna(righeTestata, QStringLiteral("Quantità")).contains(QStringLiteral("12.345.678")))
        << Colonna(righeTestata, QStringLiteral("Quantità")).join('|').toStdString();
    EXPECT_EQ(NumeriTagliati(righeTestata), QStringList());
}

// The polo shirts of quote 6 at 12,50 broken down by size, their level rows opened with "Livelli" from the rows
// window: prices with the decimals of prices and amounts with the currency's, as the rows grid shows them.
TEST_P(NumeriNelleGriglie, GliImportiDelleRigheDiLivelloConTuttiIDecimali) {
    frmPrvDett* f = ApriConF10(6);
    ASSERT_NE(f, nullptr);
    ClickRiga(2);
    ASSERT_EQ(f->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
    const QStringList prezziRighe = Colonna(*f->dbgRiga(), QStringLiteral("Val_Unitario"));
    ASSERT_EQ(prezziRighe.value(1), QStringLiteral("12,5000"));
    Comando("Livelli");
    const int posizione = shell::finestre().IndiceForm(QStringLiteral("frmPrvDeLiv"));
    ASSERT_GE(posizione, 0) << pilota->Dialoghi().testi().join('|').toStdString();
    QWidget* livelli = shell::finestre().Finestra(posizione);
    Fotografa(livelli, QStringLiteral("frmPrvDeLiv_importi"));
    const QTableView* griglia = livelli->findChild<QTableView*>(QStringLiteral("dbgRiga"));
    ASSERT_NE(griglia, nullptr);
    const QStringList prezzi = Colonna(*griglia, QStringLiteral("Val_Unitario"));
    const QStringList importi = Colonna(*griglia, QStringLiteral("Val_Totale"));
    ASSERT_FALSE(prezzi.isEmpty());
    ASSERT_EQ(importi.size(), prezzi.size());
    static const QRegularExpression conDueDecimali(QStringLiteral("^[0-9.]+,[0-9]{2}$"));
    for (int r = 0; r < prezzi.size(); ++r) {
        EXPECT_EQ(prezzi.at(r), QStringLiteral("12,5000")) << "riga " << r + 1;
        EXPECT_TRUE(conDueDecimali.match(importi.at(r)).hasMatch()) << importi.at(r).toStdString();
    }
    EXPECT_EQ(NumeriTagliati(*griglia), QStringList());
    livelli->close();
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->isEnabled());
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(NumeriNelleGriglie);

} // namespace
