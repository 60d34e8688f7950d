// The read-only rows grid of the header window: the stored rows of the quote shown, in the standard layout or
// after the user's personal columns.
#include "GrigliaRigheTestata.h"

#include <QHeaderView>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>

#include "Confronti.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "Globali.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"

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

QString MascheraImportoGriglia(int decimali, int massimo) {
    const int minimo = qMax(0, decimali);
    const int fino = qMax(minimo, massimo);
    if (fino == 0)
        return QStringLiteral("#,##0");
    return QStringLiteral("#,##0.") + QString(minimo, QLatin1Char('0')) + QString(fino - minimo, QLatin1Char('^'));
}

GrigliaRigheTestata::GrigliaRigheTestata() = default;
GrigliaRigheTestata::~GrigliaRigheTestata() = default;

void GrigliaRigheTestata::LeggiColonne(const QString& lista, const QStringList& nomiStandard,
                                       const QStringList& intestazioniStandard) {
    m_colonne.Leggi(lista, nomiStandard, intestazioniStandard);
}

void GrigliaRigheTestata::Mostra(const QString& anno, const QString& numero, const FormatoGrigliaRighe& formato) {
    apri(m_colonne.Sql(anno, numero));
    ggFinestre().PreparaGrigliaDocumenti(m_griglia->window(), m_griglia, m_recordset.get(), m_handle,
                                         QStringLiteral("M"), QStringLiteral("999/99/9999"),
                                         QStringLiteral("dd/mm/yyyy"));
    Formatta(formato);
}

// The grid's previous record-set goes just before the next one opens; the grid drops its column formats.
void GrigliaRigheTestata::apri(const QString& sql) {
    auto& g = shell::globali();
    if (!m_recordset)
        m_recordset = std::make_shared<GestRecordset>();
    for (int c = 0; m_griglia->model() && c < m_griglia->model()->columnCount(); ++c)
        m_griglia->setItemDelegateForColumn(c, nullptr);
    if (!m_handle.isEmpty())
        m_recordset->ChiudiRecordset(m_handle); // an unknown handle does nothing
    m_handle.clear();
    m_handle = m_recordset->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    // one line of text a row, so that the grid under the pages shows several rows
    m_griglia->verticalHeader()->setDefaultSectionSize(m_griglia->fontMetrics().height() + 6);
}

void GrigliaRigheTestata::Svuota() {
    const auto& g = shell::globali();
    apri(QStringLiteral("SELECT ") + g.gsTabDett + QStringLiteral(".Articolo") +
         ColonneRigheTestata::Intestazione(QStringLiteral("Articolo")) + QStringLiteral(" FROM ") + g.gsTabDett +
         QStringLiteral(" WHERE Anno = -1234"));
    m_griglia->setModel(m_recordset->RecordsetDao(m_handle));
}

void GrigliaRigheTestata::Formatta(const FormatoGrigliaRighe& formato) {
    if (!m_griglia->model())
        return;
    QTableView& griglia = *m_griglia;
    // the narrow columns may go below the style's minimum, down to their heading
    griglia.horizontalHeader()->setMinimumSectionSize(Twips::InPixel(150));
    const double fattore = formato.zoom > 0 && formato.zoom != 1 ? formato.zoom : 1;
    if (m_delegati.isEmpty())
        for (int i = 0; i < 3; ++i)
            m_delegati << new DelegatoMaschera(&griglia);
    auto* quantita = static_cast<DelegatoMaschera*>(m_delegati.at(0));
    auto* unitario = static_cast<DelegatoMaschera*>(m_delegati.at(1));
    auto* importo = static_cast<DelegatoMaschera*>(m_delegati.at(2));
    quantita->maschera = formato.maschereQta;
    unitario->maschera =
        formato.monetaNota ? MascheraImportoGriglia(formato.decimaliMoneta, formato.decimaliPrezzi) : QString();
    importo->maschera =
        formato.monetaNota ? MascheraImportoGriglia(formato.decimaliMoneta, formato.decimaliMoneta) : QString();
    larghezze(fattore, quantita, unitario, importo);
    // no heading shows cut: a column is never narrower than its heading
    const QHeaderView* intestazioni = griglia.horizontalHeader();
    for (int c = 0; c < griglia.model()->columnCount(); ++c)
        griglia.setColumnWidth(c, qMax(griglia.columnWidth(c), intestazioni->sectionSizeHint(c)));
    // hidden last, so that no width given above shows a price again
    if (formato.prezziNascosti)
        nascondiPrezzi();
}

// The designed widths of the standard columns and of the personal ones, at the window's zoom.
void GrigliaRigheTestata::larghezze(double fattore, QStyledItemDelegate* quantita, QStyledItemDelegate* unitario,
                                    QStyledItemDelegate* importo) {
    QTableView& griglia = *m_griglia;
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
    if (util::StessoNome(shell::globali().gsGesTaglie.trimmed(), QStringLiteral("S"))) {
        larghezza(QStringLiteral("Liv1"), 1000);
        larghezza(QStringLiteral("Liv2"), 1000);
    }
    // personal columns stand first in the query: position i is personal column i
    const QList<ColonnaRigheTestata>& personali = m_colonne.Colonne();
    if (m_colonne.Personali())
        for (int i = 0; i < personali.size(); ++i)
            if (personali.at(i).larghezza >= 1)
                griglia.setColumnWidth(i, Twips::InPixel(personali.at(i).larghezza * fattore));
}

// The unit price, amount and discount columns, standard or personal, out of sight.
void GrigliaRigheTestata::nascondiPrezzi() {
    for (const char* nome : {"Prz_Unitario", "Prz_Totale", "Sconto"})
        if (const int c = ColonnaDiNome(*m_griglia, QString::fromLatin1(nome)); c >= 0)
            m_griglia->setColumnHidden(c, true);
    const QList<ColonnaRigheTestata>& personali = m_colonne.Colonne();
    if (m_colonne.Personali())
        for (int i = 0; i < personali.size(); ++i)
            if (personali.at(i).prezzo)
                m_griglia->setColumnHidden(i, true);
}

} // namespace quote_header
