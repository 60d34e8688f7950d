// The window's side of decoding the header's codes: the codes whose decoding sets off more than their
// description and columns.
#include <utility>

#include "frmPrvTest.h"

namespace quote_header {

namespace {

// The code boxes whose decoding is the window's own work, and the change of the quote date.
using DecodificaPropria = void (*)(frmPrvTest&, bool cambiato);
const std::pair<int, DecodificaPropria> kDecodificheProprie[] = {
    {CampoTestata::DataRif, [](frmPrvTest& f, bool) { f.MostraScad(true); }},
    {CampoTestata::FattDocumento, [](frmPrvTest& f, bool cambiato) { f.MostraFattDoc(cambiato); }},
    {CampoTestata::Listino, [](frmPrvTest& f, bool cambiato) { f.MostraListino(cambiato); }},
    {CampoTestata::Intestatario, [](frmPrvTest& f, bool cambiato) { f.MostraCliente(cambiato, true); }},
    {CampoTestata::PdcDicIntenti, [](frmPrvTest& f, bool cambiato) { f.MostraPdcDicIntenti(cambiato, true); }},
    {CampoTestata::Moneta, [](frmPrvTest& f, bool cambiato) { f.MostraMoneta(cambiato, cambiato, false); }},
};

} // namespace

void frmPrvTest::DecodificaCodice(int indice, bool cambiato) {
    if (m_decodifiche.Decodifica(indice, cambiato, true))
        return;
    for (const auto& [campo, decodifica] : kDecodificheProprie)
        if (campo == indice)
            decodifica(*this, cambiato);
}

} // namespace quote_header
