#include "GestPaginaScheda.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "CampiSchema.h"
#include "Dialetto.h"
#include "DialettoSql.h"
#include "Dialoghi.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "IstruzioneLegata.h"
#include "TipiCampo.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

const QString kOrigine = QStringLiteral("GestPaginaScheda");
const QString kRecordCancellato = QStringLiteral("Il record non esiste più: è stato cancellato da un altro utente");

GestPaginaScheda::FunzioneDimensione& Dimensione() {
    static GestPaginaScheda::FunzioneDimensione funzione;
    return funzione;
}

// The kind of a column from its declared type (SQLite's driver answers most of them as texts).
QMetaType TipoDichiarato(const QString& dichiarato) {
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

bool Testuale(const QMetaType& t) {
    return t.id() == QMetaType::QString;
}

// A LIKE pattern that matches the typed text literally, "*" standing for any text, and anything after it.
QString ModelloInizia(const QString& testo) {
    QString modello;
    for (const QChar ch : testo) {
        if (ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('\\'))
            modello += QLatin1Char('\\');
        modello += ch == QLatin1Char('*') ? QLatin1Char('%') : ch;
    }
    return modello + QLatin1Char('%');
}

// The characters the schema's description gives the column; 0 when it does not know it.
int CaratteriSchema(const QString& tabella, const QString& colonna) {
    const CampoSchema* campo = CampiSchema::Trova(tabella, colonna);
    return campo ? campo->Caratteri() : 0;
}

// The same value, as the page read it and as the database holds it now (both read the same way).
bool StessoValoreLetto(const QVariant& a, const QVariant& b) {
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
    if (TipiCampo::Numerico(scritto) && (TipiCampo::Numerico(letto) || letto.canConvert<double>())) {
        bool ok = false;
        const double l = letto.toDouble(&ok);
        return !ok || scritto.toDouble() != l;
    }
    if (DataOra(scritto))
        return scritto.toDateTime() != letto.toDateTime();
    return scritto.toString() != letto.toString();
}

} // namespace

void GestPaginaScheda::ImpostaDimensioneColonna(FunzioneDimensione funzione) {
    Dimensione() = std::move(funzione);
}

void GestPaginaScheda::leggiStruttura() {
    if (!m_gestore)
        throw ErroreEsecuzione(91, QStringLiteral("Connessione della pagina non impostata"), kOrigine);
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificatore.match(m_tabella).hasMatch())
        throw ErroreEsecuzione(5, QStringLiteral("Nome di tabella non valido: %1").arg(m_tabella), kOrigine);
    const QSqlDatabase db = m_gestore->DatabaseConnessione(m_connessione);
    if (!DialettoSql::TabellaEsiste(db, m_tabella))
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Tabella %1 non trovata").arg(m_tabella),
                               kOrigine);
    QHash<QString, QMetaType> tipi;
    if (DialettoDi(db) == Dialetto::SQLite) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(m_tabella)))
            ErroriDatabase::Solleva(q.lastError(), kOrigine);
        while (q.next())
            tipi.insert(q.value(1).toString().toLower(), TipoDichiarato(q.value(2).toString()));
    } else {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ?"));
        q.addBindValue(m_tabella.toLower());
        if (!q.exec())
            ErroriDatabase::Solleva(q.lastError(), kOrigine);
        while (q.next())
            tipi.insert(q.value(0).toString().toLower(), TipoDichiarato(q.value(1).toString()));
    }
    if (colonneChiave().isEmpty())
        throw ErroreEsecuzione(NumeriErroreDb::TabellaSenzaChiave, QStringLiteral("Nessun campo chiave registrato"),
                               kOrigine);
    for (const auto& c : m_campi) {
        c->tipi.clear();
        for (const QString& colonna : c->colonne) {
            if (!tipi.contains(colonna.toLower()))
                throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato,
                                       QStringLiteral("Campo %1 non presente nella tabella %2").arg(colonna, m_tabella),
                                       kOrigine);
            c->tipi << tipi.value(colonna.toLower());
        }
        auto* box = qobject_cast<QLineEdit*>(c->controllo.data());
        if (!box || c->composto())
            continue;
        if (Testuale(c->tipi.value(0))) {
            const int lunghezza = Dimensione() ? Dimensione()(m_tabella, c->colonne.first())
                                               : CaratteriSchema(m_tabella, c->colonne.first());
            if (lunghezza > 0)
                box->setMaxLength(lunghezza);
        } else if (c->opzioni.dimensione.metaType().id() == QMetaType::Int && c->opzioni.dimensione.toInt() > 0 &&
                   (c->opzioni.maschera.isEmpty() || c->opzioni.maschera == QLatin1String("0"))) {
            box->setMaxLength(c->opzioni.dimensione.toInt());
        }
        if (c->opzioni.chiave != 0 && !m_suggerimentoChiave.isEmpty())
            box->setToolTip(c->didascalia() + m_suggerimentoChiave);
    }
}

QStringList GestPaginaScheda::colonneChiave() const {
    QStringList colonne;
    for (const CampoScheda* c : campiChiave())
        colonne << c->colonne;
    return colonne;
}

QVariantList GestPaginaScheda::chiaveMostrata() const {
    QVariantList chiave;
    if (m_handle.isEmpty())
        return chiave;
    for (const QString& colonna : colonneChiave())
        chiave << m_recordset.ValoreCampoGrezzo(m_handle, colonna);
    return chiave;
}

QVariantList GestPaginaScheda::chiaveDaiCampi(QString* errore) const {
    QVariantList chiave;
    for (const CampoScheda* c : campiChiave()) {
        const QStringList parti =
            c->composto() ? testoControllo(*c).split(c->separatore) : QStringList{testoControllo(*c)};
        for (int i = 0; i < c->colonne.size(); ++i) {
            QString problema;
            const QVariant v = valoreDiTesto(*c, i, parti.value(i), &problema);
            if (problema.isEmpty() && EUnNull(v))
                problema = QStringLiteral("Il campo %1 è obbligatorio").arg(c->didascalia());
            if (!problema.isEmpty()) {
                if (errore && errore->isEmpty())
                    *errore = problema;
                return {};
            }
            chiave << v;
        }
    }
    return chiave;
}

QList<QVariantList> GestPaginaScheda::cercaChiavi(const QString& condizioni, const QVariantList& valori,
                                                  const QString& ordine, int limite) const {
    const QSqlDatabase db = m_gestore->DatabaseConnessione(m_connessione);
    const QStringList chiavi = colonneChiave();
    QString sql = QStringLiteral("SELECT ") + chiavi.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + m_tabella;
    if (!condizioni.isEmpty())
        sql += QStringLiteral(" WHERE ") + condizioni;
    sql += QStringLiteral(" ORDER BY ") + ordine;
    if (limite > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limite);
    QSqlQuery q = EseguiLegata(db, sql, valori, kOrigine);
    QList<QVariantList> trovate;
    while (q.next()) {
        QVariantList chiave;
        for (int i = 0; i < chiavi.size(); ++i)
            chiave << q.value(i);
        trovate << chiave;
    }
    return trovate;
}

bool GestPaginaScheda::condizioniRicerca(QString& sql, QVariantList& valori, QString* errore) const {
    QStringList condizioni;
    for (const auto& c : m_campi) {
        const QString testo = testoControllo(*c);
        if (testo.trimmed().isEmpty())
            continue;
        const QStringList parti = c->composto() ? testo.split(c->separatore) : QStringList{testo};
        for (int i = 0; i < c->colonne.size(); ++i) {
            const QString parte = parti.value(i).trimmed();
            if (parte.isEmpty())
                continue;
            const QString& colonna = c->colonne.at(i);
            const bool testuale = Testuale(c->tipi.value(i));
            if (testuale && !c->composto() &&
                c->opzioni.ricerca.compare(QLatin1String("like*"), Qt::CaseInsensitive) == 0) {
                condizioni << QStringLiteral("LOWER(%1) LIKE ? ESCAPE '\\'").arg(colonna);
                valori << ModelloInizia(parte.toLower());
            } else if (testuale) {
                condizioni << QStringLiteral("LOWER(%1) = ?").arg(colonna);
                valori << parte.toLower();
            } else {
                QString problema;
                const QVariant v = valoreDiTesto(*c, i, parte, &problema);
                if (!problema.isEmpty()) {
                    if (errore)
                        *errore = problema;
                    return false;
                }
                condizioni << QStringLiteral("%1 = ?").arg(colonna);
                valori << v;
            }
        }
    }
    sql = condizioni.join(QStringLiteral(" AND "));
    return true;
}

bool GestPaginaScheda::leggiValoriDaScrivere(QStringList& colonne, QVariantList& valori, QString& campoErrore) const {
    for (const auto& c : m_campi) {
        const QString testo = testoControllo(*c);
        const QStringList parti = c->composto() ? testo.split(c->separatore) : QStringList{testo};
        for (int i = 0; i < c->colonne.size(); ++i) {
            QString problema;
            const auto esatto = m_valoriEsatti.constFind(c->controllo.data());
            const QVariant v =
                !c->composto() && esatto != m_valoriEsatti.constEnd() && esatto->second == testo
                    ? esatto->first
                    : valoreDiTesto(*c, i, c->composto() ? parti.value(i).trimmed() : parti.value(i), &problema);
            if (problema.isEmpty() && c->opzioni.chiave != 0 && EUnNull(v))
                problema = QStringLiteral("Il campo %1 è obbligatorio").arg(c->didascalia());
            if (!problema.isEmpty()) {
                campoErrore = c->nome;
                dialoghi().MsgBox(problema, Msg::OkSolo | Msg::Esclamativo);
                return false;
            }
            colonne << c->colonne.at(i);
            valori << v;
        }
    }
    return true;
}

void GestPaginaScheda::scriviRiga(const QStringList& colonne, const QVariantList& valori, bool nuovo,
                                  const QVariantList& chiaveVecchia) {
    const QSqlDatabase db = m_gestore->DatabaseConnessione(m_connessione);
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
        QStringList assegnazioni, condizioni;
        for (int i = 0; i < colonne.size(); ++i)
            if (m_handle.isEmpty() ||
                Differente(valori.at(i), m_recordset.ValoreCampoGrezzo(m_handle, colonne.at(i)))) {
                assegnazioni << colonne.at(i) + QStringLiteral(" = ?");
                legati << valori.at(i);
            }
        if (assegnazioni.isEmpty())
            return; // nothing changed: the stored row is already what the page shows
        for (const QString& k : colonneChiave())
            condizioni << k + QStringLiteral(" = ?");
        legati << chiaveVecchia;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(m_tabella, assegnazioni.join(QStringLiteral(", ")), condizioni.join(QStringLiteral(" AND ")));
    }
    const QSqlQuery q = EseguiLegata(db, sql, legati, kOrigine);
    if (!nuovo && q.numRowsAffected() == 0)
        throw ErroreEsecuzione(NumeriErrore::ConflittoScrittura, kRecordCancellato, kOrigine);
}

void GestPaginaScheda::verificaRigaLetta(const QVariantList& chiave) {
    if (m_handle.isEmpty())
        return;
    const QSqlDatabase db = m_gestore->DatabaseConnessione(m_connessione);
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(m_tabella, condizioniChiave(chiave));
    // on PostgreSQL the row stays as compared until the write's transaction ends
    if (DialettoDi(db) == Dialetto::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    const QString nome = QStringLiteral("PaginaSchedaAttuale%1").arg(reinterpret_cast<quintptr>(this));
    const QString attuale = m_recordset.ApriRecordset(*m_gestore, m_connessione, nome, sql, false, 4);
    QString cambiato;
    bool esiste = false;
    try {
        esiste = !m_recordset.RecordsetVuoto(attuale);
        for (const auto& c : m_campi) {
            for (const QString& colonna : c->colonne)
                if (esiste && cambiato.isEmpty() &&
                    !StessoValoreLetto(m_recordset.ValoreCampoGrezzo(m_handle, colonna),
                                       m_recordset.ValoreCampoGrezzo(attuale, colonna)))
                    cambiato = c->didascalia();
        }
    } catch (...) {
        m_recordset.ChiudiRecordset(attuale);
        throw;
    }
    m_recordset.ChiudiRecordset(attuale);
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

void GestPaginaScheda::cancellaRiga(const QVariantList& chiave) {
    const QSqlDatabase db = m_gestore->DatabaseConnessione(m_connessione);
    QStringList condizioni;
    for (const QString& k : colonneChiave())
        condizioni << k + QStringLiteral(" = ?");
    const QSqlQuery q = EseguiLegata(
        db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_tabella, condizioni.join(QStringLiteral(" AND "))), chiave,
        kOrigine);
    if (q.numRowsAffected() == 0)
        throw ErroreEsecuzione(NumeriErrore::NessunRecordCorrente,
                               QStringLiteral("Il record non esiste più: è stato cancellato da un altro utente"),
                               kOrigine);
}

bool GestPaginaScheda::apriDati(const QVariantList& chiave) {
    chiudiDati();
    const QString nome = QStringLiteral("PaginaScheda%1").arg(reinterpret_cast<quintptr>(this));
    m_handle = m_recordset.ApriRecordset(
        *m_gestore, m_connessione, nome,
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(m_tabella, condizioniChiave(chiave)), false, 4);
    if (m_recordset.RecordsetVuoto(m_handle)) {
        chiudiDati();
        return false;
    }
    return true;
}

QString GestPaginaScheda::condizioniChiave(const QVariantList& chiave) const {
    // The record-set component takes SQL text: the key goes in as typed literals (numbers, dates, quoted texts).
    QStringList condizioni;
    const QStringList colonne = colonneChiave();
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
            letterale = ggUtil().LetteraleSql(v, 5);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            letterale = ggUtil().LetteraleSql(v, 7);
            break;
        default:
            letterale = ggUtil().LetteraleSql(v.toString(), 8);
        }
        condizioni << colonne.at(i) + QStringLiteral(" = ") + letterale;
    }
    return condizioni.join(QStringLiteral(" AND "));
}

void GestPaginaScheda::chiudiDati() {
    if (m_handle.isEmpty())
        return;
    m_recordset.ChiudiRecordset(m_handle);
    m_handle.clear();
}
