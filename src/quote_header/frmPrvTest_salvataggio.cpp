// Save of a stored quote: which header changes reach its rows, and the window's transaction around the write of
// the header row and the steps that carry the changes into the rows and expenses.
#include <QCheckBox>
#include <QLineEdit>

#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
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

// A commission kind that takes part in the commission of the rows (neither "A" nor "N").
bool ProvvigioneSuRighe(const QString& tipo) {
    const QString t = tipo.trimmed();
    return t.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0 &&
           t.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
}

int Domanda(const QString& testo, const QString& primo, const QString& secondo) {
    return shell::frmMsgCom::msgCom(testo, primo, secondo);
}

} // namespace

// Before the write: the questions on the changes, then, for a stored quote, the window's own transaction, in
// which the controller writes the header row.
void frmPrvTest::DomandePrimaDiAggiornare() {
    const QString aggiorno = QStringLiteral("\r\nAggiorno righe di dettaglio corrispondenti");
    mbAggRigheIva = false;
    if (!ggUtil().EVuoto(txt(CampoTestata::Iva)) && Diversi(txt(CampoTestata::Iva)->text(), msIvaBase))
        mbAggRigheIva = Domanda(QStringLiteral("Modificato codice Iva") + aggiorno, QStringLiteral("&Si"),
                                QStringLiteral("&No")) == 1;

    mbAggRigheScoCli = false;
    mbAggRigheScoPag = false;
    bool pagamento = false;
    QString suffisso;
    if (Diversi(txt(CampoTestata::ScoPagSuDett)->text(), msScoPagSuDettBase)) {
        pagamento = true;
        suffisso = QStringLiteral(" o Flag Sconto pagamento");
    } else if (che(CasellaTestata::ScoPagSuDett)->checkState() == Qt::Checked) {
        pagamento = Diversi(txt(CampoTestata::ScontoPag)->text(), msScontoPagBase);
        suffisso = QStringLiteral(" o Sconto pagamento");
    }
    const bool cliente = Diversi(txt(CampoTestata::ScontoCli)->text(), msScontoCliBase);
    if ((cliente || pagamento) && Domanda(QStringLiteral("Modificato Sconto Cliente") + suffisso + aggiorno,
                                          QStringLiteral("&Si"), QStringLiteral("&No")) == 1) {
        mbAggRigheScoCli = cliente;
        mbAggRigheScoPag = pagamento;
    }

    miAggRigheProvv1 = 0;
    miAggRigheProvv2 = 0;
    const QString tipo1 = txt(CampoTestata::TipoProvv)->text();
    const QString tipo2 = txt(CampoTestata::TipoProvv2)->text();
    if (ProvvigioneSuRighe(tipo1) || ProvvigioneSuRighe(tipo2)) {
        const QString domanda =
            QStringLiteral("Modificato Provvigione\r\nAggiorno tutte le righe di dettaglio, o solo quelle con "
                           "provvigione uguale");
        auto numero = [](const QVariant& v) { return ggUtil().ValoreDouble(v, true); };
        if (ProvvigioneSuRighe(tipo1) && numero(txt(CampoTestata::PercProvv1)->text()) != numero(msPercProvv1Base))
            miAggRigheProvv1 = Domanda(domanda, QStringLiteral("&Tutte"), QStringLiteral("&Uguali"));
        if (ProvvigioneSuRighe(tipo2) && numero(txt(CampoTestata::PercProvv2)->text()) != numero(msPercProvv2Base))
            miAggRigheProvv2 = miAggRigheProvv1 < 1
                                   ? Domanda(domanda, QStringLiteral("&Tutte"), QStringLiteral("&Uguali"))
                                   : miAggRigheProvv1;
    }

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
            mbAggRigheIva = false;
            miAggRigheProvv1 = 0;
            miAggRigheProvv2 = 0;
            shell::ConfermaTrans(0, true, nullptr, true, QString());
            confermato = true;
            mbAggRigheScoCli = false;
            mbAggRigheScoPag = false;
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
    if (!passo(PassoPropagazione::Iva, pbModifDett, pbAggPiede)) {
        mbAggRigheIva = false;
        return false;
    }
    if (!passo(PassoPropagazione::ScontoCliente, pbModifDett, pbAggPiede)) {
        mbAggRigheScoCli = false;
        mbAggRigheScoPag = false;
        return false;
    }
    if (!passo(PassoPropagazione::Provvigioni, pbModifDett, pbAggPiede)) {
        miAggRigheProvv1 = 0;
        miAggRigheProvv2 = 0;
        return false;
    }
    return passo(PassoPropagazione::SpesePagamento, pbModifDett, pbAggPiede) &&
           passo(PassoPropagazione::SpesaCliente, pbModifDett, pbAggPiede) &&
           passo(PassoPropagazione::Cambio, pbModifDett, pbAggPiede);
}

bool frmPrvTest::passo(PassoPropagazione quale, bool& pbModifDett, bool& pbAggPiede) {
    if (const auto sostituto = m_sostitutiPasso.value(static_cast<int>(quale)))
        return sostituto(pbModifDett, pbAggPiede);
    switch (quale) {
    case PassoPropagazione::Iva:
        return VerAggCambioIva(pbModifDett, pbAggPiede);
    case PassoPropagazione::ScontoCliente:
        return VerAggCambioScoCli(pbModifDett, pbAggPiede);
    case PassoPropagazione::Provvigioni:
        return VerAggCambioProvv(pbModifDett);
    case PassoPropagazione::SpesePagamento:
        return VerAggCambioSpesePag(pbModifDett, pbAggPiede);
    case PassoPropagazione::SpesaCliente:
        return AggSpesaClie(pbModifDett, pbAggPiede);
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
