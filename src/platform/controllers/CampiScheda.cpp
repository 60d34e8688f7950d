// The record page's fields: registration, the texts of their controls and the values those texts stand for.
#include "CampiScheda.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>

#include "ErroreEsecuzione.h"
#include "TipiCampo.h"
#include "Didascalie.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

// Letters, digits and underscores, with no digit first: "Importo_2" passes, "2Importo" and "a.b"
// do not.
bool NomeValido(const QString& nome) {
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identificatore.match(nome).hasMatch();
}

bool Intero(const QMetaType& t) {
    const int tipo = TipiCampo::TipoDaDriver(t.id());
    return tipo == TipiCampo::Intero || tipo == TipiCampo::Lungo;
}

bool Decimale(const QMetaType& t) {
    const int tipo = TipiCampo::TipoDaDriver(t.id());
    return tipo == TipiCampo::Singolo || tipo == TipiCampo::Doppio;
}

bool Data(const QMetaType& t) {
    return t.id() == QMetaType::QDate || t.id() == QMetaType::QDateTime;
}

// Decimals of a size such as -14.3 (0 when none is stated).
int DecimaliDi(const QVariant& dimensione) {
    // No stated size gives 0, which ValoreDiTesto takes as no rounding.
    if (!dimensione.isValid())
        return 0;
    // -14.3 becomes "14.300000", then "300000", then "3". The fixed form has a point whatever the
    // locale.
    const QString testo = QString::number(std::abs(dimensione.toDouble()), 'f', 6);
    const QString decimali = testo.section(QLatin1Char('.'), 1).remove(QRegularExpression(QStringLiteral("0+$")));
    return decimali.isEmpty() ? 0 : decimali.toInt();
}

ErroreEsecuzione NomeNonValido(const QString& nome) {
    return ErroreEsecuzione(5, QStringLiteral("Nome di campo non valido: %1").arg(nome),
                            QStringLiteral("RegistraCampo"));
}

} // namespace

// ---- one field -----------------------------------------------------------------------------------------

QString CampoScheda::didascalia() const {
    // The given caption wins over the label's text, and the column names are the last resort, so
    // messages can still name the field.
    if (!opzioni.didascalia.isEmpty())
        return opzioni.didascalia;
    if (const QString testo = DidascaliaEtichetta(qobject_cast<const QLabel*>(opzioni.etichetta)); !testo.isEmpty())
        return testo;
    return colonne.join(QLatin1Char(' '));
}

// A control that is destroyed or of another kind reads as blank, and Scrivi leaves it alone.
QString CampoScheda::Testo() const {
    const QWidget* w = controllo;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

void CampoScheda::Scrivi(const QString& testo) const {
    QWidget* w = controllo;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(testo);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(testo);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(testo);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(testo);
}

QStringList CampoScheda::Parti() const {
    const QString testo = Testo();
    return composto() ? testo.split(separatore) : QStringList{testo};
}

QString CampoScheda::TestoDiValore(int parte, const QVariant& valore) const {
    // Nulls and missing values show as blank; ValoreDiTesto turns a blank back into Null.
    if (!valore.isValid() || EUnNull(valore) || valore.isNull())
        return QString();
    // Until tipi is filled the kind is unknown, and a value that is not itself a date is shown as
    // plain text.
    const QMetaType tipo = tipi.value(parte);
    // Either the value or its column may be the date, so a date held as text in a date column
    // comes here too.
    if (valore.metaType().id() == QMetaType::QDate || valore.metaType().id() == QMetaType::QDateTime || Data(tipo)) {
        const QDate d =
            valore.metaType().id() == QMetaType::QDateTime ? valore.toDateTime().date() : ggUtil().ValoreData(valore);
        // The time of day is dropped. A value that cannot be read as a date is shown as it is, not
        // hidden.
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : valore.toString();
    }
    if (Intero(tipo) || Decimale(tipo)) {
        // The mask is for a single number; the parts of a compound field are shown without it.
        if (!opzioni.maschera.isEmpty() && !composto())
            return ggUtil().FormattaValore(valore.toDouble(), opzioni.maschera);
        if (Intero(tipo))
            return QString::number(valore.toLongLong());
        // the decimal comma: a point would read as a thousands separator
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return valore.toString();
}

// Failure is told by errore, not by the result: it is written only on an error, so it must be
// empty beforehand. It may be null when the caller wants no message.
QVariant CampoScheda::ValoreDiTesto(int parte, const QString& testo, QString* errore) const {
    const QMetaType tipo = tipi.value(parte);
    if (testo.trimmed().isEmpty())
        return ValoreNull();
    if (Data(tipo)) {
        const QDate d = ggUtil().ValoreData(testo.trimmed());
        if (!d.isValid() && errore)
            *errore = QStringLiteral("Data non valida nel campo %1").arg(didascalia());
        // After an error this is an invalid date, not Null.
        return d;
    }
    if (Intero(tipo) || Decimale(tipo)) {
        const std::optional<double> numero = UtilGenerali::LeggiNumero(testo.trimmed());
        if (!numero) {
            if (errore)
                *errore = QStringLiteral("Valore numerico non valido nel campo %1").arg(didascalia());
            return {};
        }
        if (Intero(tipo)) {
            // "2,5" sets the message, yet 2 is still returned, so the caller must look at errore
            // before using the value.
            if (*numero != std::floor(*numero) && errore)
                *errore = QStringLiteral("Il campo %1 accetta solo numeri interi").arg(didascalia());
            return static_cast<qlonglong>(*numero);
        }
        // A size of -14.3 rounds with -3 as the last argument; one without decimals, such as -14,
        // leaves the number as typed.
        const int decimali = DecimaliDi(opzioni.dimensione);
        return decimali > 0 ? ggUtil().Arrotonda(*numero, QStringLiteral("A"), 1, -decimali) : *numero;
    }
    // Text keeps its outer spaces; ValoreDaScrivere trims the parts of compound fields beforehand.
    return testo;
}

// ---- the page's fields ---------------------------------------------------------------------------------

void CampiScheda::Registra(const QString& nome, QWidget* controllo, const OpzioniCampo& opzioni) {
    // Every check comes before the field is added, so a refused registration leaves the list
    // unchanged.
    if (!controllo)
        throw ErroreEsecuzione(91, QStringLiteral("Controllo non impostato per il campo %1").arg(nome),
                               QStringLiteral("RegistraCampo"));
    auto c = std::make_unique<CampoScheda>();
    c->nome = nome;
    if (nome.startsWith(QLatin1Char('|'))) {
        // "|sep|c1|c2|c3": the separator, then the columns in order
        const QStringList pezzi = nome.split(QLatin1Char('|'));
        // "|-|c1|c2" splits into "", "-", "c1", "c2": the separator is at 1 and the columns start
        // at 2.
        c->separatore = pezzi.value(1);
        c->colonne = pezzi.mid(2);
        // Doubled or trailing bars leave empty pieces, so "|-|c1||c2" still gives c1 and c2.
        c->colonne.removeAll(QString());
    } else {
        c->colonne = {nome};
    }
    // Several columns need a separator, or Parti could not split their text again.
    if (c->colonne.isEmpty() || (c->separatore.isEmpty() && c->colonne.size() > 1))
        throw NomeNonValido(nome);
    for (const QString& colonna : c->colonne)
        if (!NomeValido(colonna))
            throw NomeNonValido(nome);
    // Full names are compared, so c1 may be registered alone and also within "|-|c1|c2".
    if (Campo(nome))
        throw ErroreEsecuzione(457, QStringLiteral("Campo già registrato: %1").arg(nome),
                               QStringLiteral("RegistraCampo"));
    c->controllo = controllo;
    c->opzioni = opzioni;
    if (c->opzioni.ricerca.trimmed().isEmpty())
        c->opzioni.ricerca = QStringLiteral("=");
    m_campi.push_back(std::move(c));
}

// The pointers stay owned by this object and are valid as long as it lives, since registration
// only adds fields.
QList<CampoScheda*> CampiScheda::Tutti() const {
    QList<CampoScheda*> elenco;
    for (const auto& c : m_campi)
        elenco << c.get();
    return elenco;
}

CampoScheda* CampiScheda::Campo(const QString& nome) const {
    for (const auto& c : m_campi)
        if (c->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

CampoScheda* CampiScheda::CampoDiColonna(const QString& colonna) const {
    // When several fields hold the column, the one registered first is returned.
    for (const auto& c : m_campi)
        if (c->colonne.contains(colonna, Qt::CaseInsensitive))
            return c.get();
    return nullptr;
}

QString CampiScheda::NomeDiControllo(const QWidget* controllo) const {
    for (const auto& c : m_campi)
        if (c->controllo == controllo)
            return c->nome;
    return QString();
}

QList<const CampoScheda*> CampiScheda::Chiavi() const {
    QList<const CampoScheda*> chiavi;
    // Any non-zero value marks a key, not just 1.
    for (const auto& c : m_campi)
        if (c->opzioni.chiave != 0)
            chiavi << c.get();
    return chiavi;
}

void CampiScheda::Svuota(bool tieniChiavi, bool predefiniti) {
    // Cleared first: a figure left from the old record would be written if the new text happened
    // to match its text.
    m_valoriEsatti.clear();
    for (const auto& c : m_campi)
        if (!(tieniChiavi && c->opzioni.chiave != 0))
            c->Scrivi(QString());
    if (!predefiniti)
        return;
    // A second pass, once the controls are blank: key fields kept with a text are not overwritten
    // by their default.
    for (const auto& c : m_campi) {
        const QVariant& v = c->opzioni.predefinito;
        if (!v.isValid() || EUnNull(v) || !c->Testo().isEmpty())
            continue;
        // a default is given as the text or number the field shows
        const bool numero =
            v.metaType().id() != QMetaType::QString && (Intero(c->tipi.value(0)) || Decimale(c->tipi.value(0)));
        // A default of 1.5 given as a number gets the mask or the comma; one given as text is
        // written unchanged.
        c->Scrivi(numero ? c->TestoDiValore(0, v) : v.toString());
    }
}

void CampiScheda::Riempi(const std::function<QVariant(const QString& colonna)>& valore) {
    m_valoriEsatti.clear();
    for (const auto& c : m_campi) {
        QStringList parti;
        for (int i = 0; i < c->colonne.size(); ++i)
            parti << c->TestoDiValore(i, valore(c->colonne.at(i)));
        // Blank parts keep their separator: "A" and Null joined by "-" give "A-", so each part is
        // found at its index again.
        c->Scrivi(parti.join(c->separatore));
    }
}

// Call it after the controls are filled. A field absent from this snapshot is compared with an
// empty text by TestoCambiato.
void CampiScheda::FotografaTesti() {
    m_testiBase.clear();
    for (const auto& c : m_campi)
        m_testiBase.insert(c->nome, c->Testo());
}

// Independent of FotografaTesti: the texts that changes are measured against are not touched.
CampiScheda::Istantanea CampiScheda::Fotografa() const {
    Istantanea istantanea;
    for (const auto& c : m_campi)
        istantanea.testi.insert(c->nome, c->Testo());
    istantanea.esatti = m_valoriEsatti;
    return istantanea;
}

void CampiScheda::Ripristina(const Istantanea& istantanea) {
    for (const auto& c : m_campi) {
        const auto testo = istantanea.testi.constFind(c->nome);
        // A field registered after the snapshot is not in it and keeps its text.
        if (testo != istantanea.testi.constEnd() && c->Testo() != *testo)
            c->Scrivi(*testo);
    }
    // Put back after the texts, so that exact figures stored by a handler while they were written
    // do not survive.
    m_valoriEsatti = istantanea.esatti;
}

void CampiScheda::BloccaTesti(bool bloccati) const {
    for (const auto& c : m_campi) {
        if (auto* e = qobject_cast<QLineEdit*>(c->controllo.data()))
            e->setReadOnly(bloccati);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c->controllo.data()))
            p->setReadOnly(bloccati);
        else if (auto* t = qobject_cast<QTextEdit*>(c->controllo.data()))
            t->setReadOnly(bloccati);
    }
}

void CampiScheda::ImpostaValoreEsatto(QWidget* controllo, const QVariant& valore, const QString& testo) {
    // One figure per control, the latest replacing the one before: 10.3333 shown as "10,33" is
    // kept with that text.
    m_valoriEsatti.insert(controllo, {valore, testo});
}

QVariant CampiScheda::ValoreDaScrivere(const CampoScheda& c, int parte, QString* errore) const {
    const QString testo = c.Testo();
    const auto esatto = m_valoriEsatti.constFind(c.controllo.data());
    // Comparing texts means that typing "10,33" again still gives 10.3333, while "10,34" is read
    // as typed. Compound fields are left out because their one text stands for several values.
    if (!c.composto() && esatto != m_valoriEsatti.constEnd() && esatto->second == testo)
        return esatto->first;
    const QStringList parti = c.Parti();
    // A part missing from the text is read as empty and so becomes Null.
    return c.ValoreDiTesto(parte, c.composto() ? parti.value(parte).trimmed() : parti.value(parte), errore);
}
