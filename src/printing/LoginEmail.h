#pragma once

class MotoreStampa;

// The e-mail login request of a running print and the preparation of its e-mail data.
namespace printing {

// Opens the print choice window in its login mode on the running print's options (`conOpzioni`) and, after a
// confirmed answer, prepares the e-mail data (`preparaDati`); an error of that preparation answers false
// without being shown. True when the user confirmed and the data are ready.
bool ChiediLoginEmail(MotoreStampa* motore, bool preparaDati, bool conOpzioni);

// Registers the login request with the progress window and the e-mail preparation with the print engine.
void RegistraInvioEmail();

} // namespace printing
