// Controls of UtilGenerali: the field check and the colours.
#include "UtilGenerali.h"

#include "ColoriWindows.h"
#include "Dialoghi.h"
#include "ValiditaCampi.h"

#include <QPalette>
#include <QWidget>

#include <limits>

// Answers 0 for a text that passes, NonValido for one that does not. A blank control passes
// whatever the type, and so does a type neither branch handles; `messaggio` is written only on
// failure.
long UtilGenerali::VerificaCampo(QWidget* controllo, int tipo, bool mostraMessaggio, QString* messaggio) const {
    constexpr long NonValido = -657434;
    const QString testo = TestoControllo(controllo).trimmed();
    if (testo.isEmpty())
        return 0;
    QString motivo;
    if (tipo == -2 || tipo == TipoValore::Data) { // -2 is a date kind too
        if (!ValoreData(QVariant(testo)).isValid())
            motivo = QStringLiteral("Data non valida");
    } else if (tipo == TipoValore::Intero || tipo == TipoValore::Lungo || tipo == TipoValore::Singolo ||
               tipo == TipoValore::Doppio || tipo == TipoValore::Valuta) {
        const auto n = LeggiNumero(testo);
        // The limit binds only Intero and Lungo, with one more allowed below zero (-32768 to 32767
        // for Intero). "32768" fails as Intero and passes as Lungo; the other kinds need only read
        // as a number.
        const double limite =
            tipo == TipoValore::Intero ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
        if (!n || ((tipo == TipoValore::Intero || tipo == TipoValore::Lungo) && (*n > limite || *n < -limite - 1)))
            motivo = QStringLiteral("Valore numerico non valido");
    }
    if (motivo.isEmpty())
        return 0;
    if (messaggio)
        *messaggio = motivo;
    if (mostraMessaggio)
        dialoghi().MsgBox(motivo, Msg::OkSolo | Msg::Esclamativo);
    return NonValido;
}

QColor UtilGenerali::ColoreDaBgr(long bgr) {
    return ColoriWindows::ColoreDaWindows(bgr);
}

long UtilGenerali::BgrDaColore(const QColor& colore) {
    return ColoriWindows::NumeroWindows(colore);
}

long UtilGenerali::ColoreSfondo(const QWidget* controllo) {
    // Reads the palette role that MostraColore writes, so a painted colour can be compared later.
    return controllo ? BgrDaColore(controllo->palette().color(controllo->backgroundRole())) : -1;
}

void UtilGenerali::ImpostaColoreSfondo(QWidget* controllo, long bgr) {
    if (!controllo)
        return;
    // MostraColore only paints, so the validity is recorded here; -1 clears it as any ordinary
    // colour does.
    ValiditaCampi::Registra(controllo, bgr == ggUtil().ColoreErrore());
    ValiditaCampi::MostraColore(controllo, bgr);
}
