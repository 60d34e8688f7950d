#pragma once

#include <QtGlobal>
#include <functional>

#include "MessaggiServizio.h"

class GuardiaTransazione;

namespace quote_header {

// A quote's key: its year and reference number.
struct ChiavePreventivo {
    qint16 anno = 0;
    qint32 numero = 0;
};

// What the copy of a duplicated quote needs of the page that writes the copied header.
class PaginaDuplicazione {
public:
    virtual ~PaginaDuplicazione() = default;
    // The copied header is being written inside the window's own transaction, which the copy ends.
    virtual bool TransazioneDellaFinestra() const = 0;
    // The window's transaction is over (committed or rolled back): the page writes in its own again.
    virtual void TransazioneChiusa() = 0;
};

// The second phase of a duplication: locks the new quote, copies the source quote's rows and level rows into
// the stored and working tables and its expenses under the new key, then commits them together with the copied
// header. It shows nothing: the lock service tells its own refusals; every other message comes back to be shown
// once the page is on the source quote again.
class DuplicazionePreventivo {
public:
    DuplicazionePreventivo(PaginaDuplicazione& pagina, ChiavePreventivo origine, ChiavePreventivo copia)
        : m_pagina(pagina), m_origine(origine), m_copia(copia) {}

    // True when the whole copy is committed and the new quote stays locked for its rows. False when a step
    // failed: the window's transaction rolled back (the copied header with it), nothing of the copy left and the
    // lock released; `messaggi` say why.
    bool Copia(util::MessaggiServizio& messaggi);

    // Runs just before the copy is committed; tests use it to stop the program there. Empty in the program.
    std::function<void()> primaDiConfermare;

private:
    struct Esito;
    Esito copiaRighe(util::MessaggiServizio& messaggi);
    bool bloccaCopia();
    void conferma(GuardiaTransazione& guardia);
    void rinuncia();

    PaginaDuplicazione& m_pagina;
    ChiavePreventivo m_origine;
    ChiavePreventivo m_copia;
    bool m_inTransazione = false;
};

} // namespace quote_header
