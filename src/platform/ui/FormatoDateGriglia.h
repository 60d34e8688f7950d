#pragma once

#include <QStyledItemDelegate>
#include <optional>

// A grid cell holding a date shows it the Italian way: dd/MM/yyyy, Null as blank.

// The cell's text: blank for Null, the date for a date or an ISO date text; nothing when the value is no date.
std::optional<QString> TestoDataItaliana(const QVariant& valore);

// A grid delegate showing dates by TestoDataItaliana, any other value as the base delegate does.
class FormatoDateGriglia : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& valore, const QLocale& locale) const override;
};
