/*
 * Turns the configured signal text into a beep, a speaker tone, a generated wave or a sound file.
 * Segnale parses the text and hands the result to the player held by installato(), which
 * ImpostaLettoreSuoni can replace. For a frequency of zero or below, CreaSuonoWav first builds a
 * complete WAV image in memory. Bad durations and oversized products raise ErroreEsecuzione before
 * the player is called.
 */
#include "Segnale.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cmath>
#include <limits>

#include "ErroreEsecuzione.h"
#include "Globali.h"

namespace shell {

namespace {

// Samples are one byte on one channel, so this is also the number of bytes a second written in the
// header.
constexpr int CampioniAlSecondo = 11025;

// Plays through the machine's command-line player when there is one; a machine without audio stays silent.
class LettoreSuoniReale : public LettoreSuoni {
public:
    void Beep() override { QApplication::beep(); }
    // The speaker of the original machines has no counterpart here: the standard beep stands in for it.
    void Tono(long, long) override { QApplication::beep(); }

    void SuonaWav(const QByteArray& immagine) override {
        const QString lettore = QStandardPaths::findExecutable(QStringLiteral("aplay"));
        if (lettore.isEmpty())
            return;
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quotix-segnale-XXXXXX.wav"));
        if (!file.open() || file.write(immagine) != immagine.size())
            return;
        // The player is another process reading by file name, so buffered bytes must reach the
        // file before it starts.
        file.flush();
        QProcess processo;
        processo.start(lettore, {QStringLiteral("-q"), file.fileName()});
        // The wait keeps the temporary file alive while it is played, since QTemporaryFile deletes
        // it on leaving. It blocks the calling thread for up to 60 seconds; a player still running
        // then is killed when `processo` is destroyed.
        processo.waitForFinished(60000);
    }

    void SuonaFile(const QString& percorso) override {
        const QString lettore = QStandardPaths::findExecutable(QStringLiteral("aplay"));
        if (lettore.isEmpty() || !QFileInfo::exists(percorso))
            return;
        // Detached, so playback neither holds up the caller nor ends with a local QProcess object.
        QProcess::startDetached(lettore, {QStringLiteral("-q"), percorso});
    }
};

std::unique_ptr<LettoreSuoni>& installato() {
    // Starts with the real player and ImpostaLettoreSuoni never stores null, so lettoreSuoni() can
    // dereference it unchecked.
    static std::unique_ptr<LettoreSuoni> lettore = std::make_unique<LettoreSuoniReale>();
    return lettore;
}

// Appends the lowest byte first, as RIFF requires: 11025 (0x2B11) becomes 11 2B 00 00.
void AggiungiLe32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void AggiungiLe16(QByteArray& b, quint16 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

// A number written with a comma or a point as decimal separator and an optional sign.
bool Numero(const QString& testo, double& valore) {
    QString t = testo.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valore = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

long DurataOErrore(const QString& testo) {
    double valore = 0;
    if (!Numero(testo, valore))
        throw ErroreEsecuzione(NumeriErrore::TipoNonCorrispondente, QStringLiteral("Tipo non corrispondente"),
                               QStringLiteral("Segnale"));
    // Checked before rounding, so the result fits 32 bits. Halves round away from zero: 12.5 gives
    // 13.
    if (std::abs(valore) > std::numeric_limits<qint32>::max())
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"), QStringLiteral("Segnale"));
    return std::lround(valore);
}

} // namespace

LettoreSuoni& lettoreSuoni() {
    return *installato();
}

void ImpostaLettoreSuoni(std::unique_ptr<LettoreSuoni> nuovo) {
    installato() = nuovo ? std::move(nuovo) : std::make_unique<LettoreSuoniReale>();
}

void Segnale() {
    Segnale(globali().gsBeepCome);
}

void Segnale(const QString& beepCome) {
    if (beepCome.trimmed().isEmpty()) {
        lettoreSuoni().Beep();
        return;
    }
    // "440;200" splits into 440 hertz and 200 milliseconds; without a semicolon the whole text is
    // the first part.
    const int punto = beepCome.indexOf(QLatin1Char(';'));
    const QString prima = punto < 0 ? beepCome : beepCome.left(punto);
    QString seconda = punto < 0 ? QString() : beepCome.mid(punto + 1);

    double frequenza = 0;
    // A first part that is not a number is taken as a file path, and whatever follows the
    // semicolon is then ignored, even if it is no valid duration.
    if (!Numero(prima, frequenza)) {
        lettoreSuoni().SuonaFile(prima);
        return;
    }
    if (seconda.trimmed().isEmpty())
        seconda = QStringLiteral("20");
    const long durata = DurataOErrore(seconda);
    if (frequenza > 0)
        lettoreSuoni().Tono(std::lround(frequenza), durata);
    else
        lettoreSuoni().SuonaWav(CreaSuonoWav(static_cast<float>(frequenza), durata));
}

QByteArray CreaSuonoWav(float frequenza, long durata) {
    // Multiplied in 64 bits so that the limit test sees the true product; the longest duration
    // accepted is 194783 ms.
    const qint64 prodotto = static_cast<qint64>(durata) * CampioniAlSecondo;
    if (prodotto > std::numeric_limits<qint32>::max() || prodotto < std::numeric_limits<qint32>::min())
        throw ErroreEsecuzione(NumeriErrore::Overflow, QStringLiteral("Overflow"), QStringLiteral("CreaSuonoWav"));
    // A negative count would write a header announcing billions of bytes: no samples instead.
    qint64 conteggio = 0;
    if (prodotto > 0) {
        conteggio = prodotto / 1000;
        const qint64 resto = prodotto % 1000;
        // An exact half goes to the even count: 20 ms gives 220500, so 220 samples, while 60 ms
        // gives 661500, so 661 becomes 662.
        if (resto > 500 || (resto == 500 && conteggio % 2 != 0))
            ++conteggio;
    }

    QByteArray wav;
    wav.reserve(static_cast<int>(44 + conteggio));
    wav.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 + conteggio - 8.
    AggiungiLe32(wav, static_cast<quint32>(conteggio + 36));
    wav.append("WAVEfmt ");
    AggiungiLe32(wav, 16);
    AggiungiLe16(wav, 1);
    AggiungiLe16(wav, 1);
    AggiungiLe32(wav, CampioniAlSecondo);
    AggiungiLe32(wav, CampioniAlSecondo);
    AggiungiLe16(wav, 1);
    AggiungiLe16(wav, 8);
    wav.append("data");
    AggiungiLe32(wav, static_cast<quint32>(conteggio));

    const double duePi = 8.0 * std::atan(1.0);
    const double f = static_cast<double>(frequenza);
    for (qint64 i = 0; i < conteggio; ++i) {
        // Eight-bit WAV samples are unsigned with silence at 128. A sine of -1 gives 0 and a sine
        // of 1 gives 256, which the cap brings to 255 because 256 would wrap to 0 in a byte. A
        // frequency of 0 gives a constant 128.
        const double campione =
            std::floor((std::sin(duePi * f * static_cast<double>(i) / CampioniAlSecondo) + 1.0) * 128.0);
        wav.append(static_cast<char>(static_cast<quint8>(std::min(campione, 255.0))));
    }
    return wav;
}

} // namespace shell
