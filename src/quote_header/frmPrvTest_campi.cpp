// The header window's field events: a box changed by the user, its decoder, and its lookup keys (entering and
// leaving a box are ComandiNeiControlli's, their checks UscitaCampoTestata's).
#include <QLabel>
#include <QLineEdit>

#include "ListeRicerca.h"
#include "PaginaSchedaTestata.h"
#include "TastiFinestra.h"
#include "frmPrvTest.h"

namespace quote_header {

// Only the user's typing counts: the page controller finds the changes by comparing the fields with the record.
void frmPrvTest::txt_Change(int indice) {
    if (PaginaSchedaTestata* ctrl = Scheda())
        ctrl->SegnalaModifica(txt(indice));
}

void frmPrvTest::VerificaCambiati(int piIndex) {
    m_uscitaCampo.VerificaCambiati(piIndex);
}

// The lookup keys: F2 to F5 without shift, F11 and F12 with any.
void frmPrvTest::txt_KeyUp(int indice, int& codiceTasto, int stato) {
    if (!util::TastoDiRicerca(codiceTasto, stato))
        return;
    if (indice == CampoTestata::Cambio) {
        MostraCambioMoneta(false); // the rate box opens no list: the rate is read again
        return;
    }
    const std::optional<RicercaCampoTestata> r = m_uscitaCampo.Ricerca(indice);
    if (!r)
        return;
    QWidget* descrizione = r->suEtichetta ? static_cast<QWidget*>(lab(r->indiceDescrizione))
                                          : static_cast<QWidget*>(txt(r->indiceDescrizione));
    int scelto = 0;
    util::PreparaHelpRicerca(r->campo, txt(indice), descrizione, codiceTasto, r->opzione, scelto, r->prefisso, 0,
                             r->filtro);
}

} // namespace quote_header
