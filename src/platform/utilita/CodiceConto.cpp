#include "CodiceConto.h"

namespace DefinizioniRicerca {

void DividiCodiceConto(const QString& codice, QString& gruppo, QString& mastro, QString& conto) {
    gruppo = codice.left(2);
    if (codice.contains('-')) {
        mastro = codice.mid(3, 2);
        conto = codice.mid(6);
    } else {
        mastro = codice.mid(2, 2);
        conto = codice.mid(4);
    }
}

} // namespace DefinizioniRicerca
