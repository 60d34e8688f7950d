/*
 * Keeps one record-set open over the working table and moves the grid's current row between it and
 * the registered fields. It works in two modes, told apart by the owner's switch: every row in key
 * order, or the current row alone, fetched by its key columns. Apri builds the SELECT and sets the
 * handle, Posiziona or PosizionaSuChiave makes a row current, and Valore, Valori and ScriviCampi
 * act on whatever row is current then. The table's structure is read on first need and decides how
 * condition literals and written values are typed, so the connection and the table must be set
 * beforehand.
 */
#include "RecordsetRighe.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

#include "CampiSchema.h"
#include "CampoRiga.h"
#include "ChiaviGrigliaRighe.h"
#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "LunghezzaColonne.h"
#include "UtilGenerali.h"

// Both arguments are kept as references, not copied: the owner's field list and switch must
// outlive this object, and a later change of the switch counts from the next call on.
RecordsetRighe::RecordsetRighe(const CampiRighe& campi, const bool& soloRigaCorrente)
    : m_campi(campi), m_soloRigaCorrente(soloRigaCorrente), m_recordset(std::make_unique<GestRecordset>()) {}

// Defined here because the header only declares GestRecordset and QSqlRecord, and a unique_ptr
// needs the complete type to delete its object.
RecordsetRighe::~RecordsetRighe() = default;

void RecordsetRighe::ImpostaTabella(const QString& tabella) {
    m_tabella = tabella;
    // The structure and the date flags describe the former table, so both go. The open record-set
    // is not touched and stays on the former table until the next Apri.
    m_struttura.reset();
    m_colonneData.clear();
}

bool RecordsetRighe::Collegato() const {
    return m_gestore && m_gestore->EsisteConnessione(m_connessione);
}

QSqlDatabase RecordsetRighe::Database() const {
    return m_gestore->DatabaseConnessione(m_connessione);
}

const QSqlRecord& RecordsetRighe::Struttura() const {
    // Whatever the first call finds is kept until ImpostaTabella, even an empty record, so the
    // connection has to be in place before anything asks for a column's type.
    if (!m_struttura) {
        m_struttura = std::make_unique<QSqlRecord>();
        if (Collegato() && !m_tabella.isEmpty()) {
            const QSqlDatabase db = Database();
            *m_struttura = db.record(m_tabella);
            if (m_struttura->isEmpty()) // PostgreSQL keeps unquoted names in lower case
                *m_struttura = db.record(m_tabella.toLower());
        }
    }
    return *m_struttura;
}

TipoLetterale RecordsetRighe::tipoLetterale(const QString& colonna) const {
    // A column the structure does not hold gives a field without a type, which falls through to
    // the text literal.
    const QMetaType::Type t = QMetaType::Type(Struttura().field(colonna).metaType().id());
    if (t == QMetaType::Double || t == QMetaType::Float)
        return TipoLetterale::Doppio;
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short || t == QMetaType::UInt ||
        t == QMetaType::ULongLong)
        return TipoLetterale::Lungo;
    return TipoLetterale::Testo;
}

// Only simple fields with iChiave 1 shape the statement: one with iPadre 2 becomes a condition on
// its present text, the others sort the rows in the order they were registered. With A (iPadre 2)
// and B, the rows are those whose A equals that field's text, ordered by B. The parent fields'
// texts must therefore be up to date before this call.
void RecordsetRighe::Apri(const QStringList& colonne, const QVariantList& valori) {
    if (!m_handle.isEmpty())
        m_recordset->ChiudiRecordset(m_handle);
    m_handle.clear();
    QStringList condizioni, ordine;
    for (const auto& c : m_campi) {
        // Only the first column of a field is used below, so a compound field gives neither a
        // condition nor a sort column.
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
            // In SQL a comparison with = NULL is never true, so a null key value needs IS NULL to
            // find its row.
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

// With the current row alone nothing is read here: the handle stays empty, and the next Posiziona
// opens the record-set again.
void RecordsetRighe::Scarta() {
    if (!m_soloRigaCorrente) {
        Apri();
        return;
    }
    if (!m_handle.isEmpty())
        m_recordset->ChiudiRecordset(m_handle);
    m_handle.clear();
}

bool RecordsetRighe::Posiziona(int rigaDati, const QStringList& colonne, const QVariantList& attesi) {
    // Without key columns the loop does not run and the answer is true, so a row is then accepted
    // by its position alone.
    auto corrisponde = [&] {
        for (int i = 0; i < colonne.size(); ++i)
            if (!ChiaviUguali(m_recordset->ValoreCampoGrezzo(m_handle, colonne.at(i)), attesi.at(i)))
                return false;
        return true;
    };
    if (m_soloRigaCorrente) { // the row's record-set, read again unless it holds that row
        // The order of the tests matters: fields are read only once a record-set is known to be
        // open and to stand on a row.
        if (!m_handle.isEmpty() && !m_recordset->FineRecordset(m_handle) && corrisponde())
            return true;
        Apri(colonne, attesi);
        // Tested again after the reading, because the row may no longer exist or its key may
        // differ from what the grid shows.
        return !m_recordset->FineRecordset(m_handle) && corrisponde();
    }
    // This mode needs a record-set already opened by Apri; it is not opened here.
    ModelloRecordset* rs = m_recordset->RecordsetDao(m_handle);
    // The quick way: when the grid and the record-set are in the same order, the row number leads
    // straight to the row, and the key confirms it.
    if (rigaDati >= 0 && rigaDati < rs->ContaRecord()) {
        rs->ImpostaBookmark(rs->BookmarkRiga(rigaDati));
        if (corrisponde())
            return true;
    }
    // The search below would take the first row for a match if there were no columns to compare.
    if (colonne.isEmpty())
        return false;
    // the grid's order differs from the key order: look the row up by its key
    for (m_recordset->PrimoRecord(m_handle); !m_recordset->FineRecordset(m_handle);
         m_recordset->RecordSuccessivo(m_handle))
        if (corrisponde())
            return true;
    // The search has run past the last row, so no row is current and the caller must not read or
    // write values.
    return false;
}

// Unlike Posiziona it never opens the record-set again. Lists of different lengths are refused
// first, since the loop takes one key value for each column.
bool RecordsetRighe::PosizionaSuChiave(const QStringList& colonne, const QVariantList& chiave) {
    if (m_handle.isEmpty() || colonne.isEmpty() || colonne.size() != chiave.size())
        return false;
    for (m_recordset->PrimoRecord(m_handle); !m_recordset->FineRecordset(m_handle);
         m_recordset->RecordSuccessivo(m_handle)) {
        bool uguale = true;
        for (int i = 0; uguale && i < colonne.size(); ++i)
            uguale = ChiaviUguali(m_recordset->ValoreCampoGrezzo(m_handle, colonne.at(i)), chiave.at(i));
        if (uguale)
            return true;
    }
    return false;
}

void RecordsetRighe::RiapriSullaRigaNuova(const QStringList& colonne, const QVariantList& chiave) {
    if (m_soloRigaCorrente)
        Apri(colonne, chiave);
    else
        Apri();
    // An empty column list also ends here: PosizionaSuChiave refuses it, and the first row becomes
    // the current one.
    if (!PosizionaSuChiave(colonne, chiave))
        m_recordset->PrimoRecord(m_handle);
}

QVariant RecordsetRighe::Valore(const QString& colonna) const {
    return m_recordset->ValoreCampoGrezzo(m_handle, colonna);
}

QVariantList RecordsetRighe::Valori(const QStringList& colonne) const {
    QVariantList valori;
    for (const QString& colonna : colonne)
        valori.append(Valore(colonna));
    return valori;
}

// Turns a control's text into the typed value for one column, testing blank, date, number and text
// in that order. If ValoreDouble reads 2.6, an integer column or field gets 3 and another numeric
// column gets 2.6.
QVariant RecordsetRighe::valoreDaScrivere(const CampoRiga& campo, const QString& colonna, const QString& testo) const {
    const QSqlField f = Struttura().field(colonna);
    const int tipo = f.metaType().id();
    const QString t = testo.trimmed();
    auto it = m_colonneData.constFind(colonna.toLower());
    // The answer is kept per lower-case column name, because on SQLite it takes a look at the
    // schema; ImpostaTabella empties it.
    if (it == m_colonneData.constEnd()) {
        bool data = tipo == QMetaType::QDate || tipo == QMetaType::QDateTime;
        const QSqlDatabase db = Database();
        if (!data && DialettoDi(db) == Dialetto::SQLite) // SQLite keeps dates as texts: the schema says which
            data = DialettoSql::ColonneData(db, m_tabella).contains(colonna.toLower());
        it = m_colonneData.insert(colonna.toLower(), data);
    }
    const bool data = it.value();
    const CampoSchema* descritto = CampiSchema::Trova(m_tabella, colonna);
    const bool intera = colonnaIntera(colonna);
    const bool colonnaNumerica =
        intera || tipo == QMetaType::Double || tipo == QMetaType::Float ||
        (descritto && (descritto->tipo == TipoColonna::Doppio || descritto->tipo == TipoColonna::Importo));
    const bool numero = campo.Numerico() || colonnaNumerica;
    if (t.isEmpty()) {
        // A blank is Null whatever the column's kind, as every reader of the rows tests it; only a column that
        // may not be Null keeps the empty value of its kind.
        if (f.requiredStatus() != QSqlField::Required)
            return ValoreNull();
        return numero ? QVariant(0) : QVariant(QStringLiteral(""));
    }
    if (data) {
        const QDate d = ggUtil().ValoreData(QVariant(t));
        return d.isValid() ? QVariant(d) : ValoreNull();
    }
    if (numero) {
        const double valore = ggUtil().ValoreDouble(QVariant(t));
        if (campo.iTipo == CampoRiga::TipoIntero || intera)
            return QVariant(qlonglong(qRound64(valore)));
        return QVariant(valore);
    }
    // The text is stored as typed, outer blanks included; the trimmed copy serves only the tests
    // and conversions above.
    return testo;
}

// Either source is enough: the schema's description or the type the driver reports.
bool RecordsetRighe::colonnaIntera(const QString& colonna) const {
    const int tipo = Struttura().field(colonna).metaType().id();
    // SQLite's driver answers SMALLINT and the like as texts: the schema's description knows the column's kind
    const CampoSchema* descritto = CampiSchema::Trova(m_tabella, colonna);
    return (descritto && (descritto->tipo == TipoColonna::Intero16 || descritto->tipo == TipoColonna::Intero32)) ||
           tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Short ||
           tipo == QMetaType::UInt || tipo == QMetaType::ULongLong;
}

// A string takes the same road as a typed text, so it is read as a date or number when the column
// asks for it. A null goes through as an empty text, which lets a required column receive 0 or an
// empty text instead of Null. A number 2.6 for an integer column becomes 3.
QVariant RecordsetRighe::valoreDato(const CampoRiga& campo, const QString& colonna, const QVariant& valore) const {
    if (valore.typeId() == QMetaType::QString)
        return valoreDaScrivere(campo, colonna, valore.toString());
    if (!valore.isValid() || valore.isNull())
        return valoreDaScrivere(campo, colonna, QString());
    const bool numero = valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Float ||
                        valore.typeId() == QMetaType::Int || valore.typeId() == QMetaType::LongLong;
    if (numero && (campo.iTipo == CampoRiga::TipoIntero || colonnaIntera(colonna)))
        return QVariant(qlonglong(qRound64(valore.toDouble())));
    return valore;
}

// Works in two passes: the first collects column and value pairs in scritture and checks lengths,
// the second writes them. For a stored row the caller must have made it current beforehand, as
// ModificaRecord acts on the record-set's current row.
void RecordsetRighe::ScriviCampi(bool inserimento, const QStringList& fotografia, const ValoreDelCampo& valore) {
    // every value worked out and checked before the record is touched: a text too long for its column is refused
    // with its field's name, and nothing of the row is written
    std::vector<std::pair<QString, QVariant>> scritture;
    for (std::size_t i = 0; i < m_campi.size(); ++i) {
        const CampoRiga& c = *m_campi[i];
        const QString testo = c.Testo();
        // The snapshot goes by the field's position in m_campi, so the registered fields must not
        // change between taking it and writing. A new row skips this test and writes every field.
        if (!inserimento && testo == fotografia.value(int(i)))
            continue; // untouched: the stored value stays exactly as it is
        const QStringList& colonne = c.Colonne();
        // Calling an empty std::function would throw, so valore is tested first. A field without
        // an answer falls back to its text.
        if (const std::optional<QVariant> dato = valore ? valore(c) : std::nullopt) {
            // one value per column of a compound field, the value itself for a simple one
            const QVariantList valori = colonne.size() > 1 ? dato->toList() : QVariantList{*dato};
            for (int k = 0; k < colonne.size(); ++k)
                scritture.emplace_back(colonne.at(k), valoreDato(c, colonne.at(k), valori.value(k)));
        } else {
            // When there are fewer parts than columns, the remaining columns get an empty text and
            // so count as blank.
            const QStringList parti = c.Parti(testo);
            for (int k = 0; k < colonne.size(); ++k)
                scritture.emplace_back(colonne.at(k), valoreDaScrivere(c, colonne.at(k), parti.value(k)));
        }
        // Only the pairs just added for this field are checked: with 5 pairs collected and a field
        // of 2 columns, k runs over 3 and 4.
        for (std::size_t k = scritture.size() - std::size_t(colonne.size()); k < scritture.size(); ++k) {
            const auto& [colonna, dato] = scritture[k];
            // The field's own iCaratteri is not applied to the single columns of a compound field;
            // 0 is passed in its place.
            const int limite = LunghezzaColonne::LimitePiuStretto(LunghezzaColonne::Massimo(m_tabella, colonna),
                                                                  c.Composto() ? 0 : c.iCaratteri);
            if (const QString lungo = LunghezzaColonne::Eccedenza(c.Descrizione(), dato, limite); !lungo.isEmpty())
                throw ErroreEsecuzione(LunghezzaColonne::TestoTroppoLungo, lungo, QStringLiteral("GestPaginaRighe"));
        }
    }
    if (inserimento && m_handle.isEmpty())
        Apri(); // no stored row shown yet: the new row goes through an empty record-set
    if (inserimento)
        m_recordset->NuovoRecord(m_handle);
    else
        m_recordset->ModificaRecord(m_handle);
    // The values go in between the start of the edit and AggiornaRecord, which closes the
    // sequence.
    for (const auto& [colonna, dato] : scritture)
        m_recordset->ImpostaCampo(m_handle, colonna, dato);
    m_recordset->AggiornaRecord(m_handle);
}
