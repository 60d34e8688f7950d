/*
 * Judges what becomes of the quote's working copy when the rows window closes, and holds the two
 * actions that follow: the write-back and the emptying. Decidi only weighs the state it is given
 * and touches no data.
 */
#include "ChiusuraRighe.h"

#include <QVariant>

#include "CopiaLavoro.h"
#include "Globali.h"
#include "TrasferimentoRighe.h"

namespace quote_rows {

DecisioneChiusura ChiusuraRighe::Decidi(const StatoChiusura& stato) {
    // With scrivibile false this is 0 even if righeScritte is true; a writable window with
    // righeScritte true and statoModifica 0 gives 1.
    const int modificate = stato.scrivibile ? (stato.righeScritte ? 1 : stato.statoModifica) : 0;
    if (modificate != 1)
        return DecisioneChiusura::Lascia;
    // One of these is enough: with riportaRighe false, gestDupl 1 still writes back without
    // asking.
    if (stato.riportaRighe || stato.aggTest > 1 || stato.gestDupl >= 1)
        return DecisioneChiusura::Riporta;
    return DecisioneChiusura::ChiediSeLasciare;
}

bool ChiusuraRighe::Riporta(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi) {
    QString alias = QStringLiteral("Standard");
    return documents::ChiudiCopiaLavoro(
        anno, numRif, false, true, alias, false, messaggi,
        QStringLiteral("Le modifiche sono conservate: correggere il problema (ad esempio lo spazio su disco) e "
                       "premere di nuovo \"Chiudi\""));
}

void ChiusuraRighe::Svuota(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi) {
    const auto& g = shell::globali();
    documents::SvuotaAppoggio(anno, numRif, g.gsTabDettApp, g.gsTabLivApp, QVariant(), true, messaggi);
}

} // namespace quote_rows
