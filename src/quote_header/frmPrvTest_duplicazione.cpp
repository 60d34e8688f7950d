// Duplication of a quote from the header window: the page controller copies the header in two phases joined by
// the one-shot timer TimDupl; the second phase copies the rows, level rows and expenses under the new key.
#include <QLineEdit>
#include <QTimer>

#include "BloccoDocumenti.h"
#include "ControlliCampo.h"
#include "CopiaDocumento.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "MessaggiServizio.h"
#include "NumerazionePreventivo.h"
#include "PaginaSchedaTestata.h"
#include "Transazioni.h"
#include "TrasferimentoRighe.h"
#include "UtilGenerali.h"
#include "Varianti.h"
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
    m_timDupl->start();
}

void frmPrvTest::TimDupl_Timer() {
    if (miDuplFase == 1)
        ButtonComando(QStringLiteral("Duplica"));
    m_timDupl->stop();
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

// How the copy of the rows, level rows and expenses under the new key ended.
struct frmPrvTest::EsitoCopiaDuplicazione {
    documents::EsitoTrasferimento esito{0, false, 0, QString()};
    bool svuotate = false; // the new key's working tables were emptied, or the failure is an error's
    bool spese = false;    // the failing copy was the expenses'
    bool riuscita() const { return svuotate && esito.risultato == 0; }
};

namespace {

// The state a copied row starts from: nothing processed and no origin.
QVariantList CampiRigheDuplicate() {
    const auto& g = shell::globali();
    QVariantList campi{QStringLiteral("StatoRiga"),         QString(),    QStringLiteral("QtaEvasa"),    0,
                       QStringLiteral("FattDocumentoProv"), QString(),    QStringLiteral("AnnoRifProv"), ValoreNull(),
                       QStringLiteral("NumRifProv"),        ValoreNull(), QStringLiteral("RigaRifProv"), ValoreNull()};
    if (shell::EsisteCampo(g.gsTabDettApp, QStringLiteral("TipoProv")))
        campi << QStringLiteral("TipoProv") << QString();
    return campi;
}

} // namespace

// The source quote's working copy may be another user's, under that quote's own lock: only the new quote's working
// rows are touched. Any failure rolls the whole copy back, header included, and the page shows the source again.
bool frmPrvTest::DuplRigheDett() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    PaginaSchedaTestata* ctrl = Scheda();
    const bool inTransazione = ctrl && !ctrl->TransInterna();
    shell::Clessidra(true);
    const qint16 anno = u.ValoreInteger(txt(CampoTestata::Anno));
    const qint32 numero = u.ValoreLong(txt(CampoTestata::NumRif));
    QString alias = QStringLiteral("Standard");
    QString utente, varie, statoTrovato;
    QString gestione = g.gsTipoDoc;
    if (shell::BloccaDocumento(QStringLiteral("U"), g.gsTipoDoc, anno, numero, true, true, alias, g.gsDescDoc, utente,
                               gestione, varie, false, QString(), 0, 0, 0, statoTrovato) > 0)
        return rinunciaDuplicazione(inTransazione);

    util::MessaggiServizio messaggi;
    const EsitoCopiaDuplicazione copia = copiaRigheDuplicate(anno, numero, inTransazione, messaggi);
    if (!copia.riuscita()) {
        // why SvuotaAppoggio kept the working tables, or why the copy failed, is told after the roll back
        rinunciaDuplicazione(inTransazione);
        util::MostraMessaggi(messaggi);
        if (!copia.svuotate)
            return false;
        if (copia.spese)
            shell::frmMsgCom::msgCom(QStringLiteral("Errore nella copia delle spese"), QStringLiteral("&Ok"));
        else
            util::MostraMessaggi(documents::MessaggiTrasferimento(copia.esito));
        return false;
    }
    shell::Clessidra(false);
    GestDettaglio(true, 1);
    return true;
}

// The copy abandoned: its transaction rolled back, the lock released, and the page back on the source quote.
bool frmPrvTest::rinunciaDuplicazione(bool inTransazione) {
    PaginaSchedaTestata* ctrl = Scheda();
    if (inTransazione) {
        try {
            shell::AnnullaTrans(0, true, nullptr, true, QString());
        } catch (const ErroreEsecuzione&) {
            // a connection lost on the way has rolled back by itself
        }
        ctrl->TransInterna(true);
    }
    shell::SbloccaDocumento(nullptr, true);
    shell::Clessidra(false);
    if (ctrl)
        ctrl->MostraChiave({miDuplAnno, qlonglong(mlDuplNumRif)});
    return false;
}

// The source's rows, level rows and expenses copied under the new key, then the new quote's lock taken and the
// whole copy committed; nothing of it stays on a failure.
frmPrvTest::EsitoCopiaDuplicazione frmPrvTest::copiaRigheDuplicate(qint16 anno, qint32 numero, bool inTransazione,
                                                                   util::MessaggiServizio& messaggi) {
    const auto& g = shell::globali();
    const QVariantList campiRighe = CampiRigheDuplicate();
    const QVariantList campiLivelli{QStringLiteral("StatoRiga"), QString(), QStringLiteral("QtaEvasa"), 0};
    // the stored copy first, then the working copy the rows window opens on; the expenses last
    const struct {
        QString origine, destinazione;
        const QVariantList* campi;
    } copie[] = {{g.gsTabDett, g.gsTabDett, &campiRighe},
                 {g.gsTabLiv, g.gsTabLiv, &campiLivelli},
                 {g.gsTabDett, g.gsTabDettApp, &campiRighe},
                 {g.gsTabLiv, g.gsTabLivApp, &campiLivelli},
                 {g.gsTabSpese, g.gsTabSpese, nullptr}};
    EsitoCopiaDuplicazione copia;
    try {
        GuardiaTransazione guardia(0);
        // rows left under the new key by an earlier failure go first
        copia.svuotate =
            documents::SvuotaAppoggio(anno, numero, g.gsTabDettApp, g.gsTabLivApp, QVariant(), true, messaggi);
        for (const auto& c : copie) {
            if (!copia.riuscita())
                break;
            copia.spese = c.campi == nullptr;
            copia.esito = documents::CopiaDocumentoSenzaMessaggi(miDuplAnno, mlDuplNumRif, anno, numero, c.origine,
                                                                 c.destinazione, c.campi ? *c.campi : QVariantList());
        }
        if (copia.riuscita()) {
            if (!bloccaCopia())
                copia.svuotate = false; // the lock service has told the user
            else
                confermaCopia(guardia, inTransazione);
        }
    } catch (const ErroreEsecuzione& e) {
        copia.esito = documents::EsitoTrasferimento{1, false, e.numero(), e.descrizione()};
        copia.svuotate = true; // the message is the error's
        copia.spese = false;
    }
    return copia;
}

// The new quote's lock, rewritten to the state of a quote whose rows are being worked on.
bool frmPrvTest::bloccaCopia() {
    QString alias = QStringLiteral("Standard");
    QString nessuno, utente, varie, statoTrovato;
    QString gestione = QStringLiteral("M");
    return shell::BloccaDocumento(QStringLiteral("P"), nessuno, 0, 0, false, true, alias,
                                  QStringLiteral("Il movimento"), utente, gestione, varie, false, QString(), 0, 0, 0,
                                  statoTrovato) == 0;
}

void frmPrvTest::confermaCopia(GuardiaTransazione& guardia, bool inTransazione) {
    if (const auto azione = m_primaDiConfermareDuplicazione)
        azione();
    guardia.Conferma();
    if (inTransazione) {
        shell::ConfermaTrans(0, true, nullptr, true, QString());
        Scheda()->TransInterna(true);
    }
}

} // namespace quote_header
