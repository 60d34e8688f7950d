#include "ListinoTestata.h"

#include "Confronti.h"
#include "DecodificaValori.h"

namespace quote_header {

EsitoListino ListinoScelto(bool senzaListino, bool inserimento, const QVariantList& colonne,
                           const QString& prezziIvati) {
    EsitoListino esito;
    if (senzaListino) {
        if (inserimento)
            esito.prezziIvati = QStringLiteral("N");
        esito.modoSconto = QStringLiteral("S");
        return esito;
    }
    const QVariant ivato = colonne.value(1);
    if (inserimento) {
        esito.prezziIvati = util::FlagSN(ivato);
    } else if (!util::StessoFlag(ivato, prezziIvati)) {
        // a stored quote keeps its flag: the list is marked and the save waits until it is mended
        esito.ivatoNonCongruente = true;
        esito.messaggio = QStringLiteral("Listino con flag ivato non congruente");
    }
    esito.sconto = colonne.value(2).toString().trimmed();
    esito.modoSconto = colonne.value(3).toString().trimmed();
    esito.moneta = colonne.value(0).toString().trimmed();
    return esito;
}

QString IvatoListinoDaCorreggere(bool nonCongruente, const QString& listino, const QString& prezziIvati) {
    if (!nonCongruente || listino.trimmed().isEmpty())
        return QString();
    QVariant ivato;
    util::DecodCodiceValore(QStringLiteral("Listino"), listino, ivato, QVariant(), 0, 8, QStringLiteral("Ivato"));
    if (util::StessoFlag(ivato, prezziIvati))
        return QString();
    // a stored quote keeps its flag (its box is locked): only the list can be mended
    return QStringLiteral("Listino con flag ivato non congruente con i Prezzi Ivati del preventivo: scegliere un "
                          "altro listino o svuotarlo prima di salvare");
}

bool MonetaDaRivedere(bool senzaListino, bool monetaInErrore, const QString& moneta, const QString& monetaListino) {
    return monetaInErrore || (!senzaListino && !util::StessoCodice(moneta, monetaListino));
}

} // namespace quote_header
