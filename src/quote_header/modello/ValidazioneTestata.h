#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "TestataPreventivo.h"

namespace quote_header {

// The stock year of a quote date, and the message that refuses the date (empty when it is accepted).
struct EsitoAnnoMagazzino {
    int anno = 0; // 0 when the date is out of the stock periods
    QString messaggio;
    bool Accettata() const { return messaggio.isEmpty(); }
};

// What leaving the quote's number asks for: the text the box keeps, whether the page goes looking for the quote
// typed (its key left), and whether a new search starts.
struct EsitoNumero {
    QString testo;
    bool uscitaCampo = false;
    bool nuovaRicerca = false;
};

// A field the save refuses, with the message that names its box.
struct CampoRifiutato {
    CampoTestataPreventivo campo;
    QString messaggio;
};

// The checks of a header's fields that need nothing but the values: each reads the header and records its
// outcome in the header's validity map, with the message to show.
class ValidazioneTestata {
public:
    explicit ValidazioneTestata(TestataPreventivo& testata) : m_t(testata) {}

    // A discount chain (ScontoCli or ScontoPag) that does not read is marked "Sconto non valido"; one that reads
    // is cleared. The message to show, empty when valid.
    QString ControllaSconto(CampoTestataPreventivo campo);
    // A customer account typed with its dashes is marked: the account is typed without them. False when marked.
    bool ControllaIntestatario();
    // The stock year the quote date falls in. `annoLibero`: the quote takes the year of its date (a new quote or a
    // search); otherwise the date must stay in the stock year of `dataMemorizzata`, the date it was stored with.
    EsitoAnnoMagazzino AnnoMagazzino(bool annoLibero, const QDate& dataMemorizzata) const;
    // The quote date changed: a date out of the stock periods is marked, a quote free to take a year takes the
    // date's, and one that is not is marked when the date's year differs from its own.
    EsitoAnnoMagazzino ControllaDataCambiata(bool annoLibero, const QDate& dataMemorizzata);
    // What a quote cannot be stored without: its date and its document type, and a date not before `dataMinima`
    // (invalid: no bound). `dataVuota` tells a blank date box from one the date could not be read from. The first
    // field refused, named in the message by `nomeCasella`; none when the header may be stored.
    std::optional<CampoRifiutato>
    ControllaObbligatori(bool dataVuota, const QDate& dataMinima,
                         const std::function<QString(CampoTestataPreventivo)>& nomeCasella) const;
    // A currency whose rate is typed (not the company's `monetaDitta`, not one of `cambioFisso`, the "Cee" ones)
    // is never stored without a rate above 0: the rate is marked. The message to show, empty when valid.
    QString ControllaCambio(const QString& monetaDitta, bool cambioFisso);

    // The quote's number left with `testo`: blank on a new quote is "0" again; outside a new quote the key is
    // checked as the page's key is left (a number typed over a stored quote is another quote, never its new
    // number), and "0" starts a new search unless the command `comando` runs (a "Ricerca" only looks it up).
    static EsitoNumero NumeroLasciato(const QString& testo, bool inserimento, const QString& comando);
    // Whether a key box left while `comando` runs is checked as the page's key: with no command, or "Ricerca";
    // under any other command the save itself refuses a key typed over a stored quote.
    static bool ChiaveLasciata(const QString& comando);
    // A code box counts as changed when its text differs from the one it had on entry (letter case aside) or it
    // is in error: its decoding then takes the code's defaults again.
    static bool CodiceCambiato(const QString& testo, const QString& testoIngresso, bool inErrore);

private:
    TestataPreventivo& m_t;
};

} // namespace quote_header
