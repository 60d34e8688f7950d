// The rows window's load (CaricamentoRighe) and what it needs of the window: the controller, the window's own
// marks, the other concerns' steps it runs in its order, and the header window.
#include <QTableView>

#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ImpostazioniRighe.h"
#include "LetturaDaFile.h"
#include "NotaLingua.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::Carica() {
    m_caricamento.Carica();
}

void frmPrvDett::AzzeraMarche() {
    m_timer.Imposta(StatoDifferito::Nessuno);
    m_ctrl.Riapri();
    m_mbRiportaRighe = true;
    miRigaArticolo = -1;
    m_mbSalvaCodBar = false;
    m_ordini.Dimentica();
}

void frmPrvDett::PreparaLetturaDaFile() {
    m_lettura->mbLetFileAbil = ImpostazioniRighe::LetturaDaFile();
    m_lettura->ImpLetDaFile(shell::globali().gsSezLettFile, true);
}

void frmPrvDett::CollegaGriglia() {
    connect(m_ui.dbgRiga, &QTableView::doubleClicked, this, &frmPrvDett::dbgRiga_DblClick);
    // the user's own changes of the selection (the controller's are not the grid's events)
    connect(m_ui.dbgRiga, &QTableView::pressed, this, [this] {
        int annulla = 0;
        dbgRiga_SelChange(annulla);
    });
    connect(
        m_ui.dbgRiga->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex&, const QModelIndex& prima) { dbgRiga_RowColChange(prima.row(), prima.column()); });
}

} // namespace quote_rows
