/*
 * Looks up a barcode kind's prefix in two parallel lists of the globals, filling each prefix from
 * the personal parameters when first needed. One index serves both lists, so their length and
 * order must match.
 */
#include "PrefissiBarCode.h"

#include <QStringList>

#include "Globali.h"
#include "ParametriMenu.h"

namespace shell {

namespace {

// A prefix not read yet: no parameter can hold it.
const QString NonLetto = QStringLiteral("§ç°@^");
const QStringList TipiBarCode{QStringLiteral("12"), QStringLiteral("39"), QStringLiteral("13"), QStringLiteral("E8"),
                              QStringLiteral("UA")};

} // namespace

void ImpostaTabelleBarCode() {
    auto& g = globali();
    g.gsTipiBarCode = TipiBarCode;
    g.gsPrefBarCode = QStringList(TipiBarCode.size(), NonLetto);
}

QString PrefissoBarCode(const QString& psTipo) {
    auto& g = globali();
    // The lists start empty in the globals, so the first lookup sets them up if nobody has.
    if (g.gsTipiBarCode.size() != TipiBarCode.size() || g.gsPrefBarCode.size() != TipiBarCode.size())
        ImpostaTabelleBarCode();
    for (int i = 0; i < g.gsTipiBarCode.size(); ++i) {
        if (g.gsTipiBarCode.at(i).compare(psTipo.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        // An empty prefix is cached too; if the read throws, the marker stays and the next call
        // tries again.
        if (g.gsPrefBarCode.at(i) == NonLetto)
            g.gsPrefBarCode[i] =
                LeggiParPers(QStringLiteral("BarCode"), QStringLiteral("CodIniLiv") + g.gsTipiBarCode.at(i), QString())
                    .toString();
        return g.gsPrefBarCode.at(i);
    }
    return QString();
}

} // namespace shell
