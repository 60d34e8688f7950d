/*
 * Decodes a text from its bytes, cuts it into lines and takes single fields out of a line by
 * column, by separator or by enclosing quotes. The functions share no state, and the two that
 * handle quotes scan the line from its start on every call. A field that is not there comes back
 * as an empty string, just like a blank one.
 */
#include "CampiLetFile.h"

#include <array>

namespace quote_rows {

namespace {

// Windows-1252 from 0x80 to 0x9F; a 0 marks the bytes Windows leaves undefined.
constexpr std::array<char16_t, 32> kAlti = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr QChar kApice = QLatin1Char('"');

} // namespace

QString DecodificaWindows1252(const QByteArray& byte) {
    QString testo;
    testo.reserve(byte.size());
    for (const char c : byte) {
        // char may be signed, and a byte from 0x80 up would then be negative and miss the range
        // test below.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && kAlti[b - 0x80] != 0)
            testo += QChar(kAlti[b - 0x80]);
        else
            testo += QChar(b);
    }
    return testo;
}

QStringList DividiRighe(const QString& testo) {
    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        righe += testo.mid(inizio, i - inizio);
        // The LF of a CR LF pair is skipped, or it would add an empty line; two separate line ends
        // in a row do keep the blank line between them.
        if (c == QLatin1Char('\r') && i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('\n'))
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe += testo.mid(inizio);
    return righe;
}

QString LeggiColonne(const QString& psRiga, int inizio, int lunghezza) {
    if (inizio < 1 || lunghezza < 1)
        return QString();
    // Columns count from 1 and mid from 0; a line that ends early gives the characters it has, or
    // none.
    return psRiga.mid(inizio - 1, lunghezza).trimmed();
}

QString LeggiCampoSeparato(const QString& psRiga, const QString& separatore, int piNumCampo) {
    if (piNumCampo < 1)
        return QString();
    int numero = 1;
    QString campo;
    bool traApici = false;
    bool apertoConApice = false;
    qsizetype i = 0;
    while (i < psRiga.size()) {
        const QChar c = psRiga.at(i);
        if (traApici) {
            // The pair is tested before the closing quote, otherwise the first quote of a doubled
            // one would end the quoted part.
            if (c == kApice && i + 1 < psRiga.size() && psRiga.at(i + 1) == kApice) {
                campo += kApice;
                i += 2;
                continue;
            }
            if (c == kApice)
                traApici = false;
            else
                campo += c;
            ++i;
            continue;
        }
        // Reached only outside quotes. An empty separator would match at every position without
        // moving i forward, so it is excluded and the whole line remains field 1.
        if (!separatore.isEmpty() && QStringView(psRiga).mid(i).startsWith(separatore, Qt::CaseInsensitive)) {
            if (numero == piNumCampo)
                break;
            ++numero;
            campo.clear();
            apertoConApice = false;
            i += separatore.size();
            continue;
        }
        // Only a quote that opens the field (blanks before it aside) starts a quoted field.
        if (c == kApice && campo.trimmed().isEmpty() && !apertoConApice) {
            campo.clear();
            traApici = true;
            // Stays set until the next separator, so after an empty quoted part a further quote is
            // plain text and does not open the field again.
            apertoConApice = true;
        } else {
            campo += c;
        }
        ++i;
    }
    // The loop stops at the separator after the wanted field or at the end of the line: asking a;b
    // for field 3 leaves numero at 2 and gives an empty string.
    return numero == piNumCampo ? campo.trimmed() : QString();
}

QString LeggiCampoApici(const QString& psRiga, int piNumCampo) {
    if (piNumCampo < 1)
        return QString();
    int numero = 0;
    qsizetype i = 0;
    while (i < psRiga.size()) {
        if (psRiga.at(i) != kApice) {
            ++i;
            continue;
        }
        ++numero;
        QString campo;
        ++i;
        while (i < psRiga.size()) {
            const QChar c = psRiga.at(i);
            if (c == kApice && i + 1 < psRiga.size() && psRiga.at(i + 1) == kApice) {
                campo += kApice;
                i += 2;
            } else if (c == kApice) {
                ++i;
                break;
            } else {
                campo += c;
                ++i;
            }
        }
        // Earlier fields are also read through to their closing quote, so that doubled quotes
        // inside them are not counted as new fields.
        if (numero == piNumCampo)
            return campo.trimmed();
    }
    return QString();
}

} // namespace quote_rows
