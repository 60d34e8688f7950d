#include "StatoProgramma.h"

#include <QCoreApplication>
#include <QWidget>

#include "BloccoDocumenti.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "TastiFinestra.h"
#include "Valute.h"

void AzzeraStatoProgramma() {
    // Windows are deleted, not closed: a close handler could ask a question no test answers any more.
    for (QWidget* f : shell::finestre().Finestre())
        delete f;
    shell::finestre().Azzera();
    shell::ChiudiRecordsetBlocchi();
    shell::globali() = shell::Globali();
    util::statoTasti() = util::StatoTastiFinestra();
    util::AzzeraTabArrot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
