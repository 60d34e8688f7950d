/*
 * Fills a page's grid from a query model, or shows the "none" label in the grid's place when the
 * model has no row.
 */
#include "PaginaDocumenti.h"

#include <QLabel>
#include <QSqlQueryModel>
#include <QTableView>

#include "FormatoDateGriglia.h"
#include "UtilGenerali.h"
#include "VistaGriglia.h"

bool MostraDocumentiInGriglia(QTableView& griglia, QLabel* nessuno, QSqlQueryModel& modello) {
    if (ggUtil().ContaRecord(modello) == 0) {
        if (nessuno)
            nessuno->show();
        griglia.hide();
        return false;
    }
    griglia.setModel(&modello);
    vista_griglia::NumeriInteri(griglia);
    // The grid doesn't own a delegate it is given, so each refill would add another child to it
    // without this check.
    if (!dynamic_cast<FormatoDateGriglia*>(griglia.itemDelegate()))
        griglia.setItemDelegate(new FormatoDateGriglia(&griglia));
    if (nessuno)
        nessuno->hide();
    griglia.show();
    return true;
}
