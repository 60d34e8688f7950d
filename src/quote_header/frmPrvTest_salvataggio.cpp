// Save of a stored quote: which header changes reach its rows, and the window's transaction around the write of
// the header row and the steps that carry the changes into the rows and expenses.
#include <QCheckBox>
#include <QLineEdit>
#include <functional>

#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "MessaggiServizio.h"
#include "PaginaSchedaTestata.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "frmPrvTest.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

bool Diversi(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) != 0;
}

// A step of the propagation that reports its errors as messages, shown here once it has ended.
bool ConMessaggi(const std::function<bool(util::MessaggiServizio&)>& passo) {
    util::MessaggiServizio messaggi;
    const bool riuscito = passo(messaggi);
    util::MostraMessaggi(messaggi);
    return riuscito;
}

} // namespace

// Before the write: the questions on the changes, then, for a stored quote, the window's own transaction, in
// which the controller writes the header row.
void frmPrvTest::DomandePrimaDiAggiornare() {
    m_propagazione.ChiediAggiornamenti([](const DomandaCambi& domanda) {
        return shell::frmMsgCom::msgCom(domanda.testo, domanda.primo, domanda.secondo);
    });

    PaginaSchedaTestata* ctrl = Scheda();
    if (ctrl->StatoPagina() == StatoScheda::Memorizzato) {
        shell::IniziaTrans(0, true, nullptr, true, QString());
        ctrl->TransInterna(false);
    }
}

// After the write of a stored quote: the changes carried into the rows and the whole save committed, or every
// bit of it rolled back; the transaction never outlives this call. A rolled-back save is a failure for the
// controller (pvRit not blank) and leaves the snapshot as it was, so the next save asks again.
void frmPrvTest::DopoSalvataggioMemorizzato(QVariant& pvRit, const QVariantList& pvArray) {
    PaginaSchedaTestata* ctrl = Scheda();
    bool modifDett = false;
    bool aggPiede = false;
    bool confermato = false;
    // a transaction the controller has already ended (a pre-hook error) is not ours to end again
    const bool inTransazione = !ctrl->TransInterna();
    auto annulla = [&] {
        if (inTransazione)
            shell::AnnullaTrans(0, true, nullptr, true, QString());
    };
    try {
        if (!ggUtil().EVuoto(pvRit) || !pvArray.value(0).toBool()) {
            annulla();
        } else if (!catenaPropagazione(modifDett, aggPiede)) {
            annulla();
            pvRit = 1;
        } else {
            RisposteCambi& risposte = m_propagazione.risposte;
            risposte.iva = false;
            risposte.provv1 = 0;
            risposte.provv2 = 0;
            shell::ConfermaTrans(0, true, nullptr, true, QString());
            confermato = true;
            risposte.scontoCli = false;
            risposte.scontoPag = false;
        }
    } catch (const std::exception&) {
        // a step (or the commit) that let its error through: nothing of the save stays, and the controller
        // reports the error (ErroreEsecuzione is a std::exception too)
        if (!confermato) {
            try {
                annulla();
            } catch (const ErroreEsecuzione&) {
                // a failed commit has already rolled back: nothing left to end
            }
        }
        ctrl->TransInterna(true);
        pvRit = 1;
        throw;
    }
    long errore = ctrl->UltimoErrore(0);
    ctrl->TransInterna(true);
    if (errore < 0) {
        pvRit = ctrl->GestisciErrore(errore, 0);
        return;
    }
    if (!confermato)
        return;
    const bool pagamento = Diversi(txt(CampoTestata::ScoPagSuDett)->text(), msScoPagSuDettBase) ||
                           Diversi(txt(CampoTestata::ScontoPag)->text(), msScontoPagBase);
    SalDatiBase(false);
    if (modifDett)
        MostraDett();
    // the totals are stored by a second save, which asks nothing: nothing differs from the new snapshot
    if ((pagamento || aggPiede) && AggPiede(false))
        ButtonComando(QStringLiteral("Salva"));
}

// The six steps in their order, each only after the one before went through; a step that stops drops the
// answers it was to carry out.
bool frmPrvTest::catenaPropagazione(bool& pbModifDett, bool& pbAggPiede) {
    RisposteCambi& risposte = m_propagazione.risposte;
    if (!passo(PassoPropagazione::Iva, pbModifDett, pbAggPiede)) {
        risposte.iva = false;
        return false;
    }
    if (!passo(PassoPropagazione::ScontoCliente, pbModifDett, pbAggPiede)) {
        risposte.scontoCli = false;
        risposte.scontoPag = false;
        return false;
    }
    if (!passo(PassoPropagazione::Provvigioni, pbModifDett, pbAggPiede)) {
        risposte.provv1 = 0;
        risposte.provv2 = 0;
        return false;
    }
    return passo(PassoPropagazione::SpesePagamento, pbModifDett, pbAggPiede) &&
           passo(PassoPropagazione::SpesaCliente, pbModifDett, pbAggPiede) &&
           passo(PassoPropagazione::Cambio, pbModifDett, pbAggPiede);
}

bool frmPrvTest::passo(PassoPropagazione quale, bool& pbModifDett, bool& pbAggPiede) {
    if (const auto sostituto = m_sostitutiPasso.value(static_cast<int>(quale)))
        return sostituto(pbModifDett, pbAggPiede);
    const PropagazioneCambi& p = m_propagazione;
    switch (quale) {
    case PassoPropagazione::Iva:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaIva(pbModifDett, pbAggPiede, messaggi); });
    case PassoPropagazione::ScontoCliente:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaScontoCliente(pbModifDett, pbAggPiede, messaggi); });
    case PassoPropagazione::Provvigioni:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaProvvigioni(pbModifDett, messaggi); });
    case PassoPropagazione::SpesePagamento:
        return p.AggiornaSpesePagamento(pbModifDett, pbAggPiede);
    case PassoPropagazione::SpesaCliente:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaSpesaCliente(pbModifDett, pbAggPiede, messaggi); });
    case PassoPropagazione::Cambio:
        return AggModCambio(pbModifDett);
    }
    return false;
}

void frmPrvTest::SostituisciPasso(PassoPropagazione quale, SostitutoPasso sostituto) {
    if (sostituto)
        m_sostitutiPasso.insert(static_cast<int>(quale), std::move(sostituto));
    else
        m_sostitutiPasso.remove(static_cast<int>(quale));
}

} // namespace quote_header

namespace quote_header {

ValoriCambiTestata frmPrvTest::ValoriCambi() const {
    const UtilGenerali& u = ggUtil();
    auto testo = [this](int indice) { return txt(indice)->text(); };
    ValoriCambiTestata v;
    v.ivaVuota = u.EVuoto(txt(CampoTestata::Iva));
    v.iva = testo(CampoTestata::Iva);
    v.ivaBase = msIvaBase;
    v.scontoCli = testo(CampoTestata::ScontoCli);
    v.scontoCliBase = msScontoCliBase;
    v.scontoPag = testo(CampoTestata::ScontoPag);
    v.scontoPagBase = msScontoPagBase;
    v.scoPagSuDett = testo(CampoTestata::ScoPagSuDett);
    v.scoPagSuDettBase = msScoPagSuDettBase;
    v.scontoPagSuRighe =
        che(CasellaTestata::ScoPagSuDett) && che(CasellaTestata::ScoPagSuDett)->checkState() == Qt::Checked;
    v.tipoProvv1 = testo(CampoTestata::TipoProvv);
    v.tipoProvv2 = testo(CampoTestata::TipoProvv2);
    v.percProvv1 = testo(CampoTestata::PercProvv1);
    v.percProvv1Base = msPercProvv1Base;
    v.percProvv2 = testo(CampoTestata::PercProvv2);
    v.percProvv2Base = msPercProvv2Base;
    v.cambio = testo(CampoTestata::Cambio);
    v.moneta = testo(CampoTestata::Moneta);
    v.monOper = msMonOper;
    v.numDecMon = miNumDecMon;
    v.numDecMonGes = miNumDecMonGes;
    v.spesa = msSpesa;
    v.spesaBase = msSpesaBase;
    v.segno = msSegno;
    v.segnoBase = msSegnoBase;
    v.cassaPrevCliente = mbCassaPrevCli;
    v.spesaClienteAutom = m_imp.mbSpesaClieAutom;
    return v;
}

std::pair<qint16, qint32> frmPrvTest::ChiaveCambi() const {
    return {ggUtil().ValoreInteger(txt(CampoTestata::Anno)), ggUtil().ValoreLong(txt(CampoTestata::NumRif))};
}

} // namespace quote_header
