/*
 * Turns toolbar words into page operations and keeps the toolbar, the window's hooks and the error
 * record in step with them. A word enters through EseguiComandoPagina, which hands the matching
 * operation to esegui. The pri hook can stop an operation before it runs, while the dop hook
 * reports a failure through its rit argument. Errors from both hooks pass through segnalaErrore,
 * whose stored number and shown flag let GestisciErrore avoid a second message. The page state,
 * the read-write mode and the presence of a list together decide which words are enabled. The
 * window, connection, table and fields have to be set before AvviaPagina reads the structure.
 */
#include "GestPaginaScheda.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>
#include <cstdlib>

#include "AreaLavoro.h"
#include "CodiciTasti.h"
#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "FinestraListaScheda.h"
#include "FinestraScheda.h"
#include "UtilGenerali.h"

namespace {

// An empty string counts as blank here, but a string of spaces or a 0 does not.
bool Vuoto(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

// Compares through text, so 0, "0" and " 0.0 " are all zero. Blank or non-numeric text fails the
// conversion and is not zero, which is why pri tests Vuoto separately; a boolean false becomes the
// text "false" and is not zero either.
bool Zero(const QVariant& v) {
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && d == 0;
}

// Which toolbar words each state offers; words not listed here belong to the window.
bool ParolaAbilitata(const QString& parola, int stato, bool scrittura, bool conLista) {
    const QString p = parola.toLower();
    const bool navigazione = p == "inizio" || p == "precedente" || p == "successivo" || p == "fine";
    const bool scorriLista = p == "listaind" || p == "listaavanti";
    // Decided before the state is looked at, so these words stay available even while the state is
    // still -1.
    if (p == "chiudi" || p == "menu" || p == "annulla")
        return true;
    switch (stato) {
    case StatoScheda::Ricerca:
        return p == "ricerca" || p == "lista" || navigazione || (scorriLista && conLista) || p == "aggiorna";
    case StatoScheda::Memorizzato:
        // In read-only mode a stored record can still be browsed and searched; only the words that
        // lead to a write go dark.
        if (p == "salva" || p == "cancella" || p == "duplica" || p == "varkey")
            return scrittura;
        return p == "ricerca" || p == "lista" || navigazione || (scorriLista && conLista) || p == "aggiorna";
    case StatoScheda::Inserimento:
        return (p == "salva" && scrittura) || p == "ricerca";
    case StatoScheda::Duplicazione:
        return (p == "salva" || p == "duplica") && scrittura;
    default:
        return false;
    }
}

// aggiornaBarra touches only actions named here, whatever their letter case. A word added here
// also needs a case in ParolaAbilitata, otherwise it is disabled in every state.
const QStringList& ParoleDellaPagina() {
    static const QStringList parole = {"Ricerca", "Salva",    "Cancella",    "Annulla", "Duplica",    "VarKey",
                                       "Lista",   "ListaInd", "ListaAvanti", "Inizio",  "Precedente", "Successivo",
                                       "Fine",    "Chiudi",   "Menu",        "Aggiorna"};
    return parole;
}

} // namespace

GestPaginaScheda::GestPaginaScheda() {
    // Parameter keys are stored in lower case because ovLeggiPar and ovScriviPar lower the name
    // before the lookup.
    m_parametri.insert("msgann", QStringLiteral("S"));
    m_parametri.insert("inmuovi", QStringLiteral("N"));
}

GestPaginaScheda::~GestPaginaScheda() = default;

void GestPaginaScheda::ImpostaFinestra(FinestraScheda* finestra) {
    m_finestra = finestra;
}

void GestPaginaScheda::ImpostaConnessione(GestConnessioni* gestore, const QString& connessione, int areaLavoro) {
    m_dati.ImpostaConnessione(gestore, connessione);
    // Kept for chiudiTransazioneFinestra, which rolls back on this workspace.
    m_area = areaLavoro;
}

void GestPaginaScheda::ImpostaTabella(const QString& tabella) {
    m_dati.ImpostaTabella(tabella);
}

void GestPaginaScheda::AbilitaAggancio(int operazione, bool abilita) {
    // An operation never entered here reads as false, so its hooks are not called.
    m_agganci.insert(operazione, abilita);
}

void GestPaginaScheda::ImpostaErroriRipetibili(const QString& elenco) {
    // Each call replaces the whole list. "3022,3146," yields two numbers: the empty piece after
    // the last comma is skipped, and a piece that is not a number is dropped.
    m_erroriRipetibili.clear();
    for (const QString& pezzo : elenco.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const long numero = pezzo.trimmed().toLong(&ok);
        if (ok)
            m_erroriRipetibili << numero;
    }
}

void GestPaginaScheda::ImpostaFinestraLista(FinestraScheda* finestra, GestConnessioni* gestore,
                                            const QString& connessione, FinestraListaScheda*& lista) {
    // A null window leaves the one set earlier in place.
    if (finestra)
        m_finestra = finestra;
    // The current workspace is passed on explicitly, since the default argument would reset it to
    // 0.
    ImpostaConnessione(gestore, connessione, m_area);
    m_lista = lista;
}

void GestPaginaScheda::ImpostaBarraComandi(const QString& dimIcone, QToolBar* barra) {
    (void)dimIcone; // the icons are the window's; the controller only enables the words
    m_barra = barra;
    aggiornaBarra();
}

void GestPaginaScheda::AvviaPagina(int modo) {
    (void)modo; // the page always starts empty
    leggiStruttura();
    m_avviata = true;
    // m_stato already starts as Ricerca, so without this value the last call below would go from
    // Ricerca to Ricerca.
    m_stato = -1; // the first state change is reported
    pulisci(false);
    impostaStato(StatoScheda::Ricerca);
}

// ---- commands ------------------------------------------------------------------------------------------

bool GestPaginaScheda::EseguiComandoPagina(const QString& parola, QVariant* esito) {
    const QString p = parola.trimmed().toLower();
    return esegui(
        [&] {
            if (p == "ricerca")
                return ricerca();
            if (p == "salva")
                return salva();
            if (p == "cancella")
                return cancella();
            if (p == "annulla")
                return annulla();
            if (p == "duplica")
                return duplica();
            if (p == "varkey")
                return varKey();
            // The word is passed on because one method serves all three list commands; naviga
            // below works the same way.
            if (p == "lista" || p == "listaind" || p == "listaavanti")
                return lista(p);
            if (p == "inizio" || p == "precedente" || p == "successivo" || p == "fine")
                return naviga(p);
            if (p == "aggiorna")
                return aggiorna();
            if (p == "chiudi" || p == "menu") {
                if (m_finestra && p == "chiudi")
                    m_finestra->ChiudiFrm();
                else if (m_finestra)
                    m_finestra->MenuFrm();
                return true;
            }
            // the window's own words ("Stampa", "Spese", "Dettaglio") pass through untouched
            return !ParoleDellaPagina().contains(parola.trimmed(), Qt::CaseInsensitive);
        },
        esito);
}

// ---- hooks ---------------------------------------------------------------------------------------------

bool GestPaginaScheda::pri(int op, QVariant& rit, QVariantList& arr) {
    // True lets the operation go on. The hook can refuse through rit or through its return value,
    // and rit wins when both are filled. With rit blank, an answer of 0 or nothing means go on,
    // while "CODICE" refuses and comes back to the caller in rit. A 0 written into rit itself is
    // not blank and so refuses.
    if (!m_agganci.value(op) || !m_finestra)
        return true;
    QVariant risposta;
    try {
        risposta = m_finestra->PersPagPri(op, rit, arr);
    } catch (const ErroreEsecuzione& e) {
        segnalaErrore(e.numero(), e.descrizione());
        // The error has already been shown, so the caller gets a plain non-blank reason together
        // with the refusal.
        rit = 1;
        return false;
    } catch (const std::exception& e) {
        segnalaErrore(NumeriErroreDb::ErroreDatabase, QString::fromUtf8(e.what()));
        rit = 1;
        return false;
    }
    if (Vuoto(rit) && (Vuoto(risposta) || Zero(risposta)))
        return true;
    // A refusal naming a field puts the user on it.
    const QString nome = (Vuoto(rit) ? risposta : rit).toString();
    // The name is tried as a registered field first, then as a column. A reason that matches
    // neither moves no focus but still refuses.
    CampoScheda* c = m_campi.Campo(nome);
    if (!c)
        c = m_campi.CampoDiColonna(nome);
    if (c && c->controllo)
        c->controllo->setFocus(Qt::OtherFocusReason);
    if (Vuoto(rit))
        rit = risposta;
    return false;
}

// For callers that need only the yes or no: the reason in rit and whatever the hook changes in arr
// are dropped.
bool GestPaginaScheda::pri(int op, QVariantList arr) {
    QVariant rit;
    return pri(op, rit, arr);
}

void GestPaginaScheda::dop(int op, QVariant& rit, QVariantList& arr) {
    if (!m_agganci.value(op) || !m_finestra)
        return;
    // an error an after-hook lets through fails its operation (a save's unit of work is rolled back)
    try {
        // The return value is ignored, so an after-hook can object only through rit or by
        // throwing.
        m_finestra->PersPagDop(op, rit, arr);
    } catch (const ErroreEsecuzione& e) {
        segnalaErrore(e.numero(), e.descrizione());
        rit = 1;
    } catch (const std::exception& e) {
        segnalaErrore(NumeriErroreDb::ErroreDatabase, QString::fromUtf8(e.what()));
        rit = 1;
    }
}

// Works on copies, so a failure in the hook shows only in the recorded error, not in the caller's
// esito.
void GestPaginaScheda::dop(int op, const QVariant& esito, QVariantList arr) {
    QVariant rit = esito;
    dop(op, rit, arr);
}

void GestPaginaScheda::segnalaErrore(long numero, const QString& descrizione) {
    // Stored negative whatever sign comes in: 3022 and -3022 both become -3022. A 0 is replaced by
    // the general database error, because 0 would read as success.
    m_ultimoErrore = -std::abs(numero == 0 ? NumeriErroreDb::ErroreDatabase : numero);
    m_descrizioneErrore = descrizione;
    m_erroreMostrato = true;
    dialoghi().MsgBox(
        QStringLiteral("Errore n° %1 : %2").arg(ggUtil().NumeroErroreSuite(std::abs(numero))).arg(descrizione),
        Msg::OkSolo | Msg::Critico);
}

void GestPaginaScheda::chiudiTransazioneFinestra() {
    if (m_transInterna)
        return;
    // Set before the rollback, so the page is back on its own transactions even when Annulla
    // throws.
    m_transInterna = true;
    try {
        AreaLavoro::Annulla(m_area);
    } catch (const ErroreEsecuzione&) {
        // already ended by the window: nothing left to roll back
    }
}

long GestPaginaScheda::UltimoErrore(int riservato) const {
    (void)riservato;
    return m_ultimoErrore;
}

QVariant GestPaginaScheda::GestisciErrore(long& numero, long riservato) {
    (void)riservato;
    if (numero == 0)
        return {};
    // The sign is ignored in the comparison. If the last error is -3022 and was shown, both 3022
    // and -3022 skip the message. If it was recorded but not yet shown, its own description is
    // used; any other number gets the general text.
    const bool giaMostrato = m_erroreMostrato && -std::abs(numero) == m_ultimoErrore;
    if (!giaMostrato) {
        const QString descrizione = -std::abs(numero) == m_ultimoErrore && !m_descrizioneErrore.isEmpty()
                                        ? m_descrizioneErrore
                                        : QStringLiteral("Operazione non riuscita");
        segnalaErrore(numero, descrizione);
    }
    return 1;
}

// ---- state ---------------------------------------------------------------------------------------------

void GestPaginaScheda::ModoLetturaScrittura(int modo) {
    // Any value other than 0 counts as read-write.
    m_modoRW = modo == 0 ? 0 : 1;
    aggiornaControlli();
    aggiornaBarra();
}

void GestPaginaScheda::aggiornaBarra() {
    if (!m_barra)
        return;
    const bool scrittura = m_modoRW == 1;
    for (QAction* azione : m_barra->actions()) {
        const QString parola = azione->objectName();
        if (ParoleDellaPagina().contains(parola, Qt::CaseInsensitive))
            azione->setEnabled(ParolaAbilitata(parola, m_stato, scrittura, m_lista != nullptr));
    }
}

QString GestPaginaScheda::TastoPremuto(int codiceTasto) const {
    QChar carattere;
    // For letters and digits the Windows key code equals the upper-case character, so it converts
    // directly.
    if ((codiceTasto >= 'A' && codiceTasto <= 'Z') || (codiceTasto >= '0' && codiceTasto <= '9'))
        carattere = QChar(codiceTasto);
    else if (codiceTasto == CodiciTasti::Meno ||
             codiceTasto == CodiciTasti::MenoTastierino) // minus on the main keys and on the keypad
        carattere = QLatin1Char('-');
    else if (codiceTasto == CodiciTasti::Piu || codiceTasto == CodiciTasti::PiuTastierino) // plus
        carattere = QLatin1Char('+');
    if (carattere.isNull() || !m_barra)
        return QString();
    for (const QAction* azione : m_barra->actions()) {
        const QString suggerimento = azione->toolTip();
        // The third character must close the bracket or be a space, so "(R) Ricerca" answers to R
        // but "(Rx)" does not. The length test protects the access to it, and the first match in
        // toolbar order wins.
        if (suggerimento.size() >= 3 && suggerimento.at(0) == QLatin1Char('(') &&
            suggerimento.at(1).toUpper() == carattere &&
            (suggerimento.at(2) == QLatin1Char(')') || suggerimento.at(2) == QLatin1Char(' ')))
            return azione->objectName();
    }
    return QString();
}

QVariant GestPaginaScheda::ovLeggiPar(const QString& nome) {
    // A name never written gives an invalid value, which reads as empty text.
    return m_parametri.value(nome.toLower());
}

void GestPaginaScheda::ovScriviPar(const QString& nome, const QVariant& valore) {
    m_parametri.insert(nome.toLower(), valore);
}

bool GestPaginaScheda::PuoChiudere(int riservato) {
    (void)riservato;
    // A duplicate under way is asked about even when no field differs, since the copy is not
    // stored yet. Unlike confermaAbbandono, this question does not depend on "MsgAnn".
    if (m_stato != StatoScheda::Duplicazione && TestoModifiche().isEmpty())
        return true;
    return dialoghi().MsgBox(QStringLiteral("Ci sono modifiche non salvate.\nUscire senza salvare?"),
                             Msg::SiNo | Msg::Domanda) == Msg::Si;
}

bool GestPaginaScheda::confermaAbbandono(bool conChiavi) {
    // In the search state there is no record to lose, so whatever was typed is given up without
    // asking.
    if (m_stato == StatoScheda::Ricerca || modifiche(conChiavi).isEmpty())
        return true;
    if (ovLeggiPar("MsgAnn").toString().compare("N", Qt::CaseInsensitive) == 0)
        return true;
    return dialoghi().MsgBox(QStringLiteral("Le modifiche non salvate andranno perse. Continuare?"),
                             Msg::SiNo | Msg::Domanda) == Msg::Si;
}
