// A unit price chosen by the user among the article's price-list rows.
#include <QVariantList>

#include "AiutiDecodifiche.h"
#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ControlliLivelli.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "PrezziLivelli.h"
#include "UtilGenerali.h"

namespace levels {

// Opens the price-list search with the article, the two levels and the reference date, and turns
// the row the user picks into the unit price of the detail box. With no row picked it answers
// false and leaves the box as it was.
bool PrezziLivelli::ScegliPrezzoListino(int codiceTasto) {
    const ValoriRigheLivelli& v = Righe();
    const UtilGenerali& u = ggUtil();
    int scelto = 0;
    util::PreparaHelpRicerca(
        QStringLiteral("ArtListino"), m_controlli.txt(CampoLivelli::Articolo),
        m_controlli.txt(CampoLivelli::PrezzoUnitario), codiceTasto,
        QVariantList{Testo(CampoLivelli::Livello1), Testo(CampoLivelli::Livello2), QVariant(), v.osDataRif}, scelto,
        QString(), 0, QString());
    if (!scelto)
        return false;
    const RisultatoRicerca& riga = *util::ComponenteRicerca().OggettoRicerca();
    // A document in lire reads the row's PrezzoLire column; with another currency code the price
    // comes from Prezzo.
    const bool lire = util::UgualeA(v.osMoneta, shell::globali().gsCodLira);
    double prezzo = u.ValoreDouble(riga.RetVal(lire ? QStringLiteral("PrezzoLire") : QStringLiteral("Prezzo")));
    // Both flags are "S" for prices with VAT, anything else for net prices.
    const bool listinoIvato = util::FlagSi(riga.RetVal(QStringLiteral("Listino.Ivato")));
    const bool documentoIvato = util::FlagSi(v.osPrzIvato);
    // VAT is added or taken out only when list and document disagree; with equal flags the price
    // stays as listed.
    if (listinoIvato != documentoIvato)
        prezzo = documentoIvato ? util::AggiungiIva(prezzo, m_membri.odPercIva, v.oiNumDecMonGes, QStringLiteral("A"))
                                : util::ScorporaIva(prezzo, m_membri.odPercIva, v.oiNumDecMonGes);
    // The box is written first because CalcPrezzo then works from the unit price.
    Scrivi(CampoLivelli::PrezzoUnitario, FormattaPrezzo(prezzo));
    CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
    return true;
}

} // namespace levels
