/*
 * Turns the state of a quote into an ordered list of entries, each a control's kind, its index and
 * whether it is enabled, without touching a control itself. PerStato builds that list and takes
 * the price-list pair from Listino, so the rule for the price list stands in one place. Gruppo is
 * independent of both and gives the box indices of one coded address group. Nothing is kept
 * between calls.
 */
#include "AbilitazioniTestata.h"

#include "ControlliTestata.h"

namespace quote_header {

std::vector<Abilitazione> AbilitazioniTestata::PerStato(const StatoAbilitazioni& stato) {
    using T = TipoControlloTestata;
    const bool vuoto = stato.statoVuoto;
    // the header strip, and the pages of the price list and of the notes, the one shown
    std::vector<Abilitazione> esito{{T::Striscia, 0, vuoto},
                                    {T::Pagina, 1, stato.pagina == 1 && vuoto},
                                    {T::Pagina, 4, stato.pagina == 4 && vuoto}};
    // A processed quote ends here with four entries: page 0 is locked as a whole, and its single
    // boxes get no entry. The three entries above follow statoVuoto and the page, not evaso.
    if (stato.evaso) {
        esito.push_back({T::Pagina, 0, false});
        return esito;
    }
    // otherwise the customer's boxes and codes that a state locks
    for (int i : {CampoTestata::IndirizzoVista, CampoTestata::LocalitaVista, CampoTestata::PartIvaVista,
                  CampoTestata::TelefonoVista})
        esito.push_back({T::Casella, i, vuoto});
    // Page 0 stays enabled on a quote with a state, so its tab can still be read; the entries
    // around this one lock its fields one by one.
    esito.push_back({T::Pagina, 0, stato.pagina == 0});
    for (const Abilitazione& a : Listino(stato.prezziDaListino, vuoto))
        esito.push_back(a);
    esito.insert(esito.end(), {{T::Casella, CampoTestata::Iva, vuoto},
                               {T::Aiuto, CampoTestata::Iva, vuoto},
                               {T::Casella, CampoTestata::MagazzProv, vuoto},
                               {T::Spunta, CasellaTestata::ConsTotale, vuoto},
                               {T::Casella, CampoTestata::DataCons, vuoto}});
    return esito;
}

std::vector<Abilitazione> AbilitazioniTestata::Listino(bool prezziDaListino, bool statoVuoto) {
    const bool aperto = prezziDaListino && statoVuoto;
    return {{TipoControlloTestata::Casella, CampoTestata::Listino, aperto},
            {TipoControlloTestata::Aiuto, CampoTestata::Listino, aperto}};
}

QList<int> AbilitazioniTestata::Gruppo(GruppoTestata gruppo) {
    switch (gruppo) {
    case GruppoTestata::Cliente:
        return {CampoTestata::RagSocCliVista, CampoTestata::RagSocCli2Vista, CampoTestata::IndirizzoVista,
                CampoTestata::LocalitaVista,  CampoTestata::PartIvaVista,    CampoTestata::TelefonoVista};
    case GruppoTestata::Destinazione:
        return {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista,  CampoTestata::IndirizzoSpedVista,
                CampoTestata::CAPSpedVista,    CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
                CampoTestata::StatoSpedVista};
    case GruppoTestata::Vettore:
        return {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
                CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista};
    case GruppoTestata::Resa:
        return {CampoTestata::DescResaVista};
    case GruppoTestata::Trasporto:
        return {CampoTestata::DescTrasportoVista};
    }
    // Reached only by a value outside the enumerators; a new group without its own case would get
    // an empty list here.
    return {};
}

} // namespace quote_header
