/*
 * Keeps a grid of rows, a record-set and the registered fields on the same current row, and
 * reports changes to the window's hooks. A reading loads the SQL into the grid model, opens or
 * drops the record-set, and then shows one row, keeps the row being typed, or starts a new one
 * when there are none. The state and the current data row are shared by nearly every step, and the
 * field snapshot taken after showing a row is what later tells whether the user changed it. Row
 * changes in the grid come back through a signal, which is ignored while the controller itself is
 * working. The connection must be set before rows are opened.
 */
#include "GestPaginaRighe.h"

#include <utility>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "AttributiColonna.h"
#include "ErroreEsecuzione.h"
#include "FinestraRighe.h"
#include "CampiSchema.h"
#include "ModelloRighe.h"
#include "Varianti.h"

namespace {

// Rows from which a closed window hands its memory back at once.
constexpr int kRigheMolte = 5000;

// A function-local static is built on first use and is one for the whole process, so a source set
// once serves every controller.
GestPaginaRighe::FonteDimensioni& fonteDimensioni() {
    static GestPaginaRighe::FonteDimensioni fonte;
    return fonte;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list: m_campi and
// m_modello must be declared before m_chiavi, which dereferences the model.
GestPaginaRighe::GestPaginaRighe(QObject* parent)
    : QObject(parent), m_modello(std::make_unique<ModelloRighe>()),
      m_dati(std::make_unique<RecordsetRighe>(m_campi.Tutti(), m_soloRigaCorrente)),
      m_chiavi(m_campi.Tutti(), *m_modello, m_soloRigaCorrente) {}

GestPaginaRighe::~GestPaginaRighe() {
    // The grid lets go while the model still exists. The row count is also taken before the model
    // is destroyed, since it decides whether memory is handed back afterwards.
    m_griglia.Scollega();
    const bool molte = m_modello->Righe() >= kRigheMolte;
    m_dati.reset();
    m_modello.reset();
#if defined(__GLIBC__)
    if (molte)
        malloc_trim(0); // the memory of many rows goes back to the system with the window, not kept for later
#endif
}

void GestPaginaRighe::ImpostaFonteDimensioni(FonteDimensioni fonte) {
    fonteDimensioni() = std::move(fonte);
}

// ---- set-up ---------------------------------------------------------------------------------------------

void GestPaginaRighe::ImpostaFinestraRighe(FinestraRighe* finestra) {
    m_finestra = finestra;
}

void GestPaginaRighe::CollegaFinestraRighe(FinestraRighe* finestra, QToolBar* barra, GestConnessioni* gestore,
                                           const QString& nomeConnessione, QLineEdit* contatore, QTableView* griglia) {
    ImpostaFinestraRighe(finestra);
    ImpostaBarraRighe(barra);
    ImpostaGestConnessioni(gestore);
    ImpostaConnessione(nomeConnessione);
    ImpostaContatore(contatore);
    ImpostaGriglia(griglia);
}

void GestPaginaRighe::ImpostaBarraRighe(QToolBar* barra) {
    m_barra.Imposta(barra);
    applicaModo();
}

void GestPaginaRighe::ImpostaGestConnessioni(GestConnessioni* gestore) {
    m_dati->ImpostaGestConnessioni(gestore);
}

void GestPaginaRighe::ImpostaConnessione(const QString& nomeConnessione) {
    m_dati->ImpostaConnessione(nomeConnessione);
}

void GestPaginaRighe::ImpostaContatore(QLineEdit* contatore) {
    m_contatore = contatore;
    aggiornaContatore();
}

void GestPaginaRighe::ImpostaGriglia(QTableView* griglia) {
    m_griglia.Imposta(griglia);
    if (!griglia)
        return;
    // The connection belongs to the selection model the view has at this moment. Qt gives a view a
    // new one on setModel, so a model set later would leave this handler without events.
    connect(griglia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& attuale, const QModelIndex&) {
                if (attuale.isValid())
                    grigliaCambiata(attuale.row());
            });
}

void GestPaginaRighe::ImpostaTabellaRighe(const QString& tabella) {
    m_dati->ImpostaTabella(tabella);
}

void GestPaginaRighe::ImpostaFormatoData(const QString& formato) {
    // A blank format keeps the one in force, which is still passed to the model.
    if (!formato.trimmed().isEmpty())
        m_formatoData = formato;
    m_modello->ImpostaFormatoData(m_formatoData);
}

void GestPaginaRighe::AbilitaPulsante(int codice, bool abilita) {
    // The codes kept here gate the hooks: prima and dopo call the window only for a code in this
    // set.
    if (abilita)
        m_abilitati.insert(codice);
    else
        m_abilitati.remove(codice);
}

void GestPaginaRighe::ImpostaBarraImmagini(const QString& dimensione, const QVariant&, const QVariant&) {
    m_barra.ImpostaImmagini(dimensione);
}

CampoRiga& GestPaginaRighe::RegistraCampoRiga(const QString& nome, QWidget* controllo, const QVariant& titolo,
                                              const QVariant& colonna, const QVariant& descrizione, int chiave,
                                              int tipo, int padre, int stato, int riservato, const QString& predefinito,
                                              double dimensione, const QVariant& obbligatorio, const QString& maschera,
                                              const QVariant& formato, int riservato2, int nascosto) {
    auto campo = std::make_unique<CampoRiga>(nome, controllo);
    campo->vTitolo = titolo;
    campo->vColonna = colonna;
    campo->vDescrizione = descrizione;
    campo->iChiave = chiave;
    campo->iTipo = tipo;
    campo->iPadre = padre;
    campo->iStato = stato;
    campo->iRiservato = riservato;
    campo->osAzzCampo = predefinito;
    campo->dDimensione = dimensione;
    // A null or invalid value means not mandatory; so does the number 0, while -1 counts as true.
    campo->oiObblig = obbligatorio.isValid() && !obbligatorio.isNull() &&
                      (obbligatorio.toBool() || obbligatorio.toString() == QLatin1String("-1"));
    campo->osMaschera = maschera;
    campo->vFormato = formato;
    campo->iRiservato2 = riservato2;
    campo->iNascosto = nascosto;
    // The field is handed over by ownership, and the returned reference is to the registered
    // object. The lambda lets the registry ask for a column's length.
    return m_campi.Registra(std::move(campo), [this](const QString& colonna) { return caratteriColonna(colonna); });
}

// Looks for a column's length in a fixed order: the process-wide source if one is set, then the
// schema description, then the driver's structure for text columns. A source that is set has the
// last word, even when it answers 0. With no table set, or nothing found, the result is 0.
int GestPaginaRighe::caratteriColonna(const QString& colonna) const {
    const QString& tabella = m_dati->Tabella();
    if (tabella.isEmpty())
        return 0;
    if (fonteDimensioni())
        return fonteDimensioni()(tabella, colonna);
    if (const CampoSchema* descritto = CampiSchema::Trova(tabella, colonna))
        return descritto->Caratteri();
    if (const QSqlField f = m_dati->Struttura().field(colonna);
        f.metaType().id() == QMetaType::QString) // the driver's length of other kinds is bytes
        return qMax(0, f.length());
    return 0;
}

CampoRiga* GestPaginaRighe::Campo(const QString& nome) const {
    return m_campi.Campo(nome);
}

CampoRiga& GestPaginaRighe::Campi::operator()(const QString& nome) const {
    CampoRiga* campo = c->Campo(nome);
    // A name that was not registered raises error 5 here, so callers can use the reference without
    // a check; Campo returns a pointer that must be tested.
    if (!campo)
        throw ErroreEsecuzione(5, QStringLiteral("Campo non registrato: ") + nome, QStringLiteral("GestPaginaRighe"));
    return *campo;
}

int GestPaginaRighe::Campi::Conta() const {
    return c->m_campi.Conta();
}

GestRecordset* GestPaginaRighe::AccessoDatiRighe() const {
    return m_dati->Recordset();
}

QString GestPaginaRighe::HandleRighe() const {
    return m_dati->Handle();
}

// ---- hooks ----------------------------------------------------------------------------------------------

bool GestPaginaRighe::prima(OperRighe::Codice op, QVariant& rit, QVariantList dati) {
    // True means the operation may go on, so having no window or a code not enabled counts as
    // consent.
    if (!m_finestra || !m_abilitati.contains(op))
        return true;
    const QVariant risposta = m_finestra->PersLPaPri(op, rit, dati);
    // Only an answer that reads "1" after trimming refuses: the number 1 does, while an empty
    // answer, 0 or a boolean true (which reads "true") does not.
    return risposta.toString().trimmed() != QLatin1String("1");
}

bool GestPaginaRighe::prima(OperRighe::Codice op) {
    QVariant rit = QString();
    return prima(op, rit);
}

void GestPaginaRighe::dopo(OperRighe::Codice op, const QVariant& esito, QVariantList dati) {
    if (!m_finestra || !m_abilitati.contains(op))
        return;
    // The hook gets a copy, so what it writes there does not reach the caller.
    QVariant rit = esito;
    m_finestra->PersLPaDop(op, rit, dati);
}

// ---- reading --------------------------------------------------------------------------------------------

void GestPaginaRighe::ApriRighe(const QString& sql, const QVariant&, int, int) {
    m_sql = sql;
    // State and row are reset directly, without the CambioStato hook. Showing the first row then
    // counts as a real change of state and the hook runs once.
    m_rigaCorrente = -1;
    m_stato = NessunaRiga;
    leggiTutto(0, -1);
}

// Reads the rows again (the grid, and the record-set unless only the row shown is kept) and shows rigaDati.
void GestPaginaRighe::leggiTutto(int rigaDati, int colonna, const QVariantList& chiave, bool recordsetPronto) {
    if (!m_dati->Collegato())
        throw ErroreEsecuzione(91, QStringLiteral("Connessione delle righe non impostata"),
                               QStringLiteral("GestPaginaRighe"));
    {
        Occupato occupato(m_inOperazione); // the grid's reset must not look like the user's row change
        m_modello->Carica(m_dati->Database(), m_sql);
        // When only the row shown is kept, the old record-set is dropped and positioning fetches
        // the row later. Otherwise it is opened again, unless the caller has it ready and it
        // really has a handle.
        if (m_soloRigaCorrente) {
            if (!recordsetPronto)
                m_dati->Scarta(); // the row shown is read from the table when it is shown
        } else if (!recordsetPronto || m_dati->Handle().isEmpty()) {
            m_dati->Apri();
        }
        applicaColonneRegistrate();
    }
    // The window is told once the grid holds the new rows but before a row is shown, so the fields
    // still have their earlier contents at this point.
    if (m_finestra)
        m_finestra->DatRefresh();
    mostraDopoLettura(rigaDati, colonna, chiave);
}

void GestPaginaRighe::mostraDopoLettura(int rigaDati, int colonna, const QVariantList& chiave) {
    if (m_stato == Inserimento && m_nuovaAutomatica && m_modello->Righe() > 0 && !rigaCambiata()) {
        // the new row started for want of rows, untouched: rows written since then are shown instead
        m_stato = NessunaRiga;
        m_posInserimento = -1;
    }
    m_nuovaAutomatica = false;
    if (m_stato == Inserimento) {
        // a reading while a new row is typed keeps the new row and its fields
        Occupato occupato(m_inOperazione);
        // m_posInserimento counts from 1 and the model from 0: position 4 becomes 3, while 0 or
        // less becomes -1.
        m_modello->MostraRigaNuova(m_posInserimento > 0 ? int(m_posInserimento - 1) : -1);
        selezionaRigaGriglia(m_modello->RigaNuova());
        aggiornaContatore();
        return;
    }
    const int righe = m_modello->Righe();
    if (righe == 0) {
        m_rigaCorrente = -1;
        // The snapshot must follow the emptying, or the blank fields would be taken for the user's
        // changes.
        m_campi.Svuota(false);
        m_campi.Fotografa();
        cambiaStato(NessunaRiga);
        aggiornaContatore();
        if (m_modo != 0 && m_finestra)
            m_nuovaAutomatica = nuovo(false).isEmpty();
        return;
    }
    // The key wins over the row number, because rows may have moved since: if row 3 is now found
    // at 5, row 5 is shown.
    if (!chiave.isEmpty())
        if (const int trovata = m_chiavi.TrovaRiga(chiave); trovata >= 0)
            rigaDati = trovata;
    // With 10 rows, a request for 12 shows row 9 and a request for -1 shows row 0.
    mostraRiga(qBound(0, rigaDati, righe - 1));
    if (colonna >= 0 && m_griglia.Griglia() && m_modello->columnCount() > colonna)
        m_griglia.Griglia()->setCurrentIndex(m_modello->index(m_modello->RigaGriglia(m_rigaCorrente), colonna));
}

void GestPaginaRighe::OrdineSpostato(const QVariant& da, qint64 quanto) {
    // The announcement only waits here; the next call of spostaSenzaRileggere uses it, and a
    // second announcement before that replaces the first.
    m_ordineAnnunciato = OrdineAnnunciato{false, da, quanto};
}

void GestPaginaRighe::OrdineRinumerato() {
    m_ordineAnnunciato = OrdineAnnunciato{true, QVariant(), 0};
}

GestPaginaRighe::SpostamentoGriglia GestPaginaRighe::spostaSenzaRileggere(const QList<int>& togliere,
                                                                          const QVariantList& chiave) {
    // The announcement is taken and cleared at once, so it serves one attempt even when that
    // attempt ends early.
    const std::optional<OrdineAnnunciato> annunciato = std::exchange(m_ordineAnnunciato, std::nullopt);
    const int colonna = m_chiavi.ColonnaOrdine();
    // Nessuno is returned before the grid is touched. Adjusting in place needs an announcement, an
    // order column, a connection, no new row in the grid and rows already sorted by that column.
    if (!annunciato || colonna < 0 || !m_dati->Collegato() || m_modello->RigaNuova() >= 0 ||
        !m_modello->InOrdine(colonna))
        return SpostamentoGriglia::Nessuno;
    Occupato occupato(m_inOperazione);
    // The steps run in this order and stop at the first failure: remove rows, shift or renumber
    // the order, then read in the row with the given key at its place. Steps already done are not
    // undone here, so Mancato may leave the grid partly adjusted.
    const bool fatto =
        (togliere.isEmpty() || m_modello->TogliRighe(togliere)) &&
        (annunciato->rinumerato ? m_modello->RinumeraOrdine(colonna)
                                : m_modello->SpostaOrdine(colonna, annunciato->da, double(annunciato->quanto))) &&
        (chiave.isEmpty() ||
         m_modello->InserisciRigaLetta(m_dati->Database(), m_sql, m_chiavi.ColonneChiave(), chiave, colonna));
    return fatto ? SpostamentoGriglia::Fatto : SpostamentoGriglia::Mancato;
}

bool GestPaginaRighe::rileggiDa(const QVariant& da) {
    const int colonna = m_chiavi.ColonnaOrdine();
    // False at this point means nothing was read; the rows from a given order value on can be read
    // again only with an order column and a connection.
    if (colonna < 0 || !m_dati->Collegato())
        return false;
    Occupato occupato(m_inOperazione);
    return m_modello->RileggiDa(m_dati->Database(), m_sql, colonna, da);
}

bool GestPaginaRighe::posizionaRecordset(int rigaDati) {
    // Without an open record-set, positioning still goes on when only the row shown is kept, as
    // that row is read when needed; the row number must then lie within the model.
    if (m_dati->Handle().isEmpty() && (!m_soloRigaCorrente || rigaDati < 0 || rigaDati >= m_modello->Righe()))
        return false;
    // The expected key values go along with the row number, so the row can be checked or sought by
    // key and not by position alone.
    const auto [colonne, attesi] = m_chiavi.ChiaveMostrata(rigaDati);
    return m_dati->Posiziona(rigaDati, colonne, attesi);
}

void GestPaginaRighe::mostraRiga(int rigaDati, bool chiamaHook) {
    const bool trovato = posizionaRecordset(rigaDati);
    m_campi.Mostra(
        [&](const QString& colonna) {
            // If the record-set cannot be placed on the row, the fields are filled from the grid
            // model, after turning the data row into its grid line.
            return trovato ? m_dati->Valore(colonna)
                           : m_modello->Valore(m_modello->RigaGriglia(rigaDati), m_modello->Colonna(colonna));
        },
        m_formatoData);
    m_rigaCorrente = rigaDati;
    m_chiaviLibere = false;
    // Locking is done here as well as in cambiaStato, which returns early when one row follows
    // another in Consultazione and would leave freed keys open.
    chiaviModificabili(false);
    m_campi.Fotografa();
    {
        // Selecting the line makes the grid report a row change, which must not start another
        // move.
        Occupato occupato(m_inOperazione);
        selezionaRigaGriglia(m_modello->RigaGriglia(rigaDati));
    }
    cambiaStato(Consultazione);
    aggiornaContatore();
    if (chiamaHook)
        dopo(OperRighe::RigaMostrata);
}

bool GestPaginaRighe::rigaCambiata() const {
    // The window can hold edits outside the registered fields, and those count as changes too.
    return m_campi.Cambiati() || (m_finestra && m_finestra->ModificheFuoriCampi());
}

// Scope object for steps that fill fields without the user's doing. It arms itself only if a row
// is present and unchanged; otherwise m_controller stays unset and the destructor does nothing, so
// edits already made are not hidden.
GestPaginaRighe::PassoSenzaModifiche::PassoSenzaModifiche(GestPaginaRighe* controller) {
    if (!controller || controller->m_stato == NessunaRiga || controller->rigaCambiata())
        return;
    m_controller = controller;
    m_stato = controller->m_stato;
    m_riga = controller->m_rigaCorrente;
}

GestPaginaRighe::PassoSenzaModifiche::~PassoSenzaModifiche() {
    // The new snapshot is taken only if state and row are still those of the start; after a move
    // to another row, that row's own snapshot stands.
    if (m_controller && m_controller->m_stato == m_stato && m_controller->m_rigaCorrente == m_riga)
        m_controller->m_campi.Fotografa();
}

void GestPaginaRighe::cambiaStato(int stato) {
    if (stato == m_stato)
        return;
    m_stato = stato;
    // The keys are set before the hook runs, so the window finds them already matching the new
    // state.
    chiaviModificabili(stato == Inserimento);
    dopo(OperRighe::CambioStato, QString(), {stato});
}

void GestPaginaRighe::chiaviModificabili(bool si) {
    // Mode 0 locks the keys whatever else is asked; in other modes, either the argument or
    // m_chiaviLibere is enough to open them.
    m_campi.BloccaChiavi(m_modo == 0 || !(si || m_chiaviLibere));
}

void GestPaginaRighe::RecCorrSuTot(QString& corrente, QString& totale) const {
    const int righe = m_modello->Righe();
    if (m_stato == Inserimento) {
        corrente = QString::number(m_modello->RigaNuova() + 1);
        totale = QString::number(righe + 1);
    } else {
        corrente = QString::number(m_rigaCorrente >= 0 ? m_rigaCorrente + 1 : 0);
        totale = QString::number(righe);
    }
}

void GestPaginaRighe::aggiornaContatore() {
    if (!m_contatore)
        return;
    QString corrente, totale;
    RecCorrSuTot(corrente, totale);
    m_contatore->setText(corrente + QStringLiteral(" / ") + totale);
}

void GestPaginaRighe::selezionaRigaGriglia(int linea) {
    m_griglia.SelezionaLinea(linea, m_colonnaFuoco);
}

void GestPaginaRighe::applicaColonneRegistrate() {
    m_griglia.ApplicaColonneRegistrate(m_campi.Tutti());
}

// ---- grid -----------------------------------------------------------------------------------------------

void GestPaginaRighe::LarghezzaColonnaRighe(const QVariant& colonna, double twips) {
    m_griglia.LarghezzaColonna(colonna, twips);
}

void GestPaginaRighe::TitoliInteri() {
    m_griglia.TitoliInteri();
}

void GestPaginaRighe::ImpostaTitoloColonna(const QVariant& colonna, const QString& titolo) {
    m_griglia.ImpostaTitoloColonna(colonna, titolo);
}

void GestPaginaRighe::MostraColonna(const QVariant& colonna, int visibile, int) {
    m_griglia.MostraColonna(colonna, visibile != 0);
}

void GestPaginaRighe::ImpostaValoreColonna(const QVariant& colonna, const QString& maschera) {
    m_modello->ImpostaFormato(m_modello->Colonna(colonna), maschera);
}

void GestPaginaRighe::ImpostaFormatoRighe(bool, const QString&, int, const QString& formatoData) {
    m_modello->ImpostaFormatoData(formatoData);
}

void GestPaginaRighe::ContatoreRighe(const QVariant&, const QVariant&, int& lavoro, QString& corrente,
                                     QString& totale) {
    lavoro = 0;
    // The grid's current line is followed first, so the numbers returned belong to the row the
    // controller has moved to.
    if (QTableView* griglia = m_griglia.Griglia(); griglia && griglia->currentIndex().isValid())
        grigliaCambiata(griglia->currentIndex().row());
    RecCorrSuTot(corrente, totale);
}

void GestPaginaRighe::Ridimensiona() {
    m_griglia.Ridimensiona();
}

QList<int> GestPaginaRighe::RigheSelezionate() const {
    QList<int> righe = m_griglia.RigheSelezionate();
    // With nothing selected, the row shown stands in for the selection, but only in Consultazione:
    // a row being typed is not a data row.
    if (righe.isEmpty() && m_stato == Consultazione && m_rigaCorrente >= 0)
        righe.append(m_rigaCorrente);
    return righe;
}

void GestPaginaRighe::Riposiziona(const QVariant&, long riga, int colonna, long, long) {
    int destinazione = m_rigaCorrente;
    // riga counts from 1, so 5 leads to data row 4. Below 1, m_rigaRitorno is used if set and no
    // row is being typed; failing that, the current row stays the target.
    if (riga >= 1)
        destinazione = int(riga - 1);
    else if (m_rigaRitorno >= 1 && m_stato != Inserimento)
        destinazione = int(m_rigaRitorno - 1);
    // The key has to be read before the model is loaded again. It is left empty when the caller
    // names a row, so that the number decides.
    const QVariantList chiave = riga < 1 && m_rigaCorrente >= 0 ? m_chiavi.ChiaveRiga(m_rigaCorrente) : QVariantList();
    Occupato occupato(m_inOperazione);
    m_modello->TogliRigaNuova();
    leggiTutto(destinazione, colonna, chiave);
}

void GestPaginaRighe::RimostraRighe() {
    Occupato occupato(m_inOperazione);
    if (m_stato == Inserimento)
        m_modello->TogliRigaNuova();
    // Shows the rows already in the model without querying them again. A new row taken out just
    // above is put back by this call if it is still being typed.
    mostraDopoLettura(m_rigaCorrente, -1, {});
}

void GestPaginaRighe::RileggiRighe() {
    Riposiziona(false, -1, -1);
}

void GestPaginaRighe::AggiornaRighe() {
    Riposiziona(false, -1, -1);
}

void GestPaginaRighe::grigliaCambiata(int linea) {
    if (m_inOperazione)
        return;
    const int rigaDati = m_modello->RigaDati(linea);
    // A line with no data row behind it, or the row already shown, needs only the counter. In any
    // other state the move goes through vaiA, even to the same row number.
    if (rigaDati < 0 || (m_stato == Consultazione && rigaDati == m_rigaCorrente)) {
        aggiornaContatore();
        return;
    }
    try {
        vaiA(rigaDati);
    } catch (const ErroreEsecuzione& e) {
        errore(QStringLiteral("Errore nel passaggio alla riga"), e); // a grid event has no caller to tell
    }
}

QVariant GestPaginaRighe::AttributoColonnaPredefinito(const QString& attributo) {
    return ::AttributoColonnaPredefinito(attributo);
}
