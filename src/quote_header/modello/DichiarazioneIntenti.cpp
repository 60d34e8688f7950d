/*
 * Works out a quote's declaration-of-intent values in stages, each early return leaving the later
 * fields at their defaults. Calcola splits the customer's account, gathers the used amounts when a
 * declaration is chosen, asks for the text and then derives the residual and the overrun from the
 * same figures.
 */
#include "DichiarazioneIntenti.h"

#include "DivisioneConto.h"
#include "DichIntentiTesto.h"
#include "DichIntentiUtilizzo.h"
#include "ValoriCampo.h"

namespace quote_header {

namespace {

QString TestoMostrato(const QString& testo) {
    return testo.trimmed() == QLatin1String("NO") ? QString() : testo.trimmed();
}

} // namespace

QuadroDicIntenti DichiarazioneIntenti::Calcola(const RichiestaDicIntenti& r, util::MessaggiServizio& messaggi) {
    QuadroDicIntenti q;
    if (r.senzaCliente)
        return q;
    QString gruppo, mastro, conto;
    util::DividiConto(r.intestatario.trimmed(), gruppo, mastro, conto);
    q.dichiarazione = true;
    q.utilizzi = !r.senzaCodice;
    if (q.utilizzi) {
        totals::UtilizzoDichIntenti(r.numero, gruppo, mastro, conto, q.fatture, q.ddt, q.ordini, true, messaggi);
        // Added before the residual and the overrun are worked out, so both count this quote.
        q.ordini += r.proprio;
    }
    double ris1 = 0, ris2 = 0, ris3 = 0;
    q.testo = TestoMostrato(totals::TestoDichIntenti(gruppo, mastro, conto, r.dicIntentiCli,
                                                     QStringLiteral("DichIntentiTab"), QString(), q.dichiarato, false,
                                                     q.utilizzi ? r.numero : 0, ris1, ris2, ris3, messaggi, r.proprio));
    if (!q.utilizzi)
        return q;
    q.residuo = Residuo(q.dichiarato, q.fatture, q.ddt, q.ordini, r.calcoloResiduo);
    // Compares against all three amounts whatever the residual's rule: 1000 declared, 600 invoiced
    // and 500 ordered under "F" leave a residual of 400, yet superata is true.
    q.superata = shell::ConfrontaValori(q.dichiarato, q.fatture + q.ddt + q.ordini, -8) < 0;
    return q;
}

double DichiarazioneIntenti::Residuo(double dichiarato, double fatture, double ddt, double ordini,
                                     const QString& calcolo) {
    const QString regola = calcolo.trimmed().toUpper();
    double residuo = dichiarato - fatture;
    if (regola != QLatin1String("F"))
        residuo -= ddt;
    if (regola != QLatin1String("F") && regola != QLatin1String("D"))
        residuo -= ordini;
    return residuo;
}

} // namespace quote_header
