#include "LoginEmail.h"

#include "DatiEmail.h"
#include "ErroreEsecuzione.h"
#include "FrmSceltaStam.h"
#include "MotoreStampa.h"
#include "frmStampaInCorso.h"

namespace printing {

bool ChiediLoginEmail(MotoreStampa* motore, bool preparaDati, bool conOpzioni) {
    bool risposta = false;
    {
        // Loaded for this request only and released at its end.
        FrmSceltaStam finestra;
        if (conOpzioni && motore)
            finestra.ogOpzSta = motore->OpzioniDellaStampa();
        finestra.oiRichDatiEmail = 1000;
        risposta = finestra.RichDatiEmail();
    }
    if (preparaDati && risposta) {
        if (!motore)
            return false;
        try {
            PreparaDatiEmail(*motore, QString());
        } catch (const ErroreEsecuzione&) {
            return false; // not shown here: the engine tells the user the mail was not sent
        }
    }
    return risposta;
}

void RegistraInvioEmail() {
    frmStampaInCorso::ImpostaChiediLoginEmail(
        [](MotoreStampa* motore) { return ChiediLoginEmail(motore, true, true); });
    MotoreStampa::ImpostaPreparazioneEmail([](MotoreStampa& motore) {
        try {
            PreparaDatiEmail(motore, QString());
            return true;
        } catch (const ErroreEsecuzione& e) {
            if (e.numero() == ErroreDatiEmailMancanti)
                return false;
            throw;
        }
    });
}

} // namespace printing
