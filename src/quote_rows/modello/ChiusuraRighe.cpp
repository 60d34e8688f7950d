#include "ChiusuraRighe.h"

#include <QVariant>
#include <exception>

#include "BloccoDocumenti.h"
#include "CopiaLavoro.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "TrasferimentoRighe.h"

namespace quote_rows {

DecisioneChiusura ChiusuraRighe::Decidi(const StatoChiusura& stato) {
    const int modificate = stato.scrivibile ? (stato.righeScritte ? 1 : stato.statoModifica) : 0;
    if (modificate != 1)
        return DecisioneChiusura::Lascia;
    if (stato.riportaRighe || stato.aggTest > 1 || stato.gestDupl >= 1)
        return DecisioneChiusura::Riporta;
    return DecisioneChiusura::ChiediSeLasciare;
}

bool ChiusuraRighe::Riporta(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi) {
    QString alias = QStringLiteral("Standard");
    return documents::ChiudiCopiaLavoro(
        anno, numRif, false, true, alias, false, messaggi,
        QStringLiteral("Le modifiche sono conservate: correggere il problema (ad esempio lo spazio su disco) e "
                       "premere di nuovo \"Chiudi\""));
}

void ChiusuraRighe::Svuota(qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi) {
    const auto& g = shell::globali();
    documents::SvuotaAppoggio(anno, numRif, g.gsTabDettApp, g.gsTabLivApp, QVariant(), true, messaggi);
}

QString ChiusuraRighe::CopiaNonRiportabile(bool modificate) {
    const auto& g = shell::globali();
    // asked first: a reconnection here takes the locks back, and may find this one lost
    const bool interrotta = g.ggGestConn && g.ggGestConn->ConnessioneInterrotta(g.gsConnPrimaria);
    if (shell::BloccoPerso())
        return modificate ? QStringLiteral("Le modifiche delle righe non sono state riportate nel preventivo, ripreso "
                                           "da un'altra postazione: la finestra si chiude senza salvarle")
                          : QStringLiteral("Il preventivo è stato ripreso da un'altra postazione: la finestra si "
                                           "chiude");
    if (!interrotta)
        return QString();
    return modificate ? QStringLiteral("Connessione al database interrotta: le righe modificate non sono state "
                                       "riportate nel preventivo.\r\nLe righe già salvate restano nella copia di "
                                       "lavoro: alla prossima apertura delle righe del preventivo si potranno "
                                       "riportare o scartare")
                      : QStringLiteral("Connessione al database interrotta: la finestra si chiude; il preventivo si "
                                       "potrà riprendere alla prossima apertura delle righe");
}

void ChiusuraRighe::abbandona(bool agg, const QString& motivo) {
    util::MessaggiServizio messaggi;
    messaggi.append({util::MessaggioServizio::Tipo::Avviso, motivo, 0});
    m_f.MostraMessaggiServizio(messaggi);
    // the lock row stays: the next opening finds it abandoned (or it is the other workstation's)
    shell::AbbandonaBlocco();
    m_f.RilasciaController();
    Restituisci(agg, false);
}

bool ChiusuraRighe::Chiudi() {
    if (m_f.InChiusura())
        return true; // the rows are handed back already
    bool agg = false;
    bool annulla = false;
    bool chiusa = false;
    try {
        chiusa = chiudi(agg, annulla);
    } catch (const std::exception&) {
        m_f.MostraErrore();
        if (!annulla) {
            // the header takes control back without releasing the quote
            m_f.SegnaInChiusura();
            Restituisci(agg, false);
            chiusa = true;
        }
    }
    m_dalController = false;
    return chiusa;
}

bool ChiusuraRighe::chiudi(bool& agg, bool& annulla) {
    // the field being typed is left first, unless the controller closes the window
    const int indice = m_f.CampoConFuoco();
    if (!m_dalController) {
        m_f.RegistraCampoTestoAttivo(indice >= 0);
        if (indice >= 0)
            m_f.LasciaCampo(indice);
    }
    annulla = m_f.ConController() && !m_f.ControllerLasciaChiudere();
    if (annulla) {
        if (m_f.CampoTestoAttivo())
            m_f.EntraNelCampo(indice);
        return false; // a load from a reader file goes on: its file stays open
    }
    if (!chiudiLetturaFile() || !riportaOLasciaRighe(agg))
        return false;
    if (m_abbandonata)
        return true;
    if (const QString motivo = CopiaNonRiportabile(false); !motivo.isEmpty()) {
        abbandona(agg, motivo);
        return true;
    }
    util::MessaggiServizio messaggi;
    Svuota(m_f.Anno(), m_f.NumRif(), messaggi);
    m_f.MostraMessaggiServizio(messaggi);
    m_f.RilasciaController();
    Restituisci(agg, true);
    return true;
}

void ChiusuraRighe::Restituisci(bool agg, bool ok) {
    if (m_restituito)
        return;
    m_restituito = true;
    FinestraTestataRighe* t = m_f.TestataRighe();
    if (!t)
        return;
    if (ok)
        t->ConservaDimensioniRighe(m_f.DimensioniAttuali());
    t->DopoGestDettaglio(agg, ok);
}

// A load from a reader file in progress is stopped once the user confirms; false when the user keeps it.
bool ChiusuraRighe::chiudiLetturaFile() {
    if (!m_f.LetturaDaFileInCorso())
        return true;
    if (!m_f.ChiediSiNo(QStringLiteral("Caricamento da file in corso\r\nConfermi annullamento")))
        return false;
    m_f.FermaLetturaFile();
    return true;
}

// Changed rows go back into the quote (agg true), or are dropped once the user confirms. False when the window
// stays open: the write-back failed, or the user keeps the changes.
bool ChiusuraRighe::riportaOLasciaRighe(bool& agg) {
    const DecisioneChiusura decisione = Decidi(stato());
    if (decisione == DecisioneChiusura::Riporta) {
        agg = true;
        // told already when it fails; the edits stay in the working copy and the window open
        util::MessaggiServizio messaggi;
        const bool riscritta = Riporta(m_f.Anno(), m_f.NumRif(), messaggi);
        if (!riscritta) {
            // "press Chiudi again" would never help here: the window closes, the working copy left as it is
            if (const QString motivo = CopiaNonRiportabile(true); !motivo.isEmpty()) {
                m_abbandonata = true;
                abbandona(agg, motivo);
                return true;
            }
        }
        m_f.MostraMessaggiServizio(messaggi);
        return riscritta;
    }
    m_f.ImpostaRiportaRighe(true);
    return decisione == DecisioneChiusura::Lascia ||
           m_f.ChiediOkAnnulla(QStringLiteral("Confermi Uscita SENZA SALVATAGGIO dei Dettagli"));
}

StatoChiusura ChiusuraRighe::stato() const {
    StatoChiusura s;
    s.scrivibile = m_f.ConController() && m_f.DocumentoScrivibile();
    s.righeScritte = m_f.ConRigheScritteFuori();
    s.statoModifica = s.scrivibile && !s.righeScritte ? m_f.StatoModificaRighe() : 0;
    s.riportaRighe = m_f.RiportaRighe();
    s.aggTest = m_f.Contesto().oiAggTest;
    s.gestDupl = m_f.Contesto().oiGestDupl;
    return s;
}

} // namespace quote_rows
