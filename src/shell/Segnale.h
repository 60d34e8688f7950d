#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace shell {

// Where the acoustic signal ends up. The real one uses the system beep and, for wave sounds, a command-line
// player when the machine has one (silent otherwise); tests install a recording one with ImpostaLettoreSuoni.
class LettoreSuoni {
public:
    virtual ~LettoreSuoni() = default;
    // The system's standard beep.
    virtual void Beep() = 0;
    // A tone on the speaker: `frequenza` hertz for `durata` milliseconds.
    virtual void Tono(long frequenza, long durata) = 0;
    // Plays a WAV image and returns when the sound has ended.
    virtual void SuonaWav(const QByteArray& immagine) = 0;
    // Starts playing a sound file and returns at once; a missing file plays nothing.
    virtual void SuonaFile(const QString& percorso) = 0;
};

// The player in use.
LettoreSuoni& lettoreSuoni();
// Installs another player (tests); nullptr goes back to the real one.
void ImpostaLettoreSuoni(std::unique_ptr<LettoreSuoni> nuovo);

// Sounds the signal configured in `gsBeepCome` (blank: the standard beep; "freq[;ms]" with freq > 0: a speaker
// tone, 20 ms when no duration; freq <= 0: the generated sine tone of CreaSuonoWav; anything else: a sound file).
// Throws ErroreEsecuzione 13 when a duration is not a number.
void Segnale();
// The same for a given setting.
void Segnale(const QString& beepCome);

// The generated tone as a WAV image: 8-bit mono PCM at 11025 samples a second, 44 header bytes, then
// round-half-even(durata x 11025 / 1000) samples of (sin(2 pi f i / 11025) + 1) x 128, rounded down, at most 255.
// A negative duration gives no samples. Throws ErroreEsecuzione 6 when durata x 11025 passes 32 bits.
QByteArray CreaSuonoWav(float frequenza, long durata);

} // namespace shell
