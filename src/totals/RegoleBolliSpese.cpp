// The rules of the footer that give one expense's amount and one bill's stamp from plain figures.
#include "RegoleBolliSpese.h"

#include "ArrotondamentoVeloce.h"
#include "Confronti.h"

#include "ValoriCampo.h"
#include "UtilGenerali.h"

namespace totals {

Importo ImportoSpesa(const SpesaDaCalcolare& spesa) {
    // Bounds are rounded before use, so one that rounds to zero counts as no bound.
    const Importo massimo = ImportoArrotondato(spesa.massimo, spesa.numDec);
    const Importo minimo = ImportoArrotondato(spesa.minimo, spesa.numDec);
    const auto limita = [&](Importo importo) {
        if (massimo > Importo() && importo > massimo)
            importo = massimo;
        // The lower bound comes last, so it wins when it is above the upper one.
        if (minimo > Importo() && importo < minimo)
            importo = minimo;
        return importo;
    };
    const double merce = spesa.merceImpon.inDouble();
    // Goods of 250 at 2 per cent give 5; a minimum of 8 raises that to 8.
    if (util::UgualeA(spesa.tipoAddebito, QStringLiteral("P")))
        return limita(ImportoArrotondato(spesa.percentuale * merce / 100.0, spesa.numDec));
    if (util::UgualeA(spesa.tipoAddebito, QStringLiteral("S")))
        return limita(ImportoArrotondato(spesa.peso * spesa.importo, spesa.numDec));
    // Here the bounds test the goods total and never change the amount. With 100 and 500, goods of
    // 300 are charged and 600 are not. With only the minimum of 100, goods of 80 are charged and
    // 150 are not. A total equal to a bound is charged.
    const bool conMax = massimo > Importo();
    const bool conMin = minimo > Importo();
    bool applica = true;
    if (conMax && conMin)
        applica = shell::ConfrontaValori(merce, minimo.inDouble(), -8) >= 0 &&
                  shell::ConfrontaValori(merce, massimo.inDouble(), -8) <= 0;
    else if (conMin)
        applica = shell::ConfrontaValori(merce, minimo.inDouble(), -8) <= 0;
    else if (conMax)
        applica = shell::ConfrontaValori(merce, massimo.inDouble(), -8) >= 0;
    return applica ? ImportoArrotondato(spesa.importo, spesa.numDec) : Importo();
}

Importo BolloTratta(const Importo& base, int numScadenze, const Importo& perMille, const Importo& arrotondamento,
                    const Importo& minimo) {
    const double rate = numScadenze;
    // A base of 1000 over 4 bills at 12 per thousand gives 250 * 12 / 1000 = 3. The count is a
    // divisor, so it must not be 0.
    Importo bollo = Importo::daDouble(base.inDouble() / rate * perMille.inDouble() / 1000.0);
    bollo = Importo::daDouble(ggUtil().Arrotonda(bollo.inDouble(), QStringLiteral("S"), arrotondamento.inDouble()));
    // The minimum is applied after the rounding and returned as it is, even when it is not a
    // multiple of the step.
    return bollo < minimo ? minimo : bollo;
}

Importo BolloRicevuta(const Importo& base, int numScadenze, const ScaglioniBolli& limiti, const ScaglioniBolli& bolli) {
    const double rate = numScadenze;
    for (int i = 1; i <= 5; ++i) {
        // Each bracket is tried with its own stamp, since the stamp raises the bill. For a base of
        // 300 over 3 bills, a stamp of 1 gives 101, which exceeds a limit of 100; the next
        // bracket, with stamp 2 and limit 200, gives 102 and is chosen. The first fit wins, so
        // limits must ascend.
        const double perRata = (base.inDouble() + (bolli[std::size_t(i)] * numScadenze).inDouble()) / rate;
        if (perRata <= limiti[std::size_t(i)].inDouble())
            return bolli[std::size_t(i)];
    }
    return bolli[5];
}

} // namespace totals
