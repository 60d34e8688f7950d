#include "StatoProgramma.h"

#include <QCoreApplication>
#include <QWidget>

#include "ContestoProgramma.h"
#include "RegistroFinestre.h"

void AzzeraStatoProgramma() {
    // Windows are deleted, not closed: a close handler could ask a question no test answers any more.
    for (QWidget* f : finestre().Finestre())
        delete f;
    ContestoProgramma::Corrente().Azzera();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
