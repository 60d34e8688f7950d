// The header window's work before each operation of its page controller, and the deletion of a quote.
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>

#include "CancellazionePreventivo.h"
#include "ControlliCampo.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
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

// Checks a record before it is searched or written, refuses a save or a deletion, numbers a new quote and,
// before the write of a stored quote, asks which changes reach its rows. 0 lets the operation go on; otherwise
// the answer is the refusal put into pvRit (1, or the field to point at).
QVariant frmPrvTest::PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    PaginaSchedaTestata* ctrl = Scheda();
    const int stato = ctrl ? ctrl->StatoPagina() : StatoScheda::Ricerca;
    auto rifiuto = [&pvRit](const QVariant& esito) {
        if (esito.isValid())
            pvRit = esito;
    };
    switch (piOper) {
    case OperScheda::RicercaChiave: {
        if (stato != StatoScheda::Ricerca)
            break;
        if (txt(CampoTestata::Anno)->text().isEmpty())
            txt(CampoTestata::Anno)->setText(QString::number(m_miAnnoMag));
        // number 0 asks for a new quote (the controller keeps the number and year typed)
        if (txt(CampoTestata::NumRif)->text().trimmed() == QLatin1String("0"))
            ctrl->PassaAInserimento(1);
        break;
    }
    case OperScheda::Controllo:
        rifiuto(m_salvataggio.ControlloPrimaDiScrivere(pvArray));
        break;
    case OperScheda::ControlloNumero:
        if (stato != StatoScheda::Ricerca)
            rifiuto(m_salvataggio.ControlloNumero());
        break;
    case OperScheda::Salvataggio:
        rifiuto(m_salvataggio.ControlloSalvataggio());
        break;
    case OperScheda::Cancellazione:
        if (!PrimaDiCancellare())
            pvRit = 1;
        break;
    case OperScheda::Scrittura:
        m_salvataggio.IniziaScrittura();
        break;
    case OperScheda::PrimaDiAggiornare:
        m_salvataggio.DomandePrimaDiAggiornare();
        break;
    case OperScheda::Duplicazione:
        if (pvArray.value(1).toInt() == 2)
            IniziaSecondaFaseDuplicazione();
        break;
    default:
        break;
    }
    return ggUtil().EVuoto(pvRit) ? QVariant(0) : pvRit;
}

CampiNumerazione frmPrvTest::Numerazione() const {
    return {txt(CampoTestata::NumRif), txt(CampoTestata::Anno), txt(CampoTestata::NumDoc), txt(CampoTestata::DataDoc)};
}

QString frmPrvTest::DescrizioneStato() const {
    return lab(EtichettaTestata::Stato)->text();
}

void frmPrvTest::PortaSulCliente() {
    TasPagine()->setCurrentIndex(0);
    ggUtil().MettiFuoco(txt(CampoTestata::Intestatario));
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
