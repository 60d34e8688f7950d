#pragma once

// The window interfaces live in the platform (ContrattiFinestre.h); the shell's code names them in its namespace.
#include "ContrattiFinestre.h"

namespace shell {
using ::FinestraAiuto;
using ::FinestraComandi;
using ::FinestraLanciabile;
using ::FinestraLivelliAperti;
using ::FinestraPassaA;
using ::FinestraTestata;
using FinestraRicerca = ::FinestraRicercaCondivisa;
} // namespace shell
