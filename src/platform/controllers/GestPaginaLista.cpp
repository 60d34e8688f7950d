/*
 * Turns the text boxes of a search window into an SQL condition with bound values, and passes the
 * key of a list row on to a page controller. A command word starts each action: a search repaints
 * the boxes, asks the window for its consent, builds the condition, lets the window complete the
 * SQL and loads the rows. The list object holds the rows and the current position, so selecting
 * and stepping read it afresh instead of keeping a copy. Window, list, toolbar and page controller
 * are set from outside and are not deleted here; a search is refused while the window or the list
 * is unset.
 */
#include "GestPaginaLista.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QWidget>
#include <cmath>

#include "DefinizioniRicerca.h"
#include "DialettoSql.h"
#include "GestElenco.h"
#include "InterfacceElenco.h"
#include "Twips.h"
#include "UtilGenerali.h"

namespace {

// Command words match whatever their case, so "RICERCA" and "ricerca" both start a search.
bool parola(const QString& testo, const char* attesa) {
    return testo.compare(QLatin1String(attesa), Qt::CaseInsensitive) == 0;
}

} // namespace

GestPaginaLista::GestPaginaLista(QObject* parent) : QObject(parent) {}

GestPaginaLista::~GestPaginaLista() = default;

void GestPaginaLista::ImpostaBarraLista(QToolBar* barra) {
    m_barra = barra;
}

void GestPaginaLista::ImpostaElenco(GestElenco* elenco) {
    m_elenco = elenco;
}

void GestPaginaLista::ImpostaFinestraPaginaLista(FinestraPaginaLista* finestra) {
    m_finestra = finestra;
}

void GestPaginaLista::ImpostaImmaginiLista(const QString& dimensione, const QVariant& piccole, const QVariant& grandi) {
    (void)dimensione;
    (void)piccole;
    (void)grandi;
    if (m_barra)
        m_barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void GestPaginaLista::RegistraCriterio(const QString& nome, QLineEdit* casella, const QString& operatore,
                                       const QVariant& riservato4, const QVariant& tipo, const QVariant& riservato6,
                                       const QVariant& suffisso, const QVariant& riservato8) {
    (void)riservato4;
    (void)riservato6;
    (void)riservato8;
    // A criterion registered without a type gets 10, which CondizioneRicerca handles as plain text
    // because only 3, 4 and 8 are converted there.
    m_criteri.push_back(std::make_unique<CampoLista>(nome, casella, operatore, tipo.isValid() ? tipo.toInt() : 10,
                                                     suffisso.toString()));
}

void GestPaginaLista::ValoreCriterio(const QString& nomeCriterio, const QVariant& valore) {
    // The loop does not stop at the first match, so criteria registered under the same name all
    // take the default. The default is stored even without a box.
    for (auto& c : m_criteri)
        if (c->NomeCriterio().compare(nomeCriterio, Qt::CaseInsensitive) == 0) {
            c->ImpostaPredefinito(valore.toString());
            if (c->Casella())
                c->Casella()->setText(valore.toString());
        }
}

bool GestPaginaLista::CriteriVuoti(const QVariant& riservato) const {
    (void)riservato;
    for (const auto& c : m_criteri)
        if (c->Impostato())
            return false;
    return true;
}

void GestPaginaLista::AvviaLista() {
    if (m_barra)
        m_barra->setEnabled(true);
}

void GestPaginaLista::ovScriviPar(const QString& nome, const QVariant& valore) {
    // Lower-casing here and in ovLeggiPar makes names case-insensitive; reading a name that was
    // not set gives an invalid QVariant.
    m_parametri.insert(nome.toLower(), valore);
}

QVariant GestPaginaLista::ovLeggiPar(const QString& nome) const {
    return m_parametri.value(nome.toLower());
}

QString GestPaginaLista::TastoPremuto(int codiceTasto) const {
    return m_elenco ? m_elenco->TastoPremuto(codiceTasto) : QString();
}

int GestPaginaLista::EseguiComandoLista(const QString& p) {
    if (parola(p, "Ricerca"))
        return ricerca();
    if (parola(p, "AzzSel"))
        return azzera(), 0;
    if (parola(p, "Seleziona"))
        return seleziona();
    // "Torna" answers 0 even with no page controller set, unlike the moves, which answer -1 when
    // they cannot be made.
    if (parola(p, "Torna")) {
        if (m_scheda)
            m_scheda->TornaDaLista();
        return 0;
    }
    if (parola(p, "ListaAvanti"))
        return PaginaAvanti() ? 0 : -1;
    if (parola(p, "ListaInd"))
        return PaginaIndietro() ? 0 : -1;
    return 1;
}

// Conditions and values are appended in step, because each "?" is matched to its value by
// position. On false, both outputs still hold what was built before the refused criterion, so a
// caller must not use them.
bool GestPaginaLista::CondizioneRicerca(QString& where, QVariantList& valori, const CampoLista** errato) {
    where.clear();
    valori.clear();
    if (errato)
        *errato = nullptr;
    // The dialect shapes how dates are bound; with no list there is no database to ask, and SQLite
    // is assumed.
    const Dialetto dialetto = m_elenco ? DialettoDi(m_elenco->Database()) : Dialetto::SQLite;
    for (const auto& c : m_criteri) {
        if (!c->Impostato())
            continue;
        const QString prima = where.isEmpty() ? QString() : QStringLiteral(" AND ");
        const QString testo = c->Valore();
        const QString& op = c->Operatore();
        if (op == QLatin1String("pers")) {
            if (!m_finestra)
                continue;
            // The window's own condition is appended exactly as returned, so the " AND " handed
            // over in the first member has to come back inside it. Its bound values are taken only
            // when the text is not blank.
            ParametriPers p{prima, testo, {}};
            const QVariant condizione = m_finestra->PersListaVarie(1, *c, p);
            if (condizione.isValid() && !condizione.toString().trimmed().isEmpty()) {
                where += condizione.toString();
                valori += p.valoriLegati;
            }
            continue;
        }
        QVariant valore;
        if (c->Tipo() == 3 || c->Tipo() == 4) {
            // Types 3 and 4 accept whole numbers within their limit: 12.5 fails the floor test,
            // and 40000 fails for type 3 but passes for type 4. A refused number leaves valore
            // invalid, which the check below turns into an error.
            const auto numero = UtilGenerali::LeggiNumero(testo);
            const double limite = c->Tipo() == 3 ? 32767.0 : 2147483647.0;
            if (numero && std::floor(*numero) == *numero && std::fabs(*numero) <= limite)
                valore = qint32(*numero);
        } else if (c->Tipo() == 8) {
            const QDate data = ggUtil().ValoreData(testo);
            if (data.isValid())
                valore = DialettoSql::ValorePerScrittura(dialetto, data);
        } else {
            valore = testo;
        }
        if (!valore.isValid()) {
            // The error colour stays on the box until the next search or clearing repaints it.
            if (c->Casella())
                UtilGenerali::ImpostaColoreSfondo(c->Casella(), m_coloreErrore);
            if (errato)
                *errato = c.get();
            return false;
        }
        // This operator finds the text anywhere in the field, ignoring case through UPPER on both
        // sides. The ESCAPE character must stay the one EscapeLike uses. The other operators are
        // compared against a fixed set before being written into the SQL, since an operator cannot
        // be bound.
        if (op == QLatin1String("like*")) {
            where += prima + QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE '\\'").arg(c->NomeCampoLista());
            valori << QStringLiteral("%") + DefinizioniRicerca::EscapeLike(testo) + QStringLiteral("%");
        } else if (op == QLatin1String(">=") || op == QLatin1String("<=") || op == QLatin1String("=") ||
                   op == QLatin1String(">") || op == QLatin1String("<") || op == QLatin1String("<>")) {
            where += prima + c->NomeCampoLista() + QLatin1Char(' ') + op + QStringLiteral(" ?");
            valori << valore;
        }
    }
    return true;
}

int GestPaginaLista::ricerca() {
    if (!m_finestra || !m_elenco)
        return -1;
    // the search judges every criterion anew: a box stays red only when this search refuses it again
    for (const auto& c : m_criteri)
        if (c->Casella())
            UtilGenerali::ImpostaColoreSfondo(c->Casella(), m_coloreSfondo);
    // A refusal by the window ends the search before the list is touched, so the rows already
    // shown stay.
    if (!m_finestra->VerSelez())
        return -1;
    QString where;
    QVariantList valori;
    const CampoLista* errato = nullptr;
    if (!CondizioneRicerca(where, valori, &errato)) {
        // The rows of the search before are not what these criteria find: nothing is shown.
        m_elenco->SvuotaElenco();
        if (errato)
            m_finestra->CriterioNonValido(*errato);
        return -1;
    }
    const QString sql = m_finestra->PrepSql(where);
    // The values must be with the list before SettaRecordset hands over the SQL that holds their
    // placeholders.
    m_elenco->ImpostaValoriSql(valori);
    m_finestra->SettaRecordset(sql);
    return 0;
}

void GestPaginaLista::azzera() {
    for (auto& c : m_criteri)
        if (c->Casella()) {
            c->Casella()->setText(c->Predefinito());
            UtilGenerali::ImpostaColoreSfondo(c->Casella(), m_coloreSfondo);
        }
}

QVariantList GestPaginaLista::ChiaviLista() const {
    if (!m_elenco)
        return {};
    const int riga = m_elenco->RigaCorrente();
    return riga < 0 ? QVariantList() : m_elenco->ChiaveRiga(riga);
}

int GestPaginaLista::seleziona() {
    // The key is read before the window's hooks run, so the page controller opens the row that was
    // current when the word was given. A false from PersListaKey stops the opening.
    const QVariantList chiave = ChiaviLista();
    if (chiave.isEmpty())
        return -1;
    if (m_finestra) {
        m_finestra->ListaKey();
        QVariant ritorno;
        if (!m_finestra->PersListaKey(ritorno))
            return -1;
    }
    if (m_scheda)
        m_scheda->ApriChiaveDaLista(chiave);
    return 0;
}

bool GestPaginaLista::passa(int passo) {
    if (!m_elenco)
        return false;
    // The list must have a current row and accept the move before anything is opened; from row 0 a
    // step of -1 asks for row -1, and a refusal leaves the page controller uncalled.
    const int riga = m_elenco->RigaCorrente();
    if (riga < 0 || !m_elenco->VaiARiga(riga + passo))
        return false;
    if (m_scheda)
        m_scheda->ApriChiaveDaLista(m_elenco->ChiaveRiga(riga + passo));
    return true;
}

bool GestPaginaLista::PaginaAvanti() {
    return passa(1);
}

bool GestPaginaLista::PaginaIndietro() {
    return passa(-1);
}

int GestPaginaLista::InfoRidimensiona() const {
    // FinestraPaginaLista is not known here as a widget, so the cast finds the QWidget side of the
    // same object; without one the result is 0.
    auto* finestra = dynamic_cast<QWidget*>(m_finestra);
    if (!finestra)
        return 0;
    int fondo = 0;
    // Keeps the lowest bottom edge, in window coordinates. isVisibleTo also counts widgets that
    // would appear once the window is shown, so the result does not depend on the window being
    // open yet. With bottoms at 40, 90 and 70, fondo ends at 90.
    auto basso = [&](const QWidget* w) {
        if (w && w->isVisibleTo(finestra))
            fondo = qMax(fondo, w->mapTo(finestra, QPoint(0, w->height())).y());
    };
    for (const auto& c : m_criteri)
        basso(c->Casella());
    basso(finestra->findChild<QWidget*>(QStringLiteral("FraCerca")));
    if (m_barra)
        basso(m_barra);
    return fondo + Twips::InPixel(60);
}
