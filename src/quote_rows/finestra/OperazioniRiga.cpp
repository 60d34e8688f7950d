/*
 * Decides whether a quote row may be written, inserted or deleted, and works out what follows for
 * totals, level rows and positions. The checks before a write are static and give the first
 * refusal found, while save and delete keep values in members between steps. A save needs
 * DimenticaRigaSalvata, then RigaDaAggiornare, then TogliLivelliArticoloCambiato and
 * TotaliDopoSalvataggio, which use up what was kept. A delete needs PrimaDellaCancellazione,
 * RigaInCancellazione for each row, DopoLeRigheCancellate inside the transaction and
 * DopoCancellazione last.
 */
#include "OperazioniRiga.h"

#include <QVariant>
#include <exception>

#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "FinestraLivelli.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "SpostamentoRighe.h"
#include "TestoVuoto.h"
#include "TrasferimentoRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

bool ArticoloOManuale(const QString& tipo) {
    return util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M");
}

RifiutoRiga Rifiuto(const QString& testo, const QString& campo, FuocoRifiuto fuoco = FuocoRifiuto::Nessuno) {
    return RifiutoRiga{testo, campo, fuoco, true};
}

// The level codes of an article row: valid, not blanked once given, both given or none, with a quantity.
std::optional<RifiutoRiga> ControlloLivelli(const RigaInOperazione& riga) {
    const bool livello1 = !TestoVuoto(riga.livello1);
    const bool livello2 = !TestoVuoto(riga.livello2);
    const QString livelli = QStringLiteral("Livelli");
    const bool pannello = riga.pannelloLivelli;
    if (pannello && riga.livelliInErrore)
        return Rifiuto(QStringLiteral("Codice livello non valido"), livelli);
    // Compares with the codes shown when the row was loaded, so a row that never had levels may
    // stay blank.
    if (pannello &&
        ((!livello1 && !TestoVuoto(riga.livello1Mostrato)) || (!livello2 && !TestoVuoto(riga.livello2Mostrato))))
        return Rifiuto(QStringLiteral("Impossibile sbiancare il livello"), livelli);
    // An empty first code beside the placeholder second code passes as "none given"; a first code
    // with an empty second is refused.
    if (pannello &&
        ((livello1 && !livello2) || (!livello1 && livello2 && riga.livello2 != OperazioniRiga::NessunSecondoLivello())))
        return Rifiuto(QStringLiteral("Campi livello compilati parzialmente"), livelli);
    // Unlike the checks above, this one holds with the panel hidden too. The placeholder counts as
    // a filled second code here, so a single-level row also needs a quantity.
    if (livello1 && livello2 && riga.quantita == 0)
        return Rifiuto(QStringLiteral("Quantità obbligatoria se convilati i livelli"), livelli);
    return std::nullopt;
}

// A print-command row: its command chosen, and the rows to skip of "SR" given as a number.
std::optional<RifiutoRiga> ControlloComando(const RigaInOperazione& riga) {
    const QString comando = QStringLiteral("Comando");
    if (TestoVuoto(riga.comando))
        return Rifiuto(QStringLiteral("Non è stato scelto il tipo di comando"), comando, FuocoRifiuto::TipoComando);
    if (!util::UgualeA(riga.comando, "SR"))
        return std::nullopt;
    if (TestoVuoto(riga.parametroComando))
        return Rifiuto(QStringLiteral("Inserire il numero di righe da saltare"), comando,
                       FuocoRifiuto::ParametroComando);
    bool numero = false;
    // Works on a trimmed copy, leaving the row's text as typed; only the success of the conversion
    // matters. "2,5" becomes "2.5" and passes, while "1.234,5" becomes "1.234.5" and is refused.
    riga.parametroComando.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    if (!numero)
        return Rifiuto(QStringLiteral("Il parametro per questo comando deve essere un numero"), comando,
                       FuocoRifiuto::ParametroComando);
    return std::nullopt;
}

} // namespace

const QString& OperazioniRiga::NessunSecondoLivello() {
    // Static, so the returned reference stays valid after the call. Callers compare it exactly,
    // case included.
    static const QString nessuno = QStringLiteral("~ç~");
    return nessuno;
}

// An empty gift flag counts as "N", so a row whose flag was never set still enters the totals.
bool OperazioniRiga::NeiTotali(const QString& tipoRiga, const QString& omaggio) {
    return ArticoloOManuale(tipoRiga) && (util::UgualeA(omaggio, "N") || TestoVuoto(omaggio));
}

std::optional<RifiutoRiga> OperazioniRiga::ControlloRiga(const RigaInOperazione& riga, bool regimeMargine) {
    const QString& tipo = riga.tipoRiga;
    if (util::UgualeA(tipo, "A"))
        if (auto rifiuto = ControlloLivelli(riga))
            return rifiuto;
    if (ArticoloOManuale(tipo) && regimeMargine && TestoVuoto(riga.beneUsato))
        return Rifiuto(QStringLiteral("Campo Bene Usato obbligatorio"), QStringLiteral("BeneUsato"),
                       FuocoRifiuto::BeneUsato);
    if (!util::UgualeA(tipo, "C"))
        return std::nullopt;
    return ControlloComando(riga);
}

std::optional<RifiutoRiga> OperazioniRiga::ArticoloMancante(const RigaInOperazione& riga) {
    if (!TestoVuoto(riga.articolo) || !TestoVuoto(riga.descrizioneModificata) || util::UgualeA(riga.tipoRiga, "D") ||
        util::UgualeA(riga.tipoRiga, "C"))
        return std::nullopt;
    // Built directly rather than through Rifiuto, which would leave the message in the panel.
    return RifiutoRiga{QStringLiteral("Manca l'articolo o descrizione non compilata"), QStringLiteral("Articolo"),
                       FuocoRifiuto::Articolo, false};
}

RifiutoRiga OperazioniRiga::CodiceDaCorreggere(const util::CodiceInesistente& codice, const QString& didascalia) {
    // No field name is given: the box is found by its index, carried in the last member.
    return RifiutoRiga{util::CodiciInesistenti::Messaggio(codice, didascalia), QString(), FuocoRifiuto::Casella, true,
                       codice.indice};
}

// ---- the save -----------------------------------------------------------------------------------------------

void OperazioniRiga::DimenticaRigaSalvata() {
    m_rigLivArtCambiato = 0;
    m_rigaPrima = CifreTotali{};
}

void OperazioniRiga::RigaDaAggiornare(const RigaMemorizzata& memorizzata, const QString& articolo, qint32 rigLiv) {
    // The comparison is exact, so a change of case alone counts as a new article. Nothing is reset
    // here when the article is the same, hence the need for DimenticaRigaSalvata beforehand.
    if (memorizzata.articolo != articolo)
        m_rigLivArtCambiato = rigLiv;
    // A stored row outside the totals leaves zeros, so a gift row that becomes charged is later
    // added in full.
    if (NeiTotali(memorizzata.tipoRiga, memorizzata.omaggio))
        m_rigaPrima = CifreTotali{memorizzata.valTotale, memorizzata.qta};
}

void OperazioniRiga::TogliLivelliArticoloCambiato(bool riuscita, qint16 anno, qint32 numRif,
                                                  util::MessaggiServizio& messaggi) {
    if (riuscita && m_rigLivArtCambiato > 0)
        documents::SvuotaAppoggio(anno, numRif, QVariant(), QVariant(shell::globali().gsTabLivApp), m_rigLivArtCambiato,
                                  true, messaggi);
    // Cleared after a failed save as well, so the next save cannot remove the level rows of this
    // one.
    m_rigLivArtCambiato = 0;
}

std::optional<CifreTotali> OperazioniRiga::TotaliDopoSalvataggio(bool riuscita, const RigaInOperazione& riga,
                                                                 const CifreTotali& mostrati) {
    // Copied and reset before the early return, so a failed save leaves no old figures behind.
    // With 1000 shown, 200 stored and 250 saved, the goods total becomes 1050.
    const CifreTotali prima = m_rigaPrima;
    m_rigaPrima = CifreTotali{};
    if (!riuscita || !NeiTotali(riga.tipoRiga, riga.omaggio))
        return std::nullopt;
    return CifreTotali{mostrati.merce - prima.merce + riga.totaleRiga, mostrati.qta - prima.qta + riga.quantita};
}

bool OperazioniRiga::LivelliSeguonoIlSalvataggio(const CasoLivelliDopoSalvataggio& caso) {
    const bool livello1Vuoto = TestoVuoto(caso.livello1);
    // Here the placeholder counts as empty, the opposite of ControlloLivelli, because it carries
    // no level chosen by the user.
    const bool livello2Vuoto = TestoVuoto(caso.livello2) || caso.livello2 == NessunSecondoLivello();
    // A new row qualifies whatever its origin; an existing one only outside the level windows,
    // with the panel shown and no first code. Either a level command must then be in progress or
    // both codes must be empty.
    return caso.gestioneLivelli && caso.gruppiLivelli &&
           (caso.inserimento || (!caso.daLivelli && livello1Vuoto && caso.pannelloLivelli)) &&
           (caso.livelliCrea != LavoroLivelli::Nessuno || (livello1Vuoto && livello2Vuoto));
}

// ---- the delete ---------------------------------------------------------------------------------------------

void OperazioniRiga::PrimaDellaCancellazione(int selezionate, qint32 rigDet) {
    m_rigLivCancellate.clear();
    // Zero marks a multiple delete, which leaves several gaps that one shift cannot close.
    m_rigDetCancellata = selezionate > 1 ? 0 : rigDet;
}

bool OperazioniRiga::NonCancellabile(const QString& statoDocumento, const QStringList& statiSelezionati,
                                     const QString& statoRiga) const {
    if (TestoVuoto(statoDocumento))
        return false;
    // Relies on PrimaDellaCancellazione having run. With zero, one selected row with a state
    // blocks the whole delete; otherwise only the row shown is examined.
    if (m_rigDetCancellata <= 0) {
        for (const QString& stato : statiSelezionati)
            if (!stato.isEmpty())
                return true;
        return false;
    }
    return !statoRiga.isEmpty();
}

std::optional<CifreTotali> OperazioniRiga::RigaInCancellazione(const QString& tipoRiga, const QString& omaggio,
                                                               const RigaMemorizzata& memorizzata, qint32 rigLiv,
                                                               const CifreTotali& mostrati) {
    // Recorded before the totals test, because rows outside the totals can have level rows too.
    m_rigLivCancellate.append(rigLiv);
    if (!NeiTotali(tipoRiga, omaggio))
        return std::nullopt;
    // The caller must pass the reduced totals back for the next row: from 1000, deleting rows of
    // 200 and 300 gives 800, then 500.
    return CifreTotali{mostrati.merce - memorizzata.valTotale, mostrati.qta - memorizzata.qta};
}

std::optional<QString> OperazioniRiga::DopoLeRigheCancellate(qint16 anno, qint32 numRif) {
    const auto& g = shell::globali();
    try {
        // The first failure returns before any position is touched. The list is left intact here
        // and emptied by DopoCancellazione.
        for (qint32 rigLiv : std::as_const(m_rigLivCancellate)) {
            util::MessaggiServizio messaggi;
            if (!documents::SvuotaAppoggio(anno, numRif, QVariant(), QVariant(g.gsTabLivApp), rigLiv, true, messaggi))
                return messaggi.isEmpty() ? QStringLiteral("Impossibile togliere le righe dei livelli")
                                          : messaggi.first().testo;
        }
        const SpostamentoRighe posizioni(anno, numRif);
        // If position 4 was deleted, the shift by -1 turns 5 into 4; without a single known
        // position everything is renumbered.
        if (m_rigDetCancellata < 1)
            posizioni.Rinumera(QStringLiteral("RigDet"), g.gsTabDettApp);
        else
            posizioni.Sposta(QStringLiteral("RigDet"), g.gsTabDettApp, m_rigDetCancellata, -1, 0);
    } catch (const ErroreEsecuzione& e) {
        // Only ErroreEsecuzione becomes a reason in words; other exceptions pass on to the caller.
        return QStringLiteral("le righe seguenti non si possono rinumerare (") + e.descrizione() + QLatin1Char(')');
    }
    return std::nullopt;
}

bool OperazioniRiga::DopoCancellazione(bool riuscita) {
    // Emptied whatever the outcome, so an undone delete leaves nothing for the next one.
    m_rigLivCancellate.clear();
    m_rigDetCancellata = 0;
    return riuscita;
}

// ---- the page's state ---------------------------------------------------------------------------------------

PulsantiStato OperazioniRiga::Pulsanti(int stato, int statoOra, bool righeMarcate, bool gruppiLivelli) {
    PulsantiStato p;
    if (stato == GestPaginaRighe::Consultazione) {
        p.copia = p.taglia = p.inserisci = true;
        p.incolla = righeMarcate;
    } else {
        p.inserisci = stato == GestPaginaRighe::Inserimento;
    }
    // Uses the state held now, which can differ from the state passed in for the other commands.
    p.livelliCrea =
        statoOra == GestPaginaRighe::Inserimento || (statoOra == GestPaginaRighe::Consultazione && gruppiLivelli);
    return p;
}

bool OperazioniRiga::CambiaPannelloTipo(const QString& tipoPrima, const QString& tipoOra) {
    auto particolare = [](const QString& t) { return util::UgualeA(t, "D") || util::UgualeA(t, "C"); };
    // Going from "A" to "M" keeps the panel, "A" to "D" or "D" to "C" changes it, and "d" to "D"
    // is no change.
    return tipoOra.compare(tipoPrima, Qt::CaseInsensitive) != 0 && (particolare(tipoOra) || particolare(tipoPrima));
}

} // namespace quote_rows
