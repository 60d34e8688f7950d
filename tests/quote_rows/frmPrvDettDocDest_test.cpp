// Page 3 of the rows window: the sales orders made from the row shown, found by the row's permanent
// number, filled once per row shown and only while the page is in front.
#include <QAbstractItemModel>
#include <QLabel>
#include <QTabBar>

#include "OrdiniDiProva.h"
#include "RigheParticolariDiProva.h"
#include "Schermate.h"

using quote_rows::frmPrvDett;

namespace {

class OrdiniDaRiga : public ConOrdiniDiProva<ProvaRigheParticolari> {
protected:
    QWidget* Etichetta() { return righe->findChild<QLabel*>(QStringLiteral("labDest")); }
    // The page's lines as "NumRif:PrefDoc:NumDoc:DataDoc:Qta"; empty when the grid is hidden.
    QStringList Elenco() {
        QStringList r;
        QTableView* grid = righe->dbgDestin();
        if (grid->isHidden() || !grid->model())
            return r;
        const QAbstractItemModel* m = grid->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            const QVariant data = m->index(i, 4).data();
            r << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(m->index(i, 1).data().toInt())
                     .arg(m->index(i, 2).data().toString())
                     .arg(m->index(i, 3).data().toInt())
                     .arg(data.typeId() == QMetaType::QDate ? data.toDate().toString(Qt::ISODate)
                                                            : data.toString().left(10))
                     .arg(m->index(i, 5).data().toDouble());
        }
        return r;
    }
    void Pagina(int indice) {
        righe->TasPagine()->setCurrentIndex(indice);
        PilotaFinestra::Attendi();
    }
};

// After a row was inserted above and another deleted, the positions no longer match the stored rows: the
// orders follow the row's RigLiv. Only rows made from this quote's row as a quote ("P") are listed.
TEST_P(OrdiniDaRiga, GliOrdiniSeguonoIlNumeroPermanenteDellaRiga) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    // the row of RigLiv 7 was inserted at position 2; the row of RigLiv 4 was deleted
    Prepara({{1, 1, "SCR-160"}, {2, 7, "MON-27"}, {3, 2, "SED-ERG"}, {4, 3, "LAM-LED"}});
    RigaOrdine(50, 1, 2, 3);
    RigaOrdine(50, 2, 2, 1);
    RigaOrdine(50, 3, 3, 9);
    RigaOrdine(51, 1, 2, 5, "O");    // made from an order, not from the quote
    RigaOrdine(51, 2, 2, 2, "P", 2); // made from another quote's row
    RigaOrdine(51, 3, 4, 8);         // made from the deleted row
    Vai(3);
    Pagina(3);
    EXPECT_EQ(Elenco(), (QStringList{"50:OV:12:2024-06-03:3", "50:OV:12:2024-06-03:1"}));
    EXPECT_TRUE(Etichetta()->isHidden());
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_ordini"));
    // another row shown while the page is in front: its orders at once
    Vai(4);
    EXPECT_EQ(Elenco(), QStringList{QStringLiteral("50:OV:12:2024-06-03:9")});
    // the inserted row has no orders: the label, no grid
    Vai(2);
    EXPECT_TRUE(Elenco().isEmpty());
    EXPECT_FALSE(Etichetta()->isHidden());
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_senza_ordini"));
}

// The page is read once per row shown: going back and forth between the pages does not read it again;
// showing the row again does. A row being inserted shows the label and reads nothing.
TEST_P(OrdiniDaRiga, UnaLetturaPerRigaMostrata) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Prepara({{1, 1, "SCR-160"}, {2, 2, "SED-ERG"}});
    RigaOrdine(50, 1, 2, 3);
    Vai(2);
    Pagina(3);
    ASSERT_EQ(Elenco().size(), 1);
    RigaOrdine(50, 2, 2, 4);
    Pagina(1);
    Pagina(3);
    EXPECT_EQ(Elenco().size(), 1);
    Vai(1);
    Vai(2);
    EXPECT_EQ(Elenco().size(), 2);

    Comando("Nuovo");
    EXPECT_TRUE(f->dbgDestin()->isHidden());
    EXPECT_FALSE(Etichetta()->isHidden());
    Pagina(1);
    Pagina(3);
    EXPECT_TRUE(f->dbgDestin()->isHidden());
    Comando("Annulla");
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(OrdiniDaRiga);

} // namespace
