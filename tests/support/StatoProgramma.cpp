/*
 * Runs the registered step, if there is one, and then resets the program's context.
 */
#include "StatoProgramma.h"

#include <QCoreApplication>

#include "ContestoProgramma.h"

namespace {

std::function<void()>& passoPrima() {
    static std::function<void()> passo;
    return passo;
}

} // namespace

void PrimaDiAzzerareLoStato(std::function<void()> passo) {
    passoPrima() = std::move(passo);
}

void AzzeraStatoProgramma() {
    if (passoPrima())
        passoPrima()();
    ContestoProgramma::Corrente().Azzera();
    // Objects left to deleteLater go now, not during the next test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
