#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "MessaggiServizio.h"

// The quote header's numbering: the next reference number of a year and the check of the printed document number
// and date. They work on values and show nothing: the window reads and writes its boxes and shows what they answer.
namespace quote_header {

// The highest reference number of year `anno` plus 1 (1 for a year without quotes), counting the numbers that rows,
// level rows and expenses are stored under, so that a new quote never takes rows it
// did not make. Nothing is reserved: the write's duplicate-key retry keeps numbers unique. Database errors reach
// the caller.
qint32 RicUltNum(int anno);

// The quote a printed number and date are checked for: its key and the printed number and date as typed (the
// number is a text until the check reads it, a blank date is null).
struct NumeroDocumento {
    int anno = 0;
    long numRif = 0;
    QString numDoc;
    QDate dataDoc;
};

// What the check answers: the messages to show (a warning, or the error the check met; neither refuses the
// write) and, when the printed number is already on another quote of the same year, the question whose answer
// other than its first button ("Conferma") refuses the write.
struct EsitoNumeroDocumento {
    util::MessaggiServizio messaggi;
    std::optional<util::DomandaServizio> domanda;
};

// The printed number and date of `numero` against the numbering row of the document date's year and the other
// quotes of that year. A blank number and date are not checked; a missing numbering row, or a number or date beyond
// it, is a warning and nothing more is checked.
EsitoNumeroDocumento NonValeNumDoc(const NumeroDocumento& numero);

} // namespace quote_header
