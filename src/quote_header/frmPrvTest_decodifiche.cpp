// The window's side of decoding the header's codes: the codes whose decoding sets off more than their
// description and columns, and the agents' commission labels.
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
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

void frmPrvTest::FuocoSu(int indice) {
    ggFinestre().MettiFuoco(txt(indice));
}

void frmPrvTest::costruisciEtichetteProvv() {
    // the agent's own commission stands at the end of the agent's name
    for (int agente : {CampoTestata::Agente1, CampoTestata::Agente2}) {
        QLabel* nome = lab(agente);
        if (!nome)
            continue;
        const QRect r = nome->geometry();
        const int larghezza = Twips::InPixel(700);
        nome->setGeometry(r.x(), r.y(), r.width() - larghezza, r.height());
        auto* provv = new QLabel(nome->parentWidget());
        provv->setObjectName(QStringLiteral("lab_%1").arg(agente + 1));
        provv->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        provv->setToolTip(QStringLiteral("Provvigione dell'agente"));
        provv->setGeometry(r.right() + 1 - larghezza, r.y(), larghezza, r.height());
    }
}

void frmPrvTest::impostaTesto(int indice, const QString& testo) {
    if (QLineEdit* box = txt(indice))
        box->setText(testo);
}

} // namespace quote_header
