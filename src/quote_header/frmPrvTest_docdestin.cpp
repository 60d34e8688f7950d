// Page "(6) Doc. di Evasione": the documents made from the quote shown (DocumentiDestinazione), read once per
// quote shown.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "DocumentiDestinazione.h"
#include "ErroreEsecuzione.h"
#include "PaginaDocumenti.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::MostraDocDestin() {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl || ctrl->StatoPagina() != StatoScheda::Memorizzato || m_mbDocDestinFatto)
        return;
    QWidget* pagina = PicPagine(5);
    QLabel* nessuno = m_ui.labDest;
    m_ui.dbgDestin->setGeometry(0, 0, pagina->width(), pagina->height());
    try {
        const DocumentiDestinazione documenti(
            static_cast<int>(ggUtil().ValoreDouble(txt(CampoTestata::Anno), true)),
            static_cast<qlonglong>(ggUtil().ValoreDouble(txt(CampoTestata::NumRif), true)));
        QSqlQuery q = documenti.Leggi();
        if (!m_modelloDestin)
            m_modelloDestin = new QSqlQueryModel(this);
        m_modelloDestin->setQuery(std::move(q));
    } catch (const ErroreEsecuzione&) {
        // the page stays to be filled: the next time it comes to the front it tries again
        shell::frmMsgCom::MsgErrfrm();
        return;
    }
    m_mbDocDestinFatto = true;
    if (!MostraDocumentiInGriglia(*m_ui.dbgDestin, nessuno, *m_modelloDestin))
        return;
    // each column under its document and its Italian caption, never narrower than its heading
    const QSqlRecord campi = m_modelloDestin->record();
    for (const ColonnaDestinazione& c : DocumentiDestinazione::Colonne()) {
        const int colonna = campi.indexOf(c.nome);
        if (colonna < 0)
            continue;
        m_modelloDestin->setHeaderData(colonna, Qt::Horizontal, c.didascalia);
        m_ui.dbgDestin->setColumnWidth(
            colonna, qMax(Twips::InPixel(c.twips), m_ui.dbgDestin->horizontalHeader()->sectionSizeHint(colonna)));
    }
}

} // namespace quote_header
