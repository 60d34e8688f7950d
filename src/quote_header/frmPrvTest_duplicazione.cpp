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
#include "NumerazionePreventivo.h"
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
    miDuplAnno = ggUtil().ValoreInteger(txt(20));
    mlDuplNumRif = ggUtil().ValoreLong(txt(10));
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
    txt(30)->setText(g.gdDataLavoro.toString(QStringLiteral("dd/MM/yyyy")));
    txt(20)->setText(QString::number(m_miAnnoMag));
    RicUltNum({txt(10), txt(20), txt(60), txt(65)}, true);
    for (int indice : {110, 60, 65, 126})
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

// Only the new quote's working rows are touched: the source quote's working copy may be another user's, under
// that quote's own lock. The rows and level rows are copied together or not at all; a failure releases the
// new quote's lock and keeps the rows window closed.
bool frmPrvTest::DuplRigheDett() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    bool risultato = false;
    shell::Clessidra(true);
    const qint16 anno = u.ValoreInteger(txt(20));
    const qint32 numero = u.ValoreLong(txt(10));
    QString alias = QStringLiteral("Standard");
    QString utente, varie, statoTrovato;
    QString gestione = g.gsTipoDoc;
    if (shell::BloccaDocumento(QStringLiteral("U"), g.gsTipoDoc, anno, numero, true, true, alias, g.gsDescDoc, utente,
                               gestione, varie, false, QString(), 0, 0, 0, statoTrovato) > 0) {
        shell::Clessidra(false);
        return false;
    }

    QVariantList campiRighe{
        QStringLiteral("StatoRiga"),         QString(),    QStringLiteral("QtaEvasa"),    0,
        QStringLiteral("FattDocumentoProv"), QString(),    QStringLiteral("AnnoRifProv"), ValoreNull(),
        QStringLiteral("NumRifProv"),        ValoreNull(), QStringLiteral("RigaRifProv"), ValoreNull()};
    if (shell::EsisteCampo(g.gsTabDettApp, QStringLiteral("TipoProv")))
        campiRighe << QStringLiteral("TipoProv") << QString();
    const QVariantList campiLivelli{QStringLiteral("StatoRiga"), QString(), QStringLiteral("QtaEvasa"), 0};
    documents::EsitoTrasferimento esito;
    bool svuotate = false;
    try {
        GuardiaTransazione guardia(0);
        // rows left under the new key by an earlier failure go first
        svuotate = documents::SvuotaAppoggio(anno, numero, g.gsTabDettApp, g.gsTabLivApp, QVariant(), true);
        if (svuotate) {
            esito = documents::CopiaDocumentoSenzaMessaggi(miDuplAnno, mlDuplNumRif, anno, numero, g.gsTabDett,
                                                           g.gsTabDettApp, campiRighe);
            if (esito.risultato == 0)
                esito = documents::CopiaDocumentoSenzaMessaggi(miDuplAnno, mlDuplNumRif, anno, numero, g.gsTabLiv,
                                                               g.gsTabLivApp, campiLivelli);
        }
        if (svuotate && esito.risultato == 0)
            guardia.Conferma();
        else
            guardia.Annulla();
    } catch (const ErroreEsecuzione& e) {
        esito = documents::EsitoTrasferimento{1, false, e.numero(), e.descrizione()};
        svuotate = true; // the message is the error's
    }
    if (!svuotate || esito.risultato != 0) {
        // SvuotaAppoggio has told the user why it kept the working tables; a failed copy is told here
        if (svuotate)
            documents::SegnalaTrasferimento(esito);
        shell::SbloccaDocumento(nullptr, true);
        shell::Clessidra(false);
        return false;
    }

    int spese = 1;
    try {
        GuardiaTransazione guardia(0);
        spese = documents::CopiaDocumento(miDuplAnno, mlDuplNumRif, anno, numero, g.gsTabSpese, g.gsTabSpese);
        if (spese == 0)
            guardia.Conferma();
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    if (spese != 0)
        shell::frmMsgCom::msgCom(QStringLiteral("Errore nella copia delle spese"), QStringLiteral("&Ok"));

    QString nessuno;
    gestione = QStringLiteral("M");
    if (shell::BloccaDocumento(QStringLiteral("P"), nessuno, 0, 0, false, true, alias, QStringLiteral("Il movimento"),
                               utente, gestione, varie, false, QString(), 0, 0, 0, statoTrovato) == 0)
        risultato = true;
    shell::Clessidra(false);
    GestDettaglio(true, 1);
    return risultato;
}

} // namespace quote_header
