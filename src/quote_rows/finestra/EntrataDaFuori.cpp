/*
 * Finds the focused text box by its index and overwrites that box's entry in the caller's map;
 * with no text box focused the map stays unchanged.
 */
#include "EntrataDaFuori.h"

#include <QApplication>
#include <QWidget>

#include "AspettoRighe.h"
#include "FrameworkFinestre.h"
#include "UtilGenerali.h"

namespace quote_rows {

void RinnovaTestoAlFuoco(const AspettoRighe& ui, QMap<int, QString>& valoriPrecedenti) {
    const int attivo = util::IndiceTxt(QApplication::focusWidget());
    if (const QWidget* box = attivo >= 0 ? ui.txt.value(attivo) : nullptr)
        valoriPrecedenti[attivo] = UtilGenerali::TestoControllo(box);
}

} // namespace quote_rows
