// The sales orders made from the row shown, on page 3 of the rows window.
#include "OrdiniNellaFinestra.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "ErroreEsecuzione.h"
#include "PaginaDocumenti.h"
#include "GestPaginaRighe.h"
#include "OrdiniDellaRiga.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_rows {

void OrdiniNellaFinestra::Mostra() {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    // a row being inserted has no orders; a row already listed is not read again
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione || m_letti)
        return;
    m_letti = true;
    QWidget* pagina = m_ui.picDati.value(3);
    QLabel* nessuno = m_widget.findChild<QLabel*>(QStringLiteral("labDest"));
    if (pagina)
        m_ui.dbgDestin->setGeometry(0, 0, pagina->width(), pagina->height());
    try {
        QSqlQuery q = OrdiniDellaRiga::Leggi(ggUtil().ValoreInteger(m_ui.Testo(Campo::Anno), false, true),
                                             ggUtil().ValoreLong(m_ui.Testo(Campo::NumRif), true),
                                             ggUtil().ValoreLong(m_ui.lab.value(Dato::RigLiv), true));
        if (!m_modello)
            m_modello = new QSqlQueryModel(&m_widget);
        m_modello->setQuery(std::move(q));
    } catch (const ErroreEsecuzione&) {
        // the page stays as it is until another row is shown
        shell::frmMsgCom::MsgErrfrm();
        return;
    }
    if (!MostraDocumentiInGriglia(*m_ui.dbgDestin, nessuno, *m_modello))
        return;
    m_ui.dbgDestin->verticalHeader()->setDefaultSectionSize(m_ui.dbgRiga->verticalHeader()->defaultSectionSize());
    const QSqlRecord campi = m_modello->record();
    for (const auto& [nome, twips] : OrdiniDellaRiga::Larghezze()) {
        const int colonna = campi.indexOf(QString::fromLatin1(nome));
        if (colonna < 0)
            continue;
        m_modello->setHeaderData(colonna, Qt::Horizontal,
                                 QString::fromLatin1(nome)); // whatever case the engine folds to
        m_ui.dbgDestin->setColumnWidth(colonna, Twips::InPixel(twips));
    }
}

} // namespace quote_rows
