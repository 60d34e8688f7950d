// The read-only rows grid of the header window: the stored rows of the quote shown, in the standard layout or
// after the user's personal columns.
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ColonneRigheTestata.h"
#include "Confronti.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// Numbers of a grid column shown by a display mask, on the right.
class DelegatoMaschera : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString maschera;

    QString displayText(const QVariant& valore, const QLocale& locale) const override {
        if (!valore.isValid())
            return QStyledItemDelegate::displayText(valore, locale);
        if (maschera.isEmpty()) {
            // the currency not decoded yet: the number as it stands, written the Italian way
            bool numero = false;
            const double d = valore.toDouble(&numero);
            QLocale italiano(QLocale::Italian);
            italiano.setNumberOptions(QLocale::OmitGroupSeparator);
            return numero ? italiano.toString(d, 'f', QLocale::FloatingPointShortest)
                          : QStyledItemDelegate::displayText(valore, locale);
        }
        return ggUtil().FormattaValore(valore, maschera);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opzione, indice);
        opzione->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// An amount mask with at least the currency's decimals and at most `massimo` (a unit price keeps the finer
// decimals it was given): "289,00" and "1.199,40", never "289" or "1.199,4".
QString MascheraImporto(int decimali, int massimo) {
    const int minimo = qMax(0, decimali);
    const int fino = qMax(minimo, massimo);
    if (fino == 0)
        return QStringLiteral("#,##0");
    return QStringLiteral("#,##0.") + QString(minimo, QLatin1Char('0')) + QString(fino - minimo, QLatin1Char('^'));
}

int ColonnaDiNome(const QTableView& griglia, const QString& nome) {
    const QAbstractItemModel* modello = griglia.model();
    if (!modello)
        return -1;
    for (int c = 0; c < modello->columnCount(); ++c)
        if (util::StessoNome(modello->headerData(c, Qt::Horizontal).toString(), nome))
            return c;
    return -1;
}

} // namespace

void frmPrvTest::DettOrdCol() {
    m_colonneDett.Leggi(m_imp.msDettOrdColTest, m_imp.msColStdNome, m_imp.msColStdAs);
}

void frmPrvTest::MostraDett() {
    const UtilGenerali& u = ggUtil();
    apriDett(m_colonneDett.Sql(u.LetteraleSql(txt(CampoTestata::Anno), TipoLetterale::Intero),
                               u.LetteraleSql(txt(CampoTestata::NumRif), TipoLetterale::Lungo)));
    u.PreparaGrigliaDocumenti(this, m_dbgDett, m_mgRsDett.get(), m_msHandleDett, QStringLiteral("M"),
                              QStringLiteral("999/99/9999"), QStringLiteral("dd/mm/yyyy"));
    FormatColDett();
}

// The grid's previous record-set goes just before the next one opens; the grid drops its column formats.
void frmPrvTest::apriDett(const QString& sql) {
    auto& g = shell::globali();
    if (!m_mgRsDett)
        m_mgRsDett = std::make_shared<GestRecordset>();
    for (int c = 0; m_dbgDett->model() && c < m_dbgDett->model()->columnCount(); ++c)
        m_dbgDett->setItemDelegateForColumn(c, nullptr);
    if (!m_msHandleDett.isEmpty())
        m_mgRsDett->ChiudiRecordset(m_msHandleDett); // an unknown handle does nothing
    m_msHandleDett.clear();
    m_msHandleDett = m_mgRsDett->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    // one line of text a row, so that the grid under the pages shows several rows
    m_dbgDett->verticalHeader()->setDefaultSectionSize(m_dbgDett->fontMetrics().height() + 6);
}

void frmPrvTest::SvuotaDett() {
    const auto& g = shell::globali();
    apriDett(QStringLiteral("SELECT ") + g.gsTabDett + QStringLiteral(".Articolo") +
             ColonneRigheTestata::Intestazione(QStringLiteral("Articolo")) + QStringLiteral(" FROM ") + g.gsTabDett +
             QStringLiteral(" WHERE Anno = -1234"));
    m_dbgDett->setModel(m_mgRsDett->RecordsetDao(m_msHandleDett));
}

void frmPrvTest::FormatColDett() {
    const auto& g = shell::globali();
    QTableView& griglia = *m_dbgDett;
    if (!griglia.model())
        return;
    // the narrow columns may go below the style's minimum, down to their heading
    griglia.horizontalHeader()->setMinimumSectionSize(Twips::InPixel(150));
    double fattore = 1;
    if (PaginaSchedaTestata* ctrl = Scheda()) {
        const double zoom = ctrl->ovLeggiPar(QStringLiteral("RisVid")).toDouble();
        if (zoom > 0 && zoom != 1)
            fattore = zoom;
    }
    if (m_delegatiDett.isEmpty())
        for (int i = 0; i < 3; ++i)
            m_delegatiDett << new DelegatoMaschera(&griglia);
    auto* quantita = static_cast<DelegatoMaschera*>(m_delegatiDett.at(0));
    auto* unitario = static_cast<DelegatoMaschera*>(m_delegatiDett.at(1));
    auto* importo = static_cast<DelegatoMaschera*>(m_delegatiDett.at(2));
    quantita->maschera = m_imp.msNumDecQta;
    // masks only once the currency is decoded: until then the numbers show as they stand
    const bool monetaNota = !msNumDecMon.isEmpty();
    unitario->maschera = monetaNota ? MascheraImporto(miNumDecMon, miNumDecMonGes) : QString();
    importo->maschera = monetaNota ? MascheraImporto(miNumDecMon, miNumDecMon) : QString();

    auto larghezza = [&griglia](const QString& nome, double twips, QStyledItemDelegate* formato = nullptr) {
        const int c = ColonnaDiNome(griglia, nome);
        if (c < 0)
            return; // a column the query does not have is not formatted
        griglia.setColumnWidth(c, Twips::InPixel(twips));
        if (formato)
            griglia.setItemDelegateForColumn(c, formato);
    };
    larghezza(QStringLiteral("Articolo"), 1300 * fattore);
    larghezza(QStringLiteral("_Descrizione"), 3200 * fattore);
    larghezza(QStringLiteral("UM"), 350 * fattore);
    larghezza(QStringLiteral("Quantità"), 800 * fattore, quantita);
    larghezza(QStringLiteral("QtaEvasa"), 800 * fattore, quantita);
    larghezza(QStringLiteral("Prz_Unitario"), 1000 * fattore, unitario);
    larghezza(QStringLiteral("Prz_Totale"), 1000 * fattore, importo);
    larghezza(QStringLiteral("IVA"), 350 * fattore);
    larghezza(QStringLiteral("Sconto"), 900 * fattore);
    larghezza(QStringLiteral("ContoRicavo"), 1000 * fattore);
    larghezza(QStringLiteral("Omaggio"), 350 * fattore);
    if (util::StessoNome(g.gsGesTaglie.trimmed(), QStringLiteral("S"))) {
        larghezza(QStringLiteral("Liv1"), 1000);
        larghezza(QStringLiteral("Liv2"), 1000);
    }
    // personal columns stand first in the query: position i is personal column i
    const QList<ColonnaRigheTestata>& personali = m_colonneDett.Colonne();
    if (m_colonneDett.Personali())
        for (int i = 0; i < personali.size(); ++i)
            if (personali.at(i).larghezza >= 1)
                griglia.setColumnWidth(i, Twips::InPixel(personali.at(i).larghezza * fattore));
    // no heading shows cut: a column is never narrower than its heading
    const QHeaderView* intestazioni = griglia.horizontalHeader();
    for (int c = 0; c < griglia.model()->columnCount(); ++c)
        griglia.setColumnWidth(c, qMax(griglia.columnWidth(c), intestazioni->sectionSizeHint(c)));
    // hidden last, so that no width given above shows a price again
    if (valoriTestata().gbDisabTermVisPrz) {
        for (const char* nome : {"Prz_Unitario", "Prz_Totale", "Sconto"})
            if (const int c = ColonnaDiNome(griglia, QString::fromLatin1(nome)); c >= 0)
                griglia.setColumnHidden(c, true);
        if (m_colonneDett.Personali())
            for (int i = 0; i < personali.size(); ++i)
                if (personali.at(i).prezzo)
                    griglia.setColumnHidden(i, true);
    }
}

} // namespace quote_header
