#include "DuplicazionePreventivo.h"

#include "BloccoDocumenti.h"
#include "CopiaDocumento.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "Transazioni.h"
#include "TrasferimentoRighe.h"
#include "Varianti.h"

namespace quote_header {

// How the copy of the rows, level rows and expenses under the new key ended.
struct DuplicazionePreventivo::Esito {
    documents::EsitoTrasferimento esito{0, false, 0, QString(), 0, QString()};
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
// rows are touched.
bool DuplicazionePreventivo::Copia(util::MessaggiServizio& messaggi) {
    const auto& g = shell::globali();
    m_inTransazione = m_pagina.TransazioneDellaFinestra();
    QString alias = QStringLiteral("Standard");
    QString utente, varie, statoTrovato;
    QString gestione = g.gsTipoDoc;
    if (shell::BloccaDocumento(QStringLiteral("U"), g.gsTipoDoc, m_copia.anno, m_copia.numero, true, true, alias,
                               g.gsDescDoc, utente, gestione, varie, false, QString(), 0, 0, 0, statoTrovato) > 0) {
        rinuncia();
        return false;
    }
    const Esito copia = copiaRighe(messaggi);
    if (copia.riuscita())
        return true;
    // why SvuotaAppoggio kept the working tables, or why the copy failed, is told after the roll back
    rinuncia();
    if (!copia.svuotate)
        return false;
    if (copia.spese)
        messaggi << util::MessaggioServizio{util::MessaggioServizio::Tipo::Comunicazione,
                                            QStringLiteral("Errore nella copia delle spese")};
    else
        messaggi << documents::MessaggiTrasferimento(copia.esito);
    return false;
}

// The copy abandoned: the window's transaction rolled back and the lock released.
void DuplicazionePreventivo::rinuncia() {
    if (m_inTransazione) {
        try {
            shell::AnnullaTrans(0, true, nullptr, true, QString());
        } catch (const ErroreEsecuzione&) {
            // a connection lost on the way has rolled back by itself
        }
        m_pagina.TransazioneChiusa();
    }
    shell::SbloccaDocumento(nullptr, true);
}

// The source's rows, level rows and expenses copied under the new key, then the new quote's lock taken and the
// whole copy committed; nothing of it stays on a failure.
DuplicazionePreventivo::Esito DuplicazionePreventivo::copiaRighe(util::MessaggiServizio& messaggi) {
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
    Esito copia;
    try {
        GuardiaTransazione guardia(0);
        // rows left under the new key by an earlier failure go first
        copia.svuotate = documents::SvuotaAppoggio(m_copia.anno, m_copia.numero, g.gsTabDettApp, g.gsTabLivApp,
                                                   QVariant(), true, messaggi);
        for (const auto& c : copie) {
            if (!copia.riuscita())
                break;
            copia.spese = c.campi == nullptr;
            copia.esito =
                documents::CopiaDocumentoSenzaMessaggi(m_origine.anno, m_origine.numero, m_copia.anno, m_copia.numero,
                                                       c.origine, c.destinazione, c.campi ? *c.campi : QVariantList());
        }
        if (copia.riuscita()) {
            if (!bloccaCopia())
                copia.svuotate = false; // the lock service has told the user
            else
                conferma(guardia);
        }
    } catch (const ErroreEsecuzione& e) {
        copia.esito = documents::EsitoTrasferimento{1, false, e.numero(), e.descrizione(), 0, QString()};
        copia.svuotate = true; // the message is the error's
        copia.spese = false;
    }
    return copia;
}

// The new quote's lock, rewritten to the state of a quote whose rows are being worked on.
bool DuplicazionePreventivo::bloccaCopia() {
    QString alias = QStringLiteral("Standard");
    QString nessuno, utente, varie, statoTrovato;
    QString gestione = QStringLiteral("M");
    return shell::BloccaDocumento(QStringLiteral("P"), nessuno, 0, 0, false, true, alias,
                                  QStringLiteral("Il movimento"), utente, gestione, varie, false, QString(), 0, 0, 0,
                                  statoTrovato) == 0;
}

void DuplicazionePreventivo::conferma(GuardiaTransazione& guardia) {
    if (const auto azione = primaDiConfermare)
        azione();
    guardia.Conferma();
    if (m_inTransazione) {
        shell::ConfermaTrans(0, true, nullptr, true, QString());
        m_pagina.TransazioneChiusa();
    }
}

} // namespace quote_header
