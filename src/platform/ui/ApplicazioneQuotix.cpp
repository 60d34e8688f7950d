/*
 * Wraps event delivery so that an exception from a handler becomes a message box and the event
 * loop carries on.
 */
#include "ApplicazioneQuotix.h"

#include <QScopedValueRollback>
#include <cstdlib>
#include <new>

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"

ApplicazioneQuotix::ApplicazioneQuotix(int& argc, char** argv) : QApplication(argc, argv) {}

bool ApplicazioneQuotix::notify(QObject* destinatario, QEvent* evento) {
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const std::exception& e) {
        segnala(&e);
    } catch (...) {
        // A thrown object that is no std::exception has no text to read; the null pointer fails
        // both casts in Messaggio and gets the general wording.
        segnala(nullptr);
    }
    // The event counts as not handled.
    return false;
}

QString ApplicazioneQuotix::Messaggio(const std::exception* errore) {
    QString causa;
    if (const auto* esecuzione = dynamic_cast<const ErroreEsecuzione*>(errore))
        causa = QStringLiteral("Errore n° %1 : %2")
                    .arg(ggUtil().NumeroErroreSuite(std::abs(esecuzione->numero())))
                    .arg(esecuzione->descrizione());
    else if (dynamic_cast<const std::bad_alloc*>(errore))
        causa = QStringLiteral("Memoria insufficiente");
    else
        causa = QStringLiteral("Errore imprevisto del programma");
    return causa + QStringLiteral("\nL'operazione è stata interrotta: la finestra resta aperta, controllare i dati "
                                  "mostrati prima di salvare.");
}

void ApplicazioneQuotix::segnala(const std::exception* errore) {
    // a fault while the message itself is shown is covered by that message
    if (m_segnalazioneInCorso)
        return;
    // The message box runs its own event loop, so notify can fail again while it is open. The
    // rollback resets the flag on each way out, even when MsgBox throws; otherwise later errors
    // would go unreported.
    const QScopedValueRollback<bool> inCorso(m_segnalazioneInCorso, true);
    try {
        dialoghi().MsgBox(Messaggio(errore), Msg::OkSolo | Msg::Critico);
    } catch (...) {
        // nothing more can be told; the program goes on
    }
}
