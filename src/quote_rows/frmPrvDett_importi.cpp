// The row's quantity, unit price and total kept in agreement, the total's Lire and Euro values, and the two
// check boxes that say what the row is subject to.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "AritmeticaImporti.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QString Importo(double valore, int decimali) {
    return ggUtil().MascheraNumero(valore, decimali, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                   QStringLiteral("0"));
}

QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void frmPrvDett::CalcPrezzo(int piBaseCalc) {
    const double prezzo = ggUtil().ValoreDouble(txt(60));
    if (piBaseCalc != 2 && (piBaseCalc == 1 || prezzo != 0))
        CalcDaUnitario();
    else
        CalcDaTotale();
    // a total that is no number stays flagged in its box: there is nothing to convert
    if (!txt(70)->text().trimmed().isEmpty() && !UtilGenerali::LeggiNumero(txt(70)->text()))
        return;
    util::ValoriValuta valori;
    util::ConvertiValuta(QVariant(txt(70)->text()), QVariant(m_c.osCambio), m_c.osMonOper, QVariant(m_c.osMoneta),
                         valori, true, true, true, QVariant(), QVariant(), QVariant(), false, false,
                         QStringLiteral("E"), QStringLiteral("E"));
    lab(290)->setText(TestoNumero(valori.lire));
    lab(300)->setText(TestoNumero(valori.euro));
}

// A quantity worked back from a total, rounded to the quantity decimals it is shown with, so that the row
// stores the figure the user sees.
static QString QtaCalcolata(double qta) {
    const int decimali = shell::globali().giNumDecQta;
    const double arrotondata = ggUtil().Arrotonda(qta, QStringLiteral("A"), 1, -decimali);
    return ggUtil().MascheraNumero(arrotondata, decimali, QString(), false, QStringLiteral("#,###"), 0, QString(),
                                   QStringLiteral("^"));
}

void frmPrvDett::CalcDaUnitario() {
    const UtilGenerali& u = ggUtil();
    const bool arrotonda = shell::globali().gbArrUnitIntermedio;
    const double qta = u.ValoreDouble(txt(30));
    const double prezzo = u.ValoreDouble(txt(60));
    const double sconto = u.ValoreDouble(lab(80));
    const double totale = u.ValoreDouble(txt(70));
    if (qta != 0) {
        txt(70)->setText(
            Importo(util::ImportoNettoRiga(prezzo, qta, sconto, arrotonda, m_c.oiNumDecMonGes), m_c.oiNumDecMon));
        return;
    }
    if (util::ScontoImporto(prezzo, sconto, false, 0) != 0 && totale != 0)
        txt(30)->setText(QtaCalcolata(util::QtaDaImportoNetto(prezzo, totale, sconto, arrotonda, m_c.oiNumDecMonGes)));
}

void frmPrvDett::CalcDaTotale() {
    const UtilGenerali& u = ggUtil();
    const double qta = u.ValoreDouble(txt(30));
    const double prezzo = u.ValoreDouble(txt(60));
    const double sconto = u.ValoreDouble(lab(80));
    const double totale = u.ValoreDouble(txt(70));
    if (qta != 0) {
        txt(60)->setText(Importo(util::PrezzoDaImportoNetto(totale, qta, sconto, false, 0), m_c.oiNumDecMonGes));
        return;
    }
    // a 100 % discount leaves no net price to divide by: the quantity stays as it is
    if (util::ScontoImporto(prezzo, sconto, false, 0) != 0)
        txt(30)->setText(QtaCalcolata(
            util::QtaDaImportoNetto(prezzo, totale, sconto, shell::globali().gbArrUnitIntermedio, m_c.oiNumDecMonGes)));
}

void frmPrvDett::che_Click(int Index) {
    if ((Index != 75 && Index != 205) || m_miInAggNonText == 1)
        return;
    const bool spuntata = che(Index)->isChecked();
    txt(Index)->setText(spuntata ? QStringLiteral("S") : QStringLiteral("N"));
    if (Index == 75 && m_c.obScontoPagInDet)
        CalcScontoTot(true);
}

} // namespace quote_rows
