// SQL of UtilGenerali: literals, record counts, field sizes, database repair.
#include "UtilGenerali.h"

#include "AreaLavoro.h"
#include "CampiSchema.h"
#include "GestRecordsetModello.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "Varianti.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QAbstractItemModel>
#include <QSqlRecord>
#include <QTime>
#include <QUuid>

#include <cmath>

namespace {

// Quotes inside the text are doubled so that they do not end the literal: dell'olio becomes
// 'dell''olio'.
QString letteraleTesto(const QString& testo) {
    QString t = testo;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// A QDateTime at midnight counts as having no time. A text counts only when hours, minutes and
// seconds follow the first space or "T", and there an explicit 00:00:00 does count.
bool haOrario(const QVariant& valore) {
    if (valore.metaType().id() == QMetaType::QDateTime)
        return valore.toDateTime().time() != QTime(0, 0);
    if (valore.metaType().id() == QMetaType::QString) {
        const QString t = valore.toString().trimmed();
        const int spazio = t.indexOf(QRegularExpression(QStringLiteral("[ T]")));
        return spazio > 0 && QTime::fromString(t.mid(spazio + 1).trimmed(), QStringLiteral("H:m:s")).isValid();
    }
    return false;
}

// Meant to be called only after haOrario has said yes, since it splits the text the same way
// without checking that a separator was found.
QTime orarioDi(const QVariant& valore) {
    if (valore.metaType().id() == QMetaType::QDateTime)
        return valore.toDateTime().time();
    const QString t = valore.toString().trimmed();
    const int spazio = t.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    return QTime::fromString(t.mid(spazio + 1).trimmed(), QStringLiteral("H:m:s"));
}

} // namespace

QString UtilGenerali::LetteraleSql(const QVariant& valore, TipoLetterale tipo) const {
    switch (tipo) {
    case TipoLetterale::Data: {
        const QDate data = ValoreData(valore);
        // A value that gives no date becomes the bare word NULL, without quotes.
        if (!data.isValid())
            return QStringLiteral("NULL");
        if (haOrario(valore))
            return QLatin1Char('\'') +
                   QDateTime(data, orarioDi(valore)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                   QLatin1Char('\'');
        return QLatin1Char('\'') + data.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    }
    // Both integer cases round halves away from zero, and a value outside 16 or 32 bits throws the
    // overflow error instead of yielding a literal.
    case TipoLetterale::Intero:
        return QString::number(ValoreInteger(valore));
    case TipoLetterale::Lungo:
        return QString::number(ValoreLong(valore));
    case TipoLetterale::Singolo:
    case TipoLetterale::Doppio:
    case TipoLetterale::Valuta: {
        const double d = ValoreDouble(valore);
        // 15 significant digits: the decimal the double stands for, in the C locale ("." whatever the locale).
        return std::isfinite(d) ? QString::number(d, 'g', 15) : QStringLiteral("0");
    }
    case TipoLetterale::Booleano:
        // True is written as -1, the same number ValoreDouble gives for a true boolean.
        return ValoreDouble(valore) != 0.0 ? QStringLiteral("-1") : QStringLiteral("0");
    default:
        // Unlike a date, a missing text becomes an empty literal and not NULL.
        if (!valore.isValid() || EUnNull(valore))
            return QStringLiteral("''");
        if (valore.metaType().id() == QMetaType::QDate)
            return letteraleTesto(valore.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        return letteraleTesto(valore.toString());
    }
}

long UtilGenerali::ContaRecord(QSqlQuery& query) const {
    if (!query.isActive())
        return 0;
    // Drivers that know the size answer at once; the others report -1 and the records have to be
    // walked.
    if (query.size() >= 0)
        return query.size();
    const int posizione = query.at();
    if (query.isForwardOnly()) {
        // A forward-only query cannot go back: it is left past its last record.
        long n = posizione >= 0 ? posizione + 1 : 0;
        while (query.next())
            ++n;
        return n;
    }
    // at() counts from 0, hence the + 1; last() fails on an empty result, which gives 0.
    const long n = query.last() ? query.at() + 1 : 0;
    // The caller's place is restored. A query not yet on a record is put back before the first
    // one, so that its next next() still delivers record 0.
    if (posizione >= 0) {
        query.seek(posizione);
    } else {
        query.first();
        query.previous();
    }
    return n;
}

long UtilGenerali::ContaRecord(QAbstractItemModel& modello) const {
    // SQL models may load their rows in batches and rowCount() covers only the loaded ones, so
    // everything is fetched first; the model stays fully loaded afterwards.
    while (modello.canFetchMore(QModelIndex()))
        modello.fetchMore(QModelIndex());
    return modello.rowCount();
}

// The program's own field description comes first, and the length reported by the driver is only a
// fallback for text fields. 0 means an absent field or no known text length.
int UtilGenerali::DimensioneCampo(const QSqlRecord& record, const QString& campo) const {
    const int i = record.indexOf(campo);
    if (i < 0)
        return 0;
    const QSqlField f = record.field(i);
    if (const CampoSchema* descritto = CampiSchema::Trova(f.tableName(), f.name()))
        return descritto->Caratteri();
    const int lunghezza = f.length();
    return lunghezza > 0 && f.metaType().id() == QMetaType::QString ? lunghezza : 0;
}

int UtilGenerali::DimensioneCampo(const ModelloRecordset& recordset, const QString& campo) const {
    return recordset.Attributi(campo).caratteri;
}

namespace {

using NumeriErroreDb::DatabaseNonRiconosciuto;
using NumeriErroreDb::FileNonTrovato;

// SQLite answers with a single row "ok" when the file is sound, and with descriptions of the
// damage otherwise, so the first row is enough.
bool integroSqlite(QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next() &&
           q.value(0).toString().compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
}

long riparaSqlite(QSqlDatabase& db, bool compatta) {
    if (!integroSqlite(db)) {
        // Broken indexes are rebuilt from their tables; anything else cannot be mended here, and a rebuild that
        // does not mend the file is taken back, so a failed recovery leaves the file as it was.
        if (!db.transaction())
            return DatabaseNonRiconosciuto;
        const bool reindicizzato = QSqlQuery(db).exec(QStringLiteral("REINDEX"));
        // The second check runs before the commit, while the rebuild can still be rolled back.
        if (!reindicizzato || !integroSqlite(db)) {
            db.rollback();
            return DatabaseNonRiconosciuto;
        }
        if (!db.commit())
            return DatabaseNonRiconosciuto;
    }
    // This has to follow the commit, because SQLite refuses VACUUM inside a transaction. It also
    // runs on a file that needed no mending.
    if (compatta && !QSqlQuery(db).exec(QStringLiteral("VACUUM")))
        return DatabaseNonRiconosciuto;
    return 0;
}

} // namespace

// The name is tried first as an open or registered connection, then as a server connection string,
// and last as a file path. Databases other than SQLite return 0 with nothing done.
long UtilGenerali::RiparaDatabase(const QString& nome, bool compatta) const {
    if (QSqlDatabase::contains(nome)) {
        // The false keeps this call from opening the connection by itself, so a failed opening is
        // noticed just below and reported.
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        if (!db.driverName().startsWith(QLatin1String("QSQLITE")))
            return 0;
        if (!db.isOpen() && !db.open())
            return DatabaseNonRiconosciuto;
        return riparaSqlite(db, compatta);
    }
    // This must come before the file test, which would report a connection string as a file not
    // found.
    if (nome.startsWith(QLatin1String("PG;"), Qt::CaseInsensitive) ||
        nome.contains(QLatin1String("DSN="), Qt::CaseInsensitive))
        return 0;
    if (!QFileInfo(nome).isFile())
        return FileNonTrovato;
    // An empty file holds nothing to recover: calling it repaired would offer the same repair for ever.
    if (QFileInfo(nome).size() == 0)
        return DatabaseNonRiconosciuto;
    // A file that does not begin as a database does is none: it is never opened, so it cannot be changed.
    {
        // The enclosing block closes the file before SQLite opens it.
        QFile file(nome);
        static const QByteArray intestazione("SQLite format 3", 16); // with its final NUL
        if (!file.open(QIODevice::ReadOnly) || file.read(intestazione.size()) != intestazione)
            return DatabaseNonRiconosciuto;
    }
    // A fresh name is needed because addDatabase replaces a connection that already has the same
    // name.
    const QString connessione = QStringLiteral("ripara-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    long esito = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione);
        db.setDatabaseName(nome);
        esito = db.open() ? riparaSqlite(db, compatta) : DatabaseNonRiconosciuto;
        db.close();
    }
    // Comes after the block above, since Qt wants no QSqlDatabase object left on a connection when
    // it is removed.
    QSqlDatabase::removeDatabase(connessione);
    return esito;
}

void UtilGenerali::AvviaTransDao(int areaLavoro, const QVariant&) const {
    AreaLavoro::Avvia(areaLavoro);
}

void UtilGenerali::ConfermaTransDao(int areaLavoro, const QVariant&) const {
    AreaLavoro::Conferma(areaLavoro);
}

void UtilGenerali::AnnullaTransDao(int areaLavoro, const QVariant&) const {
    AreaLavoro::Annulla(areaLavoro);
}
