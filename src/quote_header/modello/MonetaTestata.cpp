/*
 * Turns a currency's decoded columns into decimals, number masks, operator and fixed-rate flag,
 * and holds two independent helpers for the rate's date label and for comparing a price list's
 * currency with the quote's.
 */
#include "MonetaTestata.h"

#include <QDate>

#include "Confronti.h"
#include "Globali.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

// The mask of a figure with `decimali` decimals: each decimal a "0" (always shown), or a "^" (shown when needed).
QString Maschera(int decimali, bool mostrata) {
    return ggUtil().MascheraNumero(0, decimali, mostrata ? QStringLiteral("0") : QString(), true,
                                   QStringLiteral("#,##0"), 0, QString(),
                                   mostrata ? QStringLiteral("^") : QStringLiteral("0"));
}

} // namespace

// The columns are read by position, so their order must match the decoding request. A list that is
// too short does not fail: value() gives an invalid QVariant, and the text fields then come out
// empty.
MonetaTestata MonetaTestata::DaColonne(const QVariantList& colonne) {
    MonetaTestata m;
    m.operatore = colonne.value(2).toString().trimmed();
    m.numDec = static_cast<int>(ggUtil().ValoreDouble(colonne.value(0), true));
    m.numDecPers = Maschera(m.numDec, false);
    m.numDecTesto = Maschera(m.numDec, true);
    m.numDecGes = static_cast<int>(ggUtil().ValoreDouble(colonne.value(1), true));
    m.numDecGesPers = Maschera(m.numDecGes, false);
    m.numDecGesTesto = Maschera(m.numDecGes, true);
    m.cee = colonne.value(3).toString().trimmed();
    return m;
}

bool MonetaTestata::CambioFisso() const {
    return util::StessoCodice(cee, QStringLiteral("S"));
}

QString TestoDataCambio(const QVariant& dataCambio) {
    const QDate giorno = dataCambio.toDate();
    // The condition covers both tests before the "?", so an invalid date and the empty date both
    // give a blank label; 5 March 2024 gives "05/03/2024".
    return !giorno.isValid() || giorno == QDate(100, 1, 1) ? QString() : giorno.toString(QStringLiteral("dd/MM/yyyy"));
}

bool MonetaDiversaDalListino(const QString& monetaListino, const QString& moneta) {
    if (monetaListino.trimmed().isEmpty() || util::StessoCodice(monetaListino, moneta))
        return false;
    const auto& g = shell::globali();
    // Both directions are tested, with the two codes taken from the globals. A Lira list on a Euro
    // quote gets past the equality test above but sets this to true, so the function answers
    // false; a list in a third currency answers true.
    const bool liraEuro = (util::StessoCodice(monetaListino, g.gsCodLira) && util::StessoCodice(moneta, g.gsCodEuro)) ||
                          (util::StessoCodice(monetaListino, g.gsCodEuro) && util::StessoCodice(moneta, g.gsCodLira));
    return !liraEuro;
}

} // namespace quote_header
