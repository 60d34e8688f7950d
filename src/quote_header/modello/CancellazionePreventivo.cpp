/*
 * Surrounds the delete of a quote's header row with the checks, the transaction and the lock it
 * needs. Prima deletes the dependent rows and leaves the transaction open; after it returns true
 * the caller deletes the header row and must call Dopo with the outcome. When Prima fails once the
 * work has started, it calls Dopo(false) itself. The window's TransazioneDelController flag is the
 * state the two share.
 */
#include "CancellazionePreventivo.h"

#include "AreaLavoro.h"
#include "BloccoDocumenti.h"
#include "CancellazioneDocumento.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"

namespace quote_header {

bool CancellazionePreventivo::Prima(ChiavePreventivo chiave, const QString& stato, const QString& descrizioneStato) {
    if (!ggUtil().EVuoto(QVariant(stato))) {
        m_finestra.Mostra({{util::MessaggioServizio::Tipo::Comunicazione,
                            QStringLiteral("Impossibile Cancellare Preventivo con stato ") + descrizioneStato}});
        return false;
    }
    if (!m_finestra.RecuperaBlocco())
        return false;
    if (!m_finestra.ConfermaCancellazione(
            QStringLiteral("Confermi cancellazione di questo preventivo\r\nE di tutti i relativi dettagli")))
        return false;
    m_finestra.Clessidra(true);
    // The dependent rows and the header row go in one transaction of the window's, ended after the delete.
    m_finestra.TransazioneDelController(false);
    AreaLavoro::Avvia(0);
    QString alias = QStringLiteral("Standard");
    bool cancellate = false;
    try {
        util::MessaggiServizio messaggi;
        cancellate =
            documents::CancellaDocumento(shell::globali().gsTipoDoc, chiave.anno, chiave.numero, alias, messaggi) == 0;
        m_finestra.Mostra(messaggi);
    } catch (const std::exception&) {
        // ended like a refusal (rolled back, lock released), then passed on for the controller to report
        Dopo(false);
        throw;
    }
    if (!cancellate)
        Dopo(false);
    return cancellate;
}

void CancellazionePreventivo::Dopo(bool cancellato) {
    if (!m_finestra.TransazioneDelController()) {
        // Given back before the commit or rollback, so the controller has its transactions again
        // even if that step throws.
        m_finestra.TransazioneDelController(true);
        try {
            if (cancellato)
                AreaLavoro::Conferma(0);
            else
                AreaLavoro::Annulla(0);
        } catch (const ErroreEsecuzione&) {
            m_finestra.Mostra({util::RiquadroErroreCorrente()});
        }
    }
    // Released only after the transaction has ended, so the lock still covers the quote while its
    // rows are being committed or rolled back.
    shell::SbloccaDocumento(nullptr, true);
    m_finestra.Clessidra(false);
}

} // namespace quote_header
