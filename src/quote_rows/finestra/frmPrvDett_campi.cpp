// The status-bar panel "Messaggio", where the row fields' hints and errors show.
#include <QLabel>

#include "ControlliCampo.h"
#include "frmPrvDett.h"

namespace quote_rows {

QString frmPrvDett::Messaggio() const {
    const auto* pannello = findChild<QLabel*>(QStringLiteral("Messaggio"));
    return pannello ? pannello->text() : QString();
}

void frmPrvDett::Messaggio(const QString& testo) {
    shell::MostraMessaggioStato(*this, testo);
}

} // namespace quote_rows
