/*
 * Converts menu parameters strictly and places a date in the stock year before, within or after
 * the menu's period, turning a failed read or conversion into answer 3.
 */
#include "AnnoMagazzino.h"

#include <optional>

#include "ErroreEsecuzione.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace shell {

qint16 ConvertiIntero(const QVariant& valore, const QString& origine) {
    // Stays empty for a null or unconvertible value, so the single test below raises the same
    // error for each case.
    std::optional<double> n;
    if (valore.typeId() == QMetaType::QString)
        n = UtilGenerali::LeggiNumero(valore.toString());
    else if (valore.isValid() && !valore.isNull() && valore.canConvert<double>())
        n = valore.toDouble();
    if (!n)
        throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente,
                               QStringLiteral("Tipo non corrispondente: ") + origine, origine);
    return ggUtil().ValoreInteger(*n);
}

int AnnoMagDaData(const QDate& pdData, int& piAnnoMag, QString& psMessaggio) {
    piAnnoMag = 0;
    try {
        const auto parametro = [](const char* nome) { return LeggiParMenu(QLatin1String(nome)).toString(); };
        const int anno = ConvertiIntero(parametro("Mag.AnnoCorr"), QStringLiteral("Mag.AnnoCorr"));
        const QDate inizio = ggUtil().ValoreData(parametro("Mag.DataInizio"));
        const QDate fine = ggUtil().ValoreData(parametro("Mag.DataFine"));
        // Tested before the comparisons because an invalid QDate sorts below valid ones and would
        // pass for an early date.
        if (!pdData.isValid() || !inizio.isValid() || !fine.isValid())
            return 3;
        if (pdData >= inizio && pdData <= fine) {
            piAnnoMag = anno;
            psMessaggio.clear();
            return 0;
        }
        if (pdData < inizio) {
            // With a period of 1 January to 31 December 2024 and year 2024, 1 January 2023 gives
            // 2023, while 31 December 2022 answers 4.
            if (pdData < inizio.addYears(-1)) {
                psMessaggio = QStringLiteral("La data di stampa è precedente all' esercizio");
                return 4;
            }
            piAnnoMag = anno - 1;
            return 0;
        }
        // The limit day itself is accepted: in the same period 31 December 2025 gives 2025, and 1
        // January 2026 answers 5.
        if (pdData > fine.addYears(1)) {
            psMessaggio = QStringLiteral("La data di stampa è successiva all' esercizio");
            return 5;
        }
        piAnnoMag = anno + 1;
        return 0;
    } catch (...) {
        piAnnoMag = 0;
        return 3;
    }
}

} // namespace shell
