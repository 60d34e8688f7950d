#include "GestPaginaRighe.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "FinestraRighe.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "CampiSchema.h"
#include "GestRecordsetModello.h"
#include "ModelloRighe.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

// Rows from which a closed window hands its memory back at once.
constexpr int kRigheMolte = 5000;

GestPaginaRighe::FonteDimensioni& fonteDimensioni() {
    static GestPaginaRighe::FonteDimensioni fonte;
    return fonte;
}

// The narrowest a grid column may be: its whole caption and the header's margins. The captions of the
// selected row's columns are drawn in bold, so the bold caption is what has to fit.
int LarghezzaTitolo(const QTableView& griglia, int colonna) {
    const QHeaderView* testa = griglia.horizontalHeader();
    const QString titolo = griglia.model()->headerData(colonna, Qt::Horizontal).toString();
    const int margine = testa->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, testa);
    QFont grassetto = testa->font();
    grassetto.setBold(true);
    return qMax(testa->sectionSizeHint(colonna), QFontMetrics(grassetto).horizontalAdvance(titolo) + 2 * margine + 4);
}

} // namespace

bool GestPaginaRighe::uguali(const QVariant& a, const QVariant& b) {
    const bool nullA = !a.isValid() || a.isNull() || EUnNull(a);
    const bool nullB = !b.isValid() || b.isNull() || EUnNull(b);
    if (nullA || nullB)
        return nullA == nullB;
    if (ModelloRighe::Numerico(a) || ModelloRighe::Numerico(b)) {
        bool okA = false, okB = false;
        const double da = a.toString().trimmed().toDouble(&okA);
        const double db = b.toString().trimmed().toDouble(&okB);
        if (okA && okB)
            return da == db;
    }
    return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
}

GestPaginaRighe::GestPaginaRighe(QObject* parent)
    : QObject(parent), m_modello(std::make_unique<ModelloRighe>()), m_recordset(std::make_unique<GestRecordset>()) {}

GestPaginaRighe::~GestPaginaRighe() {
    if (m_griglia)
        m_griglia->setModel(nullptr);
    const bool molte = m_modello->Righe() >= kRigheMolte;
    m_recordset.reset();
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
    m_barra = barra;
    applicaModo();
}

void GestPaginaRighe::ImpostaGestConnessioni(GestConnessioni* gestore) {
    m_gestore = gestore;
}

void GestPaginaRighe::ImpostaConnessione(const QString& nomeConnessione) {
    m_connessione = nomeConnessione;
}

void GestPaginaRighe::ImpostaContatore(QLineEdit* contatore) {
    m_contatore = contatore;
    aggiornaContatore();
}

void GestPaginaRighe::ImpostaGriglia(QTableView* griglia) {
    m_griglia = griglia;
    if (!griglia)
        return;
    griglia->setModel(m_modello.get());
    griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia->setSelectionMode(QAbstractItemView::ExtendedSelection);
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(griglia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& attuale, const QModelIndex&) {
                if (attuale.isValid())
                    grigliaCambiata(attuale.row());
            });
}

void GestPaginaRighe::ImpostaTabellaRighe(const QString& tabella) {
    m_tabella = tabella;
    m_struttura.reset();
    m_colonneData.clear();
}

void GestPaginaRighe::ImpostaFormatoData(const QString& formato) {
    if (!formato.trimmed().isEmpty())
        m_formatoData = formato;
    m_modello->ImpostaFormatoData(m_formatoData);
}

void GestPaginaRighe::AbilitaPulsante(int codice, bool abilita) {
    if (abilita)
        m_abilitati.insert(codice);
    else
        m_abilitati.remove(codice);
}

void GestPaginaRighe::ImpostaBarraImmagini(const QString& dimensione, const QVariant&, const QVariant&) {
    bool ok = false;
    const int pixel = dimensione.trimmed().toInt(&ok);
    if (m_barra && ok && pixel > 0)
        m_barra->setIconSize(QSize(pixel, pixel));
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
    campo->oiObblig = obbligatorio.isValid() && !obbligatorio.isNull() &&
                      (obbligatorio.toBool() || obbligatorio.toString() == QLatin1String("-1"));
    campo->osMaschera = maschera;
    campo->vFormato = formato;
    campo->iRiservato2 = riservato2;
    campo->iNascosto = nascosto;
    if (auto* box = qobject_cast<QLineEdit*>(controllo); box && !campo->Numerico() && !campo->Composto()) {
        int lunghezza = dimensione > 0 ? int(dimensione) : 0;
        if (lunghezza == 0 && !m_tabella.isEmpty()) {
            const QString colonna = campo->Colonne().value(0);
            if (fonteDimensioni())
                lunghezza = fonteDimensioni()(m_tabella, colonna);
            else if (const CampoSchema* descritto = CampiSchema::Trova(m_tabella, colonna))
                lunghezza = descritto->Caratteri();
            else if (const QSqlField f = struttura().field(campo->Colonne().value(0));
                     f.metaType().id() == QMetaType::QString) // the driver's length of other kinds is bytes
                lunghezza = qMax(0, f.length());
        }
        if (lunghezza > 0)
            box->setMaxLength(lunghezza);
    }
    for (auto it = m_campi.begin(); it != m_campi.end(); ++it)
        if ((*it)->Nome().compare(nome, Qt::CaseInsensitive) == 0) {
            *it = std::move(campo);
            return **it;
        }
    m_campi.push_back(std::move(campo));
    return *m_campi.back();
}

CampoRiga* GestPaginaRighe::Campo(const QString& nome) const {
    for (const auto& c : m_campi)
        if (c->Nome().compare(nome, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

CampoRiga& GestPaginaRighe::Campi::operator()(const QString& nome) const {
    CampoRiga* campo = c->Campo(nome);
    if (!campo)
        throw ErroreEsecuzione(5, QStringLiteral("Campo non registrato: ") + nome, QStringLiteral("GestPaginaRighe"));
    return *campo;
}

int GestPaginaRighe::Campi::Conta() const {
    return int(c->m_campi.size());
}

GestRecordset* GestPaginaRighe::AccessoDatiRighe() const {
    return m_recordset.get();
}

const QSqlRecord& GestPaginaRighe::struttura() const {
    if (!m_struttura) {
        m_struttura = std::make_unique<QSqlRecord>();
        if (sqlServe() && !m_tabella.isEmpty()) {
            const QSqlDatabase db = m_gestore->DatabaseConnessione(m_connessione);
            *m_struttura = db.record(m_tabella);
            if (m_struttura->isEmpty()) // PostgreSQL keeps unquoted names in lower case
                *m_struttura = db.record(m_tabella.toLower());
        }
    }
    return *m_struttura;
}

bool GestPaginaRighe::sqlServe() const {
    return m_gestore && m_gestore->EsisteConnessione(m_connessione);
}

// ---- hooks ----------------------------------------------------------------------------------------------

bool GestPaginaRighe::prima(OperRighe::Codice op, QVariant& rit, QVariantList dati) {
    if (!m_finestra || !m_abilitati.contains(op))
        return true;
    const QVariant risposta = m_finestra->PersLPaPri(op, rit, dati);
    return risposta.toString().trimmed() != QLatin1String("1");
}

bool GestPaginaRighe::prima(OperRighe::Codice op) {
    QVariant rit = QString();
    return prima(op, rit);
}

void GestPaginaRighe::dopo(OperRighe::Codice op, const QVariant& esito, QVariantList dati) {
    if (!m_finestra || !m_abilitati.contains(op))
        return;
    QVariant rit = esito;
    m_finestra->PersLPaDop(op, rit, dati);
}

// ---- reading --------------------------------------------------------------------------------------------

void GestPaginaRighe::ApriRighe(const QString& sql, const QVariant&, int, int) {
    m_sql = sql;
    m_rigaCorrente = -1;
    m_stato = NessunaRiga;
    leggiTutto(0, -1);
}

// The kind of literal a value of the working table's column is written as in a condition.
TipoLetterale GestPaginaRighe::tipoLetterale(const QString& colonna) const {
    const QMetaType::Type t = QMetaType::Type(struttura().field(colonna).metaType().id());
    if (t == QMetaType::Double || t == QMetaType::Float)
        return TipoLetterale::Doppio;
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short || t == QMetaType::UInt ||
        t == QMetaType::ULongLong)
        return TipoLetterale::Lungo;
    return TipoLetterale::Testo;
}

void GestPaginaRighe::apriRecordset(const QStringList& colonne, const QVariantList& valori) {
    if (!m_handle.isEmpty())
        m_recordset->ChiudiRecordset(m_handle);
    m_handle.clear();
    QStringList condizioni, ordine;
    for (const auto& c : m_campi) {
        if (c->iChiave != 1 || c->Composto())
            continue;
        const QString colonna = c->Colonne().first();
        if (c->iPadre == 2)
            condizioni.append(colonna + QStringLiteral(" = ") +
                              ggUtil().LetteraleSql(c->Testo().trimmed(), tipoLetterale(colonna)));
        else
            ordine.append(colonna);
    }
    if (m_soloRigaCorrente) {
        if (colonne.isEmpty())
            condizioni.append(QStringLiteral("1 = 0")); // the record-set a new row is written through
        for (int i = 0; i < colonne.size(); ++i) {
            const QVariant v = valori.value(i);
            if (!v.isValid() || v.isNull() || EUnNull(v))
                condizioni.append(colonne.at(i) + QStringLiteral(" IS NULL"));
            else
                condizioni.append(colonne.at(i) + QStringLiteral(" = ") +
                                  ggUtil().LetteraleSql(v, tipoLetterale(colonne.at(i))));
        }
    }
    QString sql = QStringLiteral("SELECT * FROM ") + m_tabella;
    if (!condizioni.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizioni.join(QStringLiteral(" AND "));
    if (!ordine.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordine.join(QStringLiteral(", "));
    m_handle = m_recordset->ApriRecordset(m_gestore, m_connessione, QString(), sql, false, 2);
}

void GestPaginaRighe::scartaRecordset() {
    if (!m_soloRigaCorrente) {
        apriRecordset();
        return;
    }
    if (!m_handle.isEmpty())
        m_recordset->ChiudiRecordset(m_handle);
    m_handle.clear();
}

void GestPaginaRighe::leggiTutto(int rigaDati, int colonna, const QVariantList& chiave, bool recordsetPronto) {
    if (!sqlServe())
        throw ErroreEsecuzione(91, QStringLiteral("Connessione delle righe non impostata"),
                               QStringLiteral("GestPaginaRighe"));
    {
        Occupato occupato(m_inOperazione); // the grid's reset must not look like the user's row change
        m_modello->Carica(m_gestore->DatabaseConnessione(m_connessione), m_sql);
        if (m_soloRigaCorrente) {
            if (!recordsetPronto)
                scartaRecordset(); // the row shown is read from the table when it is shown
        } else if (!recordsetPronto || m_handle.isEmpty()) {
            apriRecordset();
        }
        applicaColonneRegistrate();
    }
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
        m_modello->MostraRigaNuova(m_posInserimento > 0 ? int(m_posInserimento - 1) : -1);
        selezionaRigaGriglia(m_modello->RigaNuova());
        aggiornaContatore();
        return;
    }
    const int righe = m_modello->Righe();
    if (righe == 0) {
        m_rigaCorrente = -1;
        svuotaCampi(false);
        fotografa();
        cambiaStato(NessunaRiga);
        aggiornaContatore();
        if (m_modo != 0 && m_finestra)
            m_nuovaAutomatica = nuovo(false).isEmpty();
        return;
    }
    if (!chiave.isEmpty())
        if (const int trovata = trovaRiga(chiave); trovata >= 0)
            rigaDati = trovata;
    mostraRiga(qBound(0, rigaDati, righe - 1));
    if (colonna >= 0 && m_griglia && m_modello->columnCount() > colonna)
        m_griglia->setCurrentIndex(m_modello->index(m_modello->RigaGriglia(m_rigaCorrente), colonna));
}

int GestPaginaRighe::colonnaOrdine() const {
    if (!m_soloRigaCorrente)
        return -1;
    int colonna = -1;
    for (const auto& c : m_campi) {
        if (c->iChiave != 1 || c->Composto() || c->iPadre == 2)
            continue;
        if (colonna >= 0)
            return -1; // a key of several columns has no single order
        colonna = m_modello->Colonna(c->Colonne().first());
        if (colonna < 0)
            return -1;
    }
    return colonna >= 0 && m_modello->InOrdine(colonna) ? colonna : -1;
}

QVariant GestPaginaRighe::valoreOrdine(const QVariantList& chiave) const {
    const int colonna = colonnaOrdine();
    int i = 0;
    for (const auto& c : m_campi) {
        if (c->iChiave != 1 || c->Composto())
            continue;
        if (colonna >= 0 && m_modello->Colonna(c->Colonne().first()) == colonna)
            return chiave.value(i);
        ++i;
    }
    return QVariant();
}

QVariant GestPaginaRighe::valoreOrdineRiga(int rigaDati) const {
    const int colonna = colonnaOrdine();
    return colonna >= 0 ? m_modello->Valore(m_modello->RigaGriglia(rigaDati), colonna) : QVariant();
}

QVariant GestPaginaRighe::minimoOrdine(const QVariant& a, const QVariant& b) {
    if (!ModelloRighe::Numerico(a) || !ModelloRighe::Numerico(b))
        return QVariant(); // no order known: every row is read
    return a.toDouble() <= b.toDouble() ? a : b;
}

bool GestPaginaRighe::rileggiDa(const QVariant& da) {
    const int colonna = colonnaOrdine();
    if (colonna < 0 || !sqlServe())
        return false;
    Occupato occupato(m_inOperazione);
    return m_modello->RileggiDa(m_gestore->DatabaseConnessione(m_connessione), m_sql, colonna, da);
}

QVariantList GestPaginaRighe::chiaveRiga(int rigaDati) const {
    QVariantList chiave;
    for (const auto& c : m_campi)
        if (c->iChiave == 1 && !c->Composto())
            chiave.append(
                m_modello->Valore(m_modello->RigaGriglia(rigaDati), m_modello->Colonna(c->Colonne().first())));
    return chiave;
}

int GestPaginaRighe::trovaRiga(const QVariantList& chiave) const {
    std::vector<int> colonne; // the grid column of each key field, in the order of chiaveRiga
    int ordine = -1;          // the place in the key of the column the grid is in order of
    const int colonnaInOrdine = colonnaOrdine();
    for (const auto& c : m_campi)
        if (c->iChiave == 1 && !c->Composto()) {
            colonne.push_back(m_modello->Colonna(c->Colonne().first()));
            if (colonne.back() >= 0 && colonne.back() == colonnaInOrdine)
                ordine = int(colonne.size()) - 1;
        }
    if (int(colonne.size()) != chiave.size())
        return -1;
    auto uguale = [&](int r) {
        const int linea = m_modello->RigaGriglia(r);
        for (std::size_t i = 0; i < colonne.size(); ++i)
            if (!uguali(m_modello->Valore(linea, colonne[i]), chiave.at(int(i))))
                return false;
        return true;
    };
    if (ordine >= 0 && ModelloRighe::Numerico(chiave.at(ordine))) { // the grid in key order: looked up
        const int r = m_modello->PrimaDa(colonnaInOrdine, chiave.at(ordine));
        return r < m_modello->Righe() && uguale(r) ? r : -1;
    }
    for (int r = 0; r < m_modello->Righe(); ++r)
        if (uguale(r))
            return r;
    return -1;
}

bool GestPaginaRighe::posizionaRecordset(int rigaDati) {
    if (m_handle.isEmpty() && (!m_soloRigaCorrente || rigaDati < 0 || rigaDati >= m_modello->Righe()))
        return false;
    QStringList colonne;
    QVariantList attesi;
    for (const auto& c : m_campi)
        if (c->iChiave == 1 && !c->Composto() && m_modello->Colonna(c->Colonne().first()) >= 0) {
            colonne.append(c->Colonne().first());
            attesi.append(
                m_modello->Valore(m_modello->RigaGriglia(rigaDati), m_modello->Colonna(c->Colonne().first())));
        }
    auto corrisponde = [&] {
        for (int i = 0; i < colonne.size(); ++i)
            if (!uguali(m_recordset->ValoreCampoGrezzo(m_handle, colonne.at(i)), attesi.at(i)))
                return false;
        return true;
    };
    if (m_soloRigaCorrente) { // the row's record-set, read again unless it holds that row
        if (!m_handle.isEmpty() && !m_recordset->FineRecordset(m_handle) && corrisponde())
            return true;
        apriRecordset(colonne, attesi);
        return !m_recordset->FineRecordset(m_handle) && corrisponde();
    }
    ModelloRecordset* rs = m_recordset->RecordsetDao(m_handle);
    if (rigaDati >= 0 && rigaDati < rs->ContaRecord()) {
        rs->ImpostaBookmark(rs->BookmarkRiga(rigaDati));
        if (corrisponde())
            return true;
    }
    if (colonne.isEmpty())
        return false;
    // the grid's order differs from the key order: look the row up by its key
    for (m_recordset->PrimoRecord(m_handle); !m_recordset->FineRecordset(m_handle);
         m_recordset->RecordSuccessivo(m_handle))
        if (corrisponde())
            return true;
    return false;
}

bool GestPaginaRighe::posizionaRecordsetSuChiave(const QVariantList& chiave) {
    QStringList colonne;
    for (const auto& c : m_campi)
        if (c->iChiave == 1 && !c->Composto())
            colonne.append(c->Colonne().first());
    if (m_handle.isEmpty() || colonne.isEmpty() || colonne.size() != chiave.size())
        return false;
    for (m_recordset->PrimoRecord(m_handle); !m_recordset->FineRecordset(m_handle);
         m_recordset->RecordSuccessivo(m_handle)) {
        bool uguale = true;
        for (int i = 0; uguale && i < colonne.size(); ++i)
            uguale = uguali(m_recordset->ValoreCampoGrezzo(m_handle, colonne.at(i)), chiave.at(i));
        if (uguale)
            return true;
    }
    return false;
}

QString GestPaginaRighe::testoDaMostrare(const CampoRiga& campo, const QVariant& valore) const {
    return ModelloRighe::TestoDi(valore, campo.Composto() ? QString() : campo.osMaschera, m_formatoData);
}

void GestPaginaRighe::mostraRiga(int rigaDati, bool chiamaHook) {
    const bool trovato = posizionaRecordset(rigaDati);
    for (const auto& c : m_campi) {
        QStringList valori;
        for (const QString& colonna : c->Colonne()) {
            QVariant v;
            if (trovato)
                v = m_recordset->ValoreCampoGrezzo(m_handle, colonna);
            else
                v = m_modello->Valore(m_modello->RigaGriglia(rigaDati), m_modello->Colonna(colonna));
            valori.append(testoDaMostrare(*c, v));
        }
        c->ImpostaTesto(c->Composto() ? c->Unisci(valori) : valori.value(0));
        if (c->Controllo())
            UtilGenerali::ImpostaColoreSfondo(c->Controllo(), -1);
    }
    m_rigaCorrente = rigaDati;
    m_chiaviLibere = false;
    chiaviModificabili(false);
    fotografa();
    {
        Occupato occupato(m_inOperazione);
        selezionaRigaGriglia(m_modello->RigaGriglia(rigaDati));
    }
    cambiaStato(Consultazione);
    aggiornaContatore();
    if (chiamaHook)
        dopo(OperRighe::RigaMostrata);
}

void GestPaginaRighe::svuotaCampi(bool valoriNuovi) {
    for (const auto& c : m_campi) {
        if (c->iPadre == 2)
            continue; // the key the window's rows share stays
        c->ImpostaTesto(valoriNuovi ? c->osAzzCampo : QString());
        if (c->Controllo())
            UtilGenerali::ImpostaColoreSfondo(c->Controllo(), -1);
    }
}

bool GestPaginaRighe::rigaCambiata() const {
    for (std::size_t i = 0; i < m_campi.size(); ++i)
        if (m_campi[i]->Testo() != m_fotografia.value(int(i)))
            return true;
    return m_finestra && m_finestra->ModificheFuoriCampi();
}

GestPaginaRighe::PassoSenzaModifiche::PassoSenzaModifiche(GestPaginaRighe* controller) {
    if (!controller || controller->m_stato == NessunaRiga || controller->rigaCambiata())
        return;
    m_controller = controller;
    m_stato = controller->m_stato;
    m_riga = controller->m_rigaCorrente;
}

GestPaginaRighe::PassoSenzaModifiche::~PassoSenzaModifiche() {
    if (m_controller && m_controller->m_stato == m_stato && m_controller->m_rigaCorrente == m_riga)
        m_controller->fotografa();
}

void GestPaginaRighe::fotografa() {
    m_fotografia.clear();
    for (const auto& c : m_campi)
        m_fotografia.append(c->Testo());
}

void GestPaginaRighe::cambiaStato(int stato) {
    if (stato == m_stato)
        return;
    m_stato = stato;
    chiaviModificabili(stato == Inserimento);
    dopo(OperRighe::CambioStato, QString(), {stato});
}

void GestPaginaRighe::chiaviModificabili(bool si) {
    for (const auto& c : m_campi)
        if (c->iChiave == 1 && c->iPadre != 2)
            if (auto* box = qobject_cast<QLineEdit*>(c->Controllo()))
                box->setReadOnly(m_modo == 0 || !(si || m_chiaviLibere));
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
    if (!m_griglia || linea < 0 || linea >= m_modello->rowCount())
        return;
    const QModelIndex attuale = m_griglia->currentIndex();
    if (attuale.isValid() && attuale.row() == linea)
        return; // the user's choice in the grid, with the rows selected with it, stays as it is
    const int colonna = m_colonnaFuoco >= 0 ? m_colonnaFuoco : (attuale.isValid() ? attuale.column() : 0);
    const QModelIndex indice = m_modello->index(linea, qBound(0, colonna, qMax(0, m_modello->columnCount() - 1)));
    m_griglia->selectionModel()->setCurrentIndex(indice,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_griglia->scrollTo(indice);
}

void GestPaginaRighe::applicaColonneRegistrate() {
    if (!m_griglia)
        return;
    for (const auto& c : m_campi) {
        QStringList nomi = c->Colonne();
        if (!c->vColonna.toString().trimmed().isEmpty())
            nomi.prepend(c->vColonna.toString().trimmed());
        const int colonna = m_modello->Colonna(nomi.first());
        if (c->iNascosto == -1) {
            for (const QString& n : std::as_const(nomi))
                if (const int i = m_modello->Colonna(n); i >= 0)
                    m_griglia->setColumnHidden(i, true);
            continue;
        }
        if (colonna < 0)
            continue;
        if (!c->vTitolo.toString().trimmed().isEmpty())
            m_modello->ImpostaTitolo(colonna, c->vTitolo.toString().trimmed());
        if (!c->vFormato.toString().trimmed().isEmpty())
            m_modello->ImpostaFormato(colonna, c->vFormato.toString().trimmed());
    }
}

// ---- grid -----------------------------------------------------------------------------------------------

void GestPaginaRighe::LarghezzaColonnaRighe(const QVariant& colonna, double twips) {
    const int c = m_modello->Colonna(colonna);
    if (!m_griglia || c < 0)
        return;
    if (twips <= 0)
        m_griglia->setColumnHidden(c, true);
    else // a width too narrow for the caption would cut it
        m_griglia->setColumnWidth(c, qMax(Twips::InPixel(twips), LarghezzaTitolo(*m_griglia, c)));
}

void GestPaginaRighe::TitoliInteri() {
    if (!m_griglia || !m_griglia->model())
        return;
    for (int c = 0; c < m_griglia->model()->columnCount(); ++c)
        if (!m_griglia->isColumnHidden(c) && m_griglia->columnWidth(c) < LarghezzaTitolo(*m_griglia, c))
            m_griglia->setColumnWidth(c, LarghezzaTitolo(*m_griglia, c));
}

void GestPaginaRighe::ImpostaTitoloColonna(const QVariant& colonna, const QString& titolo) {
    const int c = m_modello->Colonna(colonna);
    m_modello->ImpostaTitolo(c, titolo);
    if (m_griglia && c >= 0 && m_griglia->columnWidth(c) < LarghezzaTitolo(*m_griglia, c))
        m_griglia->setColumnWidth(c, LarghezzaTitolo(*m_griglia, c));
}

void GestPaginaRighe::MostraColonna(const QVariant& colonna, int visibile, int) {
    const int c = m_modello->Colonna(colonna);
    if (m_griglia && c >= 0)
        m_griglia->setColumnHidden(c, visibile == 0);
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
    if (m_griglia && m_griglia->currentIndex().isValid())
        grigliaCambiata(m_griglia->currentIndex().row());
    RecCorrSuTot(corrente, totale);
}

void GestPaginaRighe::Ridimensiona() {
    if (m_griglia)
        m_griglia->updateGeometry();
}

QList<int> GestPaginaRighe::RigheSelezionate() const {
    QList<int> righe;
    if (m_griglia && m_griglia->selectionModel())
        for (const QModelIndex& i : m_griglia->selectionModel()->selectedRows())
            if (const int r = m_modello->RigaDati(i.row()); r >= 0 && !righe.contains(r))
                righe.append(r);
    if (righe.isEmpty() && m_stato == Consultazione && m_rigaCorrente >= 0)
        righe.append(m_rigaCorrente);
    std::sort(righe.begin(), righe.end());
    return righe;
}

void GestPaginaRighe::Riposiziona(const QVariant&, long riga, int colonna, long, long) {
    int destinazione = m_rigaCorrente;
    if (riga >= 1)
        destinazione = int(riga - 1);
    else if (m_rigaRitorno >= 1 && m_stato != Inserimento)
        destinazione = int(m_rigaRitorno - 1);
    const QVariantList chiave = riga < 1 && m_rigaCorrente >= 0 ? chiaveRiga(m_rigaCorrente) : QVariantList();
    Occupato occupato(m_inOperazione);
    m_modello->TogliRigaNuova();
    leggiTutto(destinazione, colonna, chiave);
}

void GestPaginaRighe::RimostraRighe() {
    Occupato occupato(m_inOperazione);
    if (m_stato == Inserimento)
        m_modello->TogliRigaNuova();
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
    if (attributo == QLatin1String("type"))
        return 10;
    if (attributo == QLatin1String("name") || attributo == QLatin1String("sourcefield") ||
        attributo == QLatin1String("sourcetable"))
        return QString();
    if (attributo == QLatin1String("dataupdatable"))
        return false;
    if (attributo == QLatin1String("size") || attributo == QLatin1String("fieldsize"))
        return 0;
    return QVariant();
}
