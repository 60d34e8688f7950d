#pragma once

// The window interface lives in the platform (ContrattiFinestre.h); the documents' code names it in its namespace.
#include "ContrattiFinestre.h"

namespace documents {
using ::FinestraRigaPrezzi;
} // namespace documents
