// The saves of the header's quote around the page controller's write.
#include "SalvataggioTestata.h"

#include "ControlliTestata.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "MessaggiServizio.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "ControlliCampo.h"
#include "Globali.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

bool Diversi(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) != 0;
}

int Messaggio(const QString& testo) {
    return shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

// A step of the propagation that reports its errors as messages, shown here once it has ended.
bool ConMessaggi(const std::function<bool(util::MessaggiServizio&)>& passo) {
    util::MessaggiServizio messaggi;
    const bool riuscito = passo(messaggi);
    util::MostraMessaggi(messaggi);
    return riuscito;
}

// The commands of each page state; a state not named allows none of them.
constexpr struct {
    int stato;
    ComandiStato comandi;
} kComandiStati[] = {
    {StatoScheda::Ricerca, {false, false, false, true}},
    {StatoScheda::Memorizzato, {true, true, true, false}},
    {StatoScheda::Inserimento, {true, false, false, true}},
    {kStatoSchedaAltro, {true, true, true, false}},
};

} // namespace

ComandiStato ComandiDelloStato(int stato) {
    for (const auto& [s, comandi] : kComandiStati)
        if (s == stato)
            return comandi;
    return {};
}

EsitoScrittura DopoScritturaFallita(long errore, int stato, int tentativi) {
    if (errore == 0 || stato != StatoScheda::Inserimento)
        return EsitoScrittura::Nulla;
    if (errore != NumeriErrore::ChiaveDuplicata && errore != NumeriErrore::ChiaveDuplicataOdbc)
        return EsitoScrittura::Nulla;
    return tentativi >= kTentativiInserimento ? EsitoScrittura::Rinuncia : EsitoScrittura::Ritenta;
}

QVariant SalvataggioTestata::ControlloPrimaDiScrivere(const QVariantList& pvArray) {
    FinestraSalvataggio& f = m_finestra;
    PaginaSchedaTestata* ctrl = f.Scheda();
    if (pvArray.value(0).toInt() == 1 || !ctrl || ctrl->StatoPagina() == StatoScheda::Ricerca)
        return {};
    auto rifiuta = [&f](const QString& testo) {
        Messaggio(testo);
        f.MostraRifiuto(testo);
    };
    if (ggUtil().EVuoto(f.Testo(CampoTestata::Intestatario)) &&
        ggUtil().EVuoto(f.Testo(CampoTestata::RagSocCliVista))) {
        rifiuta(QStringLiteral("Inserire un riferimento ad un cliente"));
        // "Intest" names no registered field: the window itself puts the user on the customer box
        f.PortaSulCliente();
        return QStringLiteral("Intest");
    }
    const QDate data = f.TestataDaiCampi().data;
    bool daControllare = ctrl->StatoPagina() == StatoScheda::Inserimento;
    if (!daControllare && !ctrl->HandleDati().isEmpty()) {
        const QString handle = ctrl->HandleDati();
        const QVariant memorizzata = ctrl->AccessoDati().ValoreCampoGrezzo(handle, QStringLiteral("DataRif"));
        const bool vuota = ggUtil().EVuoto(f.Testo(CampoTestata::DataRif));
        if (memorizzata.isNull())
            daControllare = !vuota;
        else
            daControllare =
                vuota || ctrl->AccessoDati().ValoreCampo(handle, QStringLiteral("DataRif")).toDate() != data;
    }
    if (daControllare && data > shell::globali().gdDataLavoro) {
        rifiuta(QStringLiteral("Data superiore alla data odierna"));
        return QStringLiteral("DataRif");
    }
    return {};
}

QVariant SalvataggioTestata::ControlloNumero() {
    const FinestraSalvataggio& f = m_finestra;
    const QString numDoc = f.Testo(CampoTestata::NumDoc), dataDoc = f.Testo(CampoTestata::DataDoc);
    const bool senzaNumero = ggUtil().EVuoto(numDoc);
    if (senzaNumero != ggUtil().EVuoto(dataDoc)) {
        Messaggio(QStringLiteral("Compilare sia il numero che la data del documento oppure nessuno dei due"));
        return 1;
    }
    if ((!senzaNumero || Diversi(numDoc, m_base.numDoc) || Diversi(dataDoc, m_base.dataDoc)) &&
        NonValeNumDoc(f.Numerazione()).toBool())
        return 1;
    return {};
}

QVariant SalvataggioTestata::ControlloSalvataggio() {
    FinestraSalvataggio& f = m_finestra;
    PaginaSchedaTestata* ctrl = f.Scheda();
    const QString stato = f.Testo(CampoTestata::Stato);
    if (!Diversi(stato.trimmed(), QStringLiteral("E"))) {
        Messaggio(QStringLiteral("Impossibile Salvare Preventivo con stato ") + f.DescrizioneStato());
        return 1;
    }
    const QString memorizzato =
        ctrl->HandleDati().isEmpty()
            ? QString()
            : ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QStringLiteral("Stato")).toString();
    if (Diversi(memorizzato.trimmed(), stato.trimmed())) {
        Messaggio(QStringLiteral("Cambiato lo stato, impossibile salvare"));
        // "MsgAnn" at "N" makes "Annulla" drop the changes without a question of its own
        const QVariant msgAnn = ctrl->ovLeggiPar(QStringLiteral("MsgAnn"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
        f.ButtonComando(QStringLiteral("Annulla"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), msgAnn);
        return 1;
    }
    if (f.Testo(CampoTestata::NumRif).trimmed() == QLatin1String("0") ||
        (ctrl->StatoPagina() == StatoScheda::Inserimento && ggUtil().EVuoto(f.Testo(CampoTestata::NumRif))))
        RicUltNum(f.Numerazione(), true);
    const QString agente1 = f.Testo(CampoTestata::Agente1).trimmed();
    if (!agente1.isEmpty() && !Diversi(agente1, f.Testo(CampoTestata::Agente2).trimmed())) {
        Messaggio(QStringLiteral("ATTENZIONE: Nel quadro '(2)Altri Dati', i codici Agente 1 e 2 sono UGUALI"));
        return 1;
    }
    if (ctrl->StatoPagina() != StatoScheda::Inserimento && m_base.percRitAcc == 0 &&
        shell::ConfrontaValori(f.TestataDaiCampi().percRitAcc, 0, -8) == 1) {
        f.AggPiede(true);
        f.MostraRitAcc();
    }
    return {};
}

void SalvataggioTestata::SalDatiBase(bool pbDopoIns) {
    FinestraSalvataggio& f = m_finestra;
    PaginaSchedaTestata* ctrl = f.Scheda();
    const bool vuota = !pbDopoIns && ctrl && ctrl->StatoPagina() == StatoScheda::Inserimento;
    m_base = vuota ? FotografiaTestata{}
                   : Fotografa(f.TestataDaiCampi(), f.TestiPerRighe(), f.Testo(CampoTestata::ScoPagSuDett),
                               f.DecodifichePerRighe());
}

// The questions come before the save's transaction opens: no answer is awaited inside it.
void SalvataggioTestata::DomandePrimaDiAggiornare() {
    m_finestra.Propagazione().ChiediAggiornamenti([](const DomandaCambi& domanda) {
        return shell::frmMsgCom::msgCom(domanda.testo, domanda.primo, domanda.secondo);
    });
}

// Inside the page controller's transaction of the save: the changes carried into the rows and expenses, then the
// footer they change stored over the header just written. A failure of any of them (pvRit not blank) leaves
// nothing of the save: the controller rolls it all back, and the snapshot stays as it was, so the next save asks
// again.
void SalvataggioTestata::DopoSalvataggioMemorizzato(QVariant& pvRit, const QVariantList& pvArray) {
    m_dettModificato = false;
    if (ggUtil().EVuoto(pvRit) && pvArray.value(0).toBool()) {
        bool aggPiede = false;
        if (!catenaPropagazione(m_dettModificato, aggPiede)) {
            pvRit = 1;
        } else {
            const FinestraSalvataggio& f = m_finestra;
            const bool pagamento = Diversi(f.Testo(CampoTestata::ScoPagSuDett), m_base.scoPagSuDett) ||
                                   Diversi(f.Testo(CampoTestata::ScontoPag), m_base.scontoPag);
            if (pagamento || aggPiede)
                memorizzaPiede(pvRit);
        }
    }
    // the controller's own write error (the header row refused) is told here, once
    PaginaSchedaTestata* ctrl = m_finestra.Scheda();
    long errore = ctrl->UltimoErrore(0);
    if (errore < 0)
        pvRit = ctrl->GestisciErrore(errore, 0);
}

void SalvataggioTestata::DopoPrimoSalvataggio(QVariant& pvRit) {
    FinestraSalvataggio& f = m_finestra;
    m_dettModificato = false;
    f.PiedeDovuto(false);
    bool aggPiede = false;
    bool modifDett = false;
    f.Propagazione().AggiornaSpesePagamento(modifDett, aggPiede);
    util::MessaggiServizio messaggi;
    f.Propagazione().AggiungiSpeseStandard(aggPiede, messaggi);
    util::MostraMessaggi(messaggi);
    if (aggPiede)
        memorizzaPiede(pvRit);
}

// A footer the totals engine could not work out leaves the stored one for a later save (the user was told, and
// the rows window's return stores it); one it worked out is stored with the save or the save fails.
void SalvataggioTestata::memorizzaPiede(QVariant& pvRit) {
    FinestraSalvataggio& f = m_finestra;
    if (!f.AggPiede(false))
        f.PiedeDovuto(true);
    else if (!f.ScriviPiede())
        pvRit = 1;
}

// A committed save: the answers carried out, the new snapshot, the grid when rows changed.
void SalvataggioTestata::DopoSalvataggioConfermato() {
    RisposteCambi& risposte = m_finestra.Propagazione().risposte;
    risposte.iva = false;
    risposte.provv1 = 0;
    risposte.provv2 = 0;
    risposte.scontoCli = false;
    risposte.scontoPag = false;
    SalDatiBase(false);
    if (m_dettModificato)
        m_finestra.MostraDett();
    m_dettModificato = false;
}

// The six steps in their order, each only after the one before went through; a step that stops drops the
// answers it was to carry out.
bool SalvataggioTestata::catenaPropagazione(bool& pbModifDett, bool& pbAggPiede) {
    RisposteCambi& risposte = m_finestra.Propagazione().risposte;
    if (!passo(Passo::Iva, pbModifDett, pbAggPiede)) {
        risposte.iva = false;
        return false;
    }
    if (!passo(Passo::ScontoCliente, pbModifDett, pbAggPiede)) {
        risposte.scontoCli = false;
        risposte.scontoPag = false;
        return false;
    }
    if (!passo(Passo::Provvigioni, pbModifDett, pbAggPiede)) {
        risposte.provv1 = 0;
        risposte.provv2 = 0;
        return false;
    }
    return passo(Passo::SpesePagamento, pbModifDett, pbAggPiede) &&
           passo(Passo::SpesaCliente, pbModifDett, pbAggPiede) && passo(Passo::Cambio, pbModifDett, pbAggPiede);
}

bool SalvataggioTestata::passo(Passo quale, bool& pbModifDett, bool& pbAggPiede) {
    if (const auto sostituto = m_sostituti.value(static_cast<int>(quale)))
        return sostituto(pbModifDett, pbAggPiede);
    const PropagazioneCambi& p = m_finestra.Propagazione();
    switch (quale) {
    case Passo::Iva:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaIva(pbModifDett, pbAggPiede, messaggi); });
    case Passo::ScontoCliente:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaScontoCliente(pbModifDett, pbAggPiede, messaggi); });
    case Passo::Provvigioni:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaProvvigioni(pbModifDett, messaggi); });
    case Passo::SpesePagamento:
        return p.AggiornaSpesePagamento(pbModifDett, pbAggPiede);
    case Passo::SpesaCliente:
        return ConMessaggi([&](auto& messaggi) { return p.AggiornaSpesaCliente(pbModifDett, pbAggPiede, messaggi); });
    case Passo::Cambio:
        return m_finestra.AggModCambio(pbModifDett);
    }
    return false;
}

void SalvataggioTestata::SostituisciPasso(Passo quale, Sostituto sostituto) {
    if (sostituto)
        m_sostituti.insert(static_cast<int>(quale), std::move(sostituto));
    else
        m_sostituti.remove(static_cast<int>(quale));
}

// A new quote whose number another workstation took meanwhile is written again under the next number, ten
// attempts in all; any other database error is the controller's to report.
void SalvataggioTestata::DopoScrittura(QVariant& pvRit, const QVariantList& pvArray) {
    const long errore = pvArray.value(2).toLongLong();
    PaginaSchedaTestata* ctrl = m_finestra.Scheda();
    switch (DopoScritturaFallita(errore, ctrl ? ctrl->StatoPagina() : StatoScheda::Ricerca, m_tentativi)) {
    case EsitoScrittura::Nulla:
        return;
    case EsitoScrittura::Rinuncia:
        pvRit = 2;
        shell::frmMsgCom::msgCom(QStringLiteral("Impossibile inserire i dati"), QStringLiteral("&Ok"));
        return;
    case EsitoScrittura::Ritenta:
        ++m_tentativi;
        m_finestra.ScriviCasella(CampoTestata::NumRif, QString::number(m_finestra.TestataDaiCampi().numero + 1));
        pvRit = 4;
        return;
    }
}

} // namespace quote_header
