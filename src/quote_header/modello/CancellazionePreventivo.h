#pragma once

#include <QString>

#include "DuplicazionePreventivo.h"
#include "MessaggiServizio.h"

namespace quote_header {

// What the deletion of a quote needs of the header window.
class FinestraCancellazione {
public:
    virtual ~FinestraCancellazione() = default;
    // Before the quote is locked: a lock left by a holder that is gone is recovered as the user chooses. False when
    // the user kept it or the recovery failed (already told).
    virtual bool RecuperaBlocco() = 0;
    // The question before the deletion; true when the user goes on.
    virtual bool ConfermaCancellazione(const QString& domanda) = 0;
    // Shows the messages at once, in their order.
    virtual void Mostra(const util::MessaggiServizio& messaggi) = 0;
    // The hourglass while the deletion runs.
    virtual void Clessidra(bool accesa) = 0;
    // True while the page controller ends its writes' transactions itself; false while they are the window's.
    virtual bool TransazioneDelController() const = 0;
    virtual void TransazioneDelController(bool propria) = 0;
};

// The deletion of a stored quote as the header runs it around the page controller's delete of the header row:
// only a quote without state goes, after the question; its rows, level rows and expense rows are deleted under its
// lock in a transaction of the window's, which stays open for the header row and is committed or rolled back as
// that delete went. The lock is released either way.
class CancellazionePreventivo {
public:
    explicit CancellazionePreventivo(FinestraCancellazione& finestra) : m_finestra(finestra) {}

    // Before the header row of `chiave` is deleted; `stato` is the quote's state code and `descrizioneStato` the
    // text that shows it. False when the deletion is refused or failed: then nothing of the quote is deleted,
    // nothing stays locked and the page controller has its transactions back.
    bool Prima(ChiavePreventivo chiave, const QString& stato, const QString& descrizioneStato);
    // The header row is gone (`cancellato`) or its delete failed: the whole deletion committed or rolled back.
    void Dopo(bool cancellato);

private:
    FinestraCancellazione& m_finestra;
};

} // namespace quote_header
