// Duplication of a quote from the header window: the page controller copies the header in two phases joined by
// the one-shot timer TimDupl; the second phase copies the rows, level rows and expenses under the new key.
#include <QLineEdit>
#include <QTimer>

#include "ControlliCampo.h"
#include "DuplicazionePreventivo.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

bool frmPrvTest::ConfermaDupl() {
    if (shell::frmMsgCom::msgCom(QStringLiteral("Confermi duplicazione del Preventivo"), QStringLiteral("&Si"),
                                 QStringLiteral("&Annulla")) > 1)
        return false;
    miDuplAnno = ggUtil().ValoreInteger(txt(CampoTestata::Anno));
    mlDuplNumRif = ggUtil().ValoreLong(txt(CampoTestata::NumRif));
    return true;
}

void frmPrvTest::DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) {
    if (!ggUtil().EVuoto(pvRit, 8, 1, false))
        return; // the controller did not duplicate
    if (pvArray.value(1).toInt() == 1)
        primaFaseDuplicazione();
    else
        DuplRigheDett();
}

// The copy gets today's working date, its stock year and the next number of that year, and starts without a
// state, a printed number or an origin; the timer then lets the controller write it.
void frmPrvTest::primaFaseDuplicazione() {
    const auto& g = shell::globali();
    txt(CampoTestata::DataRif)->setText(g.gdDataLavoro.toString(QStringLiteral("dd/MM/yyyy")));
    txt(CampoTestata::Anno)->setText(QString::number(m_miAnnoMag));
    RicUltNum(
        {txt(CampoTestata::NumRif), txt(CampoTestata::Anno), txt(CampoTestata::NumDoc), txt(CampoTestata::DataDoc)},
        true);
    for (int indice : {CampoTestata::Stato, CampoTestata::NumDoc, CampoTestata::DataDoc, CampoTestata::Provenienza})
        txt(indice)->clear();
    AggNonText();
    miDuplFase = 1;
    m_ui.timDupl->start();
}

void frmPrvTest::TimDupl_Timer() {
    if (miDuplFase == 1)
        ButtonComando(QStringLiteral("Duplica"));
    m_ui.timDupl->stop();
}

// Begins the transaction in which the controller writes the copied header: the header, its rows, level rows and
// expenses and the new quote's lock are stored together by DuplRigheDett, or not at all.
void frmPrvTest::IniziaSecondaFaseDuplicazione() {
    PaginaSchedaTestata* ctrl = Scheda();
    if (!ctrl || ctrl->StatoPagina() != StatoScheda::Duplicazione)
        return;
    shell::IniziaTrans(0, true, nullptr, true, QString());
    ctrl->TransInterna(false);
}

void frmPrvTest::ImpostaPrimaDiConfermareDuplicazione(std::function<void()> azione) {
    m_primaDiConfermareDuplicazione = std::move(azione);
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
bool frmPrvTest::DuplRigheDett() {
    const UtilGenerali& u = ggUtil();
    PaginaSchedaTestata* ctrl = Scheda();
    PaginaDellaDuplicazione pagina(ctrl);
    shell::Clessidra(true);
    const ChiavePreventivo copia{u.ValoreInteger(txt(CampoTestata::Anno)), u.ValoreLong(txt(CampoTestata::NumRif))};
    DuplicazionePreventivo duplicazione(pagina, {qint16(miDuplAnno), qint32(mlDuplNumRif)}, copia);
    duplicazione.primaDiConfermare = m_primaDiConfermareDuplicazione;
    util::MessaggiServizio messaggi;
    const bool copiata = duplicazione.Copia(messaggi);
    shell::Clessidra(false);
    if (!copiata) {
        if (ctrl)
            ctrl->MostraChiave({miDuplAnno, qlonglong(mlDuplNumRif)});
        util::MostraMessaggi(messaggi);
        return false;
    }
    GestDettaglio(true, 1);
    return true;
}

} // namespace quote_header
