// What the rows controller calls back: the hooks before and after each operation, close, refresh, menu,
// the attributes of a grid column's field and the bookmark.
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>

#include "AttributiColonneRighe.h"
#include "GestPaginaRighe.h"
#include "MenuComandi.h"
#include "ModelloRighe.h"
#include "RegistroFinestre.h"
#include "RigaDaScrivere.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The controller closes the window: the unload then skips the checks of a close asked by the user.
void frmPrvDett::ChiudiFrm() {
    m_chiusura.ImpostaDalController(true);
    if (shell::finestre().Finestre().contains(this))
        shell::finestre().Scarica(this);
    else
        close();
}

void frmPrvDett::DatRefresh() {
    GestPaginaRighe* ctrl = Controller();
    if (!ctrl)
        return;
    ctrl->ImpostaFormatoRighe(true, QStringLiteral("M"), 0, QStringLiteral("dd/mm/yyyy"));
    PersColonne();
    CalcTotDocum();
}

void frmPrvDett::MenuFrm() {
    shell::TornaAlMenuPrg();
}

std::optional<QVariant> frmPrvDett::ValoreDaScrivere(const QString& psNomeCampo) {
    return m_legame.ValoreDaScrivere(psNomeCampo);
}

// Never raises: whatever cannot be read answers the attribute's default.
QVariant frmPrvDett::ovField(int piColIndex, const QVariant& psProprieta) {
    const ModelloRighe* modello = m_ctrl ? m_ctrl->Modello() : nullptr;
    const bool colonna = modello && piColIndex >= 0 && piColIndex < modello->columnCount();
    return AttributiColonneRighe::Attributo(colonna ? modello->NomeColonna(piColIndex) : QString(), psProprieta);
}

void frmPrvDett::ovfrmBookmark(const QString& psBookmark) {
    m_msBookmark = psBookmark;
    if (QAction* vai = Pulsante(QStringLiteral("VaiA")))
        vai->setEnabled(!psBookmark.isEmpty());
}

} // namespace quote_rows
