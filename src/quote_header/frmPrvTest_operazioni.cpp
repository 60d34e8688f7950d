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

bool Uguali(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int Messaggio(const QString& testo) {
    return shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"));
}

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
    const CampiNumerazione campi{txt(CampoTestata::NumRif), txt(CampoTestata::Anno), txt(CampoTestata::NumDoc),
                                 txt(CampoTestata::DataDoc)};
    PaginaSchedaTestata* ctrl = Scheda();
    const int stato = ctrl ? ctrl->StatoPagina() : StatoScheda::Ricerca;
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
    case OperScheda::Controllo: {
        const QVariant esito = controlloPrimaDiScrivere(pvArray);
        if (esito.isValid())
            pvRit = esito;
        break;
    }
    case OperScheda::ControlloNumero: {
        if (stato == StatoScheda::Ricerca)
            break;
        const bool senzaNumero = ggUtil().EVuoto(txt(CampoTestata::NumDoc));
        if (senzaNumero != ggUtil().EVuoto(txt(CampoTestata::DataDoc))) {
            Messaggio(QStringLiteral("Compilare sia il numero che la data del documento oppure nessuno dei due"));
            pvRit = 1;
            break;
        }
        if ((!senzaNumero || !Uguali(txt(CampoTestata::NumDoc)->text(), msNumDocBase) ||
             !Uguali(txt(CampoTestata::DataDoc)->text(), msDataDocBase)) &&
            NonValeNumDoc(campi).toBool())
            pvRit = 1;
        break;
    }
    case OperScheda::Salvataggio:
        if (rifiutaSalvataggio())
            pvRit = 1;
        break;
    case OperScheda::Cancellazione:
        if (!PrimaDiCancellare())
            pvRit = 1;
        break;
    case OperScheda::Scrittura:
        miTentativiIns = 1;
        break;
    case OperScheda::PrimaDiAggiornare:
        DomandePrimaDiAggiornare();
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

// The customer and the reference date of a quote about to be written; an invalid answer lets it go on.
QVariant frmPrvTest::controlloPrimaDiScrivere(const QVariantList& pvArray) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (pvArray.value(0).toInt() == 1 || !ctrl || ctrl->StatoPagina() == StatoScheda::Ricerca)
        return {};
    auto rifiuta = [this](const QString& testo) {
        Messaggio(testo);
        MessaggioStato(testo);
    };
    if (ggUtil().EVuoto(txt(CampoTestata::Intestatario)) && ggUtil().EVuoto(txt(CampoTestata::RagSocCliVista))) {
        rifiuta(QStringLiteral("Inserire un riferimento ad un cliente"));
        // "Intest" names no registered field: the window itself puts the user on the customer box
        TasPagine()->setCurrentIndex(0);
        ggUtil().MettiFuoco(txt(CampoTestata::Intestatario));
        return QStringLiteral("Intest");
    }
    bool daControllare = ctrl->StatoPagina() == StatoScheda::Inserimento;
    if (!daControllare && !ctrl->HandleDati().isEmpty()) {
        const QString handle = ctrl->HandleDati();
        const QVariant memorizzata = ctrl->AccessoDati().ValoreCampoGrezzo(handle, QStringLiteral("DataRif"));
        const bool vuota = ggUtil().EVuoto(txt(CampoTestata::DataRif));
        if (memorizzata.isNull())
            daControllare = !vuota;
        else
            daControllare = vuota || ctrl->AccessoDati().ValoreCampo(handle, QStringLiteral("DataRif")).toDate() !=
                                         ggUtil().ValoreData(txt(CampoTestata::DataRif));
    }
    if (daControllare && ggUtil().ValoreData(txt(CampoTestata::DataRif)) > shell::globali().gdDataLavoro) {
        rifiuta(QStringLiteral("Data superiore alla data odierna"));
        return QStringLiteral("DataRif");
    }
    return {};
}

// True when the save is refused: a processed quote, a state changed under the window, two equal agents. On the
// way a new quote numbered 0 takes the next number, and a withholding typed on a stored quote that had none
// has its amounts recomputed before the write.
bool frmPrvTest::rifiutaSalvataggio() {
    PaginaSchedaTestata* ctrl = Scheda();
    const QString stato = txt(CampoTestata::Stato)->text();
    if (Uguali(stato.trimmed(), QStringLiteral("E"))) {
        Messaggio(QStringLiteral("Impossibile Salvare Preventivo con stato ") + lab(EtichettaTestata::Stato)->text());
        return true;
    }
    const QString memorizzato =
        ctrl->HandleDati().isEmpty()
            ? QString()
            : ctrl->AccessoDati().ValoreCampo(ctrl->HandleDati(), QStringLiteral("Stato")).toString();
    if (!Uguali(memorizzato.trimmed(), stato.trimmed())) {
        Messaggio(QStringLiteral("Cambiato lo stato, impossibile salvare"));
        // "MsgAnn" at "N" makes "Annulla" drop the changes without a question of its own
        const QVariant msgAnn = ctrl->ovLeggiPar(QStringLiteral("MsgAnn"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
        ButtonComando(QStringLiteral("Annulla"));
        ctrl->ovScriviPar(QStringLiteral("MsgAnn"), msgAnn);
        return true;
    }
    if (txt(CampoTestata::NumRif)->text().trimmed() == QLatin1String("0") ||
        (ctrl->StatoPagina() == StatoScheda::Inserimento && ggUtil().EVuoto(txt(CampoTestata::NumRif))))
        RicUltNum(
            {txt(CampoTestata::NumRif), txt(CampoTestata::Anno), txt(CampoTestata::NumDoc), txt(CampoTestata::DataDoc)},
            true);
    const QString agente1 = txt(CampoTestata::Agente1)->text().trimmed();
    if (!agente1.isEmpty() && Uguali(agente1, txt(CampoTestata::Agente2)->text().trimmed())) {
        Messaggio(QStringLiteral("ATTENZIONE: Nel quadro '(2)Altri Dati', i codici Agente 1 e 2 sono UGUALI"));
        return true;
    }
    if (ctrl->StatoPagina() == StatoScheda::Inserimento)
        return false;
    if (mdPercRitAccBase == 0 &&
        shell::ConfrontaValori(ggUtil().ValoreDouble(txt(CampoTestata::PercRitAcc)), 0, -8) == 1) {
        AggPiede(true);
        MostraRitAcc();
    }
    return false;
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
