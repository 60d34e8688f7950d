// The header window's side of the checks before a write, and the deletion of a quote.
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "CancellazionePreventivo.h"
#include "MessaggiServizio.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

// The header window as the deletion of its quote reaches it: the lock's recovery, the question and the messages in
// its own boxes, and the page controller's transaction.
class CancellazioneDellaTestata : public FinestraCancellazione {
public:
    explicit CancellazioneDellaTestata(frmPrvTest& testata) : m_testata(testata) {}
    bool RecuperaBlocco() override { return m_testata.RecuperaBlocco(); }
    bool ConfermaCancellazione(const QString& domanda) override {
        return shell::frmMsgCom::msgCom(domanda, QStringLiteral("&Ok"), QStringLiteral("Annulla")) != 2;
    }
    void Mostra(const util::MessaggiServizio& messaggi) override { util::MostraMessaggi(messaggi); }
    void Clessidra(bool accesa) override { shell::Clessidra(accesa); }
    bool TransazioneDelController() const override {
        const PaginaSchedaTestata* ctrl = m_testata.Scheda();
        return !ctrl || ctrl->TransInterna();
    }
    void TransazioneDelController(bool propria) override {
        if (PaginaSchedaTestata* ctrl = m_testata.Scheda())
            ctrl->TransInterna(propria);
    }

private:
    frmPrvTest& m_testata;
};

} // namespace

CampiNumerazione frmPrvTest::Numerazione() const {
    return {txt(CampoTestata::NumRif), txt(CampoTestata::Anno), txt(CampoTestata::NumDoc), txt(CampoTestata::DataDoc)};
}

QString frmPrvTest::DescrizioneStato() const {
    return lab(EtichettaTestata::Stato)->text();
}

void frmPrvTest::PortaSulCliente() {
    TasPagine()->setCurrentIndex(0);
    ggFinestre().MettiFuoco(txt(CampoTestata::Intestatario));
}

bool frmPrvTest::PrimaDiCancellare() {
    CancellazioneDellaTestata finestra(*this);
    return CancellazionePreventivo(finestra).Prima({ggUtil().ValoreInteger(txt(CampoTestata::Anno), false, true),
                                                    ggUtil().ValoreLong(txt(CampoTestata::NumRif), false)},
                                                   txt(CampoTestata::Stato)->text(),
                                                   lab(EtichettaTestata::Stato)->text());
}

void frmPrvTest::DopoCancellazione(bool cancellato) {
    CancellazioneDellaTestata finestra(*this);
    CancellazionePreventivo(finestra).Dopo(cancellato);
}

} // namespace quote_header
