#include "GestPaginaScheda.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

bool NomeValido(const QString& nome) {
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identificatore.match(nome).hasMatch();
}

bool Intero(const QMetaType& t) {
    switch (t.id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool Decimale(const QMetaType& t) {
    return t.id() == QMetaType::Double || t.id() == QMetaType::Float;
}

bool Data(const QMetaType& t) {
    return t.id() == QMetaType::QDate || t.id() == QMetaType::QDateTime;
}

// Decimals of a size such as -14.3 (0 when none is stated).
int DecimaliDi(const QVariant& dimensione) {
    if (!dimensione.isValid())
        return 0;
    const QString testo = QString::number(std::abs(dimensione.toDouble()), 'f', 6);
    const QString decimali = testo.section(QLatin1Char('.'), 1).remove(QRegularExpression(QStringLiteral("0+$")));
    return decimali.isEmpty() ? 0 : decimali.toInt();
}

QString TestoDi(const QWidget* w) {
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

} // namespace

QString CampoScheda::didascalia() const {
    if (!opzioni.didascalia.isEmpty())
        return opzioni.didascalia;
    if (auto* l = qobject_cast<const QLabel*>(opzioni.etichetta)) {
        QString testo = l->text().trimmed();
        if (testo.endsWith(QLatin1Char(':')))
            testo.chop(1);
        if (!testo.trimmed().isEmpty())
            return testo.trimmed();
    }
    return colonne.join(QLatin1Char(' '));
}

namespace {

// What the two forms of RegistraCampo share; the caption or the label is added by each.
OpzioniCampo opzioniCampo(int chiave, const QVariant& predefinito, const QVariant& dimensione, const QVariant& flag,
                          const QString& maschera, const QString& ricerca) {
    OpzioniCampo o;
    o.chiave = chiave;
    o.predefinito = predefinito;
    o.dimensione = dimensione;
    o.flag = flag;
    o.maschera = maschera;
    o.ricerca = ricerca;
    return o;
}

} // namespace

bool GestPaginaScheda::RegistraCampo(const QString& nome, QWidget* controllo, const QString& didascalia, int chiave,
                                     const QVariant& predefinito, const QVariant& dimensione, const QVariant& flag,
                                     const QString& maschera, const QString& ricerca) {
    OpzioniCampo o = opzioniCampo(chiave, predefinito, dimensione, flag, maschera, ricerca);
    o.didascalia = didascalia;
    return registra(nome, controllo, o);
}

bool GestPaginaScheda::RegistraCampo(const QString& nome, QWidget* controllo, QWidget* etichetta, int chiave,
                                     const QVariant& predefinito, const QVariant& dimensione, const QVariant& flag,
                                     const QString& maschera, const QString& ricerca) {
    OpzioniCampo o = opzioniCampo(chiave, predefinito, dimensione, flag, maschera, ricerca);
    o.etichetta = etichetta;
    return registra(nome, controllo, o);
}

bool GestPaginaScheda::registra(const QString& nome, QWidget* controllo, const OpzioniCampo& opzioni) {
    if (!controllo)
        throw ErroreEsecuzione(91, QStringLiteral("Controllo non impostato per il campo %1").arg(nome),
                               QStringLiteral("RegistraCampo"));
    auto c = std::make_unique<CampoScheda>();
    c->nome = nome;
    if (nome.startsWith(QLatin1Char('|'))) {
        // "|sep|c1|c2|c3": the separator, then the columns in order
        const QStringList pezzi = nome.split(QLatin1Char('|'));
        c->separatore = pezzi.value(1);
        c->colonne = pezzi.mid(2);
        c->colonne.removeAll(QString());
    } else {
        c->colonne = {nome};
    }
    if (c->colonne.isEmpty() || (c->separatore.isEmpty() && c->colonne.size() > 1))
        throw ErroreEsecuzione(5, QStringLiteral("Nome di campo non valido: %1").arg(nome),
                               QStringLiteral("RegistraCampo"));
    for (const QString& colonna : c->colonne)
        if (!NomeValido(colonna))
            throw ErroreEsecuzione(5, QStringLiteral("Nome di campo non valido: %1").arg(nome),
                                   QStringLiteral("RegistraCampo"));
    if (campo(nome))
        throw ErroreEsecuzione(457, QStringLiteral("Campo già registrato: %1").arg(nome),
                               QStringLiteral("RegistraCampo"));
    c->controllo = controllo;
    c->opzioni = opzioni;
    if (c->opzioni.ricerca.trimmed().isEmpty())
        c->opzioni.ricerca = QStringLiteral("=");
    m_campi.push_back(std::move(c));
    return true;
}

QList<CampoScheda*> GestPaginaScheda::CampiPagina() const {
    QList<CampoScheda*> elenco;
    for (const auto& c : m_campi)
        elenco << c.get();
    return elenco;
}

CampoScheda& GestPaginaScheda::CampiPagina(const QString& nome) const {
    CampoScheda* c = campo(nome);
    if (!c)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Campo non registrato: %1").arg(nome),
                               QStringLiteral("CampiPagina"));
    return *c;
}

CampoScheda* GestPaginaScheda::campo(const QString& nome) const {
    for (const auto& c : m_campi)
        if (c->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

CampoScheda* GestPaginaScheda::campoDiColonna(const QString& colonna) const {
    for (const auto& c : m_campi)
        if (c->colonne.contains(colonna, Qt::CaseInsensitive))
            return c.get();
    return nullptr;
}

QString GestPaginaScheda::NomeCampoControllo(const QWidget* controllo) const {
    for (const auto& c : m_campi)
        if (c->controllo == controllo)
            return c->nome;
    return QString();
}

QList<const CampoScheda*> GestPaginaScheda::campiChiave() const {
    QList<const CampoScheda*> chiavi;
    for (const auto& c : m_campi)
        if (c->opzioni.chiave != 0)
            chiavi << c.get();
    return chiavi;
}

QString GestPaginaScheda::testoControllo(const CampoScheda& c) const {
    return TestoDi(c.controllo);
}

void GestPaginaScheda::scriviControllo(const CampoScheda& c, const QString& testo) {
    QWidget* w = c.controllo;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(testo);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(testo);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(testo);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(testo);
}

QString GestPaginaScheda::testoDiValore(const CampoScheda& c, int parte, const QVariant& valore) const {
    if (!valore.isValid() || EUnNull(valore) || valore.isNull())
        return QString();
    const QMetaType tipo = c.tipi.value(parte);
    if (valore.metaType().id() == QMetaType::QDate || valore.metaType().id() == QMetaType::QDateTime || Data(tipo)) {
        const QDate d =
            valore.metaType().id() == QMetaType::QDateTime ? valore.toDateTime().date() : ggUtil().ValoreData(valore);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : valore.toString();
    }
    if (Intero(tipo) || Decimale(tipo)) {
        if (!c.opzioni.maschera.isEmpty() && !c.composto())
            return ggUtil().FormattaValore(valore.toDouble(), c.opzioni.maschera);
        if (Intero(tipo))
            return QString::number(valore.toLongLong());
        // the decimal comma: a point would read as a thousands separator
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return valore.toString();
}

QVariant GestPaginaScheda::valoreDiTesto(const CampoScheda& c, int parte, const QString& testo, QString* errore) const {
    const QMetaType tipo = c.tipi.value(parte);
    if (testo.trimmed().isEmpty())
        return ValoreNull();
    if (Data(tipo)) {
        const QDate d = ggUtil().ValoreData(testo.trimmed());
        if (!d.isValid() && errore)
            *errore = QStringLiteral("Data non valida nel campo %1").arg(c.didascalia());
        return d;
    }
    if (Intero(tipo) || Decimale(tipo)) {
        const std::optional<double> numero = UtilGenerali::LeggiNumero(testo.trimmed());
        if (!numero) {
            if (errore)
                *errore = QStringLiteral("Valore numerico non valido nel campo %1").arg(c.didascalia());
            return {};
        }
        if (Intero(tipo)) {
            if (*numero != std::floor(*numero) && errore)
                *errore = QStringLiteral("Il campo %1 accetta solo numeri interi").arg(c.didascalia());
            return static_cast<qlonglong>(*numero);
        }
        const int decimali = DecimaliDi(c.opzioni.dimensione);
        return decimali > 0 ? ggUtil().Arrotonda(*numero, QStringLiteral("A"), 1, -decimali) : *numero;
    }
    return testo;
}

// ---- filling and clearing ------------------------------------------------------------------------------

void GestPaginaScheda::pulisci(bool perNuovo, bool tieniChiavi) {
    m_valoriEsatti.clear();
    m_inRiempimento = true;
    for (const auto& c : m_campi)
        if (!(tieniChiavi && c->opzioni.chiave != 0))
            scriviControllo(*c, QString());
    if (perNuovo)
        applicaPredefiniti();
    m_inRiempimento = false;
    m_dati.Chiudi();
    istantaneaTesti();
}

void GestPaginaScheda::applicaPredefiniti() {
    for (const auto& c : m_campi) {
        const QVariant& v = c->opzioni.predefinito;
        if (!v.isValid() || EUnNull(v) || !testoControllo(*c).isEmpty())
            continue;
        // a default is given as the text or number the field shows
        const bool numero =
            v.metaType().id() != QMetaType::QString && (Intero(c->tipi.value(0)) || Decimale(c->tipi.value(0)));
        scriviControllo(*c, numero ? testoDiValore(*c, 0, v) : v.toString());
    }
}

void GestPaginaScheda::riempiCampi() {
    m_valoriEsatti.clear();
    m_inRiempimento = true;
    for (const auto& c : m_campi) {
        QStringList parti;
        for (int i = 0; i < c->colonne.size(); ++i)
            parti << testoDiValore(*c, i, m_dati.Valore(c->colonne.at(i)));
        scriviControllo(*c, parti.join(c->separatore));
    }
    m_inRiempimento = false;
    istantaneaTesti();
}

void GestPaginaScheda::istantaneaTesti() {
    m_testiBase.clear();
    for (const auto& c : m_campi)
        m_testiBase.insert(c->nome, testoControllo(*c));
}

void GestPaginaScheda::ImpostaValoreEsatto(QWidget* controllo, const QVariant& valore, const QString& testo) {
    m_valoriEsatti.insert(controllo, {valore, testo});
}

void GestPaginaScheda::SegnalaModifica(QWidget* controllo) {
    (void)controllo;
}

QString GestPaginaScheda::TestoModifiche(int modo) const {
    (void)modo;
    if (m_stato == StatoScheda::Ricerca)
        return QString();
    QStringList cambiati;
    for (const auto& c : m_campi) {
        const QString testo = testoControllo(*c);
        bool cambiato = false;
        if (m_stato == StatoScheda::Memorizzato && !m_dati.Handle().isEmpty()) {
            // against the stored values, so a save rolled back by the window still counts as pending
            const QStringList parti = c->composto() ? testo.split(c->separatore) : QStringList{testo};
            for (int i = 0; i < c->colonne.size() && !cambiato; ++i) {
                QString problema;
                const QVariant mostrato =
                    valoreDiTesto(*c, i, c->composto() ? parti.value(i).trimmed() : parti.value(i), &problema);
                const QVariant memorizzato = m_dati.Valore(c->colonne.at(i));
                cambiato = !problema.isEmpty() || testoDiValore(*c, i, mostrato) != testoDiValore(*c, i, memorizzato);
            }
        } else {
            cambiato = testo != m_testiBase.value(c->nome);
        }
        if (cambiato)
            cambiati << c->didascalia();
    }
    return cambiati.join(QStringLiteral(", "));
}

void GestPaginaScheda::aggiornaControlli() {
    // read-only mode locks the fields of a record; a search page stays open to typing
    const bool bloccati = m_modoRW == 0 && m_stato != StatoScheda::Ricerca;
    for (const auto& c : m_campi) {
        if (auto* e = qobject_cast<QLineEdit*>(c->controllo.data()))
            e->setReadOnly(bloccati);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(c->controllo.data()))
            p->setReadOnly(bloccati);
        else if (auto* t = qobject_cast<QTextEdit*>(c->controllo.data()))
            t->setReadOnly(bloccati);
    }
}

void GestPaginaScheda::CampoPresoFuocoScheda(const QString& nome) {
    CampoScheda* c = campo(nome);
    if (!c || c->opzioni.maschera.isEmpty() || c->composto() || !qobject_cast<QLineEdit*>(c->controllo.data()))
        return;
    const bool prima = m_inRiempimento;
    m_inRiempimento = true; // the editing form is no change of the value
    ggUtil().MostraValore(c->controllo, 0, c->opzioni.maschera);
    m_inRiempimento = prima;
}

void GestPaginaScheda::CampoPersoFuocoScheda(const QString& nome) {
    CampoScheda* c = campo(nome);
    if (!c || c->opzioni.maschera.isEmpty() || c->composto() || !qobject_cast<QLineEdit*>(c->controllo.data()))
        return;
    const bool prima = m_inRiempimento;
    m_inRiempimento = true;
    ggUtil().FormattaTestoControllo(c->controllo, 0, c->opzioni.maschera);
    m_inRiempimento = prima;
}

void GestPaginaScheda::VerificaUscitaCampo(int numero, int modo) {
    (void)numero;
    (void)modo;
    if (m_stato != StatoScheda::Memorizzato || m_varKey || m_dati.Handle().isEmpty())
        return;
    // the typed key against the stored one, both in the form the field shows
    bool cambiata = false;
    for (const CampoScheda* c : campiChiave()) {
        QString problema;
        const QVariant digitato = valoreDiTesto(*c, 0, testoControllo(*c), &problema);
        const QVariant memorizzato = m_dati.Valore(c->colonne.first());
        if (!problema.isEmpty() || testoDiValore(*c, 0, digitato) != testoDiValore(*c, 0, memorizzato))
            cambiata = true;
    }
    if (!cambiata)
        return;
    // the typed key stays for the search that follows
    pulisci(false, true);
    dop(OperScheda::Pulizia, QVariant(), {0, false});
    impostaStato(StatoScheda::Ricerca);
}
