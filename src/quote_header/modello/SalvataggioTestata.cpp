// The saves of the header's quote around the page controller's write.
#include "SalvataggioTestata.h"

#include <utility>

#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "NumerazionePreventivo.h"
#include "OperazioniScheda.h"
#include "UtilGenerali.h"
#include "ValidazioneTestata.h"
#include "ValoriCampo.h"
#include "VariazioneChiave.h"

namespace quote_header {

namespace {

bool Diversi(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) != 0;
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

void SalvataggioTestata::comunica(const QString& testo) {
    m_finestra.MostraMessaggi({util::Comunicazione(testo)});
}

bool SalvataggioTestata::conMessaggi(const std::function<bool(util::MessaggiServizio&)>& passo) {
    util::MessaggiServizio messaggi;
    const bool riuscito = passo(messaggi);
    m_finestra.MostraMessaggi(messaggi);
    return riuscito;
}

QVariant SalvataggioTestata::ControlloPrimaDiScrivere(const QVariantList& pvArray) {
    FinestraSalvataggio& f = m_finestra;
    const int stato = f.StatoPagina();
    if (pvArray.value(0).toInt() == 1 || stato < 0 || stato == StatoScheda::Ricerca)
        return {};
    auto rifiuta = [this, &f](const QString& testo) {
        comunica(testo);
        f.MostraRifiuto(testo);
    };
    const TestataInSalvataggio t = f.Testata();
    if (ggUtil().EVuoto(t.testata.intestatario) && ggUtil().EVuoto(t.testi.ragSocVista)) {
        rifiuta(QStringLiteral("Inserire un riferimento ad un cliente"));
        // "Intest" names no registered field: the window itself puts the user on the customer box
        f.PortaSulCliente();
        return QStringLiteral("Intest");
    }
    const QDate minima = ggUtil().ValoreData(QVariant(shell::globali().gsDataMinima));
    TestataPreventivo testata = t.testata;
    const std::optional<CampoRifiutato> obbligatorio = ValidazioneTestata(testata).ControllaObbligatori(
        ggUtil().EVuoto(t.testi.dataRif), minima, [&f](CampoTestataPreventivo campo) { return f.NomeCasella(campo); });
    if (obbligatorio) {
        rifiuta(obbligatorio->messaggio);
        return obbligatorio->campo == CampoTestataPreventivo::DataRif ? QStringLiteral("DataRif")
                                                                      : QStringLiteral("FattDocumento");
    }
    const QDate data = t.testata.data;
    bool daControllare = stato == StatoScheda::Inserimento;
    if (!daControllare) {
        if (const std::optional<TestataMemorizzata> memorizzata = f.Memorizzata()) {
            const bool vuota = ggUtil().EVuoto(t.testi.dataRif);
            daControllare = memorizzata->dataRifNulla ? !vuota : vuota || memorizzata->dataRif != data;
        }
    }
    if (daControllare && data > shell::globali().gdDataLavoro) {
        rifiuta(QStringLiteral("Data superiore alla data odierna"));
        return QStringLiteral("DataRif");
    }
    return {};
}

QVariant SalvataggioTestata::ControlloNumero() {
    const TestataInSalvataggio t = m_finestra.Testata();
    const QString &numDoc = t.testata.numDoc, &dataDoc = t.testi.dataDoc;
    const bool senzaNumero = ggUtil().EVuoto(numDoc);
    if (senzaNumero != ggUtil().EVuoto(dataDoc)) {
        comunica(QStringLiteral("Compilare sia il numero che la data del documento oppure nessuno dei due"));
        return 1;
    }
    if (senzaNumero && !Diversi(numDoc, m_base.numDoc) && !Diversi(dataDoc, m_base.dataDoc))
        return {};
    const EsitoNumeroDocumento esito =
        NonValeNumDoc({t.testata.anno, t.testata.numero, t.testata.numDoc, t.testata.dataDoc});
    m_finestra.MostraMessaggi(esito.messaggi);
    // the same number on another quote stands only when the user confirms it
    if (esito.domanda && m_finestra.Chiedi(*esito.domanda) != 1)
        return 1;
    return {};
}

QVariant SalvataggioTestata::ControlloSalvataggio() {
    FinestraSalvataggio& f = m_finestra;
    m_nuovaChiave.reset();
    const TestataInSalvataggio t = f.Testata();
    const QString stato = t.testata.stato;
    if (!Diversi(stato.trimmed(), QStringLiteral("E"))) {
        comunica(QStringLiteral("Impossibile Salvare Preventivo con stato ") + f.DescrizioneStato());
        return 1;
    }
    const std::optional<TestataMemorizzata> memorizzata = f.Memorizzata();
    const QString memorizzato = memorizzata ? memorizzata->stato : QString();
    if (Diversi(memorizzato.trimmed(), stato.trimmed())) {
        comunica(QStringLiteral("Cambiato lo stato, impossibile salvare"));
        f.AnnullaSenzaDomanda();
        return 1;
    }
    const bool inserimento = f.StatoPagina() == StatoScheda::Inserimento;
    if (t.testi.numRif.trimmed() == QLatin1String("0") || (inserimento && ggUtil().EVuoto(t.testi.numRif)))
        f.MostraNumero(RicUltNum(ggUtil().ValoreInteger(t.testi.anno)));
    const QString agente1 = t.testata.agente1.trimmed();
    if (!agente1.isEmpty() && !Diversi(agente1, t.testata.agente2.trimmed())) {
        comunica(QStringLiteral("ATTENZIONE: Nel quadro '(2)Altri Dati', i codici Agente 1 e 2 sono UGUALI"));
        return 1;
    }
    if (inserimento) {
        if (const QString campo = controllaRigheRimaste(); !campo.isEmpty())
            return campo;
    } else if (memorizzata) {
        if (const QString campo = controllaNuovaChiave(*memorizzata); !campo.isEmpty())
            return campo;
    }
    if (!inserimento && m_base.percRitAcc == 0 && shell::ConfrontaValori(t.testata.percRitAcc, 0, -8) == 1) {
        f.AggPiede(true);
        f.MostraRitAcc();
    }
    return {};
}

// Only "Varia campi chiave" lets the key of a stored quote reach here changed: the rows follow it in the save. The
// field to put the user on when the new key is refused, empty when it stands.
QString SalvataggioTestata::controllaNuovaChiave(const TestataMemorizzata& memorizzata) {
    if (!memorizzata.chiave)
        return {};
    const TestataPreventivo t = m_finestra.Testata().testata;
    const ChiavePreventivo da = *memorizzata.chiave;
    const ChiavePreventivo a{static_cast<qint16>(t.anno), static_cast<qint32>(t.numero)};
    if (a.anno == da.anno && a.numero == da.numero)
        return {};
    if (a.anno != da.anno) {
        TestataPreventivo copia = t;
        const int annoMagazzino = ValidazioneTestata(copia).AnnoMagazzino(true, QDate()).anno;
        if (const QString rifiuto = RifiutoAnnoDellaData(a.anno, t.data, annoMagazzino); !rifiuto.isEmpty()) {
            rifiutaChiave(rifiuto);
            return QStringLiteral("Anno");
        }
    }
    QString rifiuto;
    try {
        rifiuto = RifiutoNuovaChiave(da, a);
    } catch (const ErroreEsecuzione&) {
        m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
        return QStringLiteral("NumRif");
    }
    if (!rifiuto.isEmpty()) {
        rifiutaChiave(rifiuto);
        return QStringLiteral("NumRif");
    }
    m_nuovaChiave.emplace(da, a);
    return {};
}

// A new quote never takes the rows, level rows or expenses another quote left under its number.
QString SalvataggioTestata::controllaRigheRimaste() {
    const TestataPreventivo t = m_finestra.Testata().testata;
    if (t.numero == 0)
        return {};
    QString rifiuto;
    try {
        rifiuto = RifiutoRigheRimaste({static_cast<qint16>(t.anno), static_cast<qint32>(t.numero)});
    } catch (const ErroreEsecuzione&) {
        m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
        return QStringLiteral("NumRif");
    }
    if (rifiuto.isEmpty())
        return {};
    rifiutaChiave(rifiuto);
    return QStringLiteral("NumRif");
}

void SalvataggioTestata::rifiutaChiave(const QString& testo) {
    comunica(testo);
    m_finestra.MostraRifiuto(testo);
}

void SalvataggioTestata::SalDatiBase(bool pbDopoIns) {
    const bool vuota = !pbDopoIns && m_finestra.StatoPagina() == StatoScheda::Inserimento;
    m_base = vuota ? FotografiaTestata{} : Fotografa(m_finestra.Testata());
}

// The questions come before the save's transaction opens: no answer is awaited inside it.
void SalvataggioTestata::DomandePrimaDiAggiornare() {
    m_propagazione.ChiediAggiornamenti([this](const DomandaCambi& domanda) {
        return m_finestra.Chiedi({domanda.testo, {domanda.primo, domanda.secondo}, QString()});
    });
}

// Inside the page controller's transaction of the save: the changes carried into the rows and expenses, then the
// footer they change stored over the header just written. A failure of any of them (pvRit not blank) leaves
// nothing of the save: the controller rolls it all back, and the snapshot stays as it was, so the next save asks
// again.
void SalvataggioTestata::DopoSalvataggioMemorizzato(QVariant& pvRit, const QVariantList& pvArray) {
    m_dettModificato = false;
    const auto nuovaChiave = std::exchange(m_nuovaChiave, std::nullopt);
    if (ggUtil().EVuoto(pvRit) && pvArray.value(0).toBool()) {
        bool aggPiede = false;
        // the rows first: the steps that follow find them under the header's new key
        const bool spostate = !nuovaChiave || conMessaggi([&](auto& messaggi) {
            return SpostaRighePreventivo(nuovaChiave->first, nuovaChiave->second, messaggi);
        });
        if (spostate && nuovaChiave)
            m_dettModificato = true;
        if (!spostate || !catenaPropagazione(m_dettModificato, aggPiede)) {
            pvRit = 1;
        } else {
            const TestataInSalvataggio t = m_finestra.Testata();
            const bool pagamento =
                Diversi(t.scoPagSuDett, m_base.scoPagSuDett) || Diversi(t.testata.scontoPag, m_base.scontoPag);
            if (pagamento || aggPiede)
                memorizzaPiede(pvRit);
        }
    }
    // the controller's own write error (the header row refused) is told here, once
    if (std::optional<QVariant> errore = m_finestra.ErroreDiScrittura())
        pvRit = *errore;
}

void SalvataggioTestata::DopoPrimoSalvataggio(QVariant& pvRit) {
    FinestraSalvataggio& f = m_finestra;
    m_dettModificato = false;
    f.PiedeDovuto(false);
    bool aggPiede = false;
    bool modifDett = false;
    m_propagazione.AggiornaSpesePagamento(modifDett, aggPiede);
    util::MessaggiServizio messaggi;
    m_propagazione.AggiungiSpeseStandard(aggPiede, messaggi);
    f.MostraMessaggi(messaggi);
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
    RisposteCambi& risposte = m_propagazione.risposte;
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
    RisposteCambi& risposte = m_propagazione.risposte;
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
    const PropagazioneCambi& p = m_propagazione;
    switch (quale) {
    case Passo::Iva:
        return conMessaggi([&](auto& messaggi) { return p.AggiornaIva(pbModifDett, pbAggPiede, messaggi); });
    case Passo::ScontoCliente:
        return conMessaggi([&](auto& messaggi) { return p.AggiornaScontoCliente(pbModifDett, pbAggPiede, messaggi); });
    case Passo::Provvigioni:
        return conMessaggi([&](auto& messaggi) { return p.AggiornaProvvigioni(pbModifDett, messaggi); });
    case Passo::SpesePagamento:
        return p.AggiornaSpesePagamento(pbModifDett, pbAggPiede);
    case Passo::SpesaCliente:
        return conMessaggi([&](auto& messaggi) { return p.AggiornaSpesaCliente(pbModifDett, pbAggPiede, messaggi); });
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
    switch (DopoScritturaFallita(errore, m_finestra.StatoPagina(), m_tentativi)) {
    case EsitoScrittura::Nulla:
        return;
    case EsitoScrittura::Rinuncia:
        pvRit = 2;
        comunica(QStringLiteral("Impossibile inserire i dati"));
        return;
    case EsitoScrittura::Ritenta:
        ++m_tentativi;
        m_finestra.MostraNumero(m_finestra.Testata().testata.numero + 1);
        pvRit = 4;
        return;
    }
}

} // namespace quote_header
