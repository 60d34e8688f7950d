/*
 * Copies the quote, article and unit texts into a level window's header. Two tables pair each
 * control index with its source text, one for boxes reached through txt and one for labels reached
 * through lab, and a loop walks each.
 */
#include "TestataLivelli.h"

#include <utility>

#include "ControlliLivelli.h"
#include "UtilGenerali.h"

namespace levels {

void MostraTestataLivelli(ControlliLivelli& controlli, const ValoriRigheLivelli& v, const MembriLivelli& m) {
    // The pairs hold pointers into v and m, not copies, so they are good only during this call. A
    // new header field needs a pair here and a control with the same index in the windows that
    // show it.
    const std::pair<int, const QString*> caselle[] = {
        {CampoLivelli::Anno, &v.osAnno},         {CampoLivelli::NumRif, &v.osNumRif},
        {CampoLivelli::DataRif, &v.osDataRif},   {CampoLivelli::FattDocum, &v.osFattDocum},
        {CampoLivelli::NumDoc, &v.osNumDoc},     {CampoLivelli::DataDoc, &v.osDataDoc},
        {CampoLivelli::Intest, &v.osIntest},     {CampoLivelli::RiferimClie, &v.osRiferimClie},
        {CampoLivelli::Listino, &v.osListino},   {CampoLivelli::Moneta, &v.osMoneta},
        {CampoLivelli::Cambio, &v.osCambio},     {CampoLivelli::RigLiv, &m.osRigLiv},
        {CampoLivelli::Articolo, &m.osArticolo}, {CampoLivelli::UmArticolo, &m.osUm}};
    for (const auto& [indice, testo] : caselle)
        UtilGenerali::ImpostaTestoControllo(controlli.txt(indice), *testo);
    // The article's and the unit's descriptions come from the launch members, the other labels
    // from the rows window.
    const std::pair<int, const QString*> dati[] = {{DatoLivelli::DescFattDocum, &v.osLabFattDocum},
                                                   {DatoLivelli::RagSoc, &v.osIntRagSoc},
                                                   {DatoLivelli::RagSoc2, &v.osIntRagSoc2},
                                                   {DatoLivelli::DescArticolo, &m.osDescArt},
                                                   {DatoLivelli::Iva, &v.osIva},
                                                   {DatoLivelli::DescUm, &m.osDescUm}};
    for (const auto& [indice, testo] : dati)
        UtilGenerali::ImpostaTestoControllo(controlli.lab(indice), *testo);
}

} // namespace levels
