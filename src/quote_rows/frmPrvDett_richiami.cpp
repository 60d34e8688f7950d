// What the rows controller calls back: the hooks before and after each operation, close, refresh, menu,
// the attributes of a grid column's field and the bookmark.
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>

#include "CampiSchema.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "MenuComandi.h"
#include "ModelloRighe.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// The table of the grid's query that holds the column: the working rows first, then the articles.
const CampoSchema* CampoDellaGriglia(const QString& colonna) {
    const auto& g = shell::globali();
    for (const QString& tabella : {g.gsTabDettApp, QStringLiteral("Articoli"), g.gsTabTesta})
        if (const CampoSchema* c = CampiSchema::Trova(tabella, colonna))
            return c;
    return nullptr;
}

} // namespace

// The controller closes the window: the unload then skips the checks of a close asked by the user.
void frmPrvDett::ChiudiFrm() {
    m_miChiusoDaCtrl = 1;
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

// Never raises: whatever cannot be read answers the attribute's default.
QVariant frmPrvDett::ovField(int piColIndex, const QVariant& psProprieta) {
    const QString attributo = psProprieta.toString().trimmed().toLower();
    const QVariant risposta = GestPaginaRighe::AttributoColonnaPredefinito(attributo);
    if (!risposta.isValid())
        return QVariant();
    try {
        if (!m_ctrl || !m_ctrl->Modello() || piColIndex < 0 || piColIndex >= m_ctrl->Modello()->columnCount())
            return risposta;
        QString nome = m_ctrl->Modello()->NomeColonna(piColIndex);
        nome = nome.mid(nome.lastIndexOf(QLatin1Char('.')) + 1);
        const CampoSchema* campo = CampoDellaGriglia(nome);
        if (attributo == QLatin1String("name")) // the schema's spelling: PostgreSQL folds result names
            return campo ? campo->colonna : nome;
        if (!campo)
            return risposta;
        if (attributo == QLatin1String("type"))
            return campo->TipoDao();
        if (attributo == QLatin1String("sourcefield"))
            return campo->colonna;
        if (attributo == QLatin1String("sourcetable"))
            return campo->tabella;
        if (attributo == QLatin1String("dataupdatable"))
            return campo->tabella.compare(shell::globali().gsTabDettApp, Qt::CaseInsensitive) == 0 &&
                   campo->Aggiornabile();
        if (attributo == QLatin1String("size"))
            return campo->Dimensione();
        // "fieldsize": the column's characters as the schema declares them, the same on every engine
        return campo->Caratteri();
    } catch (const std::exception&) {
        return risposta; // the attribute's default, as documented
    }
}

void frmPrvDett::ovfrmBookmark(const QString& psBookmark) {
    m_msBookmark = psBookmark;
    if (QAction* vai = Pulsante(QStringLiteral("VaiA")))
        vai->setEnabled(!psBookmark.isEmpty());
}

} // namespace quote_rows
