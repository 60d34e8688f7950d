// Page "(6) Doc. di Evasione": the orders, delivery notes and invoices made from the quote shown, every chain of
// them (quote to order, delivery note or invoice; order to delivery note or invoice; delivery note to invoice).
// The other programs' tables are only read; the page is filled once per quote shown.
#include <QDate>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// A group of columns that does not apply shows empty, dates the Italian way.
class FormatoDestin : public QStyledItemDelegate {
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

// Empty column groups hold typed NULLs, so that every engine unites the branches.
const QStringList kOrdVuoto{QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("CAST(NULL AS INTEGER)"),
                            QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("CAST(NULL AS DATE)")};
const QStringList kDocVuoto{QStringLiteral("CAST(NULL AS INTEGER)"), QStringLiteral("CAST(NULL AS INTEGER)"),
                            QStringLiteral("CAST(NULL AS TEXT)"), QStringLiteral("CAST(NULL AS INTEGER)"),
                            QStringLiteral("CAST(NULL AS DATE)")};
const QStringList kOrd{QStringLiteral("OrdVenTest.Anno"), QStringLiteral("OrdVenTest.NumRif"),
                       QStringLiteral("MIN(OrdVenTest.NumDoc)"), QStringLiteral("MIN(OrdVenTest.DataDoc)")};

QStringList Documento(const QString& testa) {
    return {testa + QStringLiteral(".Anno"), testa + QStringLiteral(".NumRif"),
            QStringLiteral("MIN(") + testa + QStringLiteral(".PreDoc)"),
            QStringLiteral("MIN(") + testa + QStringLiteral(".NumDoc)"),
            QStringLiteral("MIN(") + testa + QStringLiteral(".DataDoc)")};
}

// The select list of a branch; the first branch names the columns.
QString Colonne(const QStringList& ordine, const QStringList& ddt, const QStringList& fattura, bool conNomi) {
    static const QStringList nomi{QStringLiteral("OrdAnno"), QStringLiteral("OrdNrRif"), QStringLiteral("OrdNum"),
                                  QStringLiteral("OrdData"), QStringLiteral("DdtAnno"),  QStringLiteral("DdtNrRif"),
                                  QStringLiteral("DdtPref"), QStringLiteral("DdtNum"),   QStringLiteral("DdtData"),
                                  QStringLiteral("FatAnno"), QStringLiteral("FatNrRif"), QStringLiteral("FatPref"),
                                  QStringLiteral("FatNum"),  QStringLiteral("FatData")};
    QStringList tutte = ordine + ddt + fattura;
    if (conNomi)
        for (int i = 0; i < tutte.size(); ++i)
            tutte[i] += QStringLiteral(" AS ") + nomi.value(i);
    return QStringLiteral("SELECT ") + tutte.join(QStringLiteral(", "));
}

// The rows made from a source (the quote's header, or a source row by its RigLiv) and their document's header.
QString Unisci(const QString& dett, const QString& testa, const QString& origine, bool perRiga) {
    QString on = QStringLiteral(" INNER JOIN ") + dett + QStringLiteral(" ON ") + origine +
                 QStringLiteral(".NumRif = ") + dett + QStringLiteral(".NumRifProv AND ") + origine +
                 QStringLiteral(".Anno = ") + dett + QStringLiteral(".AnnoRifProv");
    if (perRiga)
        on += QStringLiteral(" AND ") + origine + QStringLiteral(".RigLiv = ") + dett + QStringLiteral(".RigaRifProv");
    return on + QStringLiteral(" INNER JOIN ") + testa + QStringLiteral(" ON ") + testa + QStringLiteral(".Anno = ") +
           dett + QStringLiteral(".Anno AND ") + testa + QStringLiteral(".NumRif = ") + dett +
           QStringLiteral(".NumRif");
}

// No row of `dett` made (as kind `tipo`) from the source row.
QString NessunaRiga(const QString& dett, const QString& tipo, const QString& origine) {
    return QStringLiteral(" AND NOT EXISTS (SELECT ") + dett + QStringLiteral(".Anno FROM ") + dett +
           QStringLiteral(" WHERE ") + dett + QStringLiteral(".TipoProv = '") + tipo + QStringLiteral("' AND ") +
           origine + QStringLiteral(".Anno = ") + dett + QStringLiteral(".AnnoRifProv AND ") + origine +
           QStringLiteral(".NumRif = ") + dett + QStringLiteral(".NumRifProv AND ") + origine +
           QStringLiteral(".RigLiv = ") + dett + QStringLiteral(".RigaRifProv)");
}

// The seven chains united; each branch filters the quote by two bound values (year, number).
QString SqlDocDestin(const QString& t) {
    const QString filtro =
        QStringLiteral(" AND ") + t + QStringLiteral(".Anno = ? AND ") + t + QStringLiteral(".NumRif = ?");
    const QString daPrev = QStringLiteral(" FROM ") + t;
    const QString prevDdt = Unisci(QStringLiteral("DdtDett"), QStringLiteral("DdtTest"), t, false);
    const QString prevOrd = Unisci(QStringLiteral("OrdVenDett"), QStringLiteral("OrdVenTest"), t, false);
    const QString prevFat = Unisci(QStringLiteral("FatDett"), QStringLiteral("FatTest"), t, false);
    const QString ddtFat =
        Unisci(QStringLiteral("FatDett"), QStringLiteral("FatTest"), QStringLiteral("DdtDett"), true);
    const QString ordDdt =
        Unisci(QStringLiteral("DdtDett"), QStringLiteral("DdtTest"), QStringLiteral("OrdVenDett"), true);
    const QString ordFat =
        Unisci(QStringLiteral("FatDett"), QStringLiteral("FatTest"), QStringLiteral("OrdVenDett"), true);
    const QString perDdt = QStringLiteral(" GROUP BY DdtTest.Anno, DdtTest.NumRif");
    const QString perFat = QStringLiteral(", FatTest.Anno, FatTest.NumRif");
    const QString perOrd = QStringLiteral(" GROUP BY OrdVenTest.Anno, OrdVenTest.NumRif");
    const QStringList ddt = Documento(QStringLiteral("DdtTest")), fat = Documento(QStringLiteral("FatTest"));
    const QStringList rami{
        // delivery notes made from the quote and invoiced
        Colonne(kOrdVuoto, ddt, fat, true) + daPrev + prevDdt + ddtFat +
            QStringLiteral(" WHERE DdtDett.TipoProv = 'P' AND FatDett.TipoProv = 'D'") + filtro + perDdt + perFat,
        // delivery notes made from the quote, rows not invoiced
        Colonne(kOrdVuoto, ddt, kDocVuoto, false) + daPrev + prevDdt + QStringLiteral(" WHERE DdtDett.TipoProv = 'P'") +
            filtro + NessunaRiga(QStringLiteral("FatDett"), QStringLiteral("D"), QStringLiteral("DdtDett")) + perDdt,
        // invoices made directly from the quote
        Colonne(kOrdVuoto, kDocVuoto, fat, false) + daPrev + prevFat + QStringLiteral(" WHERE FatDett.TipoProv = 'P'") +
            filtro + QStringLiteral(" GROUP BY FatTest.Anno, FatTest.NumRif"),
        // orders made from the quote, delivered and invoiced
        Colonne(kOrd, ddt, fat, false) + daPrev + prevOrd + ordDdt + ddtFat +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P' AND DdtDett.TipoProv = 'O' AND FatDett.TipoProv = 'D'") +
            filtro + perOrd + QStringLiteral(", DdtTest.Anno, DdtTest.NumRif") + perFat,
        // orders made from the quote, delivered and not invoiced
        Colonne(kOrd, ddt, kDocVuoto, false) + daPrev + prevOrd + ordDdt +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P' AND DdtDett.TipoProv = 'O'") + filtro +
            NessunaRiga(QStringLiteral("FatDett"), QStringLiteral("D"), QStringLiteral("DdtDett")) + perOrd +
            QStringLiteral(", DdtTest.Anno, DdtTest.NumRif"),
        // orders made from the quote and invoiced without a delivery note
        Colonne(kOrd, kDocVuoto, fat, false) + daPrev + prevOrd + ordFat +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P' AND FatDett.TipoProv = 'O'") + filtro + perOrd + perFat,
        // orders made from the quote, rows neither delivered nor invoiced
        Colonne(kOrd, kDocVuoto, kDocVuoto, false) + daPrev + prevOrd +
            QStringLiteral(" WHERE OrdVenDett.TipoProv = 'P'") + filtro +
            NessunaRiga(QStringLiteral("DdtDett"), QStringLiteral("O"), QStringLiteral("OrdVenDett")) +
            NessunaRiga(QStringLiteral("FatDett"), QStringLiteral("O"), QStringLiteral("OrdVenDett")) + perOrd,
    };
    return rami.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 5, 6, 10, 11");
}

} // namespace

void frmPrvTest::MostraDocDestin() {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl || ctrl->StatoPagina() != StatoScheda::Memorizzato || m_mbDocDestinFatto)
        return;
    QWidget* pagina = PicPagine(5);
    QLabel* nessuno = findChild<QLabel*>(QStringLiteral("labDest"));
    m_dbgDestin->setGeometry(0, 0, pagina->width(), pagina->height());
    const auto& g = shell::globali();
    try {
        if (!g.ggGestConn)
            ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Connessione non aperta"),
                                    QStringLiteral("MostraDocDestin"));
        QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
        const Dialetto dialetto = DialettoDi(db);
        QSqlQuery q(db);
        if (!q.prepare(SqlDocDestin(g.gsTabTesta)))
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestin"));
        const QVariant anno = static_cast<int>(ggUtil().ValoreDouble(txt(CampoTestata::Anno), true));
        const QVariant numero = static_cast<qlonglong>(ggUtil().ValoreDouble(txt(CampoTestata::NumRif), true));
        for (int ramo = 0; ramo < 7; ++ramo) {
            q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, anno));
            q.addBindValue(DialettoSql::ValorePerScrittura(dialetto, numero));
        }
        if (!q.exec())
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("MostraDocDestin"));
        if (!m_modelloDestin)
            m_modelloDestin = new QSqlQueryModel(this);
        m_modelloDestin->setQuery(std::move(q));
        while (m_modelloDestin->canFetchMore())
            m_modelloDestin->fetchMore();
    } catch (const ErroreEsecuzione&) {
        // the page stays to be filled: the next time it comes to the front it tries again
        shell::frmMsgCom::MsgErrfrm();
        return;
    }
    m_mbDocDestinFatto = true;
    if (m_modelloDestin->rowCount() == 0) {
        if (nessuno)
            nessuno->show();
        m_dbgDestin->hide();
        return;
    }
    m_dbgDestin->setModel(m_modelloDestin);
    if (!dynamic_cast<FormatoDestin*>(m_dbgDestin->itemDelegate()))
        m_dbgDestin->setItemDelegate(new FormatoDestin(m_dbgDestin));
    if (nessuno)
        nessuno->hide();
    m_dbgDestin->show();
    // each column under its document and its Italian caption, never narrower than its heading
    const std::tuple<const char*, const char*, int> colonne[] = {
        {"OrdAnno", "Ordine\nAnno", 700},       {"OrdNrRif", "Ordine\nNr. Rif.", 800},
        {"OrdNum", "Ordine\nNumero", 900},      {"OrdData", "Ordine\nData", 1200},
        {"DdtAnno", "DDT\nAnno", 700},          {"DdtNrRif", "DDT\nNr. Rif.", 800},
        {"DdtPref", "DDT\nPrefisso", 700},      {"DdtNum", "DDT\nNumero", 900},
        {"DdtData", "DDT\nData", 1200},         {"FatAnno", "Fattura\nAnno", 700},
        {"FatNrRif", "Fattura\nNr. Rif.", 800}, {"FatPref", "Fattura\nPrefisso", 700},
        {"FatNum", "Fattura\nNumero", 900},     {"FatData", "Fattura\nData", 1200}};
    const QSqlRecord campi = m_modelloDestin->record();
    for (const auto& [nome, didascalia, twips] : colonne) {
        const int colonna = campi.indexOf(QString::fromLatin1(nome));
        if (colonna < 0)
            continue;
        m_modelloDestin->setHeaderData(colonna, Qt::Horizontal, QString::fromUtf8(didascalia));
        m_dbgDestin->setColumnWidth(
            colonna, qMax(Twips::InPixel(twips), m_dbgDestin->horizontalHeader()->sectionSizeHint(colonna)));
    }
}

} // namespace quote_header
