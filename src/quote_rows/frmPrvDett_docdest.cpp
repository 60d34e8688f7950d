// Page "(&3) Riferimento destinazione": the sales orders that other programs made from the row shown. The
// order rows name their source row by the quote's year and number and the row's permanent number RigLiv,
// which no insertion, deletion or paste changes; the page only reads.
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

// The source kind of a document row made from a quote (rows made from an order say "O").
const QString kProvPreventivo = QStringLiteral("P");

// Dates the Italian way, Null as blank.
class FormatoDestinRiga : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valore, const QLocale& locale) const override {
        if (!valore.isValid() || valore.isNull())
            return QString();
        QDate data = valore.typeId() == QMetaType::QDate ? valore.toDate() : QDate();
        if (!data.isValid() && valore.typeId() == QMetaType::QString)
            data = QDate::fromString(valore.toString().left(10), Qt::ISODate);
        if (data.isValid())
            return data.toString(QStringLiteral("dd/MM/yyyy"));
        return QStyledItemDelegate::displayText(valore, locale);
    }
};

const QString kSqlOrdiniRiga =
    QStringLiteral("Select OrdVenTest.Anno AS Anno, OrdVenTest.NumRif AS NumRif, OrdVenTest.PreDoc AS PrefDoc, "
                   "OrdVenTest.NumDoc AS NumDoc, OrdVenTest.DataDoc AS DataDoc, OrdVenDett.Qta AS Qta "
                   "FROM OrdVenDett INNER JOIN OrdVenTest ON OrdVenDett.NumRif = OrdVenTest.NumRif "
                   "AND OrdVenDett.Anno = OrdVenTest.Anno "
                   "Where OrdVenDett.TipoProv = ? And OrdVenDett.AnnoRifProv = ? And OrdVenDett.NumRifProv = ? "
                   "And OrdVenDett.RigaRifProv = ? "
                   "Order By OrdVenTest.Anno, OrdVenTest.NumRif, OrdVenDett.RigDet");

} // namespace

void frmPrvDett::MostraDocDestProv() {
    GestPaginaRighe* ctrl = Controller();
    // a row being inserted has no orders; a row already listed is not read again
    if (!ctrl || ctrl->StatoRighe() != GestPaginaRighe::Consultazione || m_mbDocDestFatto)
        return;
    m_mbDocDestFatto = true;
    QWidget* pagina = PicDati(3);
    QLabel* nessuno = findChild<QLabel*>(QStringLiteral("labDest"));
    if (pagina)
        m_dbgDestin->setGeometry(0, 0, pagina->width(), pagina->height());
    const auto& g = shell::globali();
    try {
        QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
        const Dialetto dialetto = DialettoDi(db);
        QSqlQuery q(db);
        if (!q.prepare(kSqlOrdiniRiga))
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestProv"));
        q.addBindValue(kProvPreventivo);
        q.addBindValue(DialettoSql::ValorePerScrittura(
            dialetto, QVariant(int(ggUtil().ValoreInteger(txt(Campo::Anno), false, true)))));
        q.addBindValue(
            DialettoSql::ValorePerScrittura(dialetto, QVariant(qint32(ggUtil().ValoreLong(txt(Campo::NumRif), true)))));
        q.addBindValue(
            DialettoSql::ValorePerScrittura(dialetto, QVariant(qint32(ggUtil().ValoreLong(lab(Dato::RigLiv), true)))));
        if (!q.exec())
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestProv"));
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
        m_dbgDestin->hide();
        return;
    }
    m_dbgDestin->setModel(m_mgRecDest);
    m_dbgDestin->verticalHeader()->setDefaultSectionSize(m_dbgRiga->verticalHeader()->defaultSectionSize());
    if (!dynamic_cast<FormatoDestinRiga*>(m_dbgDestin->itemDelegate()))
        m_dbgDestin->setItemDelegate(new FormatoDestinRiga(m_dbgDestin));
    if (nessuno)
        nessuno->hide();
    m_dbgDestin->show();
    const std::pair<const char*, int> larghezze[] = {{"Anno", 700},   {"NumRif", 800},   {"PrefDoc", 700},
                                                     {"NumDoc", 900}, {"DataDoc", 1200}, {"Qta", 700}};
    const QSqlRecord campi = m_mgRecDest->record();
    for (const auto& [nome, twips] : larghezze) {
        const int colonna = campi.indexOf(QString::fromLatin1(nome));
        if (colonna < 0)
            continue;
        m_mgRecDest->setHeaderData(colonna, Qt::Horizontal,
                                   QString::fromLatin1(nome)); // whatever case the engine folds to
        m_dbgDestin->setColumnWidth(colonna, Twips::InPixel(twips));
    }
}

} // namespace quote_rows
