/*
 * Keeps the choices of one print in plain fields and a map of named values, and fills them from
 * saved text. CaricaOpzioniSalvate runs CaricaSezione over the general section and then the
 * print's own, so the second pass overwrites what the first one set. Forbidden destinations live
 * in a bit mask that ImpostaSceltaStampaSu respects. DescrizioneStampante turns the resulting
 * state, PDF settings in the map included, into one line of text.
 */
#include "OpzioniStampa.h"

#include <QStringList>

namespace {

// Reading and writing both go through this form, so " PdfNomeFile" and "pdfnomefile" reach the
// same value.
QString Chiave(const QString& nome) {
    return nome.trimmed().toLower();
}

// Whatever is not in this list counts as false, an empty text and a number such as "2" included.
bool TestoVero(const QString& testo) {
    const QString t = testo.trimmed().toLower();
    return t == QLatin1String("s") || t == QLatin1String("si") || t == QStringLiteral("sì") ||
           t == QLatin1String("true") || t == QLatin1String("vero") || t == QLatin1String("-1") ||
           t == QLatin1String("1");
}

// A whole number of an INI text; nothing when it is not one.
std::optional<int> Intero(const QString& testo) {
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

OpzioniStampa::OpzioniStampa() = default;

// Each destination owns the bit of its own number: forbidding 1 and 3 gives 2 + 8 = 10, and
// allowing 1 again leaves 8. A number outside 0-3 is dropped before it can touch a bit that stands
// for no destination.
void OpzioniStampa::ImpostaTipoOpzioni(int destino, bool vietato) {
    if (destino < Stampante || destino > Fissa)
        return;
    if (vietato)
        m_vietati |= 1 << destino;
    else
        m_vietati &= ~(1 << destino);
}

void OpzioniStampa::DestinoVietato(int destino, int& risposta) const {
    risposta = DestinoVietato(destino) ? -1 : 0;
}

// The range test comes before the shift, since shifting by a negative count is undefined; a number
// out of range answers false.
bool OpzioniStampa::DestinoVietato(int destino) const {
    return destino >= Stampante && destino <= Fissa && (m_vietati & (1 << destino)) != 0;
}

// -1 lifts the bans but leaves the current destination as it is; a forbidden or unknown number
// changes nothing.
void OpzioniStampa::ImpostaSceltaStampaSu(int valore) {
    if (valore == -1)
        m_vietati = 0;
    else if (valore >= Stampante && valore <= Fissa && !DestinoVietato(valore))
        oiStaVid = valore;
}

QString OpzioniStampa::DescrizioneStampante(const QString& stampanteCorrente) const {
    switch (oiStaVid) {
    case Video:
        return QStringLiteral("Stampa a video");
    case File:
        return QStringLiteral("Stampa su file (%1): %2").arg(DescrizioneFormato(m_formato), m_nomeFile);
    case Fissa:
        return QStringLiteral("Stampa a lunghezza fissa su: %1").arg(m_fissoNomeFile);
    default:
        break;
    }
    if (ParVero(QStringLiteral("PdfAutomAbil")))
        return QStringLiteral("File Pdf: %1").arg(ovLeggiPar(QStringLiteral("PdfNomeFile")).toString());
    QString testo;
    // The options' own printer wins over the program's current one. With only "Ufficio" current,
    // port "LPT1" and the vertical flag at -1, the text is "Ufficio (predefinita) su LPT1 -
    // verticale".
    if (!osNomeStampante.trimmed().isEmpty())
        testo = osNomeStampante;
    else if (!stampanteCorrente.trimmed().isEmpty())
        testo = stampanteCorrente + QStringLiteral(" (predefinita)");
    else
        return QStringLiteral("Nessuna stampante disponibile");
    if (!m_porta.trimmed().isEmpty())
        testo += QStringLiteral(" su ") + m_porta;
    if (m_forzaVerticale == -1)
        testo += QStringLiteral(" - verticale");
    return testo;
}

QString OpzioniStampa::DescrizioneFormato(int formato) const {
    switch (formato) {
    case CompatibileExcel:
        return QStringLiteral("Compatibile Excel");
    case Testo:
        return QStringLiteral("Testo");
    case FormatoExcel:
        return QStringLiteral("Formato Excel");
    default:
        return QString();
    }
}

void OpzioniStampa::AzzeraSeparatori() {
    if (m_formato == Testo)
        return;
    m_separatore = QStringLiteral(";");
    m_delimitatore = QStringLiteral("\"");
}

QVariant OpzioniStampa::ovLeggiPar(const QString& nome, int /*tipo*/) const {
    return m_parametri.value(Chiave(nome));
}

void OpzioniStampa::ovLeggiPar(const QString& nome, int /*tipo*/, const QVariant& valore) {
    const QString chiave = Chiave(nome);
    m_parametri.insert(chiave, valore);
    // Handing over the automatic PDF settings is what switches the automatic PDF print on.
    if (chiave == QLatin1String("pdfautomimppar"))
        m_parametri.insert(QStringLiteral("pdfautomabil"), true);
}

bool OpzioniStampa::ParVero(const QString& nome) const {
    const QVariant v = ovLeggiPar(nome);
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString)
        return TestoVero(v.toString());
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok && n != 0;
}

int OpzioniStampa::ParIntero(const QString& nome) const {
    bool ok = false;
    const int n = ovLeggiPar(nome).toInt(&ok);
    return ok ? n : 0;
}

void OpzioniStampa::CaricaOpzioniSalvate(const std::function<bool(const QString&, const QString&, QString&)>& leggi) {
    CaricaSezione(QStringLiteral("Opzioni Stampa"), leggi);
    if (!m_codice.trimmed().isEmpty())
        CaricaSezione(m_codice, leggi);
}

void OpzioniStampa::CaricaSezione(const QString& sezione,
                                  const std::function<bool(const QString&, const QString&, QString&)>& leggi) {
    QString v;
    // A missing key or a text that is not a whole number leaves the option untouched, which lets
    // the first section's value survive the second pass.
    auto intero = [&](const char* chiave, auto&& imposta) {
        if (leggi(sezione, QString::fromLatin1(chiave), v))
            if (const auto n = Intero(v))
                imposta(*n);
    };
    auto testo = [&](const char* chiave, auto&& imposta) {
        if (leggi(sezione, QString::fromLatin1(chiave), v))
            imposta(v);
    };
    intero("StaVid", [this](int n) {
        if (n >= Stampante && n <= Fissa)
            oiStaVid = n;
    });
    intero("ForzaVert", [this](int n) { ImpostaForzaVerticale(n); });
    testo("FileName", [this](const QString& t) { m_nomeFile = t; });
    intero("FileForm", [this](int n) {
        if (n >= CompatibileExcel && n <= FormatoExcel)
            m_formato = n;
    });
    testo("PathDefault", [this](const QString& t) { m_cartella = t; });
    // The saved value is a character code: 59 gives ";". Code 0 or one above 255 keeps the
    // separator already set.
    intero("SepCampi", [this](int n) {
        if (n > 0 && n < 256)
            m_separatore = QString(QChar(n));
    });
    // Unlike the separator, a code out of range empties the delimiter, so the file print writes
    // its texts unquoted.
    intero("DelimStr", [this](int n) { m_delimitatore = n > 0 && n < 256 ? QString(QChar(n)) : QString(); });
    intero("NumNoForm", [this](int n) { ImpostaNumeriNonFormattati(n); });
    if (leggi(sezione, QStringLiteral("Fatt"), v)) {
        // Written with a decimal point; older files have the Italian decimal comma: both are read.
        bool ok = false;
        // "1,25" becomes 1.25; "1.250,5" turns into "1.250.5", fails to convert and leaves the
        // factor as it was.
        const double f = QString(v).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        if (ok && f > 0)
            m_fattoreVideo = f;
    }
    intero("MemVid", [this](int n) { ImpostaMemorizzaVideo(n); });
    testo("FisFileName", [this](const QString& t) { m_fissoNomeFile = t; });
    intero("FisStampante", [this](int n) { ImpostaFissoStampante(n); });
    intero("FisMrAlt", [this](int n) { m_fissoMargineAlto = n; });
    intero("FisMrBas", [this](int n) { m_fissoMargineBasso = n; });
    intero("FisColonne", [this](int n) { m_fissoColonne = n; });
    intero("FisRighe", [this](int n) { m_fissoRighe = n; });
    testo("FisCodIniComp", [this](const QString& t) { m_fissoIniComp = t; });
    testo("FisCodFinComp", [this](const QString& t) { m_fissoFinComp = t; });
    intero("FisUtilComp", [this](int n) { ImpostaFissoUsaCompresso(n); });
    testo("NomeStampante", [this](const QString& t) { osNomeStampante = t; });
    testo("NomePorta", [this](const QString& t) { m_porta = t; });
    intero("Cassetto", [this](int n) { ovLeggiPar(QStringLiteral("NumCassetto"), 12, n); });
    intero("TipoCarta", [this](int n) { ovLeggiPar(QStringLiteral("NumTipoCarta"), 12, n); });
    // Stored as a bool, so ParVero later takes it directly, without reading the text again.
    testo("PdfNomeAutom", [this](const QString& t) { ovLeggiPar(QStringLiteral("PdfAutomAbil"), 12, TestoVero(t)); });
    testo("InviaEmail", [this](const QString& t) { ovLeggiPar(QStringLiteral("EmailInvia"), 12, TestoVero(t)); });
}
