/*
 * Turns the row's figures into the text of their boxes and reads loosely typed values into
 * figures. A missing figure stays distinct from zero in both directions. DecimaliDellaQuota
 * gathers the decimals, and TestoCifra picks among them by field.
 */
#include "CifreNeiCampi.h"

#include "Globali.h"
#include "UtilGenerali.h"

namespace quote_rows {

DecimaliCifre DecimaliDellaQuota(const ContestoDettaglio& contesto) {
    // Filled by position, so the order must follow the struct: prezzo, importo, quantita.
    return {contesto.oiNumDecMonGes, contesto.oiNumDecMon, shell::globali().giNumDecQta};
}

QString TestoCifra(CampoRigaPreventivo campo, const std::optional<double>& cifra, const DecimaliCifre& decimali) {
    if (!cifra)
        return QString();
    const UtilGenerali& u = ggUtil();
    switch (campo) {
    case CampoRigaPreventivo::Colli:
        return UtilGenerali::TestoNumero(*cifra); // written out in full, never in exponent form
    case CampoRigaPreventivo::FattoreConv:
    case CampoRigaPreventivo::Provvigione1:
    case CampoRigaPreventivo::Provvigione2:
        // Fifteen significant digits drop binary noise, so 0.1 + 0.2 shows as 0,3; number writes a
        // point whatever the locale, hence the replacement.
        return QString::number(*cifra, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case CampoRigaPreventivo::Quantita:
        return u.MascheraNumero(*cifra, decimali.quantita, QString(), false, QStringLiteral("#,###"), 0, QString(),
                                QStringLiteral("^"));
    case CampoRigaPreventivo::PrezzoUnitario:
        return u.MascheraNumero(*cifra, decimali.prezzo, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                QStringLiteral("0"));
    default:
        return u.MascheraNumero(*cifra, decimali.importo, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                QStringLiteral("0"));
    }
}

std::optional<double> CifraDelValore(const QVariant& valore) {
    if (valore.isNull())
        return std::nullopt;
    if (valore.typeId() == QMetaType::QString)
        return valore.toString().trimmed().isEmpty() ? std::nullopt : UtilGenerali::LeggiNumero(valore.toString());
    return valore.toDouble();
}

} // namespace quote_rows
