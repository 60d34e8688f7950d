/*
 * Replaces Qt's default locale for the whole process; QLocale objects already constructed keep
 * theirs.
 */
#include "LocaleFisso.h"

#include <QLocale>

void FissaLocaleQt() {
    QLocale::setDefault(QLocale::c());
}
