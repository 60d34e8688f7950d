/*
 * Supplies the current document kind's table names, the connection manager and the error notices.
 * DefinizioneCorrente copies the names from the shell's globals on each call, and TabellaAmmessa
 * checks a requested name against that fresh list, so a change of kind counts from the next call.
 * Errors take two steps: CatturaErrore copies the exception inside the catch block, and
 * MessaggioErrore can build the box later.
 */
#include "TabelleDocumento.h"

#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"

namespace documents {

QStringList DefinizioneDocumento::tabelle() const {
    QStringList nomi{tabDett, tabDettApp, tabLiv, tabLivApp, tabSpese, tabAgg4};
    for (const CoppiaTabelle& c : opzionali)
        nomi << c.archivio << c.appoggio;
    // Without this, a blank name given to TabellaAmmessa would match a blank optional table and
    // reach the SQL as an empty table name.
    nomi.removeIf([](const QString& n) { return n.trimmed().isEmpty(); });
    return nomi;
}

DefinizioneDocumento DefinizioneCorrente() {
    const shell::Globali& g = shell::globali();
    DefinizioneDocumento d;
    d.tipo = g.gsTipoDoc;
    d.tabDett = g.gsTabDett;
    d.tabDettApp = g.gsTabDettApp;
    d.tabLiv = g.gsTabLiv;
    d.tabLivApp = g.gsTabLivApp;
    d.tabSpese = g.gsTabSpese;
    // Index 1 is the second pair; the other two keep the default NumRif.
    d.opzionali[1].colonnaNumero = QStringLiteral("NumReg");
    return d;
}

QString TabellaAmmessa(const QVariant& nome) {
    const QString testo = nome.toString().trimmed();
    // The list is returned by value, so it outlives the temporary definition for the whole loop.
    for (const QString& t : DefinizioneCorrente().tabelle())
        if (t.compare(testo, Qt::CaseInsensitive) == 0)
            return t;
    throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato,
                           QStringLiteral("Tabella non prevista per il documento: ") + testo,
                           QStringLiteral("documents"));
}

bool ETabellaAppoggio(const QString& nome) {
    return nome.trimmed().endsWith(QStringLiteral("app"), Qt::CaseInsensitive);
}

GestConnessioni& Gestore() {
    GestConnessioni* gc = shell::globali().ggGestConn;
    if (!gc)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Connessione al database assente"),
                               QStringLiteral("documents"));
    return *gc;
}

ErroreCatturato CatturaErrore() {
    const shell::DatiErrore d = shell::ErroreCorrente();
    ErroreCatturato e;
    e.numero = d.numero;
    e.descrizione = d.messaggio; // what the user reads: no routine's name
    return e;
}

util::MessaggioServizio MessaggioErrore(const ErroreCatturato& errore, const QString& seguito) {
    util::MessaggioServizio m;
    m.tipo = util::MessaggioServizio::Tipo::RiquadroErrore;
    m.testo = errore.descrizione;
    if (!seguito.isEmpty())
        m.testo += QStringLiteral("\r\n") + seguito;
    m.numero = errore.numero;
    return m;
}

} // namespace documents
