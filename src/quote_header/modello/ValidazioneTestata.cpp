/*
 * Checks single header values and, where a check is not const, marks the failing field in the
 * header's validity map. ControllaSconto is the one check that also clears its mark; the others
 * only add one, so an earlier mark stays until the caller clears it. A changed date first goes
 * through AnnoMagazzino, and the stock year found is then compared with the header's own. The
 * static functions work from texts alone and tell the page how to treat a key or code box being
 * left.
 */
#include "ValidazioneTestata.h"

#include "AnnoMagazzino.h"
#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ValoriCampo.h"

namespace quote_header {

QString ValidazioneTestata::ControllaSconto(CampoTestataPreventivo campo) {
    // Any field other than ScontoPag reads the customer's discount, while the mark goes on the
    // field passed, so callers must pass one of the two discount fields.
    const QString& sconto = campo == CampoTestataPreventivo::ScontoPag ? m_t.scontoPag : m_t.scontoCli;
    bool errore = false;
    util::ScontoEquivalente(sconto, errore, 0, 6);
    if (!errore) {
        m_t.validita.Pulisci(campo);
        return QString();
    }
    const QString messaggio = QStringLiteral("Sconto non valido");
    m_t.validita.Segna(campo, messaggio);
    return messaggio;
}

bool ValidazioneTestata::ControllaIntestatario() {
    // A blank account passes, and so does "06010001"; "06-01-0001" is marked, without a reason
    // text.
    if (m_t.intestatario.trimmed().isEmpty() || !m_t.intestatario.contains(QLatin1Char('-')))
        return true;
    m_t.validita.Segna(CampoTestataPreventivo::Intestatario);
    return false;
}

EsitoAnnoMagazzino ValidazioneTestata::AnnoMagazzino(bool annoLibero, const QDate& dataMemorizzata) const {
    EsitoAnnoMagazzino esito;
    QString testo;
    const int codice = shell::AnnoMagDaData(m_t.data, esito.anno, testo);
    // Codes 4 and 5 have their own wording and any other nonzero code gets the general one. The
    // year goes back to 0, which callers read as "no stock year".
    if (codice != 0) {
        esito.anno = 0;
        const QString fine = QStringLiteral("per il magazzino ");
        if (codice == 4)
            esito.messaggio = QStringLiteral("La data ordine è oltre un anno precedente all'inizio del periodo "
                                             "dell'esercizio corrente ") +
                              fine;
        else if (codice == 5)
            esito.messaggio = QStringLiteral("La data ordine è oltre un anno successivo all'inizio del periodo "
                                             "dell'esercizio corrente ") +
                              fine;
        else
            esito.messaggio =
                QStringLiteral("La data ordine non è accettabile in base al periodo dell'esercizio corrente ") + fine;
        return esito;
    }
    if (annoLibero)
        return esito;
    // A stored quote keeps the stock year of the date it was saved with.
    int annoMemorizzato = 0;
    QString nessuno;
    shell::AnnoMagDaData(dataMemorizzata, annoMemorizzato, nessuno);
    // The year returned stays that of the new date even when it is refused: with a stored date in
    // 2023 and a new one in 2024, the result is 2024 plus the message.
    if (annoMemorizzato != esito.anno)
        esito.messaggio = QStringLiteral("La data ordine non è nell'esercizio per il magazzino indicato dalla data "
                                         "precedentemente memorizzata");
    return esito;
}

EsitoAnnoMagazzino ValidazioneTestata::ControllaDataCambiata(bool annoLibero, const QDate& dataMemorizzata) {
    const EsitoAnnoMagazzino esito = AnnoMagazzino(annoLibero, dataMemorizzata);
    if (!esito.Accettata())
        m_t.validita.Segna(CampoTestataPreventivo::DataRif, esito.messaggio);
    // A free quote takes the year found even when the date was refused, and its year is then 0.
    if (m_t.anno != esito.anno) {
        if (annoLibero)
            m_t.anno = esito.anno;
        else
            m_t.validita.Segna(CampoTestataPreventivo::DataRif, esito.messaggio);
    }
    return esito;
}

std::optional<CampoRifiutato>
ValidazioneTestata::ControllaObbligatori(bool dataVuota, const QDate& dataMinima,
                                         const std::function<QString(CampoTestataPreventivo)>& nomeCasella) const {
    const auto obbligatorio = [&nomeCasella](CampoTestataPreventivo campo) {
        return CampoRifiutato{
            campo,
            QStringLiteral("Il campo \"%1\" è obbligatorio: compilarlo prima di salvare").arg(nomeCasella(campo))};
    };
    if (dataVuota)
        return obbligatorio(CampoTestataPreventivo::DataRif);
    if (m_t.fattDocumento.trimmed().isEmpty())
        return obbligatorio(CampoTestataPreventivo::FattDocumento);
    // A date equal to the minimum is accepted. Both validity tests matter, because an invalid
    // QDate compares as earlier than a valid one and would be refused here as too old.
    if (dataMinima.isValid() && m_t.data.isValid() && m_t.data < dataMinima)
        return CampoRifiutato{
            CampoTestataPreventivo::DataRif,
            QStringLiteral("La data nel campo \"%1\" è anteriore al %2, la più piccola accettata")
                .arg(nomeCasella(CampoTestataPreventivo::DataRif), dataMinima.toString(QStringLiteral("dd/MM/yyyy")))};
    return std::nullopt;
}

QString ValidazioneTestata::ControllaCambio(const QString& monetaDitta, bool cambioFisso) {
    const QString moneta = m_t.moneta.trimmed();
    // A blank currency needs no rate, so it passes whatever the rate holds; a foreign one with
    // rate 0 goes on to be marked.
    if (moneta.isEmpty() || util::StessoCodice(moneta, monetaDitta) || cambioFisso ||
        shell::ConfrontaValori(m_t.cambio, 0.0, -8) > 0)
        return QString();
    const QString messaggio =
        QStringLiteral("Cambio mancante o a zero per la moneta %1: inserirlo prima di salvare").arg(moneta);
    m_t.validita.Segna(CampoTestataPreventivo::Cambio, messaggio);
    return messaggio;
}

EsitoNumero ValidazioneTestata::NumeroLasciato(const QString& testo, bool inserimento, const QString& comando) {
    EsitoNumero esito;
    esito.testo = testo.trimmed();
    // the "0" emptied on entry comes back on a new quote left blank: the save numbers it, and a quote the user did
    // not touch has no pending change
    if (esito.testo.isEmpty() && inserimento)
        esito.testo = QStringLiteral("0");
    // On a new quote both flags stay false whatever number was typed, so no stored quote is looked
    // for.
    if (inserimento)
        return esito;
    esito.uscitaCampo = ChiaveLasciata(comando);
    // On a stored quote, "0" with no command sets both flags; with "Ricerca" only uscitaCampo is
    // set. A blank text stays blank and starts no search.
    esito.nuovaRicerca = comando.isEmpty() && esito.testo == QLatin1String("0");
    return esito;
}

bool ValidazioneTestata::ChiaveLasciata(const QString& comando) {
    return comando.isEmpty() || util::StessoCodice(comando, QStringLiteral("Ricerca"));
}

bool ValidazioneTestata::CodiceCambiato(const QString& testo, const QString& testoIngresso, bool inErrore) {
    // "ab1" retyped as "AB1" is unchanged, but an added blank counts as a change because nothing
    // is trimmed here.
    return testo.compare(testoIngresso, Qt::CaseInsensitive) != 0 || inErrore;
}

} // namespace quote_header
