#pragma once

namespace printing {

// Registers the print windows' makers for the print engine and the list engines (called once at start-up).
void RegistraFinestreStampaProgramma();

} // namespace printing
