#include "GestPaginaScheda.h"

#include <QWidget>
#include <optional>

#include "Dialoghi.h"
#include "ErroriDatabase.h"
#include "FinestraListaScheda.h"
#include "GuardiaTransazione.h"

namespace {

const QString kSolaLettura = QStringLiteral("Pagina in sola lettura: modifiche non consentite");
const QString kNessunRecord = QStringLiteral("Nessun record trovato");

// A bound on the writes of one save, should a window keep asking for another attempt.
constexpr int kMassimoTentativi = 100;

} // namespace

// ---- states --------------------------------------------------------------------------------------------

int GestPaginaScheda::statoSilenzioso(int stato) {
    const int prima = m_stato;
    if (stato == prima)
        return prima;
    pri(OperScheda::CambioStato, {stato});
    m_stato = stato;
    if (stato != StatoScheda::Memorizzato)
        m_varKey = false;
    aggiornaControlli();
    aggiornaBarra();
    return prima;
}

void GestPaginaScheda::notificaStato(int statoPrecedente) {
    if (statoPrecedente != m_stato)
        dop(OperScheda::CambioStato, QVariant(), {m_stato});
}

void GestPaginaScheda::impostaStato(int stato) {
    notificaStato(statoSilenzioso(stato));
}

void GestPaginaScheda::svuota(bool perNuovo, bool tieniChiavi, int stato) {
    // Keeping the typed key is a move to it: "InMuovi" at "S" tells the window's hooks to leave the key alone.
    const QVariant inMuovi = m_parametri.value(QStringLiteral("inmuovi"));
    if (tieniChiavi)
        m_parametri.insert(QStringLiteral("inmuovi"), QStringLiteral("S"));
    pri(OperScheda::Pulizia, {0, perNuovo});
    pulisci(perNuovo, tieniChiavi);
    const int prima = statoSilenzioso(stato);
    m_campi.FotografaTesti();
    dop(OperScheda::Pulizia, QVariant(), {0, perNuovo});
    m_parametri.insert(QStringLiteral("inmuovi"), inMuovi);
    // the window may have put its own values into the empty page (year, number)
    m_campi.FotografaTesti();
    notificaStato(prima);
}

bool GestPaginaScheda::mostraRecord(const QVariantList& chiave) {
    if (!pri(OperScheda::Spostamento))
        return false;
    if (!m_dati.Apri(chiave)) {
        dialoghi().MsgBox(kNessunRecord, Msg::OkSolo | Msg::Informazione);
        m_descrizioneErrore = kNessunRecord;
        return false;
    }
    riempiCampi();
    m_varKey = false; // a change of key belongs to the record it was asked on, and ends when it is read again
    const int prima = statoSilenzioso(StatoScheda::Memorizzato);
    dop(OperScheda::Spostamento);
    notificaStato(prima);
    return true;
}

bool GestPaginaScheda::rifiutaInSolaLettura() {
    if (m_modoRW != 0)
        return false;
    dialoghi().MsgBox(kSolaLettura, Msg::OkSolo | Msg::Esclamativo);
    m_descrizioneErrore = kSolaLettura;
    return true;
}

bool GestPaginaScheda::esegui(const std::function<bool()>& operazione, QVariant* esito) {
    // a command a hook runs inside another one leaves the outer command's transaction alone
    const bool esterno = m_profondita == 0;
    ++m_profondita;
    m_ultimoErrore = 0;
    m_descrizioneErrore.clear();
    m_erroreMostrato = false;
    bool riuscito = false;
    try {
        riuscito = operazione();
    } catch (const ErroreEsecuzione& e) {
        segnalaErrore(e.numero(), e.descrizione());
    } catch (const std::exception& e) {
        segnalaErrore(NumeriErroreDb::ErroreDatabase, QString::fromUtf8(e.what()));
    }
    --m_profondita;
    // Whatever ended the operation, the window's transaction does not outlive it.
    if (esterno)
        chiudiTransazioneFinestra();
    if (esito)
        *esito = riuscito ? QVariant(QString())
                          : QVariant(m_descrizioneErrore.isEmpty() ? QStringLiteral("1") : m_descrizioneErrore);
    return riuscito;
}

bool GestPaginaScheda::PassaAInserimento(int modo) {
    (void)modo;
    if (rifiutaInSolaLettura())
        return false;
    if (m_stato == StatoScheda::Inserimento)
        return true;
    // the key typed by the user stays (a number 0 asks the window for the next one)
    svuota(true, true, StatoScheda::Inserimento);
    return true;
}

bool GestPaginaScheda::MostraChiave(const QVariantList& valori) {
    return esegui(
        [&] {
            if (m_stato != StatoScheda::Ricerca && !confermaAbbandono())
                return false;
            return mostraRecord(valori);
        },
        nullptr);
}

// ---- search ---------------------------------------------------------------------------------------------

bool GestPaginaScheda::ricerca() {
    if (m_stato == StatoScheda::Inserimento || m_stato == StatoScheda::Duplicazione) {
        if (!confermaAbbandono())
            return false;
        svuota(false, false, StatoScheda::Ricerca);
        return true;
    }
    if (m_stato == StatoScheda::Memorizzato) {
        QVariantList mostrata = m_dati.ChiaveMostrata();
        QVariantList digitata = chiaveDaiCampi(nullptr);
        bool stessa = digitata.size() == mostrata.size();
        for (int i = 0; stessa && i < mostrata.size(); ++i)
            stessa = mostrata.at(i).toString() == digitata.at(i).toString();
        if (!confermaAbbandono())
            return false;
        if (stessa)
            return mostraRecord(mostrata); // read again, as stored now
        // another key typed over the record: search it
        svuota(false, true, StatoScheda::Ricerca);
    }
    QVariant rit;
    QVariantList arr;
    if (!pri(OperScheda::RicercaChiave, rit, arr))
        return false;
    if (m_stato != StatoScheda::Ricerca) {
        // the window turned the search into an insert
        dop(OperScheda::RicercaChiave);
        return true;
    }
    QString condizioni, errore;
    QVariantList valori;
    bool trovato = false;
    if (!condizioniRicerca(condizioni, valori, &errore)) {
        dialoghi().MsgBox(errore, Msg::OkSolo | Msg::Esclamativo);
        m_descrizioneErrore = errore;
    } else {
        const QList<QVariantList> trovate =
            m_dati.CercaChiavi(condizioni, valori, m_dati.ColonneChiave().join(QStringLiteral(", ")), 1);
        if (trovate.isEmpty()) {
            dialoghi().MsgBox(kNessunRecord, Msg::OkSolo | Msg::Informazione);
            m_descrizioneErrore = kNessunRecord;
        } else {
            trovato = mostraRecord(trovate.first());
        }
    }
    dop(OperScheda::RicercaChiave, trovato ? QVariant(QString()) : QVariant(m_descrizioneErrore));
    return trovato;
}

bool GestPaginaScheda::naviga(const QString& parola) {
    if (m_stato == StatoScheda::Inserimento || m_stato == StatoScheda::Duplicazione)
        return false;
    if (!confermaAbbandono())
        return false;
    const QStringList chiavi = m_dati.ColonneChiave();
    QStringList crescente, decrescente;
    for (const QString& k : chiavi) {
        crescente << k;
        decrescente << k + QStringLiteral(" DESC");
    }
    const bool daRecord = m_stato == StatoScheda::Memorizzato && !m_dati.Handle().isEmpty();
    const bool avanti = parola == QLatin1String("inizio") || parola == QLatin1String("successivo");
    QStringList condizioni;
    QVariantList valori;
    if ((parola == QLatin1String("successivo") || parola == QLatin1String("precedente")) && daRecord) {
        // the record right after (before) the one shown, in key order
        const QVariantList attuale = m_dati.ChiaveMostrata();
        const QString verso = avanti ? QStringLiteral(" > ?") : QStringLiteral(" < ?");
        QStringList alternative;
        for (int i = 0; i < chiavi.size(); ++i) {
            QStringList parti;
            for (int j = 0; j < i; ++j) {
                parti << chiavi.at(j) + QStringLiteral(" = ?");
                valori << attuale.at(j);
            }
            parti << chiavi.at(i) + verso;
            valori << attuale.at(i);
            alternative << QStringLiteral("(") + parti.join(QStringLiteral(" AND ")) + QStringLiteral(")");
        }
        condizioni << QStringLiteral("(") + alternative.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    } else if (parola == QLatin1String("inizio") || parola == QLatin1String("fine")) {
        // fields marked 2 keep their value: the first (last) record of that value
        for (const auto& c : m_campi) {
            if (c->oiKeyFisso != 2 || c->composto() || c->Testo().trimmed().isEmpty())
                continue;
            QString problema;
            const QVariant v = c->ValoreDiTesto(0, c->Testo(), &problema);
            if (!problema.isEmpty()) {
                dialoghi().MsgBox(problema, Msg::OkSolo | Msg::Esclamativo);
                m_descrizioneErrore = problema;
                return false;
            }
            condizioni << c->colonne.first() + QStringLiteral(" = ?");
            valori << v;
        }
    }
    const QList<QVariantList> trovate =
        m_dati.CercaChiavi(condizioni.join(QStringLiteral(" AND ")), valori,
                           (avanti ? crescente : decrescente).join(QStringLiteral(", ")), 1);
    if (trovate.isEmpty()) {
        const QString testo = !daRecord || parola == QLatin1String("inizio") || parola == QLatin1String("fine")
                                  ? kNessunRecord
                                  : (avanti ? QStringLiteral("Raggiunta la fine dell'archivio")
                                            : QStringLiteral("Raggiunto l'inizio dell'archivio"));
        dialoghi().MsgBox(testo, Msg::OkSolo | Msg::Informazione);
        m_descrizioneErrore = testo;
        return false;
    }
    return mostraRecord(trovate.first());
}

bool GestPaginaScheda::lista(const QString& parola) {
    if (!m_lista || m_stato == StatoScheda::Duplicazione)
        return false;
    if (parola == QLatin1String("lista")) {
        m_lista->impOggBase(this);
        m_lista->MostraLista();
        return true;
    }
    if (!confermaAbbandono())
        return false;
    if (parola == QLatin1String("listaavanti"))
        m_lista->ListaAvanti();
    else
        m_lista->ListaIndietro();
    return true;
}

bool GestPaginaScheda::aggiorna() {
    // a stored record without pending changes is shown again as it is stored now
    if (m_stato != StatoScheda::Memorizzato || !TestoModifiche().isEmpty())
        return true;
    if (mostraRecord(m_dati.ChiaveMostrata()))
        return true;
    svuota(false, false, StatoScheda::Ricerca);
    return false;
}

bool GestPaginaScheda::annulla() {
    switch (m_stato) {
    case StatoScheda::Memorizzato:
        // pending changes are dropped (the record shown as stored); without any, back to an empty search page
        if (TestoModifiche().isEmpty())
            break;
        if (!confermaAbbandono())
            return false;
        if (mostraRecord(m_dati.ChiaveMostrata()))
            return true;
        break;
    case StatoScheda::Duplicazione: {
        if (!confermaAbbandono())
            return false;
        const QVariantList sorgente = m_chiaveSorgente;
        m_chiaveSorgente.clear();
        if (!sorgente.isEmpty() && mostraRecord(sorgente))
            return true;
        svuota(false, false, StatoScheda::Ricerca);
        return true;
    }
    case StatoScheda::Inserimento:
        if (!confermaAbbandono())
            return false;
        break;
    default:
        break;
    }
    svuota(false, false, StatoScheda::Ricerca);
    return true;
}

bool GestPaginaScheda::varKey() {
    if (m_stato != StatoScheda::Memorizzato || rifiutaInSolaLettura())
        return false;
    m_varKey = true;
    if (m_controlloNumero)
        m_controlloNumero->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- writes ---------------------------------------------------------------------------------------------

bool GestPaginaScheda::salva() {
    if (rifiutaInSolaLettura())
        return false;
    switch (m_stato) {
    case StatoScheda::Inserimento:
        return salvaNuovo(false);
    case StatoScheda::Memorizzato:
        return salvaMemorizzato();
    case StatoScheda::Duplicazione:
        return duplica();
    default:
        return false;
    }
}

bool GestPaginaScheda::scriviConTentativi(bool nuovo, const QVariantList& chiaveVecchia, QString& esito) {
    for (int tentativo = 1;; ++tentativo) {
        QStringList colonne;
        QVariantList valori;
        QString campoErrore;
        if (!leggiValoriDaScrivere(colonne, valori, campoErrore)) {
            if (CampoScheda* c = m_campi.Campo(campoErrore); c && c->controllo)
                c->controllo->setFocus(Qt::OtherFocusReason);
            esito = campoErrore;
            return false;
        }
        long errore = 0;
        QString descrizione;
        try {
            // told TransInterna(false), the write belongs to the window's transaction: the guard is then a
            // savepoint, so that a refused write can be tried again inside it
            GuardiaTransazione guardia(m_area);
            m_dati.ScriviRiga(colonne, valori, nuovo, chiaveVecchia);
            guardia.Conferma();
        } catch (const ErroreEsecuzione& e) {
            errore = e.numero();
            descrizione = e.descrizione();
        }
        QVariant rit;
        QVariantList arr{0, 0, static_cast<qlonglong>(errore)};
        dop(OperScheda::Scrittura, rit, arr);
        if (errore == 0)
            return true;
        m_ultimoErrore = -errore;
        m_descrizioneErrore = descrizione;
        esito = descrizione;
        const int risposta = rit.isValid() ? rit.toInt() : 0;
        if (risposta == 4 && m_erroriRipetibili.contains(errore) && tentativo < kMassimoTentativi)
            continue;
        if (risposta == 2)
            m_erroreMostrato = true; // the window has told the user
        else if (!m_agganci.value(OperScheda::Salvataggio) || nuovo)
            segnalaErrore(errore, descrizione);
        return false;
    }
}

// A new record's save is one unit of work with what the window's after-save hook adds to it (rows and totals
// of the record just written): a hook that fails it (pvRit not blank) or throws undoes the insert too. A
// duplication writes inside the window's own transaction instead.
bool GestPaginaScheda::salvaNuovo(bool duplicazione) {
    if (!duplicazione &&
        (!pri(OperScheda::Controllo, {0}) || !pri(OperScheda::ControlloNumero) || !pri(OperScheda::Salvataggio)))
        return false;
    std::optional<GuardiaTransazione> guardia;
    if (!duplicazione)
        guardia.emplace(m_area);
    QVariant rit25;
    QVariantList arr25;
    QString esito;
    bool scritto = pri(OperScheda::Scrittura, rit25, arr25);
    if (!scritto)
        esito = rit25.toString();
    else
        scritto = scriviConTentativi(true, {}, esito);
    if (!scritto) {
        // a new record's save ends here: its post-save hook follows only a real insert
        if (duplicazione)
            dop(OperScheda::Duplicazione, esito.isEmpty() ? QStringLiteral("1") : esito, {0, 2});
        return false;
    }
    m_dati.Apri(chiaveDaiCampi(nullptr));
    if (!duplicazione) {
        QVariant ritDop = QString();
        QVariantList arrDop{true};
        dop(OperScheda::Salvataggio, ritDop, arrDop);
        if (!concludiSalvataggio(*guardia, ritDop.toString().isEmpty())) {
            // nothing of the record stays: the page keeps the new record's fields to be saved again
            m_dati.Chiudi();
            return false;
        }
    }
    m_chiaveSorgente.clear();
    const int prima = statoSilenzioso(StatoScheda::Memorizzato);
    if (duplicazione)
        dop(OperScheda::Duplicazione, QString(), {0, 2});
    notificaStato(prima);
    if (!duplicazione)
        dop(OperScheda::SalvataggioConfermato);
    return true;
}

// A stored record's save is one unit of work: the write and what the window's after-save hook does with it (the
// changes it carries into other tables, the totals it stores again) are committed together or not at all. The
// questions of the pre-update hook come before it, so that no answer is awaited inside it.
bool GestPaginaScheda::salvaMemorizzato() {
    // a key typed over the record would rename it alone, away from whatever refers to it by key
    if (!m_varKey && rifiutaChiaveDigitata(QStringLiteral("per cambiarli usare \"Varia campi chiave\"")))
        return false;
    // what the page showed before the save: a save rolled back gives back the figures its hooks worked out
    const CampiScheda::Istantanea primaDelSalvataggio = m_campi.Fotografa();
    if (!pri(OperScheda::Controllo, {0}) || !pri(OperScheda::ControlloNumero) || !pri(OperScheda::Salvataggio))
        return false;
    const QVariantList chiaveVecchia = m_dati.ChiaveMostrata();
    QVariant rit;
    QVariantList arr;
    QString esito;
    std::optional<GuardiaTransazione> guardia;
    bool scritto = pri(OperScheda::PrimaDiAggiornare, rit, arr);
    if (scritto) {
        // a window that opened its own transaction in the pre-update hook ends it itself
        if (m_transInterna)
            guardia.emplace(m_area);
        rit = QVariant();
        arr.clear();
        scritto = pri(OperScheda::Scrittura, rit, arr);
    }
    if (!scritto) {
        esito = rit.toString().isEmpty() ? QStringLiteral("1") : rit.toString();
    } else {
        scritto = scriviConTentativi(false, chiaveVecchia, esito);
        // the reading is now the row as written: a save the window's steps make after it compares with that
        if (scritto && !m_dati.Apri(chiaveDaiCampi(nullptr)))
            m_dati.Apri(chiaveVecchia);
    }
    // After the pre-hook 27 the post-save hook always comes, told whether the row was written.
    QVariant ritDop = scritto ? QVariant(QString()) : QVariant(esito.isEmpty() ? QStringLiteral("1") : esito);
    QVariantList arrDop{scritto};
    dop(OperScheda::Salvataggio, ritDop, arrDop);
    bool confermato = scritto && ritDop.toString().isEmpty();
    if (guardia)
        confermato = concludiSalvataggio(*guardia, confermato);
    chiudiTransazioneFinestra();
    // what is stored now (a rolled-back save keeps its changes pending on the page)
    if (!confermato || !m_dati.Apri(chiaveDaiCampi(nullptr)))
        m_dati.Apri(chiaveVecchia);
    if (confermato)
        m_varKey = false;
    if (scritto && !ritDop.toString().isEmpty())
        m_descrizioneErrore = ritDop.toString();
    if (confermato) {
        dop(OperScheda::SalvataggioConfermato);
    } else {
        // nothing of the save is stored: the user's changes stay pending, what the save worked out goes
        m_campi.Ripristina(primaDelSalvataggio);
        dop(OperScheda::SalvataggioAnnullato);
    }
    return confermato;
}

bool GestPaginaScheda::RifiutaChiaveDigitata(const QString& parola) {
    if (m_stato != StatoScheda::Memorizzato)
        return false;
    const QString p = parola.trimmed().toLower();
    const QString cosa = p == QLatin1String("cancella")  ? QStringLiteral("cancellare")
                         : p == QLatin1String("duplica") ? QStringLiteral("duplicare")
                                                         : parola.trimmed();
    return rifiutaChiaveDigitata(QStringLiteral("prima di %1 riportare la chiave del record mostrato, o cercare "
                                                "quello della chiave digitata")
                                     .arg(cosa));
}

bool GestPaginaScheda::rifiutaChiaveDigitata(const QString& indicazione) {
    const QStringList cambiate = chiaviCambiate();
    if (cambiate.isEmpty())
        return false;
    const QString testo =
        QStringLiteral("Campi chiave modificati (%1): %2").arg(cambiate.join(QStringLiteral(", ")), indicazione);
    dialoghi().MsgBox(testo, Msg::OkSolo | Msg::Esclamativo);
    m_descrizioneErrore = testo;
    m_erroreMostrato = true;
    return true;
}

bool GestPaginaScheda::concludiSalvataggio(GuardiaTransazione& guardia, bool riuscito) {
    try {
        if (!riuscito) {
            guardia.Annulla();
            return false;
        }
        guardia.Conferma();
        return true;
    } catch (const ErroreEsecuzione& e) {
        segnalaErrore(e.numero(), e.descrizione());
        return false;
    }
}

bool GestPaginaScheda::ScriviDiNuovo() {
    const QVariantList chiave = m_dati.ChiaveMostrata();
    QString esito;
    if (chiave.isEmpty() || !scriviConTentativi(false, chiave, esito))
        return false;
    if (!m_dati.Apri(chiaveDaiCampi(nullptr)))
        m_dati.Apri(chiave);
    return true;
}

bool GestPaginaScheda::cancella() {
    if (m_stato != StatoScheda::Memorizzato || rifiutaInSolaLettura() ||
        RifiutaChiaveDigitata(QStringLiteral("Cancella")))
        return false;
    QVariant rit;
    QVariantList arr;
    if (!pri(OperScheda::Cancellazione, rit, arr))
        return false;
    bool fatto = false;
    QString esito;
    try {
        std::optional<GuardiaTransazione> guardia;
        if (m_transInterna)
            guardia.emplace(m_area);
        m_dati.CancellaRiga(m_dati.ChiaveMostrata());
        if (guardia)
            guardia->Conferma();
        fatto = true;
    } catch (const ErroreEsecuzione& e) {
        segnalaErrore(e.numero(), e.descrizione());
        esito = e.descrizione();
    }
    dop(OperScheda::Cancellazione, fatto ? QString() : esito, {fatto});
    if (fatto)
        svuota(false, false, StatoScheda::Ricerca);
    return fatto;
}

bool GestPaginaScheda::duplica() {
    if (rifiutaInSolaLettura())
        return false;
    if (m_stato == StatoScheda::Memorizzato) {
        if (RifiutaChiaveDigitata(QStringLiteral("Duplica")))
            return false;
        // first phase: the page holds an unsaved copy of the record shown
        QVariant rit;
        QVariantList arr{0, 1};
        if (!pri(OperScheda::Duplicazione, rit, arr))
            return false;
        m_chiaveSorgente = m_dati.ChiaveMostrata();
        m_dati.Chiudi();
        const int prima = statoSilenzioso(StatoScheda::Duplicazione);
        m_campi.FotografaTesti();
        dop(OperScheda::Duplicazione, QString(), {0, 1});
        notificaStato(prima);
        return true;
    }
    if (m_stato != StatoScheda::Duplicazione)
        return false;
    // second phase: the copy is written as a new record
    QVariant rit;
    QVariantList arr{0, 2};
    if (!pri(OperScheda::Duplicazione, rit, arr))
        return false;
    return salvaNuovo(true);
}
