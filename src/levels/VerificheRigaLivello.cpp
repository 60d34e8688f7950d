/*
 * Decides a level row's checks and total texts from plain values, with no control touched and no
 * state kept between calls.
 */
#include "VerificheRigaLivello.h"

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace levels {

QString VerificheRigaLivello::LivelloNonValido(bool errore1, bool errore2, bool dueGruppi) {
    if (errore1)
        return QStringLiteral("Livello1");
    // Level 1 wins when both are wrong; with one group an error on level 2 is ignored.
    if (dueGruppi && errore2)
        return QStringLiteral("Livello2");
    return QString();
}

ConfrontoRigaLivello VerificheRigaLivello::Confronta(const std::optional<RigaLivelloPrima>& prima, double prezzo,
                                                     const QString& scontoTot, const QString& scontoTotRiga) {
    // Without a stored row the quote row's discount is the reference: "10+5" against "10+5" gives
    // a new price and an unchanged discount.
    if (!prima)
        return {true, scontoTot.compare(scontoTotRiga, Qt::CaseInsensitive) != 0};
    // A stored row is compared with its own old discount, and scontoTotRiga plays no part. The
    // texts are compared, not their value, so "10+5" and "5+10" count as different.
    return {shell::ConfrontaValori(prima->prezzo, prezzo, -8) != 0,
            prima->scontoTot.compare(scontoTot, Qt::CaseInsensitive) != 0};
}

QString VerificheRigaLivello::DescrizioneStato(const QString& stato) {
    const QString s = stato.trimmed();
    return util::UgualeA(s, QStringLiteral("E"))   ? QStringLiteral("Evaso")
           : util::UgualeA(s, QStringLiteral("P")) ? QStringLiteral("Parz.Evaso")
                                                   : QString();
}

QString VerificheRigaLivello::TestoQta(double qta, bool fisse) {
    const UtilGenerali& u = ggUtil();
    // `fisse` changes both the mask and the last argument, so the two choices must stay in step.
    return u.MascheraNumero(qta, u.ValoreInteger(shell::LeggiParMenu(QStringLiteral("Mag.NumDecQta"))), QString(),
                            false, fisse ? QStringLiteral("#,##0") : QStringLiteral("#,###"), 0, QString(),
                            fisse ? QStringLiteral("0") : QStringLiteral("^"));
}

QString VerificheRigaLivello::TestoImporto(double importo, int decimali) {
    return ggUtil().MascheraNumero(importo, decimali, QString(), false, QStringLiteral("#,##^"), 0, QString(),
                                   QStringLiteral("0"));
}

} // namespace levels
