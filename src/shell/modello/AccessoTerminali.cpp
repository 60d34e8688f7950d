/*
 * Decides whether a name may proceed by matching it against a deny list and an allow list, where a
 * denial outweighs a place in the allow list.
 */
#include "AccessoTerminali.h"

#include <QStringList>

namespace shell {

namespace {

// The entries of a ";"-list, trimmed.
QStringList vociLista(const QString& lista) {
    // Empty parts are kept: "A;;B" gives three entries, and the middle one matches a blank name.
    QStringList voci = lista.split(QLatin1Char(';'));
    for (QString& v : voci)
        v = v.trimmed();
    return voci;
}

bool inLista(const QString& nome, const QString& lista) {
    return vociLista(lista).contains(nome.trimmed(), Qt::CaseInsensitive);
}

} // namespace

bool LoginAbilitato(const QString& nome, const QString& ammessi, const QString& negati, int& inAmmessi, int& inNegati) {
    bool rifiutato = false;
    if (!negati.trimmed().isEmpty()) {
        if (inLista(nome, negati)) {
            inNegati = -1;
            rifiutato = true;
        }
    } else {
        inNegati = 0;
    }
    // Checked even after a denial, so inAmmessi still tells whether the name is listed here.
    if (!ammessi.trimmed().isEmpty()) {
        if (inLista(nome, ammessi))
            inAmmessi = -1;
        else
            rifiutato = true;
    } else {
        inAmmessi = 0;
    }
    return !rifiutato;
}

} // namespace shell
