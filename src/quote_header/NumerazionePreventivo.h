#pragma once

#include <QVariant>

class QLineEdit;

// The quote header's numbering: the next reference number of the year shown and the check of the printed
// document number and date. The header window's members RicUltNum and NonValeNumDoc run these on its boxes.
namespace quote_header {

// The boxes the numbering reads and writes: CampoTestata::NumRif, Anno, NumDoc and DataDoc.
struct CampiNumerazione {
    QLineEdit* numRif = nullptr;
    QLineEdit* anno = nullptr;
    QLineEdit* numDoc = nullptr;
    QLineEdit* dataDoc = nullptr;
};

// The highest reference number of the year in the Anno box plus 1 (1 for a year without quotes), written into
// the NumRif box when `pbImpTxt`. Nothing is reserved: the write's duplicate-key retry keeps numbers unique.
// Errors (a year that is no number, the database) reach the caller.
QVariant RicUltNum(const CampiNumerazione& campi, bool pbImpTxt);

// True when the write is to be refused: the printed number is already on another quote of the same year and
// the user did not confirm it. A missing numbering row, or a number or date beyond it, only warns. Its own
// errors are shown and leave the answer as it stood.
QVariant NonValeNumDoc(const CampiNumerazione& campi);

} // namespace quote_header
