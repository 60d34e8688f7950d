#include "ModelloRighe.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "PassoSqlite.h"
#include "Riconnessione.h"
#include "TipiCampo.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

const QString kOrigine = QStringLiteral("GestPaginaRighe");

QString parteNome(const QString& nome) {
    const int punto = nome.lastIndexOf(QLatin1Char('.'));
    return punto >= 0 ? nome.mid(punto + 1) : nome;
}

// A column as the statement spells it: the drivers that fold unquoted names to lower case (PostgreSQL) would
// otherwise caption the grid "statoriga" where the statement reads StatoRiga.
QString comeScritto(const QString& sql, const QString& nome) {
    if (nome != nome.toLower())
        return nome;
    const QRegularExpression parola(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(nome) +
                                        QStringLiteral("(?!\\w)"),
                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch trovata = parola.match(sql);
    return trovata.hasMatch() ? trovata.captured(0) : nome;
}

} // namespace

bool ModelloRighe::Numerico(const QVariant& v) {
    return TipiCampo::Numerico(v);
}

ModelloRighe::ModelloRighe(QObject* parent) : QAbstractTableModel(parent) {}

void ModelloRighe::Carica(const QSqlDatabase& db, const QString& sql) {
    Riconnessione::Ripristina(db); // a connection lost meanwhile is opened again first, as for every statement
    QSqlQuery q(db);
    // read once, from the first record to the last, with no other statement in between: every engine streams it
    q.setForwardOnly(true);
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    const QSqlRecord record = q.record();
    QStringList nomi;
    for (int c = 0; c < record.count(); ++c)
        nomi.append(record.fieldName(c));
    CelleRighe righe;
    righe.Azzera(int(nomi.size()));
    if (q.next()) {
        righe.Aggiungi([&](int c) { return q.value(c); });
        // SQLite: the other records are stepped on the driver's own statement, each value as the driver reads it
        if (const auto passo = PassoSqlite::DiQuery(q, kOrigine)) {
            while (passo->Successivo())
                righe.AggiungiDaSqlite(passo->Istruzione());
        } else {
            while (q.next())
                righe.Aggiungi([&](int c) { return q.value(c); });
        }
    }
    // a statement that fails after its first records leaves the grid as it was, never half read
    if (q.lastError().isValid())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    m_righeLette += qint64(righe.Righe());
    beginResetModel();
    if (nomi != m_nomi) {
        m_titoli.clear();
        m_formati.clear();
        m_intestazioni.clear();
        for (const QString& nome : std::as_const(nomi))
            m_intestazioni.append(comeScritto(sql, nome));
    }
    m_nomi = nomi;
    m_celle = std::move(righe);
    m_rigaNuova = -1;
    m_colonnaInOrdine = -1;
    endResetModel();
}

namespace {

// The number a cell holds; false for a cell that holds none (Null, a text).
bool numeroDi(const QVariant& v, double& numero) {
    if (!ModelloRighe::Numerico(v))
        return false;
    numero = v.toDouble();
    return true;
}

} // namespace

bool ModelloRighe::InOrdine(int colonna) const {
    if (colonna < 0 || colonna >= columnCount())
        return false;
    if (colonna == m_colonnaInOrdine)
        return true;
    double prima = 0;
    for (int r = 0; r < Righe(); ++r) {
        double numero = 0;
        if (!numeroDi(m_celle.Valore(r, colonna), numero) || (r > 0 && numero <= prima))
            return false;
        prima = numero;
    }
    m_colonnaInOrdine = colonna;
    return true;
}

int ModelloRighe::PrimaDa(int colonna, const QVariant& valore) const {
    const double soglia = valore.toDouble();
    int da = 0, a = Righe();
    while (da < a) {
        const int mezzo = da + (a - da) / 2;
        if (m_celle.Numero(mezzo, colonna) < soglia)
            da = mezzo + 1;
        else
            a = mezzo;
    }
    return da;
}

bool ModelloRighe::RileggiDa(const QSqlDatabase& db, const QString& sql, int colonna, const QVariant& da) {
    if (m_rigaNuova >= 0 || !InOrdine(colonna) || !Numerico(da))
        return false;
    Riconnessione::Ripristina(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") q WHERE q.") +
                   parteNome(m_nomi.at(colonna)) + QStringLiteral(" >= ?")))
        return false;
    q.addBindValue(da);
    if (!q.exec() || q.record().count() != int(m_nomi.size()))
        return false;
    std::vector<std::vector<QVariant>> lette;
    while (q.next()) {
        std::vector<QVariant> riga(m_nomi.size());
        for (int c = 0; c < int(m_nomi.size()); ++c)
            riga[std::size_t(c)] = q.value(c);
        lette.push_back(std::move(riga));
    }
    if (q.lastError().isValid())
        return false;
    m_righeLette += qint64(lette.size());
    // in the grid's order, which is the column's: each number once
    std::stable_sort(lette.begin(), lette.end(), [colonna](const auto& a, const auto& b) {
        return a[std::size_t(colonna)].toDouble() < b[std::size_t(colonna)].toDouble();
    });
    double prima = 0;
    for (std::size_t r = 0; r < lette.size(); ++r) {
        double numero = 0;
        if (!numeroDi(lette[r][std::size_t(colonna)], numero) || (r > 0 && numero <= prima))
            return false;
        prima = numero;
    }
    const int primo = PrimaDa(colonna, da);
    const int vecchie = Righe() - primo;
    const int nuove = int(lette.size());
    const int comuni = qMin(vecchie, nuove);
    if (nuove < vecchie) {
        beginRemoveRows(QModelIndex(), primo + nuove, Righe() - 1);
        m_celle.Tronca(primo + nuove);
        endRemoveRows();
    }
    for (int i = 0; i < comuni; ++i)
        m_celle.SostituisciRiga(primo + i, lette[std::size_t(i)]);
    if (nuove > vecchie) {
        beginInsertRows(QModelIndex(), Righe(), primo + nuove - 1);
        for (int i = comuni; i < nuove; ++i)
            m_celle.Aggiungi([&](int c) { return lette[std::size_t(i)][std::size_t(c)]; });
        endInsertRows();
    }
    if (comuni > 0)
        emit dataChanged(index(primo, 0), index(primo + comuni - 1, columnCount() - 1));
    return true;
}

std::vector<QVariant> ModelloRighe::rigaLetta(const QSqlDatabase& db, const QString& sql, const QStringList& colonne,
                                              const QVariantList& valori) {
    if (colonne.isEmpty() || colonne.size() != valori.size())
        return {};
    QStringList condizioni;
    for (const QString& c : colonne)
        condizioni.append(QStringLiteral("q.") + parteNome(c) + QStringLiteral(" = ?"));
    Riconnessione::Ripristina(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") q WHERE ") +
                   condizioni.join(QStringLiteral(" AND "))))
        return {};
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!q.exec() || !q.next() || q.record().count() != int(m_nomi.size()))
        return {};
    std::vector<QVariant> letta(m_nomi.size());
    for (int c = 0; c < int(m_nomi.size()); ++c)
        letta[std::size_t(c)] = q.value(c);
    ++m_righeLette;
    if (q.next())
        return {}; // the key does not name one row
    return letta;
}

bool ModelloRighe::RileggiRiga(const QSqlDatabase& db, const QString& sql, int riga, const QStringList& colonne,
                               const QVariantList& valori) {
    if (riga < 0 || riga >= Righe())
        return false;
    const std::vector<QVariant> nuova = rigaLetta(db, sql, colonne, valori);
    if (nuova.empty())
        return false;
    m_celle.SostituisciRiga(riga, nuova);
    const int linea = RigaGriglia(riga);
    emit dataChanged(index(linea, 0), index(linea, columnCount() - 1));
    return true;
}

bool ModelloRighe::TogliRighe(QList<int> righe) {
    if (m_rigaNuova >= 0)
        return false;
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    for (const int r : std::as_const(righe)) {
        if (r < 0 || r >= Righe())
            return false;
        beginRemoveRows(QModelIndex(), r, r);
        m_celle.TogliRiga(r);
        endRemoveRows();
    }
    m_colonnaInOrdine = -1;
    return true;
}

bool ModelloRighe::SpostaOrdine(int colonna, const QVariant& da, double quanto) {
    if (m_rigaNuova >= 0 || !InOrdine(colonna) || !Numerico(da))
        return false;
    const int primo = PrimaDa(colonna, da);
    m_celle.SommaNumeri(colonna, primo, quanto);
    m_colonnaInOrdine = -1;
    if (primo < Righe())
        emit dataChanged(index(primo, colonna), index(Righe() - 1, colonna));
    return InOrdine(colonna);
}

bool ModelloRighe::RinumeraOrdine(int colonna) {
    if (m_rigaNuova >= 0 || colonna < 0 || colonna >= columnCount())
        return false;
    m_celle.Numera(colonna);
    m_colonnaInOrdine = -1;
    if (Righe() > 0)
        emit dataChanged(index(0, colonna), index(Righe() - 1, colonna));
    return InOrdine(colonna);
}

bool ModelloRighe::InserisciRigaLetta(const QSqlDatabase& db, const QString& sql, const QStringList& colonne,
                                      const QVariantList& valori, int colonna) {
    if (m_rigaNuova >= 0 || !InOrdine(colonna))
        return false;
    const std::vector<QVariant> nuova = rigaLetta(db, sql, colonne, valori);
    if (nuova.empty() || !Numerico(nuova[std::size_t(colonna)]))
        return false;
    const int riga = PrimaDa(colonna, nuova[std::size_t(colonna)]);
    beginInsertRows(QModelIndex(), riga, riga);
    m_celle.InserisciRiga(riga, nuova);
    endInsertRows();
    m_colonnaInOrdine = -1;
    return InOrdine(colonna);
}

int ModelloRighe::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Righe() + (m_rigaNuova >= 0 ? 1 : 0);
}

int ModelloRighe::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_nomi.size());
}

int ModelloRighe::RigaDati(int rigaGriglia) const {
    if (m_rigaNuova < 0 || rigaGriglia < m_rigaNuova)
        return rigaGriglia;
    return rigaGriglia == m_rigaNuova ? -1 : rigaGriglia - 1;
}

int ModelloRighe::RigaGriglia(int rigaDati) const {
    return (m_rigaNuova >= 0 && rigaDati >= m_rigaNuova) ? rigaDati + 1 : rigaDati;
}

QVariant ModelloRighe::Valore(int riga, int colonna) const {
    const int r = RigaDati(riga);
    if (r < 0 || r >= Righe() || colonna < 0 || colonna >= columnCount())
        return QVariant();
    return m_celle.Valore(r, colonna);
}

QString ModelloRighe::TestoDi(const QVariant& v, const QString& mascheraNumeri, const QString& formatoData) {
    if (!v.isValid() || v.isNull() || EUnNull(v))
        return QString();
    const int tipo = v.metaType().id();
    if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime)
        return ggUtil().FormattaValore(v, formatoData);
    if (Numerico(v)) {
        if (!mascheraNumeri.isEmpty())
            return ggUtil().FormattaValore(v, mascheraNumeri);
        // written out in full: a figure in exponent form reads back as no number
        return UtilGenerali::TestoNumero(v.toDouble());
    }
    const QString t = v.toString();
    if (tipo == QMetaType::QString && (t.size() == 10 || t.size() == 19) && t.at(4) == QLatin1Char('-')) {
        const QVariant data = DialettoSql::DataDaTesto(t);
        if (data.isValid()) // SQLite keeps dates as ISO texts
            return ggUtil().FormattaValore(data, formatoData);
    }
    return t;
}

QString ModelloRighe::testo(int riga, int colonna) const {
    const QString formato = m_formati.value(colonna);
    return TestoDi(Valore(riga, colonna), formato, formato.isEmpty() ? m_formatoData : formato);
}

QVariant ModelloRighe::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid())
        return QVariant();
    if (ruolo == Qt::DisplayRole)
        return testo(indice.row(), indice.column());
    if (ruolo == Qt::TextAlignmentRole && Numerico(Valore(indice.row(), indice.column())))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant ModelloRighe::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole)
        return QVariant();
    if (orientamento == Qt::Vertical)
        return sezione == m_rigaNuova ? QStringLiteral("*") : QString::number(RigaDati(sezione) + 1);
    return m_titoli.contains(sezione) ? m_titoli.value(sezione) : m_intestazioni.value(sezione);
}

int ModelloRighe::Colonna(const QVariant& nomeOPosizione) const {
    bool numero = false;
    const int posizione = nomeOPosizione.toString().trimmed().toInt(&numero);
    if (numero)
        return posizione >= 0 && posizione < columnCount() ? posizione : -1;
    const QString nome = nomeOPosizione.toString().trimmed();
    for (auto it = m_titoli.constBegin(); it != m_titoli.constEnd(); ++it)
        if (it.value().compare(nome, Qt::CaseInsensitive) == 0)
            return it.key();
    for (int c = 0; c < columnCount(); ++c)
        if (m_nomi.at(c).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    const QString nudo = parteNome(nome);
    for (int c = 0; c < columnCount(); ++c)
        if (parteNome(m_nomi.at(c)).compare(nudo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString ModelloRighe::NomeColonna(int colonna) const {
    return m_nomi.value(colonna);
}

void ModelloRighe::ImpostaTitolo(int colonna, const QString& titolo) {
    if (colonna < 0 || colonna >= columnCount())
        return;
    m_titoli.insert(colonna, titolo);
    emit headerDataChanged(Qt::Horizontal, colonna, colonna);
}

void ModelloRighe::ImpostaFormato(int colonna, const QString& maschera) {
    if (colonna < 0 || colonna >= columnCount())
        return;
    m_formati.insert(colonna, maschera);
    if (rowCount() > 0)
        emit dataChanged(index(0, colonna), index(rowCount() - 1, colonna));
}

void ModelloRighe::ImpostaFormatoData(const QString& maschera) {
    if (maschera.trimmed().isEmpty() || maschera == m_formatoData)
        return;
    m_formatoData = maschera;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ModelloRighe::MostraRigaNuova(int riga) {
    TogliRigaNuova();
    const int linea = (riga < 0 || riga > Righe()) ? Righe() : riga;
    beginInsertRows(QModelIndex(), linea, linea);
    m_rigaNuova = linea;
    endInsertRows();
}

void ModelloRighe::TogliRigaNuova() {
    if (m_rigaNuova < 0)
        return;
    beginRemoveRows(QModelIndex(), m_rigaNuova, m_rigaNuova);
    m_rigaNuova = -1;
    endRemoveRows();
}
