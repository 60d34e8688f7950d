/*
 * Collects a row's stock figures and turns them into text. The article is read once for the
 * quote's store and once with a Null store for the whole company, then each left-out store is read
 * by itself and subtracted from the company pair. The text step later puts a store figure and a
 * company figure side by side.
 */
#include "GiacenzaRiga.h"

#include <QSet>
#include <QStringList>

#include "ArticoliRoutine.h"
#include "Confronti.h"
#include "UtilGenerali.h"

namespace quote_rows {

GiacenzaRiga LeggiGiacenzaRiga(const QString& articolo, int anno, const QString& magazzino,
                               const QString& magazziniEsclusi, const QVariant& livello1, const QVariant& livello2) {
    GiacenzaRiga g;
    util::ProgressiviArticolo(articolo, anno, QVariant(magazzino), livello1, livello2, &g.disponibilita, &g.giacenza);
    util::ProgressiviArticolo(articolo, anno, QVariant(), livello1, livello2, &g.disponibilitaDitta, &g.giacenzaDitta);
    QSet<QString> tolti;
    for (const QString& voce : magazziniEsclusi.split(QLatin1Char(','))) {
        const QString codice = voce.trimmed();
        if (codice.isEmpty() || codice == QLatin1String("*") || util::UgualeA(codice, magazzino.trimmed()) ||
            tolti.contains(codice.toUpper()))
            continue;
        // The set holds trimmed, upper-cased codes, so "a1, A1" is read and subtracted once.
        tolti.insert(codice.toUpper());
        double disponibilita = 0, giacenza = 0;
        util::ProgressiviArticolo(articolo, anno, QVariant(codice), livello1, livello2, &disponibilita, &giacenza);
        g.disponibilitaDitta -= disponibilita;
        g.giacenzaDitta -= giacenza;
    }
    return g;
}

namespace {

QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

TestoGiacenza TestoCoppiaGiacenza(double magazzino, double ditta, int decimali) {
    const UtilGenerali& u = ggUtil();
    TestoGiacenza t{TestoNumero(magazzino)};
    // Comparing at 8 decimals keeps binary noise, such as 0.1 + 0.2 against 0.3, from bringing up
    // a second number.
    if (u.Arrotonda(magazzino, QStringLiteral("A"), 1, -8) != u.Arrotonda(ditta, QStringLiteral("A"), 1, -8)) {
        t.testo += QStringLiteral(" / ") + TestoNumero(u.Arrotonda(ditta, QStringLiteral("A"), 1, -decimali));
        // "120,5 / 300" has 11 characters and is flagged; a lone store figure is not, however
        // long.
        t.stretto = t.testo.size() > 10;
    }
    return t;
}

bool AvvisaGiacenzaNegativa(double giacenza, const QString& segnalazione) {
    return giacenza < 0 &&
           (util::UgualeA(segnalazione, QStringLiteral("S")) || util::UgualeA(segnalazione, QStringLiteral("B")));
}

} // namespace quote_rows
