/*
 * Reads an article's stock and availability for one warehouse and for the company less its
 * excluded warehouses, and tells whether a negative stock deserves a warning. Each excluded
 * warehouse costs one more reading, subtracted from the company figures.
 */
#include "GiacenzaRiga.h"

#include <QSet>
#include <QStringList>

#include "ArticoliRoutine.h"
#include "Confronti.h"

namespace quote_rows {

GiacenzaRiga LeggiGiacenzaRiga(const QString& articolo, int anno, const QString& magazzino,
                               const QString& magazziniEsclusi, const QVariant& livello1, const QVariant& livello2) {
    GiacenzaRiga g;
    util::ProgressiviArticolo(articolo, anno, QVariant(magazzino), livello1, livello2, &g.disponibilita, &g.giacenza);
    // The null warehouse asks for the company figures, from which the loop takes the exclusions
    // away.
    util::ProgressiviArticolo(articolo, anno, QVariant(), livello1, livello2, &g.disponibilitaDitta, &g.giacenzaDitta);
    QSet<QString> tolti;
    for (const QString& voce : magazziniEsclusi.split(QLatin1Char(','))) {
        const QString codice = voce.trimmed();
        // A code is subtracted once at most, and the row's own warehouse stays in: for warehouse
        // "01" and the list "02, 02,*,01" only "02" is taken off.
        if (codice.isEmpty() || codice == QLatin1String("*") || util::UgualeA(codice, magazzino.trimmed()) ||
            tolti.contains(codice.toUpper()))
            continue;
        tolti.insert(codice.toUpper());
        double disponibilita = 0, giacenza = 0;
        util::ProgressiviArticolo(articolo, anno, QVariant(codice), livello1, livello2, &disponibilita, &giacenza);
        g.disponibilitaDitta -= disponibilita;
        g.giacenzaDitta -= giacenza;
    }
    return g;
}

// A stock of exactly 0 gives no warning, nor does a setting other than S or B.
bool AvvisaGiacenzaNegativa(double giacenza, const QString& segnalazione) {
    return giacenza < 0 &&
           (util::UgualeA(segnalazione, QStringLiteral("S")) || util::UgualeA(segnalazione, QStringLiteral("B")));
}

} // namespace quote_rows
