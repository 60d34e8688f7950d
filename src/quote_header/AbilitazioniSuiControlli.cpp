/*
 * Carries out on the window's widgets the enabling decisions that AbilitazioniTestata returns as
 * lists. PerStato and Listino gather the inputs, pass them on and hand the list to applica, while
 * Gruppo and ApriGruppi switch whole sets of text boxes directly. The pricing code and the list
 * currency are references to the owner's variables, so they must outlive this object, and clearing
 * the currency here clears it for the owner too.
 */
#include "AbilitazioniSuiControlli.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "AspettoTestata.h"
#include "ControlliTestata.h"

namespace quote_header {

void AbilitazioniSuiControlli::PerStato(bool statoVuoto, int pagina) {
    StatoAbilitazioni stato;
    stato.statoVuoto = statoVuoto;
    const QLineEdit* codiceStato = m_ui.txt(CampoTestata::Stato);
    stato.evaso = codiceStato->text().trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    stato.pagina = pagina;
    stato.prezziDaListino = prezziDaListino();
    applica(AbilitazioniTestata::PerStato(stato));
    // A quote in state "E" keeps its list currency even when its prices do not come from a list.
    if (!stato.evaso && !stato.prezziDaListino)
        m_monetaListino.clear(); // a list that does not price the quote gives it no currency
}

void AbilitazioniSuiControlli::Listino(bool modifica, bool statoVuoto) {
    const bool daListino = prezziDaListino();
    // Applied before the early return, so the controls are set in both cases.
    applica(AbilitazioniTestata::Listino(daListino, statoVuoto));
    if (daListino)
        return;
    m_monetaListino.clear();
    // Without `modifica` the list code and its description stay on show; only the currency is
    // forgotten.
    if (modifica) {
        m_ui.txt(CampoTestata::Listino)->clear();
        m_ui.lab.value(EtichettaTestata::DescListino)->clear();
    }
}

bool AbilitazioniSuiControlli::prezziDaListino() const {
    return m_qualeImporto.trimmed().compare(QLatin1String("L"), Qt::CaseInsensitive) == 0;
}

// Entries are applied in order, so the last one for a control wins; those that resolve to no
// widget are skipped.
void AbilitazioniSuiControlli::applica(const std::vector<Abilitazione>& abilitazioni) {
    for (const Abilitazione& a : abilitazioni) {
        QWidget* w = nullptr;
        switch (a.tipo) {
        case TipoControlloTestata::Striscia:
            w = m_ui.picMain;
            break;
        case TipoControlloTestata::Pagina:
            w = m_ui.pagine.value(a.indice);
            break;
        case TipoControlloTestata::Casella:
            w = m_ui.txt(a.indice);
            break;
        case TipoControlloTestata::Aiuto:
            w = m_ui.comHlp.value(a.indice);
            break;
        case TipoControlloTestata::Spunta:
            w = m_ui.che.value(a.indice);
            break;
        }
        if (w)
            w->setEnabled(a.abilitato);
    }
}

void AbilitazioniSuiControlli::Gruppo(GruppoTestata gruppo, bool abilitato) {
    for (int i : AbilitazioniTestata::Gruppo(gruppo))
        if (QLineEdit* box = m_ui.txt(i))
            box->setEnabled(abilitato);
}

// Opens the boxes without looking at the quote's state; where PerStato sets the same box, the
// later call decides.
void AbilitazioniSuiControlli::ApriGruppi() {
    for (GruppoTestata gruppo : {GruppoTestata::Cliente, GruppoTestata::Destinazione, GruppoTestata::Vettore,
                                 GruppoTestata::Resa, GruppoTestata::Trasporto})
        Gruppo(gruppo, true);
}

} // namespace quote_header
