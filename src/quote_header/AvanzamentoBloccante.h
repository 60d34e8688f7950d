#pragma once

#include <QPointer>
#include <QWidget>

#include "GestAvanzamento.h"

namespace quote_header {

// The program's progress window, holding the input of every window while a run rewrites rows inside an open
// transaction: the one loaded, else a new one loaded now (the header window unloads it). The input comes back on
// every way out of the scope.
class AvanzamentoBloccante {
public:
    AvanzamentoBloccante();
    ~AvanzamentoBloccante();
    AvanzamentoBloccante(const AvanzamentoBloccante&) = delete;
    AvanzamentoBloccante& operator=(const AvanzamentoBloccante&) = delete;
    GestAvanzamento& gest() { return m_gest; }

private:
    QPointer<QWidget> m_finestra;
    Qt::WindowModality m_modalita = Qt::NonModal;
    GestAvanzamento m_gest;
};

} // namespace quote_header
