// The duplication's window side: the confirmation, the copy's new key in the boxes, the timer between the
// controller's two phases and the copy of the rows under the new key.
#include "DuplicazioneNellaFinestra.h"

#include <QLineEdit>
#include <QTimer>

#include "ApriRigheSpese.h"
#include "AspettoTestata.h"
#include "CaricamentoTestata.h"
#include "ComandiNeiControlli.h"
#include "ControlliCampo.h"
#include "ControlliTestata.h"
#include "DuplicazionePreventivo.h"
#include "FinestraDettaglioPreventivo.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "PaginaSuRichiesta.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_header {

bool DuplicazioneNellaFinestra::ConfermaDupl() {
    if (shell::frmMsgCom::msgCom(QStringLiteral("Confermi duplicazione del Preventivo"), QStringLiteral("&Si"),
                                 QStringLiteral("&Annulla")) > 1)
        return false;
    miDuplAnno = ggUtil().ValoreInteger(m_ui.txt(CampoTestata::Anno));
    mlDuplNumRif = ggUtil().ValoreLong(m_ui.txt(CampoTestata::NumRif));
    return true;
}

void DuplicazioneNellaFinestra::DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) {
    if (!ggUtil().EVuoto(pvRit))
        return; // the controller did not duplicate
    if (pvArray.value(1).toInt() == 1)
        primaFase();
    else
        DuplRigheDett();
}

// The copy gets today's working date, its stock year and the next number of that year, and starts without a
// state, a printed number or an origin; the timer then lets the controller write it.
void DuplicazioneNellaFinestra::primaFase() {
    const auto& g = shell::globali();
    m_ui.txt(CampoTestata::DataRif)->setText(g.gdDataLavoro.toString(QStringLiteral("dd/MM/yyyy")));
    m_ui.txt(CampoTestata::Anno)->setText(QString::number(m_c.caricamento.AnnoMag()));
    m_ui.txt(CampoTestata::NumRif)
        ->setText(QString::number(RicUltNum(ggUtil().ValoreInteger(m_ui.txt(CampoTestata::Anno)))));
    for (int indice : {CampoTestata::Stato, CampoTestata::NumDoc, CampoTestata::DataDoc, CampoTestata::Provenienza})
        m_ui.txt(indice)->clear();
    m_aggNonText();
    miDuplFase = 1;
    m_ui.timDupl->start();
}

void DuplicazioneNellaFinestra::TimDupl_Timer() {
    if (miDuplFase == 1)
        m_c.comandi.ButtonComando(QStringLiteral("Duplica"));
    m_ui.timDupl->stop();
}

// Begins the transaction in which the controller writes the copied header: the header, its rows, level rows and
// expenses and the new quote's lock are stored together by DuplRigheDett, or not at all.
void DuplicazioneNellaFinestra::IniziaSecondaFase() {
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    if (!ctrl || ctrl->StatoPagina() != StatoScheda::Duplicazione)
        return;
    shell::IniziaTrans(0, true, nullptr, true, QString());
    ctrl->TransInterna(false);
}

namespace {

// The page controller as the copy sees it: it writes the copied header in the window's transaction unless it
// keeps its own.
class PaginaDellaDuplicazione : public PaginaDuplicazione {
public:
    explicit PaginaDellaDuplicazione(PaginaSchedaTestata* ctrl) : m_ctrl(ctrl) {}
    bool TransazioneDellaFinestra() const override { return m_ctrl && !m_ctrl->TransInterna(); }
    void TransazioneChiusa() override { m_ctrl->TransInterna(true); }

private:
    PaginaSchedaTestata* m_ctrl;
};

} // namespace

// Any failure rolls the whole copy back, header included, and the page shows the source again before the user is
// told why.
bool DuplicazioneNellaFinestra::DuplRigheDett() {
    const UtilGenerali& u = ggUtil();
    PaginaSchedaTestata* ctrl = m_c.pagina.Scheda();
    PaginaDellaDuplicazione pagina(ctrl);
    shell::Clessidra(true);
    const ChiavePreventivo copia{u.ValoreInteger(m_ui.txt(CampoTestata::Anno)),
                                 u.ValoreLong(m_ui.txt(CampoTestata::NumRif))};
    DuplicazionePreventivo duplicazione(pagina, {qint16(miDuplAnno), qint32(mlDuplNumRif)}, copia);
    duplicazione.primaDiConfermare = m_primaDiConfermare;
    util::MessaggiServizio messaggi;
    const bool copiata = duplicazione.Copia(messaggi);
    shell::Clessidra(false);
    if (!copiata) {
        if (ctrl)
            ctrl->MostraChiave({miDuplAnno, qlonglong(mlDuplNumRif)});
        util::MostraMessaggi(messaggi);
        return false;
    }
    m_c.righe.GestDettaglio(true, ModoDettaglio::Duplicazione);
    return true;
}

} // namespace quote_header
