/*
 * Reads, inserts, updates and deletes single records of one table for a page's fields. Apri leaves
 * a record-set open on the row read, which serves both as the source of Valore and as the state
 * that a later save is compared with. ScriviRiga first has verificaRigaLetta read the row again
 * and refuses the save if it changed or vanished, then updates only the columns that differ. The
 * connection, the table and the key fields must be set first, and no method here opens the row
 * again after a write.
 */
#include "TabellaScheda.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "CampiScheda.h"
#include "IstruzioneLegata.h"
#include "TipiCampo.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

const QString kOrigine = QStringLiteral("GestPaginaScheda");
const QString kRecordCancellato = QStringLiteral("Il record non esiste più: è stato cancellato da un altro utente");

// The kind of a column from its declared type (SQLite's driver answers most of them as texts).
QMetaType TipoDichiarato(const QString& dichiarato) {
    // Looks for parts of the name, so it serves both SQLite's declared types and PostgreSQL's
    // data_type: "BIGINT" gives a whole number, "double precision" a Double, "timestamp without
    // time zone" a date and "varchar(30)" a text.
    const QString t = dichiarato.toUpper();
    if (t.contains(QLatin1String("INT")))
        return QMetaType(QMetaType::LongLong);
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return QMetaType(QMetaType::QDate);
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")) ||
        t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")))
        return QMetaType(QMetaType::Double);
    return QMetaType(QMetaType::QString);
}

// The same value, as the page read it and as the database holds it now (both read the same way).
bool StessoValoreLetto(const QVariant& a, const QVariant& b) {
    // Two nulls count as unchanged and a null against a value as changed; the values themselves
    // are compared only when both are present.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

bool DataOra(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

// A value to write against the one the page read: only a real difference counts (a number equal as a number,
// a date equal as a date, a text equal letter by letter).
bool Differente(const QVariant& scritto, const QVariant& letto) {
    if (EUnNull(scritto) || letto.isNull())
        return EUnNull(scritto) != letto.isNull();
    // The stored value may come as a text: 5 against "5.00" is no difference, while a text that
    // cannot be read as a number always counts as one.
    if (TipiCampo::Numerico(scritto) && (TipiCampo::Numerico(letto) || letto.canConvert<double>())) {
        bool ok = false;
        const double l = letto.toDouble(&ok);
        return !ok || scritto.toDouble() != l;
    }
    // Both sides are compared as date-times, where a plain date stands for the start of its day.
    if (DataOra(scritto))
        return scritto.toDateTime() != letto.toDateTime();
    return scritto.toString() != letto.toString();
}

// The placeholders follow the order of the columns given, so the values must be bound in that same
// order.
QStringList Uguaglianze(const QStringList& colonne) {
    QStringList condizioni;
    for (const QString& k : colonne)
        condizioni << k + QStringLiteral(" = ?");
    return condizioni;
}

} // namespace

TabellaScheda::~TabellaScheda() {
    Chiudi();
}

void TabellaScheda::ImpostaConnessione(GestConnessioni* gestore, const QString& connessione) {
    m_gestore = gestore;
    m_connessione = connessione;
}

QSqlDatabase TabellaScheda::database() const {
    return m_gestore->DatabaseConnessione(m_connessione);
}

QHash<QString, QMetaType> TabellaScheda::TipiColonne() const {
    if (!m_gestore)
        throw ErroreEsecuzione(91, QStringLiteral("Connessione della pagina non impostata"), kOrigine);
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificatore.match(m_tabella).hasMatch())
        throw ErroreEsecuzione(5, QStringLiteral("Nome di tabella non valido: %1").arg(m_tabella), kOrigine);
    const QSqlDatabase db = database();
    if (!DialettoSql::TabellaEsiste(db, m_tabella))
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Tabella %1 non trovata").arg(m_tabella),
                               kOrigine);
    QHash<QString, QMetaType> tipi;
    QSqlQuery q(db);
    if (DialettoDi(db) == Dialetto::SQLite) {
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(m_tabella)))
            ErroriDatabase::Solleva(q.lastError(), kOrigine);
        // In the rows of table_info, value 1 is the column's name and value 2 its declared type.
        // The names become keys in lower case, so look them up in lower case.
        while (q.next())
            tipi.insert(q.value(1).toString().toLower(), TipoDichiarato(q.value(2).toString()));
    } else {
        q.prepare(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ?"));
        // PostgreSQL's catalogue holds unquoted names in lower case, and the comparison there is
        // exact.
        q.addBindValue(m_tabella.toLower());
        if (!q.exec())
            ErroriDatabase::Solleva(q.lastError(), kOrigine);
        while (q.next())
            tipi.insert(q.value(0).toString().toLower(), TipoDichiarato(q.value(1).toString()));
    }
    return tipi;
}

// The order of this list, fields as registered and then the columns of each, is the layout of
// every key passed to or answered by this class. A key field A and a compound key field of B and C
// make a key of three values: A, B, C.
QStringList TabellaScheda::ColonneChiave() const {
    QStringList colonne;
    for (const auto& c : m_campi)
        if (c->opzioni.chiave != 0)
            colonne << c->colonne;
    return colonne;
}

// The conditions and the order become part of the statement as they are; only valori are bound,
// one for each placeholder in the conditions. The order must not be blank, since ORDER BY is
// always written. A limit of 0 or less means no limit.
QList<QVariantList> TabellaScheda::CercaChiavi(const QString& condizioni, const QVariantList& valori,
                                               const QString& ordine, int limite) const {
    const QStringList chiavi = ColonneChiave();
    QString sql = QStringLiteral("SELECT ") + chiavi.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + m_tabella;
    if (!condizioni.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizioni;
    sql += QStringLiteral(" ORDER BY ") + ordine;
    if (limite > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limite);
    QSqlQuery q = EseguiLegata(database(), sql, valori, kOrigine);
    QList<QVariantList> trovate;
    while (q.next()) {
        QVariantList chiave;
        for (int i = 0; i < chiavi.size(); ++i)
            chiave << q.value(i);
        trovate << chiave;
    }
    return trovate;
}

bool TabellaScheda::Apri(const QVariantList& chiave) {
    Chiudi();
    // The object's address keeps the record-set names of two pages apart.
    const QString nome = QStringLiteral("PaginaScheda%1").arg(reinterpret_cast<quintptr>(this));
    // Table and conditions go into a single arg call, which replaces both in one pass: with
    // chained calls a key text containing "%2" could be taken for a placeholder.
    m_handle = m_recordset.ApriRecordset(
        *m_gestore, m_connessione, nome,
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(m_tabella, condizioniChiave(chiave)), false, 4);
    // A row that is not found leaves nothing open, so after a false answer ChiaveMostrata gives an
    // empty list.
    if (m_recordset.RecordsetVuoto(m_handle)) {
        Chiudi();
        return false;
    }
    return true;
}

void TabellaScheda::Chiudi() {
    if (m_handle.isEmpty())
        return;
    m_recordset.ChiudiRecordset(m_handle);
    m_handle.clear();
}

QVariant TabellaScheda::Valore(const QString& colonna) const {
    return m_recordset.ValoreCampoGrezzo(m_handle, colonna);
}

QVariantList TabellaScheda::ChiaveMostrata() const {
    QVariantList chiave;
    if (m_handle.isEmpty())
        return chiave;
    for (const QString& colonna : ColonneChiave())
        chiave << Valore(colonna);
    return chiave;
}

// Columns and values go in pairs by position. chiaveVecchia is the key the row was read with and
// serves only an update, which can therefore change the key columns themselves.
void TabellaScheda::ScriviRiga(const QStringList& colonne, const QVariantList& valori, bool nuovo,
                               const QVariantList& chiaveVecchia) {
    QVariantList legati;
    QString sql;
    if (nuovo) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_tabella, colonne.join(QStringLiteral(", ")),
                       QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        legati = valori;
    } else {
        // Only over the row the page read, and only what the page changed: a change another workstation
        // stored since the reading is never overwritten in silence.
        verificaRigaLetta(chiaveVecchia);
        QStringList assegnazioni;
        // With no row open there is nothing to compare with, so every column given is written.
        for (int i = 0; i < colonne.size(); ++i)
            if (m_handle.isEmpty() || Differente(valori.at(i), Valore(colonne.at(i)))) {
                assegnazioni << colonne.at(i) + QStringLiteral(" = ?");
                legati << valori.at(i);
            }
        if (assegnazioni.isEmpty())
            return; // nothing changed: the stored row is already what the page shows
        // The old key is bound after the new values because WHERE follows SET: changing A to 2 in
        // the row with key K 7 gives "UPDATE T SET A = ? WHERE K = ?" with 2 and then 7.
        legati << chiaveVecchia;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(m_tabella, assegnazioni.join(QStringLiteral(", ")),
                       Uguaglianze(ColonneChiave()).join(QStringLiteral(" AND ")));
    }
    const QSqlQuery q = EseguiLegata(database(), sql, legati, kOrigine);
    // Catches a row deleted between the check and the UPDATE, and also a missing row when no
    // record-set was open and the check was skipped.
    if (!nuovo && q.numRowsAffected() == 0)
        throw ErroreEsecuzione(NumeriErrore::ConflittoScrittura, kRecordCancellato, kOrigine);
}

// Compares every column of the registered fields, not just those about to be written, so a change
// elsewhere in the record also stops the save. Table columns that belong to no field are not
// compared.
void TabellaScheda::verificaRigaLetta(const QVariantList& chiave) {
    if (m_handle.isEmpty())
        return;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(m_tabella, condizioniChiave(chiave));
    // on PostgreSQL the row stays as compared until the write's transaction ends
    if (DialettoDi(database()) == Dialetto::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    // A name different from the one in Apri, because both record-sets are open at the same time
    // during the comparison.
    const QString nome = QStringLiteral("PaginaSchedaAttuale%1").arg(reinterpret_cast<quintptr>(this));
    const QString attuale = m_recordset.ApriRecordset(*m_gestore, m_connessione, nome, sql, false, 4);
    QString cambiato;
    bool esiste = false;
    // Reading a value may throw, and the second record-set must be closed on that way out too.
    try {
        esiste = !m_recordset.RecordsetVuoto(attuale);
        for (const auto& c : m_campi) {
            for (const QString& colonna : c->colonne)
                if (esiste && cambiato.isEmpty() &&
                    !StessoValoreLetto(Valore(colonna), m_recordset.ValoreCampoGrezzo(attuale, colonna)))
                    cambiato = c->didascalia();
        }
    } catch (...) {
        m_recordset.ChiudiRecordset(attuale);
        throw;
    }
    m_recordset.ChiudiRecordset(attuale);
    // A deleted row is told apart from a changed one; its columns were not compared at all.
    if (!esiste)
        throw ErroreEsecuzione(NumeriErrore::ConflittoScrittura, kRecordCancellato, kOrigine);
    if (!cambiato.isEmpty())
        throw ErroreEsecuzione(
            NumeriErrore::ConflittoScrittura,
            QStringLiteral("Il record è stato modificato da un altro utente dopo la lettura (campo %1): le "
                           "modifiche non sono state salvate.\nAnnullarle per rileggere il record e ripeterle.")
                .arg(cambiato),
            kOrigine);
}

// Deletes by key alone, without comparing the row with what the page read. The key values must be
// in the order of ColonneChiave, and a delete that hits no row is reported as an error.
void TabellaScheda::CancellaRiga(const QVariantList& chiave) {
    const QSqlQuery q = EseguiLegata(database(),
                                     QStringLiteral("DELETE FROM %1 WHERE %2")
                                         .arg(m_tabella, Uguaglianze(ColonneChiave()).join(QStringLiteral(" AND "))),
                                     chiave, kOrigine);
    if (q.numRowsAffected() == 0)
        throw ErroreEsecuzione(NumeriErrore::NessunRecordCorrente, kRecordCancellato, kOrigine);
}

// Writes the key as literals and not as placeholders, because the record-sets are opened from a
// statement text without bound values. The type of each value, not of its column, chooses the
// form: a whole number 7 is written with its plain digits, and a type not listed is written as
// text.
QString TabellaScheda::condizioniChiave(const QVariantList& chiave) const {
    QStringList condizioni;
    const QStringList colonne = ColonneChiave();
    for (int i = 0; i < colonne.size(); ++i) {
        const QVariant& v = chiave.value(i);
        QString letterale;
        switch (v.metaType().id()) {
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            letterale = QString::number(v.toLongLong());
            break;
        case QMetaType::Double:
            letterale = ggUtil().LetteraleSql(v, TipoLetterale::Doppio);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            letterale = ggUtil().LetteraleSql(v, TipoLetterale::Data);
            break;
        default:
            letterale = ggUtil().LetteraleSql(v.toString(), TipoLetterale::Testo);
        }
        condizioni << colonne.at(i) + QStringLiteral(" = ") + letterale;
    }
    return condizioni.join(QStringLiteral(" AND "));
}
