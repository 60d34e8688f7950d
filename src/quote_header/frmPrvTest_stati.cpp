// The header window's field states: the check boxes and combo boxes shown from their hidden columns, the defaults
// of a new quote, the test for pending changes and the check of the codes before a save.
#include <QLabel>
#include <QLineEdit>

#include "PaginaSchedaTestata.h"
#include "UtilFinestre.h"
#include "ValiditaCampi.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

// The check boxes, the combo boxes and the state label from their stored twins; the combo handlers and the
// boxes' leave step stay quiet meanwhile.
void frmPrvTest::AggNonText() {
    m_comandi.MostraCodificati();
    MostraRitAcc();
}

// The defaults the page controller put into a new quote, decoded.
void frmPrvTest::DecodDefault() {
    MostraFattDoc(true);
    MostraMoneta(true, true, true);
    m_decodifiche.Decodifica(CampoTestata::Trasporto, true, false);
}

// False only for a stored quote shown without unsaved changes.
bool frmPrvTest::InVar() {
    PaginaSchedaTestata* ctrl = Scheda();
    return !(ctrl && ctrl->StatoPagina() == StatoScheda::Memorizzato && ctrl->TestoModifiche().trimmed().isEmpty());
}

bool frmPrvTest::CodiciValidi() {
    const std::optional<util::CodiceInesistente> errato =
        m_codiciInesistenti.DaCorreggere([this](int indice) { return m_ui.Testo(indice); });
    if (!errato)
        return CambioEListinoValidi();
    QLineEdit* box = txt(errato->indice);
    const QLabel* didascalia = label1(errato->indice);
    const QString messaggio = util::CodiciInesistenti::Messaggio(*errato, didascalia ? didascalia->text() : QString());
    MessaggioStato(messaggio, box);
    shell::frmMsgCom::msgCom(messaggio);
    ValiditaCampi::SegnaErrore(box);
    ggFinestre().MettiFuoco(box);
    return false;
}

} // namespace quote_header
