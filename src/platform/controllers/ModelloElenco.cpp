/*
 * Serves the result of an SQL statement to a table view page by page, so that a long list is not
 * held whole in memory. Apri reads the first page, learns the columns and the row count from it,
 * and only then resets the model. Later cells go from data through Valore and ValoreLetto, which
 * loads a missing page with caricaPagina. One row at a time may carry unsaved values, laid over
 * the stored ones in m_valoriMod, and it may be a new row after the last. Nothing is written to
 * the database here. The page cache changes inside const methods, because reading a cell can load
 * a page.
 */
#include "ModelloElenco.h"

#include "ImpaginazioneGriglia.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QLocale>
#include <QRegularExpression>

#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "PassoSqlite.h"
#include "Riconnessione.h"
#include "SqlElenco.h"
#include "UtilGenerali.h"

namespace {

const QString kOrigine = QStringLiteral("GestElenco");
// The cap on pages held at once; caricaPagina drops the oldest beyond it.
constexpr int kPagineTenute = 40;

void eseguiLegato(QSqlQuery& q, Dialetto dialetto, const QString& sql, const QVariantList& valori) {
    // The forward-only choice has to be made before the statement is prepared and run, as the
    // driver reads it then.
    q.setForwardOnly(DialettoSql::LetturaSoloAvanti(dialetto));
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    // Values are bound by position, so their order must be that of the placeholders in the
    // statement.
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
}

QString nomeSemplice(const QString& nome) {
    const int punto = nome.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? nome : nome.mid(punto + 1);
}

} // namespace

ModelloElenco::ModelloElenco(QObject* parent) : QAbstractTableModel(parent) {}

// Pages are separate statements, so their order must be the same each time, or a row could show up
// on two pages or on none. The key columns are therefore added after the statement's own order to
// settle ties. They are 0-based here and 1-based in SQL: order "nome" with keys 0 and 2 becomes
// "nome, 1, 3".
QString ModelloElenco::sqlPagina(const QString& sql, int pagina) const {
    QString ordine = SqlElenco::Ordinamento(sql);
    for (int c : m_chiavi)
        ordine += (ordine.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(c + 1);
    // Widened before multiplying, so a far page does not overflow int. With 100 rows a page, page
    // 2 would skip 200.
    const qint64 salto = qint64(pagina) * RighePagina;
    // A reading function set from outside may supply its own paging; an empty answer falls back to
    // LIMIT and OFFSET.
    if (m_lettura.pagina) {
        const QString propria = m_lettura.pagina(sql, ordine, RighePagina, salto);
        if (!propria.isEmpty())
            return propria;
    }
    return SqlElenco::ConOrdinamento(sql, ordine) + QStringLiteral(" LIMIT %1 OFFSET %2").arg(RighePagina).arg(salto);
}

QString ModelloElenco::sqlConteggio(const QString& sql) const {
    if (m_lettura.conteggio) {
        const QString proprio = m_lettura.conteggio(sql);
        if (!proprio.isEmpty())
            return proprio;
    }
    // The order is removed since it does not affect a count.
    return QStringLiteral("SELECT COUNT(*) FROM (%1) conta").arg(SqlElenco::SenzaOrdinamento(sql));
}

// `date` has one entry per column and so also sets the width of the rows; true marks a column
// whose texts are to be read as dates.
QList<QVariantList> ModelloElenco::leggiRighe(QSqlQuery& q, const std::vector<bool>& date) const {
    QList<QVariantList> righe;
    const int colonne = int(date.size());
    const auto aggiungi = [&](const auto& valore) {
        QVariantList riga;
        riga.reserve(colonne);
        for (int c = 0; c < colonne; ++c)
            riga << leggibile(date[c], valore(c));
        righe << std::move(riga);
    };
    if (q.next()) {
        aggiungi([&](int c) { return q.value(c); });
        // SQLite: the other records are stepped on the driver's own statement, each value as the driver reads it
        if (const auto passo = PassoSqlite::DiQuery(q, kOrigine)) {
            while (passo->Successivo())
                aggiungi([&](int c) { return passo->Valore(c); });
            return righe;
        }
        while (q.next())
            aggiungi([&](int c) { return q.value(c); });
    }
    // a page whose statement fails after its first records is never shown half read
    if (q.lastError().isValid())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    return righe;
}

// Everything that can fail is done before beginResetModel. If the statement raises an error, the
// list shown before stays as it was, with its pages and its unsaved row.
void ModelloElenco::Apri(const QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    // The first page is read first: it also tells the columns, and when it is not full it tells the count.
    Riconnessione::Ripristina(db);
    QSqlQuery q(db);
    eseguiLegato(q, DialettoDi(db), sqlPagina(sql, 0), valori);
    const QSqlRecord record = q.record();
    // The date columns are remembered by table name alone, so another connection must start from
    // an empty memory.
    if (db.connectionName() != m_connessioneDate) {
        m_dateDi.clear();
        m_connessioneDate = db.connectionName();
    }
    std::vector<bool> date;
    const bool sqlite = DialettoDi(db) == Dialetto::SQLite;
    for (int c = 0; c < record.count(); ++c) {
        const QString tabella = record.field(c).tableName().toLower();
        bool data = false;
        // A computed column has no table name and is not looked up.
        if (sqlite && !tabella.isEmpty()) {
            // The tables' columns do not change while the program runs: asked once per table.
            auto it = m_dateDi.find(tabella);
            if (it == m_dateDi.end())
                it = m_dateDi.insert(tabella, DialettoSql::ColonneData(db, tabella));
            // The field name may come with its table in front; only the last part is compared, in
            // lower case.
            data = it->contains(nomeSemplice(record.fieldName(c)).toLower());
        }
        date.push_back(data);
    }
    QList<QVariantList> prima = leggiRighe(q, date);
    // The first statement is released before the count runs on the same connection.
    q.finish();
    int righe = int(prima.size());
    // A first page that is not full is the whole list: if it holds 37 rows, the count is 37 and no
    // second statement runs. If the count gives no record, the rows read stand.
    if (righe == RighePagina) {
        QSqlQuery conta(db);
        eseguiLegato(conta, DialettoDi(db), sqlConteggio(sql), valori);
        righe = conta.next() ? conta.value(0).toInt() : righe;
    }
    beginResetModel();
    // Opening drops any unsaved row without asking; its row number would mean nothing in the new
    // list.
    m_rigaMod = -1;
    m_nuova = false;
    m_valoriMod.clear();
    m_db = db;
    m_sql = sql;
    m_valori = valori;
    m_record = record;
    m_data = std::move(date);
    m_aperto = true;
    m_righe = righe;
    m_pagine.clear();
    m_recenti.clear();
    // The page already read goes into the cache, so the first paint needs no further statement.
    m_pagine.insert(0, std::move(prima));
    m_recenti << 0;
    endResetModel();
}

void ModelloElenco::Rileggi() {
    // Apri receives references to this object's own members, so it must not clear them before it
    // has used them.
    if (m_aperto)
        Apri(m_db, m_sql, m_valori);
}

// The statement and its values stay, but with m_aperto false Rileggi does nothing. The empty
// record also brings the column count to 0.
void ModelloElenco::Chiudi() {
    beginResetModel();
    m_rigaMod = -1;
    m_nuova = false;
    m_valoriMod.clear();
    m_aperto = false;
    m_righe = 0;
    m_record = QSqlRecord();
    m_data.clear();
    m_pagine.clear();
    m_recenti.clear();
    endResetModel();
}

int ModelloElenco::IndiceColonna(const QString& nome) const {
    const int i = m_record.indexOf(nome);
    // A name without a dot has no second chance; a qualified one is then matched on table and
    // column separately, ignoring case.
    if (i >= 0 || !nome.contains(QLatin1Char('.')))
        return i;
    const QString tabella = nome.section(QLatin1Char('.'), 0, 0);
    const QString colonna = nomeSemplice(nome);
    for (int c = 0; c < m_record.count(); ++c)
        if (m_record.fieldName(c).compare(colonna, Qt::CaseInsensitive) == 0 &&
            m_record.field(c).tableName().compare(tabella, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void ModelloElenco::caricaPagina(int pagina) const {
    Riconnessione::Ripristina(m_db);
    QSqlQuery q(m_db);
    eseguiLegato(q, DialettoDi(m_db), sqlPagina(m_sql, pagina), m_valori);
    m_pagine.insert(pagina, leggiRighe(q, m_data));
    // Pages are ranked by when they were loaded, not by when they were last looked at. The page
    // just read is last, so the trimming below cannot remove it and ValoreLetto finds it right
    // after this call.
    m_recenti.removeAll(pagina);
    m_recenti << pagina;
    while (m_recenti.size() > kPagineTenute)
        m_pagine.remove(m_recenti.takeFirst());
}

// Null of any type becomes an invalid QVariant. In a date column a text that cannot be read as a
// date is returned as it is, so the user still sees it.
QVariant ModelloElenco::leggibile(bool data, const QVariant& grezzo) const {
    if (grezzo.isNull())
        return QVariant();
    if (data && grezzo.metaType().id() == QMetaType::QString) {
        const QVariant d = DialettoSql::DataDaTesto(grezzo.toString());
        return d.isValid() ? d : grezzo;
    }
    return grezzo;
}

QVariant ModelloElenco::Valore(int riga, int colonna) const {
    // The first test keeps row -1 from matching m_rigaMod, which is -1 when no row is being
    // changed.
    if (riga >= 0 && riga == m_rigaMod) {
        const auto it = m_valoriMod.constFind(colonna);
        if (it != m_valoriMod.constEnd())
            return *it;
    }
    // Columns not touched in the changed row still show the stored value.
    return ValoreLetto(riga, colonna);
}

QVariant ModelloElenco::ValoreLetto(int riga, int colonna) const {
    // A new row has index m_righe, so it stops here and its untouched cells are blank.
    if (!m_aperto || riga < 0 || riga >= m_righe || colonna < 0 || colonna >= m_record.count())
        return QVariant();
    // With 100 rows a page, row 250 would be row 50 of page 2.
    const int pagina = riga / RighePagina;
    auto letta = m_pagine.constFind(pagina); // one look a cell: a page is read cell after cell
    if (letta == m_pagine.constEnd()) {
        try {
            caricaPagina(pagina);
        } catch (const ErroreEsecuzione& e) {
            // The grid is painting: the error goes to the list engine and the cells stay blank.
            emit const_cast<ModelloElenco*>(this)->erroreDati(int(e.numero()));
            return QVariant();
        }
        letta = m_pagine.constFind(pagina);
    }
    const QList<QVariantList>& righe = letta.value();
    const int r = riga % RighePagina;
    // The page can be shorter than the count promised if records were deleted meanwhile; those
    // cells are blank.
    return r < righe.size() ? righe[r].value(colonna) : QVariant();
}

// Converts the mask to Qt's letters, where MM is the month and mm the minutes. The order matters:
// "dd/mm/yyyy hh:nn" first becomes "dd/MM/yyyy hh:nn", then "dd/MM/yyyy hh:mm". The other way
// round, the minutes would end as months too.
void ModelloElenco::ImpostaFormatoData(const QString& formato) {
    QString f = formato;
    f.replace(QLatin1String("mm"), QLatin1String("MM"), Qt::CaseInsensitive);
    f.replace(QLatin1String("nn"), QLatin1String("mm"), Qt::CaseInsensitive);
    m_formatoQt = f;
    if (m_righe > 0)
        emit dataChanged(index(0, 0), index(m_righe - 1, columnCount() - 1));
}

void ModelloElenco::ImpostaTitolo(int colonna, const QString& titolo) {
    // the window sets its captions again at every search: an unchanged one makes the header measure nothing
    const auto it = m_titoli.constFind(colonna);
    if (it != m_titoli.constEnd() && *it == titolo)
        return;
    m_titoli.insert(colonna, titolo);
    emit headerDataChanged(Qt::Horizontal, colonna, colonna);
}

QString ModelloElenco::Titolo(int colonna) const {
    const QString t = m_titoli.value(colonna);
    // An empty caption falls back to the column name of the statement.
    return t.isEmpty() ? m_record.fieldName(colonna) : t;
}

// Judged by the type the driver declares for the column, not by the values in it.
bool ModelloElenco::numerico(int colonna) const {
    const int tipo = m_record.field(colonna).metaType().id();
    return tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Double ||
           tipo == QMetaType::Short || tipo == QMetaType::UInt || tipo == QMetaType::ULongLong;
}

double ModelloElenco::numero(const QVariant& valore) {
    // Some drivers read NUMERIC columns as texts in the C locale.
    return valore.metaType().id() == QMetaType::QString ? QLocale::c().toDouble(valore.toString().trimmed())
                                                        : valore.toDouble();
}

// A blank mask removes the format, and RuoloNumeroGrezzo then answers for the column again.
void ModelloElenco::ImpostaFormato(int colonna, const QString& maschera) {
    if (maschera.trimmed().isEmpty())
        m_formati.remove(colonna);
    else
        m_formati.insert(colonna, maschera);
}

void ModelloElenco::ImpostaModificabile(bool modificabile) {
    m_modificabile = modificabile;
}

void ModelloElenco::BloccaColonna(int colonna, bool bloccata) {
    if (bloccata)
        m_bloccate.insert(colonna);
    else
        m_bloccate.remove(colonna);
}

int ModelloElenco::AggiungiRigaNuova() {
    // Only one row can be in change, so an earlier one is given up first; this also removes an
    // earlier new row, leaving m_righe free as the index.
    AnnullaModifica();
    beginInsertRows(QModelIndex(), m_righe, m_righe);
    m_nuova = true;
    m_rigaMod = m_righe;
    endInsertRows();
    return m_rigaMod;
}

// Keeps the value in memory and makes the row the one in change. Locked columns are not checked
// here but in setData, so code can fill them.
bool ModelloElenco::ImpostaValore(int riga, int colonna, const QVariant& valore) {
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= columnCount())
        return false;
    // While row 3 is in change, a value for row 5 is refused until AnnullaModifica or a reopening
    // clears the state.
    if (m_rigaMod >= 0 && m_rigaMod != riga)
        return false;
    m_rigaMod = riga;
    m_valoriMod.insert(colonna, valore);
    emit dataChanged(index(riga, colonna), index(riga, colonna));
    return true;
}

// A new row is removed from the grid; a stored row goes back to its read values.
void ModelloElenco::AnnullaModifica() {
    if (m_nuova) {
        beginRemoveRows(QModelIndex(), m_rigaMod, m_rigaMod);
        m_nuova = false;
        m_rigaMod = -1;
        m_valoriMod.clear();
        endRemoveRows();
        return;
    }
    const int riga = m_rigaMod;
    m_rigaMod = -1;
    // Cleared before the signal, because views read the cells again while handling it.
    m_valoriMod.clear();
    if (riga >= 0)
        emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
}

Qt::ItemFlags ModelloElenco::flags(const QModelIndex& indice) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (m_modificabile && indice.isValid() && !m_bloccate.contains(indice.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModelloElenco::setData(const QModelIndex& indice, const QVariant& valore, int ruolo) {
    if (ruolo != Qt::EditRole || !indice.isValid() || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    // A registered check takes over the whole edit: nothing is stored here, and its result is what
    // the view receives.
    if (m_controllo)
        return m_controllo(indice, valore);
    return ImpostaValore(indice.row(), indice.column(), valore);
}

int ModelloElenco::rowCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent gives 0. The new row counts on top of the stored
    // ones.
    return parent.isValid() ? 0 : m_righe + (m_nuova ? 1 : 0);
}

int ModelloElenco::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_record.count();
}

QVariant ModelloElenco::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid())
        return QVariant();
    if (ruolo == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter | (numerico(indice.column()) ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (ruolo == RuoloNumeroGrezzo) {
        // A number shown as the driver gives it (no format for its column): prints take it from here.
        if (!numerico(indice.column()) || m_formati.contains(indice.column()))
            return QVariant();
        const QVariant grezzo = Valore(indice.row(), indice.column());
        if (grezzo.isNull() || (grezzo.typeId() == QMetaType::QString && grezzo.toString().trimmed().isEmpty()))
            return QVariant();
        return numero(grezzo);
    }
    if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole)
        return QVariant();
    const QVariant v = Valore(indice.row(), indice.column());
    if (ruolo == Qt::EditRole && m_modificabile) {
        // The cell editor gets a text: numbers as the user types them, comma decimals and no thousands points.
        const int tipo = v.metaType().id();
        if (tipo == QMetaType::Double || tipo == QMetaType::Float || numerico(indice.column())) {
            if (v.isNull() || (tipo == QMetaType::QString && v.toString().trimmed().isEmpty()))
                return QString();
            // Works only because the text has a fixed six decimals: "12.500000" becomes "12.5" and
            // "100.000000" becomes "100", the point protecting the zeros of the whole part. The
            // comma is put in afterwards.
            static const QRegularExpression zeri(QStringLiteral("\\.?0+$"));
            QString testo = QString::number(numero(v), 'f', 6);
            testo.remove(zeri);
            return testo.replace(QLatin1Char('.'), QLatin1Char(','));
        }
        return v.toString();
    }
    if (ruolo == Qt::DisplayRole) {
        // The mask is applied only to columns the driver calls numeric; dates and times both use
        // the one date format.
        const auto formato = m_formati.constFind(indice.column());
        if (formato != m_formati.constEnd() && !v.isNull() && numerico(indice.column()))
            return ggUtil().FormattaValore(numero(v), *formato);
        if (v.metaType().id() == QMetaType::QDate)
            return v.toDate().toString(m_formatoQt);
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime().toString(m_formatoQt);
    }
    return v;
}

QVariant ModelloElenco::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo == RuoloGenereColonna && orientamento == Qt::Horizontal && sezione >= 0 && sezione < m_record.count()) {
        // Prints take a column's kind from the statement, never from how its texts read. A column the driver
        // calls text may still hold numbers (SQLite names only some declared types): its values then tell.
        const int tipo = m_record.field(sezione).metaType().id();
        if (numerico(sezione))
            return int(GenereColonna::Numero);
        if (ColonnaData(sezione) || tipo == QMetaType::QDate || tipo == QMetaType::QDateTime)
            return int(GenereColonna::Data);
        return QVariant();
    }
    if (ruolo != Qt::DisplayRole)
        return QVariant();
    if (orientamento == Qt::Horizontal)
        return sezione >= 0 && sezione < m_record.count() ? QVariant(Titolo(sezione)) : QVariant();
    // Row headers count from 1, the new row included.
    return sezione + 1;
}
