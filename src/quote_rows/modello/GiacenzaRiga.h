#pragma once

#include <QString>
#include <QVariant>

namespace quote_rows {

// The availability and stock of a row's article in the quote's store, and in the whole company less the stores
// the company leaves out of its stock.
struct GiacenzaRiga {
    double disponibilita = 0, giacenza = 0;
    double disponibilitaDitta = 0, giacenzaDitta = 0;
};

// The figures of `articolo` (at levels `livello1`/`livello2`, Null for all) in store year `anno`. The stores of
// `magazziniEsclusi` ("02,03") come off the company's figures; "*", a blank and the quote's own store leave
// nothing out, and a store listed twice comes off once. Database faults are thrown.
GiacenzaRiga LeggiGiacenzaRiga(const QString& articolo, int anno, const QString& magazzino,
                               const QString& magazziniEsclusi, const QVariant& livello1, const QVariant& livello2);

// A store figure as the row shows it: the store's alone, or "store / company" when they differ (the company's
// rounded to `decimali`); `stretto` when the text is longer than 10 characters and takes the narrower font.
struct TestoGiacenza {
    QString testo;
    bool stretto = false;
};
TestoGiacenza TestoCoppiaGiacenza(double magazzino, double ditta, int decimali);

// A negative stock is shown when the article asks for it ("S" or "B", either case).
bool AvvisaGiacenzaNegativa(double giacenza, const QString& segnalazione);

} // namespace quote_rows
