/*
 * Turns date values into dd/MM/yyyy text for grid cells; the delegate asks TestoDataItaliana first
 * and falls back to the base text when it gets nothing.
 */
#include "FormatoDateGriglia.h"

#include <QDate>

std::optional<QString> TestoDataItaliana(const QVariant& valore) {
    // An empty string, unlike nullopt, counts as an answer, so the cell stays blank.
    if (!valore.isValid() || valore.isNull())
        return QString();
    QDate data = valore.typeId() == QMetaType::QDate ? valore.toDate() : QDate();
    // Only the first ten characters count: "2024-03-05T10:20:00" gives 05/03/2024, while
    // "2024-13-01" is no date and stays as it is.
    if (!data.isValid() && valore.typeId() == QMetaType::QString)
        data = QDate::fromString(valore.toString().left(10), Qt::ISODate);
    if (data.isValid())
        return data.toString(QStringLiteral("dd/MM/yyyy"));
    return std::nullopt;
}

QString FormatoDateGriglia::displayText(const QVariant& valore, const QLocale& locale) const {
    if (const auto data = TestoDataItaliana(valore))
        return *data;
    return QStyledItemDelegate::displayText(valore, locale);
}
