/*
 * Works out withholding tax from packed codes and lowers commissions by a discount's reduction.
 * The tax side is plain arithmetic that may rewrite the amount passed in. The commission side
 * first settles the decimals and the reduction from its arguments, and goes to the ScontiProvv
 * table only when these give no positive reduction.
 */
#include "RitenuteProvvigioni.h"

#include "AritmeticaImporti.h"
#include "LetturaNumeri.h"

#include "GestRecordset.h"
#include "ValoriCampo.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "MenuClient.h"
#include "MessaggiComuni.h"
#include "UtilGenerali.h"
#include "Varianti.h"

#include <algorithm>
#include <cmath>

namespace util {

namespace {

const QString ModoVicino = QStringLiteral("A");

// The reduction decimals of the user's personal parameter; -1 (no reduction) when not set.
int decimaliRiduzionePersonali() {
    // The personal parameter is read only with a menu client; without one the answer is the same
    // as for a parameter not set.
    if (!shell::globali().ggMenuClient)
        return -1;
    const QVariant v =
        shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("RidPercAgenti"), QStringLiteral("-1"));
    return ggUtil().EVuoto(v) ? -1 : ggUtil().ValoreInteger(v);
}

// A commission of 10 reduced by 15 gives 10 * 85 / 100 = 8.5; a reduction above 100 would go
// negative and is held at 0.
double ridotta(double provvigione, double riduzione, int decimali) {
    return std::max(0.0, ArrotondaDecimali(provvigione * (100 - riduzione) / 100, ModoVicino, decimali));
}

// The commission reduction of ScontiProvv for a row discount: the row with the greatest threshold not above it.
std::optional<double> riduzioneDaTabella(double sconto) {
    // With thresholds 0, 10 and 20, a discount of 15 takes the row of 10: descending order puts
    // the greatest one allowed first.
    const QString sql = QStringLiteral("SELECT PercRidProvv FROM ScontiProvv WHERE APartireDa <= ") +
                        ggUtil().LetteraleSql(sconto, TipoLetterale::Doppio) +
                        QStringLiteral(" ORDER BY APartireDa DESC LIMIT 1");
    GestRecordset rs;
    const QString h =
        rs.ApriRecordset(shell::globali().ggGestConn, shell::globali().gsConnPrimaria, QString(), sql, false, 4);
    // Stays empty when no threshold is low enough. The caller tells this from a reduction of 0:
    // the first leaves the commission as it is, the second still rounds it.
    std::optional<double> r;
    if (!rs.RecordsetVuoto(h))
        r = rs.ValoreCampo(h, QStringLiteral("PercRidProvv"), TipoValore::Doppio).toDouble();
    rs.ChiudiRecordset(h);
    return r;
}

bool eUno(const QString& modo, std::initializer_list<const char*> valori) {
    return std::any_of(valori.begin(), valori.end(),
                       [&](const char* v) { return modo.compare(QLatin1String(v), Qt::CaseInsensitive) == 0; });
}

} // namespace

void DividiCodRitenuta(double codice, double& aliquota, double& quota) {
    // For 2000.5 the integer part 2000 gives a rate of 20, and the fraction gives the digits 5000,
    // a share of 50.
    const double intera = std::floor(codice);
    aliquota = ArrotondaDecimali(intera / 100, ModoVicino, 2);
    // The four decimal digits as the code is written with four decimals; a fraction that rounds up to
    // 1.0000 leaves the digits 0000.
    const long long cifre = std::llround((codice - intera) * 10000) % 10000;
    quota = ArrotondaDecimali(static_cast<double>(cifre) / 100, ModoVicino, 2);
    if (quota == 0)
        quota = 100;
}

double CalcolaRitenuta(Importo& importo, double codice, int decimali) {
    if (shell::ConfrontaValori(codice, 100, -8) == -1)
        return importo.inDouble() * codice / 100;
    double aliquota = 0;
    double quota = 0;
    DividiCodRitenuta(codice, aliquota, quota);
    // The amount is replaced before the tax is taken, so the tax rests on the rounded share: 1000
    // with code 2000.5 becomes 500 and yields 100.
    importo = Importo::daDouble(ArrotondaDecimali(importo.inDouble() * quota / 100, ModoVicino, decimali));
    return importo.inDouble() * aliquota / 100;
}

QVariant RiduzioneProvvigione(const QString& sconto, const QVariant& provvigione, const QVariant& decimali,
                              double riduzioneTabella, double riduzioneQta, const QString& modoScontoQta) {
    try {
        const int n = decimali.isValid() ? ggUtil().ValoreInteger(decimali) : decimaliRiduzionePersonali();
        double r = 0;
        // A quantity reduction of -1 or -2 counts as none, whatever the mode. When both reductions
        // apply they are chained, not added: 10 and 20 give 100 - 90 * 80 / 100 = 28.
        if (riduzioneQta == -1 || riduzioneQta == -2 || eUno(modoScontoQta, {"T", "N"}))
            r = riduzioneTabella;
        else if (eUno(modoScontoQta, {"2", "3"}))
            r = riduzioneQta;
        else
            r = ArrotondaDecimali(100 - (100 - riduzioneTabella) * (100 - riduzioneQta) / 100, ModoVicino, 6);

        // Tested before the commission is read as a number, so one that is not to be reduced goes
        // back untouched, type included.
        if (n < 0 || ggUtil().EVuoto(provvigione) || r == -1)
            return provvigione;
        const double c = NumeroDa(provvigione, "RiduzioneProvvigione");
        if (r > 0)
            return ridotta(c, r, n);
        // Reached with a reduction of 0, or a negative one other than -1. The row's discount text
        // is made a single number to compare with the thresholds.
        const auto p = riduzioneDaTabella(ScontoEquivalente(sconto, 0, 6));
        return p ? QVariant(ridotta(c, *p, n)) : provvigione;
    } catch (...) {
        shell::MsgErrfrm();
        return provvigione;
    }
}

QString ChiaveControP(const QString& centroCosto, const QString& competenza) {
    return QStringLiteral("C") + centroCosto + QStringLiteral("D") + competenza;
}

} // namespace util
