/*
 * Turns a lookup code into the row it names and hands the caller the columns asked for.
 * DecodificaValore leads: it finds the definition, lets the caller's check stop the work, has
 * LeggiRecord build and run the SELECT, then fills the caller's variants from the row or empties
 * them. Condition texts and their values travel side by side and meet again by position, so both
 * must keep the same order. The database function must be given before the first read.
 */
#include "DecodificaCodici.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "Varianti.h"

namespace {

// The lookup component's errors keep its name, whoever decodes.
const QString origine = QStringLiteral("AiutiDecodifiche");

} // namespace

namespace DecodificaRicerca {

// The word boundary leaves a longer name ending in ucase alone, and spaces before the parenthesis
// go with the match: "ucase (Nome) = 'A'" becomes "UPPER(Nome) = 'A'". A blank filter comes out
// empty, which Dove then leaves out.
QString FiltroSql(const QString& filtro) {
    static const QRegularExpression ucase(QStringLiteral("\\bucase\\s*\\("), QRegularExpression::CaseInsensitiveOption);
    QString testo = filtro;
    testo.replace(ucase, QStringLiteral("UPPER("));
    return testo.trimmed();
}

void Esegui(QSqlQuery& q, const QString& sql, const QVariantList& valori) {
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), origine);
    for (const QVariant& v : valori)
        q.addBindValue(v);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), origine);
}

QString Dove(const QList<CondizioneSql>& parti, QVariantList& valori) {
    QStringList testi;
    for (const auto& p : parti) {
        if (p.testo.isEmpty())
            continue;
        // The parentheses keep an OR inside one part, such as the program's filter, from reaching
        // across the AND that joins the parts.
        testi << QLatin1Char('(') + p.testo + QLatin1Char(')');
        valori += p.valori;
    }
    return testi.isEmpty() ? QString() : QStringLiteral(" WHERE ") + testi.join(QStringLiteral(" AND "));
}

} // namespace DecodificaRicerca

void RiempiColonne(const QSqlRecord& record, QVariant& colonne) {
    auto valore = [&record](const QString& nome) {
        const int i = record.indexOf(nome.trimmed());
        return i >= 0 ? record.value(i) : QVariant();
    };
    // A list of names comes back as a QVariantList of equal length, so each value stands at its
    // name's position; a column the record lacks gives an Empty value there.
    if (colonne.typeId() == QMetaType::QStringList || colonne.typeId() == QMetaType::QVariantList) {
        QVariantList valori;
        for (const QVariant& nome : colonne.toList())
            valori << valore(nome.toString());
        colonne = valori;
    } else if (!colonne.toString().trimmed().isEmpty()) {
        colonne = valore(colonne.toString());
    }
}

void SvuotaColonne(QVariant& colonne) {
    if (colonne.typeId() == QMetaType::QStringList || colonne.typeId() == QMetaType::QVariantList)
        colonne = QVariantList(colonne.toList().size());
    else if (!colonne.toString().trimmed().isEmpty())
        colonne = QVariant();
}

void DecodificaCodici::ImpostaDatabase(std::function<QSqlDatabase()> database) {
    m_database = std::move(database);
}

void DecodificaCodici::ImpostaDatabase(const QSqlDatabase& db) {
    m_database = [db] { return db; };
}

QSqlDatabase DecodificaCodici::Database() const {
    if (!m_database)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato,
                               QStringLiteral("Database delle ricerche non impostato"), origine);
    return m_database();
}

const DefinizioneRicerca& DecodificaCodici::Definizione(const QString& campo) {
    const DefinizioneRicerca* def = DefinizioniRicerca::Trova(campo);
    if (!def)
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida, QStringLiteral("Ricerca inesistente: ") + campo,
                               origine);
    return *def;
}

bool DecodificaCodici::LeggiRecord(const DefinizioneRicerca& def, const QString& codice, const QVariant& contesto,
                                   const QString& filtro, QSqlRecord& record) const {
    QVariantList valori;
    // Dove fills valori while it builds the text, so it must run before Esegui. Code "22" of
    // lookup Iva without context or filter gives " WHERE (Iva = ?)" and one value. The filter
    // brings no values of its own, so it must not hold a "?" placeholder.
    const QString dove = DecodificaRicerca::Dove({DefinizioniRicerca::CondizioneCodice(def, codice),
                                                  DefinizioniRicerca::CondizioneContesto(def, contesto),
                                                  {DecodificaRicerca::FiltroSql(filtro), {}}},
                                                 valori);
    QSqlQuery q(Database());
    DecodificaRicerca::Esegui(q, QStringLiteral("SELECT * FROM ") + def.tabella + dove + QStringLiteral(" LIMIT 1"),
                              valori);
    if (!q.next())
        return false;
    record = q.record();
    return true;
}

QString DecodificaCodici::Descrizione(const DefinizioneRicerca& def, const QSqlRecord& record) {
    QString testo = record.value(def.colonnaDescrizione).toString();
    if (testo.trimmed().isEmpty() && !def.colonnaRiserva.isEmpty())
        testo = record.value(def.colonnaRiserva).toString();
    return testo;
}

std::optional<DefinizioneRicerca> DecodificaCodici::PerCodiceBarre(const QString& campo, const QVariant& contesto,
                                                                   const DefinizioneRicerca& def) {
    // An article code typed in a row while the barcode search is on (context not 0) is an article's barcode
    // first, and its code only when no article has that barcode.
    if (campo.trimmed().compare(QLatin1String("ArticoloCod"), Qt::CaseInsensitive) != 0 || contesto.toInt() == 0)
        return std::nullopt;
    // Only the code column changes in the copy, so LeggiRecord compares BarCode while the table
    // and the description columns stay the article's.
    DefinizioneRicerca perCodiceBarre = def;
    perCodiceBarre.colonneCodice = {QStringLiteral("BarCode")};
    return perCodiceBarre;
}

QVariant DecodificaCodici::DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore,
                                            const QVariant& contesto, const QString& colonna, QVariant& colonne,
                                            const QString& filtro, const Ammessa& ammessa) const {
    const DefinizioneRicerca& def = Definizione(campo);
    // valore is emptied before codice is read, so the two must not be the same variable.
    valore = QVariant();
    const QString testo = codice.toString().trimmed();
    QSqlRecord record;
    const std::optional<DefinizioneRicerca> perCodiceBarre = PerCodiceBarre(campo, contesto, def);
    // The barcode read gets no context, since here the context is a switch and not a condition on
    // the rows. The read by code runs only when the barcode read was not due or found nothing.
    const auto leggi = [&] {
        return (perCodiceBarre && LeggiRecord(*perCodiceBarre, testo, QVariant(), filtro, record)) ||
               LeggiRecord(def, testo, contesto, filtro, record);
    };
    // The order matters: a blank code does not reach ammessa, and a refused one does not reach the
    // database. ammessa gets the definition's name, so "ArticoloCod" arrives there as "Articolo".
    if (testo.isEmpty() || (ammessa && !ammessa(def.nome, testo)) || !leggi()) {
        SvuotaColonne(colonne);
        return 0;
    }
    // A column the row lacks leaves valore Empty, yet the answer is still VERO because the code
    // exists.
    if (colonna.trimmed().isEmpty())
        valore = Descrizione(def, record);
    else if (record.indexOf(colonna.trimmed()) >= 0)
        valore = record.value(colonna.trimmed());
    RiempiColonne(record, colonne);
    return VERO;
}
