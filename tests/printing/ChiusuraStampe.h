#pragma once

#include <QApplication>
#include <QCoreApplication>

#include "FinestreStampa.h"
#include "FrmCtrlEleStampa.h"
#include "FrmSceltaStam.h"
#include "FrmVStampa.h"
#include "Chiusura.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "StatoProgramma.h"
#include "frmStampaInCorso.h"

// What a print test leaves behind, cleared for the next test: the print windows still on the screen (not in the
// window registry), then the whole program state (the program's windows, the main window, the closing hook, the
// print-running mark...).
inline void ChiudiFinestreEStampe() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<printing::FrmVStampa*>(w) || qobject_cast<printing::frmStampaInCorso*>(w) ||
            qobject_cast<printing::FrmCtrlEleStampa*>(w) || qobject_cast<printing::FrmSceltaStam*>(w))
            delete w;
    AzzeraStatoProgramma();
}
