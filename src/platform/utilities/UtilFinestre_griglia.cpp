/*
 * Binds a documents grid to the model of an open record-set and sets how its cells read.
 * PreparaGrigliaDocumenti attaches the model, replaces the view's delegate, then hands the grid to
 * vista_griglia. The delegate goes by each value's type, and the texts it returns are also the
 * ones vista_griglia measures, so column widths match what is shown.
 */
#include "UtilFinestre.h"

#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "VistaGriglia.h"

namespace {

// The program writes date formats the suite's way ("dd/mm/yyyy"); Qt wants the month as "MM".
QString formatoQt(const QString& formato) {
    QString f = formato.isEmpty() ? QStringLiteral("dd/mm/yyyy") : formato;
    // "DD/MM/YYYY" and "dd/mm/yyyy" both become "dd/MM/yyyy". An "mm" meant as minutes would
    // become months too; displayText adds the time part after this conversion.
    return f.replace(QLatin1String("mm"), QLatin1String("MM"), Qt::CaseInsensitive)
        .replace(QLatin1String("DD"), QLatin1String("dd"))
        .replace(QLatin1String("YYYY"), QLatin1String("yyyy"));
}

// Shows the cells of a documents grid: dates in the program's format, numbers on the right.
class DelegatoGrigliaDocumenti : public QStyledItemDelegate {
public:
    DelegatoGrigliaDocumenti(const QString& formatoData, QObject* padre)
        : QStyledItemDelegate(padre), m_formato(formatoQt(formatoData)) {}

    QString displayText(const QVariant& valore, const QLocale& locale) const override {
        if (valore.metaType().id() == QMetaType::QDate)
            return valore.toDate().toString(m_formato);
        if (valore.metaType().id() == QMetaType::QDateTime) {
            const QDateTime dt = valore.toDateTime();
            // Midnight counts as no time: 5 March 2024 at 00:00 shows as "05/03/2024", at 14:30 as
            // "05/03/2024 14:30:00".
            return dt.time() == QTime(0, 0) ? dt.date().toString(m_formato)
                                            : dt.toString(m_formato + QStringLiteral(" HH:mm:ss"));
        }
        return QStyledItemDelegate::displayText(valore, locale);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opzione, indice);
        // Set after the base call, which fills the alignment itself. The value's type decides:
        // digits held as text keep the base alignment.
        const int tipo = indice.data().metaType().id();
        if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong ||
            tipo == QMetaType::Float)
            opzione->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    QString m_formato;
};

} // namespace

void UtilFinestre::PreparaGrigliaDocumenti(QWidget*, QTableView* griglia, GestRecordset* recordset,
                                           const QString& handle, const QString&, const QString&,
                                           const QString& formatoData) const {
    if (!griglia || !recordset)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato, QStringLiteral("Griglia o recordset non impostati"),
                               QStringLiteral("PreparaGrigliaDocumenti"));
    // An unknown handle throws here, before the grid is touched, so its earlier model and delegate
    // stay.
    ModelloRecordset* modello = recordset->RecordsetDao(handle);
    griglia->setModel(modello);
    // A grid prepared again drops the delegate of its earlier preparation; the view's own default stays its child.
    QAbstractItemDelegate* precedente = griglia->itemDelegate();
    // A view does not own its delegate: the grid is made its parent so as to delete it.
    griglia->setItemDelegate(new DelegatoGrigliaDocumenti(formatoData, griglia));
    if (dynamic_cast<DelegatoGrigliaDocumenti*>(precedente))
        precedente->deleteLater();
    griglia->horizontalHeader()->setSectionsMovable(false);
    vista_griglia::NumeriInteri(*griglia);
}
