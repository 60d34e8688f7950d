/*
 * Checks the program's signal at two levels. CreaSuonoWav builds a WAV file in memory, and its
 * bytes are read back here at their fixed offsets. Segnale reads a setting of the form
 * "frequency;duration" or a file path and passes it to a LettoreSuoni; a recording player takes
 * the place of the real one, so the tests compare text lines and make no sound.
 */
#include "Segnale.h"

#include <QStringList>
#include <QtEndian>
#include <gtest/gtest.h>

#include "ErroreEsecuzione.h"
#include "Globali.h"

using namespace shell;

namespace {

quint32 Le32(const QByteArray& b, int pos) {
    return qFromLittleEndian<quint32>(b.constData() + pos);
}
quint16 Le16(const QByteArray& b, int pos) {
    return qFromLittleEndian<quint16>(b.constData() + pos);
}
// The samples start after the 44 bytes of header. The cast to quint8 matters where char is signed,
// since 255 would otherwise read as -1.
int Campione(const QByteArray& b, int i) {
    return static_cast<quint8>(b.at(44 + i));
}

struct CasoConteggio {
    float frequenza;
    long durata;
    quint32 campioni;
};

class ConteggioWav : public ::testing::TestWithParam<CasoConteggio> {};

TEST_P(ConteggioWav, SizesFollowTheSampleCountRoundedHalfToEven) {
    const auto c = GetParam();
    const QByteArray wav = CreaSuonoWav(c.frequenza, c.durata);
    ASSERT_EQ(wav.size(), 44 + static_cast<int>(c.campioni));
    // The RIFF size leaves out its own first 8 bytes: 44 + n - 8 = n + 36. The size at offset 40
    // counts the samples alone, one byte each.
    EXPECT_EQ(Le32(wav, 4), c.campioni + 36);
    EXPECT_EQ(Le32(wav, 40), c.campioni);
}

INSTANTIATE_TEST_SUITE_P(Durate, ConteggioWav,
                         ::testing::Values(CasoConteggio{-880, 150, 1654}, // 1653.75 rounds up
                                           CasoConteggio{0, 100, 1102},    // 1102.5 goes to the even 1102
                                           CasoConteggio{440, 300, 3308},  // 3307.5 goes to the even 3308
                                           CasoConteggio{440, 20, 220},    // 220.5 goes to the even 220
                                           CasoConteggio{440, 1, 11},      // 11.025
                                           CasoConteggio{440, 0, 0},
                                           CasoConteggio{440, -50, 0})); // never a header of billions of bytes

TEST(CreaSuonoWav, HeaderIsEightBitMonoPcmAt11025) {
    const QByteArray wav = CreaSuonoWav(-880, 150);
    EXPECT_EQ(wav.left(4), QByteArray("RIFF"));
    EXPECT_EQ(wav.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(Le32(wav, 16), 16u);
    EXPECT_EQ(Le16(wav, 20), 1);
    EXPECT_EQ(Le16(wav, 22), 1);
    EXPECT_EQ(Le32(wav, 24), 11025u);
    // Bytes per second: 11025 samples x 1 channel x 1 byte.
    EXPECT_EQ(Le32(wav, 28), 11025u);
    EXPECT_EQ(Le16(wav, 32), 1);
    EXPECT_EQ(Le16(wav, 34), 8);
    EXPECT_EQ(wav.mid(36, 4), QByteArray("data"));
}

TEST(CreaSuonoWav, ZeroHertzIsSilenceAtTheMidValue) {
    const QByteArray wav = CreaSuonoWav(0, 100);
    for (int i = 0; i < 1102; ++i)
        ASSERT_EQ(Campione(wav, i), 128) << i;
}

TEST(CreaSuonoWav, SamplesFollowTheSineRoundedDownAndCappedAt255) {
    // A quarter of the sample rate: the wave goes 0, +1, 0, -1 exactly on the samples.
    const QByteArray wav = CreaSuonoWav(11025.0f / 4, 10);
    EXPECT_EQ(Campione(wav, 0), 128);
    EXPECT_EQ(Campione(wav, 1), 255); // (1 + 1) x 128 = 256 is capped
    // The sine is -1 here, and (-1 + 1) x 128 = 0, the lowest value a sample can take.
    EXPECT_EQ(Campione(wav, 3), 0);
}

TEST(CreaSuonoWav, NegativeFrequencyIsTheSamePitchInverted) {
    const QByteArray su = CreaSuonoWav(880, 150);
    const QByteArray giu = CreaSuonoWav(-880, 150);
    ASSERT_EQ(su.size(), giu.size());
    // Sample 3 of 880 Hz: sin(2 pi 880 3 / 11025) = 0.9980...; inverted it is near the bottom.
    EXPECT_EQ(Campione(su, 3), 255);
    EXPECT_EQ(Campione(giu, 3), 0);
    EXPECT_NE(su.mid(44), giu.mid(44));
}

TEST(CreaSuonoWav, DurationBeyond32BitProductIsAnOverflow) {
    try {
        // 11025 x 200000 = 2205000000, which is above 2147483647, the largest signed 32-bit value.
        CreaSuonoWav(440, 200000);
        FAIL() << "no error";
    } catch (const ErroreEsecuzione& e) {
        EXPECT_EQ(e.numero(), NumeriErrore::Overflow);
    }
}

// Records what the signal played.
class LettoreRegistrato : public LettoreSuoni {
public:
    explicit LettoreRegistrato(QStringList& registro) : m_registro(registro) {}
    void Beep() override { m_registro << QStringLiteral("beep"); }
    void Tono(long f, long d) override { m_registro << QStringLiteral("tono %1 %2").arg(f).arg(d); }
    void SuonaWav(const QByteArray& w) override {
        // Notes the total size and the data size from the header, so a line such as "wav 1698
        // 1654" shows the 44 bytes between them.
        m_registro << QStringLiteral("wav %1 %2").arg(w.size()).arg(Le32(w, 40));
    }
    void SuonaFile(const QString& p) override { m_registro << QStringLiteral("file ") + p; }

private:
    QStringList& m_registro;
};

class SegnaleTest : public ::testing::Test {
protected:
    void SetUp() override { ImpostaLettoreSuoni(std::make_unique<LettoreRegistrato>(registro)); }
    void TearDown() override {
        // The player holds a reference to registro, so it has to go before the fixture's members
        // are destroyed.
        ImpostaLettoreSuoni(nullptr);
        globali().gsBeepCome.clear();
    }
    QStringList registro;
};

struct CasoSegnale {
    const char* impostazione;
    const char* suonato;
};

class SegnaleImpostazioni : public SegnaleTest, public ::testing::WithParamInterface<CasoSegnale> {};

TEST_P(SegnaleImpostazioni, PlaysWhatTheSettingSays) {
    globali().gsBeepCome = QString::fromUtf8(GetParam().impostazione);
    Segnale();
    // Comparing the whole list also proves that exactly one sound was played.
    EXPECT_EQ(registro, QStringList{QString::fromUtf8(GetParam().suonato)});
}

// A positive frequency becomes a tone, by default of 20 ms, while zero and negative ones go
// through a WAV: "0" gives 220 samples, 264 bytes in all. Text that is not a number is taken as a
// path, without what follows the semicolon.
INSTANTIATE_TEST_SUITE_P(Impostazioni, SegnaleImpostazioni,
                         ::testing::Values(CasoSegnale{"", "beep"}, CasoSegnale{"   ", "beep"},
                                           CasoSegnale{"440", "tono 440 20"}, CasoSegnale{"440;300", "tono 440 300"},
                                           CasoSegnale{"440;", "tono 440 20"}, CasoSegnale{"-880;150", "wav 1698 1654"},
                                           CasoSegnale{"0;100", "wav 1146 1102"}, CasoSegnale{"0", "wav 264 220"},
                                           CasoSegnale{"/tmp/non-esiste.wav", "file /tmp/non-esiste.wav"},
                                           CasoSegnale{"suoni/avviso.wav;3", "file suoni/avviso.wav"}));

TEST_F(SegnaleTest, DurationThatIsNotANumberIsATypeMismatch) {
    // One setting for the tone and one for the WAV, since the sign of the frequency decides
    // between them.
    for (const char* impostazione : {"440;lungo", "-440;lungo"}) {
        try {
            Segnale(QString::fromUtf8(impostazione));
            ADD_FAILURE() << impostazione << ": no error";
        } catch (const ErroreEsecuzione& e) {
            EXPECT_EQ(e.numero(), NumeriErrore::TipoNonCorrispondente) << impostazione;
        }
    }
    // The error must come before any sound, not after a first attempt at playing.
    EXPECT_TRUE(registro.isEmpty());
}

} // namespace
