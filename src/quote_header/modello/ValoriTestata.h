#pragma once

#include <QString>

// Program-wide values that the quote header window writes at each load and the rows and level windows read.
namespace quote_header {

struct ValoriTestata {
    QString gsQtaDef;               // personal "Preventivi"/"QtaDef": quantity proposed on a new row
    bool gbDisabTermPrz = false;    // this workstation is in "DisabTermPrz": price fields locked
    bool gbDisabTermVisPrz = false; // this workstation is in "DisabTermVisPrz": prices hidden
};

ValoriTestata& valoriTestata();

} // namespace quote_header
