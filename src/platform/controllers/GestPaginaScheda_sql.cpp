/*
 * Links the fields of a record form to the columns of its table and turns what the user typed into
 * key values, a search condition or values to write. leggiStruttura has to run before a search: it
 * fills the column types kept in the fields, and condizioniRicerca picks its kind of comparison
 * from them. The reading methods return values apart from the SQL or column names, in matching
 * order, so that they can be bound. Problems with typed values come back as text or a message box,
 * while a table that does not fit the form raises ErroreEsecuzione.
 */
#include "GestPaginaScheda.h"

#include <QLineEdit>

#include "CampiSchema.h"
#include "Dialoghi.h"
#include "ErroriDatabase.h"
#include "LimiteCaratteri.h"
#include "LunghezzaColonne.h"
#include "Varianti.h"

namespace {

const QString kOrigine = QStringLiteral("GestPaginaScheda");

// One lookup for the whole program, not one per form. As a function-local static it is built at
// the first call, so it does not depend on the order in which globals are initialised.
GestPaginaScheda::FunzioneDimensione& Dimensione() {
    static GestPaginaScheda::FunzioneDimensione funzione;
    return funzione;
}

bool Testuale(const QMetaType& t) {
    return t.id() == QMetaType::QString;
}

// A LIKE pattern that matches the typed text literally, "*" standing for any text, and anything after it.
QString ModelloInizia(const QString& testo) {
    // The typed "a*5%" becomes "a%5\%%": the star turns into a wildcard, the percent sign is
    // escaped, and the last percent lets any text follow. The statement must name the backslash as
    // its ESCAPE character.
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

// The characters a text column of `tabella` takes; 0 when unknown.
int CaratteriColonna(const QString& tabella, const QString& colonna) {
    // A registered function replaces the schema description entirely: when it answers 0, the
    // schema is not asked as well.
    return Dimensione() ? Dimensione()(tabella, colonna) : CaratteriSchema(tabella, colonna);
}

} // namespace

// Passing an empty function brings back the lookup in the schema description.
void GestPaginaScheda::ImpostaDimensioneColonna(FunzioneDimensione funzione) {
    Dimensione() = std::move(funzione);
}

void GestPaginaScheda::leggiStruttura() {
    const QHash<QString, QMetaType> tipi = m_dati.TipiColonne();
    if (m_dati.ColonneChiave().isEmpty())
        throw ErroreEsecuzione(NumeriErroreDb::TabellaSenzaChiave, QStringLiteral("Nessun campo chiave registrato"),
                               kOrigine);
    for (const auto& c : m_campi) {
        // Types are rebuilt at the same indexes as the columns, so a second call does not append
        // to the first one's list.
        c->tipi.clear();
        for (const QString& colonna : c->colonne) {
            // TipiColonne is searched by lower-case name, so the case used in the field's
            // registration does not matter.
            if (!tipi.contains(colonna.toLower()))
                throw ErroreEsecuzione(
                    NumeriErrore::OggettoNonTrovato,
                    QStringLiteral("Campo %1 non presente nella tabella %2").arg(colonna, m_dati.Tabella()), kOrigine);
            c->tipi << tipi.value(colonna.toLower());
        }
        // A composite field spreads over several columns, so no single column length can limit its
        // box.
        if (c->composto())
            continue;
        if (Testuale(c->tipi.value(0))) {
            // a line box or a text area: no more than the column holds
            if (const int lunghezza = CaratteriColonna(m_dati.Tabella(), c->colonne.first()); lunghezza > 0)
                LimitaCaratteri(c->controllo.data(), lunghezza);
        }
        auto* box = qobject_cast<QLineEdit*>(c->controllo.data());
        if (!box)
            continue;
        // For columns that are not text the registered size limits the typing, but only without a
        // mask or with the plain "0". With size 5 and mask "0" the box takes 5 characters.
        if (!Testuale(c->tipi.value(0)) && c->opzioni.dimensione.metaType().id() == QMetaType::Int &&
            c->opzioni.dimensione.toInt() > 0 &&
            (c->opzioni.maschera.isEmpty() || c->opzioni.maschera == QLatin1String("0"))) {
            box->setMaxLength(c->opzioni.dimensione.toInt());
        }
        if (c->opzioni.chiave != 0 && !m_suggerimentoChiave.isEmpty())
            box->setToolTip(c->didascalia() + m_suggerimentoChiave);
    }
}

// The values follow the order of Chiavi() and, inside a field, of its columns. An empty list means
// that some key part is missing or unreadable; a partial key is not returned.
QVariantList GestPaginaScheda::chiaveDaiCampi(QString* errore) const {
    QVariantList chiave;
    for (const CampoScheda* c : m_campi.Chiavi()) {
        const QStringList parti = c->Parti();
        for (int i = 0; i < c->colonne.size(); ++i) {
            QString problema;
            const QVariant v = c->ValoreDiTesto(i, parti.value(i), &problema);
            if (problema.isEmpty() && EUnNull(v))
                problema = QStringLiteral("Il campo %1 è obbligatorio").arg(c->didascalia());
            if (!problema.isEmpty()) {
                // A message already in the caller's string is kept.
                if (errore && errore->isEmpty())
                    *errore = problema;
                return {};
            }
            chiave << v;
        }
    }
    return chiave;
}

// `valori` is appended to, not cleared, and may already hold some values when the method returns
// false; `sql` is assigned only on success. With no field filled in, the result is true with an
// empty condition.
bool GestPaginaScheda::condizioniRicerca(QString& sql, QVariantList& valori, QString* errore) const {
    QStringList condizioni;
    for (const auto& c : m_campi) {
        if (c->Testo().trimmed().isEmpty())
            continue;
        const QStringList parti = c->Parti();
        for (int i = 0; i < c->colonne.size(); ++i) {
            const QString parte = parti.value(i).trimmed();
            if (parte.isEmpty())
                continue;
            const QString& colonna = c->colonne.at(i);
            const bool testuale = Testuale(c->tipi.value(i));
            // Only a simple text field registered as "like*" searches by beginning; other texts
            // must match whole. Both sides are lowered to ignore case.
            if (testuale && !c->composto() &&
                c->opzioni.ricerca.compare(QLatin1String("like*"), Qt::CaseInsensitive) == 0) {
                condizioni << QStringLiteral("LOWER(%1) LIKE ? ESCAPE '\\'").arg(colonna);
                valori << ModelloInizia(parte.toLower());
            } else if (testuale) {
                condizioni << QStringLiteral("LOWER(%1) = ?").arg(colonna);
                valori << parte.toLower();
            } else {
                QString problema;
                const QVariant v = c->ValoreDiTesto(i, parte, &problema);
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

// Stops at the first bad field, shows the message and leaves its name in `campoErrore`. On false
// the two lists hold just the fields before it, so they must not be written.
bool GestPaginaScheda::leggiValoriDaScrivere(QStringList& colonne, QVariantList& valori, QString& campoErrore) const {
    for (const auto& c : m_campi) {
        for (int i = 0; i < c->colonne.size(); ++i) {
            QString problema;
            const QVariant v = m_campi.ValoreDaScrivere(*c, i, &problema);
            if (problema.isEmpty() && c->opzioni.chiave != 0 && EUnNull(v))
                problema = QStringLiteral("Il campo %1 è obbligatorio").arg(c->didascalia());
            // The length is checked here too because composite fields get no limit on their box in
            // leggiStruttura.
            if (problema.isEmpty())
                problema = LunghezzaColonne::Eccedenza(c->didascalia(), v,
                                                       CaratteriColonna(m_dati.Tabella(), c->colonne.at(i)));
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
