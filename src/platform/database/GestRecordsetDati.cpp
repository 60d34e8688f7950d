/*
 * Runs a query, keeps its rows and lets one handle read, walk and write them. The constructor
 * takes the source tables from the SQL text, describes the columns, then either keeps the driver's
 * result or copies the rows into m_celle. Nuovo, Modifica or CopiaDa prepares m_buffer, Imposta
 * marks the fields to write, and Aggiorna sends them; the stored row changes only after the
 * database has accepted the statement. Updates and deletes find their row by the primary key,
 * which the query must have read. A grid model, once asked for, is told of changed rows and
 * positions.
 */
#include "GestRecordsetDati.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

#include "CampiSchema.h"
#include "DialettoSql.h"
#include "GestRecordset.h"
#include "ErroriDatabase.h"
#include "LunghezzaColonne.h"
#include "PassoSqlite.h"
#include "Riconnessione.h"
#include "RisultatoPg.h"
#include "GestRecordsetModello.h"
#include "TipiCampo.h"
#include "TransazioniConnessione.h"
#include "Varianti.h"

namespace {

const QString kOrigine = QStringLiteral("GestRecordset");
// What a lost connection left undone, as the user is told.
const QString kNonLetto = QStringLiteral("i dati non sono stati letti");
const QString kNonAggiunta = QStringLiteral("la riga nuova non è stata salvata");
const QString kNonModificata = QStringLiteral("la modifica della riga non è stata salvata");
const QString kNonCancellata = QStringLiteral("la riga non è stata cancellata");

// "Table.Col" gives "Col"; a name without a dot comes back whole.
QString parteNome(const QString& nome) {
    const int punto = nome.lastIndexOf(QLatin1Char('.'));
    return punto >= 0 ? nome.mid(punto + 1) : nome;
}

// The tables named after FROM and JOIN, and whether the statement reads more than one table.
QStringList tabelleDi(const QString& sql, bool& multipla) {
    // Blanks and opening brackets may stand before the name, so "FROM (a INNER JOIN b" gives a and
    // b.
    static const QRegularExpression daJoin(QStringLiteral("\\b(?:from|join)[\\s(]+([A-Za-z_][A-Za-z0-9_]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // "FROM a, b" lists only a, but the comma sets `multipla`, so a is not taken as a table that
    // can be written.
    static const QRegularExpression altre(QStringLiteral("\\bjoin\\b|\\bunion\\b|\\bfrom\\s+[A-Za-z0-9_]+\\s*,"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList tabelle;
    auto it = daJoin.globalMatch(sql);
    while (it.hasNext()) {
        const QString t = it.next().captured(1).toLower();
        if (!tabelle.contains(t))
            tabelle.append(t);
    }
    multipla = altre.match(sql).hasMatch();
    return tabelle;
}

// A text is trimmed and read with a dot as decimal sign: " 12.5 " gives 12.5, while "12,5" is not
// a number here and gives 0.
double comeDouble(const QVariant& v) {
    if (TipiCampo::Numerico(v))
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QVariant intero(const QVariant& v, qint64 minimo, qint64 massimo, const QString& campo) {
    if (!v.isValid() || v.isNull())
        return 0;
    const double d = comeDouble(v);
    // The range is tested on the double, before the conversion: 3,000,000,000 read as a 32-bit
    // integer raises an overflow instead of wrapping. Within range the value is rounded, so 2.5
    // gives 3.
    if (d < double(minimo) - 0.5 || d > double(massimo) + 0.5)
        ErroriDatabase::Solleva(NumeriErrore::Overflow, QStringLiteral("Overflow nella lettura del campo ") + campo,
                                kOrigine);
    return int(qRound64(d));
}

// Makes a cell's value `v` the value of its kind (see GestRecordset::ValoreCampo), in place: a loop reading
// field after field moves no value about. `colonna` false for a column of a queried table that the query did
// not select. Null is kept when `grezzo`.
void inTipo(QVariant& v, int tipo, bool grezzo, bool colonna, const QString& campo) {
    const bool nullo = !v.isValid() || v.isNull();
    // Raw reading ignores the kind and tells two cases apart: a Null becomes ValoreNull(), a
    // column the query did not select stays an empty variant.
    if (grezzo) {
        if (nullo && colonna)
            v = ValoreNull();
        return;
    }
    switch (tipo) {
    case TipoValore::Doppio:
        v = nullo ? 0.0 : comeDouble(v);
        return;
    case TipoValore::Lungo:
        v = intero(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), campo);
        return;
    case TipoValore::Intero:
        v = intero(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), campo);
        return;
    case TipoValore::Testo:
        if (nullo)
            v = QString();
        else if (v.metaType().id() != QMetaType::QString)
            v = v.toString();
        return;
    case TipoValore::Data:
        if (nullo) {
            v = QVariant();
        } else if (v.metaType().id() == QMetaType::QString) {
            // A text that cannot be read as a date stays a text, so the caller still sees what was
            // stored.
            const QVariant data = DialettoSql::DataDaTesto(v.toString());
            if (data.isValid())
                v = data;
        }
        return;
    default:
        if (nullo)
            v = QVariant();
        return;
    }
}

} // namespace

RecordsetAperto::RecordsetAperto(const QSqlDatabase& db, const QString& sql, bool aggiornabile)
    : m_db(db), m_dialetto(DialettoDi(db)), m_aggiornabile(aggiornabile) {
    bool multipla = false;
    m_tabelleQuery = tabelleDi(sql, multipla);
    // Only a one-table statement gets a table to write; otherwise m_tabella stays blank and
    // richiediScrittura refuses every write.
    if (!multipla && !m_tabelleQuery.isEmpty())
        m_tabella = m_tabelleQuery.first();

    Riconnessione::Ripristina(m_db);
    QSqlQuery q(m_db);
    // Qt takes this setting into account only when it is given before exec.
    q.setForwardOnly(DialettoSql::LetturaSoloAvanti(m_dialetto));
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonLetto);
    descriviColonne(q.record(), multipla);
    // A read-only result the driver already holds in memory is used where it is, with no copy. An
    // updatable one goes into m_celle, because inserts, edits and deletes change the rows in
    // place. A negative size means the driver cannot tell the number of rows, so they have to be
    // read one by one.
    if (!m_aggiornabile && DialettoSql::RisultatoInMemoria(m_dialetto) && q.size() >= 0) {
        m_righe = q.size();
        m_prossimoId = m_righe;
        m_risultato.emplace(std::move(q));
        // Made from the member and not from `q`, which the line above has emptied.
        m_lettorePg = RisultatoPg::DiQuery(m_db, *m_risultato);
        return;
    }
    leggiRighe(q);
}

void RecordsetAperto::descriviColonne(const QSqlRecord& record, bool multipla) {
    m_colonne = record.count();
    QHash<QString, QSet<QString>> dateDi;
    for (int c = 0; c < m_colonne; ++c) {
        const QSqlField campo = record.field(c);
        m_nomi.append(campo.name());
        // When the driver names no table, a one-table query lends its own to the column. An
        // expression gets it too, which is why calcolaAttributi checks that the column exists
        // before calling it writable.
        QString origine = campo.tableName().toLower();
        if (origine.isEmpty() && m_tabelleQuery.size() == 1 && !multipla)
            origine = m_tabelleQuery.first();
        m_origine.push_back(origine);
        bool data = false;
        // SQLite has no date type of its own, so the date columns are asked of the table's
        // description. The hash keeps the answer, and a table that gives twenty columns is asked
        // once.
        if (m_dialetto == Dialetto::SQLite && !origine.isEmpty()) {
            auto it = dateDi.find(origine);
            if (it == dateDi.end())
                it = dateDi.insert(origine, DialettoSql::ColonneData(m_db, origine));
            data = it->contains(parteNome(campo.name()).toLower());
        }
        m_data.push_back(data);
        m_tipoDriver.push_back(campo.metaType().id());
        m_lunghezza.push_back(campo.length());
    }
}

void RecordsetAperto::leggiRighe(QSqlQuery& q) {
    m_celle.Azzera(m_colonne);
    // The next id rises with the row count, so ids given to rows added later follow those of the
    // loaded rows, which are their row numbers.
    const auto contata = [&] {
        ++m_prossimoId;
        ++m_righe;
    };
    // False means either no rows or a failed read. Without the look at lastError a broken read
    // would pass for an empty record-set.
    if (!q.next()) {
        if (q.lastError().isValid())
            ErroriDatabase::Solleva(q.lastError(), kOrigine);
        return;
    }
    m_celle.Aggiungi([&](int c) { return q.value(c); });
    contata();
    // SQLite: the driver has read the first record; the others are stepped on its own statement and kept as
    // SQLite hands them out.
    if (auto passo = PassoSqlite::DiQuery(q)) {
        while (passo->Successivo()) {
            m_celle.AggiungiDaSqlite(passo->Istruzione());
            contata();
        }
        return;
    }
    while (q.next()) {
        m_celle.Aggiungi([&](int c) { return q.value(c); });
        contata();
    }
    if (q.lastError().isValid())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
}

RecordsetAperto::~RecordsetAperto() = default;

ModelloRecordset* RecordsetAperto::modello() {
    // Made on the first request: a record-set no grid shows has no model to notify. Later calls
    // answer the same object, until SubentraA moves it to a replacement.
    if (!m_modello)
        m_modello = std::make_unique<ModelloRecordset>(this);
    return m_modello.get();
}

AttributiCampo RecordsetAperto::attributi(int colonna) const {
    // Worked out once per column: a grid asks for the flags of every cell it paints.
    if (m_attributi.empty())
        for (int c = 0; c < m_colonne; ++c)
            m_attributi.push_back(calcolaAttributi(c));
    return m_attributi.at(colonna);
}

AttributiCampo RecordsetAperto::calcolaAttributi(int colonna) const {
    AttributiCampo a;
    a.nome = m_nomi.at(colonna);
    a.colonnaOrigine = parteNome(a.nome);
    a.tabellaOrigine = m_origine[colonna];
    if (a.tabellaOrigine.isEmpty() && a.nome.contains(QLatin1Char('.')))
        a.tabellaOrigine = a.nome.left(a.nome.lastIndexOf(QLatin1Char('.'))).toLower();
    // Compared before the schema's spelling replaces the table name below: m_tabella is in lower
    // case, and the schema's name need not be.
    const bool dellaTabella = m_aggiornabile && !m_tabella.isEmpty() && a.tabellaOrigine == m_tabella;
    if (const CampoSchema* c = CampiSchema::Trova(a.tabellaOrigine, a.colonnaOrigine)) {
        a.tabellaOrigine = c->tabella;
        a.colonnaOrigine = c->colonna;
        a.tipo = c->TipoDao();
        a.dimensione = c->Dimensione();
        a.caratteri = c->Caratteri();
        a.aggiornabile = dellaTabella && c->Aggiornabile();
        return a;
    }
    // For a column the schema does not describe, m_data comes first, since the driver's type alone
    // may not show that an SQLite column holds dates.
    a.tipo = m_data[colonna] ? TipiCampo::Data : TipiCampo::TipoDaDriver(m_tipoDriver[colonna]);
    a.dimensione = m_lunghezza[colonna] > 0 ? m_lunghezza[colonna] : 0;
    a.caratteri = a.tipo == TipiCampo::Testo ? a.dimensione : 0;
    // An expression of a one-table query is credited to the table by the driver: only a real column is written.
    a.aggiornabile = dellaTabella && DialettoSql::CampoEsiste(m_db, m_tabella, a.colonnaOrigine) &&
                     !DialettoSql::ColonneContatore(m_db, m_tabella).contains(a.colonnaOrigine.toLower());
    return a;
}

AttributiCampo RecordsetAperto::attributi(const QString& campo) const {
    const int indice = indiceCampo(campo);
    if (indice == kAssente)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                QStringLiteral("Elemento non trovato nell'insieme: campo ") + campo, kOrigine);
    return attributi(indice);
}

// Until the first insert or delete the ids are implicit: row r has id r and m_id stays empty. They
// are written out here while m_righe still has its old value. With 3 rows the ids are 0, 1, 2;
// deleting row 1 leaves 0, 2, and rigaDaId(2) then answers row 1.
void RecordsetAperto::fissaBookmark() {
    if (!m_id.empty() || m_righe == 0)
        return;
    m_id.resize(std::size_t(m_righe));
    for (int r = 0; r < m_righe; ++r)
        m_id[std::size_t(r)] = r;
}

// Answers -1 for the id of a row that has been removed, so a stale bookmark does not land on
// another record.
int RecordsetAperto::rigaDaId(int id) const {
    if (m_id.empty())
        return id >= 0 && id < m_righe ? id : -1;
    for (int r = 0; r < m_righe; ++r)
        if (m_id[r] == id)
            return r;
    return -1;
}

// `prima` is the position read before the move; when the move ends where it began, the model hears
// nothing.
void RecordsetAperto::notificaPosizione(int prima) {
    if (m_modello && Posizione() != prima)
        m_modello->posizioneCambiata();
}

void RecordsetAperto::Primo() {
    const int prima = Posizione();
    // With no rows, 0 equals m_righe, so the record-set simply stands past its end.
    m_pos = 0;
    m_cancellato = false;
    notificaPosizione(prima);
}

void RecordsetAperto::Successivo() {
    const int prima = Posizione();
    if (m_cancellato) { // the deleted record's place is already taken by the one that followed it
        m_cancellato = false;
        notificaPosizione(prima);
        return;
    }
    if (Fine())
        ErroriDatabase::Solleva(NumeriErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente"), kOrigine);
    ++m_pos;
    notificaPosizione(prima);
}

void RecordsetAperto::VaiARiga(int riga) {
    const int prima = Posizione();
    // Any row outside the range ends past the last record: with 5 rows both -1 and 9 give position
    // 5.
    m_pos = riga < 0 ? m_righe : qMin(riga, m_righe);
    m_cancellato = false;
    notificaPosizione(prima);
}

bool RecordsetAperto::colonnaScrivibile(int colonna) const {
    return colonna >= 0 && colonna < m_colonne && attributi(colonna).aggiornabile;
}

// Makes the row current, then takes the same road as ModificaRecord and AggiornaRecord. Modifica
// refills the buffer, so an insert or edit that was pending is lost. When the write fails the edit
// is dropped before the error goes on, and the record-set is not left in edit mode.
void RecordsetAperto::ScriviCella(int riga, int colonna, const QVariant& valore) {
    VaiARiga(riga);
    Modifica();
    try {
        m_buffer[colonna] = DialettoSql::ValorePerScrittura(m_dialetto, valore);
        m_impostato[colonna] = true;
        Aggiorna();
    } catch (const ErroreEsecuzione&) {
        AnnullaModifica();
        throw;
    }
}

// Looks for the old record by primary key, then, when no key can be used and both queries have the
// same columns, by equality of every value. Failing that it keeps the row number, up to the last
// row: old row 7 in a result of 5 rows gives 4. An empty result gives -1, which SubentraA turns
// into past the end.
int RecordsetAperto::rigaCorrispondente(const RecordsetAperto& vecchio, int riga) {
    if (!m_tabella.isEmpty())
        preparaScrittura();
    std::vector<std::pair<int, QVariant>> cercati; // column of this record-set, value in the old record
    for (int c : m_chiave) {
        const int v = vecchio.trovaSenzaErrore(m_nomi[c]);
        if (v < 0) {
            // Part of a key could match another record, so one missing column discards the whole
            // key.
            cercati.clear();
            break;
        }
        cercati.emplace_back(c, vecchio.grezza(riga, v));
    }
    if (cercati.empty() && vecchio.m_nomi == m_nomi) // no key read: the record with the same values
        for (int c = 0; c < m_colonne; ++c)
            cercati.emplace_back(c, vecchio.grezza(riga, c));
    if (!cercati.empty())
        for (int r = 0; r < m_righe; ++r) {
            bool uguale = true;
            for (const auto& [c, valore] : cercati)
                uguale = uguale && grezza(r, c) == valore;
            if (uguale)
                return r;
        }
    return qMin(riga, m_righe - 1);
}

void RecordsetAperto::SubentraA(RecordsetAperto& vecchio) {
    if (!vecchio.m_modello)
        return;
    const int riga = vecchio.Posizione();
    // Worked out before the model moves: reading the table's key may throw, and the old record-set
    // then still has its model.
    const int nuova = riga < 0 ? m_righe : rigaCorrispondente(vecchio, riga);
    m_modello = std::move(vecchio.m_modello);
    m_modello->ricollega(this);
    m_pos = nuova < 0 ? m_righe : nuova;
    // Sent without comparing positions, because the same row number may now hold a different
    // record.
    m_modello->posizioneCambiata();
}

void RecordsetAperto::richiediCorrente() const {
    if (!haCorrente())
        ErroriDatabase::Solleva(NumeriErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente"), kOrigine);
}

void RecordsetAperto::richiediScrittura() const {
    if (!m_aggiornabile)
        ErroriDatabase::Solleva(NumeriErroreDb::SolaLettura,
                                QStringLiteral("Impossibile aggiornare: il recordset è di sola lettura"), kOrigine);
    if (m_tabella.isEmpty())
        ErroriDatabase::Solleva(NumeriErroreDb::TabellaSenzaChiave,
                                QStringLiteral("Impossibile aggiornare: la query non legge una sola tabella"),
                                kOrigine);
}

// Name resolution: once per name and record-set. The next name in reading order is tried first, then the names
// read before, then the hash of every name resolved.
int RecordsetAperto::indiceCampo(const QString& nome) const {
    constexpr std::size_t kNomiInOrdine = 64;
    const std::size_t letti = m_nomiLetti.size();
    // Loops read the same fields in the same order. After A, B, C have been read on the first row
    // the expected name goes back to A, so on the following rows each lookup costs one comparison.
    if (m_nomeAtteso < letti && StessoTesto(m_nomiLetti[m_nomeAtteso].first, nome)) {
        const int indice = m_nomiLetti[m_nomeAtteso].second;
        if (++m_nomeAtteso == letti)
            m_nomeAtteso = 0;
        return indice;
    }
    for (std::size_t i = 0; i < letti; ++i)
        if (m_nomiLetti[i].first == nome) {
            m_nomeAtteso = (i + 1) % letti;
            return m_nomiLetti[i].second;
        }
    const auto it = m_cache.constFind(nome);
    // An absent column (kAssente) is remembered like a found one; an unknown name throws inside
    // risolvi and is not stored.
    const int indice = it != m_cache.constEnd() ? it.value() : risolvi(nome);
    if (it == m_cache.constEnd())
        m_cache.insert(nome, indice);
    if (letti < kNomiInOrdine) {
        m_nomiLetti.emplace_back(nome, indice);
        m_nomeAtteso = 0; // after the newest name the reading order starts again
    }
    return indice;
}

// Answers -1 instead of throwing. An exact name wins; then "Ordini.Data" finds a column "Data"
// whose origin is ordini. A bare "Data" finds a lone "Ordini.Data", but answers -1 when
// "Clienti.Data" stands beside it, since nothing says which is meant.
int RecordsetAperto::trovaSenzaErrore(const QString& nome) const {
    for (int c = 0; c < m_colonne; ++c)
        if (m_nomi[c].compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    const QString bare = parteNome(nome);
    const QString tabella = nome.contains(QLatin1Char('.')) ? nome.left(nome.lastIndexOf(QLatin1Char('.'))) : QString();
    std::vector<int> candidati;
    for (int c = 0; c < m_colonne; ++c)
        if (parteNome(m_nomi[c]).compare(bare, Qt::CaseInsensitive) == 0)
            candidati.push_back(c);
    if (candidati.empty())
        return -1;
    if (tabella.isEmpty()) // a bare name: the one column of that name
        return candidati.size() == 1 ? candidati.front() : -1;
    // A qualified name: the column of that table, when the driver tells where each column comes from.
    for (int c : candidati)
        if (m_origine[c].compare(tabella, Qt::CaseInsensitive) == 0)
            return c;
    if (candidati.size() != 1)
        return -1;
    const int unico = candidati.front();
    // A column aliased with a table prefix names its own table, so its origin is not unknown even
    // when the driver gives none.
    const bool qualificato = m_nomi[unico].contains(QLatin1Char('.'));
    if (!qualificato && m_origine[unico].isEmpty())
        return unico; // origin unknown: the one bare column of that name
    // The column belongs to another table: it stands in only when the named table has no such column
    // (a document's expense rows read through the joined expense master).
    if (m_tabelleQuery.contains(tabella.toLower()) && DialettoSql::CampoEsiste(m_db, tabella, bare))
        return -1;
    return unico;
}

// There are two ways of not finding a name. "Table.Col" that exists in a queried table but was not
// selected answers kAssente, which reading turns into an empty value; any other name throws, so a
// misspelt field is noticed.
int RecordsetAperto::risolvi(const QString& nome) const {
    const int trovato = trovaSenzaErrore(nome);
    if (trovato >= 0)
        return trovato;
    const int punto = nome.lastIndexOf(QLatin1Char('.'));
    if (punto > 0) {
        const QString tabella = nome.left(punto);
        if (m_tabelleQuery.contains(tabella.toLower()) && DialettoSql::CampoEsiste(m_db, tabella, nome.mid(punto + 1)))
            return kAssente;
    }
    ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                            QStringLiteral("Elemento non trovato nell'insieme: campo ") + nome, kOrigine);
}

QVariant RecordsetAperto::leggibile(int colonna, const QVariant& grezzo) const {
    if (m_data[colonna] && grezzo.metaType().id() == QMetaType::QString) {
        const QVariant data = DialettoSql::DataDaTesto(grezzo.toString());
        if (data.isValid())
            return data;
    }
    return grezzo;
}

// Rows come from one of three places: the copied cells, the PostgreSQL reader or the driver's
// result. In the last case reading moves the query's own cursor, even though the method is const;
// testing at() first saves a seek for each further column of the same row.
QVariant RecordsetAperto::grezza(int riga, int colonna) const {
    if (!m_risultato)
        return m_celle.Valore(riga, colonna);
    if (m_lettorePg)
        return m_lettorePg->Valore(riga, colonna);
    if (m_risultato->at() != riga)
        m_risultato->seek(riga);
    return m_risultato->value(colonna);
}

QVariant RecordsetAperto::cella(int riga, int colonna) const {
    return leggibile(colonna, grezza(riga, colonna));
}

// While an insert or edit is pending, fields are read from the buffer: a value just set can be
// read back before Aggiorna, and a new record needs no current row.
QVariant RecordsetAperto::cellaCorrente(int colonna) const {
    if (m_modo != Modo::Nessuno)
        return m_buffer[colonna];
    richiediCorrente();
    return grezza(m_pos, colonna);
}

// The direct road for doubles needs nothing pending, because m_celle keeps the old value until
// Aggiorna. Cells that give no number there, such as a text, go on to the general conversion,
// where "12.5" still reads as 12.5.
QVariant RecordsetAperto::Valore(const QString& campo, int tipo, bool grezzo) const {
    const int indice = indiceCampo(campo);
    // A column left out of the query reads as 0 for the numeric kinds, as a blank text for the
    // text kind, and as an empty variant otherwise or when raw.
    if (indice == kAssente) {
        QVariant assente;
        inTipo(assente, tipo, grezzo, false, campo);
        return assente;
    }
    // An amount or a quantity, as loops read them row after row: straight from the stored number.
    if (tipo == TipoValore::Doppio && !grezzo && m_modo == Modo::Nessuno && !m_risultato && haCorrente())
        if (const auto numero = m_celle.Numero(m_pos, indice))
            return *numero;
    QVariant cella = cellaCorrente(indice);
    // Only a date column of SQLite holds texts to turn into dates; every other cell is answered as stored.
    if (m_data[indice] && cella.metaType().id() == QMetaType::QString)
        cella = leggibile(indice, cella);
    inTipo(cella, tipo, grezzo, true, campo);
    return cella;
}

void RecordsetAperto::Nuovo() {
    richiediScrittura();
    // Nothing reaches the database yet and the current position stays. A field that is never set
    // remains unmarked, so the INSERT leaves it out and the column's default applies.
    m_buffer.assign(m_colonne, QVariant());
    m_impostato.assign(m_colonne, false);
    m_modo = Modo::Nuovo;
}

void RecordsetAperto::Modifica() {
    richiediScrittura();
    richiediCorrente();
    m_buffer.clear();
    // The buffer starts as a copy of the row so that untouched fields can be read during the edit;
    // only marked ones are written. m_celle can be read directly, since an updatable record-set
    // does not keep the driver's result.
    for (int c = 0; c < m_colonne; ++c)
        m_buffer.push_back(m_celle.Valore(m_pos, c));
    m_impostato.assign(m_colonne, false);
    m_modo = Modo::Modifica;
}

void RecordsetAperto::AnnullaModifica() {
    m_modo = Modo::Nessuno;
    m_buffer.clear();
    m_impostato.clear();
}

void RecordsetAperto::Imposta(const QString& campo, const QVariant& valore) {
    richiediScrittura();
    if (m_modo == Modo::Nessuno)
        ErroriDatabase::Solleva(NumeriErroreDb::AggiornaSenzaModifica,
                                QStringLiteral("Impostazione di un campo senza NuovoRecord o ModificaRecord"),
                                kOrigine);
    const int indice = indiceCampo(campo);
    // Reading a column the query left out gives an empty value; writing one is refused, as there
    // is no place to hold it.
    if (indice == kAssente)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                QStringLiteral("Elemento non trovato nell'insieme: campo ") + campo, kOrigine);
    m_buffer[indice] = DialettoSql::ValorePerScrittura(m_dialetto, valore);
    m_impostato[indice] = true;
}

// Learns, once per record-set, which columns belong to the table, which ones the database numbers
// and where the primary key stands. The write methods rely on m_diTabella and m_chiave, so this
// runs before they are used.
void RecordsetAperto::preparaScrittura() {
    if (m_schemaLetto)
        return;
    Riconnessione::Ripristina(m_db);
    const QSqlRecord tabella = m_db.record(m_tabella);
    // The driver answers an empty description when it could not ask: kept, it would make every later write of the
    // record-set write nothing and report no failure.
    if (tabella.isEmpty() && Riconnessione::Interrotta(m_db))
        ErroriDatabase::Solleva(NumeriErroreDb::ConnessionePersa,
                                ErroriDatabase::DescrizioneConnessionePersa(kNonModificata), kOrigine);
    const QSqlIndex primaria = m_db.primaryIndex(m_tabella);
    const QSet<QString> contatori = DialettoSql::ColonneContatore(m_db, m_tabella);
    m_contatore.assign(m_colonne, false);
    m_diTabella.assign(m_colonne, false);
    for (int c = 0; c < m_colonne; ++c) {
        const QString nome = parteNome(m_nomi[c]);
        m_diTabella[c] = tabella.indexOf(nome) >= 0;
        m_contatore[c] = contatori.contains(nome.toLower());
    }
    m_chiave.clear();
    for (int k = 0; k < primaria.count(); ++k) {
        int trovata = -1;
        for (int c = 0; c < m_colonne && trovata < 0; ++c)
            if (parteNome(m_nomi[c]).compare(primaria.fieldName(k), Qt::CaseInsensitive) == 0)
                trovata = c;
        // A key of two columns of which the query read one could touch several rows. The whole key
        // is dropped, and condizioneChiave then refuses updates and deletes.
        if (trovata < 0) {
            m_chiave.clear();
            break;
        }
        m_chiave.push_back(trovata);
    }
    // An empty description is not kept, so the next write asks again.
    m_schemaLetto = !tabella.isEmpty();
}

QString RecordsetAperto::condizioneChiave(std::vector<QVariant>& valori) const {
    if (m_chiave.empty())
        ErroriDatabase::Solleva(NumeriErroreDb::TabellaSenzaChiave,
                                QStringLiteral("Impossibile aggiornare: la tabella ") + m_tabella +
                                    QStringLiteral(" non ha una chiave primaria letta dalla query"),
                                kOrigine);
    QStringList parti;
    for (int c : m_chiave) {
        // Taken from the stored row and not from the buffer: an edit that changes the key must
        // still find the row under its old value.
        const QVariant v = m_celle.Valore(m_pos, c);
        // In SQL "= NULL" is never true, so a Null needs its own test and adds no value to bind.
        // With A = 5 and B Null the text is "A = ? AND B IS NULL" and one value is appended.
        if (!v.isValid() || v.isNull()) {
            parti.append(parteNome(m_nomi[c]) + QStringLiteral(" IS NULL"));
        } else {
            parti.append(parteNome(m_nomi[c]) + QStringLiteral(" = ?"));
            valori.push_back(v);
        }
    }
    return parti.join(QStringLiteral(" AND "));
}

void RecordsetAperto::Aggiorna() {
    if (m_modo == Modo::Nessuno)
        ErroriDatabase::Solleva(NumeriErroreDb::AggiornaSenzaModifica,
                                QStringLiteral("Aggiornamento senza NuovoRecord o ModificaRecord"), kOrigine);
    preparaScrittura();
    // a text too long for its column is refused here, before the database sees it
    for (int c = 0; c < m_colonne; ++c)
        if (m_impostato[c] && m_diTabella[c])
            if (const QString lungo = LunghezzaColonne::Eccedenza(
                    QString(), m_buffer[c], LunghezzaColonne::Massimo(m_tabella, parteNome(m_nomi[c])));
                !lungo.isEmpty())
                ErroriDatabase::Solleva(LunghezzaColonne::TestoTroppoLungo, lungo, kOrigine);
    if (m_modo == Modo::Nuovo)
        inserisci();
    else
        aggiornaEsistente();
    // Reached only when the write succeeded. After an error the record is still pending, so the
    // caller can correct a field and try again, or call AnnullaModifica.
    AnnullaModifica();
}

void RecordsetAperto::inserisci() {
    QStringList colonne;
    std::vector<QVariant> valori;
    for (int c = 0; c < m_colonne; ++c) {
        if (!m_impostato[c] || !m_diTabella[c])
            continue;
        colonne.append(parteNome(m_nomi[c]));
        valori.push_back(m_buffer[c]);
    }
    QString sql = QStringLiteral("INSERT INTO ") + m_tabella;
    // With no field set, an empty column list would not be valid SQL on every engine. With fields
    // A and B the text becomes "(A, B) VALUES (?, ?)".
    if (colonne.isEmpty())
        sql += QStringLiteral(" DEFAULT VALUES");
    else
        sql += QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
    // RETURNING * hands back the row as stored, with the numbers and defaults the database filled
    // in. On an engine without it the new row shows just what the buffer held.
    const bool returning = DialettoSql::SupportaReturning(m_dialetto);
    if (returning)
        sql += QStringLiteral(" RETURNING *");
    Riconnessione::Ripristina(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonAggiunta);
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!TransazioniConnessione::EseguiProtetta(m_db, q))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonAggiunta);
    std::vector<QVariant> riga = m_buffer;
    if (returning && q.next()) {
        const QSqlRecord r = q.record();
        for (int c = 0; c < m_colonne; ++c) {
            const int i = r.indexOf(parteNome(m_nomi[c]));
            if (i >= 0)
                riga[c] = q.value(i);
        }
    }
    // Read before the count grows: a position past the end would otherwise point to the new row.
    const bool eraAllaFine = Fine() && !m_cancellato;
    // The model is told before the rows change and again after, as Qt's item models require of an
    // insertion.
    if (m_modello)
        m_modello->inizioInserimento(m_righe);
    // The ids of the rows already there must be written out before the new one is appended, or
    // m_id would hold a single entry for many rows.
    fissaBookmark();
    m_celle.AggiungiValori(riga);
    m_id.push_back(m_prossimoId);
    m_idAggiunto = m_prossimoId++;
    ++m_righe;
    if (eraAllaFine) // the current position stays past the end, as before the insert
        m_pos = m_righe;
    if (m_modello)
        m_modello->fineInserimento();
}

void RecordsetAperto::aggiornaEsistente() {
    richiediCorrente();
    QStringList assegnazioni;
    std::vector<QVariant> valori;
    for (int c = 0; c < m_colonne; ++c) {
        if (!m_impostato[c] || !m_diTabella[c])
            continue;
        assegnazioni.append(parteNome(m_nomi[c]) + QStringLiteral(" = ?"));
        valori.push_back(m_buffer[c]);
    }
    // With nothing to write no statement is sent, and Aggiorna still closes the edit.
    if (assegnazioni.isEmpty())
        return;
    // Appends the key values after those of SET, in the order of the question marks, since binding
    // goes by position.
    const QString condizione = condizioneChiave(valori);
    Riconnessione::Ripristina(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("UPDATE ") + m_tabella + QStringLiteral(" SET ") +
                   assegnazioni.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + condizione))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonModificata);
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!TransazioniConnessione::EseguiProtetta(m_db, q))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonModificata);
    // The condition names only the key, so no row touched means the record was deleted, or its key
    // changed, since it was read.
    if (q.numRowsAffected() == 0)
        ErroriDatabase::Solleva(NumeriErrore::ConflittoScrittura,
                                QStringLiteral("Impossibile aggiornare: il record è stato eliminato o modificato "
                                               "da un altro utente"),
                                kOrigine);
    // Done after the database has accepted the row, so a later edit or delete builds its condition
    // from the new key values.
    for (int c = 0; c < m_colonne; ++c)
        if (m_impostato[c])
            m_celle.Imposta(m_pos, c, m_buffer[c]);
    if (m_modello)
        m_modello->rigaCambiata(m_pos);
}

void RecordsetAperto::Elimina() {
    richiediScrittura();
    richiediCorrente();
    // A pending edit belongs to the row that is about to go, and a pending insert is dropped with
    // it.
    if (m_modo != Modo::Nessuno)
        AnnullaModifica();
    preparaScrittura();
    std::vector<QVariant> valori;
    const QString condizione = condizioneChiave(valori);
    Riconnessione::Ripristina(m_db);
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("DELETE FROM ") + m_tabella + QStringLiteral(" WHERE ") + condizione))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonCancellata);
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!TransazioniConnessione::EseguiProtetta(m_db, q))
        ErroriDatabase::Solleva(q.lastError(), kOrigine, kNonCancellata);
    if (m_modello)
        m_modello->inizioRimozione(m_pos);
    m_celle.Rimuovi(m_pos);
    // Runs while m_righe still counts the removed row, so that row has an id to erase and the
    // others keep theirs.
    fissaBookmark();
    m_id.erase(m_id.begin() + m_pos);
    --m_righe;
    // m_pos does not move. Deleting row 2 of 5 puts the old row 3 at position 2, and the flag
    // makes the next Successivo stay there once, so a loop that deletes as it goes skips no
    // record.
    m_cancellato = true;
    if (m_modello) {
        m_modello->fineRimozione();
        // Sent even though the position number may be the same, because the record it stood on is
        // gone.
        m_modello->posizioneCambiata();
    }
}

void RecordsetAperto::PosizionaSuAggiunto() {
    // The added record is remembered by id, since deletes may have moved it to another row. If it
    // has been deleted itself, the search gives -1 and the error follows.
    const int riga = m_idAggiunto >= 0 ? rigaDaId(m_idAggiunto) : -1;
    if (riga < 0)
        ErroriDatabase::Solleva(NumeriErrore::NessunRecordCorrente,
                                QStringLiteral("Nessun record aggiunto a cui posizionarsi"), kOrigine);
    VaiARiga(riga);
}

// Opens a new record and fills it by bare column name, leaving the saving to the caller. The
// source is read from its stored row, so changes pending there are not copied.
void RecordsetAperto::CopiaDa(const RecordsetAperto& sorgente, bool soloComuni, bool senzaContatori) {
    sorgente.richiediCorrente();
    Nuovo();
    preparaScrittura();
    std::vector<bool> usata(sorgente.m_colonne, false);
    for (int c = 0; c < m_colonne; ++c) {
        // A column the database numbers stays unmarked when `senzaContatori` is set, so the INSERT
        // omits it and the copy gets a number of its own.
        if (!m_diTabella[c] || (senzaContatori && m_contatore[c]))
            continue;
        const int s = sorgente.trovaSenzaErrore(parteNome(m_nomi[c]));
        if (s < 0)
            continue;
        usata[s] = true;
        // Read with cella, so a date SQLite keeps as text becomes a date first and is then put in
        // the form the destination's engine takes.
        m_buffer[c] = DialettoSql::ValorePerScrittura(m_dialetto, sorgente.cella(sorgente.m_pos, s));
        m_impostato[c] = true;
    }
    if (soloComuni)
        return;
    // In the strict mode a source field is an error only when the destination has no such column.
    // One it has but skipped above, such as a counter, passes the second test.
    for (int s = 0; s < sorgente.m_colonne; ++s)
        if (!usata[s] && trovaSenzaErrore(parteNome(sorgente.m_nomi[s])) < 0) {
            // The half-filled record is dropped before the error is raised, so that a later
            // Aggiorna cannot store it.
            AnnullaModifica();
            ErroriDatabase::Solleva(NumeriErrore::OggettoNonTrovato,
                                    QStringLiteral("Elemento non trovato nell'insieme: campo ") + sorgente.m_nomi[s],
                                    kOrigine);
        }
}
