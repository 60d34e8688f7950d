// Page "(&3) Riferimento destinazione": the sales orders that other programs made from the row shown
// (OrdiniDellaRiga); the page only reads.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "ErroreEsecuzione.h"
#include "FormatoDateGriglia.h"
#include "GestPaginaRighe.h"
#include "OrdiniDellaRiga.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::MostraDocDestProv() {
    GestPaginaRighe* ctrl = Controller();
    // a row being inserted has no orders; a row already listed is not read again
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione || m_mbDocDestFatto)
        return;
    m_mbDocDestFatto = true;
    QWidget* pagina = PicDati(3);
    QLabel* nessuno = findChild<QLabel*>(QStringLiteral("labDest"));
    if (pagina)
        m_ui.dbgDestin->setGeometry(0, 0, pagina->width(), pagina->height());
    try {
        QSqlQuery q = OrdiniDellaRiga::Leggi(ggUtil().ValoreInteger(txt(Campo::Anno), false, true),
                                             ggUtil().ValoreLong(txt(Campo::NumRif), true),
                                             ggUtil().ValoreLong(lab(Dato::RigLiv), true));
        if (!m_mgRecDest)
            m_mgRecDest = new QSqlQueryModel(this);
        m_mgRecDest->setQuery(std::move(q));
        while (m_mgRecDest->canFetchMore())
            m_mgRecDest->fetchMore();
    } catch (const ErroreEsecuzione&) {
        // the page stays as it is until another row is shown
        shell::frmMsgCom::MsgErrfrm();
        return;
    }
    if (m_mgRecDest->rowCount() == 0) {
        if (nessuno)
            nessuno->show();
        m_ui.dbgDestin->hide();
        return;
    }
    m_ui.dbgDestin->setModel(m_mgRecDest);
    m_ui.dbgDestin->verticalHeader()->setDefaultSectionSize(m_ui.dbgRiga->verticalHeader()->defaultSectionSize());
    if (!dynamic_cast<FormatoDateGriglia*>(m_ui.dbgDestin->itemDelegate()))
        m_ui.dbgDestin->setItemDelegate(new FormatoDateGriglia(m_ui.dbgDestin));
    if (nessuno)
        nessuno->hide();
    m_ui.dbgDestin->show();
    const QSqlRecord campi = m_mgRecDest->record();
    for (const auto& [nome, twips] : OrdiniDellaRiga::Larghezze()) {
        const int colonna = campi.indexOf(QString::fromLatin1(nome));
        if (colonna < 0)
            continue;
        m_mgRecDest->setHeaderData(colonna, Qt::Horizontal,
                                   QString::fromLatin1(nome)); // whatever case the engine folds to
        m_ui.dbgDestin->setColumnWidth(colonna, Twips::InPixel(twips));
    }
}

} // namespace quote_rows
