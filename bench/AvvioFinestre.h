#pragma once

#include "ListeRicerca.h"
#include "frmMsgCom.h"

// What the program's start-up puts behind the seams before a window opens, for the benchmarks that open windows:
// the message dialog the libraries that show nothing tell the user through, and the lookup component they decode
// code values through. The benchmark answers the dialogs itself (DialoghiScriptati).
inline void AvviaSeamFinestre() {
    shell::frmMsgCom::UsaFinestraMessaggi();
    util::UsaComponenteRicerca();
}
